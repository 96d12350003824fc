/*
 * Connects the printing commands to the print dialog, the preview and the print control. Showing
 * the dialog, reading its settings and unloading it go through frmPrint's Load and Loaded, so a
 * preview started from the dialog comes back to GetUserPrintDetail for its settings.
 */
#include "printing/print_commands.h"
#include "core/window_owner.h"
#include "core/error_handler.h"
#include "printing/frmPageCustom.h"
#include "printing/frmPrint.h"
#include "printing/print_preview.h"
#include "printctl/printctl.h"
#include "core/prompts.h"
#include "core/user_folders.h"

namespace PrintCommands {

std::unique_ptr<printctl::PrintCtl> NewPrintControl()
{
    return std::make_unique<printctl::PrintCtl>([](const QString& caption, const QString& currentFile) {
        // The file a run will replace is asked about here, by its final
        // name; No brings the dialog back.
        for (;;) {
            QString chosen = Prompts::SaveFileName(caption, currentFile, QStringLiteral("PDF Files (*.pdf)"));
            // An empty name goes back before the suffix is added, or it would become ".pdf".
            if (chosen.isEmpty())
                return chosen;
            // "labels.txt" becomes "labels.txt.pdf"; "LABELS.PDF" stays as it is.
            if (!chosen.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
                chosen += QStringLiteral(".pdf");
            if (UserFolders::MayReplace(chosen, caption))
                return chosen;
        }
    });
}

frmPrint& Print(PrintRun& run)
{
    frmPrint& dialog = frmPrint::Load(run);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    return dialog;
}

bool GetUserPrintDetail(PrintRun& run)
{
    return frmPrint::Load(run).SettingsForRun();
}

void PrintPreviewFromDialog(frmPrint& dialog)
{
    // Of gives null for a run without a preview; the command then does nothing.
    if (SheetPreview* preview = SheetPreview::Of(dialog.Run()))
        preview->ShowPreview(QStringLiteral("frmPrint.cmdPreview_Click"));
}

void UnloadPrintDialog()
{
    // Deleting a null pointer does nothing, so a dialog that is not loaded needs no test.
    delete frmPrint::Loaded();
}

void PrintSetup(printctl::PrintCtl& printControl)
{
    Guarded(QStringLiteral("mnuFilePrintSetup_Click"), ErrorOrigin::MainWindow,
            [&] { printControl.PrinterSetupDialog(WindowOwner::Current()); });
}

frmPageCustom* PageCustom(printctl::PrintCtl& printControl, QWidget* mainWindow)
{
    auto* dialog = new frmPageCustom(printControl, mainWindow);
    dialog->show();
    return dialog;
}

} // namespace PrintCommands
