/*
 * Collects the choices for a print run and turns them into the shared PrintSettings::settings.
 * Load keeps a single dialog; its constructor builds the controls and then fills them from the
 * printers, the project and the last settings. Before a run, RangeProblem checks the boxes and
 * computeUserPrintDetail then works out labels, records and the total, in that order. Print hides
 * the dialog, saves and prints, while the preview button hands the dialog to PrintCommands.
 * Whether merge data is in use decides throughout if records or copies are counted.
 */
#include "printing/frmPrint.h"
#include "core/error_handler.h"
#include "core/main_module.h"
#include "core/sheet_layout.h"
#include "drawctl/widgets/drawctl.h"
#include "mergedb/merge_state.h"
#include "objects/up_down.h"
#include "printctl/printctl.h"
#include "printing/print_commands.h"
#include "printing/print_run.h"
#include "printing/print_settings.h"
#include "core/prompts.h"
#include "project/label_project.h"
#include "runtime/conversion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace {

// Turns null by itself when the dialog is destroyed, so the next Load creates a new one. After a
// deleteLater it still points to the hidden dialog until the event loop has deleted it.
QPointer<frmPrint> loadedDialog;

// Each up-down steps by 1 up to this; the start position's up to the labels
// per sheet.
constexpr int UpDownMax = 2500;
constexpr int UpDownMin = 1;
// Indexes into both Text2 and UpDown1, so a box and its arrows share one number.
constexpr int StartRecord = 0, EndRecord = 1, Copies = 2, StartPosition = 3;

// A box's text as a 16-bit number: its numeric prefix, halves to even.
int16_t boxNumber(const QLineEdit* box)
{
    return Runtime::CInt(Runtime::BoxVal(box->text()));
}

// The value a box's text gives its arrows: its numeric prefix, within the
// arrows' range (a number too large for any range is its end).
int arrowValue(const QString& text, const UpDown& arrows)
{
    // With arrows from 1 to 2500, "40" gives 40 and "3000" gives 2500. A number too large to read
    // gives 2500 as well, or 1 when it starts with a minus sign.
    const double value = Runtime::ValOfBox(text).value_or(text.trimmed().startsWith(u'-') ? arrows.Min()
                                                                                          : arrows.Max());
    // Limited while still a double, so the conversion to a whole number only sees values within
    // the arrows' range.
    return Runtime::CLng(std::clamp(value, double(arrows.Min()), double(arrows.Max())));
}

// The most labels one run places: its count is a 16-bit number.
constexpr int MaxRunLabels = 32767;

// A box's whole number as the settings would take it (halves to even), or
// nothing for text whose number is too large even to read.
std::optional<double> boxValue(const QLineEdit* box)
{
    // Rounded as the settings round it, so the check and the run see the same number: 2.5 counts
    // as 2, 3.5 as 4, and 0.5 as 0, which a lower limit of 1 refuses.
    const std::optional<double> value = Runtime::ValOfBox(box->text());
    if (!value)
        return std::nullopt;
    return Runtime::RoundHalfEven(*value);
}

// "" when the box holds a whole number from `low` to `high`, else what it
// takes.
QString outOfRange(const QLineEdit* box, const QString& name, const QString& what, int low, int high)
{
    const std::optional<double> value = boxValue(box);
    if (value && *value >= low && *value <= high)
        return {};
    return QStringLiteral("The box \"%1\" takes %2 from %3 to %4.").arg(name, what).arg(low).arg(high);
}

} // namespace

frmPrint* frmPrint::Loaded()
{
    return loadedDialog;
}

// `run` matters only when no dialog is loaded; an existing dialog keeps the run it was created
// with.
frmPrint& frmPrint::Load(PrintRun& run)
{
    if (!loadedDialog)
        loadedDialog = new frmPrint(run);
    return *loadedDialog;
}

