#pragma once
// The main window's print preview: renders one sheet of the print run, as
// the print run would fill it, into the preview window's sheet image, and
// opens the preview window when it is not open. Labels come from the thumb
// copies of the pages (pictures reduced), the layout from the sheet layout
// alone: no printer calibration, no print control.
//
// A rendering does not yield to the user interface. A close of the preview
// window asked for while a sheet renders waits until the rendering is done.

#include "printing/kept_pages.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <optional>

class LabelProject;
class MDIPrintPreview;
class PrintRun;
class ProjectHost;

class SheetPreview {
public:
    // The preview of `run`, the print run of the project.
    SheetPreview(LabelProject& project, ProjectHost& host, PrintRun& run);
    ~SheetPreview();
    SheetPreview(const SheetPreview&) = delete;
    SheetPreview& operator=(const SheetPreview&) = delete;

    // The preview of a print run, nullptr when it has none.
    static SheetPreview* Of(const PrintRun& run);

    // The Print Preview command, of the File menu, the tool bar and the
    // print dialog: the print dialog's settings, merge-field links whose
    // object has gone dropped, the page shown flushed, and sheet 1 rendered
    // in the preview window, opened anew. A failure before the rendering is
    // reported under `procedure`.
    void ShowPreview(const QString& procedure);

    // Renders sheet `pageid` (1-based). A failure is reported as
    // "PrintPreview": the rendering stops there, the window stays open, and
    // the editor gets its pages back (ReloadWorkCopies).
    void PrintPreview(int16_t pageid);

    // The editor's canvases get the work copies of the master and of the
    // page shown back, with their full pictures, from the page databases;
    // the page shown's database stays open. Nothing without a project.
    void ReloadWorkCopies();

    // The preview window closes: the editor's canvases get their pages back
    // as the preview found them, undo histories and all.
    void EndPreview();

    // The preview window while it is open.
    MDIPrintPreview* Window() const;
    // A sheet is being rendered.
    bool Rendering() const { return m_rendering; }

    LabelProject& Project() const { return m_project; }
    ProjectHost& Host() const { return m_host; }
    PrintRun& Run() const { return m_run; }

    // The label being rendered, white, at the sheet image's scale.
    QImage Picture1;

private:
    void renderSheet(int16_t pageid);
    void openWindow();

    LabelProject& m_project;
    ProjectHost& m_host;
    PrintRun& m_run;
    QPointer<MDIPrintPreview> m_window;
    bool m_rendering = false;
    // The pages the user edits, while the preview shows thumb copies on
    // their canvases.
    std::optional<KeptPages> m_keptPages;
};
