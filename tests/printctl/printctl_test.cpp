// The print control without a print server: its printer list and the "PDF"
// printer's runs, read back from the files with poppler.

#include "support/error_of.h"
#include "support/small_file_system.h"
#include "support/temporary_home.h"
#include "pdf_probe.h"
#include "printctl/printctl.h"
#include "test_pictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using printctl::PrintCtl;

namespace {

// About 2.4 pixels at 600 dpi, where one pixel is 0.042 mm.
constexpr double Tolerance = 0.1; // mm
constexpr int Dpi = 600;

// Each test has a temporary folder of its own for everything it prints, removed when the fixture
// is destroyed. Tests can therefore compare the folder's whole content.
class PrintCtlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No print server: a socket nobody listens on.
        qputenv("CUPS_SERVER", QFile::encodeName(dir.filePath("no-server.sock")));
    }
    QString file(const QString& name) const { return dir.filePath(name); }
    // Folders are listed too, so a temporary folder left behind by a run shows up just as a file
    // would.
    QStringList filesInFolder() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

    QTemporaryDir dir;
};

// Compares the four edges, so a box of the right size in the wrong place fails as well.
void expectNear(const QRectF& actual, const QRectF& expected)
{
    EXPECT_NEAR(actual.left(), expected.left(), Tolerance);
    EXPECT_NEAR(actual.top(), expected.top(), Tolerance);
    EXPECT_NEAR(actual.right(), expected.right(), Tolerance);
    EXPECT_NEAR(actual.bottom(), expected.bottom(), Tolerance);
}

TEST_F(PrintCtlTest, WithoutAPrintServerTheListHoldsThePdfPrinterAlone)
{
    // A home of its own: the user's documents folder may hold earlier runs.
    const TemporaryHome home(dir.path(), false);
    PrintCtl control;
    ASSERT_EQ(control.PrinterCount(), 1);
    EXPECT_EQ(control.PrinterNameAt(1), QStringLiteral("PDF"));
    EXPECT_EQ(control.DefaultPrinterIndex(), 1);
    EXPECT_EQ(control.CurrentPrinterName(), QStringLiteral("PDF"));
    EXPECT_EQ(control.PrinterType(), QStringLiteral("PDF file"));
    EXPECT_EQ(control.PrinterLocation(), QDir::toNativeSeparators(PrintCtl::DefaultPdfFileName()));
    EXPECT_TRUE(PrintCtl::DefaultPdfFileName().endsWith(QStringLiteral("/Marquill Print.pdf")));
    // Printers are counted from 1, so in a list of one both 0 and 2 are out of range.
    EXPECT_EQ(ErrorOf([&] { control.PrinterNameAt(0); }), ErrNo::SubscriptOutOfRange);
    EXPECT_EQ(ErrorOf([&] { control.SelectPrinter(2); }), ErrNo::SubscriptOutOfRange);
}

// The default file is never replaced: each run writes the next free name.
TEST_F(PrintCtlTest, ByDefaultThePdfPrinterWritesMarquillPrintInTheDocumentsFolder)
{
    // The default file lies in the documents folder of the home, here moved into the test's own
    // folder, so the names start out free.
    const TemporaryHome home(dir.path(), false);

    PrintCtl control;
    EXPECT_EQ(control.PdfFileName(), file("Documents/Marquill Print.pdf"));
    // Empty until a run has written a file.
    EXPECT_EQ(control.WrittenPdfFileName(), QString());
    control.setPicture(std::make_shared<BlackBox>());
    QByteArray first;
    for (const char* name : {"Marquill Print.pdf", "Marquill Print (2).pdf", "Marquill Print (3).pdf"}) {
        SCOPED_TRACE(name);
        const QString next = file(QStringLiteral("Documents/") + QString::fromLatin1(name));
        // Where the printer is, as the print dialog shows it: the file this run writes.
        EXPECT_EQ(control.NextPdfFileName(), next);
        EXPECT_EQ(control.PrinterLocation(), QDir::toNativeSeparators(next));
        control.StartDoc();
        control.PrintPicture(10.f, 10.f, 20, 20);
        // The document is still open here: EndRun() closes it along with the run, and the file
        // gets its one page.
        control.EndRun();
        EXPECT_EQ(control.WrittenPdfFileName(), next);
        EXPECT_EQ(PdfPageCount(next), 1);
        // This name stays the plain default throughout; the numbered one is found in
        // NextPdfFileName() before the run and in WrittenPdfFileName() after it.
        EXPECT_EQ(control.PdfFileName(), file("Documents/Marquill Print.pdf"));
        QFile firstFile(file("Documents/Marquill Print.pdf"));
        ASSERT_TRUE(firstFile.open(QIODevice::ReadOnly));
        // The first round keeps the bytes of the first file and later rounds compare with them, so
        // a run that wrote over it would be noticed.
        if (first.isEmpty())
            first = firstFile.readAll();
        else
            EXPECT_EQ(firstFile.readAll(), first);
    }

    // A file chosen for the printer is written under its own name, run after run.
    control.setPdfFileName(file("Documents/Marquill Print (2).pdf"));
    EXPECT_EQ(control.PrinterLocation(), QDir::toNativeSeparators(file("Documents/Marquill Print (2).pdf")));
    control.StartDoc();
    control.PrintPicture(10.f, 10.f, 20, 20);
    control.EndRun();
    EXPECT_EQ(control.WrittenPdfFileName(), file("Documents/Marquill Print (2).pdf"));
    // The chosen file exists already from the second run above. It is replaced, and the search for
    // a free name, which would have come to (4), is not made.
    EXPECT_FALSE(QFile::exists(file("Documents/Marquill Print (4).pdf")));
}

