/*
 * Follows the insert-image command from the file prompt to the stored copy, and checks the
 * arithmetic for placing and reducing by itself. A test queues a file name as the prompt's answer
 * and calls insertImage, which puts the picture on the active page and hands a copy, reduced if
 * need be, to WriteImgDB. The fixture's WriteImgDB reads that file at once and keeps its bytes
 * with the label and object id, so every insert can be examined later.
 */
#include "drawing_fixture.h"
#include "objects/insert_image.h"

#include "core/cmn_dialog.h"
#include "core/main_module.h"
#include "core/sheet_layout.h"
#include "drawctl/picture.h"
#include "support/metafiles.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

namespace {

// A GIF file of one colour. Qt reads GIF but cannot write it, so the bytes
// are put together here: 8-bit codes, a clear code before the table would
// need wider ones, so no compression is needed.
QByteArray OneColourGif(QSize size)
{
    QByteArray gif("GIF89a");
    // GIF stores sizes as two bytes, low byte first: 300 is 0x012C and is written as 2C 01.
    auto word = [&gif](int value) {
        gif.append(char(value & 0xFF));
        gif.append(char(value >> 8));
    };
    word(size.width());
    word(size.height());
    gif.append(char(0xF6)); // a table of 128 colours
    gif.append(char(0));
    gif.append(char(0));
    // The table must have exactly the 128 entries announced above, or the reader would take what
    // follows for colours. Entry 1 holds the one colour, and every pixel below uses code 1.
    for (int i = 0; i < 128; ++i)
        gif.append(i == 1 ? QByteArray("\xC8\x28\x28", 3) : QByteArray(3, char(0xFF)));
    gif.append(char(0x2C));
    word(0);
    word(0);
    word(size.width());
    word(size.height());
    gif.append(char(0));
    // A code size of 7 puts the clear code at 128 and the end code at 129 and starts the codes at
    // 8 bits, so each code fills one byte.
    gif.append(char(7));
    QByteArray codes;
    const int pixels = size.width() * size.height();
    for (int i = 0; i < pixels; ++i) {
        // After a clear, every code but the first adds a table entry, starting at 130. A run of
        // 126 pixels adds 125 entries, up to 254, so the table stays below the size at which codes
        // become 9 bits wide.
        if (i % 126 == 0)
            codes.append(char(128));
        codes.append(char(1));
    }
    codes.append(char(129));
    // A block's length is a single byte, so the codes are cut into pieces of at most 255.
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        gif.append(char(block.size()));
        gif.append(block);
    }
    // A block of length 0 ends the picture data; the byte after it ends the file.
    gif.append(char(0));
    gif.append(char(0x3B));
    return gif;
}

class InsertImageTest : public ActiveDrawingTest {
protected:
    InsertImageTest()
    {
        // With more than 10 labels on the sheet, large pictures are reduced before they are
        // stored; tests that want full size change this number.
        MainModule::sheetLayout.intLabelPerSheet = 24;
        context.owner = &mainWindow;
        // This canvas is separate from the active one that receives the picture. The tests use it
        // to see that the command leaves its unit mode as it was.
        context.DrawCtl1 = &label;
        context.label = 0;
        context.DrawEnable = drawEnable;
        context.WriteImgDB = [this](const QString& path, int16_t labelNumber, int32_t objectId) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            stored.append({path, labelNumber, objectId, file.readAll()});
        };
    }

    // A picture file of that many pixels at 96 dpi.
    QString PictureFile(const QString& name, QSize pixels, const char* format)
    {
        QImage image(pixels, QImage::Format_RGB32);
        image.fill(QColor(200, 40, 40));
        // 96 dots per inch are 96 / 0.0254, about 3780 per metre. A pixel is then 15 twips, so 800
        // x 400 pixels make 12000 x 6000 twips.
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        const QString path = app.file(name);
        // Qt cannot save this format, so the filled image is passed over and the bytes are built
        // by hand.
        if (QByteArray(format) == "GIF")
            app.write(name, OneColourGif(pixels));
        else
            EXPECT_TRUE(image.save(path, format));
        return path;
    }

    struct Stored {
        QString path;
        int16_t label;
        int32_t objectId;
        QByteArray bytes;
    };

    drawctl::DrawCtl label;
    InsertImageContext context;
    QList<Stored> stored;
};

} // namespace

