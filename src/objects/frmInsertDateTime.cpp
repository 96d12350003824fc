/*
 * Builds a DateTimeField from the dialog's controls and uses that one description for both the
 * preview and the insertion. Any change to a check box, list, separator or preset leads to
 * ShowPreview, which composes the field and writes it out for the fixed sample moment. OK composes
 * it again, writes it out for the current time and, if "Field" is chosen, appends a row to m_rs4
 * under the id of the placed text. A preset row above 0 overrides the four part lists, and
 * m_separators carries the last custom separators over to it.
 */
#include "objects/frmInsertDateTime.h"
#include "core/current_font.h"
#include "core/error_handler.h"
#include "runtime/clock.h"
#include "runtime/date_format.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QStringList strDayFormat = {
    QStringLiteral("d"),     QStringLiteral("dd"),     QStringLiteral("ddd"),    QStringLiteral("dddd"),
    QStringLiteral("ddd d"), QStringLiteral("ddd dd"), QStringLiteral("dddd d"), QStringLiteral("dddd dd"),
};
const QStringList strMonthFormat = {QStringLiteral("m"), QStringLiteral("mm"), QStringLiteral("mmm"),
                                    QStringLiteral("mmmm")};
const QStringList strYearFormat = {QStringLiteral("yy"), QStringLiteral("yyyy")};
// Minutes are written Nn here, since m already stands for the month in strMonthFormat.
const QStringList strTimeFormat = {QStringLiteral("h:Nn"), QStringLiteral("Hh:Nn"), QStringLiteral("h:Nn AM/PM"),
                                   QStringLiteral("Hh:Nn AM/PM")};
// Index i means the same part here as in Check1, List1 and InitialPart: 0 day, 1 month, 2 year, 3
// time. A change of order has to be made in all of them.
const std::array<const QStringList*, 4> PartFormats = {&strDayFormat, &strMonthFormat, &strYearFormat,
                                                       &strTimeFormat};
// Rows selected at the start, counted from 0: "ddd d", "mmmm", "yyyy" and "h:Nn AM/PM". They must
// be adjusted when a pattern list is reordered.
constexpr std::array<int, 4> InitialPart = {4, 3, 1, 2};

const QString CustomPreset = QStringLiteral("Custom");

// The font a date or time takes, and every text inserted after it until the
// format bar sets another.
const QString DateTimeFontName = QStringLiteral("CordiaUPC");

