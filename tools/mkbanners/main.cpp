// mq_mkbanners <application folder>
// Draws the database wizard's banners, pic/00.gif .. pic/20.gif: one across
// the top of the wizard for each of its pages (the start, the three steps of
// a new database, and editing the data of one). Runs at build time under the
// offscreen platform with the fonts installed for the program.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <gif_lib.h>
#include <vector>

namespace {

// The banner's size: the wizard's picture box, 8295 by 1300 twips.
constexpr int kWidth = 553;
// At 15 twips to the pixel, 8295 gives 553 and 1300 gives 86.7, rounded up to 87.
constexpr int kHeight = 87;

struct Banner {
    const char* file;
    const char* title;
    const char* subtitle;
    int step; // 1..3 lights that step; 0 none; -1 the editing banner
};

const Banner kBanners[] = {
    {"00.gif", "Merge Database", "Make a database of what your labels print, or edit its data.", 0},
    {"01.gif", "Name the Database", "Choose a name and a folder for the new database file.", 1},
    {"02.gif", "Define the Fields", "Add one field for each item a label shows: a name, a price ...", 2},
    {"03.gif", "Enter the Data", "Type one record for each label; Close stores them in the file.", 3},
    {"20.gif", "Edit Data", "Change, add or delete the records of the database.", -1},
};

const QColor kBackground(0x1f, 0x3a, 0x68);
const QColor kStripe(0xf2, 0xa3, 0x3a);
const QColor kText(0xff, 0xff, 0xff);
const QColor kSoftText(0xc9, 0xd6, 0xea);
const QColor kDim(0x4a, 0x66, 0x94);

// Sizes are in pixels rather than points, so the text keeps its proportion to the fixed rectangles
// whatever the screen resolution.
QFont BannerFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A database drum: three stacked discs.
void DrawDatabase(QPainter& p, const QRectF& box)
{
    // For the 40 by 56 box at (18, 14), ry is 7 and the discs start at y 14, 28 and 42. The lowest
    // one ends at 42 + 14 + 14 = 70, the bottom of the box.
    const double rx = box.width() / 2, ry = box.height() / 8;
    p.setPen(QPen(kBackground, 2));
    // Goes from the bottom disc to the top one, so that each disc covers the lid of the one below.
    for (int disc = 2; disc >= 0; --disc) {
        const double top = box.top() + disc * box.height() / 4;
        QPainterPath body;
        body.moveTo(box.left(), top + ry);
        body.lineTo(box.left(), top + ry + box.height() / 4);
        // Arc angles run anticlockwise from three o'clock. This one follows the lower half of its
        // ellipse from left to right, and the second returns along the lower half of the upper
        // ellipse, which leaves the side of the disc for the lid to complete.
        body.arcTo(QRectF(box.left(), top + box.height() / 4, 2 * rx, 2 * ry), 180, 180);
        body.lineTo(box.right(), top + ry);
        body.arcTo(QRectF(box.left(), top, 2 * rx, 2 * ry), 0, -180);
        p.setBrush(disc == 0 ? kText : kSoftText);
        p.drawPath(body);
        p.drawEllipse(QRectF(box.left(), top, 2 * rx, 2 * ry));
    }
}

// A pencil over the drum, for editing.
void DrawPencil(QPainter& p, const QPointF& tip)
{
    p.save();
    // Moving before turning makes the tip the origin, so the pencil pivots on it. The negative
    // angle raises the shaft up to the right.
    p.translate(tip);
    p.rotate(-45);
    p.setPen(QPen(kBackground, 1.5));
    p.setBrush(kStripe);
    p.drawRect(QRectF(6, -4, 26, 8));
    p.setBrush(kText);
    QPolygonF point;
    point << QPointF(0, 0) << QPointF(6, -4) << QPointF(6, 4);
    p.drawPolygon(point);
    p.restore();
}

// The three steps of a new database, the current one lit.
void DrawSteps(QPainter& p, int current)
{
    p.setFont(BannerFont(13, true));
    for (int step = 1; step <= 3; ++step) {
        // The discs start at x 433, 469 and 505, so the last ends at 531, inside the 553 pixel
        // width.
        const QRectF disc(kWidth - 120 + (step - 1) * 36, 22, 26, 26);
        // Discs are 26 wide and 36 apart, so each one after the first draws the 10 pixel link to
        // its left.
        if (step > 1) {
            p.setPen(QPen(kDim, 3));
            p.drawLine(QPointF(disc.left() - 10, disc.center().y()), QPointF(disc.left(), disc.center().y()));
        }
        const bool lit = step == current;
        // With current at 2, step 1 counts as done, 2 is lit and 3 is dim. With current at 0 all
        // three are dim.
        const bool done = current > 0 && step < current;
        p.setPen(QPen(lit ? kStripe : done ? kSoftText : kDim, 2));
        p.setBrush(lit ? kStripe : kBackground);
        p.drawEllipse(disc);
        p.setPen(lit ? kBackground : done ? kSoftText : kDim);
        p.drawText(disc, Qt::AlignCenter, QString::number(step));
    }
    p.setFont(BannerFont(10));
    p.setPen(kSoftText);
    p.drawText(QRectF(kWidth - 128, 52, 116, 14), Qt::AlignCenter,
               current > 0 ? QStringLiteral("Step %1 of 3").arg(current) : QStringLiteral("3 steps"));
}

QImage Draw(const Banner& banner)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.fillRect(QRectF(0, kHeight - 5, kWidth, 5), kStripe);
    // The drum has to be painted before the pencil, which lies over it.
    DrawDatabase(p, QRectF(18, 14, 40, 56));
    if (banner.step < 0)
        DrawPencil(p, QPointF(50, 60));

