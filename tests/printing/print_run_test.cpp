// The print run on an open project, printing into a PDF file that is then
// read back as a reader sees it: its pages, the marks on them, its text.

#include "print_run_fixture.h"
#include "calibration_fixture.h"
#include "editor/StatusPathLabel.h"

#include "core/main_module.h"
#include "drawctl/drawing_picture.h"
#include "drawctl/widgets/drawctl.h"
#include "pdf_probe.h"
#include "printctl/printctl.h"
#include "printing/frmProgressPrint.h"
#include "printing/label_picture.h"
#include "printing/MDIPrintPreview.h"
#include "printing/frmPagePreview.h"
#include "printing/preview_state.h"
#include "printing/print_preview.h"
#include "printing/print_run.h"
#include "printing/printer_calibration.h"
#include "printing/sheet_slots.h"
#include "project/label_project.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QTest>
#include <QProgressBar>
#include <QToolButton>
#include <QTabBar>
#include "support/shown_windows.h"
#include <gtest/gtest.h>

namespace {

constexpr int Dpi = 300;

// The label's box on the sheet, uncorrected.
QRectF SlotMm(const SheetSpec& s, int slot)
{
    const int col = slot % s.cols, row = slot / s.cols;
    return QRectF(s.offsetCol + col * (s.width + s.spaceCol), s.offsetRow + row * (s.height + s.spaceRow), s.width,
                  s.height);
}

// The marks within a millimetre around a slot.
QRectF MarksAround(const QImage& page, const QRectF& slot)
{
    return DarkBoxMm(page, Dpi, slot.adjusted(-1, -1, 1, 1));
}

void ExpectNear(const QRectF& got, const QRectF& expected, double tolerance)
{
    EXPECT_NEAR(got.left(), expected.left(), tolerance);
    EXPECT_NEAR(got.top(), expected.top(), tolerance);
    EXPECT_NEAR(got.right(), expected.right(), tolerance);
    EXPECT_NEAR(got.bottom(), expected.bottom(), tolerance);
}

QStringList Messages(const ScriptedPrompts& prompts)
{
    QStringList texts;
    for (const ShownMessage& m : prompts.messages)
        texts << m.prompt;
    return texts;
}

// The words of a page, in reading order.
QStringList WordsOn(const QString& pdf, int page)
{
    QStringList texts;
    for (const PdfWord& w : PdfWords(pdf))
        if (w.page == page)
            texts << w.text;
    return texts;
}

// The words inside each of the first `count` slots of a page, joined by blanks.
QStringList SlotTexts(const QString& pdf, int page, const SheetSpec& sheet, int count)
{
    const QList<PdfWord> words = PdfWords(pdf);
    QStringList texts;
    for (int slot = 0; slot < count; ++slot) {
        QStringList inside;
        for (const PdfWord& w : words)
            if (w.page == page && SlotMm(sheet, slot).contains(w.boxMm.center()))
                inside << w.text;
        texts << inside.join(u' ');
    }
    return texts;
}

const QString NotFound = QStringLiteral("Not Found Printer Calibrate value");

} // namespace

// A full sheet ends the document; the start position applies to the first
// sheet only. The "PDF" printer makes each document a page of one file.
TEST_F(PrintRunTest, TwoByFiveFromPositionFourIsSevenLabelsThenOne)
{
    const SheetSpec sheet = TwoByFive();
    OpenProject({{{}}}, sheet);
    AddBox(0, 0, 50, 25);
    Print(MasterOnly(8, 4));

    ASSERT_EQ(PdfPageCount(pdfFile()), 2);
    const QImage first = RenderPdfPage(pdfFile(), 1, Dpi);
    for (int slot = 0; slot < 10; ++slot) {
        SCOPED_TRACE(slot);
        const QRectF marks = MarksAround(first, SlotMm(sheet, slot));
        if (slot < 3)
            EXPECT_TRUE(marks.isEmpty());
        else
            ExpectNear(marks, SlotMm(sheet, slot), 0.2);
    }
    const QImage second = RenderPdfPage(pdfFile(), 2, Dpi);
    ExpectNear(MarksAround(second, SlotMm(sheet, 0)), SlotMm(sheet, 0), 0.2);
    for (int slot = 1; slot < 10; ++slot)
        EXPECT_TRUE(MarksAround(second, SlotMm(sheet, slot)).isEmpty()) << slot;
    EXPECT_EQ(Messages(prompts), QStringList{NotFound});
    EXPECT_EQ(PdfPageSizeMm(pdfFile(), 1).toSize(), QSize(210, 297));
}

// The calibration widens the pitch and moves the sheet; the drawn label keeps
// its size. Slot 3 of a 2-column sheet with spaces 5, width 50, offset 10 and
// corrections 0.5, 0.2 and -1 lies at x = 64.7 mm. The printer's row is found
// whatever the letter case of its name.
// The status bar names the PDF a run wrote, so the user can find it.
TEST_F(PrintRunTest, TheStatusBarNamesThePdfWritten)
{
    OpenProject({{{}}}, TwoByFive());
    AddBox(0, 0, 50, 25);
    Print(MasterOnly(2));
    ASSERT_EQ(PdfPageCount(pdfFile()), 1);
    EXPECT_EQ(window->findChild<StatusPathLabel*>()->fullText(), QStringLiteral("Printed to ") + pdfFile());
}

