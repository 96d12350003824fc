#pragma once
// "Error Open Database": the merge database the project links could not be
// opened; the user browses for it or, when the file is gone, clears the
// project's link. A file that is there but cannot be used is named with the
// reason, and its link is kept.

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

class frmDbNotFound : public QDialog {
    Q_OBJECT
public:
    // Shows the window for the database at path, which failed for reason,
    // without waiting for it (one at a time).
    static void ShowWithoutWaiting(const QString& database, const QString& reason);

    QLabel* Label1 = nullptr;
    // 0 "Browse For Database", 1 "Clear Database Link" (shown only when the
    // database is gone).
    std::array<QPushButton*, 2> Command1{};
    // Closes the window, keeping the link, in place of Clear Database Link.
    QPushButton* cmdClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    frmDbNotFound(const QString& database, const QString& reason);
    void Command1_Click(int index);
};

namespace MergeDb {
// Removes the project's link to its merge database and every field link;
// the placeholders stay on the master as plain text.
void ClearDbLink();
} // namespace MergeDb