// The dialog refers to `run` and its project and must not outlive them. The controls have to exist
// before Form_Load, and their signals are connected by then, so the texts it sets also move the
// arrows.
frmPrint::frmPrint(PrintRun& run)
    : MainWindowDialog(run.MainWindow(), QStringLiteral("frmPrint"), QStringLiteral("Print")),
      m_run(run),
      m_project(run.Project())
{
    buildControls();
    Form_Load();
}

void frmPrint::buildControls()
{
    auto label = [](const QString& text) { return new QLabel(text); };

    // Printer.
    fraPrinter = Named(new QGroupBox(QStringLiteral("Printer")), QStringLiteral("fraPrinter"));
    auto* printerGrid = new QGridLayout(fraPrinter);
    Combo1 = Named(new QComboBox, QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    Combo1->setMinimumContentsLength(28);
    cmdProperties = Named(new QPushButton(QStringLiteral("Properties")), QStringLiteral("cmdProperties"));
    const char* captions[] = {"Name:", "Status:", "Location:", "Type:", "Comment:"};
    for (int i = 0; i < 5; ++i) {
        Label1[i] = Named(label(QString::fromLatin1(captions[i])), QStringLiteral("Label1_%1").arg(i));
        printerGrid->addWidget(Label1[i], i, 0);
    }
    printerGrid->addWidget(Combo1, 0, 1);
    printerGrid->addWidget(cmdProperties, 0, 2);
    // Labels 5 to 7 are the values beside "Status:", "Location:" and "Type:": label 5 goes to row
    // 5 - 4 = 1, label 7 to row 3. Row 0 holds the printer list instead.
    for (int i = 5; i <= 7; ++i) {
        Label1[i] = Named(label(QString()), QStringLiteral("Label1_%1").arg(i));
        printerGrid->addWidget(Label1[i], i - 4, 1, 1, 2);
    }
    printerGrid->setColumnStretch(1, 1);

    // Selection.
    fraSelection = Named(new QGroupBox(QStringLiteral("Selection")), QStringLiteral("fraSelection"));
    auto* selectionColumn = new QVBoxLayout(fraSelection);
    const char* modes[] = {"Master Label Only", "Current Selected Label", "All Designed Label"};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = Named(new QRadioButton(QString::fromLatin1(modes[i])), QStringLiteral("Option1_%1").arg(i));
        selectionColumn->addWidget(Option1[i]);
    }
    selectionColumn->addStretch();

    // The boxes with their arrows.
    for (int i = 0; i < 4; ++i) {
        Text2[i] = Named(new QLineEdit(QStringLiteral("1")), QStringLiteral("Text2_%1").arg(i));
        Text2[i]->setFixedWidth(60);
        UpDown1[i] = Named(new UpDown, QStringLiteral("UpDown1_%1").arg(i));
        UpDown1[i]->SetRange(UpDownMin, UpDownMax);
        // Box and arrows both start at 1, before any signal is connected.
        UpDown1[i]->SetValue(1);
        UpDown1[i]->SetBuddy(Text2[i]);
        UpDown1[i]->setFixedHeight(Text2[i]->sizeHint().height());
    }
    auto withArrows = [&](int i) {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->addWidget(Text2[i]);
        row->addWidget(UpDown1[i]);
        row->addStretch();
        return row;
    };

    // Database.
    fraDatabase = Named(new QGroupBox(QStringLiteral("Database")), QStringLiteral("fraDatabase"));
    auto* databaseGrid = new QGridLayout(fraDatabase);
    Check1 = Named(new QCheckBox(QStringLiteral("Print All Records")), QStringLiteral("Check1"));
    lblStart = Named(label(QStringLiteral("Start:")), QStringLiteral("lblStart"));
    lblEnd = Named(label(QStringLiteral("End:")), QStringLiteral("lblEnd"));
    databaseGrid->addWidget(Check1, 0, 0, 1, 2);
    databaseGrid->addWidget(lblStart, 1, 0);
    databaseGrid->addLayout(withArrows(StartRecord), 1, 1);
    databaseGrid->addWidget(lblEnd, 2, 0);
    databaseGrid->addLayout(withArrows(EndRecord), 2, 1);
    databaseGrid->setColumnStretch(1, 1);

    // Number of copies.
    fraCopies = Named(new QGroupBox(QStringLiteral("Number of Copies")), QStringLiteral("fraCopies"));
    auto* copiesGrid = new QGridLayout(fraCopies);
    Option2[0] = Named(new QRadioButton(QStringLiteral("Labels")), QStringLiteral("Option2_0"));
    Option2[1] = Named(new QRadioButton(QStringLiteral("Sheets")), QStringLiteral("Option2_1"));
    lblCopies = Named(label(QStringLiteral("Copies")), QStringLiteral("lblCopies"));
    copiesGrid->addWidget(Option2[0], 0, 0);
    copiesGrid->addWidget(Option2[1], 1, 0);
    copiesGrid->addWidget(lblCopies, 0, 1);
    copiesGrid->addLayout(withArrows(Copies), 1, 1);

    // Start position.
    fraStartPosition = Named(new QGroupBox(QStringLiteral("Start Position")), QStringLiteral("fraStartPosition"));
    auto* startGrid = new QGridLayout(fraStartPosition);
    lblStartPosition = Named(label(QStringLiteral("Start Position:")), QStringLiteral("lblStartPosition"));
    startGrid->addWidget(lblStartPosition, 0, 0);
    startGrid->addLayout(withArrows(StartPosition), 0, 1);
    startGrid->setColumnStretch(1, 1);

    // Buttons.
    cmdPreview = Named(new QPushButton(QStringLiteral("Print Preview")), QStringLiteral("cmdPreview"));
    btnOK[0] = Named(new QPushButton(QStringLiteral("Print")), QStringLiteral("btnOK_0"));
    btnOK[1] = Named(new QPushButton(QStringLiteral("Cancel")), QStringLiteral("btnOK_1"));
    btnOK[0]->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPreview);
    buttons->addStretch();
    buttons->addWidget(btnOK[0]);
    buttons->addWidget(btnOK[1]);

    // Groups and buttons were created without a parent; this layout makes them children of the
    // dialog, which then deletes them.
    auto* grid = new QGridLayout(this);
    grid->addWidget(fraPrinter, 0, 0, 1, 2);
    grid->addWidget(fraSelection, 1, 0);
    grid->addWidget(fraDatabase, 1, 1);
    grid->addWidget(fraCopies, 2, 0);
    grid->addWidget(fraStartPosition, 2, 1);
    grid->addLayout(buttons, 3, 0, 1, 2);
    // The dialog takes the size its layout asks for, and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // A printer that fails as it is chosen is reported; the dialog stays.
    connect(Combo1, &QComboBox::activated, this, [this](int index) {
        Guarded(QStringLiteral("frmPrint.Combo1_Click"), ErrorOrigin::Elsewhere, [&] { Combo1_Click(index); });
    });
    connect(cmdProperties, &QPushButton::clicked, this, &frmPrint::cmdProperties_Click);
    connect(cmdPreview, &QPushButton::clicked, this, &frmPrint::cmdPreview_Click);
    for (int i = 0; i < 2; ++i)
        connect(btnOK[i], &QPushButton::clicked, this, [this, i] { btnOK_Click(i); });
    // `clicked` comes from the user only. The setChecked call in Form_Load does not emit it, which
    // is why that method sets the record range's state itself.
    connect(Check1, &QCheckBox::clicked, this, &frmPrint::Check1_Click);
    for (int i = 0; i < 4; ++i) {
        connect(Text2[i], &QLineEdit::textChanged, this, [this, i] { Text2_Change(i); });
        connect(UpDown1[i], &UpDown::Change, this, [this, i] { UpDown1_Change(i); });
    }
}

