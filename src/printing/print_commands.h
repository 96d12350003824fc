#pragma once
// The File menu's printing commands: the program's print control, "Print",
// "Print Setup" and "Page Custom", and the print dialog's way to the preview.

#include <memory>

class QWidget;
class frmPageCustom;
class frmPrint;
class PrintRun;

namespace printctl {
class PrintCtl;
}

namespace PrintCommands {

// The main window's print control (PrintCtl1): its "PDF" printer asks for its
// file through the program's file dialog.
std::unique_ptr<printctl::PrintCtl> NewPrintControl();

// "Print": shows the print dialog, loading it when it is not loaded; the
// main window is disabled while it is active.
frmPrint& Print(PrintRun& run);

// The print-run settings from the print dialog as it stands, loaded unseen
// when it is not loaded (the preview commands compute them this way).
// Whether a run or preview may start with them: false when a box is beyond
// its range (the user has been told which) or a failure has been reported.
bool GetUserPrintDetail(PrintRun& run);

// The print dialog's "Print Preview": the preview of the settings the
// dialog shows, the dialog staying open.
void PrintPreviewFromDialog(frmPrint& dialog);

// Unloads the print dialog when it is loaded (the preview window's Close
// and Print end so); the main window is enabled again.
void UnloadPrintDialog();

// "Print Setup": the set-up dialog of the current printer. A failure is
// reported as the main window's "mnuFilePrintSetup_Click".
void PrintSetup(printctl::PrintCtl& printControl);

// "Page Custom": opens the calibration dialog over the main window, which it
// disables until the dialog closes.
frmPageCustom* PageCustom(printctl::PrintCtl& printControl, QWidget* mainWindow);

} // namespace PrintCommands