TEST_F(PrintRunTest, TheCalibrationOfThePrinterMovesEveryLabel)
{
    SheetSpec sheet = TwoByFive();
    sheet.offsetRow = 12;
    OpenProject({{{}}}, sheet);
    AddBox(0, 0, 50, 25);
    // MarginL, MarginT, SpaceCol, SpaceRow, LabelW, LabelH.
    AddCalibration(QStringLiteral("pdf"), {-1, 0.5, 0.5, 0.25, 0.2, 0.1});
    Print(MasterOnly(4));

    EXPECT_TRUE(prompts.messages.isEmpty()) << Messages(prompts).join(u'|').toStdString();
    const QImage page = RenderPdfPage(pdfFile(), 1, 600);
    auto marks = [&](const QRectF& near) { return DarkBoxMm(page, 600, near.adjusted(-2, -2, 2, 2)); };
    // Slot 3: column 1, row 1.
    const QRectF slot3 = marks(SlotMm(sheet, 3));
    EXPECT_NEAR(slot3.left(), 64.7, 0.05);
    EXPECT_NEAR(slot3.width(), 50, 0.05);
    EXPECT_NEAR(slot3.top(), (3 + 25 + 0.25 + 0.1) * 1 + 12 + 0.5, 0.05);
    EXPECT_NEAR(slot3.height(), 25, 0.05);
    const QRectF slot0 = marks(SlotMm(sheet, 0));
    EXPECT_NEAR(slot0.left(), 9, 0.05);
    EXPECT_NEAR(slot0.top(), 12.5, 0.05);
    EXPECT_DOUBLE_EQ(Calibration::printerCalibration.dblCalMarginL, -1);
}

TEST_F(PrintRunTest, WithoutACalibrationRowTheLabelsLieWhereTheSheetSays)
{
    const SheetSpec sheet = TwoByFive();
    OpenProject({{{}}}, sheet);
    AddBox(0, 0, 50, 25);
    AddCalibration(QStringLiteral("Another Printer"), {5, 5, 5, 5, 5, 5});
    Print(MasterOnly(2));

    EXPECT_EQ(Messages(prompts), QStringList{NotFound});
    const QImage page = RenderPdfPage(pdfFile(), 1, Dpi);
    ExpectNear(MarksAround(page, SlotMm(sheet, 1)), SlotMm(sheet, 1), 0.1);
}

// Lost settings print as a printer without a calibration does, after one
// note: the run goes on and is no failure.
TEST_F(PrintRunTest, LostSettingsPrintWithoutCorrectionsAfterOneNote)
{
    const SheetSpec sheet = TwoByFive();
    OpenProject({{{}}}, sheet);
    AddBox(0, 0, 50, 25);
    for (const LostSettings& lost : LostSettingsCases()) {
        SCOPED_TRACE(lost.name);
        lost.loseIt(app.file(QStringLiteral("marquill.ini")));
        prompts.messages.clear();
        QFile::remove(pdfFile());
        Print(MasterOnly(2));

        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_TRUE(prompts.messages[0].prompt.startsWith(QStringLiteral("The printer calibration file")))
            << prompts.messages[0].prompt.toStdString();
        EXPECT_TRUE(prompts.messages[0].prompt.endsWith(
            QStringLiteral("The labels are placed without corrections; Page Custom makes the file anew.")));
        const QImage page = RenderPdfPage(pdfFile(), 1, Dpi);
        for (int slot = 0; slot < 2; ++slot)
            ExpectNear(MarksAround(page, SlotMm(sheet, slot)), SlotMm(sheet, slot), 0.1);
    }
    EXPECT_TRUE(ErrorLogLines(app).isEmpty()) << ErrorLogLines(app).join(u'\n').toStdString();
}

// A rebuild of the settings that the program's end stopped leaves a scratch
// copy and its journal beside the program; the next start removes them.
TEST_F(PrintRunTest, TheStartRemovesTheScratchCopyOfAStoppedRebuild)
{
    app.write(QStringLiteral("labeltmp.ini"), "half a database");
    app.write(QStringLiteral("labeltmp.ini-journal"), "a journal of it");
    OpenProject({{{}}});
    EXPECT_FALSE(QFile::exists(app.file(QStringLiteral("labeltmp.ini"))));
    EXPECT_FALSE(QFile::exists(app.file(QStringLiteral("labeltmp.ini-journal"))));
}

