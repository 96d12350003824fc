/*
 * Runs the window that sets up a barcode, previews it and puts it on the label. BarCtl holds the
 * barcode itself: each change in a box is passed to it at once, and its last error is shown in
 * lblResult. CreateBarcode works out the size on the label and saves the control's picture to one
 * fixed file; btnSelect_Click does this first and then hands the dialog to insertBarcode. Several
 * lists are read by position, so their order is part of the logic. The constructor fills the boxes
 * before it connects their signals.
 */
#include "objects/frmBarcode.h"
#include "objects/insert_barcode.h"

#include "barctl/barcode_types.h"
#include "barctl/barctl.h"
#include "core/error_handler.h"
#include "core/main_module.h"
#include "core/prompts.h"
#include "core/twips.h"
#include "drawctl/widgets/drawctl.h"
#include "runtime/conversion.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSvgWidget>
#include <QVBoxLayout>

namespace {

const QString Postnet = QStringLiteral("Numeric only code. Used by post offices. - Allowable only digits 0-9");

// The size list and its factors.
struct BarSize {
    const char* text;
    double scale;
};
// The position here is also the index in cboBarSize, which cboBarSize_Click uses to find the
// factor; the list box must not be sorted on its own.
constexpr BarSize BarSizes[] = {{"120%", 1.2}, {"110%", 1.1}, {"105%", 1.05}, {"100%", 1.0},
                                {"95%", 0.95}, {"90%", 0.9},  {"85%", 0.85},  {"80%", 0.8}};

const char* const FontSizes[] = {"4", "5", "6", "7", "8", "10", "12", "14", "16", "18", "20", "22", "24", "28", "32"};

// The barcode on the label, millimetres at 100 %.
constexpr double Ean8Width = 26.5;
constexpr double Ean8Height = 22.5;
// This pair serves every style except EAN-8. At 90% it gives 33.48 by 24.3, where EAN-8 gives
// 23.85 by 20.25.
constexpr double BarcodeWidth = 37.2;
constexpr double BarcodeHeight = 27;

// The picture file's frame, exchanged for a turned barcode.
constexpr int PictureWidth = 500;
constexpr int PictureHeight = 300;
constexpr int PictureResolution = 600;

// The window is cut to this height; what lies below it is not shown.
constexpr int VisibleHeightTwips = 4635;

} // namespace

