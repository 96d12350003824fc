/*
 * Drives the barcode dialog through its own widgets and judges the outcome from the drawing, the
 * saved picture and the shown messages. The fixture sets up a temporary program folder, two
 * canvases and a main window. Tests then open the dialog, choose style, value, rotation and size,
 * and press OK, Create or Cancel. Placed barcodes are exported as a bitmap and read back, so the
 * symbol itself is tested as well as the settings behind it. Which canvas receives an object
 * depends on the drawing made active in DrawAdapter, which is shared static state and is therefore
 * reset before and after the test body.
 */
#include "barcode_reader.h"
#include "objects/frmBarcode.h"

#include "barctl/barctl.h"
#include "barctl/property_dialog.h"
#include "core/draw_adapter.h"
#include "core/error_handler.h"
#include "core/main_module.h"
#include "drawctl/widgets/drawctl.h"
#include "drawctl/renderer.h"
#include "support/scripted_prompts.h"
#include "support/temp_app_dir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTransform>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace drawctl;

namespace {

// Two different failures are expected to show this same text: a value the style refuses, and a
// picture that cannot be saved.
constexpr auto InvalidFormat = "Error Creating Barcode the value may be invalid format";

// What zbar reads of a Code 39 Extended symbol, with its full-ASCII shift
// pairs for lower-case letters read back.
QString Code39FullAscii(QString read)
{
    // The sample "CODE 39 Ext" is read as "CODE 39 E+X+T"; replacing "+X" by "x" and "+T" by "t"
    // gives the text back. Other shift pairs are left as read.
    for (char c = 'A'; c <= 'Z'; ++c)
        read.replace(QStringLiteral("+") + QChar(c), QString(QChar(c).toLower()));
    return read;
}

// The program's canvases as the main window has them: the label view and
// the master, whose added objects land in lngNewObjId.
class BarcodeDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dialog writes its picture into temp, and creating a barcode fails when that folder
        // is missing, as the last test shows.
        QDir().mkpath(app.file(QStringLiteral("temp")));
        QDir().mkpath(app.file(QStringLiteral("pic")));
        // Four rotation pictures, bc0 to bc3, are copied; at 90 degrees the dialog is expected to
        // show bc1.
        for (int n = 0; n < 4; ++n)
            QFile::copy(QStringLiteral(MARQUILL_APP_DIR "/pic/bc%1.bmp").arg(n), app.file(QStringLiteral("pic/bc%1.bmp").arg(n)));
        // Both canvases report new objects, because a test may make either one the active drawing
        // and then compare the placed object's id with lngNewObjId.
        for (DrawCtl* canvas : {&DrawCtl1, &DrawCtl2})
            QObject::connect(canvas, &DrawCtl::ObjectAdded, [](int, ObjectId id) { MainModule::lngNewObjId = id; });
        DrawAdapter::ResetState();
        // The master is the default target, which is why most tests look for the placed object on
        // DrawCtl2.
        DrawAdapter::SetActivePD(&DrawCtl2);
        ErrorHandler::SetMainWindow(&mainWindow);
        mainWindow.show();
    }
    void TearDown() override
    {
        // A test may have closed the dialog already. The QPointer is null if it was also deleted,
        // so the check keeps this from touching a dead window.
        if (dialog)
            dialog->close();
        ErrorHandler::SetMainWindow(nullptr);
        DrawAdapter::ResetState();
    }

    // The dialog is shown without a blocking call, so the test keeps control and can work its
    // widgets directly. Opening another one makes the fixture forget the previous dialog, so tests
    // that loop close theirs first.
    frmBarcode& Open()
    {
        dialog = new frmBarcode(&mainWindow, &DrawCtl1);
        dialog->show();
        return *dialog;
    }

    // The match is exact so that "Code 39" cannot select "Code 39 Extended". A failed ASSERT
    // returns from this helper alone: the test is marked as failed but runs on with the old
    // selection.
    static void Choose(QComboBox* list, const QString& text)
    {
        const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
    }

    // Opens the dialog, picks the style, value, rotation and size, and
    // presses OK.
    void Insert(const QString& style, const QString& value, const QString& rotation = "0",
                const QString& size = "100%")
    {
        frmBarcode& d = Open();
        // The style must be chosen before the value is set, because choosing a style puts its
        // sample into the value box and would overwrite the text.
        Choose(d.cboStyle, style);
        d.txtBarText->setText(value);
        Choose(d.cboBarRot, rotation);
        Choose(d.cboBarSize, size);
        // btnSelect[0] is OK and btnSelect[1] cancels.
        QTest::mouseClick(d.btnSelect[0], Qt::LeftButton);
    }

    // The newest object is the last in the document's list. On an empty page the result is a
    // default QSizeF, -1 by -1, which matches no expected size and keeps last() from being called
    // on an empty list.
    QSizeF PlacedSize(DrawCtl& canvas) const
    {
        const Objects objects = canvas.ActivePage().Objects();
        if (objects.Count() == 0)
            return {};
        return canvas.document().Objects().last().box.size();
    }

    // Nothing failed and nothing was refused on the way.
    void ExpectNoFailure() const
    {
        // ADD_FAILURE does not stop the test, so the texts of all recorded messages appear in the
        // report.
        for (const ShownMessage& m : prompts.messages)
            ADD_FAILURE() << "message: " << m.prompt.toStdString();
    }

    // What a scanner reads of the drawing, exported at 600 dpi and turned
    // back upright: zbar, or our own reader for PostNet and Code 11.
    static QStringList Scan(DrawCtl& canvas, const QString& style, int degrees)
    {
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("label.png"));
        canvas.ExportBitmap(40, 40, path, 2);
        // The turn is the negative of the dialog's rotation: a barcode placed at 90 is turned by
        // -90. The image is loaded in full here, before the temporary folder is removed at the end
        // of the function.
        const QImage upright = QImage(path).transformed(QTransform().rotate(-degrees));
        // The prefix covers all six PostNet styles.
        if (style.startsWith(QLatin1String("PostNet")))
            return ReadPostnet(upright);
        if (style == QLatin1String("Code 11"))
            return ReadCode11(upright);
        QStringList read = ReadBarcodes(upright);
        // In plain Code 39 a plus sign is ordinary data, so the shift pairs are folded for the
        // extended style alone.
        if (style == QLatin1String("Code 39 Extended"))
            for (QString& symbol : read)
                symbol = Code39FullAscii(symbol);
        return read;
    }

    // A missing or unreadable file gives an empty array, so a later check for expected content
    // fails instead of crashing.
    QByteArray SavedPicture() const
    {
        QFile f(frmBarcode::PicturePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Declared first and so destroyed last: the folder outlives the windows and canvases that use
    // files in it.
    TempAppDir app;
    ScriptedPrompts prompts;
    QWidget mainWindow;
    DrawCtl DrawCtl1; // the label view
    DrawCtl DrawCtl2; // the master
    // Turns null when the dialog is deleted, which lets a test tell a deleted dialog from one that
    // is merely hidden.
    QPointer<frmBarcode> dialog;
};

} // namespace

