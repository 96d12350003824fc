#pragma once
// A dialog of the main window that works on the active drawing: while it is
// up the main window is disabled; it deletes itself when it closes and
// enables the main window again. Its OK and cancel buttons are btnSelect.

#include <QDialog>
#include <QPointer>
#include <array>

class QHBoxLayout;
class QPushButton;

class MainWindowDialog : public QDialog {
    Q_OBJECT
public:
    std::array<QPushButton*, 2> btnSelect;  // OK, and the cancel button

protected:
    MainWindowDialog(const QString& objectName, const QString& caption, const QString& cancelCaption,
                     QWidget* mainWindow);
    ~MainWindowDialog() override;

    void DisableMainWindow();
    // The two buttons at the right of a row.
    QHBoxLayout* ButtonRow();

private:
    QPointer<QWidget> m_mainWindow;
};
