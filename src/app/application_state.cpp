#include "app/application_state.h"

#include "colorpicker/frmColorPalette.h"
#include "core/draw_adapter.h"
#include "core/main_module.h"
#include "core/user_folders.h"
#include "mergedb/merge_state.h"
#include "printing/preview_state.h"
#include "printing/print_settings.h"
#include "printing/printer_calibration.h"
#include "printing/sheet_slots.h"
#include "runtime/clock.h"

namespace Application {

void ResetState()
{
    MainModule::ResetState();    // start-up values, the open project, sheet layout, current font
    DrawAdapter::ResetState();   // the active drawing and the shape table
    Runtime::ResetClock();       // the clock reads the system's time again
    ColorPalette::ResetState();  // the palette's settings and its custom colours
    MergeDb::ResetState();       // the merge database's connection, records and wizard mode
    Calibration::ResetState();   // the corrections of the printer last loaded
    PrintSettings::ResetState(); // the print-run settings, zero
    SheetSlots::ResetState();    // the sheet layout kept by a landscape exchange
    Preview::ResetState();       // the sheet image's size and the preview window's flag
    UserFolders::ResetState();   // the folder the file dialogs start in
}

} // namespace Application
