/*
 * Paints the picture of a label sheet and the start screen, and writes images as JPEG.
 * SheetPicture works in millimetres through a scaled painter, while StartScreenPicture works in
 * pixels with the areas and captions of StartScreenLayout. The icon painters are called through a
 * table that runs parallel to Choices; each draws at the origin, and the caller moves the painter
 * into place first.
 */
#include "artwork.h"
#include "project/start_screen_layout.h"
#include "runtime/runtime_error.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

constexpr double A4Width = 210;
constexpr double A4Height = 297;
// Disc labels: the hole in the middle of the label.
constexpr double DiscHoleDiameter = 41;

// Takes 0xRRGGBB, so 0x2F6690 becomes red 47, green 102, blue 144.
QColor rgb(unsigned value)
{
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

QFont uiFont(const char* family, double pixels, int weight = QFont::Normal)
{
    QFont f(QString::fromLatin1(family));
    // QFont takes whole pixels, so a fraction is cut off.
    f.setPixelSize(static_cast<int>(pixels));
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// ---- the choices' icons, drawn in a 24 x 24 box

void iconPreDesign(QPainter& p, const QColor& ink)
{
    p.setPen(QPen(ink, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1, 4, 22, 16), 2.5, 2.5);
    // Without a pen the solid bars keep exactly the size given.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRect(QRectF(1.8, 4.8, 20.4, 4.5));
    p.drawRect(QRectF(5, 12, 10, 1.8));
    p.drawRect(QRectF(5, 15.5, 14, 1.8));
}

void iconBlank(QPainter& p, const QColor& ink)
{
    p.setPen(QPen(ink, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1, 4, 10, 7), 1.5, 1.5);
    p.drawRoundedRect(QRectF(13, 4, 10, 7), 1.5, 1.5);
    p.drawRoundedRect(QRectF(1, 13, 10, 7), 1.5, 1.5);
    // Only the fourth label is dotted.
    p.setPen(QPen(ink, 1.6, Qt::DotLine));
    p.drawRoundedRect(QRectF(13, 13, 10, 7), 1.5, 1.5);
}

void iconOpen(QPainter& p, const QColor& ink)
{
    QPainterPath folder;
    folder.moveTo(1, 6);
    folder.lineTo(8, 6);
    folder.lineTo(10, 8.5);
    folder.lineTo(21, 8.5);
    folder.lineTo(21, 20);
    folder.lineTo(1, 20);
    folder.closeSubpath();
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(folder);
    // The flap starts and ends on the folder's bottom corners and stays open, because the folder's
    // own bottom edge closes the shape.
    QPainterPath flap;
    flap.moveTo(1, 20);
    flap.lineTo(5, 11.5);
    flap.lineTo(24, 11.5);
    flap.lineTo(21, 20);
    p.drawPath(flap);
}

void iconExit(QPainter& p, const QColor& ink)
{
    p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath door;
    door.moveTo(13, 4);
    door.lineTo(4, 4);
    door.lineTo(4, 20);
    door.lineTo(13, 20);
    p.drawPath(door);
    p.drawLine(QPointF(9, 12), QPointF(22, 12));
    p.drawLine(QPointF(18, 8), QPointF(22, 12));
    p.drawLine(QPointF(18, 16), QPointF(22, 12));
}

using IconPainter = void (*)(QPainter&, const QColor&);
// Indexed by the position in Choices, so the order must match and no choice may lack an entry.
// StartScreenPicture also counts on the exit being at index 3.
constexpr std::array<IconPainter, 4> ChoiceIcons{iconPreDesign, iconBlank, iconOpen, iconExit};

// A small sheet of labels, the program's emblem on the start screen.
void drawEmblem(QPainter& p, const QRectF& sheet)
{
    p.save();
    p.setPen(Qt::NoPen);
    // The translucent shadow goes first; the sheet then covers all but its offset edge.
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(sheet.translated(4, 5), 4, 4);
    p.setBrush(rgb(0xF7F5F0));
    p.drawRoundedRect(sheet, 4, 4);
    const int cols = 2, rows = 5;
    const double margin = 8, gap = 6;
    // For the 108 by 152 sheet of the start screen, w is (108 - 16 - 6) / 2 = 43 and h is (152 -
    // 16 - 20) / 5 = 23.2.
    const double w = (sheet.width() - 2 * margin - gap) / cols;
    const double h = (sheet.height() - 2 * margin - (rows - 1) * 5) / rows;
    const std::array<unsigned, 3> bands{0x2F6690, 0xD1495B, 0x3A9D74};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const QRectF label(sheet.left() + margin + c * (w + gap), sheet.top() + margin + r * (h + 5), w, h);
            p.setBrush(Qt::white);
            p.setPen(QPen(rgb(0xC9CED6), 0.8));
            p.drawRoundedRect(label, 2.5, 2.5);
            p.setPen(Qt::NoPen);
            // Adding row and column shifts the colours by one in each row, so labels side by side
            // or one above the other differ.
            p.setBrush(rgb(bands[(r + c) % bands.size()]));
            p.drawRect(QRectF(label.left() + 0.4, label.top() + 0.4, 3.5, label.height() - 0.8));
            p.setBrush(rgb(0xB8BEC8));
            p.drawRect(QRectF(label.left() + 7, label.top() + 5, w * 0.55, 2.2));
            p.drawRect(QRectF(label.left() + 7, label.top() + 10, w * 0.4, 2.2));
        }
    p.restore();
}

} // namespace

