#include "mergedb/database_file_dialog.h"

#include "core/main_module.h"
#include "core/prompts.h"

#include <QFileInfo>
#include <QStringList>

DatabaseFileDialog::DatabaseFileDialog()
{
    InitDir = MainModule::strAppPath;
    while (InitDir.size() > 1 && InitDir.endsWith(QLatin1Char('/')))
        InitDir.chop(1);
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
        if (FileName.isEmpty() || !(Flags & cdlOFNOverwritePrompt) || !QFileInfo::exists(FileName))
            return;
        const int answer = Prompts::MsgBox(FileName + QStringLiteral(" already exists.\nDo you want to replace it?"),
                                           Prompts::vbYesNo + Prompts::vbExclamation + Prompts::vbDefaultButton2,
                                           DialogTitle);
        if (answer == Prompts::vbYes)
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
}

QString DatabaseFileDialog::OpenDatabase()
{
    DialogTitle = QStringLiteral("Open Access Database");
    FileName.clear();
    ShowOpen();
    return QFileInfo::exists(FileName) ? FileName : QString();
}
