#pragma once
// Where the files of a project lie and how they are opened: the working
// files of the open project in the working folder, the blank databases and
// starting points beside the program that they are copied from, and the
// connection strings of all of them.

#include <QString>
#include <cstdint>

namespace ProjectFiles {

// ---- the working folder (MainModule::TempFolder)
QString WorkingCopy();                 // temp/labelpak.tmp, the open project
QString PageDatabase(int16_t label);   // temp/subpak<N>.tmp, N 0 for the master
QString ThumbDatabase(int16_t label);  // temp/thumb_<N>.tmp
QString PictureStore();                // temp/piccolect.tmp
QString SaveDraft();                   // temp/labelpa2.tmp, the project file a save writes
QString PictureOutput();               // temp/output.tmp, one reduced picture on its way to a drawing

// Whether a path names the working copy: a project never saved.
bool IsWorkingCopy(const QString& path);

// ---- beside the program, in Template/Blank
QString BlankProject();                // dfblank.lbi, the seven tables empty
QString BlankPageDatabase();           // subpak.lbi, of page and thumb databases
QString BlankPictureStore();           // piccolect.lbi
QString ProductTable();                // prodinfo.lbi, the label-sheet products
// Any other file there: each product's <code>.lbi and <code>.jpg.
QString BlankTemplate(const QString& fileName);
// Template/Pre-Design/, one folder per group of pre-designed projects.
QString PreDesignFolder();

// ---- connection strings
// Files the user keeps: project files, the product table.
QString ConnectionString(const QString& path);
// A project file looked at without being opened, which the look never
// changes: read only, any file name taken whole.
QString ReadOnlyConnectionString(const QString& path);
// Working files, scratch copies that start-up deletes anyway: the working
// copy, the draft of a save, the page and thumb databases. Their commits do
// not wait for the disk; a save makes the project file durable by itself.
QString WorkingConnectionString(const QString& path);
// The picture store, a working file too, when pictures are added to it or
// put back on a page.
QString PictureStoreConnectionString();

} // namespace ProjectFiles
