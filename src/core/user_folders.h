#pragma once
// Where the file dialogs for the user's own files (projects, merge databases,
// pictures) start, and the question before one of them is replaced.
//
// The first dialog of a run starts in the user's documents folder; after
// that every one starts in the folder a file was last chosen from. The
// program's folder holds only what ships with it and the working folder.

#include <QString>

namespace UserFolders {

// The folder a file dialog starts in: the one last chosen from while it is
// still there, else the documents folder (the home folder when there is
// none).
QString StartFolder();

// Keeps the folder of a chosen file for the next dialog; "" keeps nothing.
void Remember(const QString& chosenFile);

// True when `path` may be written: no such file is there (a folder of that
// name counts as none), or the user agreed to replace it. `title` is the caption of the question.
bool MayReplace(const QString& path, const QString& title);

// Forgets the folder last used.
void ResetState();

} // namespace UserFolders
