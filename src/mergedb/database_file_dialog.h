#pragma once
// The file dialog of the database windows, with the settings of a common
// dialog: a title, the name chosen (empty when cancelled), the folder it
// starts in, the filter in the "description|pattern" form, the extension a
// name typed without one gets, and the flag that asks before an existing
// file is overwritten.

#include <QString>

class DatabaseFileDialog {
public:
    // Asks before overwriting an existing file.
    static constexpr int cdlOFNOverwritePrompt = 2;

    // The settings of the merge-database dialog: the folder of the user's
    // files (user_folders.h),
    // "Microsoft Access Databases (*.mdb)|*.mdb", ".mdb", the overwrite
    // question, and the title "Save Access Database As".
    DatabaseFileDialog();

    QString DialogTitle;
    QString FileName;
    QString InitDir;
    QString Filter;
    QString DefaultExt;
    int Flags = 0;

    // Show the dialog and leave the chosen name in FileName.
    void ShowSave();
    void ShowOpen();
    // ShowOpen titled "Open Access Database": the file chosen, or "" when the
    // user cancelled or named no file that exists.
    QString OpenDatabase();

    // The filter in the form the program's file dialogs take.
    QString DialogFilter() const;

private:
    QString WithDefaultExtension(const QString& name) const;
};