// All designed labels, for each record in turn; the serial count counts
// labels, not records; the date field is written once for the run.
TEST_F(PrintRunTest, AllLabelsForEachRecordWithTheSerialCountingLabels)
{
    OpenProject({{{"serial"}}, {{"L1"}}, {{"L2"}}, {{"L3"}}});
    AddMergeField(QStringLiteral("Name"), 2, 20);
    SetMergeData({QStringLiteral("Id"), QStringLiteral("Name")},
                 {{"1", "Ann"}, {"2", "Bob"}, {"3", "Cy"}, {"4", "Di"}, {"5", "Eve"}, {"6", "Fay"}});
    PrintRunSettings s;
    s.intPrintMode = PrintRunSettings::AllLabels;
    s.intFirstLabel = 1;
    s.intLastLabel = 4;
    s.intLabelsPerSet = 3;
    s.intStartRecord = 5;
    s.intEndRecord = 6;
    s.intStartPosition = 1;
    s.intPrintTotal = 6;
    Print(s);

    ASSERT_EQ(PdfPageCount(pdfFile()), 1);
    // Each label: the serial (object 1 of the master), its own text, the name.
    EXPECT_EQ(SlotTexts(pdfFile(), 1, SheetSpec(), 7),
              (QStringList{"A-001 L1 Eve", "A-002 L2 Eve", "A-003 L3 Eve", "A-004 L1 Fay", "A-005 L2 Fay",
                           "A-006 L3 Fay", ""}));

    // Afterwards the master shows its fields again, and the page shown is the
    // master, from its page database.
    const drawctl::Objects objects = master().ActivePage().Objects();
    EXPECT_EQ(objects.Item(1).Text().Value(), QStringLiteral("serial"));
    EXPECT_EQ(objects.Item(2).Text().Value(), QStringLiteral("<Name>"));
    EXPECT_EQ(window->Project->intCurSelectTab, 1);
    EXPECT_TRUE(window->DrawCtl2->isVisible());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(ErrorLogLines(app).isEmpty());
}

// Past the last record the merge fields print blank; a field the merge data
// lacks ends the run.
TEST_F(PrintRunTest, MergeFieldsPastTheLastRecordAreBlankAndAMissingFieldEndsTheRun)
{
    OpenProject({{{"Card"}}});
    AddMergeField(QStringLiteral("Name"), 2, 20);
    SetMergeData({QStringLiteral("Name")}, {{"Ann"}, {"Bob"}});
    PrintRunSettings s = MasterOnly(3);
    s.intEndRecord = 2;
    Print(s);
    // The card's first text is its serial number.
    EXPECT_EQ(SlotTexts(pdfFile(), 1, SheetSpec(), 3), (QStringList{"A-001 Ann", "A-002 Bob", "A-003"}));

    QFile::remove(pdfFile());
    prompts.messages.clear();
    AddMergeField(QStringLiteral("Town"), 2, 30);
    Print(s);
    EXPECT_FALSE(QFile::exists(pdfFile()));
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_EQ(prompts.messages[1].prompt, QStringLiteral("The merge database has no field \"Town\"."));
    const QStringList log = ErrorLogLines(app);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains(QStringLiteral(" , printLabel: <<Error!!>> : "))) << log[0].toStdString();
    // The master is as before the run.
    EXPECT_EQ(master().ActivePage().Objects().Item(2).Text().Value(), QStringLiteral("<Name>"));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->DrawCtl2->RedrawEnabled());
}

// The disc sheet leaves the master's objects 1 and 3 off every label; the
// master has them again afterwards. Its labels print as 600-dpi rasters.
TEST_F(PrintRunTest, TheDiscSheetLeavesOutObjectsOneAndThree)
{
    const SheetSpec sheet = TwoByFive();
    OpenProject({{{"X1", "X2", "X3", "X4"}}}, sheet, QStringLiteral("QV212CD"));
    const drawctl::Objects objects = master().ActivePage().Objects();
    const QPointF places[] = {{2, 2}, {26, 2}, {2, 14}, {26, 14}};
    for (int id = 1; id <= 4; ++id) {
        objects.ItemById(id).Text().Font().setSize(20);
        objects.ItemById(id).PlaceAt(places[id - 1].x(), places[id - 1].y());
    }
    Print(MasterOnly(2));

    ASSERT_TRUE(window->windowTitle().contains(QStringLiteral("QV212CD")));
    const QImage page = RenderPdfPage(pdfFile(), 1, Dpi);
    for (int slot = 0; slot < 2; ++slot) {
        const QPointF at = SlotMm(sheet, slot).topLeft();
        for (int id = 1; id <= 4; ++id) {
            const QRectF near(at + places[id - 1], QSizeF(20, 9));
            EXPECT_EQ(DarkBoxMm(page, Dpi, near).isEmpty(), id == 1 || id == 3) << "slot " << slot << " object " << id;
        }
    }
    // The labels went as 600-dpi rasters, not as drawings.
    const auto* picture = dynamic_cast<const LabelPicture*>(window->PrintCtl1->Picture().get());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Drawing(), nullptr);
    EXPECT_EQ(picture->Raster().width(), qRound(50 / 25.4 * 600));
    EXPECT_TRUE(WordsOn(pdfFile(), 1).isEmpty());
    // The master has all four again.
    EXPECT_EQ(objects.Count(), 4);
    EXPECT_EQ(objects.ItemById(1).Text().Value(), QStringLiteral("X1"));
    EXPECT_EQ(objects.ItemById(3).Text().Value(), QStringLiteral("X3"));
}

