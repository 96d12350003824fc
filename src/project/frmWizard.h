#pragma once
// The start screen: how a new user begins, with the main window disabled
// behind it until it closes.

#include <QDialog>

class frmWizard : public QDialog {
    Q_OBJECT
public:
    explicit frmWizard(QWidget* mainWindow, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* m_mainWindow;
};