// Merging takes both: field rows in the project and a connected database. The load step, the range
// check and the computation all ask here, so they agree on which boxes count.
bool frmPrint::mergeDataInUse() const
{
    return m_project.rs3.RecordCount() > 0 && MergeDb::blDbConnected;
}

void frmPrint::enableRecordRange(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{Text2[StartRecord], Text2[EndRecord], UpDown1[StartRecord],
                                                            UpDown1[EndRecord], lblStart, lblEnd})
        control->setEnabled(enabled);
}

// The order matters: the printer comes first, then the print mode is corrected to suit the
// project, and only then are the buttons and boxes set from the settings, which the last step
// reads back.
void frmPrint::Form_Load()
{
    Guarded(QStringLiteral("frmPrint.Form_Load"), ErrorOrigin::Elsewhere, [&] {
        printctl::PrintCtl& control = m_run.PrintControl();
        PrintRunSettings& s = PrintSettings::settings;

        // 1-2. The printers, the default one chosen.
        Combo1->clear();
        const int16_t count = control.PrinterCount();
        for (int16_t i = 1; i <= count; ++i)
            Combo1->addItem(control.PrinterNameAt(i));
        control.SelectDefaultPrinter();
        const int entry = Combo1->findText(control.PrinterNameAt(control.DefaultPrinterIndex()), Qt::MatchExactly);
        Combo1->setCurrentIndex(entry);
        Combo1_Click(entry);
        strDefaultPrinter = Combo1->currentText();
        // Needed again although Combo1_Click has just shown the status: strDefaultPrinter was not
        // set at that point, so the printer could not be recognised as the default one.
        showPrinterStatus();

        // 3-4. Records with merge data, copies without.
        const bool merge = mergeDataInUse();
        fraDatabase->setEnabled(merge);
        Check1->setEnabled(merge);
        if (merge) {
            Check1->setChecked(s.intPrintAllRecords != 0);
            if (s.intPrintAllRecords != 0) {
                enableRecordRange(false);
            } else {
                enableRecordRange(true);
                // Filled in only when a range is in use; with all records chosen the two boxes
                // keep the 1 they were built with.
                Text2[StartRecord]->setText(QString::number(s.intStartRecord));
                Text2[EndRecord]->setText(QString::number(s.intEndRecord));
            }
        } else {
            enableRecordRange(false);
        }
        // With merge data the number of labels follows from the records, so the copies group is
        // switched off.
        for (QWidget* widget : std::initializer_list<QWidget*>{fraCopies, Option2[0], Option2[1], lblCopies,
                                                               Text2[Copies], UpDown1[Copies]})
            widget->setEnabled(!merge);

        // 5. The numbered labels.
        const bool numbered = m_project.intAllLabel > 1;
        // A stored mode that does not suit this project is changed: master only becomes the
        // current label once numbered labels exist, and without them any mode becomes master only.
        if (numbered) {
            if (s.intPrintMode == PrintRunSettings::MasterOnly)
                s.intPrintMode = PrintRunSettings::CurrentLabel;
        } else {
            s.intPrintMode = PrintRunSettings::MasterOnly;
        }
        Option1[1]->setEnabled(numbered);
        Option1[2]->setEnabled(numbered);

        // 6-7.
        UpDown1[StartPosition]->SetRange(UpDownMin, MainModule::sheetLayout.intLabelPerSheet);
        // The mode is used as an index, so a stored value outside 0 to 2 must not reach the array.
        if (s.intPrintMode >= 0 && s.intPrintMode < 3)
            Option1[s.intPrintMode]->setChecked(true);
        Option2[s.intCopyUnit == 1 ? 1 : 0]->setChecked(true);
        Text2[Copies]->setText(QString::number(s.intCopies));
        Text2[StartPosition]->setText(QString::number(s.intStartPosition));

        // 8.
        keepUserPrintDetail();
    });
}