// The objects left off are the master's: a label's own objects 1 and 3,
// composed beside them, print.
TEST_F(PrintRunTest, TheDiscSheetKeepsALabelsOwnObjectsOneAndThree)
{
    const SheetSpec sheet = TwoByFive();
    OpenProject({{{"X1", "X2", "X3", "X4"}}, {{"L1", "L2", "L3"}}}, sheet, QStringLiteral("QV212CD"));
    const QPointF masterPlaces[] = {{2, 2}, {26, 2}, {2, 14}, {26, 14}};
    const drawctl::Objects objects = master().ActivePage().Objects();
    for (int id = 1; id <= 4; ++id) {
        objects.ItemById(id).Text().Font().setSize(10);
        objects.ItemById(id).PlaceAt(masterPlaces[id - 1].x(), masterPlaces[id - 1].y());
    }
    window->btnMovePage[2]->click();
    const QPointF labelPlaces[] = {{14, 8}, {38, 8}, {38, 19}};
    const drawctl::Objects own = window->DrawCtl1->ActivePage().Objects();
    for (int id = 1; id <= 3; ++id) {
        ASSERT_FALSE(own.ItemById(id).Protection().Locked());
        own.ItemById(id).Text().Font().setSize(10);
        own.ItemById(id).PlaceAt(labelPlaces[id - 1].x(), labelPlaces[id - 1].y());
    }
    PrintRunSettings s = MasterOnly(1);
    s.intPrintMode = PrintRunSettings::CurrentLabel;
    s.intFirstLabel = 1;
    s.intLastLabel = 2;
    Print(s);

    const QImage page = RenderPdfPage(pdfFile(), 1, Dpi);
    const QPointF at = SlotMm(sheet, 0).topLeft();
    for (int id = 1; id <= 4; ++id)
        EXPECT_EQ(DarkBoxMm(page, Dpi, QRectF(at + masterPlaces[id - 1], QSizeF(10, 5))).isEmpty(), id == 1 || id == 3)
            << "master object " << id;
    for (int id = 1; id <= 3; ++id)
        EXPECT_FALSE(DarkBoxMm(page, Dpi, QRectF(at + labelPlaces[id - 1], QSizeF(10, 5))).isEmpty())
            << "label object " << id;
}