TEST_F(BarcodeDialog, OpensWithTheDefaultsAndDisablesTheMainWindow)
{
    frmBarcode& d = Open();
    EXPECT_EQ(d.windowTitle(), "Insert Barcode");
    // The integer division leaves no remainder: the height is 309.
    EXPECT_EQ(d.height(), 4635 / 15);
    EXPECT_FALSE(mainWindow.isEnabled());

    QStringList styles;
    for (int i = 0; i < d.cboStyle->count(); ++i)
        styles << d.cboStyle->itemText(i);
    EXPECT_EQ(styles, QStringList({"EAN-13", "EAN-8", "EAN-128", "UPC-A", "UPC-E", "Code 39", "Code 39 Extended",
                                   "Code 128", "Code 128A", "Code 128B", "Code 128C", "PostNet5", "PostNet6",
                                   "PostNet8", "PostNet10", "PostNet11", "PostNet12", "Code 93", "Code 11"}));
    EXPECT_EQ(d.cboStyle->currentText(), "EAN-13");
    EXPECT_EQ(d.txtBarText->text(), "123456765432");
    EXPECT_EQ(d.lblInfo->text(),
              "European-Article-Number - Allowable characters - Digits 0-9; You must have 12 or 13 digits.");
    EXPECT_EQ(d.cmbCheckDigit->count(), 22);
    EXPECT_EQ(d.cmbCheckDigit->currentText(), "Standard");
    EXPECT_EQ(d.cmbBarCode->count(), 76);
    // The index in this list is the control's type number, so 13 here and BarCode() 13 below must
    // agree.
    EXPECT_EQ(d.cmbBarCode->currentIndex(), 13);
    EXPECT_EQ(d.cboBarRot->currentText(), "0");
    EXPECT_EQ(d.cboBarSize->currentText(), "100%");
    EXPECT_EQ(d.cboBarSize->count(), 8);
    EXPECT_EQ(d.cboFontSize->currentText(), "18");
    EXPECT_EQ(d.cboFontSize->count(), 15);
    EXPECT_EQ(d.BarCtl->FontSize(), 18);
    EXPECT_EQ(d.cboFontName->currentText(), d.BarCtl->FontName());
    EXPECT_FALSE(d.cboFontName->isEditable());
    EXPECT_EQ(d.BarCtl->BarCode(), 13);
    EXPECT_EQ(d.BarCtl->CDMethod(), 1);
    EXPECT_EQ(d.BarCtl->Text(), "123456765432");
    EXPECT_EQ(d.BarCtl->LastErrorNo(), 0);
    EXPECT_EQ(d.lblResult->text(), "");
    // The type list, the info label and the saved picture are not shown.
    EXPECT_FALSE(d.cmbBarCode->isVisible());
    EXPECT_FALSE(d.lblInfo->isVisible());
    EXPECT_FALSE(d.picBarcode->isVisible());
    EXPECT_TRUE(d.BarCtl->isVisible());
    EXPECT_TRUE(prompts.messages.isEmpty());

    QTest::mouseClick(d.btnSelect[1], Qt::LeftButton);
    EXPECT_TRUE(mainWindow.isEnabled());
    // Closing may delete the dialog or just hide it, and both are accepted. The null check has to
    // come first, before the pointer is followed.
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    EXPECT_EQ(DrawCtl2.ActivePage().Objects().Count(), 0);
}

