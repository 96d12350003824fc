#include "barcode_reader.h"

#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

QStringList ReadBarcodes(const QString& imagePath)
{
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), imagePath});
    if (!zbar.waitForFinished(30000)) {
        ADD_FAILURE() << "zbarimg did not run: " << zbar.errorString().toStdString();
        return {};
    }
    // zbarimg ends with 4 when it found nothing.
    const int code = zbar.exitCode();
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
    return ReadBarcodes(path);
}

QImage RenderSvg(const QByteArray& svg, double widthMm, double heightMm, double dpi)
{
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
