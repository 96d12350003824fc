/*
 * Stands in for the user while a test runs. Message boxes and file dialogs are recorded and then
 * answered from a queue, or with a default once it is empty; colour dialogs are answered the same
 * way but not recorded. The constructor hooks the object into the global prompter slots. Both the
 * save dialog and the Open dialog with its preview go through OpenFileName, so they share its
 * lists and answer queue.
 */
#include "support/scripted_prompts.h"

ScriptedPrompts::ScriptedPrompts()
{
    Prompts::SetMessageBoxPrompter(this);
    Prompts::SetFilePrompter(this);
    Prompts::SetColorPrompter(this);
    CmnDialog::SetOpenFileAnswerer(this);
}

// The slots are set to null, not to what they held before, so lifetimes must not overlap.
ScriptedPrompts::~ScriptedPrompts()
{
    Prompts::SetMessageBoxPrompter(nullptr);
    Prompts::SetFilePrompter(nullptr);
    Prompts::SetColorPrompter(nullptr);
    CmnDialog::SetOpenFileAnswerer(nullptr);
}

int ScriptedPrompts::MsgBox(const QString& prompt, int style, const QString& title)
{
    // Stored before whileShown runs, since the hook is handed the stored entry.
    messages.append({prompt, style, title});
    if (whileShown)
        whileShown(messages.last());
    if (!messageAnswers.isEmpty())
        return messageAnswers.dequeue();
    // The low three bits of the style select the button set.
    switch (style & 0x7) {
    case Prompts::vbAbortRetryIgnore: return Prompts::vbAbort;
    case Prompts::vbYesNoCancel:
    case Prompts::vbYesNo: return Prompts::vbYes;
    case Prompts::vbRetryCancel: return Prompts::vbRetry;
    default: return Prompts::vbOK;
    }
}

QString ScriptedPrompts::OpenFileName(const QString& caption, const QString& folder, const QString& filter)
{
    fileCaptions.append(caption);
    fileFolders.append(folder);
    fileFilters.append(filter);
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

QString ScriptedPrompts::SaveFileName(const QString& caption, const QString& folder, const QString& filter)
{
    return OpenFileName(caption, folder, filter);
}

std::optional<QColor> ScriptedPrompts::Color(const QColor&)
{
    return colorAnswers.isEmpty() ? std::nullopt : colorAnswers.dequeue();
}

QString ScriptedPrompts::ShowOpen(const CmnDialog::OpenFileRequest& request)
{
    openRequests.append(request);
    return OpenFileName(request.title, request.folder, request.QtFilter());
}