    p.setFont(BannerFont(21, true));
    p.setPen(kText);
    p.drawText(QRectF(78, 14, 340, 28), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(banner.title));
    p.setFont(BannerFont(11));
    p.setPen(kSoftText);
    // Beside the step discs the subtitle must end at x 418, short of their caption at 425. The
    // editing banner has no discs, so its subtitle may run to 538.
    p.drawText(QRectF(78, 44, banner.step >= 0 ? 340 : 460, 32),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QString::fromUtf8(banner.subtitle));
    if (banner.step >= 0)
        DrawSteps(p, banner.step);
    // Ends painting before the image is handed out, so that no painter is still active on it.
    p.end();
    return image;
}

// Writes the picture as a GIF, its colours reduced to a palette of 256 by
// giflib's median cut.
bool SaveGif(const QImage& picture, const QString& path)
{
    // The cast of each scan line to QRgb below relies on this 32-bit format.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width(), height = rgb.height();
    const size_t pixels = size_t(width) * size_t(height);
    // giflib takes one plane for each colour and returns one palette index for each pixel, all
    // stored row by row without padding.
    std::vector<GifByteType> red(pixels), green(pixels), blue(pixels), indices(pixels);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const size_t at = size_t(y) * size_t(width) + size_t(x);
            red[at] = GifByteType(qRed(line[x]));
            green[at] = GifByteType(qGreen(line[x]));
            blue[at] = GifByteType(qBlue(line[x]));
        }
    }
    // Goes in as the most colours allowed and comes back as the number found. The map below still
    // takes all 256 entries, because giflib accepts only powers of two as a map size.
    int mapSize = 256;
    std::vector<GifColorType> colours(256);
    if (GifQuantizeBuffer(unsigned(width), unsigned(height), &mapSize, red.data(), green.data(), blue.data(),
                          indices.data(), colours.data()) != GIF_OK) {
        std::fprintf(stderr, "mq_mkbanners: %s: the colours cannot be reduced\n", qPrintable(path));
        return false;
    }
    // The map is a copy owned by this function, and giflib copies it again for the file, so it is
    // freed here on both the failing and the normal path.
    ColorMapObject* map = GifMakeMapObject(256, colours.data());
    int error = 0;
    // The false lets an existing file be overwritten, so the tool can be run again on the same
    // folder.
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif) {
        GifFreeMapObject(map);
        std::fprintf(stderr, "mq_mkbanners: %s: %s\n", qPrintable(path), GifErrorString(error));
        return false;
    }
    // The image has no colour map of its own (nullptr) and uses the one given with the screen.
    bool ok = EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    // Skipped when the headers failed, and left at the first row that cannot be written.
    for (int y = 0; ok && y < height; ++y)
        ok = EGifPutLine(gif, indices.data() + size_t(y) * size_t(width), width) == GIF_OK;
    // The error has to be read before the close below, which frees gif.
    if (!ok)
        std::fprintf(stderr, "mq_mkbanners: %s: %s\n", qPrintable(path), GifErrorString(gif->Error));
    // The close stands first in the condition so that it runs even after a failed write; its own
    // failure counts too.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    GifFreeMapObject(map);
    // giflib makes the file readable by its owner only; the program's
    // pictures are for every user.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ReadOther);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // The platform is chosen while QGuiApplication is constructed, so this must come before it. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: mq_mkbanners <application folder>\n");
        return 2;
    }
    const QString folder = args[0] + QStringLiteral("/pic/");
    QDir().mkpath(folder);
    // Stops at the first banner that fails, leaving those already written; SaveGif has printed the
    // reason. Exit code 1 means a failed picture, 2 wrong arguments.
    for (const Banner& banner : kBanners)
        if (!SaveGif(Draw(banner), folder + QString::fromLatin1(banner.file)))
            return 1;
    return 0;
}
