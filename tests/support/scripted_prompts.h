#pragma once
// Answers message boxes and file dialogs from a script and records what the
// user would have been shown. Installed for the lifetime of the object.

#include "core/cmn_dialog.h"
#include "core/prompts.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <functional>

struct ShownMessage {
    QString prompt;
    int style;
    QString title;
};

class ScriptedPrompts : public Prompts::MessageBoxPrompter,
                        public Prompts::FilePrompter,
                        public Prompts::ColorPrompter,
                        public CmnDialog::OpenFileAnswerer {
public:
    ScriptedPrompts();
    ~ScriptedPrompts() override;

    // Answers, taken in order; message boxes without a scripted answer are
    // answered with their first button, file dialogs (the Open dialog with
    // its preview too) with "" (cancel), colour dialogs with cancel.
    QQueue<int> messageAnswers;
    QQueue<QString> fileAnswers;
    QQueue<std::optional<QColor>> colorAnswers;

    // What was shown.
    QList<ShownMessage> messages;
    // Called with each message box while it would be up, before it is answered.
    std::function<void(const ShownMessage&)> whileShown;
    QStringList fileCaptions;
    QStringList fileFolders;   // the folder each file dialog started in
    QStringList fileFilters;
    QList<CmnDialog::OpenFileRequest> openRequests;  // of the Open dialog with its preview

    int MsgBox(const QString& prompt, int style, const QString& title) override;
    QString OpenFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString SaveFileName(const QString& caption, const QString& folder, const QString& filter) override;
    std::optional<QColor> Color(const QColor& initial) override;
    QString ShowOpen(const CmnDialog::OpenFileRequest& request) override;
};
