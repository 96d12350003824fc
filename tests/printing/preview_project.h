#pragma once
// Projects for the print preview: a 3 × 7 sheet whose master carries a
// serial field, two merge fields and a barcode, numbered labels with texts
// of their own, and a merge database linked to the project. The sheet
// layouts of the print tests are written here too.

#include "ado/ado.h"
#include "support/project_fixture.h"

#include <QString>
#include <QStringList>

// A sheet layout, in millimetres.
struct SheetSpec {
    int cols = 3;
    int rows = 7;
    double offsetCol = 7.25;
    double offsetRow = 15.15;
    double spaceCol = 2.5;
    double spaceRow = 0;
    double width = 63.5;
    double height = 38.1;
    bool landscape = false;
};

// Writes the sheet into the PicDetail row of the project open in `project`.
void WriteSheet(ADODB::Connection& project, const SheetSpec& sheet);

struct PreviewProjectSpec {
    int labels = 2;                 // numbered labels besides the master
    int records = 30;               // records of the merge database; 0 links none
    bool barcode = true;            // a barcode on the master
    SheetSpec sheet;
};

// The master's objects: the serial field (id 1, "A-" and three digits from
// 1), the merge fields Name (id 2) and City (id 3), then the barcode.
inline constexpr int SerialFieldId = 1;
inline constexpr int NameFieldId = 2;
inline constexpr int CityFieldId = 3;

// Record n of the merge database: Name "Name n", City "City n".
QString NameOfRecord(int record);

// Writes the project (and its merge database beside it).
void WritePreviewProject(const QString& path, const PreviewProjectSpec& spec);
