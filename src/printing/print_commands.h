#pragma once
// The File menu's printing commands that need no print run: the program's
// print control, "Print Setup" and "Page Custom".

#include <memory>

class QWidget;
class frmPageCustom;

namespace printctl {
class PrintCtl;
}

namespace PrintCommands {

// The main window's print control (PrintCtl1): its "PDF" printer asks for its
// file through the program's file dialog.
std::unique_ptr<printctl::PrintCtl> NewPrintControl();

// "Print Setup": the set-up dialog of the current printer. A failure is
// reported as the main window's "mnuFilePrintSetup_Click".
void PrintSetup(printctl::PrintCtl& printControl);

// "Page Custom": opens the calibration dialog over the main window, which it
// disables until the dialog closes.
frmPageCustom* PageCustom(printctl::PrintCtl& printControl, QWidget* mainWindow);

} // namespace PrintCommands
