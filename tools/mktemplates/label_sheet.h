#pragma once
// A label-sheet product as data/products.tsv lists it, and the project files
// made from it: a whole project database whose master is one drawing.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct LabelSheet {
    QString productcode;
    int labelnum = 0;
    QString size;
    int numcol = 0;
    int numrow = 0;
    double spacecol = 0;
    double spacerow = 0;
    double offsetcol = 0;
    double offsetrow = 0;
    double width = 0;
    double height = 0;

    // Round labels are described as such in their size text.
    bool IsRound() const;
    bool IsDisc() const;
};

// Reads the product list; a malformed row throws RuntimeError naming its line.
QList<LabelSheet> ReadLabelSheets(const QString& tsvPath);

// The SQL scripts of the seven project tables, read from data/schema.
QStringList ProjectTableScripts(const QString& dataDir);

// Writes a project database: the master page's drawing (its stored form, not
// yet wrapped) as the one page, and the sheet's layout.
void WriteProjectFile(const QString& path, const QStringList& tableScripts, const LabelSheet& sheet,
                      const QByteArray& masterDrawing);

// Writes the product table of every sheet.
void WriteProductTable(const QString& path, const QString& dataDir, const QList<LabelSheet>& sheets);
