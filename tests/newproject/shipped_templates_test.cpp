// The templates and pictures the build lays beside the program.

#include "ado/ado.h"
#include "ado/drawing_blob.h"
#include "drawctl/widgets/drawctl.h"
#include "project/start_screen_layout.h"
#include "new_project_fixture.h"

#include <QImage>
#include <QRectF>
#include <gtest/gtest.h>

namespace {

// Checks the shipped data itself, without a main window or dialog: the product table, each
// product's blank project and preview picture, and the start screen pictures. A Row opens one
// table of one file, and the tests either walk it record by record or read its single record. Each
// product's figures are checked for sense first and then serve as the yardstick for its blank
// project. All sizes are in millimetres.
constexpr double A4Width = 210;
constexpr double A4Height = 297;
// Absorbs the rounding of sums of decimal fractions, so labels that end exactly at the paper's
// edge or touch each other still pass.
constexpr double Tolerance = 1e-6;

// Keeps a connection and the recordset opened on it together; cnn comes first so that it outlives
// rs. number and text read whichever record rs stands on, so a loop moves rs and then asks again.
struct Row {
    ADODB::Connection cnn;
    ADODB::Recordset rs;
    Row(const QString& path, const QString& table)
    {
        // Opened for reading, with a read-only lock below, because these are the build's own files
        // and not a test's copy.
        cnn.Open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path + QStringLiteral(";Mode=Read"));
        rs.Open(table, cnn, ADODB::adOpenKeyset, ADODB::adLockReadOnly);
    }
    double number(const char* column) const { return rs.Fields()[column].Value().toDouble(); }
    QString text(const char* column) const { return rs.Fields()[column].Value().toString(); }
};

TEST(ShippedTemplates, EveryProductsLabelsLieOnAnA4SheetWithoutOverlapping)
{
    Row product(ShippedFile(QStringLiteral("Template/Blank/prodinfo.lbi")), QStringLiteral("productinfo"));
    // The blank-label dialog's test expects the same number of entries in its product box.
    ASSERT_EQ(product.rs.RecordCount(), 34);
    for (product.rs.MoveFirst(); !product.rs.EndOfFile(); product.rs.MoveNext()) {
        const QString code = product.text("productcode");
        SCOPED_TRACE(code.toStdString());
        const int columns = static_cast<int>(product.number("numcol"));
        const int rows = static_cast<int>(product.number("numrow"));
        const double w = product.number("width"), h = product.number("height");
        const double spaceCol = product.number("spacecol"), spaceRow = product.number("spacerow");
        ASSERT_GT(columns, 0);
        ASSERT_GT(rows, 0);
        ASSERT_GT(w, 0);
        ASSERT_GT(h, 0);
        // The stored label count has to agree with the grid, so a 3 by 7 sheet must say 21.
        EXPECT_EQ(product.number("labelnum"), columns * rows);
        EXPECT_GE(spaceCol, 0);
        EXPECT_GE(spaceRow, 0);
        const QString size = product.text("size");
        // Shapes with one measure, such as "63.5 mm round", are stored with equal sides. The
        // dialog switches its layout options off for equal sides, so a small difference here would
        // matter.
        if (size.contains(QStringLiteral("round")) || size.contains(QStringLiteral("square")) ||
            size.contains(QStringLiteral("disc"))) {
            EXPECT_EQ(w, h) << size.toStdString();
        }
        // Columns times the pitch, less the last gap, and the offsets fit the paper.
        EXPECT_LE(product.number("offsetcol") + columns * (w + spaceCol) - spaceCol, A4Width + Tolerance);
        // There is one gap fewer than there are rows. For example, three rows 40 high with gaps of
        // 2 and an offset of 10 end at 10 + 3 x 42 - 2 = 134.
        EXPECT_LE(product.number("offsetrow") + rows * (h + spaceRow) - spaceRow, A4Height + Tolerance);

        // Filled row by row, so the label in row r and column c has the index r x columns + c; the
        // messages count from 1.
        QList<QRectF> labels;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                labels.append(QRectF(product.number("offsetcol") + c * (w + spaceCol),
                                     product.number("offsetrow") + r * (h + spaceRow), w, h));
        const QRectF sheet = QRectF(0, 0, A4Width, A4Height).adjusted(-Tolerance, -Tolerance, Tolerance, Tolerance);
        for (int i = 0; i < labels.size(); ++i) {
            EXPECT_TRUE(sheet.contains(labels[i])) << "label " << i + 1 << " leaves the sheet";
            for (int j = i + 1; j < labels.size(); ++j) {
                // Labels overlap only if the common area has both width and height. Neighbours
                // that share an edge have a common area with one side of about zero, which is
                // allowed.
                const QRectF common = labels[i].intersected(labels[j]);
                EXPECT_TRUE(common.width() < Tolerance || common.height() < Tolerance)
                    << "labels " << i + 1 << " and " << j + 1 << " overlap";
            }
        }

        // Its blank project: one label-sized master and the same layout.
        const QString blank = ShippedFile(QStringLiteral("Template/Blank/") + code + QStringLiteral(".lbi"));
        // The values are compared exactly, since the blank project must repeat the table's numbers
        // and not merely come close to them.
        Row detail(blank, QStringLiteral("PicDetail"));
        ASSERT_EQ(detail.rs.RecordCount(), 1);
        EXPECT_EQ(detail.text("labelcode"), code);
        for (const char* column : {"numcol", "numrow", "spacecol", "spacerow", "offsetcol", "offsetrow", "width", "height"})
            EXPECT_EQ(detail.number(column), product.number(column)) << column;
        EXPECT_FALSE(detail.rs.Fields()["landscape"].Value().toBool());
        // Both tables must hold one drawing, which is loaded into a fresh canvas to prove that it
        // can be read and that its page is one label in size.
        for (const char* table : {"PicTable", "ThumbTable"}) {
            Row page(blank, QString::fromLatin1(table));
            ASSERT_EQ(page.rs.RecordCount(), 1) << table;
            drawctl::DrawCtl canvas;
            const QByteArray stored = page.rs.Fields()["Picture"].Value().toByteArray();
            canvas.LoadFromMemory(stored);
            EXPECT_DOUBLE_EQ(canvas.ActivePage().Width(), w);
            EXPECT_DOUBLE_EQ(canvas.ActivePage().Height(), h);
        }
        // The tables must be present but empty. Each Row here is a temporary that lasts for its
        // own statement.
        for (const char* table : {"PicCollection", "LinkDB", "DTNum", "SerialNum"})
            EXPECT_EQ(Row(blank, QString::fromLatin1(table)).rs.RecordCount(), 0) << table;

        const QImage picture(ShippedFile(QStringLiteral("Template/Blank/") + code + QStringLiteral(".jpg")));
        ASSERT_FALSE(picture.isNull());
        // The preview has to have the proportions of the paper, 297 / 210 = 1.414. The margin
        // covers whole pixels: 400 by 566 gives 1.415.
        EXPECT_NEAR(double(picture.height()) / picture.width(), A4Height / A4Width, 0.01);
    }
}

