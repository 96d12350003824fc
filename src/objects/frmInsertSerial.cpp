/*
 * Keeps a serial's start, stop, step and digit count in step between text boxes, arrows and
 * preview, then places the serial's first value and stores its settings. Start and stop live in
 * intNumRange or intCharRange, picked by range() according to the mode, while step and digit count
 * live in the udSetting arrows. Typing updates the value at once and the box is tidied when
 * editing ends; a click on the arrows rewrites the box. OK places the preview text in angle
 * brackets and appends a SerialField row to m_rs5 under the id it gets back.
 */
#include "objects/frmInsertSerial.h"
#include "ado/recordset.h"
#include "core/error_handler.h"
#include "objects/serial_field.h"
#include "objects/up_down.h"
#include "runtime/conversion.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace {

// Start and stop are stored as int16_t, so this is the largest number they can hold.
constexpr int NumberLimit = std::numeric_limits<int16_t>::max();
constexpr int CharacterLimit = 255;
constexpr int SettingLimit = 32767;
// The digit pattern is stored in a text column of 255 characters.
constexpr int DigitLimit = 255;
constexpr int TextColumnSize = 255;
// Wide enough for "-32768".
constexpr int NumberBoxWidth = 70;

// The whole number a box's text reads as, within [low, high]; nothing when
// the text is too large even for a double.
std::optional<int> typedNumber(const QString& text, int low, int high)
{
    const std::optional<double> value = Runtime::ValOfBox(text);
    if (!value)
        return std::nullopt;
    // Clamping happens while the value is still a double, so a huge entry cannot overflow the
    // conversion. For a start value, 40000 becomes 32767 and -40000 becomes -32768.
    return Runtime::CLng(std::clamp(*value, double(low), double(high)));
}

// A text box beside its arrows, as one row of a layout.
QWidget* withArrows(QLineEdit* box, UpDown* arrows)
{
    auto* pair = new QWidget;
    auto* row = new QHBoxLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(box);
    row->addWidget(arrows);
    arrows->SetBuddy(box);
    arrows->setFixedHeight(box->sizeHint().height());
    row->addStretch();
    return pair;
}

} // namespace

