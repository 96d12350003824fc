#include "core/user_folders.h"

#include "core/prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace UserFolders {

namespace {

QString lastFolder;

} // namespace

QString StartFolder()
{
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        return lastFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void Remember(const QString& chosenFile)
{
    if (chosenFile.isEmpty())
        return;
    lastFolder = QFileInfo(chosenFile).absolutePath();
}

bool MayReplace(const QString& path, const QString& title)
{
    // A folder of that name is not replaced; writing to it fails with its
    // own message.
    const QFileInfo target(path);
    if (!target.exists() || target.isDir())
        return true;
    return Prompts::MsgBox(QDir::toNativeSeparators(path) + QStringLiteral(" already exists.\nDo you want to replace it?"),
                           Prompts::vbYesNo + Prompts::vbExclamation + Prompts::vbDefaultButton2, title)
           == Prompts::vbYes;
}

void ResetState()
{
    lastFolder.clear();
}

} // namespace UserFolders