bool frmPrint::event(QEvent* e)
{
    // Closing the preview enables the main window, so a dialog shown or activated after that has
    // to disable it again.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        DisableMainWindow();
    return MainWindowDialog::event(e);
}

// Does not guard itself: Form_Load and the signal connection each call it inside Guarded, so a
// printer that fails is reported there.
void frmPrint::Combo1_Click(int index)
{
    printctl::PrintCtl& control = m_run.PrintControl();
    // Entries count from 0 and printers from 1, so entry 2 is printer 3.
    intPrinterIndex = static_cast<int16_t>(index + 1);
    control.SelectPrinter(intPrinterIndex);
    Label1[6]->setText(control.PrinterLocation());
    Label1[7]->setText(control.PrinterType());
    showPrinterStatus();
}

void frmPrint::showPrinterStatus()
{
    const bool isDefault = Combo1->currentText() == strDefaultPrinter;
    QString refusal = m_run.PrintControl().PrinterRefusal();
    if (refusal.isEmpty()) {
        Label1[5]->setText(isDefault ? QStringLiteral("Default Printer Ready") : QStringLiteral("Ready"));
        return;
    }
    // "it is not accepting jobs (reason)" reads as a status without its subject.
    if (refusal.startsWith(QStringLiteral("it is ")))
        refusal.remove(0, 6);
    // With the subject cut off, "it is not accepting jobs" becomes "Not accepting jobs", or
    // "Default Printer, not accepting jobs" for the default printer.
    Label1[5]->setText(isDefault ? QStringLiteral("Default Printer, ") + refusal : refusal.left(1).toUpper() + refusal.mid(1));
}

