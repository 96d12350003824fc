/*
 * Asks for the name of a database file to save or open. The constructor sets the defaults for
 * saving, and OpenDatabase changes the title before it calls ShowOpen. Both dialogs pass their
 * filter through DialogFilter and complete the chosen name with WithDefaultExtension.
 */
#include "mergedb/database_file_dialog.h"

#include "core/prompts.h"
#include "core/user_folders.h"

#include <QFileInfo>
#include <QStringList>

DatabaseFileDialog::DatabaseFileDialog()
{
    InitDir = UserFolders::StartFolder();
    Flags = cdlOFNOverwritePrompt;
    Filter = QStringLiteral("Microsoft Access Databases (*.mdb)|*.mdb");
    DefaultExt = QStringLiteral(".mdb");
    DialogTitle = QStringLiteral("Save Access Database As");
}

QString DatabaseFileDialog::DialogFilter() const
{
    const QStringList parts = Filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString description = parts.at(i);
        filters << (description.contains(QLatin1Char('(') + patterns + QLatin1Char(')'))
                        ? description
                        : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

QString DatabaseFileDialog::WithDefaultExtension(const QString& name) const
{
    // "sales" becomes "sales.mdb", but "sales.old" already has a suffix and stays.
    if (name.isEmpty() || DefaultExt.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    const QString extension = DefaultExt.startsWith(QLatin1Char('.')) ? DefaultExt : QLatin1Char('.') + DefaultExt;
    return name + extension;
}

void DatabaseFileDialog::ShowSave()
{
    for (;;) {
        const QString chosen = Prompts::SaveFileName(DialogTitle, InitDir, DialogFilter());
        FileName = WithDefaultExtension(chosen);
        UserFolders::Remember(FileName);
        // The extension is already added here, so the question is about the final name. An empty
        // name ends the loop unasked.
        if (FileName.isEmpty() || !(Flags & cdlOFNOverwritePrompt) || UserFolders::MayReplace(FileName, DialogTitle))
            return;
        // No: the dialog comes back for another name.
    }
}

void DatabaseFileDialog::ShowOpen()
{
    const QString chosen = Prompts::OpenFileName(DialogTitle, InitDir, DialogFilter());
    // A name typed without its extension names the database file when only
    // that exists.
    const QString extended = WithDefaultExtension(chosen);
    FileName = !QFileInfo::exists(chosen) && QFileInfo::exists(extended) ? extended : chosen;
    UserFolders::Remember(FileName);
}

QString DatabaseFileDialog::OpenDatabase()
{
    DialogTitle = QStringLiteral("Open Access Database");
    FileName.clear();
    ShowOpen();
    // FileName keeps the chosen name even when the file does not exist and the result is empty.
    return QFileInfo::exists(FileName) ? FileName : QString();
}