// A list as tall as `rows` entries and at least as wide as its longest entry
// and as `least`.
void fitToEntries(QListWidget* list, int rows, int least)
{
    // The list must already hold its entries, because the height of row 0 stands for every row and
    // the widest entry sets the width. Both scroll bars are switched off below, so whatever does
    // not fit here cannot be scrolled to.
    const int frame = 2 * list->frameWidth() + 4;
    list->setFixedHeight(list->sizeHintForRow(0) * rows + frame);
    list->setFixedWidth(std::max(list->sizeHintForColumn(0) + frame + 8, least));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace

QDateTime frmInsertDateTime::SampleMoment()
{
    return QDateTime(QDate(2003, 1, 1), QTime(8, 0));
}

frmInsertDateTime::frmInsertDateTime(ADODB::Recordset& rs4, PrintTextFunction printText, QWidget* mainWindow)
    : FieldDialog(QStringLiteral("frmInsertDateTime"), QStringLiteral("Insert Date-Time"), std::move(printText),
                  mainWindow),
      m_rs4(rs4)
{
    const QDateTime sample = SampleMoment();

    // The four parts, each a check box over its list, the separators between.
    fraFormat = Named(new QGroupBox(QStringLiteral("Date - Time Format")), QStringLiteral("fraFormat"));
    auto* partGrid = new QGridLayout(fraFormat);
    const QString partCaptions[] = {QStringLiteral("Day Format"), QStringLiteral("Month Format"),
                                    QStringLiteral("Year Format"), QStringLiteral("Time Format")};
    const QString separators[] = {QStringLiteral("/"), QStringLiteral("/"), QStringLiteral(",")};
    for (int i = 0; i < 4; ++i) {
        Check1[i] = Named(new QCheckBox(partCaptions[i]), QStringLiteral("Check1_%1").arg(i));
        Check1[i]->setChecked(true);
        List1[i] = Named(new QListWidget, QStringLiteral("List1_%1").arg(i));
        for (const QString& pattern : *PartFormats[i])
            List1[i]->addItem(Runtime::FormatDatePattern(sample, pattern));
        List1[i]->setCurrentRow(InitialPart[i]);
        // Parts take the even grid columns and separators the odd ones: the month (i = 1) sits in
        // column 2 and its separator in column 3. The time comes last and has no separator.
        partGrid->addWidget(Check1[i], 0, 2 * i);
        partGrid->addWidget(List1[i], 1, 2 * i);
        if (i < 3) {
            Text1[i] = Named(new QLineEdit(separators[i]), QStringLiteral("Text1_%1").arg(i));
            Text1[i]->setMaxLength(255);
            Text1[i]->setAlignment(Qt::AlignCenter);
            Text1[i]->setFixedWidth(Text1[i]->fontMetrics().horizontalAdvance(u'M') * 3);
            partGrid->addWidget(Text1[i], 1, 2 * i + 1, Qt::AlignTop);
        }
    }
    // Every list as tall as the longest, so that the row lines up.
    for (int i = 0; i < 4; ++i) {
        // The check box's width is the lower bound, so a list of short entries such as the years
        // is not narrower than the caption above it.
        fitToEntries(List1[i], static_cast<int>(strDayFormat.size()), Check1[i]->sizeHint().width());
        partGrid->setColumnStretch(2 * i, 1);
    }

    QGroupBox* fraInsertAs =
        ChoiceFrame(QStringLiteral("Insert As"), {QStringLiteral("Field"), QStringLiteral("Text")}, Option1);

    auto* fraPreset = new QGroupBox(QStringLiteral("Preset"));
    lstPreset = Named(new QListWidget, QStringLiteral("lstPreset"));
    lstPreset->addItem(CustomPreset);
    // Each named format as its field would write the sample.
    const QStringList presets = Runtime::NamedDateFormats();
    for (int n = 0; n < presets.size(); ++n) {
        DateTimeField preset;
        // Types count from 1 because row 0 of lstPreset is the custom entry; the first named
        // format gets type 1 and lands in row 1. composeField relies on this match of row and
        // type.
        preset.FormatType = static_cast<int16_t>(n + 1);
        preset.PFormat = presets[n];
        lstPreset->addItem(preset.TextAt(sample));
    }
    lstPreset->setCurrentRow(0);
    fitToEntries(lstPreset, lstPreset->count(), 0);
    auto* presetColumn = new QVBoxLayout(fraPreset);
    presetColumn->addWidget(lstPreset);
    presetColumn->addStretch();

    auto* fraPreview = new QGroupBox(QStringLiteral("Preview"));
    (new QVBoxLayout(fraPreview))->addWidget(txtPreview);

    auto* right = new QVBoxLayout;
    right->addWidget(fraInsertAs);
    right->addWidget(fraPreview);
    right->addStretch();
    right->addLayout(ButtonRow());
    auto* lower = new QHBoxLayout;
    lower->addWidget(fraPreset);
    lower->addLayout(right, 1);
    auto* form = new QVBoxLayout(this);
    form->addWidget(fraFormat);
    form->addLayout(lower);
    form->setSizeConstraint(QLayout::SetFixedSize);

    // The signals are connected only now, after the initial rows and checks are set, so filling
    // the controls does not compose half-built fields. The ShowPreview call at the end makes the
    // first preview.
    for (int i = 0; i < 4; ++i) {
        connect(Check1[i], &QCheckBox::toggled, this, [this, i](bool checked) {
            List1[i]->setEnabled(checked);
            ShowPreview();
        });
        connect(List1[i], &QListWidget::currentRowChanged, this, &frmInsertDateTime::ShowPreview);
    }
    for (QLineEdit* box : Text1)
        connect(box, &QLineEdit::textChanged, this, &frmInsertDateTime::ShowPreview);
    connect(lstPreset, &QListWidget::currentRowChanged, this, &frmInsertDateTime::lstPreset_Click);
    for (int i = 0; i < 2; ++i)
        connect(btnSelect[i], &QPushButton::clicked, this, [this, i] { btnSelect_Click(i); });

    ShowPreview();
}

DateTimeField frmInsertDateTime::composeField()
{
    DateTimeField field;
    // currentRow() is -1 when no row is selected; that counts as custom, as it does in
    // lstPreset_Click.
    field.FormatType = static_cast<int16_t>(std::max(0, lstPreset->currentRow()));
    if (field.FormatType != 0) {
        // Type n is entry n - 1 of the named formats. This branch returns without touching
        // m_separators, so the field gets the separators of the last custom composition.
        field.PFormat = Runtime::NamedDateFormats().value(field.FormatType - 1);
        field.Colon = m_separators;
        return field;
    }
    field.PFormat = CustomPreset;
    QString* patterns[] = {&field.DFormat, &field.MFormat, &field.YFormat, &field.TFormat};
    for (int i = 0; i < 4; ++i)
        if (Check1[i]->isChecked())
            *patterns[i] = PartFormats[i]->value(List1[i]->currentRow());
    // A separator belongs to the part before it and goes when that part is unchecked. With only
    // the month off, the starting separators become "/", empty and ",".
    for (int i = 0; i < 3; ++i)
        m_separators[i] = Check1[i]->isChecked() ? Text1[i]->text() : QString();
    field.Colon = m_separators;
    return field;
}

void frmInsertDateTime::lstPreset_Click()
{
    const bool custom = lstPreset->currentRow() <= 0;
    fraFormat->setEnabled(custom);
    for (QCheckBox* box : Check1) {
        // Each box that changes fires toggled, which sets its list's enabled state and calls
        // ShowPreview. When a named format is picked the row has already moved, so those calls
        // take the named branch and m_separators survives the unchecking. Going back to custom
        // checks all four parts again, whatever was unchecked before.
        box->setChecked(custom);
        box->setEnabled(custom);
    }
    for (QLineEdit* box : Text1)
        box->setEnabled(custom);
    // Needed even after the previews fired by the check boxes: moving from one named format to
    // another toggles none of them.
    ShowPreview();
}

void frmInsertDateTime::ShowPreview()
{
    txtPreview->setText(composeField().TextAt(SampleMoment()));
}

void frmInsertDateTime::btnSelect_Click(int index)
{
    MainModule::currentFont.strFontName = DateTimeFontName;
    if (index == 0) {
        Guarded(QStringLiteral("frmInsertDateTime.btnSelect_Click"), ErrorOrigin::Elsewhere, [this] {
            // Composed once, so the placed text and the stored row come from the same settings.
            DateTimeField field = composeField();
            const std::optional<int32_t> id = AddFieldText(field.TextAt(Runtime::Now()));
            // Without an id there is no object for a row to refer to, and with "Text" chosen the
            // placed text is all that is wanted. The return leaves only the lambda; close() still
            // runs.
            if (!id || !Option1[0]->isChecked())
                return;
            field.DtObjId = *id;
            field.AppendTo(m_rs4);
        });
    }
    close();
}
