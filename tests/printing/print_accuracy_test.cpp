// A merged 3 x 7 sheet printed into a PDF and read back as a user's tools
// would: every label where its calibrated slot says, its texts selectable
// text, its barcode readable by a scanner.

#include "print_run_fixture.h"

#include "barcode_reader.h"
#include "barctl/barctl.h"
#include "drawctl/widgets/drawctl.h"
#include "pdf_probe.h"
#include "printctl/printctl.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

constexpr int Dpi = 600;
const QString BarcodeValue = QStringLiteral("MQ-12345");

class PrintAccuracyTest : public PrintRunTest {
protected:
    // A 3 x 7 sheet; every label a corner mark top left and bottom right, a
    // merge field and a Code 128 barcode.
    void SetUpSheet()
    {
        OpenProject({{{"Label"}}});
        AddBox(0, 0, 3, 3);
        AddBox(60.5, 35.1, 3, 3);
        AddMergeField(QStringLiteral("Name"), 5, 8);
        QList<QStringList> records;
        for (int i = 1; i <= 21; ++i)
            records.append({QStringLiteral("Person%1").arg(i)});
        SetMergeData({QStringLiteral("Name")}, records);
        barctl::BarCtl4 barcode;
        barcode.setText(BarcodeValue);
        // As the barcode dialog saves it: a frame of 500 x 300, stretched to its box.
        master().ActivePage().Objects().AddPicture(drawctl::Picture::FromBytes(barcode.PictureSvg(500, 300)), 5, 15,
                                                   45, 18);
    }

    static PrintRunSettings AllRecords()
    {
        PrintRunSettings s = MasterOnly(21);
        s.intEndRecord = 21;
        s.intPrintAllRecords = 1;
        return s;
    }
};

} // namespace

TEST_F(PrintAccuracyTest, EveryLabelOfASheetLiesOnItsCalibratedSlotWithTextAndABarcodeThatScans)
{
    SetUpSheet();
    // MarginL, MarginT, SpaceCol, SpaceRow, LabelW, LabelH.
    AddCalibration(QStringLiteral("PDF"), {0.8, -0.6, 0.1, 0.2, 0.05, 0.04});
    Print(AllRecords());
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.value(0).prompt.toStdString();
    ASSERT_EQ(PdfPageCount(pdfFile()), 1);

    const QImage page = RenderPdfPage(pdfFile(), 1, Dpi);
    const QList<PdfWord> words = PdfWords(pdfFile());
    const SheetSpec sheet;
    for (int slot = 0; slot < 21; ++slot) {
        SCOPED_TRACE(slot);
        const int col = slot % 3, row = slot / 3;
        const QRectF expected(sheet.offsetCol + col * (sheet.spaceCol + sheet.width + 0.1 + 0.05) + 0.8,
                              sheet.offsetRow + row * (sheet.spaceRow + sheet.height + 0.2 + 0.04) - 0.6, sheet.width,
                              sheet.height);
        // The corner marks, each 3 mm square, lie in the label's corners.
        const QRectF topLeft = DarkBoxMm(page, Dpi, QRectF(expected.topLeft() - QPointF(1, 1), QSizeF(5, 5)));
        const QRectF bottomRight = DarkBoxMm(page, Dpi, QRectF(expected.bottomRight() - QPointF(4, 4), QSizeF(5, 5)));
        EXPECT_NEAR(topLeft.left(), expected.left(), 0.1);
        EXPECT_NEAR(topLeft.top(), expected.top(), 0.1);
        EXPECT_NEAR(bottomRight.right(), expected.right(), 0.1);
        EXPECT_NEAR(bottomRight.bottom(), expected.bottom(), 0.1);

        // The merge field's text is text, inside the label, and the barcode's
        // line too.
        QStringList inside;
        for (const PdfWord& w : words)
            if (expected.contains(w.boxMm))
                inside << w.text;
        // The master's first text is the project's serial field.
        EXPECT_EQ(inside, (QStringList{QStringLiteral("A-%1").arg(slot + 1, 3, 10, QChar(u'0')),
                                       QStringLiteral("Person%1").arg(slot + 1), BarcodeValue}));
    }

    // The barcode of every label scans from a 300-dpi rendering of the page.
    const QImage scan = RenderPdfPage(pdfFile(), 1, 300);
    const double pxPerMm = 300 / 25.4;
    for (int slot = 0; slot < 21; ++slot) {
        const QRectF label(sheet.offsetCol + (slot % 3) * (sheet.spaceCol + sheet.width), sheet.offsetRow + (slot / 3) * sheet.height,
                           sheet.width, sheet.height);
        const QImage one = scan.copy(QRect(qRound(label.x() * pxPerMm), qRound(label.y() * pxPerMm),
                                           qRound(label.width() * pxPerMm), qRound(label.height() * pxPerMm)));
        EXPECT_EQ(ReadBarcodes(one), QStringList{QStringLiteral("CODE-128:") + BarcodeValue}) << slot;
    }

    // The labels are drawings, not pictures: the file holds no image at all,
    // and stays small.
    EXPECT_LT(QFile(pdfFile()).size(), 100000);
    if (const QString folder = qEnvironmentVariable("MARQUILL_LOOK_AT"); !folder.isEmpty()) {
        QFile::copy(pdfFile(), QDir(folder).filePath(QStringLiteral("merged_sheet.pdf")));
        RenderPdfPage(pdfFile(), 1, 100).save(QDir(folder).filePath(QStringLiteral("merged_sheet.png")));
    }
}