// A run of several documents is one file with a page per document, and every
// picture lies at its millimetres from the paper's corner.
TEST_F(PrintCtlTest, APdfRunIsOneFileWithAPagePerDocumentAndEveryPictureAtItsPlace)
{
    PrintCtl control;
    control.setPdfFileName(file("run.pdf"));
    control.setDocumentName(QStringLiteral("Marquill Print"));
    control.setPaperSize(printctl::PaperA4);
    control.setPageOrientation(printctl::OrientationPortrait);

    // A picture's place in millimetres, and whether it is drawn from SolidRaster() instead of
    // BlackBox.
    struct Placed {
        QRectF box;
        bool raster;
    };
    // The second box ends at 146.5 + 63.5 = 210 and 258.9 + 38.1 = 297 mm, exactly the far corner
    // of A4, so a margin added or cut off anywhere would show.
    const QList<QList<Placed>> documents = {
        {{QRectF(0, 0, 63.5, 38.1), false}, {QRectF(146.5, 258.9, 63.5, 38.1), false}},  // the paper's corners
        {{QRectF(7.25, 15.15, 63.5, 38.1), false}},
        {{QRectF(64.7, 100.3, 50, 30), true}},
        {{QRectF(12.345, 200.5, 20.2, 10.1), false}},
    };
    for (const auto& document : documents) {
        control.StartDoc();
        // These settings are made while a document is open and must not end the run, as a call of
        // setDocumentName() would.
        control.setJobOptionA(false);
        control.setScaleMode(printctl::ScaleMillimetres);
        control.setJobOptionB(true);
        for (const Placed& placed : document) {
            control.setPicture(placed.raster ? SolidRaster(QSize(500, 300)) : std::shared_ptr<printctl::Picture>(std::make_shared<BlackBox>()));
            control.PrintPicture(float(placed.box.x()), float(placed.box.y()), placed.box.width(), placed.box.height());
        }
        control.EndDoc();
        EXPECT_FALSE(QFile::exists(file("run.pdf"))) << "the file appears only when the run ends";
    }
    control.EndRun();
    EXPECT_FALSE(control.RunOpen());

    ASSERT_EQ(PdfPageCount(file("run.pdf")), documents.size());
    // The run must leave no working file beside the finished one.
    EXPECT_EQ(filesInFolder(), QStringList{"run.pdf"});
    for (int page = 1; page <= documents.size(); ++page) {
        SCOPED_TRACE(page);
        const QSizeF paper = PdfPageSizeMm(file("run.pdf"), page);
        EXPECT_NEAR(paper.width(), 210, Tolerance);
        EXPECT_NEAR(paper.height(), 297, Tolerance);
        const QImage image = RenderPdfPage(file("run.pdf"), page, Dpi);
        ASSERT_FALSE(image.isNull());
        // The first page holds two boxes, so each is looked for in an area of its own, 3 mm larger
        // on every side. A box slightly too large or out of place is still seen there and fails
        // the comparison.
        for (const Placed& placed : documents[page - 1])
            expectNear(DarkBoxMm(image, Dpi, placed.box.adjusted(-3, -3, 3, 3)), placed.box);
    }
}

