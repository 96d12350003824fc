#pragma once
// The small dialogs of the label tabs: a prompt, one text box and the
// buttons "Ok" (the default) and "Cancel", which closes the dialog.

#include "core/main_window_dialog.h"

class QLineEdit;
class QPushButton;

class PromptDialog : public MainWindowDialog {
    Q_OBJECT
public:
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    // The box is named `boxName` and holds `text`.
    PromptDialog(QWidget* mainWindow, const QString& objectName, const QString& caption, const QString& prompt,
                 const QString& boxName, const QString& text = QString());
    QLineEdit* box() const { return m_box; }

private:
    QLineEdit* m_box;
};