void frmPrint::cmdProperties_Click()
{
    // The dialog stays usable whatever the printer's own dialog does.
    Guarded(QStringLiteral("frmPrint.cmdProperties_Click"), ErrorOrigin::Elsewhere,
            [&] { m_run.PrintControl().PrinterSetupDialog(this); });
    Label1[6]->setText(m_run.PrintControl().PrinterLocation());
}

// The labels printed per record or copy. With intAllLabel at 4, all labels means the 3 besides the
// master. It has to agree with the intLabelsPerSet that computeUserPrintDetail stores, or the
// limits checked would not be those of the run.
int frmPrint::labelsPerSet() const
{
    if (Option1[PrintRunSettings::AllLabels]->isChecked())
        return std::max(1, m_project.intAllLabel - 1);
    return 1;
}

// Returns the first problem as a message for the user, or an empty string. It reads the controls
// and changes nothing, and it keeps the total within the 16 bits the settings have for it.
QString frmPrint::RangeProblem() const
{
    const int perSet = labelsPerSet();
    if (mergeDataInUse()) {
        // Held in 64 bits so that the product with the labels per set cannot overflow before it is
        // compared: 20000 records of 2 labels make 40000 and are refused.
        const int64_t records = MergeDb::objDbFields ? MergeDb::objDbFields->RecordCount() : 0;
        if (records < 1)
            return QStringLiteral("The merge database holds no records to print.");
        if (Check1->checkState() != Qt::Unchecked) {
            if (records * perSet <= MaxRunLabels)
                return {};
            return QStringLiteral("\"Print All Records\" would print %1 labels, and one run prints at most %2. "
                                  "Clear it and print the records part by part, with \"Start\" and \"End\" "
                                  "from 1 to %3.")
                .arg(records * perSet)
                .arg(MaxRunLabels)
                .arg(records);
        }
        // Record numbers are stored in 16 bits too, so records beyond 32767 cannot be named in the
        // boxes.
        const int last = int(std::min<int64_t>(records, MaxRunLabels));
        const QString record = QStringLiteral("a record number");
        if (QString problem = outOfRange(Text2[StartRecord], QStringLiteral("Start"), record, 1, last);
            !problem.isEmpty())
            return problem;
        // Can be dereferenced, because the check above has just found a number in this box.
        const int start = int(*boxValue(Text2[StartRecord]));
        // The last record that still fits in one run. With 20000 records, 2 labels each and a
        // start at 5, it is 5 - 1 + 16383 = 16387; that is 16383 records and 32766 labels.
        const int end = int(std::min<int64_t>(last, int64_t(start) - 1 + MaxRunLabels / perSet));
        if (QString problem = outOfRange(Text2[EndRecord], QStringLiteral("End"), record, start, end);
            !problem.isEmpty())
            return problem;
    } else {
        // A copy counted in sheets takes every position of a sheet, whatever labels are chosen.
        // With 24 labels per sheet at most 32767 / 24 = 1365 copies are accepted, which is 32760
        // labels.
        const int perCopy = Option2[1]->isChecked() ? std::max<int>(1, MainModule::sheetLayout.intLabelPerSheet)
                                                    : perSet;
        if (QString problem = outOfRange(Text2[Copies], QStringLiteral("Copies"), QStringLiteral("a number"), 1,
                                         MaxRunLabels / perCopy);
            !problem.isEmpty())
            return problem;
    }
    return outOfRange(Text2[StartPosition], QStringLiteral("Start Position"), QStringLiteral("a label position"), 1,
                      std::max<int>(1, MainModule::sheetLayout.intLabelPerSheet));
}

