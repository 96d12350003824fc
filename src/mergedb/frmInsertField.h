#pragma once
// "Insert Field to Label": places a field of the merge database on the
// master as a placeholder text "<name>" and records the link in the
// project.

#include <QDialog>
#include <array>

class QLabel;
class QListWidget;
class QPushButton;

class frmInsertField : public QDialog {
    Q_OBJECT
public:
    // The dialog deletes itself when it ends.
    frmInsertField();

    QLabel* lblDatabaseName = nullptr;
    QListWidget* List1 = nullptr;
    // 0 "Insert", 1 "Close".
    std::array<QPushButton*, 2> btnSelect{};
    // Why "Insert" is not offered, when it is not.
    QLabel* lblInsertHint = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void Form_Activate();
    void btnSelect_Click(int index);
};