TEST_F(BarcodeDialog, EachStyleSetsItsTypeSampleAndInfo)
{
    frmBarcode& d = Open();
    // Runs parallel to BarcodeStyles(): position 5, Code 39, has type 8. A style added or moved
    // there needs the same change here.
    const int types[] = {13, 10, 16, 34, 37, 8, 9, 20, 59, 60, 61, 40, 41, 42, 43, 44, 45, 25, 1};
    const QList<BarcodeStyle>& styles = BarcodeStyles();
    // Must be an ASSERT, since a longer style list would make types[i] read past the end of the
    // array.
    ASSERT_EQ(styles.size(), 19);
    for (int i = 0; i < styles.size(); ++i) {
        d.cboStyle->setCurrentIndex(i);
        EXPECT_EQ(d.BarCtl->BarCode(), types[i]) << styles[i].name.toStdString();
        EXPECT_EQ(d.cmbBarCode->currentIndex(), types[i]);
        EXPECT_EQ(d.txtBarText->text(), styles[i].sample);
        EXPECT_EQ(d.lblInfo->text(), styles[i].info);
        // Every sample is a value of its style.
        EXPECT_EQ(d.BarCtl->LastErrorNo(), 0) << styles[i].name.toStdString() << ": " << d.BarCtl->LastError().toStdString();
        EXPECT_EQ(d.lblResult->text(), "") << styles[i].name.toStdString();
    }
    ExpectNoFailure();
    // The 34 characters include the trailing space.
    EXPECT_EQ(styles[2].info.left(34), "Special form of the Code 128 also ");
    EXPECT_TRUE(styles[17].info.startsWith("Full ASCII-Character set.  - "));
    EXPECT_EQ(styles[18].info, QString::fromUtf8("Digits and \u2018-\u2018 ."));
    // PostNet6 at index 12 is expected to share the text of PostNet5 at index 11.
    EXPECT_EQ(styles[12].info, styles[11].info);
}

