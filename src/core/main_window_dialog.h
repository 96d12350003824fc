#pragma once
// A window of its own that a command shows over the main window, not modal,
// while the main window is disabled: owned by the main window (so it stays
// in front of it and answers while the main window is disabled), deleted
// when it closes, and closing it (by any way: a button, the close box,
// Escape, or its deletion without a close) enables the main window again.
// The dialog, or the command that shows it, disables the main window.

#include <QDialog>
#include <QPointer>

class MainWindowDialog : public QDialog {
    Q_OBJECT
public:
    MainWindowDialog(QWidget* mainWindow, const QString& objectName, const QString& caption);
    ~MainWindowDialog() override;

protected:
    QWidget* mainWindow() const { return m_mainWindow; }
    // Disables the main window, again after a message box or a reported
    // error has enabled it while the dialog stays.
    void DisableMainWindow();
    // Enables the main window, once only: a dialog deleted later, after
    // another one has disabled the main window, must not enable it under
    // that one. A dialog that closes by a closeEvent of its own calls it there.
    void EnableMainWindow();
    void closeEvent(QCloseEvent* event) override;
    // Escape and the dialog's own accept and reject close it without a
    // close event.
    void done(int result) override;
    // The dialog goes without enabling the main window: another window
    // has taken it over.
    void HandOverMainWindow() { m_closed = true; }

    // A new control with its object name, as the form builds its controls.
    template <typename Widget>
    static Widget* Named(Widget* widget, const QString& name)
    {
        widget->setObjectName(name);
        return widget;
    }

private:
    QPointer<QWidget> m_mainWindow;
    bool m_closed = false;
};
