/*
 * Builds the text dialog, fills it when it is first shown, and on OK writes its values to a text
 * object of the active drawing. The constructor only lays out and connects the controls; Form_Load
 * fills them from the current font or, in edit mode, from the object that insertEditId names.
 * Style and colour choices go straight to Text1, which previews them. OK takes the styles from
 * Text1's font, the colour from the picker and the rest from the boxes, then copies the resulting
 * font to MainModule::currentFont.
 */
#include "objects/frmInsertText.h"

#include "colorpicker/ColorPicker.h"
#include "core/current_font.h"
#include "core/draw_adapter.h"
#include "core/error_handler.h"
#include "core/prompts.h"
#include "core/screen_fonts.h"
#include "drawctl/colors.h"
#include "objects/text_font.h"
#include "runtime/conversion.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <limits>

namespace {

// The style argument is the QFont setter for the button's own style, so one function makes all
// three buttons and each caption is drawn in the style it switches.
QAction* styleButton(QToolBar* bar, const char* name, const QString& caption, const QString& tip,
                     void (QFont::*style)(bool))
{
    QAction* action = bar->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    action->setToolTip(tip);
    QFont font = action->font();
    (font.*style)(true);
    action->setFont(font);
    return action;
}

// The size a box's text reads as; a number too large even to read is no
// size a text can take either.
double typedSize(const QString& text)
{
    return Runtime::ValOfBox(text).value_or(std::numeric_limits<double>::infinity());
}

} // namespace

frmInsertText::frmInsertText(DrawEnableFunction drawEnable, ShowCurrentFontFunction showCurrentFont,
                             QWidget* mainWindow)
    : InsertDialog(QStringLiteral("frmInsertText"), QStringLiteral("Text Format"), QStringLiteral("Cancel"),
                       mainWindow),
      m_drawEnable(std::move(drawEnable)), m_showCurrentFont(std::move(showCurrentFont))
{
    Combo1 = Named(new QComboBox, QStringLiteral("Combo1"));
    // This must come before the completer calls below: a combo box has no line edit, and so no
    // completer, until it is editable.
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setMinimumContentsLength(18);
    Combo1->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    Combo1->completer()->setCompletionMode(QCompleter::InlineCompletion);
    Combo2 = Named(new QComboBox, QStringLiteral("Combo2"));
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->setMinimumContentsLength(3);
    ColorPicker1 = Named(new ColorPicker, QStringLiteral("ColorPicker1"));
    ColorPicker1->setToolTip(QStringLiteral("Select Colors"));

    Toolbar1 = Named(new QToolBar, QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FBold = styleButton(Toolbar1, "FBold", QStringLiteral("B"), QStringLiteral("Bold"), &QFont::setBold);
    FItalic = styleButton(Toolbar1, "FItalic", QStringLiteral("I"), QStringLiteral("Italic"), &QFont::setItalic);
    FUnderline = styleButton(Toolbar1, "FUnderline", QStringLiteral("U"), QStringLiteral("Underline"),
                             &QFont::setUnderline);

    Text1 = Named(new QLineEdit(QStringLiteral("Text1")), QStringLiteral("Text1"));
    Text1->setMinimumWidth(Text1->fontMetrics().horizontalAdvance(u'M') * 24);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Font Name")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Font Size")), 0, 1);
    grid->addWidget(Combo1, 1, 0);
    grid->addWidget(Combo2, 1, 1);
    grid->addWidget(ColorPicker1, 1, 2);
    grid->addWidget(Toolbar1, 1, 3);
    grid->setColumnStretch(0, 1);

    auto* form = new QVBoxLayout(this);
    form->addLayout(grid);
    form->addWidget(Text1);
    form->addLayout(ButtonRow());
    // The layout holds the dialog at its size hint, so the user cannot resize it.
    form->setSizeConstraint(QLayout::SetFixedSize);

    // Choosing a colour only recolours the preview; the drawing gets it when OK reads the picker.
    connect(ColorPicker1, &ColorPicker::Click, this, [this] { ShowTextColor(ColorPicker1->Color()); });
    // The triggered signal comes from the user's clicks and not from setChecked, which is why
    // Form_Load calls Toolbar1_ButtonClick itself after setting the buttons.
    for (QAction* button : {FBold, FItalic, FUnderline})
        connect(button, &QAction::triggered, this, &frmInsertText::Toolbar1_ButtonClick);
    for (int i = 0; i < 2; ++i)
        connect(btnSelect[i], &QPushButton::clicked, this, [this, i] { btnSelect_Click(i); });
}

// The match is exact and case-sensitive: "Edit" or an empty string means a new text.
bool frmInsertText::editing() const
{
    return insertTextType == QStringLiteral("edit");
}

void frmInsertText::showEvent(QShowEvent* event)
{
    InsertDialog::showEvent(event);
    // Loading waits for the first showing, so that the mode the caller set
    // counts.
    if (!m_loaded) {
        // Set before loading, so that a later show event cannot load again and overwrite what the
        // user has typed.
        m_loaded = true;
        Form_Load();
    }
}

