#pragma once
// An application folder and project files for benchmarks that open projects
// in the main window.

#include "ado/ado.h"

#include <QString>
#include <QTemporaryDir>

// A temporary application folder holding Template/Blank and an empty temp/.
class BenchAppDir {
public:
    // Points strAppPath at the folder.
    BenchAppDir();

    // The folder, ending in "/".
    QString path() const;
    QString file(const QString& relative) const;
    // Points strAppPath at the folder again, for a benchmark that runs after
    // another one has pointed it elsewhere.
    void Use() const;
    // Adds the settings databases "marquill.ini" and "labelblnk.ini" of the
    // build.
    void AddSettings() const;

private:
    QTemporaryDir m_dir;
};

// Writes the project file `path` as a copy of the blank project and opens
// it in `cnn`.
void CreateProject(const QString& path, ADODB::Connection& cnn);

// The project's sheet layout: an A4 sheet (code "QV221") of 3 x 7 labels of
// 63.5 x 38.1 mm, portrait, linked to no merge database.
void WriteSheetOf3x7(ADODB::Connection& cnn);