// Every sample is a value its style takes as it stands: the check digits
// of EAN-8 and UPC-E are right, and each PostNet style has its digit count.
const QList<BarcodeStyle>& BarcodeStyles()
{
    // Built once, at the first call. cboStyle is filled in this order and cboStyle_Click reads the
    // list back by index. Each name must also be one of barctl::TypeNames(), since the type is
    // looked up by name, and CreateBarcode compares the name "EAN-8" as text.
    static const QList<BarcodeStyle> styles = {
        {"EAN-13", "123456765432",
         "European-Article-Number - Allowable characters - Digits 0-9; You must have 12 or 13 digits."},
        {"EAN-8", "12345670", "European-Article-Number - Allowable characters - Digits 0-9; You must have 7 or 8 digits."},
        {"EAN-128", "EAN-128",
         "Special form of the Code 128 also known as UCC/EAN 128 - Allowable characters - Digits, upper and lower case "
         "characters, standard ASCII symbols."},
        {"UPC-A", "69792911003",
         "Universal Product Code - Allowable characters - Digits 0-9; You must have 11 or 12 digits."},
        {"UPC-E", "123456",
         "Universal Product Code - Allowable characters - Digits 0-9; You must have 6, 10, 11 or 12 digits."},
        {"Code 39", "CODE 39",
         "Also known as Code 3 of 9. - Allowable characters - digits 0-9, the letters A-Z (uppercase only), and the "
         "following symbols: space, minus (-), plus (+), period (.), dollar sign ($), slash (/), and percent (%)."},
        {"Code 39 Extended", "CODE 39 Ext",
         "Full ASCII-Character set. Also known as Code 3 of 9 Extended. - Allowable characters - digits 0-9, the "
         "letters A-Z, a-z, and the following symbols: space, minus (-), plus (+), period (.), dollar sign ($), slash "
         "(/), and percent (%)."},
        {"Code 128", "Code 128",
         "Full ASCII-Character set with Code128 ABC autoselection. - Allowable characters - Digits, upper and lower "
         "case characters, standard ASCII symbols."},
        {"Code 128A", "CODE 128A",
         "Char Set A: Capital letters and special characters. - Allowable characters - Digits, uppercase characters, "
         "standard ASCII symbols."},
        {"Code 128B", "Code 128B",
         "Char Set B: Letters in upper and lower case. - Allowable characters - Digits, upper and lower case "
         "characters, standard ASCII symbols."},
        {"Code 128C", "987654321", "Char Set C: Optimized for numbers. - Allowable characters - Digits 0-9."},
        {"PostNet5", "10600", Postnet},
        {"PostNet6", "106001", Postnet},
        {"PostNet8", "10600000", Postnet},
        {"PostNet10", "1060010600", Postnet},
        {"PostNet11", "10600106001", Postnet},
        {"PostNet12", "106001060010", Postnet},
        {"Code 93", "CODE 93",
         "Full ASCII-Character set.  - Allowable characters - digits 0-9, the letters A-Z (uppercase only), and the "
         "following symbols: space, minus (-), plus (+), period (.), dollar sign ($), slash (/), and percent (%)."},
        {"Code 11", "1", QStringLiteral("Digits and \u2018-\u2018 .")},
    };
    return styles;
}

QString frmBarcode::PicturePath()
{
    // There is a single picture file, so each barcode created takes the place of the one before.
    // The folder is joined on directly, so strAppPath has to end with its separator.
    return MainModule::strAppPath + QStringLiteral("temp/barcode.svg");
}