// What a project prints is its own: a folder named like the codes of the
// special sheets changes neither the printed page nor the preview.
TEST_F(PrintRunTest, TheFolderOfAProjectChangesNothingItPrints)
{
    const SheetSpec sheet = TwoByFive();
    AddCalibration(QStringLiteral("PDF"), {});
    struct Printed {
        QImage page;
        QStringList words;
        QImage preview;
    };
    auto printFrom = [&](const QString& file, const QStringList& texts, Printed& printed) {
        ASSERT_NO_FATAL_FAILURE(OpenProject({{texts}}, sheet, QStringLiteral("QV221"), file));
        ASSERT_TRUE(window->windowTitle().endsWith(app.file(file))) << window->windowTitle().toStdString();
        const drawctl::Objects objects = master().ActivePage().Objects();
        for (int id = 1; id <= objects.Count(); ++id)
            objects.ItemById(id).PlaceAt(2 + (id - 1) % 2 * 24, 2 + (id - 1) / 2 * 12);
        Print(MasterOnly(2));
        ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.first().prompt.toStdString();
        printed.page = RenderPdfPage(pdfFile(), 1, Dpi);
        printed.words = WordsOn(pdfFile(), 1);

        PrintSettings::settings = MasterOnly(2);
        Preview::state.blPreviewActive = false;
        window->Printing->saveBeforePrint();
        window->Previewing->PrintPreview(1);
        ASSERT_NE(window->Previewing->Window(), nullptr);
        printed.preview = window->Previewing->Window()->PagePreview->Image1Picture();
        ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.first().prompt.toStdString();
    };

    const QStringList four = {QStringLiteral("Title"), QStringLiteral("Price"), QStringLiteral("Logo"),
                              QStringLiteral("Note")};
    const struct {
        QString folder;
        QStringList texts;
    } cases[] = {
        {QStringLiteral("QV212CD labels"), four},
        {QStringLiteral("QV211 QV214 QV218"), four},
        // The disc sheet's objects 1 and 3 are not looked for.
        {QStringLiteral("QV212CD labels"), {QStringLiteral("Only")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.toStdString() + " " + c.texts.join(u' ').toStdString());
        Printed plain, named;
        ASSERT_NO_FATAL_FAILURE(printFrom(QStringLiteral("plain/labels.lbl"), c.texts, plain));
        ASSERT_NO_FATAL_FAILURE(printFrom(c.folder + QStringLiteral("/labels.lbl"), c.texts, named));
        // Every object printed, as text (object 1 is a serial field).
        QStringList printed;
        for (const QString& serial : {QStringLiteral("A-001"), QStringLiteral("A-002")})
            printed << serial << c.texts.mid(1);
        QStringList words = named.words;
        words.sort();
        printed.sort();
        EXPECT_EQ(words, printed);
        EXPECT_EQ(named.words, plain.words);
        EXPECT_TRUE(named.page == plain.page);
        EXPECT_FALSE(named.preview.isNull());
        EXPECT_TRUE(named.preview == plain.preview);
    }
}

// A landscape project prints its columns as rows on a landscape page; the
// layout reads as before afterwards.
TEST_F(PrintRunTest, ALandscapeProjectPrintsFiveColumnsOfTwoRowsAndRestoresItsLayout)
{
    SheetSpec sheet = TwoByFive();
    sheet.landscape = true;
    OpenProject({{{}}}, sheet);
    ASSERT_TRUE(window->DrawCtl1->ActivePage().Landscape());
    AddBox(0, 0, 25, 50);   // the label turned: 25 wide, 50 high on the landscape page
    Print(MasterOnly(10));

    ASSERT_EQ(PdfPageCount(pdfFile()), 1);
    EXPECT_EQ(PdfPageSizeMm(pdfFile(), 1).toSize(), QSize(297, 210));
    const QImage page = RenderPdfPage(pdfFile(), 1, Dpi);
    // Exchanged: 5 columns 25 mm wide 3 mm apart from 12 mm, 2 rows 50 mm
    // high 5 mm apart from 10 mm.
    for (int slot = 0; slot < 10; ++slot) {
        const QRectF expected(12 + (slot % 5) * 28.0, 10 + (slot / 5) * 55.0, 25, 50);
        ExpectNear(MarksAround(page, expected), expected, 0.2);
    }
    const SheetLayout& layout = MainModule::sheetLayout;
    EXPECT_EQ(layout.intNumCol, 2);
    EXPECT_EQ(layout.intNumRow, 5);
    EXPECT_DOUBLE_EQ(layout.dblLabelW, 50);
    EXPECT_DOUBLE_EQ(layout.dblOffsetCol, 10);
}

// A landscape run on a printer with a calibration: the corrections, measured
// on the portrait sheet, turn with the page, so that each label lies on the
// sheet where the portrait run puts it once the printer has turned the page
// onto the sheet.
TEST_F(PrintRunTest, ALandscapeRunTurnsTheCalibrationWithThePage)
{
    // Two columns of seven labels 99.1 x 38.1 mm, even margins on A4.
    SheetSpec sheet;
    sheet.cols = 2;
    sheet.rows = 7;
    sheet.offsetCol = 4.65;
    sheet.offsetRow = 15.15;
    sheet.spaceCol = 2.5;
    sheet.spaceRow = 0;
    sheet.width = 99.1;
    sheet.height = 38.1;
    sheet.landscape = true;
    OpenProject({{{}}}, sheet);
    AddBox(5, 5, 20, 80);   // inside the turned label, 38.1 wide and 99.1 high
    // MarginL, MarginT, SpaceCol, SpaceRow, LabelW, LabelH.
    AddCalibration(QStringLiteral("PDF"), {2, 1, 0.5, 0.25, 0, 0.1});
    Print(MasterOnly(14));

    EXPECT_TRUE(prompts.messages.isEmpty()) << Messages(prompts).join(u'|').toStdString();
    ASSERT_EQ(PdfPageCount(pdfFile()), 1);
    ASSERT_EQ(PdfPageSizeMm(pdfFile(), 1).toSize(), QSize(297, 210));
    // To look at the page: MARQUILL_LOOK_AT=<folder>.
    if (const QString folder = qEnvironmentVariable("MARQUILL_LOOK_AT"); !folder.isEmpty())
        QFile::copy(pdfFile(), QDir(folder).filePath(QStringLiteral("landscape_calibrated.pdf")));
    const QImage page = RenderPdfPage(pdfFile(), 1, 600);
    for (int slot = 0; slot < 14; ++slot) {
        SCOPED_TRACE(slot);
        // On the page: seven columns, 38.1 + 0.25 + 0.1 mm apart, moved back
        // by the top margin and by what the wider pitch adds below the first
        // column; two rows, 99.1 + 2.5 + 0.5 mm apart, moved by the left
        // margin.
        const int col = slot % 7, row = slot / 7;
        const QPointF label(15.15 + 38.45 * col - 1 - 6 * 0.35, 4.65 + 102.1 * row + 2);
        const QRectF expected(label + QPointF(5, 5), QSizeF(20, 80));
        const QRectF marks = DarkBoxMm(page, 600, expected.adjusted(-1.5, -1.5, 1.5, 1.5));
        ExpectNear(marks, expected, 0.05);
        // Turned onto the sheet (the page's top along the sheet's left edge),
        // the label is the portrait run's label of sheet column `row` and
        // sheet row 6 - col, calibrated as that run calibrates it.
        const QPointF onSheet(marks.top() - 5, 297 - (marks.left() - 5 + 38.1));
        EXPECT_NEAR(onSheet.x(), 4.65 + (99.1 + 2.5 + 0.5) * row + 2, 0.05);
        EXPECT_NEAR(onSheet.y(), 15.15 + (38.1 + 0.25 + 0.1) * (6 - col) + 1, 0.05);
    }
    // The layout and the calibration as before the run.
    EXPECT_EQ(MainModule::sheetLayout.intNumCol, 2);
    EXPECT_DOUBLE_EQ(MainModule::sheetLayout.dblOffsetCol, 4.65);
}

// What goes to the print control: the master itself for the master alone;
// the composed label for the current label, the master's objects in it as
// locked copies. Nothing is left in the working folder for it.
TEST_F(PrintRunTest, TheMasterAloneIsExportedFromTheMasterCanvas)
{
    OpenProject({{{"Shop"}}, {{"Apples"}}});
    AddCalibration(QStringLiteral("PDF"), {});
    auto exported = [&] {
        const auto* picture = dynamic_cast<const LabelPicture*>(window->PrintCtl1->Picture().get());
        EXPECT_TRUE(picture && picture->Drawing());
        EXPECT_EQ(picture ? picture->Size() : QSizeF(), QSizeF(63.5, 38.1));
        EXPECT_FALSE(QFile::exists(app.file(QStringLiteral("temp/prnttmp.bmp"))));
        return picture && picture->Drawing() ? picture->Drawing()->objects : QList<drawctl::ObjectData>();
    };

    Print(MasterOnly(1));
    QList<drawctl::ObjectData> objects = exported();
    ASSERT_EQ(objects.size(), 1);
    EXPECT_EQ(objects[0].id, 1);
    EXPECT_FALSE(objects[0].protection.locked);

    PrintRunSettings current = MasterOnly(1);
    current.intPrintMode = PrintRunSettings::CurrentLabel;
    Print(current);
    objects = exported();
    ASSERT_EQ(objects.size(), 1);
    EXPECT_TRUE(objects[0].protection.locked);
    EXPECT_EQ(objects[0].text, QStringLiteral("A-001"));

    // The current label, shown: its own objects over the master's.
    window->btnMovePage[2]->click();
    ASSERT_EQ(window->Project->intCurSelectTab, 2);
    current.intFirstLabel = current.intLastLabel = 1;
    Print(current);
    objects = exported();
    ASSERT_EQ(objects.size(), 2);
    EXPECT_EQ(objects[1].text, QStringLiteral("Apples"));
    EXPECT_EQ(window->Project->intCurSelectTab, 2);
    EXPECT_TRUE(window->DrawCtl1->isVisible());
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// The page being edited is flushed before the run, and links to merge fields
// whose object has gone are dropped; a serial whose object has gone is left
// out and stops nothing.
TEST_F(PrintRunTest, TheShownPageIsFlushedAndFieldsWithoutTheirObjectAreLeftOut)
{
    OpenProject({{{"Shop"}}, {{"Apples"}}});
    AddCalibration(QStringLiteral("PDF"), {});
    const int32_t gone = AddMergeField(QStringLiteral("Name"), 2, 20);
    master().ActivePage().Objects().ItemById(gone).Delete();
    master().ActivePage().Objects().ItemById(1).Delete();   // the serial's object
    window->btnMovePage[2]->click();
    window->DrawCtl1->ActivePage().Objects().AddText(QStringLiteral("Pears"), 2, 20);

    PrintRunSettings s = MasterOnly(1);
    s.intPrintMode = PrintRunSettings::CurrentLabel;
    s.intFirstLabel = s.intLastLabel = 1;
    Print(s);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.value(0).prompt.toStdString();
    EXPECT_EQ(SlotTexts(pdfFile(), 1, SheetSpec(), 1), QStringList{"Apples Pears"});
    EXPECT_EQ(window->Project->rs3.RecordCount(), 0);
}

// The run shows its progress window over everything else while it places
// the labels, and closes it afterwards.
TEST_F(PrintRunTest, TheProgressWindowCountsTheLabels)
{
    OpenProject({{{"Shop"}}});
    // The calibration's message (no row for the printer) comes when the
    // progress window is up and no label has been placed: look then.
    struct Looking : Prompts::MessageBoxPrompter {
        QString caption;
        int maximum = -1, value = -1;
        bool visible = false;
        int MsgBox(const QString&, int, const QString&) override
        {
            if (auto* progress = ShownWindow<frmProgressPrint>()) {
                visible = true;
                caption = progress->windowTitle();
                maximum = progress->ProgressBar1->maximum();
                value = progress->ProgressBar1->value();
            }
            return Prompts::vbOK;
        }
    } looking;
    Prompts::SetMessageBoxPrompter(&looking);
    Print(MasterOnly(5));
    Prompts::SetMessageBoxPrompter(&prompts);

    EXPECT_TRUE(looking.visible);
    EXPECT_EQ(looking.caption, QStringLiteral("Printing Progress"));
    EXPECT_EQ(looking.maximum, 5);
    EXPECT_EQ(looking.value, 0);
    EXPECT_EQ(ShownWindow<frmProgressPrint>(), nullptr);

    frmProgressPrint progress;
    EXPECT_EQ(progress.size(), QSize(244, 44));   // 3660 x 660 twips
    progress.ProgressBar1->setRange(0, 3);
    progress.Step();
    progress.Step();
    EXPECT_EQ(progress.ProgressBar1->value(), 2);

    // A run of many labels repaints the bar about 30 times a second, not for
    // every label, and paints its end.
    struct PaintCount : QObject {
        int paints = 0;
        int lastPainted = -1;
        QProgressBar* bar = nullptr;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                ++paints;
                lastPainted = bar->value();
            }
            return false;
        }
    } count;
    frmProgressPrint shown;
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    count.bar = shown.ProgressBar1;
    shown.ProgressBar1->installEventFilter(&count);
    shown.ProgressBar1->setRange(0, 20000);
    QElapsedTimer clock;
    clock.start();
    for (int label = 0; label < 20000; ++label)
        shown.Step();
    const double seconds = clock.elapsed() / 1000.0;
    EXPECT_EQ(shown.ProgressBar1->value(), 20000);
    EXPECT_EQ(count.lastPainted, 20000);
    // Each frame paints the bar at most twice: for its new value, and with
    // the window.
    EXPECT_LE(count.paints, 2 * (2 + int(seconds * 31))) << seconds << " s";
}

