/*
 * Turns pictures of barcodes into "SYMBOLOGY:data" strings that tests can compare with the value
 * they encoded. Image files go to the external zbarimg program, and an image in memory is first
 * saved as a temporary PNG. PostNet and Code 11 are decoded here from the pixels: PostNet from the
 * height of each bar, Code 11 from the widths of bars and spaces along one row. Both find their
 * bars with LongestRun and answer an unreadable symbol with an empty list, not a test failure, so
 * the caller has to check the result.
 */
#include "barcode_reader.h"

#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <iterator>

QStringList ReadBarcodes(const QString& imagePath)
{
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), imagePath});
    // False covers both a program that could not be started and one still running after 30
    // seconds.
    if (!zbar.waitForFinished(30000)) {
        ADD_FAILURE() << "zbarimg did not run: " << zbar.errorString().toStdString();
        return {};
    }
    // zbarimg ends with 4 when it found nothing.
    const int code = zbar.exitCode();
    // Any other code fails the test without ending it, and whatever was printed is still returned.
    if (code != 0 && code != 4)
        ADD_FAILURE() << "zbarimg failed: " << zbar.readAllStandardError().toStdString();
    return QString::fromUtf8(zbar.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList ReadBarcodes(const QImage& image)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("barcode.png"));
    if (!image.save(path)) {
        ADD_FAILURE() << "cannot write " << path.toStdString();
        return {};
    }
    // This call waits for zbarimg to end, so the directory outlives the reading; dir deletes it on
    // return.
    return ReadBarcodes(path);
}

QImage RenderSvg(const QByteArray& svg, double widthMm, double heightMm, double dpi)
{
    // An inch is 25.4 mm, so at 300 dpi a box of 37.2 x 27 mm becomes 439 x 319 pixels.
    const double pixelsPerMm = dpi / 25.4;
    QImage image(static_cast<int>(std::lround(widthMm * pixelsPerMm)),
                 static_cast<int>(std::lround(heightMm * pixelsPerMm)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QSvgRenderer renderer(svg);
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

namespace {

bool Dark(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

// The longest run of dark pixels down a column.
struct ColumnRun {
    int length = 0;
    int top = 0;
};

ColumnRun LongestRun(const QImage& image, int x)
{
    ColumnRun best;
    int start = -1;
    // The extra step past the last row closes a run that reaches the bottom edge. The bounds test
    // stands before Dark, so that row is not read from the image.
    for (int y = 0; y <= image.height(); ++y) {
        const bool dark = y < image.height() && Dark(image, x, y);
        if (dark && start < 0)
            start = y;
        if (!dark && start >= 0) {
            if (y - start > best.length)
                best = {y - start, start};
            start = -1;
        }
    }
    return best;
}

} // namespace

QStringList ReadPostnet(const QImage& image)
{
    // Each bar: the columns that hold a dark run, and its tallest run.
    QList<int> heights;
    bool inBar = false;
    for (int x = 0; x < image.width(); ++x) {
        const int length = LongestRun(image, x).length;
        // Columns with at most 2 dark pixels in a row count as gaps, which keeps specks from
        // joining or adding bars.
        if (length > 2) {
            if (!inBar)
                heights.append(0);
            heights.last() = std::max(heights.last(), length);
        }
        inBar = length > 2;
    }
    // Two frame bars and one digit of five bars make the smallest symbol.
    if (heights.size() < 7)
        return {};
    const int tallest = *std::max_element(heights.begin(), heights.end());
    QList<bool> tall;
    // With a tallest bar of 40 pixels, a bar counts as tall from 31 pixels up.
    for (int h : heights)
        tall.append(h > tallest * 3 / 4);
    if (!tall.first() || !tall.last() || (tall.size() - 2) % 5 != 0)
        return {};
    // Two tall bars add up to the digit: the second and fourth give 4 + 1 = 5. The first two give
    // 11, which stands for 0.
    static const int weights[] = {7, 4, 2, 1, 0};
    QString digits;
    int sum = 0;
    for (qsizetype i = 1; i + 5 < tall.size(); i += 5) {
        int value = 0, count = 0;
        for (int j = 0; j < 5; ++j)
            if (tall[i + j]) {
                value += weights[j];
                ++count;
            }
        if (count != 2)
            return {};
        const int digit = value == 11 ? 0 : value;
        if (digit > 9)
            return {};
        digits += QChar(u'0' + digit);
        sum += digit;
    }
    // The check digit brings the sum to a multiple of ten: for 106003, 1 + 0 + 6 + 0 + 0 + 3 = 10.
    if (sum % 10 != 0)
        return {};
    return {QStringLiteral("POSTNET:") + digits};
}

QStringList ReadCode11(const QImage& image)
{
    // Read along the middle of the tallest bar, clear of the text below.
    ColumnRun tallest;
    for (int x = 0; x < image.width(); ++x)
        if (const ColumnRun run = LongestRun(image, x); run.length > tallest.length)
            tallest = run;
    if (tallest.length == 0)
        return {};
    const int y = tallest.top + tallest.length / 2;
    QList<int> widths; // dark and light in turn, from the first dark pixel
    for (int x = 0; x < image.width(); ++x) {
        const bool dark = Dark(image, x, y);
        if (widths.isEmpty() && !dark)
            continue;
        if (widths.size() % 2 == (dark ? 0 : 1)) // a dark run starts at an even place
            widths.append(0);
        ++widths.last();
    }
    // This has to go before the widths are compared, or a broad margin would pass for the widest
    // element.
    if (!widths.isEmpty() && widths.size() % 2 == 0)
        widths.removeLast(); // the light beyond the last bar
    // Each character has five elements and a space follows all but the last, so n characters give
    // 6n - 1 widths; three give 17.
    if (widths.size() % 6 != 5)
        return {};
    const auto [narrowest, widest] = std::minmax_element(widths.begin(), widths.end());
    // Halfway between the extremes, rounded up: widths of 3 and 7 pixels put the limit at 5.
    const int wideFrom = (*narrowest + *widest + 1) / 2;
    // Bar, space, bar, space, bar; 1 is wide.
    static const struct {
        const char* pattern;
        QChar c;
    } table[] = {{"00001", u'0'}, {"10001", u'1'}, {"01001", u'2'}, {"11000", u'3'}, {"00101", u'4'},
                 {"10100", u'5'}, {"01100", u'6'}, {"00011", u'7'}, {"10010", u'8'}, {"10000", u'9'},
                 {"00100", u'-'}, {"00110", u'*'}};
    QString read;
    for (qsizetype i = 0; i < widths.size(); i += 6) {
        QByteArray pattern;
        for (int j = 0; j < 5; ++j)
            pattern += widths[i + j] >= wideFrom ? '1' : '0';
        if (i + 5 < widths.size() && widths[i + 5] >= wideFrom)
            return {}; // the space between characters is narrow
        const auto* entry = std::find_if(std::begin(table), std::end(table),
                                         [&](const auto& e) { return pattern == e.pattern; });
        if (entry == std::end(table))
            return {};
        read += entry->c;
    }
    // Start, stop and at least one character between them are required.
    if (read.size() < 3 || !read.startsWith(u'*') || !read.endsWith(u'*'))
        return {};
    return {QStringLiteral("CODE-11:") + read.mid(1, read.size() - 2)};
}
