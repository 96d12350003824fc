// Speed of the print preview: one full 3 × 7 sheet whose labels fill two
// merge fields and a serial field and carry a barcode, rendered into the
// open preview window.

#include "preview_project.h"
#include "support/project_fixture.h"

#include "core/main_module.h"
#include "editor/frmMain.h"
#include "printing/MDIPrintPreview.h"
#include "printing/print_settings.h"
#include "printing/preview_state.h"
#include "printing/print_preview.h"
#include "printing/print_run.h"

#include <benchmark/benchmark.h>

namespace {

// Loads a project into a real main window, fills in the print settings for the mode and opens the
// preview; only the later page changes are timed.
void RenderOneSheet(benchmark::State& state, int16_t mode)
{
    ProjectAppDir app;
    const QString path = app.file(QStringLiteral("labels.lbl"));
    WritePreviewProject(path, PreviewProjectSpec());
    frmMain window;
    window.show();
    window.LoadLabelFile(path);
    // Loading is checked through the global flag; without a project the timings would mean
    // nothing, so the whole program stops.
    if (!MainModule::blProjectOpen)
        qFatal("the project did not load");

    // A reference to the global settings, which outlive this run, so every field used here is set
    // again for either mode.
    PrintRunSettings& settings = PrintSettings::settings;
    settings.intPrintMode = mode;
    settings.intFirstLabel = mode == PrintRunSettings::AllLabels ? 1 : 0;
    settings.intLastLabel = mode == PrintRunSettings::AllLabels ? 3 : 0;
    settings.intLabelsPerSet = mode == PrintRunSettings::AllLabels ? 2 : 1;
    settings.intStartRecord = 1;
    settings.intEndRecord = 30;
    settings.intStartPosition = 1;
    // Two sheets of 21 labels, which the loop below switches between.
    settings.intPrintTotal = 42;

    SheetPreview& preview = *window.Previewing;
    window.Printing->saveBeforePrint();
    // Global state too, reset so that the first call starts with no preview marked as active.
    Preview::state.blPreviewActive = false;
    preview.PrintPreview(1); // opens the window
    int16_t page = 1;
    for (auto _ : state) {
        // The page starts at 1, which is already shown, so the first timed call renders sheet 2
        // and each later one the sheet not on show.
        page = page == 1 ? 2 : 1; // both sheets are full
        preview.PrintPreview(page);
    }
    // preview belongs to window, so its window is closed while the main window and the project are
    // still there.
    preview.Window()->close();
    window.closeProject(0);
}

void RenderSheetOfTheMaster(benchmark::State& state)
{
    // This mode gives label numbers 0 to 0 and one label per set.
    RenderOneSheet(state, PrintRunSettings::MasterOnly);
}
BENCHMARK(RenderSheetOfTheMaster)->Unit(benchmark::kMillisecond);

void RenderSheetOfAllLabels(benchmark::State& state)
{
    // This mode gives labels 1 to 3 with two per set.
    RenderOneSheet(state, PrintRunSettings::AllLabels);
}
BENCHMARK(RenderSheetOfAllLabels)->Unit(benchmark::kMillisecond);

} // namespace
