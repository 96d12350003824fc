#pragma once
// A window of its own that a command shows over the main window, not modal,
// while the main window is disabled: deleted when it closes, and closing it
// (by any way) enables the main window again.

#include <QDialog>
#include <QPointer>

class MainWindowDialog : public QDialog {
    Q_OBJECT
public:
    MainWindowDialog(QWidget* mainWindow, const QString& objectName, const QString& caption);

protected:
    QWidget* mainWindow() const { return m_mainWindow; }
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QWidget> m_mainWindow;
};
