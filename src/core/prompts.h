#pragma once
// Every message box, file dialog and colour dialog of the program goes
// through here, so that tests can answer them and see what was asked.

#include <QColor>
#include <QString>
#include <optional>

class QWidget;

namespace Prompts {

// Buttons, icons and default buttons of a message box; added together.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// The button a user pressed.
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The application's title, the caption of message boxes that name none.
QString AppTitle();

class MessageBoxPrompter {
public:
    virtual ~MessageBoxPrompter() = default;
    virtual int MsgBox(const QString& prompt, int style, const QString& title) = 0;
};

class FilePrompter {
public:
    virtual ~FilePrompter() = default;
    // Filters in Qt's form: "Label Files (*.lbl);;All Files (*)". An empty
    // result means the user cancelled.
    virtual QString OpenFileName(const QString& caption, const QString& folder, const QString& filter) = 0;
    virtual QString SaveFileName(const QString& caption, const QString& folder, const QString& filter) = 0;
};

class ColorPrompter {
public:
    virtual ~ColorPrompter() = default;
    // Nothing when the user cancelled.
    virtual std::optional<QColor> Color(const QColor& initial) = 0;
};

// Shows a message box; an empty title gives AppTitle().
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
QString OpenFileName(const QString& caption, const QString& folder, const QString& filter);
QString SaveFileName(const QString& caption, const QString& folder, const QString& filter);
std::optional<QColor> Color(const QColor& initial);

// Installs another answerer; nullptr goes back to the real dialogs.
void SetMessageBoxPrompter(MessageBoxPrompter* prompter);
void SetFilePrompter(FilePrompter* prompter);
void SetColorPrompter(ColorPrompter* prompter);

} // namespace Prompts