frmBarcode::frmBarcode(QWidget* mainWindow, drawctl::DrawCtl* labelCanvas)
    : InsertDialog(QStringLiteral("frmBarcode"), QStringLiteral("Insert Barcode"), QStringLiteral("Cancel"),
                   mainWindow),
      m_labelCanvas(labelCanvas)
{
    DisableMainWindow();
    cboStyle = Named(new QComboBox(this), "cboStyle");
    txtBarText = Named(new QLineEdit(this), "txtBarText");
    cmbCheckDigit = Named(new QComboBox(this), "cmbCheckDigit");
    cboFontName = Named(new QComboBox(this), "cboFontName");
    cboFontSize = Named(new QComboBox(this), "cboFontSize");
    cboFontSize->setEditable(true);
    // The user may type a size that is not in the list; it is applied but not added to the
    // entries.
    cboFontSize->setInsertPolicy(QComboBox::NoInsert);
    cboBarSize = Named(new QComboBox(this), "cboBarSize");
    cboBarRot = Named(new QComboBox(this), "cboBarRot");
    picRotation = Named(new QLabel(this), "picRotation");
    picRotation->setFixedSize(32, 32);
    BarCtl = Named(new barctl::BarCtl4(this), "BarCtl");
    BarCtl->setMinimumSize(300, 180);
    lblResult = Named(new QLabel(this), "lblResult");
    lblResult->setWordWrap(true);
    lblResult->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblResult->setMinimumHeight(40);
    lblResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A QLabel has no signal for a click, so eventFilter watches for the mouse press.
    lblResult->installEventFilter(this);
    btnAdvance = Named(new QPushButton(QStringLiteral("Advance Properties"), this), "btnAdvance");
    btnCreate = Named(new QPushButton(QStringLiteral("&Create Barcode"), this), "btnCreate");
    cmbBarCode = Named(new QComboBox(this), "cmbBarCode");
    lblInfo = Named(new QLabel(this), "lblInfo");
    picBarcode = Named(new QSvgWidget(this), "picBarcode");
    // These three stay hidden but are still used: cmbBarCode turns a style name into the control's
    // type number, lblInfo holds the style's description, and picBarcode loads the saved picture.
    for (QWidget* below : {static_cast<QWidget*>(cmbBarCode), static_cast<QWidget*>(lblInfo),
                           static_cast<QWidget*>(picBarcode)})
        below->hide();

    auto* settings = new QGridLayout;
    int row = 0;
    // The buddy makes the underlined letter of the caption jump to its field. `row` moves on with
    // each call, so after the last one it names the first empty row, which then takes the spare
    // height.
    auto addRow = [&](const QString& caption, QWidget* field, QWidget* beside = nullptr) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        settings->addWidget(label, row, 0);
        settings->addWidget(field, row, 1);
        if (beside)
            settings->addWidget(beside, row, 2);
        ++row;
    };
    addRow(QStringLiteral("&Style:"), cboStyle);
    addRow(QStringLiteral("&Value:"), txtBarText);
    addRow(QStringLiteral("Check &Digit:"), cmbCheckDigit);
    addRow(QStringLiteral("&Font:"), cboFontName);
    addRow(QStringLiteral("Font S&ize:"), cboFontSize);
    addRow(QStringLiteral("Si&ze:"), cboBarSize);
    addRow(QStringLiteral("&Rotation:"), cboBarRot, picRotation);
    settings->setRowStretch(row, 1);
    settings->setColumnStretch(1, 1);

    auto* preview = new QVBoxLayout;
    preview->addWidget(BarCtl, 1);
    preview->addWidget(lblResult);

    auto* top = new QHBoxLayout;
    top->addLayout(settings, 1);
    top->addLayout(preview, 1);

    QHBoxLayout* buttons = ButtonRow();
    buttons->insertWidget(0, btnAdvance);
    buttons->insertWidget(1, btnCreate);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    // Loading, in order.
    cboFontName->addItems(QFontDatabase::families());
    for (const BarSize& size : BarSizes)
        cboBarSize->addItem(QString::fromLatin1(size.text));
    // BcScale is set by hand a few lines below, because cboBarSize_Click is not connected yet; the
    // two must agree on 100%.
    cboBarSize->setCurrentIndex(cboBarSize->findText(QStringLiteral("100%")));
    for (const BarcodeStyle& style : BarcodeStyles())
        cboStyle->addItem(style.name);
    BcScale = 1.0;
    setFixedSize(640, TwipsToPixels(VisibleHeightTwips));
    // When the control's font is not among the installed families, findText gives -1 and the box
    // shows no choice, while the control keeps its font.
    cboFontName->setCurrentIndex(cboFontName->findText(BarCtl->FontName()));
    BarCtl->setFontSize(18);
    for (const char* size : FontSizes)
        cboFontSize->addItem(QString::fromLatin1(size));
    // The size is read back from the control, so the box shows what the control really uses.
    cboFontSize->setCurrentText(QString::number(BarCtl->FontSize()));
    // Both the order and the wording count: cboBarRot_Click passes the index on as the
    // orientation, while Turned compares the text.
    cboBarRot->addItems({QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"), QStringLiteral("270")});
    cboBarRot->setCurrentIndex(0);
    // Called directly, since the signal is not connected yet; it loads the first rotation picture
    // and sets orientation 0.
    cboBarRot_Click();
    cmbBarCode->addItems(barctl::TypeNames());
    cmbCheckDigit->addItems(barctl::CheckDigitMethodNames());
    cboStyle->setCurrentIndex(0);
    const BarcodeStyle& first = BarcodeStyles().first();
    lblInfo->setText(first.info);
    txtBarText->setToolTip(first.info);
    txtBarText->setText(first.sample);
    cmbBarCode->setCurrentIndex(cmbBarCode->findText(first.name, Qt::MatchExactly | Qt::MatchCaseSensitive));
    cmbCheckDigit->setCurrentIndex(1);
    // The text is set last, so that it is checked against the type and the check digit method
    // chosen here.
    BarCtl->setBarCode(cmbBarCode->currentIndex());
    BarCtl->setCDMethod(cmbCheckDigit->currentIndex());
    BarCtl->setText(txtBarText->text());
    // From now on, activating the window may write the control's last error into lblResult; see
    // event().
    m_loading = false;

    // Connected only now. Adding the first item to an empty combo box already selects it, so an
    // earlier connection would have run the handlers on half-filled lists.
    connect(cboStyle, &QComboBox::currentIndexChanged, this, &frmBarcode::cboStyle_Click);
    connect(txtBarText, &QLineEdit::textChanged, this, &frmBarcode::txtBarText_Change);
    connect(cmbCheckDigit, &QComboBox::currentIndexChanged, this,
            [this](int index) { BarCtl->setCDMethod(index); });
    connect(cboBarRot, &QComboBox::currentIndexChanged, this, &frmBarcode::cboBarRot_Click);
    connect(cboFontName, &QComboBox::currentTextChanged, this, [this](const QString& name) { BarCtl->setFontName(name); });
    // This fires for each typed character too, so a size is applied while it is still being
    // entered.
    connect(cboFontSize, &QComboBox::currentTextChanged, this, &frmBarcode::cboFontSize_Change);
    connect(cboBarSize, &QComboBox::currentIndexChanged, this, &frmBarcode::cboBarSize_Click);
    connect(btnAdvance, &QPushButton::clicked, this, [this] { BarCtl->ShowPropertyDialog(); });
    // Only saves the picture and leaves the window open; inserting is left to btnSelect[0].
    connect(btnCreate, &QPushButton::clicked, this, [this] { CreateBarcode(); });
    connect(btnSelect[0], &QPushButton::clicked, this, [this] { btnSelect_Click(0); });
    connect(btnSelect[1], &QPushButton::clicked, this, [this] { btnSelect_Click(1); });
}

void frmBarcode::cboStyle_Click()
{
    const int index = cboStyle->currentIndex();
    // A combo box without a choice reports -1, which is no valid position in the list of styles.
    if (index < 0)
        return;
    const BarcodeStyle& style = BarcodeStyles().at(index);
    lblInfo->setText(style.info);
    txtBarText->setToolTip(style.info);
    txtBarText->setText(style.sample); // checked against the type still set
    // The index found is the type number for the control. The whole name must match, because "Code
    // 128" is also the beginning of "Code 128A".
    cmbBarCode->setCurrentIndex(cmbBarCode->findText(style.name, Qt::MatchExactly | Qt::MatchCaseSensitive));
    BarCtl->setBarCode(cmbBarCode->currentIndex());
    // Lets waiting events run before the error number is read, so the message box does not open
    // over a window that is still out of date.
    QCoreApplication::processEvents();
    if (BarCtl->LastErrorNo() != 0)
        Prompts::MsgBox(BarCtl->LastError(), Prompts::vbOKOnly);
    // The result line would otherwise keep the old type's verdict.
    ShowLastError();
}

void frmBarcode::txtBarText_Change()
{
    BarCtl->setText(txtBarText->text());
    // The line is emptied when the value is accepted. ShowLastError differs: it writes the
    // control's error text whatever the number is.
    lblResult->setText(BarCtl->LastErrorNo() != 0 ? BarCtl->LastError() : QString());
}

void frmBarcode::cboBarRot_Click()
{
    const int index = cboBarRot->currentIndex();
    // The pictures are numbered by index, not by degrees: 270 is index 3 and loads pic/bc3.bmp. If
    // the file cannot be read, the pixmap is null and the label is left blank.
    picRotation->setPixmap(QPixmap(MainModule::strAppPath + QStringLiteral("pic/bc%1.bmp").arg(index)));
    BarCtl->setOrientation(index);
}

void frmBarcode::cboFontSize_Change()
{
    // The text is turned into a number and then rounded to a whole size; a runtime error on the
    // way is handled by Guarded under this method's name.
    Guarded(QStringLiteral("frmBarcode.cboFontSize_Change"), ErrorOrigin::Elsewhere,
            [&] { BarCtl->setFontSize(Runtime::CLng(Runtime::BoxVal(cboFontSize->currentText()))); });
}

void frmBarcode::cboBarSize_Click()
{
    Guarded(QStringLiteral("frmBarcode.cboBarSize_Click"), ErrorOrigin::Elsewhere, [&] {
        const int index = cboBarSize->currentIndex();
        // With no choice in the box, the former factor stays in force.
        if (index >= 0)
            BcScale = BarSizes[index].scale;
    });
}

void frmBarcode::ShowLastError()
{
    lblResult->setText(BarCtl->LastError());
}

bool frmBarcode::Turned() const
{
    // True for a quarter turn either way, when width and height of the picture change places; 180
    // degrees keeps the frame as it is.
    const QString rotation = cboBarRot->currentText();
    return rotation == QLatin1String("90") || rotation == QLatin1String("270");
}

bool frmBarcode::CreateBarcode()
{
    try {
        const bool ean8 = cboStyle->currentText() == QLatin1String("EAN-8");
        // Sizes in millimetres, kept in members beyond this call. The rotation plays no part in
        // them: EAN-8 at 120% is 31.8 by 27, turned or not.
        barcodeW = BcScale * (ean8 ? Ean8Width : BarcodeWidth);
        barcodeH = BcScale * (ean8 ? Ean8Height : BarcodeHeight);
        const QString path = PicturePath();
        const bool turned = Turned();
        // The frame is 500 by 300 for an upright barcode and 300 by 500 for a turned one; the
        // resolution is the same both ways.
        BarCtl->SavePictureFile(path, barctl::BarCtl4::PictureFormatSvg, turned ? PictureHeight : PictureWidth,
                                turned ? PictureWidth : PictureHeight, PictureResolution, PictureResolution);
        lblResult->setText(path + QStringLiteral(" was saved successfully!"));
        // Loaded only after the save has succeeded, so the hidden picture matches the file just
        // written.
        picBarcode->load(path);
        return true;
    } catch (const std::exception&) {
        // One message covers every standard exception, whether the value was refused or the file
        // could not be saved. By then barcodeW and barcodeH already have their new values, so only
        // the result tells the caller that there is a picture to use.
        Prompts::MsgBox(QStringLiteral("Error Creating Barcode the value may be invalid format"), Prompts::vbOKOnly);
        return false;
    }
}

void frmBarcode::btnSelect_Click(int index)
{
    Guarded(QStringLiteral("frmBarcode.btnSelect_Click"), ErrorOrigin::Elsewhere, [&] {
        if (index == 0) {
            // Creating again here makes the file and the sizes match the present settings, even if
            // btnCreate was never pressed. On failure the window stays open, so the value can be
            // corrected.
            if (!CreateBarcode())
                return;
            insertBarcode(*this, m_labelCanvas);
        }
        // Reached after an insertion and directly for index 1, which inserts nothing. An error
        // thrown by insertBarcode skips it and leaves the window open.
        close();
    });
}

bool frmBarcode::event(QEvent* event)
{
    // Coming back to the window, for instance from the control's property dialog, refreshes the
    // result line. This also replaces the "was saved successfully!" text.
    if (event->type() == QEvent::WindowActivate && !m_loading)
        ShowLastError();
    return InsertDialog::event(event);
}

bool frmBarcode::eventFilter(QObject* watched, QEvent* event)
{
    // The click is only observed: the event still goes on to the base class, whose answer decides
    // whether the label receives it.
    if (watched == lblResult && event->type() == QEvent::MouseButtonPress)
        ShowLastError();
    return InsertDialog::eventFilter(watched, event);
}