// The sheets the program names by their codes are among the products.
TEST(ShippedTemplates, TheSheetsTheProgramNamesAreShipped)
{
    Row product(ShippedFile(QStringLiteral("Template/Blank/prodinfo.lbi")), QStringLiteral("productinfo"));
    QStringList codes;
    for (product.rs.MoveFirst(); !product.rs.EndOfFile(); product.rs.MoveNext())
        codes << product.text("productcode");
    for (const char* named : {"QV211", "QV212CD", "QV214", "QV218"})
        EXPECT_TRUE(codes.contains(QString::fromLatin1(named))) << named;
    // removeDuplicates returns how many entries it took out, so 0 means that each code occurs
    // once. ChooseProduct depends on this, as it finds a product by its code.
    EXPECT_EQ(codes.removeDuplicates(), 0);
}

// How far two pictures differ inside an area: the mean difference of their
// pixels' grey levels.
double meanDifference(const QImage& a, const QImage& b, const QRect& area)
{
    double total = 0;
    // QRect's bottom and right are the last pixels inside the area, hence <=; the loops visit
    // exactly width x height pixels, the number divided by below.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            total += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return total / (area.width() * area.height());
}

// wiz0.jpg is the plain picture and wiz1.jpg to wiz4.jpg light the choices 0 to 3, the numbering
// the start screen relies on when the mouse moves.
TEST(ShippedTemplates, EachStartScreenPictureLightsTheChoiceUnderItsHotSpot)
{
    const QImage plain(ShippedFile(QStringLiteral("pic/wiz0.jpg")));
    ASSERT_EQ(plain.size(), QSize(460, 320));
    for (int choice = 0; choice < 4; ++choice) {
        SCOPED_TRACE(choice);
        const QImage lit(ShippedFile(QStringLiteral("pic/wiz%1.jpg").arg(choice + 1)));
        ASSERT_EQ(lit.size(), QSize(460, 320));
        for (int other = 0; other < 4; ++other) {
            // Each lit picture is compared over all four areas, so a highlight in the wrong place
            // fails both where it is missing and where it appears. Grey levels run from 0 to 255;
            // the limit of 3 leaves room for JPEG noise, and 40 asks for a plain change.
            const double difference = meanDifference(plain, lit, StartScreenLayout::Choices[other].area);
            if (other == choice)
                EXPECT_GT(difference, 40) << "choice " << other;
            else
                EXPECT_LT(difference, 3) << "choice " << other;
        }
    }
}

} // namespace
