/*
 * Draws a tip's text into an image sized to fit and shows that image as a borderless window;
 * ShowText does all the measuring and drawing, and paintEvent only copies the result.
 */
#include "colorpicker/frmTip.h"

#include "colorpicker/control_edges.h"
#include "drawctl/colors.h"

#include <QFontMetrics>
#include <QPainter>

frmTip::frmTip(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmTip"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    setFont(font);
}

void frmTip::ShowText(const QString& text, const QPoint& at)
{
    m_text = text;
    const QSize textSize = QFontMetrics(font()).size(Qt::TextSingleLine, text);
    // A text of 60 by 14 pixels gives a window of 68 by 20.
    const QSize box(textSize.width() + 8, textSize.height() + 6);

    m_image = QImage(box, QImage::Format_RGB32);
    m_image.fill(drawctl::ToQColor(drawctl::SysColor::ToolTip));
    QPainter painter(&m_image);
    painter.setFont(font());
    painter.setPen(drawctl::ToQColor(drawctl::SysColor::ToolTipText));
    painter.drawText(QRect(QPoint(0, 0), box), Qt::AlignCenter | Qt::TextSingleLine, text);
    ControlEdges::DrawEdge(painter, QRect(QPoint(0, 0), box), ControlEdges::Edge::ThinRaised);
    painter.end();

    setGeometry(QRect(at, box));
    raise();
    show();
    // A window already visible at the same size would otherwise keep showing the previous text.
    update();
}

void frmTip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Until the first ShowText there is no image, and the plain background stands in.
    if (m_image.isNull())
        painter.fillRect(rect(), drawctl::ToQColor(drawctl::SysColor::ToolTip));
    else
        painter.drawImage(0, 0, m_image);
}