frmInsertSerial::frmInsertSerial(ADODB::Recordset& rs5, PrintTextFunction printText, QWidget* mainWindow)
    : FieldDialog(QStringLiteral("frmInsertSerial"), QStringLiteral("Insert Serila Number or Charater"),
                  std::move(printText), mainWindow),
      m_rs5(rs5)
{
    // Arrows begin at 1 to agree with the "1" that each text box beside them is created with.
    auto arrows = [&](const QString& name, int max) {
        auto* ud = Named(new UpDown, name);
        ud->SetRange(0, max);
        ud->SetValue(1);
        return ud;
    };

    // Number or character.
    QGroupBox* fraSelect =
        ChoiceFrame(QStringLiteral("Select Number or Character"),
                    {QStringLiteral("Insert Serial Number"), QStringLiteral("Insert Serila Character")}, Option1);

    // Step and digits.
    auto* fraSetting = new QGroupBox(QStringLiteral("Setting"));
    auto* settingGrid = new QGridLayout(fraSetting);
    const QString settingCaptions[] = {QStringLiteral("Increment"), QStringLiteral("Number Digit")};
    const int settingLimits[] = {SettingLimit, DigitLimit};
    for (int i = 0; i < 2; ++i) {
        Text1[i] = Named(new QLineEdit(QStringLiteral("1")), QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setFixedWidth(NumberBoxWidth);
        udSetting[i] = arrows(QStringLiteral("udSetting_%1").arg(i), settingLimits[i]);
        lblSetting[i] = new QLabel(settingCaptions[i]);
        lblSetting[i]->setBuddy(Text1[i]);
        settingGrid->addWidget(lblSetting[i], i, 0);
        settingGrid->addWidget(withArrows(Text1[i], udSetting[i]), i, 1);
    }

    // The values.
    auto* fraValue = new QGroupBox(QStringLiteral("Enter Value"));
    auto* valueGrid = new QGridLayout(fraValue);
    txtPrefix = Named(new QLineEdit, QStringLiteral("txtPrefix"));
    txtSuffix = Named(new QLineEdit, QStringLiteral("txtSuffix"));
    txtPrefix->setMaxLength(TextColumnSize);
    txtSuffix->setMaxLength(TextColumnSize);
    const QString serialCaptions[] = {QStringLiteral("Start"), QStringLiteral("Stop")};
    auto addValue = [&](int column, const QString& caption, QWidget* box) {
        auto* label = new QLabel(caption);
        valueGrid->addWidget(label, 0, column);
        valueGrid->addWidget(box, 1, column);
    };
    addValue(0, QStringLiteral("Prefix"), txtPrefix);
    for (int i = 0; i < 2; ++i) {
        txtSerial[i] = Named(new QLineEdit(QStringLiteral("1")), QStringLiteral("txtSerial_%1").arg(i));
        txtSerial[i]->setFixedWidth(NumberBoxWidth);
        udStartStop[i] = arrows(QStringLiteral("udStartStop_%1").arg(i), NumberLimit);
        addValue(1 + i, serialCaptions[i], withArrows(txtSerial[i], udStartStop[i]));
    }
    addValue(3, QStringLiteral("Suffix"), txtSuffix);

    auto* previewRow = new QHBoxLayout;
    previewRow->addWidget(new QLabel(QStringLiteral("Preview")));
    previewRow->addWidget(txtPreview, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(fraSelect);
    top->addWidget(fraSetting);
    auto* form = new QVBoxLayout(this);
    form->addLayout(top);
    form->addWidget(fraValue);
    form->addLayout(previewRow);
    form->addLayout(ButtonRow());
    form->setSizeConstraint(QLayout::SetFixedSize);

    // Switching the mode toggles both radio buttons, so listening to one of them runs
    // Option1_Click once per switch.
    connect(Option1[1], &QRadioButton::toggled, this, &frmInsertSerial::Option1_Click);
    for (int i = 0; i < 2; ++i) {
        // textEdited fires for the user's typing but not for setText, so a handler that rewrites a
        // box does not come back in as new input.
        connect(txtSerial[i], &QLineEdit::textEdited, this, [this, i] { txtSerial_Change(i); });
        connect(txtSerial[i], &QLineEdit::editingFinished, this, [this, i] { txtSerial_Finished(i); });
        connect(udStartStop[i], &UpDown::Change, this, [this, i] { udStartStop_Change(i); });
        connect(Text1[i], &QLineEdit::textEdited, this, [this, i] { Text1_Change(i); });
        connect(Text1[i], &QLineEdit::editingFinished, this, [this, i] { Text1_Finished(i); });
        connect(udSetting[i], &UpDown::Change, this, [this, i] { udSetting_Change(i); });
        connect(btnSelect[i], &QPushButton::clicked, this, [this, i] { btnSelect_Click(i); });
    }
    connect(txtPrefix, &QLineEdit::textChanged, this, &frmInsertSerial::ShowPreview);
    connect(txtSuffix, &QLineEdit::textChanged, this, &frmInsertSerial::ShowPreview);

    ShowPreview();
}

bool frmInsertSerial::characterMode() const
{
    return Option1[1]->isChecked();
}

// Returns a reference, so callers write straight into the current mode's pair. The other pair is
// left alone and shows up again when the user switches back.
std::array<int16_t, 2>& frmInsertSerial::range()
{
    return characterMode() ? intCharRange : intNumRange;
}

QString frmInsertSerial::strNumFormat() const
{
    // The digit count becomes a run of zeros: 3 gives "000", and 0 gives an empty pattern.
    return QString(udSetting[1]->Value(), u'0');
}

QString frmInsertSerial::valueText(int16_t value) const
{
    // The same stored value reads differently in each mode: 65 is "A" as a character and "65" as a
    // number.
    return characterMode() ? QString(QChar(char16_t(value))) : QString::number(value);
}

void frmInsertSerial::Option1_Click()
{
    const bool characters = characterMode();
    // The digit count shapes numbers only, so its box, arrows and label are off for characters.
    Text1[1]->setEnabled(!characters);
    udSetting[1]->setEnabled(!characters);
    lblSetting[1]->setEnabled(!characters);
    for (int i = 0; i < 2; ++i) {
        // The option button has already changed, so range() below yields the new mode's pair. The
        // arrows then get that mode's upper limit, 255 or 32767, before its values.
        udStartStop[i]->SetRange(0, characters ? CharacterLimit : NumberLimit);
        udStartStop[i]->SetValue(range()[i]);
        txtSerial[i]->setText(valueText(range()[i]));
    }
    ShowPreview();
}

// Typing takes the value at once; the box is written in the value's own form
// when the typing ends, so a minus sign or a decimal point can be typed.
void frmInsertSerial::txtSerial_Change(int index)
{
    const QString text = txtSerial[index]->text();
    int value = 0;
    if (characterMode()) {
        // No character, or one without a single-byte code: the value stays.
        if (text.isEmpty() || text[0].unicode() > CharacterLimit)
            return;
        // Only the first character counts, so "AB" gives 65. Txt left over is dropped when editing
        // ends.
        value = text[0].unicode();
    } else {
        const std::optional<int> typed = typedNumber(text, std::numeric_limits<int16_t>::min(), NumberLimit);
        if (!typed)
            return;
        value = *typed;
    }
    // The cast loses nothing: characters are at most 255 and numbers were clamped to the int16_t
    // range.
    range()[index] = static_cast<int16_t>(value);
    udStartStop[index]->SetValue(value);
    ShowPreview();
}

void frmInsertSerial::txtSerial_Finished(int index)
{
    // Writes back the value in force, which also undoes text that txtSerial_Change refused: an
    // emptied box in character mode shows its former character again. The comparison spares a
    // needless setText, which would move the cursor and clear the undo history.
    const QString shown = valueText(range()[index]);
    if (txtSerial[index]->text() != shown)
        txtSerial[index]->setText(shown);
}

void frmInsertSerial::udStartStop_Change(int index)
{
    range()[index] = static_cast<int16_t>(udStartStop[index]->Value());
    txtSerial[index]->setText(valueText(range()[index]));
    ShowPreview();
}

void frmInsertSerial::Text1_Change(int index)
{
    // The limits come from the arrows themselves, so step and digit count share this code: 300
    // typed as the digit count becomes 255, while as a step it stays 300.
    const std::optional<int> typed = typedNumber(Text1[index]->text(), udSetting[index]->Min(), udSetting[index]->Max());
    if (!typed)
        return;
    udSetting[index]->SetValue(*typed);
    // The preview shows the start value alone, so a new step cannot alter it; a new digit count
    // can.
    if (index == 1)
        ShowPreview();
}

void frmInsertSerial::Text1_Finished(int index)
{
    const QString shown = QString::number(udSetting[index]->Value());
    if (Text1[index]->text() != shown)
        Text1[index]->setText(shown);
}

void frmInsertSerial::udSetting_Change(int index)
{
    // The box is only a view of the arrows' value, and that value is what strNumFormat and
    // btnSelect_Click read.
    Text1[index]->setText(QString::number(udSetting[index]->Value()));
    if (index == 1)
        ShowPreview();
}

void frmInsertSerial::ShowPreview()
{
    const int16_t type = characterMode() ? SerialField::CharacterSerial : SerialField::NumberSerial;
    // Stop and step play no part here. btnSelect_Click places this very text, so whatever changes
    // the mode, the start value, the digits, the prefix or the suffix has to call ShowPreview.
    txtPreview->setText(SerialValueText(type, range()[0], strNumFormat(), txtPrefix->text(), txtSuffix->text()));
}

void frmInsertSerial::btnSelect_Click(int index)
{
    if (index == 0) {
        Guarded(QStringLiteral("frmInsertSerial.btnSelect_Click"), ErrorOrigin::Elsewhere, [this] {
            const std::optional<int32_t> id = AddFieldText(u'<' + txtPreview->text() + u'>');
            // Without an id no row is written, as it would have no object to belong to. Only the
            // lambda ends here, and the dialog still closes.
            if (!id)
                return;
            SerialField field;
            field.SnObjId = *id;
            field.Type = characterMode() ? SerialField::CharacterSerial : SerialField::NumberSerial;
            field.Start = range()[0];
            field.Stop = range()[1];
            // The step box holds no sign, so the direction comes from the range: start 10, stop 1
            // and step 2 store -2. Equal start and stop keep the step positive.
            field.Increase = field.Start > field.Stop ? -udSetting[0]->Value() : udSetting[0]->Value();
            field.NumFormat = strNumFormat();
            field.Prefix = txtPrefix->text();
            field.Suffix = txtSuffix->text();
            field.AppendTo(m_rs5);
        });
    }
    close();
}