TEST_F(BarcodeDialog, TheResultLineFollowsTheValue)
{
    frmBarcode& d = Open();
    // Still twelve characters like the sample, so the letter and not the length makes the value
    // invalid.
    d.txtBarText->setText(QStringLiteral("12345676543A"));
    EXPECT_NE(d.BarCtl->LastErrorNo(), 0);
    EXPECT_EQ(d.lblResult->text(), d.BarCtl->LastError());
    EXPECT_FALSE(d.lblResult->text().isEmpty());
    d.txtBarText->setText(QStringLiteral("123456765432"));
    EXPECT_EQ(d.lblResult->text(), "");

    // A click on the result line, and the window becoming active, show the
    // control's last error.
    d.txtBarText->setText(QStringLiteral("1"));
    // The label is overwritten first, so that the expected text can only come back if the click
    // really refreshes it. The same trick serves the activation below.
    d.lblResult->setText(QStringLiteral("something else"));
    QTest::mouseClick(d.lblResult, Qt::LeftButton);
    EXPECT_EQ(d.lblResult->text(), d.BarCtl->LastError());
    d.lblResult->setText(QStringLiteral("something else"));
    QEvent activate(QEvent::WindowActivate);
    // The event is sent directly, so the result does not depend on whether the desktop really
    // activates the window.
    QApplication::sendEvent(&d, &activate);
    EXPECT_EQ(d.lblResult->text(), d.BarCtl->LastError());
}

// A value outside the style's characters or, for PostNet, of another digit
// count is refused as the control says, never encoded as something else.
TEST_F(BarcodeDialog, AnInvalidValueIsNotInsertedAndTheDialogStays)
{
    const QString code39 =
        QStringLiteral("Invalid character in data (digits 0-9, capital letters A-Z, space and - . $ / + % only)");
    const struct {
        const char* style;
        const char* value;
        QString message; // the result line; empty: the control's own
    } invalid[] = {
        {"EAN-13", "12345A765432", {}},
        {"UPC-A", "697929110", {}},
        {"Code 39", "abc", code39},
        {"Code 93", "Code 93", code39},
        {"Code 128", "Caf\u00e9", "Invalid character in data (ASCII characters only)"},
        {"PostNet5", "123", "Input wrong length (5 digits)"},
        {"PostNet5", "1234567", "Input wrong length (5 digits)"},
        {"PostNet6", "10600", "Input wrong length (6 digits)"},
        {"PostNet12", "1060010600100", "Input wrong length (12 digits)"},
    };
    // One fresh dialog for each row, cancelled at its end, with the messages cleared so that the
    // counts below start from zero.
    for (const auto& c : invalid) {
        SCOPED_TRACE(std::string(c.style) + " " + c.value);
        prompts.messages.clear();
        frmBarcode& d = Open();
        Choose(d.cboStyle, c.style);
        d.txtBarText->setText(QString::fromUtf8(c.value));
        EXPECT_NE(d.BarCtl->LastErrorNo(), 0);
        EXPECT_EQ(d.lblResult->text(), c.message.isEmpty() ? d.BarCtl->LastError() : c.message);
        QTest::mouseClick(d.btnSelect[0], Qt::LeftButton);
        // Guards the access to messages[0] that follows.
        ASSERT_EQ(prompts.messages.size(), 1) << c.style;
        EXPECT_EQ(prompts.messages[0].prompt, InvalidFormat);
        EXPECT_EQ(prompts.messages[0].style, Prompts::vbOKOnly);
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(mainWindow.isEnabled());
        // A refused value must leave no picture behind. No row of this test saves one, so the
        // check holds for later rows too.
        EXPECT_FALSE(QFile::exists(frmBarcode::PicturePath()));
        // "Create Barcode" says the same.
        QTest::mouseClick(d.btnCreate, Qt::LeftButton);
        // The first message was not cleared, so the second refusal brings the count to two.
        EXPECT_EQ(prompts.messages.size(), 2);
        QTest::mouseClick(d.btnSelect[1], Qt::LeftButton);
        EXPECT_TRUE(mainWindow.isEnabled());
        EXPECT_EQ(DrawCtl2.ActivePage().Objects().Count(), 0);
    }
}