// False means that nothing may be printed: either a box was out of range or the computation
// failed. The user has been told in both cases.
bool frmPrint::SettingsForRun()
{
    if (const QString problem = RangeProblem(); !problem.isEmpty()) {
        Prompts::MsgBox(problem, Prompts::vbExclamation);
        return false;
    }
    return GetUserPrintDetail();
}

// Takes over the choices when nothing is about to be printed, as on loading and on Cancel. A box
// out of range is therefore no reason for a message: the computation then runs without a report,
// and what it stored before an exception stays.
void frmPrint::keepUserPrintDetail()
{
    if (RangeProblem().isEmpty()) {
        GetUserPrintDetail();
        return;
    }
    try {
        computeUserPrintDetail();
    } catch (...) {
    }
}

// Guarded does not pass the exception on, so success is told by a flag set only after the
// computation has run to its end.
bool frmPrint::GetUserPrintDetail()
{
    bool computed = false;
    Guarded(QStringLiteral("frmPrint.GetUserPrintDetail"), ErrorOrigin::Elsewhere, [&] {
        computeUserPrintDetail();
        computed = true;
    });
    return computed;
}

// Writes each result straight into the shared settings, so an exception part way leaves the
// earlier ones changed. The labels per set must be settled before the totals, which multiply by
// them.
void frmPrint::computeUserPrintDetail()
{
    PrintRunSettings& s = PrintSettings::settings;
    const int16_t pages = m_project.intAllLabel;

    // 1. Which labels.
    if (Option1[PrintRunSettings::MasterOnly]->isChecked()) {
        s.intFirstLabel = 0;
        s.intLastLabel = 0;
        s.intLabelsPerSet = 1;
        s.intPrintMode = PrintRunSettings::MasterOnly;
    } else if (Option1[PrintRunSettings::CurrentLabel]->isChecked()) {
        // Tabs count from 1 with the master first, so tab 3 is label 2.
        s.intFirstLabel = Runtime::CInt(m_project.intCurSelectTab - 1);
        s.intLastLabel = s.intFirstLabel;
        s.intLabelsPerSet = 1;
        s.intPrintMode = PrintRunSettings::CurrentLabel;
    } else if (Option1[PrintRunSettings::AllLabels]->isChecked()) {
        s.intFirstLabel = 1;
        s.intLastLabel = pages;
        s.intLabelsPerSet = Runtime::CInt(pages - 1);
        s.intPrintMode = PrintRunSettings::AllLabels;
    }

    // 2. Which records.
    const bool merge = mergeDataInUse();
    // The check box counts only with merge data; without it, its state is ignored and a single
    // record is assumed.
    const bool allRecords = merge && Check1->checkState() != Qt::Unchecked;
    int32_t recordCount = 0;
    if (merge) {
        if (allRecords) {
            recordCount = MergeDb::objDbFields ? MergeDb::objDbFields->RecordCount() : 0;
            s.intStartRecord = 1;
            s.intEndRecord = Runtime::CInt(recordCount);
        } else {
            s.intStartRecord = boxNumber(Text2[StartRecord]);
            s.intEndRecord = boxNumber(Text2[EndRecord]);
        }
        s.intPrintAllRecords = Check1->isChecked() ? 1 : 0;
    } else {
        s.intStartRecord = 1;
        s.intEndRecord = 1;
    }

    // 3.
    s.intStartPosition = boxNumber(Text2[StartPosition]);

    // 4. How many.
    if (allRecords) {
        // Multiplied as doubles, so the product cannot overflow before the conversions see it: 500
        // records of 3 labels give 1500.
        s.intPrintTotal = Runtime::CInt(Runtime::CLng(double(recordCount) * s.intLabelsPerSet));
    } else if (merge) {
        // Both ends are included: records 5 to 14 are 14 - 5 + 1 = 10, and with 3 labels each the
        // total is 30.
        const int16_t records = Runtime::CInt(Runtime::CInt(double(s.intEndRecord) - s.intStartRecord) + 1.0);
        s.intPrintTotal = Runtime::CInt(double(records) * s.intLabelsPerSet);
    } else {
        s.intCopies = boxNumber(Text2[Copies]);
        if (Option2[0]->isChecked()) {
            // Copies of labels repeat the whole set: 10 copies of 3 labels make 30.
            s.intPrintTotal = Runtime::CInt(double(s.intCopies) * s.intLabelsPerSet);
            s.intCopyUnit = 0;
        } else if (Option2[1]->isChecked()) {
            // Copies of sheets fill whole sheets, so the labels per set play no part: 2 copies at
            // 24 labels per sheet make 48.
            s.intPrintTotal = Runtime::CInt(double(MainModule::sheetLayout.intLabelPerSheet) * s.intCopies);
            s.intCopyUnit = 1;
        }
    }
}

