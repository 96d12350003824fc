#pragma once
// "Error Open Database": the merge database the project links could not be
// opened; the user browses for it or clears the project's link.

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

class frmDbNotFound : public QDialog {
    Q_OBJECT
public:
    // Shows the window without waiting for it (one at a time).
    static void ShowWithoutWaiting();

    QLabel* Label1 = nullptr;
    // 0 "Browse For Database", 1 "Clear Database Link".
    std::array<QPushButton*, 2> Command1{};

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    frmDbNotFound();
    void Command1_Click(int index);
};

namespace MergeDb {
// Removes the project's link to its merge database and every field link;
// the placeholders stay on the master as plain text.
void ClearDbLink();
} // namespace MergeDb