TEST_F(BarcodeDialog, EanEightAtEightyPercentIsPlacedWithTheValueOffered)
{
    frmBarcode& d = Open();
    Choose(d.cboStyle, "EAN-8");
    Choose(d.cboBarSize, "80%");
    QTest::mouseClick(d.btnSelect[0], Qt::LeftButton);
    EXPECT_EQ(PlacedSize(DrawCtl2), QSizeF(21, 18));
    // The sample already ends in its check digit: 3 x (1+3+5+7) + (2+4+6) = 60, so the digit is 0.
    // The read value has eight digits, which shows that no second check digit was added.
    EXPECT_EQ(Scan(DrawCtl2, "EAN-8", 0), QStringList{"EAN-8:12345670"});
    ExpectNoFailure();
}

TEST_F(BarcodeDialog, CreateBarcodeSavesTheLivePicture)
{
    frmBarcode& d = Open();
    Choose(d.cboStyle, "Code 128");
    QTest::mouseClick(d.btnCreate, Qt::LeftButton);
    EXPECT_EQ(d.lblResult->text(), frmBarcode::PicturePath() + " was saved successfully!");
    EXPECT_EQ(frmBarcode::PicturePath(), app.file("temp/barcode.svg"));
    EXPECT_EQ(SavedPicture(), d.BarCtl->LivePicture());
    EXPECT_TRUE(d.picBarcode->renderer()->isValid());
    // Create and OK share the saving step, but placing the object and closing belong to OK.
    EXPECT_TRUE(d.isVisible()); // creating does not place anything
    EXPECT_EQ(DrawCtl2.ActivePage().Objects().Count(), 0);

    Choose(d.cboBarRot, "270");
    QTest::mouseClick(d.btnCreate, Qt::LeftButton);
    EXPECT_EQ(SavedPicture(), d.BarCtl->LivePicture());
    // A quarter turn swaps the picture's frame from 500 by 300 to 300 by 500.
    EXPECT_TRUE(SavedPicture().contains("width=\"300\" height=\"500\""));
}

