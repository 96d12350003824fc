#pragma once
// The main window's print preview: renders one sheet of the print run, as
// the print run would fill it, into the preview window's sheet image, and
// opens the preview window when it is not open. Labels come from the thumb
// copies of the pages (pictures reduced), the layout from the sheet layout
// alone: no printer calibration, no print control.
//
// A rendering does not yield to the user interface. A close of the preview
// window asked for while a sheet renders waits until the rendering is done.

#include <QImage>
#include <QPointer>
#include <cstdint>
#include <functional>

class LabelProject;
class MDIPrintPreview;
class ProjectHost;

class SheetPreview {
public:
    SheetPreview(LabelProject& project, ProjectHost& host);
    ~SheetPreview();
    SheetPreview(const SheetPreview&) = delete;
    SheetPreview& operator=(const SheetPreview&) = delete;

    // Renders sheet `pageid` (1-based). A failure is reported as
    // "PrintPreview"; the rendering stops there and the window stays open.
    void PrintPreview(int16_t pageid);

    // The preview window while it is open.
    MDIPrintPreview* Window() const { return m_window; }
    // A sheet is being rendered.
    bool Rendering() const { return m_rendering; }

    LabelProject& Project() const { return m_project; }
    ProjectHost& Host() const { return m_host; }

    // What the preview window's buttons run in the main window: Print
    // takes the print dialog's settings and runs the print run; Close and
    // Print end by unloading the print dialog.
    std::function<void()> GetUserPrintDetail;
    std::function<void()> printLabel;
    std::function<void()> UnloadPrintDialog;

    // The label being rendered, white, at the sheet image's scale.
    QImage Picture1;

private:
    void renderSheet(int16_t pageid);
    void openWindow();

    LabelProject& m_project;
    ProjectHost& m_host;
    QPointer<MDIPrintPreview> m_window;
    bool m_rendering = false;
};
