#pragma once
// The label-sheet products that print differently from the others, told
// apart by the project's own sheet code (SheetLayout::strLabelCode), never by
// anything the user chose, such as the folder the project is saved in.

#include "core/sheet_layout.h"

namespace SheetRules {

// The disc sheet: the master's objects 1 and 3 (the disc's outline and its
// hole) are left off every printed label.
bool IsDiscSheet(const SheetLayout& layout);

// The sheets whose labels print as rasters: their labels go on discs and
// badges whose printers take pictures better than drawings.
bool PrintsAsRaster(const SheetLayout& layout);

} // namespace SheetRules