TEST(PictureScale, ThePictureFillsThePagesShorterSide)
{
    struct Case {
        QSize page;
        QSizeF picture;
        QSize placed;
    };
    // On the 60 x 50 page the 120 x 30 picture gets the full height of 50 and a width of 120 * 50
    // / 30 = 200, well past the page's edge: one side is filled and the other is not limited. In
    // the last case 60 / 16 * 6 = 22.5 goes down to 22, where 37.5 goes up to 38.
    const Case cases[] = {
        // Wide page: the height is filled.
        {{60, 50}, {120, 30}, {200, 50}},
        // Square page, the tie goes to the height unless the picture is wider.
        {{100, 100}, {40, 40}, {100, 100}},
        {{100, 100}, {50, 20}, {100, 40}},
        {{100, 100}, {20, 50}, {40, 100}},
        // Tall page: the width is filled, even when the picture runs below.
        {{50, 60}, {30, 120}, {50, 200}},
        {{50, 60}, {100, 10}, {50, 5}},
        // Halves to even: 60 / 16 * 10 = 37.5.
        {{60, 70}, {16, 10}, {60, 38}},
        {{60, 70}, {16, 6}, {60, 22}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaleToPage(c.page, c.picture), c.placed) << c.picture.width() << " x " << c.picture.height();
}

TEST(PictureScale, LargePicturesAreStoredReducedForSheetsOfManyLabels)
{
    struct Case {
        QSizeF twips;
        int labels;
        double factor;
    };
    // Both limits have to be passed before a copy shrinks: a side longer than 9000 twips (9000
    // stays, 9001 is reduced) and more than 10 labels. The factor is then 10 / labels, so 40
    // labels give 0.25.
    const Case cases[] = {
        {{12000, 6000}, 24, 10.0 / 24},
        {{12000, 6000}, 8, 1},
        {{12000, 6000}, 10, 1},
        {{6000, 12000}, 40, 0.25},
        {{9000, 9000}, 24, 1},
        {{9001, 100}, 24, 10.0 / 24},
        // No sheet layout to reduce for.
        {{12000, 6000}, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ReducedCopyFactor(c.twips, c.labels), c.factor) << c.twips.width() << " on " << c.labels;
}

TEST_F(InsertImageTest, ThePictureGoesOnThePageScaledAndItsReducedCopyIntoTheStore)
{
    canvas.ActivePage().setWidth(60);
    canvas.ActivePage().setHeight(50);
    // Set to something other than the default, so that the check further down can tell whether the
    // mode was restored.
    label.setUnitMode(drawctl::UnitMode::Pixels);
    const QString path = PictureFile(QStringLiteral("photo.bmp"), {800, 400}, "BMP");
    // The queued name is the prompt's answer; with an empty queue the prompt counts as cancelled.
    prompts.fileAnswers.enqueue(path);

    insertImage(context);

    ASSERT_EQ(prompts.openRequests.size(), 1);
    const CmnDialog::OpenFileRequest& asked = prompts.openRequests[0];
    EXPECT_EQ(asked.title, "Insert Image");
    EXPECT_EQ(asked.QtFilter(), "Image files (*.bmp *.gif *.jpg)");
    EXPECT_EQ(asked.flags, 5);
    EXPECT_TRUE(asked.hook);
    EXPECT_EQ(asked.owner, &mainWindow);

    ASSERT_EQ(Objects().Count(), 1);
    // Items count from 1.
    const drawctl::DrawObject picture = Objects().Item(1);
    EXPECT_EQ(picture.TypeCode(), drawctl::ShapeCode::Picture);
    EXPECT_EQ(picture.Left(), 0);
    EXPECT_EQ(picture.Top(), 0);
    EXPECT_EQ(picture.Height(), 50) << "the page's height, its shorter side, is filled";
    EXPECT_EQ(picture.Width(), 100);
    EXPECT_TRUE(picture.Protection().Pinned());
    EXPECT_FALSE(picture.Protection().Locked());
    EXPECT_EQ(label.UnitMode(), drawctl::UnitMode::Pixels) << "the label canvas's units are put back";

    // 12000 x 6000 twips on a sheet of 24 labels: stored at 10 / 24.
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].path, app.file(QStringLiteral("temp/tshrink.tmp")));
    EXPECT_EQ(stored[0].label, 0);
    EXPECT_EQ(stored[0].objectId, picture.ObjectId());
    EXPECT_EQ(stored[0].objectId, MainModule::lngNewObjId);
    QImage reduced;
    ASSERT_TRUE(reduced.loadFromData(stored[0].bytes));
    // 800 * 10 / 24 = 333.3 and 400 * 10 / 24 = 166.7, each rounded to the nearest pixel.
    EXPECT_EQ(reduced.size(), QSize(333, 167));
    // The name ends in .tmp, so the format has to be recognised from the file's content.
    EXPECT_EQ(QImageReader::imageFormat(stored[0].path), "bmp");
    // Drawing is switched off once and on again once, in that order.
    EXPECT_EQ(drawEnableCalls, QList<bool>({false, true}));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(InsertImageTest, FewLabelsOrSmallPicturesAreStoredAtFullSize)
{
    struct Case {
        QSize pixels;
        int16_t labels;
        const char* format;
        const char* name;
    };
    // Each case misses a limit for reduction: 8 labels are too few, 600 pixels are exactly 9000
    // twips, and 300 x 200 pixels are only 4500 x 3000 twips.
    const Case cases[] = {
        {{800, 400}, 8, "BMP", "wide.bmp"},
        {{600, 600}, 24, "JPG", "square.jpg"},
        {{300, 200}, 24, "GIF", "small.gif"},
    };
    for (const Case& c : cases) {
        MainModule::sheetLayout.intLabelPerSheet = c.labels;
        prompts.fileAnswers.enqueue(PictureFile(QString::fromLatin1(c.name), c.pixels, c.format));
        insertImage(context);
        ASSERT_FALSE(stored.isEmpty()) << c.name;
        QImage reduced;
        ASSERT_TRUE(reduced.loadFromData(stored.last().bytes)) << c.name;
        EXPECT_EQ(reduced.size(), c.pixels) << c.name;
    }
    EXPECT_EQ(Objects().Count(), 3);
}

// A metafile names its own size, 40 x 20 mm, which is scaled like any
// picture's; its reduced copy is a bitmap of what it draws.
TEST_F(InsertImageTest, WindowsMetafilesArePlacedLikeOtherPictures)
{
    canvas.ActivePage().setWidth(60);
    canvas.ActivePage().setHeight(50);
    for (const Metafiles::File& f : Metafiles::TwoShapesFiles()) {
        SCOPED_TRACE(f.name.toStdString());
        app.write(f.name, f.bytes);
        prompts.fileAnswers.enqueue(app.file(f.name));
        insertImage(context);
        // The message text is evaluated only when the check fails, so the list is not indexed
        // while it is empty.
        ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages[0].prompt.toStdString();

        const drawctl::DrawObject picture = Objects().Item(Objects().Count());
        EXPECT_EQ(picture.TypeCode(), drawctl::ShapeCode::Picture);
        EXPECT_EQ(picture.Height(), 50);
        // The height of 50 is filled, and 40 mm to 20 mm keeps its ratio: 40 * 50 / 20 = 100.
        EXPECT_EQ(picture.Width(), 100);
        ASSERT_FALSE(stored.isEmpty());
        EXPECT_EQ(stored.last().objectId, picture.ObjectId());
        QImage reduced;
        ASSERT_TRUE(reduced.loadFromData(stored.last().bytes));
        // 40 x 20 mm is 2268 x 1134 twips, small enough to keep: 151 x 76 pixels.
        EXPECT_EQ(reduced.size(), QSize(151, 76));
        // The two points lie at half height, a quarter and three quarters of the way across, one
        // in each shape.
        EXPECT_EQ(reduced.pixelColor(37, 38), Metafiles::Red);
        EXPECT_EQ(reduced.pixelColor(113, 38), Metafiles::Blue);
    }
}

TEST_F(InsertImageTest, TheReducedCopyGoesUnderTheLabelShown)
{
    context.label = 3;
    prompts.fileAnswers.enqueue(PictureFile(QStringLiteral("logo.bmp"), {40, 40}, "BMP"));
    insertImage(context);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].label, 3);
}

