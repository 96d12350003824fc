#pragma once
// The small dialogs of the label tabs: renaming a label and going to a label
// by its number. Both disable the main window while they are open, so they
// are windows of their own rather than children of it.

#include <QDialog>
#include <QPointer>

class LabelProject;
class QLineEdit;
class QPushButton;
class QTabBar;

class frmRenameLabel : public QDialog {
    Q_OBJECT
public:
    frmRenameLabel(QTabBar& tabs, int tabIndex, QWidget* mainWindow);

    QLineEdit* txtRename;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void unload();
    QTabBar& m_tabs;
    int m_tabIndex;
    QPointer<QWidget> m_mainWindow;
};

class frmGoLabel : public QDialog {
    Q_OBJECT
public:
    frmGoLabel(LabelProject& project, QWidget* mainWindow);

    QLineEdit* txtLabel;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void btnOK_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    LabelProject& m_project;
    QPointer<QWidget> m_mainWindow;
};