QImage SheetPicture(const LabelSheet& s)
{
    constexpr double scale = 2.5; // pixels per millimetre
    // A4 comes to 525 by 743 pixels, the height rounded from 742.5.
    QImage image(qRound(A4Width * scale), qRound(A4Height * scale), QImage::Format_RGB32);
    image.fill(rgb(0xF1EEE6)); // the backing paper
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on all measures are millimetres, pen widths included: 0.5 is drawn 1.25 pixels
    // wide.
    p.scale(scale, scale);
    p.setPen(QPen(rgb(0x9CA3AD), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.2, 0.2, A4Width - 0.4, A4Height - 0.4));
    const QPen outline(rgb(0x8A94A3), 0.45);
    for (int r = 0; r < s.numrow; ++r)
        for (int c = 0; c < s.numcol; ++c) {
            // The step from label to label is its size plus the gap. With an offset of 10, a width
            // of 60 and a gap of 3, the third column starts at 10 + 2 * 63 = 136.
            const QRectF label(s.offsetcol + c * (s.width + s.spacecol), s.offsetrow + r * (s.height + s.spacerow),
                               s.width, s.height);
            p.setPen(outline);
            // Set anew for each label, because a disc's hole leaves the backing colour in the
            // brush.
            p.setBrush(Qt::white);
            if (s.IsRound()) {
                p.drawEllipse(label);
                if (s.IsDisc()) {
                    const QPointF centre = label.center();
                    // The hole is painted in the backing paper's colour, so it must be kept the
                    // same as the fill above.
                    p.setBrush(rgb(0xF1EEE6));
                    p.drawEllipse(centre, DiscHoleDiameter / 2, DiscHoleDiameter / 2);
                }
            } else {
                // Labels that meet their neighbours or the sheet's edge are
                // cut square; the others have the usual rounded corners.
                const bool butted = s.spacecol == 0 || s.spacerow == 0;
                // A tenth of the shorter side, at most 2 mm: a 60 by 15 label gets 1.5, a 100 by
                // 50 one gets 2.
                const double radius = butted ? 0 : std::min(2.0, std::min(s.width, s.height) / 10);
                p.drawRoundedRect(label, radius, radius);
            }
        }
    p.end();
    return image;
}

// The argument is an index into Choices; a value outside it, such as -1, lights none.
QImage StartScreenPicture(int highlighted)
{
    using namespace StartScreenLayout;
    QImage image(PictureSize, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, PictureSize.width(), PictureSize.height());
    sky.setColorAt(0, rgb(0x173557));
    sky.setColorAt(1, rgb(0x2E6A92));
    // A new QImage holds undefined pixels, so this opaque fill has to cover the whole picture
    // before anything translucent is laid on it.
    p.fillRect(image.rect(), sky);
    QRadialGradient glow(QPointF(90, 250), 220);
    glow.setColorAt(0, QColor(255, 255, 255, 38));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), glow);

    p.setPen(Qt::white);
    p.setFont(uiFont("Liberation Sans", 34, QFont::Bold));
    p.drawText(QRectF(24, 18, 300, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Marquill"));
    p.setPen(rgb(0xCFE0EE));
    p.setFont(uiFont("Liberation Sans", 13));
    p.drawText(QRectF(26, 60, 420, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Design labels and print them on sheets of labels"));
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.drawLine(QPointF(24, 84), QPointF(PictureSize.width() - 20, 84));

    p.save();
    p.translate(84, 204);
    p.rotate(-8);
    // The rectangle is centred on the origin, so the emblem tilts about its own middle.
    drawEmblem(p, QRectF(-54, -76, 108, 152));
    p.restore();

    for (int i = 0; i < static_cast<int>(Choices.size()); ++i) {
        // Half a pixel inwards puts the edges on pixel centres, where a 1 pixel pen stays sharp.
        const QRectF area = QRectF(Choices[i].area).adjusted(0.5, 0.5, -0.5, -0.5);
        const bool lit = i == highlighted;
        const bool exit = i == 3;
        QColor ink = Qt::white;
        if (lit) {
            p.setPen(QPen(rgb(0xF2B134), 2));
            p.setBrush(Qt::white);
            ink = rgb(0x173557);
        } else {
            p.setPen(QPen(QColor(255, 255, 255, exit ? 60 : 90), 1));
            p.setBrush(QColor(255, 255, 255, exit ? 14 : 28));
        }
        p.drawRoundedRect(area, 8, 8);
        p.save();
        // Half of the 24 pixel icon box is 12, which centres the icon vertically. It ends 38
        // pixels in, leaving 12 before the caption at 50.
        p.translate(area.left() + 14, area.center().y() - 12);
        ChoiceIcons[i](p, lit ? rgb(0xD1495B) : ink);
        p.restore();
        // The icon painter has changed pen and brush, but restore brings back the frame's pen, so
        // the caption's colour must be set here.
        p.setPen(ink);
        p.setFont(uiFont("Liberation Sans", 14, lit ? QFont::Bold : QFont::DemiBold));
        p.drawText(area.adjusted(50, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(Choices[i].caption));
    }
    p.end();
    return image;
}

void SaveJpeg(const QImage& image, const QString& path)
{
    // Saving does not create folders. If this fails, the save below fails too and throws.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "JPEG", 92))
        throw RuntimeError(ErrNo::PathFileAccessError, QStringLiteral("cannot write %1").arg(path));
}