// A printer that fails is reported once under the run's name, the run ends
// through its failure path, and no PDF file is left half written: a file of
// that name from before stays as it was.
TEST_F(PrintRunTest, APrinterThatFailsEndsTheRunAndLeavesNoHalfWrittenPdf)
{
    OpenProject({{{"Shop"}}});
    AddCalibration(QStringLiteral("PDF"), {});
    AddMergeField(QStringLiteral("Name"), 2, 20);
    QList<QStringList> records;
    for (int i = 1; i <= 25; ++i)
        records.append({QStringLiteral("N%1").arg(i)});
    SetMergeData({QStringLiteral("Name")}, records);

    // A folder that is not there.
    window->PrintCtl1->setPdfFileName(app.file(QStringLiteral("missing/labels.pdf")));
    PrintRunSettings s = MasterOnly(3);
    s.intEndRecord = 25;
    Print(s);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].prompt.contains(QStringLiteral("missing/labels.pdf")))
        << prompts.messages[0].prompt.toStdString();
    EXPECT_TRUE(prompts.messages[0].prompt.contains(QStringLiteral("cannot be written")));
    EXPECT_EQ(prompts.messages[0].style & 0xF0, 16);
    QStringList log = ErrorLogLines(app);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains(QStringLiteral(" , printLabel: <<Error!!>> : Printer error<<detail>> :")))
        << log[0].toStdString();
    EXPECT_FALSE(QFile::exists(app.file(QStringLiteral("missing/labels.pdf"))));
    EXPECT_FALSE(window->PrintCtl1->RunOpen());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->DrawCtl2->RedrawEnabled());
    EXPECT_EQ(master().ActivePage().Objects().Item(2).Text().Value(), QStringLiteral("<Name>"));

    // The run fails on its second sheet: record 26 is not there. The first
    // sheet went nowhere, the earlier file stays.
    window->PrintCtl1->setPdfFileName(pdfFile());
    QFile before(pdfFile());
    ASSERT_TRUE(before.open(QIODevice::WriteOnly));
    before.write("an earlier run");
    before.close();
    prompts.messages.clear();
    s.intPrintTotal = 30;
    s.intEndRecord = 30;
    Print(s);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(app.read(QStringLiteral("out/Marquill Print.pdf")), QStringLiteral("an earlier run"));
    EXPECT_EQ(QDir(app.file(QStringLiteral("out"))).entryList(QDir::Files), QStringList{"Marquill Print.pdf"});
    log = ErrorLogLines(app);
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[1].contains(QStringLiteral(" , printLabel: <<Error!!>> : Subscript out of range")))
        << log[1].toStdString();
    EXPECT_FALSE(window->PrintCtl1->RunOpen());
}

