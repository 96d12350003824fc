// The print control on a real print server: a cupsd of the test's own with
// queues that print into PDF files through cups-pdf.

#include "support/error_of.h"
#include "pdf_probe.h"
#include "printctl/printctl.h"
#include "private_cups.h"
#include "test_pictures.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <QScopeGuard>
#include <gtest/gtest.h>
#include <unistd.h>

using printctl::PrintCtl;

namespace {

// The server is shared by the whole suite. A test that removes a queue or makes it reject jobs
// must put it back, because the others count on finding both queues in working order.
class CupsTest : public WithSuiteCups<> {
protected:
    PrivateCups& cups = SuiteCups::Server();
};

TEST_F(CupsTest, TheQueuesComeFirstAndThePdfPrinterLast)
{
    PrintCtl control;
    ASSERT_EQ(control.PrinterCount(), 3);
    EXPECT_EQ(control.PrinterNameAt(1), QStringLiteral("MarquillSheets"));
    EXPECT_EQ(control.PrinterNameAt(2), QStringLiteral("MarquillSpare"));
    EXPECT_EQ(control.PrinterNameAt(3), QStringLiteral("PDF"));
    // The server names no default printer.
    EXPECT_EQ(control.DefaultPrinterIndex(), 3);
    control.SelectPrinter(1);
    EXPECT_EQ(control.CurrentPrinterName(), QStringLiteral("MarquillSheets"));
    EXPECT_TRUE(control.PrinterType().contains(QStringLiteral("PDF"), Qt::CaseInsensitive))
        << control.PrinterType().toStdString();
}

TEST_F(CupsTest, AQueuesSetUpDialogIsThePageSetupOfThatPrinter)
{
    PrintCtl control;
    control.PrinterCount();
    control.SelectPrinter(1);
    QString shown;
    // PrinterSetupDialog() does not return while its modal dialog is open, so the timer is set
    // first and fires inside the dialog's event loop. If no dialog came up, shown stays empty and
    // the title check fails.
    QTimer::singleShot(0, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            shown = dialog->windowTitle();
            dialog->close();
        }
    });
    control.PrinterSetupDialog();
    EXPECT_EQ(shown, QStringLiteral("Print Setup - MarquillSheets"));
}

// Every document is a job of its own; cups-pdf turns each into a file.
TEST_F(CupsTest, EachDocumentOfARunIsAJobOfItsOwn)
{
    // The files are found again by their title; the process id in it keeps them apart from those
    // of other runs.
    const QString title = QStringLiteral("Marquill_cups_test_%1").arg(getpid());
    PrintCtl control;
    control.PrinterCount();
    control.SelectPrinter(1);
    control.setDocumentName(title);
    control.setPaperSize(printctl::PaperA4);
    control.setPageOrientation(printctl::OrientationPortrait);
    control.setPicture(std::make_shared<BlackBox>());
    // The boxes differ in place and size, so documents that were swapped or printed twice would
    // fail the measurements.
    const QList<QRectF> boxes = {QRectF(20, 30, 63.5, 38.1), QRectF(110, 150, 50, 40)};
    for (const QRectF& box : boxes) {
        control.StartDoc();
        control.setScaleMode(printctl::ScaleMillimetres);
        control.PrintPicture(float(box.x()), float(box.y()), box.width(), box.height());
        control.EndDoc();
    }
    control.EndRun();

    ASSERT_TRUE(cups.waitForCompletedJobs(2)) << "the two jobs did not complete";
    QStringList files;
    // A completed job does not promise that its file can be seen yet, so look up to 100 times, 0.1
    // s apart, about ten seconds in all.
    for (int wait = 0; wait < 100 && files.size() < 2; ++wait) {
        files = PrivateCups::CupsPdfFiles(title);
        usleep(100000);
    }
    // Set up before the count is asserted, so a failed assertion still cleans up. The files are
    // listed afresh, which also catches one that came after the last look.
    const auto removeFiles = qScopeGuard([&] {
        for (const QString& f : PrivateCups::CupsPdfFiles(title))
            QFile::remove(f);
    });
    ASSERT_EQ(files.size(), 2) << files.join(u' ').toStdString();
    for (int i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].toStdString());
        EXPECT_EQ(PdfPageCount(files[i]), 1);
        const QSizeF paper = PdfPageSizeMm(files[i], 1);
        EXPECT_NEAR(paper.width(), 210, 0.5);
        EXPECT_NEAR(paper.height(), 297, 0.5);
        // At 600 dpi a pixel is about 0.042 mm wide, fine enough for the 0.1 mm allowed below.
        const QRectF found = DarkBoxMm(RenderPdfPage(files[i], 1, 600), 600);
        // Job order is file order: cups-pdf numbers its files by job.
        EXPECT_NEAR(found.left(), boxes[i].left(), 0.1);
        EXPECT_NEAR(found.top(), boxes[i].top(), 0.1);
        EXPECT_NEAR(found.width(), boxes[i].width(), 0.1);
        EXPECT_NEAR(found.height(), boxes[i].height(), 0.1);
    }
}

