#pragma once
// The print run: the labels the print dialog chose, placed on sheets of
// labels at their calibrated slots, the master's variable fields filled
// label by label. Every sheet is one print document; the run is the print
// control's run from its first document to its last. The run is
// synchronous: the user interface takes no input until the progress window
// closes, whose bar is repainted as the labels go.
//
// Label by label the run reads the label's drawing, writes the merge
// record's values and the serial numbers into its own copy of the master's
// field objects, composes master and label in memory and hands the composed
// label to the print control, which draws it at the label's slot. The pages
// the user edits are not touched: their drawings and undo histories are as
// the run found them.

#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <QPointer>
#include <memory>

class LabelProject;
class ProjectHost;
class FieldObjects;
class frmProgressPrint;
class QWidget;

namespace printctl {
class PrintCtl;
}

class PrintRun {
public:
    PrintRun(LabelProject& project, ProjectHost& host, printctl::PrintCtl& printControl);
    ~PrintRun();

    // Before a run or a preview: the canvases stop painting (the run or the
    // preview switches them on again), merge-field links whose object has
    // gone are dropped, and the page being edited is flushed to its page
    // and thumb databases; the canvases then hold the pages as before, undo
    // histories and all. A failure passes to the caller.
    void saveBeforePrint();

    // The whole run, with the print-run settings and the sheet layout as
    // they stand. A failure is reported as "printLabel": the run places no
    // further label, the print control throws its run away (no document of
    // it is printed after the failure, no PDF file is left), and the editor
    // is put back as after a run.
    void printLabel();

    printctl::PrintCtl& PrintControl() { return m_printControl; }
    LabelProject& Project() { return m_project; }
    QWidget* MainWindow() const;

private:
    struct RunState;
    void setUp(RunState& run);
    void placeLabel(RunState& run);
    void loadLabel(RunState& run);
    // Steps after the last label, as far as `run` had gone.
    void restoreEditor(RunState& run);
    FieldObjects masterFields() const;

    LabelProject& m_project;
    ProjectHost& m_host;
    printctl::PrintCtl& m_printControl;
    // The box the loaded calibration is written to, never shown.
    QLineEdit txtTemp;
    // A window of the main window: it goes with it, or when the user closes it.
    QPointer<frmProgressPrint> m_progress;
};