// A run of no labels sends no sheet.
TEST_F(PrintRunTest, ARunOfNoLabelsPrintsNothing)
{
    OpenProject({{{"Shop"}}});
    AddCalibration(QStringLiteral("PDF"), {});
    Print(MasterOnly(0));
    EXPECT_FALSE(QFile::exists(pdfFile()));
    EXPECT_EQ(Messages(prompts), QStringList{"Nothing was printed: the print settings give no labels to print."});
    EXPECT_TRUE(ErrorLogLines(app).isEmpty());
}

// A start position the sheet does not have prints nothing and says why.
TEST_F(PrintRunTest, AStartPositionOffTheSheetIsRefused)
{
    OpenProject({{{"Shop"}}});
    AddCalibration(QStringLiteral("PDF"), {});
    for (const int16_t start : {int16_t(0), int16_t(22)}) {
        prompts.messages.clear();
        Print(MasterOnly(3, start));
        ASSERT_EQ(prompts.messages.size(), 1) << start;
        EXPECT_EQ(prompts.messages[0].prompt,
                  QStringLiteral("The start position %1 is not on the sheet: its labels are 1 to 21.").arg(start));
        EXPECT_FALSE(QFile::exists(pdfFile()));
        EXPECT_TRUE(window->isEnabled());
    }
    EXPECT_EQ(ErrorLogLines(app).size(), 2);
    Print(MasterOnly(3, 21));
    EXPECT_EQ(PdfPageCount(pdfFile()), 2);
}

// A label's page database that cannot be opened ends the run, reported as the
// run's failure; the master shown stays as it was.
TEST_F(PrintRunTest, ALabelThatCannotBeOpenedEndsTheRun)
{
    OpenProject({{{"Shop"}}, {{"Apples"}}});
    AddCalibration(QStringLiteral("PDF"), {});
    ASSERT_TRUE(QFile::remove(app.file(QStringLiteral("temp/subpak1.tmp"))));
    PrintRunSettings s = MasterOnly(2);
    s.intPrintMode = PrintRunSettings::AllLabels;
    s.intFirstLabel = 1;
    s.intLastLabel = 2;
    Print(s);
    ASSERT_EQ(prompts.messages.size(), 1);
    const QStringList log = ErrorLogLines(app);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains(QStringLiteral(" , printLabel: <<Error!!>> : "))) << log[0].toStdString();
    EXPECT_FALSE(QFile::exists(pdfFile()));
    EXPECT_EQ(window->Project->intCurSelectTab, 1);
    EXPECT_EQ(master().ActivePage().Objects().Item(1).Text().Value(), QStringLiteral("Shop"));
    EXPECT_TRUE(window->DrawCtl2->isVisible());
}

