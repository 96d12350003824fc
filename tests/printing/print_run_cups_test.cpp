// The print road on a real print server: the print dialog lists its queues
// beside the "PDF" printer, and a run chosen there prints one job per sheet
// through a cupsd of the test's own, whose cups-pdf queue writes the jobs out.

#include "print_run_fixture.h"

#include "pdf_probe.h"
#include "printctl/printctl.h"
#include "printing/frmPrint.h"
#include "private_cups.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

const QString JobTitle = QStringLiteral("Marquill Print");

using PrintRunCupsTest = WithSuiteCups<PrintRunTest>;

} // namespace

TEST_F(PrintRunCupsTest, TheDialogListsTheQueuesAndARunPrintsAJobPerSheet)
{
    OpenProject({{{}}}, TwoByFive());
    AddCalibration(QStringLiteral("MARQUILLSHEETS"), {1, 0.5, 0, 0, 0, 0});
    AddBox(0, 0, 50, 25);
    // Files of earlier runs may have the names of this run's: cups-pdf
    // numbers them by the job, and every private server starts at job 1.
    const QStringList before = PrivateCups::CupsPdfFiles(JobTitle);
    const QDateTime started = QDateTime::currentDateTime().addSecs(-1);

    window->findChild<QAction*>(QStringLiteral("mnuFilePrint"))->trigger();
    frmPrint* d = frmPrint::Loaded();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->Combo1->count(), 3);
    EXPECT_EQ(d->Combo1->itemText(0), QStringLiteral("MarquillSheets"));
    EXPECT_EQ(d->Combo1->itemText(1), QStringLiteral("MarquillSpare"));
    EXPECT_EQ(d->Combo1->itemText(2), QStringLiteral("PDF"));
    // The server names no default: the "PDF" printer is it.
    EXPECT_EQ(d->Combo1->currentText(), QStringLiteral("PDF"));
    EXPECT_EQ(d->Label1[5]->text(), QStringLiteral("Default Printer Ready"));

    d->Combo1->setFocus();
    QTest::keyClick(d->Combo1, Qt::Key_Home);
    EXPECT_EQ(d->Combo1->currentText(), QStringLiteral("MarquillSheets"));
    EXPECT_EQ(d->intPrinterIndex, 1);
    EXPECT_EQ(d->Label1[5]->text(), QStringLiteral("Ready"));
    EXPECT_TRUE(d->Label1[7]->text().contains(QStringLiteral("PDF"), Qt::CaseInsensitive))
        << d->Label1[7]->text().toStdString();
    EXPECT_EQ(window->PrintCtl1->CurrentPrinterName(), QStringLiteral("MarquillSheets"));
    // To look at the dialog: MARQUILL_LOOK_AT=<folder>.
    if (const QString folder = qEnvironmentVariable("MARQUILL_LOOK_AT"); !folder.isEmpty())
        d->grab().save(QDir(folder).filePath(QStringLiteral("print_dialog.png")));

    // 8 labels from the fourth slot: 7 on the first sheet, 1 on the next.
    d->Text2[2]->setText(QStringLiteral("8"));
    d->Text2[3]->setText(QStringLiteral("4"));
    QTest::mouseClick(d->btnOK[0], Qt::LeftButton);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.value(0).prompt.toStdString();

    ASSERT_TRUE(SuiteCups::Server().waitForCompletedJobs(2)) << "the two jobs did not complete";
    QStringList files;
    for (int wait = 0; wait < 100 && files.size() < 2; ++wait) {
        files.clear();
        for (const QString& file : PrivateCups::CupsPdfFiles(JobTitle))
            if (!before.contains(file) || QFileInfo(file).lastModified() >= started)
                files << file;
        usleep(100000);
    }
    const auto removeFiles = qScopeGuard([&] {
        for (const QString& f : files)
            QFile::remove(f);
    });
    ASSERT_EQ(files.size(), 2) << files.join(u' ').toStdString();
    // Job order is file order; each a sheet, calibrated by 1 and 0.5 mm.
    const QList<QList<int>> sheets = {{3, 4, 5, 6, 7, 8, 9}, {0}};
    for (int job = 0; job < 2; ++job) {
        SCOPED_TRACE(files[job].toStdString());
        ASSERT_EQ(PdfPageCount(files[job]), 1);
        const QImage page = RenderPdfPage(files[job], 1, 300);
        for (int slot = 0; slot < 10; ++slot) {
            const QRectF expected(11 + (slot % 2) * 55.0, 12.5 + (slot / 2) * 28.0, 50, 25);
            const QRectF marks = DarkBoxMm(page, 300, expected.adjusted(-1, -1, 1, 1));
            if (!sheets[job].contains(slot)) {
                EXPECT_TRUE(marks.isEmpty()) << slot;
                continue;
            }
            EXPECT_NEAR(marks.left(), expected.left(), 0.2) << slot;
            EXPECT_NEAR(marks.top(), expected.top(), 0.2) << slot;
            EXPECT_NEAR(marks.width(), 50, 0.2) << slot;
            EXPECT_NEAR(marks.height(), 25, 0.2) << slot;
        }
    }
}

// A queue that rejects jobs ends the run with a message that names it; the
// report goes to the error log and nothing reaches the queue.
TEST_F(PrintRunCupsTest, AQueueThatRejectsJobsEndsTheRunWithAMessageNamingIt)
{
    OpenProject({{{}}}, TwoByFive());
    AddCalibration(QStringLiteral("MarquillSpare"), {});
    AddBox(0, 0, 50, 25);
    PrivateCups& cups = SuiteCups::Server();
    const auto acceptAgain = qScopeGuard([&] { cups.setAccepting(QStringLiteral("MarquillSpare"), true); });
    ASSERT_TRUE(cups.setAccepting(QStringLiteral("MarquillSpare"), false));
    const int jobsBefore = cups.jobCount();

    window->findChild<QAction*>(QStringLiteral("mnuFilePrint"))->trigger();
    frmPrint* d = frmPrint::Loaded();
    ASSERT_NE(d, nullptr);
    const int spare = d->Combo1->findText(QStringLiteral("MarquillSpare"));
    ASSERT_GE(spare, 0);
    d->Combo1->setCurrentIndex(spare);
    d->Combo1_Click(spare);
    // The dialog says so before the user tries.
    EXPECT_TRUE(d->Label1[5]->text().startsWith(QStringLiteral("Not accepting jobs")))
        << d->Label1[5]->text().toStdString();
    d->Text2[2]->setText(QStringLiteral("12"));
    QTest::mouseClick(d->btnOK[0], Qt::LeftButton);

    ASSERT_EQ(prompts.messages.size(), 1);
    const QString message = prompts.messages[0].prompt;
    EXPECT_TRUE(message.startsWith(QStringLiteral("The printer \"MarquillSpare\" did not accept the print job: "
                                                  "it is not accepting jobs")))
        << message.toStdString();
    const QStringList log = ErrorLogLines(app);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains(QStringLiteral(" , printLabel: <<Error!!>> : "))) << log[0].toStdString();
    EXPECT_TRUE(log[0].endsWith(message)) << log[0].toStdString();
    EXPECT_EQ(cups.jobCount(), jobsBefore);
    // The editor is usable again.
    EXPECT_TRUE(window->isEnabled());
}