TEST_F(CupsTest, AQueueRemovedAfterItWasChosenFailsClearly)
{
    PrintCtl control;
    control.PrinterCount();
    control.SelectPrinter(2);
    // The queue goes only after it was selected, so it is StartDoc() that has to notice.
    ASSERT_TRUE(cups.removeQueue(QStringLiteral("MarquillSpare")));
    try {
        control.StartDoc();
        ADD_FAILURE() << "StartDoc succeeded";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), ErrNo::PrinterError);
        EXPECT_EQ(e.Description(), QStringLiteral("The printer \"MarquillSpare\" is no longer installed."));
    }
    EXPECT_FALSE(control.RunOpen());
    // Back in place for the tests that follow on the same server.
    cups.addPdfQueue(QStringLiteral("MarquillSpare"));
}

// A queue told to reject jobs refuses the run where it starts, and a queue
// that starts rejecting while a document is being drawn refuses that
// document as it is handed over; either way the run is given up, named.
TEST_F(CupsTest, AQueueThatRejectsJobsFailsClearly)
{
    const QString queue = QStringLiteral("MarquillSpare");
    const auto acceptAgain = qScopeGuard([&] { cups.setAccepting(queue, true); });
    const int jobsBefore = cups.jobCount();
    // The server's own reason follows this text, so only the beginning is compared and the reason
    // is looked for separately.
    const QString refused = QStringLiteral("The printer \"MarquillSpare\" did not accept the print job: ");
    for (const bool rejectFirst : {true, false}) {
        SCOPED_TRACE(rejectFirst ? "rejecting before the run" : "rejecting while drawing");
        PrintCtl control;
        control.PrinterCount();
        control.SelectPrinter(2);
        control.setPicture(std::make_shared<BlackBox>());
        ASSERT_TRUE(cups.setAccepting(queue, !rejectFirst));
        try {
            control.StartDoc();
            // In the first round StartDoc() must throw, so only the second gets past here; there
            // the queue starts rejecting between the drawing and EndDoc().
            ASSERT_FALSE(rejectFirst) << "StartDoc succeeded";
            control.setScaleMode(printctl::ScaleMillimetres);
            control.PrintPicture(20, 30, 50, 25);
            ASSERT_TRUE(cups.setAccepting(queue, false));
            control.EndDoc();
            ADD_FAILURE() << "EndDoc succeeded";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), ErrNo::PrinterError);
            EXPECT_TRUE(e.Description().startsWith(refused)) << e.Description().toStdString();
            EXPECT_TRUE(e.Description().contains(QStringLiteral("not accepting jobs"))) << e.Description().toStdString();
        }
        EXPECT_FALSE(control.RunOpen());
        ASSERT_TRUE(cups.setAccepting(queue, true));
    }
    // Neither round may leave a job on the server, not even one that was begun and given up.
    EXPECT_EQ(cups.jobCount(), jobsBefore);
}

} // namespace
