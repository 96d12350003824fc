#pragma once
// The sheet layout of the open project: how its labels lie on a sheet (in
// millimetres), the merge database it is linked to and the code of its
// label-sheet product. Its stored form is the project's single PicDetail row;
// a product's row of productinfo gives the same values for a new project.
// Set by GetPaperDetail and the blank-label dialog; read by the picture
// insertion, the print dialog, the print run and the preview.

#include "ado/recordset.h"

#include <QString>
#include <cstdint>

struct SheetLayout {
    int16_t intNumCol = 0;
    int16_t intNumRow = 0;
    int16_t intLabelPerSheet = 0; // intNumRow × intNumCol
    double dblSpaceCol = 0;
    double dblSpaceRow = 0;
    double dblOffsetCol = 0;
    double dblOffsetRow = 0;
    double dblLabelW = 0;
    double dblLabelH = 0;
    QString strLinkDbFilename;    // "" or " " when no merge database is linked
    QString strLabelCode;
};

// The rows a sheet layout is read from: a project's PicDetail, or a product
// of productinfo, which names its code "productcode" and links no merge
// database.
enum class SheetLayoutRow { PicDetail, ProductInfo };

// Reads `layout` from the current row, member by member in the order above
// (counts rounded halves to even, unset texts read as ""). A failure leaves
// the members not yet read as they were; its description names the value
// that could not be read and what it held.
void ReadSheetLayout(const ADODB::Fields& row, SheetLayoutRow kind, SheetLayout& layout);

// The orientation a PicDetail row stores in `landscape`: a truth value, or a
// text read as one ("True", "False" or a number). Anything else fails (type
// mismatch, or invalid use of Null), naming the value.
bool ReadLandscape(const ADODB::Fields& row);

namespace MainModule {

// The open project's.
inline SheetLayout sheetLayout;

} // namespace MainModule
