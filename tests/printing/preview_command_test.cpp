// The Print Preview commands, the preview's Print, and the preview against
// the print run itself: the same labels on the same sheets.

#include "pdf_probe.h"
#include "preview_fixture.h"

#include "core/main_module.h"
#include "core/sheet_layout.h"
#include "drawctl/widgets/drawctl.h"
#include "editor/frmMain.h"
#include "printing/MDIPrintPreview.h"
#include "printing/frmPrint.h"
#include "printing/preview_sheet.h"
#include "printing/preview_state.h"
#include "printing/print_commands.h"
#include "printing/print_preview.h"
#include "printing/print_run.h"
#include "printing/print_settings.h"
#include "printing/sheet_slots.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>

namespace {

using PreviewCommand = PreviewTest;

const QString NotFound = QStringLiteral("Not Found Printer Calibrate value");

// The words of each slot of a page of the PDF, sorted, the barcode's own
// line left out; bySlot without words are left out.
QMap<int, QStringList> WordsBySlot(const QList<PdfWord>& words, int page)
{
    const SheetLayout& layout = MainModule::sheetLayout;
    QMap<int, QStringList> bySlot;
    for (const PdfWord& word : words) {
        if (word.page != page || word.text == QStringLiteral("MQ-2024"))
            continue;
        for (int16_t s = 0; s < layout.intLabelPerSheet; ++s) {
            const QRectF slot(SlotPosition(s, layout), QSizeF(layout.dblLabelW, layout.dblLabelH));
            if (slot.contains(word.boxMm.center()))
                bySlot[s].append(word.text);
        }
    }
    for (QStringList& texts : bySlot)
        texts.sort();
    return bySlot;
}

// The words of the labels the preview placed from `firstSlot` on, sorted.
QMap<int, QStringList> WordsBySlot(const QStringList& labels, int firstSlot)
{
    QMap<int, QStringList> bySlot;
    for (int i = 0; i < labels.size(); ++i) {
        QStringList texts = QString(labels[i]).replace(u'|', u' ').split(u' ', Qt::SkipEmptyParts);
        texts.sort();
        bySlot[firstSlot + i] = texts;
    }
    return bySlot;
}

QStringList Prompts(const ScriptedPrompts& prompts)
{
    QStringList texts;
    for (const ShownMessage& m : prompts.messages)
        texts.append(m.prompt);
    return texts;
}

TEST_F(PreviewCommand, TheFileMenuPreviewsWhatThePrintDialogWouldPrint)
{
    OpenProject();
    ASSERT_EQ(frmPrint::Loaded(), nullptr);
    window->findChild<QAction*>(QStringLiteral("mnuFilePrintPreview"))->trigger();

    // The dialog's opening state: the current label (the master), every
    // record of the merge database, from the first slot.
    ASSERT_TRUE(Preview() && Preview()->isVisible());
    ASSERT_NE(frmPrint::Loaded(), nullptr);
    EXPECT_FALSE(frmPrint::Loaded()->isVisible());
    EXPECT_EQ(PrintSettings::settings.intPrintTotal, 30);
    EXPECT_EQ(Status(), QStringLiteral("Preview Page 1 of 2"));
    EXPECT_FALSE(window->isEnabled());
    EXPECT_TRUE(Prompts(prompts).isEmpty()) << Prompts(prompts).join(u'|').toStdString();

    Click(Close);
    DeleteClosedWindows();
    EXPECT_FALSE(Preview());
    EXPECT_EQ(frmPrint::Loaded(), nullptr);
    EXPECT_TRUE(window->isEnabled());

    // The tool bar's button is the same command.
    const QList<QAction*> buttons = window->Toolbar1->actions();
    const auto button = std::find_if(buttons.begin(), buttons.end(),
                                     [](QAction* b) { return b->data().toString() == QStringLiteral("Print Preview"); });
    ASSERT_NE(button, buttons.end());
    ASSERT_TRUE((*button)->isEnabled());
    QTest::mouseClick(window->Toolbar1->widgetForAction(*button), Qt::LeftButton);
    ASSERT_TRUE(Preview() && Preview()->isVisible());
    EXPECT_EQ(Status(), QStringLiteral("Preview Page 1 of 2"));
}

TEST_F(PreviewCommand, ThePrintDialogsButtonPreviewsItsChoicesAndStaysOpen)
{
    OpenProject();
    frmPrint& dialog = PrintCommands::Print(*window->Printing);
    dialog.Option1[2]->setChecked(true); // all designed labels: 2 a record
    dialog.Text2[3]->setText(QStringLiteral("5"));
    QTest::mouseClick(dialog.cmdPreview, Qt::LeftButton);

    ASSERT_TRUE(Preview() && Preview()->isVisible());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(PrintSettings::settings.intStartPosition, 5);
    EXPECT_EQ(Status(), QStringLiteral("Preview Page 1 of 4")); // 4 + 60 bySlot
    const QImage sheet = Sheet();
    EXPECT_EQ(sheet.pixel(SlotPixels(0, MainModule::sheetLayout).center()), qRgb(255, 255, 255));

    // Asked again while the preview is open, the window starts over.
    Click(Next);
    QTest::mouseClick(dialog.cmdPreview, Qt::LeftButton);
    EXPECT_EQ(Status(), QStringLiteral("Preview Page 1 of 4"));
    EXPECT_FALSE(Enabled(Previous));
    EXPECT_TRUE(Enabled(Next));
    EXPECT_EQ(Preview()->windowTitle(), QStringLiteral("Print Preview ") + window->windowTitle().mid(9));
}

TEST_F(PreviewCommand, APreviewedSheetHoldsTheLabelsThePrintRunPutsThere)
{
    OpenProject();
    // All designed labels, 15 records, from slot 5: 17 labels on the first
    // sheet, 13 on the second, which starts with label 2 of record 9.
    const PrintRunSettings run = AllLabelsRun(15, 5);
    PrintSettings::settings = run;
    window->Printing->saveBeforePrint();
    window->Printing->printLabel();
    EXPECT_EQ(Prompts(prompts), QStringList{NotFound});
    const QList<PdfWord> printed = PdfWords(pdfFile());
    ASSERT_EQ(PdfPageCount(pdfFile()), 2);

    PrintSettings::settings = run;
    StartPreview();
    ASSERT_TRUE(Preview());
    EXPECT_EQ(Preview()->intPageCount, 2);
    LabelsOfSheet watched(Preview(), window->DrawCtl1);
    Click(Next);
    const QStringList second = watched.Take();
    ASSERT_EQ(second.size(), 13);
    EXPECT_TRUE(second.first().startsWith(QStringLiteral("A-018|Name 9|City 9|"))) << second.first().toStdString();
    EXPECT_EQ(WordsBySlot(second, 0), WordsBySlot(printed, 2));

    Click(Previous);
    const QStringList first = watched.Take();
    ASSERT_EQ(first.size(), 17);
    EXPECT_EQ(WordsBySlot(first, 4), WordsBySlot(printed, 1));
}

TEST_F(PreviewCommand, PrintPrintsTheRunAndClosesThePreview)
{
    OpenProject();
    window->findChild<QAction*>(QStringLiteral("mnuFilePrintPreview"))->trigger();
    ASSERT_TRUE(Preview());
    QPointer<MDIPrintPreview> shown = Preview();
    Click(Print);
    DeleteClosedWindows();
    EXPECT_FALSE(shown);
    EXPECT_EQ(frmPrint::Loaded(), nullptr);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(Preview::state.blPreviewActive);
    EXPECT_EQ(Prompts(prompts), QStringList{NotFound});

    // The run of the dialog's settings: 30 records of the master, its
    // barcode and fields drawn from the work copy.
    ASSERT_EQ(PdfPageCount(pdfFile()), 2);
    const QMap<int, QStringList> first = WordsBySlot(PdfWords(pdfFile()), 1);
    EXPECT_EQ(first.size(), 21);
    EXPECT_EQ(first.value(0), (QStringList{"1", "1", "A-001", "City", "Name"}));
    EXPECT_EQ(Texts(window->DrawCtl2).mid(0, 3), (QStringList{"<A-001>", "<Name>", "<City>"}));
}

TEST_F(PreviewCommand, PreviewingAndPrintingLeaveTheProjectUnchanged)
{
    OpenProject();
    EXPECT_FALSE(window->Project->blModified);
    // A label shown: the preview and the run compose labels, fill the
    // master's fields and put the editor back.
    window->Project->GoLast();
    const int16_t shown = window->Project->intCurSelectTab;

    window->findChild<QAction*>(QStringLiteral("mnuFilePrintPreview"))->trigger();
    ASSERT_TRUE(Preview());
    Click(Next);
    Click(Previous);
    Click(Close);
    DeleteClosedWindows();
    EXPECT_FALSE(window->Project->blModified);

    window->findChild<QAction*>(QStringLiteral("mnuFilePrintPreview"))->trigger();
    ASSERT_TRUE(Preview());
    Click(Print);
    DeleteClosedWindows();
    EXPECT_FALSE(window->Project->blModified);

    window->findChild<QAction*>(QStringLiteral("mnuFilePrint"))->trigger();
    ASSERT_NE(frmPrint::Loaded(), nullptr);
    QTest::mouseClick(frmPrint::Loaded()->btnOK[0], Qt::LeftButton);
    DeleteClosedWindows();
    EXPECT_EQ(frmPrint::Loaded(), nullptr);
    EXPECT_FALSE(window->Project->blModified);
    EXPECT_EQ(window->Project->intCurSelectTab, shown);
    EXPECT_TRUE(window->DrawCtl1->isVisible());

    prompts.messages.clear();
    prompts.messageAnswers.enqueue(Prompts::vbCancel);
    window->findChild<QAction*>(QStringLiteral("mnuFileClose"))->trigger();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Close your Project?"));
}

TEST_F(PreviewCommand, AStartPositionOffTheSheetIsRefused)
{
    OpenProject();
    window->Project->GoLast();
    const QStringList shown = Texts(window->DrawCtl1);
    PrintSettings::settings = MasterRun(30, 22);
    StartPreview();
    EXPECT_FALSE(Preview());
    EXPECT_FALSE(Preview::state.blPreviewActive);
    EXPECT_EQ(Prompts(prompts),
              QStringList{QStringLiteral("The start position 22 is not on the sheet: its labels are 1 to 21.")});
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(MainModule::ScreenMousePointer(), MainModule::vbDefault);
    for (drawctl::DrawCtl* canvas : {window->DrawCtl1, window->DrawCtl2})
        EXPECT_TRUE(canvas->RedrawEnabled());
    // The label flushed for the preview is shown again, over the master.
    EXPECT_EQ(Texts(window->DrawCtl1), shown);
}

} // namespace
