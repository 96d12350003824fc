/*
 * Exchanges the column and row values of the shared sheet layout and restores them from one
 * backup, so each swap needs its RestoreLayout before the next swap overwrites that backup.
 */
#include "printing/preview_seams.h"
#include "core/sheet_layout.h"

#include <utility>

namespace {
SheetLayout backup;
}

void SwapLayoutForLandscape()
{
    SheetLayout& layout = MainModule::sheetLayout;
    backup = layout;
    std::swap(layout.intNumCol, layout.intNumRow);
    std::swap(layout.dblSpaceCol, layout.dblSpaceRow);
    std::swap(layout.dblOffsetCol, layout.dblOffsetRow);
    std::swap(layout.dblLabelW, layout.dblLabelH);
}

void RestoreLayout()
{
    MainModule::sheetLayout = backup;
}