TEST_F(PrintCtlTest, ALandscapeRunMeasuresFromTheCornerOfTheTurnedPaper)
{
    PrintCtl control;
    control.setPdfFileName(file("landscape.pdf"));
    control.setPageOrientation(printctl::OrientationLandscape);
    control.setPicture(std::make_shared<BlackBox>());
    control.StartDoc();
    // The box reaches to 240 + 50 = 290 mm, which fits the 297 mm of the turned sheet but not the
    // 210 mm of an upright one.
    control.PrintPicture(240.f, 5.f, 50, 40);
    control.EndRun();

    ASSERT_EQ(PdfPageCount(file("landscape.pdf")), 1);
    const QSizeF paper = PdfPageSizeMm(file("landscape.pdf"), 1);
    EXPECT_NEAR(paper.width(), 297, Tolerance);
    EXPECT_NEAR(paper.height(), 210, Tolerance);
    // There is only one box, so the whole page is searched and a stray mark anywhere would widen
    // the result.
    expectNear(DarkBoxMm(RenderPdfPage(file("landscape.pdf"), 1, Dpi), Dpi), QRectF(240, 5, 50, 40));
}

// A run that is not ended leaves the file of that name as it was, whichever
// way it stops.
TEST_F(PrintCtlTest, ARunThatDoesNotReachItsEndLeavesTheFileAsItWas)
{
    // Each way of stopping gets the owning pointer itself, because one of them destroys the
    // control.
    const QList<std::pair<const char*, std::function<void(std::unique_ptr<PrintCtl>&)>>> stops = {
        {"AbortRun", [](auto& control) { control->AbortRun(); }},
        {"the next run's settings", [](auto& control) { control->setDocumentName(QStringLiteral("next")); }},
        {"choosing a printer", [](auto& control) { control->SelectPrinter(1); }},
        {"destroying the control", [](auto& control) { control.reset(); }},
    };
    for (const auto& [name, stop] : stops) {
        SCOPED_TRACE(name);
        {
            // The inner block closes this file, so its bytes are written before the run starts.
            QFile old(file("labels.pdf"));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("the last good print");
        }
        auto control = std::make_unique<PrintCtl>();
        control->setPdfFileName(file("labels.pdf"));
        control->setPicture(std::make_shared<BlackBox>());
        control->StartDoc();
        control->PrintPicture(10.f, 10.f, 20, 20);
        control->EndDoc();
        // The run is stopped with one document finished and a second one open, so neither kind of
        // page may reach the file.
        control->StartDoc();
        stop(control);
        // After reset() there is no control left to ask.
        if (control) {
            EXPECT_FALSE(control->RunOpen());
        }

        QFile kept(file("labels.pdf"));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("the last good print"));
        EXPECT_EQ(filesInFolder(), QStringList{"labels.pdf"});
    }
}

TEST_F(PrintCtlTest, APdfFileThatCannotBeWrittenFailsClearlyAndLeavesNothing)
{
    {
        // Opening it for writing creates a plain file where the first case needs a folder. Unlike
        // a missing permission, this stops even a root user.
        QFile notAFolder(file("plain"));
        ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    }
    QDir(dir.path()).mkdir(QStringLiteral("folder.pdf"));
    QDir(dir.path()).mkdir(QStringLiteral("gone"));
    // Taken after the obstacles are in place, so whatever a failed run adds to the folder stands
    // out.
    const QStringList before = filesInFolder();

    struct Case {
        const char* name;
        QString target;
        std::function<void()> midRun;  // after the first page
    };
    const QList<Case> cases = {
        {"a folder that cannot exist", file("plain/labels.pdf"), {}},
        {"a folder in the file's place", file("folder.pdf"), {}},
        {"its folder removed during the run", file("gone/labels.pdf"), [&] { QDir(file("gone")).removeRecursively(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintCtl control;
        control.setPdfFileName(c.target);
        control.setPicture(std::make_shared<BlackBox>());
        try {
            control.StartDoc();
            control.PrintPicture(10.f, 10.f, 20, 20);
            control.EndDoc();
            // Only the last case has something to do here. The first two must have thrown before
            // this point: calling an empty std::function throws bad_function_call, which the
            // handler below does not catch, and the test would fail.
            c.midRun();
            control.StartDoc();
            control.PrintPicture(10.f, 10.f, 20, 20);
            control.EndRun();
            ADD_FAILURE() << "the run succeeded";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), ErrNo::PrinterError);
            EXPECT_TRUE(e.Description().contains(QDir::toNativeSeparators(c.target))) << e.Description().toStdString();
        }
        EXPECT_FALSE(control.RunOpen());
        EXPECT_FALSE(control.DocumentOpen());
        QStringList expected = before;
        // The last case removed this folder itself, and the run must not have made it again.
        if (c.midRun)
            expected.removeAll(QStringLiteral("gone"));
        EXPECT_EQ(filesInFolder(), expected);
        // A working file could also be left inside the folder that stands in the target's place.
        EXPECT_TRUE(QDir(file("folder.pdf")).isEmpty());
    }
}

TEST_F(PrintCtlTest, APdfRunOntoAFullDiskKeepsTheLastFileAndSaysSo)
{
    // Two mebibytes, a file system small enough to fill up.
    SmallFileSystem fs(2 << 20);
    SKIP_UNLESS_MOUNTED(fs);
    const QString path = fs.file(QStringLiteral("labels.pdf"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the last good print");
    }
    // The old file has to be written before this, while there is room. Afterwards 4096 bytes are
    // left, too few for 40 pages of 20 pictures each.
    fs.fillLeaving(4096);

    PrintCtl control;
    control.setPdfFileName(path);
    control.setPicture(std::make_shared<BlackBox>());
    // The error may come at any page or only when the run ends, so the whole run is inside one try
    // block.
    try {
        for (int sheet = 0; sheet < 40; ++sheet) {
            control.StartDoc();
            for (int i = 0; i < 20; ++i)
                control.PrintPicture(5.f * i, 10.f, 4, 4);
            control.EndDoc();
        }
        control.EndRun();
        ADD_FAILURE() << "the run succeeded";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), ErrNo::PrinterError);
        EXPECT_TRUE(e.Description().contains(path)) << e.Description().toStdString();
        EXPECT_TRUE(e.Description().contains(QStringLiteral("disk full"))) << e.Description().toStdString();
    }
    EXPECT_FALSE(control.RunOpen());
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the last good print"));
    // The partly written file must be gone, not just unused, or it would go on filling the disk.
    EXPECT_EQ(QDir(fs.path()).entryList(QDir::Files).join(u'|'), QStringLiteral("labels.pdf"));
}