TEST_F(InsertImageTest, AFileThatIsNoPictureIsReportedAndAddsNothing)
{
    app.write(QStringLiteral("notes.jpg"), "these are words, not a picture");
    // A picture cut off after its first bytes.
    QFile whole(PictureFile(QStringLiteral("whole.jpg"), {200, 100}, "JPG"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // The first 20 bytes still begin like a real JPEG, so this file fails for its missing data and
    // not for its opening bytes, unlike the words in notes.jpg.
    app.write(QStringLiteral("cut.jpg"), whole.read(20));
    for (const char* name : {"notes.jpg", "cut.jpg"}) {
        prompts.fileAnswers.enqueue(app.file(QString::fromLatin1(name)));
        insertImage(context);
    }

    EXPECT_EQ(Objects().Count(), 0);
    EXPECT_TRUE(stored.isEmpty());
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_EQ(prompts.messages[0].prompt, "Invalid picture");
    EXPECT_EQ(prompts.messages[0].style, Prompts::vbCritical);
    EXPECT_EQ(app.read(QStringLiteral("error.log")).count("insertImage: <<Error!!>> : Invalid picture<<detail>> :"), 2);
    // Each failed attempt must switch drawing on again, or the canvas would stay off after the
    // message.
    EXPECT_EQ(drawEnableCalls, QList<bool>({false, true, false, true}));
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(label.UnitMode(), drawctl::UnitMode::DrawingUnits);
}

TEST_F(InsertImageTest, CancellingChangesNothing)
{
    label.setUnitMode(drawctl::UnitMode::Twips);
    // No file answer was queued, so the prompt returns as if cancelled.
    insertImage(context);
    ASSERT_EQ(prompts.fileCaptions, QStringList({"Insert Image"}));
    EXPECT_EQ(Objects().Count(), 0);
    EXPECT_TRUE(stored.isEmpty());
    EXPECT_TRUE(drawEnableCalls.isEmpty()) << "the canvases were never switched off";
    EXPECT_EQ(label.UnitMode(), drawctl::UnitMode::Twips);
    EXPECT_FALSE(QFile::exists(app.file(QStringLiteral("temp/tshrink.tmp"))));
    EXPECT_TRUE(prompts.messages.isEmpty());
}
