#pragma once
// Project files made for tests, and an application folder with the blank
// databases beside it.

#include "support/temp_app_dir.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTabBar;

namespace drawctl {
class DrawCtl;
}

struct PageSpec {
    QStringList texts; // one plain text object each
};

// An application folder holding Template/Blank and an empty temp/.
class ProjectAppDir : public TempAppDir {
public:
    ProjectAppDir();
};

// Copies the printer settings databases ("marquill.ini" and "labelblnk.ini")
// into the application folder, both as shipped, without rows.
void CopySettingsDatabases(const TempAppDir& app);

// Writes a project file with the given pages (the first is the master).
void WriteProject(const QString& path, const QList<PageSpec>& pages, const QString& labelCode = "QV221");

// The rows of a table as text, one line a row, every column.
QStringList TableRows(const QString& databasePath, const QString& table);

// Damages the stored drawing in row `row` (0-based) of `table`: the bytes
// lose their end, so the drawing's lengths no longer hold. The damaged bytes.
QByteArray DamageDrawing(const QString& databasePath, const QString& table, int row);

// The texts of a canvas's objects, in order; locked master copies too.
QStringList Texts(drawctl::DrawCtl* canvas);

// The texts of the objects of a stored drawing, in order, with their ids.
QStringList DrawingTexts(const QByteArray& storedDrawing);

// The captions of a tab strip's tabs, in order.
QStringList TabCaptions(const QTabBar& tabs);