void frmInsertText::Form_Load()
{
    DisableMainWindow();
    bool loaded = false;
    Guarded(QStringLiteral("frmInsertText.Form_Load"), ErrorOrigin::Elsewhere, [&] {
        Combo1->addItems(ScreenFonts::ScalableFamilies());
        Combo2->addItems(FontSizeEntries());
        ColorPicker1->setColor(DefaultColor);
        // A new text starts from the current font's face and size, without styles.
        CurrentFont font{MainModule::currentFont.strFontName, MainModule::currentFont.lngFontSize};
        uint32_t color = DefaultColor;
        if (editing()) {
            // An exception from here on leaves the lambda with loaded still false, and the dialog
            // then closes once control is back in the event loop.
            const drawctl::DrawObject object = DrawAdapter::pdObjects.ItemById(insertEditId);
            const drawctl::ObjectFont objectFont = object.Text().Font();
            font = {objectFont.FaceName(), Runtime::CLng(objectFont.Size()), objectFont.Bold(), objectFont.Italic(),
                    objectFont.Underline()};
            color = object.Fill().FillColor();
            Text1->setText(object.Text().Value());
        }
        // On an editable box this sets the typed text whether or not the list has it, so a face
        // that is not installed or a size such as 13 still shows.
        Combo1->setCurrentText(font.strFontName);
        Combo2->setCurrentText(QString::number(font.lngFontSize));
        FBold->setChecked(font.blFontBold);
        FItalic->setChecked(font.blFontItalic);
        FUnderline->setChecked(font.blFontUnder);
        Toolbar1_ButtonClick();
        ColorPicker1->setColor(color);
        ShowTextColor(color);
        // The text is what the user comes to type: its box takes the keys,
        // with the text selected so that typing replaces it.
        Text1->setFocus();
        Text1->selectAll();
        loaded = true;
    });
    // A text that cannot be edited (it has gone) was reported; the dialog
    // has nothing to offer.
    if (!loaded)
        QTimer::singleShot(0, this, &QWidget::close);
}

void frmInsertText::ShowTextColor(uint32_t color)
{
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Text, drawctl::ToQColor(color));
    Text1->setPalette(palette);
}

// Gives the preview the three styles but not the chosen face or size. Text1's font is also where
// btnSelect_Click reads the styles from, so this has to run after each change of a button.
void frmInsertText::Toolbar1_ButtonClick()
{
    QFont font = Text1->font();
    font.setBold(FBold->isChecked());
    font.setItalic(FItalic->isChecked());
    font.setUnderline(FUnderline->isChecked());
    Text1->setFont(font);
}

void frmInsertText::btnSelect_Click(int index)
{
    // Index 0 is OK; the cancel button skips the whole block and just closes.
    if (index == 0) {
        const double size = typedSize(Combo2->currentText());
        // The size is checked before the drawing is touched, so a refused size adds no object and
        // changes none.
        if (!UsableFontSize(size)) {
            Prompts::MsgBox(QStringLiteral("Please enter a font size from more than 0 up to %1.").arg(MaxFontSize),
                            Prompts::vbExclamation);
            // The dialog stays up after the message, so the main window has to stay disabled.
            DisableMainWindow();
            Combo2->setFocus();
            return;
        }
        bool applied = false;
        Guarded(QStringLiteral("frmInsertText.btnSelect_Click"), ErrorOrigin::Elsewhere, [&] {
            // Lives to the end of the lambda, so the canvases are held off while the object gets
            // its properties one by one.
            const CanvasesOff canvasesOff(m_drawEnable);
            // A new text starts empty at the origin; from here on both modes set the same
            // properties on the object.
            const drawctl::DrawObject object = editing() ? DrawAdapter::pdObjects.ItemById(insertEditId)
                                                         : DrawAdapter::pdObjects.AddText(QString(), 0, 0);
            object.setText(Text1->text());
            object.Fill().setFillColor(ColorPicker1->Color());
            const drawctl::ObjectFont font = object.Text().Font();
            // An empty name box keeps the face the text has (a new text: the
            // current font's).
            const QString typed = Combo1->currentText().trimmed();
            // Spaces alone count as an empty name, because the text was trimmed.
            font.setFaceName(!typed.isEmpty() ? typed
                             : editing()        ? font.FaceName()
                                                : MainModule::currentFont.strFontName);
            font.setSize(size);
            font.setBold(Text1->font().bold());
            font.setItalic(Text1->font().italic());
            font.setUnderline(Text1->font().underline());
            // Read back from the object rather than from the boxes. The size becomes a whole
            // number here: a text of 10.5 points keeps 10.5, while the current font gets 10.
            MainModule::currentFont = {font.FaceName(), Runtime::CLng(font.Size()), font.Bold(), font.Italic(),
                                       font.Underline()};
            if (m_showCurrentFont)
                m_showCurrentFont();
            applied = true;
        });
        // After a failure the dialog stays open with its entries, so the user can change them and
        // press OK again.
        if (!applied) {
            DisableMainWindow();
            return;
        }
    }
    close();
}
