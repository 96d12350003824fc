#pragma once
// The plain file and colour dialogs of the program: a file name to open or
// to save to, without preview, and a colour. They ask through prompts.h, so
// tests can answer them.

#include <QList>
#include <QString>
#include <cstdint>

namespace Draw {

// One entry of a file dialog's list of file types: its description and its
// patterns, several separated by ";" ("*.wmf;*.emf").
struct FilterPair {
    QString description;
    QString pattern;
};
using FileFilter = QList<FilterPair>;

// The file types Save As offers: label files, then all files.
FileFilter LabelFileFilter();
// The file types a picture fill offers: bitmap, JPEG, GIF, metafiles, all files.
FileFilter PictureFileFilter();

// An entry's patterns in the form Qt's file dialogs take: separated by
// blanks, "*.*" as "*".
QString QtPatterns(const QString& patterns);
// A filter in the form Qt's file dialogs take: "Label Files (*.lbl);;All Files (*)".
// "*.*" stands for every file.
QString QtFilter(const FileFilter& filter);

// The chosen path; "" when the user cancels or the dialog fails.
QString OpenPDRFile(const FileFilter& filter);
// The path to save to; "" when the user cancels or the dialog fails. A name
// typed without an extension gets the first file type's extension. An
// existing file of the final name is replaced only when the user agrees;
// otherwise the dialog comes back.
QString SavePDRFile(const FileFilter& filter);

// The chosen colour (0x00BBGGRR), starting from `color`; `color` again when
// the user cancels, 0 when the dialog fails.
uint32_t SetColor(uint32_t color);

} // namespace Draw
