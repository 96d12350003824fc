// Draws the barcode dialog's rotation pictures, pic/bc0.bmp to pic/bc3.bmp:
// a small barcode turned 0, 90, 180 and 270 degrees clockwise, its value
// line marking the bottom, with an arrow showing the turn.
//
// Usage: mq_mkbarcodeicons <application folder>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

constexpr int Size = 32;

QImage RotationIcon(int quarterTurns)
{
    QImage image(Size, Size, QImage::Format_RGB32);
    image.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The barcode, drawn upright about the centre and then turned.
    p.save();
    p.translate(Size / 2.0, Size / 2.0);
    p.rotate(90.0 * quarterTurns);
    p.fillRect(QRectF(-10, -8, 20, 16), Qt::white);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.drawRect(QRectF(-10.5, -8.5, 21, 17));
    const double bars[][2] = {{-8, 1}, {-6, 2}, {-3, 1}, {-1, 1}, {1, 2}, {4, 1}, {6, 2}};
    for (const auto& bar : bars)
        p.fillRect(QRectF(bar[0], -6, bar[1], 9), Qt::black);
    p.fillRect(QRectF(-6, 4.5, 12, 1.5), QColor(0x30, 0x30, 0xC0)); // the value line
    p.restore();

    // A clockwise arrow round the top-right corner for a turned barcode.
    if (quarterTurns != 0) {
        const QColor arrow(0xC0, 0x30, 0x30);
        p.setPen(QPen(arrow, 1.5));
        QPainterPath arc;
        const QRectF circle(Size - 13, 1, 11, 11);
        arc.arcMoveTo(circle, 180);
        arc.arcTo(circle, 180, -90.0 * quarterTurns);
        p.drawPath(arc);
        const QPointF tip = arc.currentPosition();
        const double angle = 180 - 90.0 * quarterTurns; // where the arc ends, anticlockwise from east
        p.save();
        p.translate(tip);
        p.rotate(-angle + 90); // the arc's direction there, clockwise
        p.setPen(Qt::NoPen);
        p.setBrush(arrow);
        p.drawPolygon(QPolygonF({QPointF(0, 3), QPointF(-3, -2), QPointF(3, -2)}));
        p.restore();
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <application folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/pic");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
        return 1;
    }
    for (int turn = 0; turn < 4; ++turn) {
        const QString path = folder + QStringLiteral("/bc%1.bmp").arg(turn);
        if (!RotationIcon(turn).save(path, "BMP")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
