/*
 * A button that shows its colour as a swatch and opens the colour dialog when clicked. Setting a
 * colour from code redraws the swatch without emitting Click.
 */
#include "objects/text_color_picker.h"

#include "core/prompts.h"
#include "drawctl/colors.h"

#include <QPainter>
#include <QPixmap>

ColorPickerStandIn::ColorPickerStandIn(QWidget* parent) : QToolButton(parent)
{
    setToolTip(QStringLiteral("Select Colors"));
    setIconSize(QSize(28, 14));
    // Draws the first swatch, so it has to follow setIconSize, which gives the swatch its size.
    setColor(0);
    connect(this, &QToolButton::clicked, this, &ColorPickerStandIn::Choose);
}

void ColorPickerStandIn::setColor(uint32_t color)
{
    m_color = color;
    QPixmap swatch(iconSize());
    swatch.fill(drawctl::ToQColor(color));
    QPainter painter(&swatch);
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline reaches one pixel past the rectangle's right and bottom, hence the
    // smaller rectangle.
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    painter.end();
    setIcon(QIcon(swatch));
}

void ColorPickerStandIn::Choose()
{
    if (const std::optional<QColor> chosen = Prompts::Color(drawctl::ToQColor(m_color)))
        setColor(drawctl::FromQColor(*chosen));
    emit Click();
}
