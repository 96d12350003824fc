#pragma once
// The print dialog: the printer, which labels, the merge records or the
// number of copies, and the start position on the first sheet. Its choices
// become the print-run settings (print_settings.h).
//
// There is at most one, loaded by its first use: the Print command shows it,
// and GetUserPrintDetail, which the preview commands call without showing
// it, loads it unseen. It then stays loaded until Print or Cancel unloads it,
// and a later Print command shows it as it stands. While it is active the
// main window is disabled; unloading it enables the main window again.

#include "core/main_window_dialog.h"

#include <QString>
#include <array>
#include <cstdint>

class LabelProject;
class PrintRun;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class UpDown;

class frmPrint : public MainWindowDialog {
    Q_OBJECT
public:
    // The loaded dialog, or nullptr.
    static frmPrint* Loaded();
    // The loaded dialog, loaded unseen (with the opening steps) when there is
    // none.
    static frmPrint& Load(PrintRun& run);

    // ---- the controls, named as the program has them
    QGroupBox* fraPrinter;
    QComboBox* Combo1;
    QPushButton* cmdProperties;
    // Label1(5) status, (6) location, (7) type; the others are captions.
    std::array<QLabel*, 8> Label1{};
    QGroupBox* fraSelection;
    std::array<QRadioButton*, 3> Option1{};  // master only, current label, all labels
    QGroupBox* fraDatabase;
    QCheckBox* Check1;                       // "Print All Records"
    QLabel* lblStart;
    QLabel* lblEnd;
    QGroupBox* fraCopies;
    std::array<QRadioButton*, 2> Option2{};  // copies in labels, in sheets
    QLabel* lblCopies;
    QGroupBox* fraStartPosition;
    QLabel* lblStartPosition;
    // Start record, end record, copies, start position, each with its arrows.
    std::array<QLineEdit*, 4> Text2{};
    std::array<UpDown*, 4> UpDown1{};
    QPushButton* cmdPreview;
    std::array<QPushButton*, 2> btnOK{};     // "Print", "Cancel"

    // The name of the printer that was the default when the dialog opened,
    // and the position (1-based) of the printer chosen.
    QString strDefaultPrinter;
    int16_t intPrinterIndex = 0;

    // Computes the print-run settings from the controls. A failure is
    // reported as "frmPrint.GetUserPrintDetail"; the settings computed before
    // it stay, the others keep their values. Whether all were computed.
    bool GetUserPrintDetail();

    // What the first box the dialog offers holds beyond the range a run can
    // take, named with the box and its range: the record numbers of the
    // merge data, copies that keep the run within 32767 labels, a slot of
    // the sheet. "" when every box is within its range.
    QString RangeProblem() const;

    // The settings for a run or a preview, which starts only on true: when a
    // box is beyond its range the user is told which, and the settings stay
    // as they were; else GetUserPrintDetail.
    bool SettingsForRun();

    // ---- event handlers
    void Combo1_Click(int index);
    void cmdProperties_Click();
    // Print (0) or Cancel (1).
    void btnOK_Click(int index);
    void cmdPreview_Click();
    void Check1_Click();
    void Text2_Change(int index);
    void UpDown1_Change(int index);

    PrintRun& Run() const { return m_run; }

protected:
    bool event(QEvent* event) override;

private:
    explicit frmPrint(PrintRun& run);
    void buildControls();
    void Form_Load();
    // GetUserPrintDetail where the settings are only kept (as the dialog
    // opens and on Cancel): a value no run can take is not reported here; the
    // settings it would give keep their values, and Print names it.
    void keepUserPrintDetail();
    // Label1(5) for the printer chosen: default or not, and ready or why the
    // print server will not take a job on it.
    void showPrinterStatus();
    // The computing of GetUserPrintDetail; a failure passes to the caller.
    void computeUserPrintDetail();
    // Labels printed per record or per copy, by the option chosen.
    int labelsPerSet() const;
    // Merge data in use: the project links merge fields and a merge
    // database is connected.
    bool mergeDataInUse() const;
    void enableRecordRange(bool enabled);

    PrintRun& m_run;
    LabelProject& m_project;
};