TEST_F(BarcodeDialog, SizeAndRotationGiveThePlacedSizeInWholeMillimetres)
{
    const struct {
        const char* style;
        const char* value;
        const char* size;
        const char* rotation;
        // Size in millimetres before rounding and before the turn. Code 128 at 105% is 37.2 x 1.05
        // = 39.06 by 27 x 1.05 = 28.35 and is placed as 39 by 28. EAN-13 at 90 degrees is 37.2 by
        // 27 and is placed as 27 by 37, with the sides swapped.
        double barcodeW, barcodeH;
        QSizeF placed;
        // The frame depends on the rotation and not on the percentage; scaling is left to the size
        // of the placed object.
        const char* frame;
    } cases[] = {
        {"EAN-8", "1234567", "80%", "0", 21.2, 18, {21, 18}, "width=\"500\" height=\"300\""},
        {"EAN-8", "1234567", "120%", "0", 31.8, 27, {32, 27}, "width=\"500\" height=\"300\""},
        {"EAN-13", "123456765432", "100%", "90", 37.2, 27, {27, 37}, "width=\"300\" height=\"500\""},
        {"Code 128", "Code 128", "105%", "0", 39.06, 28.35, {39, 28}, "width=\"500\" height=\"300\""},
        {"Code 39", "CODE 39", "85%", "180", 31.62, 22.95, {32, 23}, "width=\"500\" height=\"300\""},
    };
    for (const auto& c : cases) {
        DrawCtl2.ActivePage().Objects().Clear();
        frmBarcode& d = Open();
        Choose(d.cboStyle, c.style);
        d.txtBarText->setText(QString::fromLatin1(c.value));
        Choose(d.cboBarSize, c.size);
        Choose(d.cboBarRot, c.rotation);
        // Called directly so that barcodeW and barcodeH can be read while the dialog is open. The
        // click on OK below closes it, and d must not be used after that.
        ASSERT_TRUE(d.CreateBarcode()) << c.style;
        EXPECT_NEAR(d.barcodeW, c.barcodeW, 1e-9) << c.style << " " << c.size;
        EXPECT_NEAR(d.barcodeH, c.barcodeH, 1e-9) << c.style << " " << c.size;
        QTest::mouseClick(d.btnSelect[0], Qt::LeftButton);
        EXPECT_EQ(PlacedSize(DrawCtl2), c.placed) << c.style << " " << c.size;
        EXPECT_TRUE(SavedPicture().contains(c.frame)) << c.style;
    }
    ExpectNoFailure();
}