TEST_F(PrintCtlTest, ThePdfPrintersSetUpDialogChoosesTheFile)
{
    QStringList asked;
    QString answer;
    // The control asks for the file name through this callback. It refers to answer, so the test
    // can change the reply between two dialogs.
    PrintCtl control([&](const QString& caption, const QString& current) {
        asked << caption << current;
        return answer;
    });
    answer = file("sheets");
    control.PrinterSetupDialog();
    // The answer had no ending, and .pdf was added to it.
    EXPECT_EQ(control.PdfFileName(), file("sheets.pdf"));
    // One question so far: its caption, and the current file offered as the starting point.
    EXPECT_EQ(asked, (QStringList{"PDF File", PrintCtl::DefaultPdfFileName()}));
    EXPECT_EQ(control.PrinterLocation(), QDir::toNativeSeparators(file("sheets.pdf")));

    answer.clear(); // cancelled
    control.PrinterSetupDialog();
    // An empty answer keeps the file chosen before and does not go back to the default.
    EXPECT_EQ(control.PdfFileName(), file("sheets.pdf"));
}

TEST_F(PrintCtlTest, CallsOutOfOrderAndUnknownValuesAreRefused)
{
    PrintCtl control;
    control.setPdfFileName(file("misuse.pdf"));
    // No document is open yet, so there is nothing to draw on and nothing to end.
    EXPECT_EQ(ErrorOf([&] { control.PrintPicture(0.f, 0.f, 10, 10); }), ErrNo::PrinterError);
    EXPECT_EQ(ErrorOf([&] { control.EndDoc(); }), ErrNo::PrinterError);
    EXPECT_EQ(ErrorOf([&] { control.setPaperSize(1); }), ErrNo::InvalidPropertyValue);
    EXPECT_EQ(ErrorOf([&] { control.setPageOrientation(3); }), ErrNo::InvalidPropertyValue);
    EXPECT_EQ(ErrorOf([&] { control.setScaleMode(1); }), ErrNo::InvalidPropertyValue);
    // A refused value leaves the setting as it was, here A4 upright.
    EXPECT_EQ(control.PaperSize(), printctl::PaperA4);
    EXPECT_EQ(control.PageOrientation(), printctl::OrientationPortrait);

    control.StartDoc();
    // The document is open now, but no picture has been set.
    EXPECT_EQ(ErrorOf([&] { control.PrintPicture(0.f, 0.f, 10, 10); }), ErrNo::ObjectNotSet);
    control.setPicture(std::make_shared<BlackBox>());
    // With a picture set, a width of zero is the only thing wrong with this call.
    EXPECT_EQ(ErrorOf([&] { control.PrintPicture(0.f, 0.f, 0, 10); }), ErrNo::InvalidProcedureCall);
    // A document must be ended before the next one starts; starting another does not end it
    // silently.
    EXPECT_EQ(ErrorOf([&] { control.StartDoc(); }), ErrNo::PrinterError);
    control.EndRun();
    // The refused calls neither ended the run nor added pages: the single StartDoc() that worked
    // gives one page, though nothing was drawn on it.
    EXPECT_EQ(PdfPageCount(file("misuse.pdf")), 1);
}

} // namespace
