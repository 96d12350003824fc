/*
 * Keeps a barcode request, its encoded result and a ready SVG picture in step, and paints or saves
 * that picture. Setters that change what is encoded go through Encode, which ends in Redraw; those
 * that change only the look call Redraw directly. Painting parses the stored SVG when first
 * needed, while saving builds a new one at the requested size.
 */
#include "barctl/barctl.h"
#include "barctl/barcode_picture.h"
#include "barctl/barcode_types.h"
#include "barctl/property_dialog.h"
#include "runtime/runtime_error.h"
#include "runtime/safe_file_writer.h"

#include <QPainter>
#include <QSvgRenderer>
#include <limits>

namespace barctl {

namespace {
// Both ends are allowed. Setters call this before they store anything, so a refused value leaves
// the control as it was.
void RequireRange(qint64 value, qint64 low, qint64 high)
{
    if (value < low || value > high)
        throw RuntimeError(ErrNo::InvalidPropertyValue);
}
} // namespace

BarCtl4::BarCtl4(QWidget* parent) : QFrame(parent), m_fontName(QStringLiteral("Liberation Sans"))
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_request.type = 20; // Code 128
    // Gives the first paint a result to show, be it a picture or an error text.
    Encode();
}

BarCtl4::~BarCtl4() = default;

void BarCtl4::setBarCode(qint32 type)
{
    RequireRange(type, 0, TypeCount - 1);
    m_request.type = type;
    Encode();
}

void BarCtl4::setCDMethod(qint32 method)
{
    RequireRange(method, 0, CheckDigitMethodCount - 1);
    m_request.checkDigitMethod = method;
    Encode();
}

void BarCtl4::setOrientation(qint32 orientation)
{
    RequireRange(orientation, 0, 3);
    m_orientation = orientation;
    Redraw();
}

void BarCtl4::setText(const QString& text)
{
    m_request.text = text;
    Encode();
}

void BarCtl4::setFontName(const QString& name)
{
    m_fontName = name;
    Redraw();
}

void BarCtl4::setFontSize(qint32 points)
{
    // Zero is accepted: the picture then has no human-readable line.
    RequireRange(points, 0, std::numeric_limits<qint32>::max());
    m_fontSize = points;
    Redraw();
}

void BarCtl4::setWideToNarrowRatio(double ratio)
{
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(ratio >= MinWideToNarrowRatio && ratio <= MaxWideToNarrowRatio))
        throw RuntimeError(ErrNo::InvalidPropertyValue);
    m_ratio = ratio;
    Redraw();
}

bool BarCtl4::HasWideToNarrowRatio() const
{
    return barctl::HasWideToNarrowRatio(m_request.type);
}

void BarCtl4::setShowText(bool on)
{
    m_request.showText = on;
    Encode();
}

void BarCtl4::setQuietZones(bool on)
{
    m_request.quietZones = on;
    Encode();
}

void BarCtl4::Encode()
{
    m_result = barctl::Encode(m_request);
    Redraw();
}

QByteArray BarCtl4::PictureSvg(double width, double height) const
{
    // Empty bytes stand for a failed encoding; paintEvent then shows the error text instead.
    if (m_result.errorNo != 0)
        return QByteArray();
    PictureStyle style;
    style.width = width;
    style.height = height;
    style.orientation = m_orientation;
    style.fontName = m_fontName;
    style.fontSize = m_fontSize;
    // The ratio is applied to a copy, so m_result keeps the encoder's widths and repeated ratio
    // changes do not add up.
    return barctl::PictureSvg(WithWideToNarrowRatio(m_result.geometry, m_ratio), style);
}

void BarCtl4::Redraw()
{
    const bool turned = m_orientation % 2 != 0;
    // The size passed is that of the turned picture, so a quarter turn (1 or 3) swaps the sides
    // and the barcode keeps its proportions.
    m_livePicture = PictureSvg(turned ? LiveFrameHeight : LiveFrameWidth, turned ? LiveFrameWidth : LiveFrameHeight);
    m_renderer.reset(); // parsed again when next painted
    update();
    emit Changed();
}

void BarCtl4::SavePictureFile(const QString& path, qint32 format, qint32 width, qint32 height, qint32 xResolution,
                              qint32 yResolution) const
{
    Q_UNUSED(xResolution);
    Q_UNUSED(yResolution);
    // Checked first, so the caller gets the encoder's message and no file is written from an empty
    // picture.
    if (m_result.errorNo != 0)
        throw RuntimeError(ErrNo::InvalidPropertyValue, m_result.error);
    if (format != PictureFormatSvg || width <= 0 || height <= 0)
        throw RuntimeError(ErrNo::InvalidPropertyValue);
    Runtime::SafeFileWriter::WriteFile(path, PictureSvg(width, height));
}

void BarCtl4::ShowPropertyDialog()
{
    BarcodePropertyDialog dialog(*this, this);
    dialog.exec();
}

void BarCtl4::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRectF area = contentsRect();
    painter.fillRect(area, Qt::white);
    if (!m_renderer && !m_livePicture.isEmpty())
        m_renderer = std::make_unique<QSvgRenderer>(m_livePicture);
    if (m_renderer && m_renderer->isValid()) {
        // Fits the picture whole and centred: 500 by 300 in an area of 200 by 200 becomes 200 by
        // 120, with 40 left above and below.
        const QSizeF picture = m_renderer->viewBoxF().size().scaled(area.size(), Qt::KeepAspectRatio);
        const QRectF target(area.center() - QPointF(picture.width() / 2, picture.height() / 2), picture);
        painter.setRenderHint(QPainter::Antialiasing);
        m_renderer->render(&painter, target);
    } else {
        painter.setPen(Qt::darkGray);
        painter.drawText(area.adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, m_result.error);
    }
}

QSize BarCtl4::sizeHint() const
{
    return QSize(250, 150);
}

} // namespace barctl