TEST_F(BarcodeDialog, ThePlacedBarcodeIsAPinnedStretchedPictureOnMasterAndLabel)
{
    for (DrawCtl* canvas : {&DrawCtl2, &DrawCtl1}) {
        // The active drawing decides where the object goes; the dialog is given DrawCtl1 in both
        // rounds.
        DrawAdapter::SetActivePD(canvas);
        Insert("EAN-13", "123456765432");
        ASSERT_EQ(canvas->ActivePage().Objects().Count(), 1);
        EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
        EXPECT_TRUE(mainWindow.isEnabled());
        // Item() counts from 1, while first() further down reads the same object from the
        // document's list.
        const DrawObject placed = canvas->ActivePage().Objects().Item(1);
        EXPECT_EQ(placed.ObjectId(), MainModule::lngNewObjId);
        EXPECT_EQ(placed.TypeCode(), ShapeCode::Picture);
        EXPECT_FALSE(placed.PictureOption());
        EXPECT_TRUE(placed.Protection().Pinned());
        EXPECT_FALSE(placed.Protection().Locked());
        const ObjectData& data = canvas->document().Objects().first();
        // Placed at the origin; the width of 37.2 is rounded to 37.
        EXPECT_EQ(data.box, QRectF(0, 0, 37, 27));
        EXPECT_EQ(data.fill.picture.Bytes(), SavedPicture());
        // Checked on the label view even when the master received the object, because painting
        // there must be on again after an insertion.
        EXPECT_TRUE(DrawCtl1.RedrawEnabled());
    }
    // Still one object on the master: the second round went to the label view alone.
    EXPECT_EQ(DrawCtl2.ActivePage().Objects().Count(), 1);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// Every style's sample, as choosing the style shows it, is placed as it
// stands and scans back as shown in all four rotations, rendered at 600 dpi
// by the drawing's renderer; the scanner adds the check digits.
TEST_F(BarcodeDialog, EveryStylesSamplePlacesABarcodeThatScansInEveryRotation)
{
    const struct {
        const char* style;
        const char* value; // as the value box shows it
        // Readers return more than was typed. UPC-A 69792911003 gains check digit 5 and comes back
        // as EAN-13 with a leading 0. UPC-E 123456 expands to 01234500006 plus check digit 5.
        // PostNet 10600 has digit sum 7, so 3 is added to reach 10. Code 11 "1" gets two check
        // digits: first 1, then 1 x 1 + 1 x 2 = 3. The brackets in "(01)" are not encoded, and the
        // nine digits of Code 128C come back without a padding zero.
        const char* read;
        bool typed = false; // the value is typed over the sample
    } cases[] = {
        {"EAN-13", "123456765432", "EAN-13:1234567654324"},
        {"EAN-8", "12345670", "EAN-8:12345670"},
        {"EAN-128", "EAN-128", "CODE-128:EAN-128"},
        {"EAN-128", "(01)12345678901231", "CODE-128:0112345678901231", true},
        {"UPC-A", "69792911003", "EAN-13:0697929110035"},
        {"UPC-E", "123456", "EAN-13:0012345000065"},
        {"Code 39", "CODE 39", "CODE-39:CODE 39"},
        {"Code 39 Extended", "CODE 39 Ext", "CODE-39:CODE 39 Ext"},
        {"Code 39 Extended", "abc", "CODE-39:abc", true},
        {"Code 128", "Code 128", "CODE-128:Code 128"},
        {"Code 128A", "CODE 128A", "CODE-128:CODE 128A"},
        {"Code 128B", "Code 128B", "CODE-128:Code 128B"},
        {"Code 128C", "987654321", "CODE-128:987654321"},
        {"PostNet5", "10600", "POSTNET:106003"},
        {"PostNet6", "106001", "POSTNET:1060012"},
        {"PostNet8", "10600000", "POSTNET:106000003"},
        {"PostNet10", "1060010600", "POSTNET:10600106006"},
        {"PostNet11", "10600106001", "POSTNET:106001060015"},
        {"PostNet12", "106001060010", "POSTNET:1060010600105"},
        {"Code 93", "CODE 93", "CODE-93:CODE 93"},
        {"Code 11", "1", "CODE-11:113"},
    };
    for (const auto& c : cases) {
        for (const char* rotation : {"0", "90", "180", "270"}) {
            SCOPED_TRACE(std::string(c.style) + " " + c.value + " at " + rotation);
            // Without this the symbols of earlier rounds would be exported too and the scan would
            // find several.
            DrawCtl2.ActivePage().Objects().Clear();
            frmBarcode& d = Open();
            Choose(d.cboStyle, c.style);
            if (c.typed)
                d.txtBarText->setText(QString::fromLatin1(c.value));
            // For rows that are not typed this proves that choosing the style offered exactly this
            // sample.
            EXPECT_EQ(d.txtBarText->text(), c.value);
            Choose(d.cboBarRot, rotation);
            QTest::mouseClick(d.btnSelect[0], Qt::LeftButton);
            ASSERT_EQ(DrawCtl2.ActivePage().Objects().Count(), 1);
            // The comparison is with a list of one entry, so an extra symbol fails as surely as a
            // misread one.
            EXPECT_EQ(Scan(DrawCtl2, c.style, QString::fromLatin1(rotation).toInt()), QStringList{c.read});
        }
    }
    ExpectNoFailure();
}

TEST_F(BarcodeDialog, RotationFontAndCheckDigitGoToTheControl)
{
    frmBarcode& d = Open();
    Choose(d.cboBarRot, "90");
    EXPECT_EQ(d.BarCtl->Orientation(), 1);
    // Images in different pixel formats do not compare equal, so the file's image is first
    // converted to the format of the shown one.
    EXPECT_EQ(d.picRotation->pixmap().toImage(), QImage(app.file("pic/bc1.bmp")).convertToFormat(d.picRotation->pixmap().toImage().format()));
    // Two empty images would pass the comparison above; this rules that out.
    EXPECT_FALSE(d.picRotation->pixmap().isNull());

    Choose(d.cmbCheckDigit, "Modulo 43");
    EXPECT_EQ(d.BarCtl->CDMethod(), 3);

    const int dejaVu = d.cboFontName->findText("DejaVu Sans");
    // The test needs this font on the machine it runs on.
    ASSERT_GE(dejaVu, 0);
    d.cboFontName->setCurrentIndex(dejaVu);
    EXPECT_EQ(d.BarCtl->FontName(), "DejaVu Sans");

    const struct {
        const char* typed;
        int size;
    } sizes[] = {{"150%", 150}, {"abc", 0}, {"", 0}, {"12.5", 12}, {"13.5", 14}, {"24", 24}};
    for (const auto& s : sizes) {
        d.cboFontSize->setCurrentText(QString::fromLatin1(s.typed));
        EXPECT_EQ(d.BarCtl->FontSize(), s.size) << s.typed;
    }
    // Leaves the size at a known 4, which the overflow check at the end relies on.
    d.cboFontSize->setCurrentIndex(0);
    EXPECT_EQ(d.BarCtl->FontSize(), 4);
    EXPECT_TRUE(prompts.messages.isEmpty());

    // A size no 32-bit number holds is reported, and the dialog carries on.
    d.cboFontSize->setCurrentText(QStringLiteral("1e20"));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].style, Prompts::vbCritical);
    EXPECT_TRUE(app.read("error.log").contains("frmBarcode.cboFontSize_Change: <<Error!!>> : Overflow"));
    EXPECT_EQ(d.BarCtl->FontSize(), 4);
}