// Index 0 is Print and 1 is Cancel. Cancel also stores the choices, so the next dialog starts from
// them.
void frmPrint::btnOK_Click(int index)
{
    const bool print = index == 0;
    // A box out of range is refused over the dialog, which stays up for the
    // user to mend it.
    if (print) {
        if (const QString problem = RangeProblem(); !problem.isEmpty()) {
            Prompts::MsgBox(problem, Prompts::vbExclamation);
            return;
        }
    }
    // Set only when the settings could not be computed. An error later on, while saving or
    // printing, leaves it false, and the dialog then goes away as after a finished run.
    bool mendSettings = false;
    hide();
    // Reported as the main window's procedures are: the canvases that
    // saveBeforePrint switched off come on again.
    Guarded(QStringLiteral("frmPrint.btnOK_Click"), ErrorOrigin::MainWindow, [&] {
        m_project.pdWork->Refresh();
        m_project.pdMaster->Refresh();
        if (!print) {
            keepUserPrintDetail();
            return;
        }
        // The boxes are within their ranges (checked above).
        if (!GetUserPrintDetail()) {
            // Settings that could not be computed print nothing: the user
            // mends them in the dialog.
            mendSettings = true;
            return;
        }
        // Saving comes first, so a failure there is reported and nothing is printed.
        m_run.saveBeforePrint();
        m_run.printLabel();
    });
    // This runs in a signal from one of the dialog's own buttons, so the dialog is deleted later
    // by the event loop and not on the spot.
    if (mendSettings)
        show();
    else
        deleteLater();
}

void frmPrint::cmdPreview_Click()
{
    PrintCommands::PrintPreviewFromDialog(*this);
}

void frmPrint::Check1_Click()
{
    enableRecordRange(!Check1->isChecked());
}

void frmPrint::Text2_Change(int index)
{
    // The box keeps what was typed, also beyond the arrows' range.
    UpDown1[index]->SetValue(arrowValue(Text2[index]->text(), *UpDown1[index]));
}

void frmPrint::UpDown1_Change(int index)
{
    // Setting the text leads to Text2_Change, which gives the arrows the value they already have.
    Text2[index]->setText(QString::number(UpDown1[index]->Value()));
    // The arrows of End cannot go below Start: with Start moved to 5 they run from 5 to their old
    // maximum.
    if (index == StartRecord)
        UpDown1[EndRecord]->SetRange(UpDown1[StartRecord]->Value(), UpDown1[EndRecord]->Max());
}