// A label whose drawing cannot be read ends the run, and the preview's
// rendering, with a message that names the label, as the editor names it.
TEST_F(PrintRunTest, ALabelWhoseDrawingCannotBeReadIsNamed)
{
    OpenProject({{{"Shop"}}, {{"Apples"}}, {{"Pears"}}});
    AddCalibration(QStringLiteral("PDF"), {});
    DamageDrawing(app.file(QStringLiteral("temp/subpak2.tmp")), QStringLiteral("PicTable"), 0);
    DamageDrawing(app.file(QStringLiteral("temp/thumb_2.tmp")), QStringLiteral("PicTable"), 0);
    PrintRunSettings s = MasterOnly(2);
    s.intPrintMode = PrintRunSettings::AllLabels;
    s.intFirstLabel = 1;
    s.intLastLabel = 3;
    s.intLabelsPerSet = 2;
    const QString named = QStringLiteral("The drawing of Label2 cannot be read: Invalid drawing data");

    Print(s);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].prompt.startsWith(named)) << prompts.messages[0].prompt.toStdString();
    EXPECT_FALSE(QFile::exists(pdfFile()));

    PrintSettings::settings = s;
    Preview::state.blPreviewActive = false;
    window->Printing->saveBeforePrint();
    window->Previewing->PrintPreview(1);
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_TRUE(prompts.messages[1].prompt.startsWith(named)) << prompts.messages[1].prompt.toStdString();

    const QStringList log = ErrorLogLines(app);
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[0].contains(QStringLiteral(" , printLabel: <<Error!!>> : "))) << log[0].toStdString();
    EXPECT_TRUE(log[0].contains(named)) << log[0].toStdString();
    EXPECT_TRUE(log[1].contains(QStringLiteral(" , PrintPreview: <<Error!!>> : "))) << log[1].toStdString();
    EXPECT_TRUE(log[1].contains(named)) << log[1].toStdString();
}

// A run fills its fields and composes its labels on copies: every page keeps
// its undo history as the run found it, and an Undo after printing undoes
// the user's own last change, not a field text of the run.
TEST_F(PrintRunTest, UndoAfterPrintingUndoesTheUsersOwnLastChange)
{
    OpenProject({{{"serial", "Shop"}}, {{"L1"}}});
    AddCalibration(QStringLiteral("PDF"), {});
    const drawctl::Objects onMaster = master().ActivePage().Objects();
    onMaster.Item(2).Text().setValue(QStringLiteral("Corner Shop"));
    ASSERT_EQ(master().document().UndoStack().count(), 1);

    Print(MasterOnly(6));
    ASSERT_EQ(SlotTexts(pdfFile(), 1, SheetSpec(), 6).last(), QStringLiteral("A-006 Corner Shop"));
    EXPECT_EQ(master().document().UndoStack().count(), 1);
    EXPECT_EQ(onMaster.Item(1).Text().Value(), QStringLiteral("serial"));
    master().Undo();
    EXPECT_EQ(onMaster.Item(2).Text().Value(), QStringLiteral("Shop"));
    EXPECT_EQ(onMaster.Item(1).Text().Value(), QStringLiteral("serial"));
    master().Redo();
    EXPECT_EQ(onMaster.Item(2).Text().Value(), QStringLiteral("Corner Shop"));

    // From a label: its own change is undone, and the master shows no text
    // of the run.
    window->btnMovePage[2]->click();
    ASSERT_EQ(window->Project->intCurSelectTab, 2);
    const drawctl::Objects onLabel = window->DrawCtl1->ActivePage().Objects();
    onLabel.Item(onLabel.Count()).Text().setValue(QStringLiteral("L1 new"));
    const int masterSteps = master().document().UndoStack().count();
    PrintRunSettings current = MasterOnly(6);
    current.intPrintMode = PrintRunSettings::CurrentLabel;
    current.intFirstLabel = current.intLastLabel = 1;
    Print(current);
    ASSERT_EQ(SlotTexts(pdfFile(), 1, SheetSpec(), 6).last(), QStringLiteral("L1 new A-006 Corner Shop"));
    EXPECT_EQ(window->DrawCtl1->document().UndoStack().count(), 1);
    window->DrawCtl1->Undo();
    EXPECT_EQ(onLabel.Item(onLabel.Count()).Text().Value(), QStringLiteral("L1"));
    window->Project->GoMaster();
    EXPECT_EQ(master().document().UndoStack().count(), masterSteps);
    master().Undo();
    EXPECT_EQ(onMaster.Item(1).Text().Value(), QStringLiteral("serial"));
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.first().prompt.toStdString();
}
