#include "core/prompts.h"
#include "core/window_owner.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace Prompts {

QString AppTitle()
{
    return QStringLiteral("Marquill");
}

namespace {

// The box or dialog belongs to the window it was opened from.
QWidget* dialogParent()
{
    return WindowOwner::Current();
}

class QtMessageBoxes : public MessageBoxPrompter {
public:
    int MsgBox(const QString& prompt, int style, const QString& title) override
    {
        // On the heap: a box outlives nothing it does not own, and goes with
        // its owner when that goes first.
        QPointer<QMessageBox> owned = new QMessageBox(dialogParent());
        QMessageBox& box = *owned;
        box.setWindowTitle(title);
        box.setText(prompt);
        switch (style & 0x70) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
        }

        struct Choice { QMessageBox::StandardButton button; int result; };
        QList<Choice> choices;
        switch (style & 0x7) {
        case vbOKCancel: choices = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
        case vbAbortRetryIgnore:
            choices = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
            break;
        case vbYesNoCancel:
            choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
            break;
        case vbYesNo: choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
        case vbRetryCancel: choices = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
        default: choices = {{QMessageBox::Ok, vbOK}}; break;
        }
        for (const Choice& c : choices)
            box.addButton(c.button);
        const int defaultIndex = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
        if (defaultIndex < choices.size())
            box.setDefaultButton(choices[defaultIndex].button);

        box.exec();
        const auto pressed = owned ? owned->standardButton(owned->clickedButton()) : QMessageBox::NoButton;
        delete owned.data();
        for (const Choice& c : choices)
            if (c.button == pressed)
                return c.result;
        // Closed without a button: the Cancel answer where there is one.
        for (const Choice& c : choices)
            if (c.result == vbCancel)
                return vbCancel;
        return choices.front().result;
    }
};

class QtFileDialogs : public FilePrompter {
public:
    QString OpenFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(dialogParent(), caption, folder, filter, nullptr,
                                            QFileDialog::DontUseNativeDialog);
    }
    QString SaveFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        // No overwrite question: saving over a file asks nothing.
        return QFileDialog::getSaveFileName(dialogParent(), caption, folder, filter, nullptr,
                                            QFileDialog::DontUseNativeDialog
                                                | QFileDialog::DontConfirmOverwrite);
    }
};

class QtColorDialog : public ColorPrompter {
public:
    std::optional<QColor> Color(const QColor& initial) override
    {
        QPointer<QColorDialog> dialog = new QColorDialog(initial, dialogParent());
        // Custom colours are not remembered between calls.
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            QColorDialog::setCustomColor(i, Qt::black);
        const bool chosen = dialog->exec() == QDialog::Accepted && dialog;
        const QColor colour = chosen ? dialog->selectedColor() : QColor();
        delete dialog.data();
        if (!chosen)
            return std::nullopt;
        return colour;
    }
};

QtMessageBoxes qtMessageBoxes;
QtFileDialogs qtFileDialogs;
QtColorDialog qtColorDialog;

MessageBoxPrompter* messageBoxes = &qtMessageBoxes;
FilePrompter* fileDialogs = &qtFileDialogs;
ColorPrompter* colorDialog = &qtColorDialog;

} // namespace

int MsgBox(const QString& prompt, int style, const QString& title)
{
    return messageBoxes->MsgBox(prompt, style, title.isEmpty() ? AppTitle() : title);
}

QString OpenFileName(const QString& caption, const QString& folder, const QString& filter)
{
    return fileDialogs->OpenFileName(caption, folder, filter);
}

QString SaveFileName(const QString& caption, const QString& folder, const QString& filter)
{
    return fileDialogs->SaveFileName(caption, folder, filter);
}

std::optional<QColor> Color(const QColor& initial)
{
    return colorDialog->Color(initial);
}

void SetMessageBoxPrompter(MessageBoxPrompter* prompter)
{
    messageBoxes = prompter ? prompter : &qtMessageBoxes;
}

void SetFilePrompter(FilePrompter* prompter)
{
    fileDialogs = prompter ? prompter : &qtFileDialogs;
}

void SetColorPrompter(ColorPrompter* prompter)
{
    colorDialog = prompter ? prompter : &qtColorDialog;
}

} // namespace Prompts
