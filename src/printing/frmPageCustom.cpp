/*
 * Lets the user pick a printer and edit the correction values stored for it. Opening fills the
 * printer list, brings the stored rows in line with it and loads the first printer's values.
 * Choosing an entry, or typing one's full name, loads that printer's values into the same boxes,
 * and OK saves them under the printer named at that moment. The boxes are handed to the
 * Calibration functions directly, so the dialog keeps no copy of the values.
 */
#include "printing/frmPageCustom.h"
#include "core/error_handler.h"
#include "printctl/printctl.h"
#include "core/prompts.h"
#include "core/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int FormWidth = 7200;   // twips
constexpr int FormHeight = 3825;  // the four boxes of Frame3 lie below it

// Places a control by twips, as the form's layout is given.
template <typename W>
W* place(W* widget, int left, int top, int width, int height)
{
    // Each measure is converted on its own, so callers work in twips throughout.
    widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
    return widget;
}

QLabel* caption(QWidget* parent, const QString& text, int left, int top, int width)
{
    return place(new QLabel(text, parent), left, top, width, 285);
}

QLineEdit* numberBox(QWidget* parent, const char* name, int left, int top)
{
    auto* box = place(new QLineEdit(parent), left, top, 1215, 315);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

frmPageCustom::frmPageCustom(printctl::PrintCtl& printControl, QWidget* mainWindow)
    : MainWindowDialog(mainWindow, QStringLiteral("frmPageCustom"), QStringLiteral("Page Cutom")),
      m_printControl(printControl)
{
    // The layout is given in twips for a small dialog font.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    Frame1 = place(new QGroupBox(QStringLiteral("Select Printer To Set"), this), 120, 60, FormWidth - 240, 780);
    caption(Frame1, QStringLiteral("Printer :"), 240, 375, 840);
    Combo1 = place(new QComboBox(Frame1), 1080, 330, FormWidth - 1560, 330);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    // Enter in an editable box would otherwise add the typed text as an entry, and the list must
    // hold printers only.
    Combo1->setInsertPolicy(QComboBox::NoInsert);

    Frame2 = place(new QGroupBox(QStringLiteral("Increase/Decrease Margin"), this), 120, 900, FormWidth - 240, 2250);
    caption(Frame2, QStringLiteral("Left Offset "), 240, 375, 1080);
    txtMarginL = numberBox(Frame2, "txtMarginL", 1320, 330);
    caption(Frame2, QStringLiteral("milimeter"), 2640, 375, 1200);
    caption(Frame2, QStringLiteral("Top Offset"), 240, 825, 1080);
    txtMarginT = numberBox(Frame2, "txtMarginT", 1320, 780);
    caption(Frame2, QStringLiteral("milimeter"), 2640, 825, 1200);
    lblRemark = caption(Frame2, QStringLiteral("Remark:"), 0, 1290, 690);
    lblRemarkText = new QLabel(Frame2);
    lblRemarkText->setWordWrap(true);
    lblRemarkText->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Frame3 = place(new QGroupBox(QStringLiteral("Set Your Own Margin"), this), 120, FormHeight + 120, FormWidth - 240, 2000);
    caption(Frame3, QStringLiteral("Space Col : "), 240, 375, 1300);
    txtSpaceCol = numberBox(Frame3, "txtSpaceCol", 1560, 330);
    caption(Frame3, QStringLiteral("Space Row : "), 240, 795, 1300);
    txtSpaceRow = numberBox(Frame3, "txtSpaceRow", 1560, 750);
    caption(Frame3, QStringLiteral("Label Width : "), 240, 1215, 1300);
    txtLabelW = numberBox(Frame3, "txtLabelW", 1560, 1170);
    caption(Frame3, QStringLiteral("Label Height : "), 240, 1635, 1300);
    txtLabelH = numberBox(Frame3, "txtLabelH", 1560, 1590);
    // Below the dialog's height the frame is never seen; hidden, its boxes
    // are still loaded and saved, and neither Tab nor typing reaches them.
    Frame3->hide();

    btnOK = place(new QPushButton(QStringLiteral("OK"), this), FormWidth - 2760, 3360, 1215, 375);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = place(new QPushButton(QStringLiteral("Cancel"), this), FormWidth - 1440, 3360, 1215, 375);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    connect(btnOK, &QPushButton::clicked, this, &frmPageCustom::btnOK_Click);
    // Cancel only closes; values reach the settings through btnOK_Click alone.
    connect(btnCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(Combo1, &QComboBox::activated, this, &frmPageCustom::Combo1_Click);
    // textEdited reports typing only, so the setCurrentIndex call in Combo1_Change does not bring
    // that method up again.
    connect(Combo1->lineEdit(), &QLineEdit::textEdited, this, &frmPageCustom::Combo1_Change);

    Form_Load();
}

// The boxes are passed by position: left and top margin, column and row spacing, label width and
// height. Loading and saving both use this list, so a changed order would put values under the
// wrong name.
Calibration::Boxes frmPageCustom::boxes() const
{
    return {txtMarginL, txtMarginT, txtSpaceCol, txtSpaceRow, txtLabelW, txtLabelH};
}

void frmPageCustom::Form_Load()
{
    const QString procedure = QStringLiteral("frmPageCustom.Form_Load");
    setFixedSize(TwipsToPixels(FormWidth), TwipsToPixels(FormHeight));

    QStringList printers;
    Guarded(procedure, ErrorOrigin::Elsewhere, [&] {
        const int16_t count = m_printControl.PrinterCount();
        // Printer numbers start at 1, unlike the entries of the combo box.
        for (int16_t i = 1; i <= count; ++i)
            printers << m_printControl.PrinterNameAt(i);
    });
    Combo1->addItems(printers);

    // The rows of printers no longer installed go, each new one gets a row.
    Guarded(procedure, ErrorOrigin::Elsewhere, [&] { Calibration::SyncCalibration(printers); });
    // Runs after the sync, so a newly installed printer already has its row when its values are
    // loaded. With no printers the boxes stay empty.
    if (!printers.isEmpty()) {
        Combo1->setCurrentIndex(0);
        Guarded(procedure, ErrorOrigin::Elsewhere, [&] { Calibration::LoadCalibration(printers.first(), boxes()); });
    }

    place(lblRemark, 160, 1290, 690, 285);
    // The width leaves 120 twips free at the frame's right edge: 7200 - 240 - 850 - 120 = 5990,
    // and 850 + 5990 + 120 is the frame's 6960.
    place(lblRemarkText, 850, 1290, FormWidth - 240 - 850 - 120, 840);
    lblRemarkText->setText(QStringLiteral("If margin value is minus(-) it  will shift margin to the left or upper") +
                           u'\n' +
                           QStringLiteral("If margin value is plus(+) it will shift margin to the right or lower"));

    if (mainWindow())
        mainWindow()->setEnabled(false);
}

int frmPageCustom::entryNamed(const QString& text) const
{
    // A fixed-string match ignores letter case.
    return Combo1->findText(text, Qt::MatchFixedString);
}

void frmPageCustom::Combo1_Click(int index)
{
    Guarded(QStringLiteral("frmPageCustom.Combo1_Click"), ErrorOrigin::Elsewhere,
            [&] { Calibration::LoadCalibration(Combo1->itemText(index), boxes()); });
}

// Runs at each edit of the text. With "Office" and "Office 2" both in the list, typing the longer
// name loads the values of "Office" on the way and then those of "Office 2".
void frmPageCustom::Combo1_Change(const QString& text)
{
    // Typing that names no printer of the list looks nothing up.
    const int entry = entryNamed(text);
    if (entry < 0)
        return;
    // This also replaces the typed text by the entry's own spelling.
    Combo1->setCurrentIndex(entry);
    Guarded(QStringLiteral("frmPageCustom.Combo1_Change"), ErrorOrigin::Elsewhere,
            [&] { Calibration::LoadCalibration(Combo1->itemText(entry), boxes()); });
}

// Goes by the text in the box rather than by the current index, which can still belong to the
// printer chosen before the user typed something else.
void frmPageCustom::btnOK_Click()
{
    Guarded(QStringLiteral("frmPageCustom.btnOK_Click"), ErrorOrigin::Elsewhere, [&] {
        const int entry = entryNamed(Combo1->currentText());
        if (entry < 0) {
            Prompts::MsgBox(QStringLiteral("\"%1\" is not a printer of the list.").arg(Combo1->currentText()),
                            Prompts::vbExclamation);
            // Leaves only the lambda, so the dialog stays open with its values and the name can be
            // corrected.
            return;
        }
        // Settings the user protected keep the dialog open, its values
        // still in the boxes.
        if (Calibration::SaveCalibration(Combo1->itemText(entry), boxes()))
            close();
    });
}