TEST_F(BarcodeDialog, AdvancePropertiesOpensTheControlsOwnDialog)
{
    frmBarcode& d = Open();
    Choose(d.cboStyle, "Code 39");
    // The click on btnAdvance does not return until the modal dialog closes, so the work inside
    // that dialog has to be queued beforehand; the timer fires in the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* props = qobject_cast<barctl::BarcodePropertyDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(props, nullptr);
        props->chkShowText->setChecked(false);
        QTest::mouseClick(props->btnOK, Qt::LeftButton);
    });
    QTest::mouseClick(d.btnAdvance, Qt::LeftButton);
    EXPECT_FALSE(d.BarCtl->ShowText());
    QTest::mouseClick(d.btnSelect[0], Qt::LeftButton);
    // The setting made in the control's dialog must reach the saved SVG, which then holds no text
    // element.
    EXPECT_FALSE(SavedPicture().contains("<text"));
    EXPECT_EQ(DrawCtl2.ActivePage().Objects().Count(), 1);
}

TEST_F(BarcodeDialog, AFailedPlacementIsReportedAndTheLabelViewPaintsAgain)
{
    // The value is valid and the picture can be saved, so the failure comes from the placement
    // alone.
    DrawAdapter::FreeObjects(); // no active drawing
    Insert("Code 128", "Code 128");
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].style, Prompts::vbCritical + Prompts::vbOKOnly);
    EXPECT_TRUE(app.read("error.log").contains(" , insertBarcode: <<Error!!>> : "));
    EXPECT_TRUE(DrawCtl1.RedrawEnabled());
    // A failed placement still closes the dialog and frees the main window, unlike a failed save,
    // which keeps the dialog open.
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(DrawCtl2.ActivePage().Objects().Count(), 0);

    // Without the working folder nothing can be saved: the invalid-value
    // message, and the dialog stays.
    DrawAdapter::SetActivePD(&DrawCtl2);
    // The active drawing was restored first, so that the missing folder is the one remaining cause
    // of failure.
    QDir(app.file("temp")).removeRecursively();
    prompts.messages.clear();
    Insert("Code 128", "Code 128");
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].prompt, InvalidFormat);
    EXPECT_TRUE(dialog->isVisible());
}
