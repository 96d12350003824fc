/*
 * Draws the colour box, turns Qt's input events into the control's own signals, and runs the
 * palette. Setters and ReadProperties fill the members that paintEvent and DropDown work from, and
 * LayOutParts derives the button and swatch rectangles from size and appearance, so it must run
 * again whenever either changes. A left release inside the control leads to DropDown, which hands
 * the settings to the palette through the ColorPalette globals, waits for it to close and takes
 * over its colour; Click follows.
 */
#include "colorpicker/ColorPicker.h"

#include "colorpicker/control_edges.h"
#include "colorpicker/frmColorPalette.h"
#include "core/frmAbout.h"

#include "core/twips.h"
#include "drawctl/colors.h"
#include "drawctl/widgets/input_codes.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <climits>

using ControlEdges::Box;
using ControlEdges::Edge;
namespace SysColor = drawctl::SysColor;

namespace {

// The drop button's arrow: seven pixels wide at the top, four rows high.
constexpr int ArrowWidth = 7;
constexpr int ArrowHeight = 4;

// Each row starts one pixel further right and is two pixels shorter than the one above: 7, 5, 3,
// 1. The two constants belong together, since a fifth row would have a negative width. The arrow
// is centred in `within` by whole-number division.
void DrawArrow(QPainter& painter, const QRect& within, const QColor& color)
{
    const int x = within.left() + (within.width() - ArrowWidth) / 2;
    const int y = within.top() + (within.height() - ArrowHeight) / 2;
    for (int row = 0; row < ArrowHeight; ++row)
        painter.fillRect(QRect(x + row, y + row, ArrowWidth - 2 * row, 1), color);
}

struct PropertyText {
    const char* name;
    const char* description;
};

// Keyed by property name, not by stored key: the colour is found under "Color", while "Value"
// finds nothing.
constexpr PropertyText Descriptions[] = {
    {"DefaultColor", "Returns/Sets  the default color"},
    {"Color", "Returns/Sets the selected color"},
    {"Appearance", "Returns/sets whether or not an object is painted at run time with 3-D effects."},
    {"BackColor", "Returns/sets the background color used to display text and graphics in an object."},
    {"ShowDefault", "Returns/Sets whether default button will be shown or not"},
    {"ShowCustomColors", "Returns/Sets whether custom colors will be shown or not"},
    {"ShowMoreColors", "Returns/Sets whether More Colors button will be shown or not"},
    {"DefaultCaption", "Returns/Sets the caption in default button"},
    {"MoreColorsCaption", "Returns/Sets the caption in the More button"},
};

} // namespace

ColorPicker::ColorPicker(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ColorPicker"));
    setFocusPolicy(Qt::StrongFocus);
    // With tracking on, MouseMove is also emitted while no button is held.
    setMouseTracking(true);
    // paintEvent fills the whole widget itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumHeight(TwipsToPixels(MinimumHeightTwips));
    resize(sizeHint());
    // Qt holds back the resize event of a widget that is not shown yet, so the rectangles are
    // worked out here to be valid before the first show.
    LayOutParts();
}

QSize ColorPicker::sizeHint() const
{
    return QSize(48, TwipsToPixels(InitialHeightTwips));
}

// ---- properties

template <typename T>
void ColorPicker::Set(T& member, const T& value, const char* key, bool repaint)
{
    // The member is stored before the signal goes out, so a handler already reads the new value.
    // The signal is emitted even when the value is the same as before. Properties that only the
    // palette shows pass false for repaint.
    member = value;
    if (repaint)
        update();
    emit PropertyChanged(QString::fromLatin1(key));
}

void ColorPicker::setDefaultColor(OleColor color) { Set(m_defaultColor, color, "DefaultColor", false); }
void ColorPicker::setColor(OleColor color) { Set(m_color, color, "Value", true); }
void ColorPicker::setAppearance(int32_t appearance)
{
    Set(m_appearance, appearance, "Appearance", true);
    // The update() in Set only queues a paint, so the rectangles for the new appearance are ready
    // by the time it is carried out.
    LayOutParts();
}
void ColorPicker::setBackColor(OleColor color) { Set(m_backColor, color, "BackColor", true); }
void ColorPicker::setShowDefault(bool on) { Set(m_showDefault, on, "ShowDefault", false); }
void ColorPicker::setShowCustomColors(bool on) { Set(m_showCustomColors, on, "ShowCustomColors", false); }
void ColorPicker::setShowMoreColors(bool on) { Set(m_showMoreColors, on, "ShowMoreColors", false); }
void ColorPicker::setDefaultCaption(const QString& caption) { Set(m_defaultCaption, caption, "DefaultCaption", false); }
void ColorPicker::setMoreColorsCaption(const QString& caption)
{
    Set(m_moreColorsCaption, caption, "MoreColorsCaption", false);
}
void ColorPicker::setShowSysColorButton(bool on) { Set(m_showSysColorButton, on, "ShowSysColorButton", false); }
void ColorPicker::setShowToolTips(bool on) { Set(m_showToolTips, on, "ShowToolTips", false); }

// The comparison is exact, case included; a name without an entry, such as "ShowToolTips", gives
// "".
QString ColorPicker::Description(const QString& property)
{
    for (const PropertyText& p : Descriptions)
        if (property == QLatin1String(p.name))
            return QString::fromLatin1(p.description);
    return QString();
}

void ColorPicker::InitProperties()
{
    // An empty bag has no keys, so each read falls back to its default.
    ReadProperties(PropertyBag());
}

void ColorPicker::ReadProperties(const PropertyBag& bag)
{
    // The members are written directly and not through the setters, so loading emits no
    // PropertyChanged.
    m_defaultColor = bag.ReadProperty(QStringLiteral("DefaultColor"), DefaultDefaultColor).toUInt();
    m_color = bag.ReadProperty(QStringLiteral("Value"), DefaultColorValue).toUInt();
    m_appearance = bag.ReadProperty(QStringLiteral("Appearance"), DefaultAppearance).toInt();
    m_backColor = bag.ReadProperty(QStringLiteral("BackColor"), DefaultBackColor).toUInt();
    m_showDefault = bag.ReadProperty(QStringLiteral("ShowDefault"), true).toBool();
    m_showCustomColors = bag.ReadProperty(QStringLiteral("ShowCustomColors"), true).toBool();
    m_showMoreColors = bag.ReadProperty(QStringLiteral("ShowMoreColors"), true).toBool();
    m_defaultCaption = bag.ReadProperty(QStringLiteral("DefaultCaption"), DefaultDefaultCaption).toString();
    m_moreColorsCaption = bag.ReadProperty(QStringLiteral("MoreColorsCaption"), DefaultMoreColorsCaption).toString();
    m_showSysColorButton = bag.ReadProperty(QStringLiteral("ShowSysColorButton"), true).toBool();
    m_showToolTips = bag.ReadProperty(QStringLiteral("ShowToolTips"), true).toBool();
    // The stored appearance may differ from the one the rectangles were made for.
    LayOutParts();
    update();
}

void ColorPicker::WriteProperties(PropertyBag& bag) const
{
    // Each default here must equal the one in ReadProperties: a value equal to it is left out of
    // the bag and comes back as whatever the reader uses as default.
    bag.WriteProperty(QStringLiteral("DefaultColor"), m_defaultColor, DefaultDefaultColor);
    bag.WriteProperty(QStringLiteral("Value"), m_color, DefaultColorValue);
    bag.WriteProperty(QStringLiteral("Appearance"), m_appearance, DefaultAppearance);
    bag.WriteProperty(QStringLiteral("BackColor"), m_backColor, DefaultBackColor);
    bag.WriteProperty(QStringLiteral("ShowDefault"), m_showDefault, true);
    bag.WriteProperty(QStringLiteral("ShowCustomColors"), m_showCustomColors, true);
    bag.WriteProperty(QStringLiteral("ShowMoreColors"), m_showMoreColors, true);
    bag.WriteProperty(QStringLiteral("DefaultCaption"), m_defaultCaption, DefaultDefaultCaption);
    bag.WriteProperty(QStringLiteral("MoreColorsCaption"), m_moreColorsCaption, DefaultMoreColorsCaption);
    bag.WriteProperty(QStringLiteral("ShowSysColorButton"), m_showSysColorButton, true);
    bag.WriteProperty(QStringLiteral("ShowToolTips"), m_showToolTips, true);
}

void ColorPicker::About()
{
    frmAbout::ShowAbout(this);
}

// ---- painting

void ColorPicker::LayOutParts()
{
    const int r = width();
    const int b = height();
    // The button takes the right-hand strip and the swatch the rest. At a width of 48 the
    // three-dimensional button has its side edges at 33 and 46 and the swatch at 4 and 31; the
    // flat button reaches the border at 48.
    if (ThreeD()) {
        m_buttonRect = Box(r - 15, 2, r - 2, b - 2);
        m_swatchRect = Box(4, 4, r - 17, b - 4);
    } else {
        m_buttonRect = Box(r - 15, 0, r, b);
        m_swatchRect = Box(3, 3, r - 17, b - 3);
    }
}

void ColorPicker::paintEvent(QPaintEvent*)
{
    const int r = width();
    const int b = height();
    QPainter painter(this);
    // Painted from back to front: background and border, button with arrow, swatch, and the focus
    // rectangle last, on top of the swatch.
    painter.fillRect(rect(), drawctl::ToQColor(m_backColor));
    ControlEdges::DrawEdge(painter, rect(), ThreeD() ? Edge::Sunken : Edge::MonoSunken);

    painter.fillRect(m_buttonRect, drawctl::ToQColor(SysColor::ButtonFace));
    QRect glyph;
    // A flat button looks the same pressed or not; only the three-dimensional one has two states.
    if (ThreeD() && !m_buttonPressed) {
        ControlEdges::DrawEdge(painter, m_buttonRect, Edge::Raised);
        glyph = Box(r - 15, 2, r - 2, b - 3);
    } else if (ThreeD()) {
        ControlEdges::DrawEdge(painter, m_buttonRect, Edge::FlatRaised);
        // The left edge lies two pixels further in than on the raised button, so the centred arrow
        // moves one pixel to the right while pressed.
        glyph = Box(r - 13, 2, r - 2, b - 2);
    } else {
        ControlEdges::DrawEdge(painter, m_buttonRect, Edge::FlatSunken);
        glyph = Box(r - 14, 0, r, b - 1);
    }
    DrawArrow(painter, glyph, drawctl::ToQColor(isEnabled() ? SysColor::ButtonText : SysColor::DisabledText));

    painter.fillRect(m_swatchRect, drawctl::ToQColor(m_color));
    ControlEdges::DrawFrame(painter, m_swatchRect, SysColor::DisabledText);

    if (m_focused) {
        const QRect focus = ThreeD() ? Box(6, 6, r - 19, b - 6) : Box(5, 5, r - 19, b - 5);
        QPen dotted(Qt::black, 1);
        // Dash lengths count in pen widths, so this is one pixel on, one pixel off.
        dotted.setDashPattern({1, 1});
        painter.setPen(dotted);
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and
        // height, hence the reduction by one.
        painter.drawRect(focus.adjusted(0, 0, -1, -1));
    }
}

// ---- mouse and keyboard

void ColorPicker::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    // MouseDown goes out for every button, and before the pressed state changes.
    emit MouseDown(drawctl::ButtonCode(event->button()), drawctl::ShiftCode(event->modifiers()),
                   PixelsToTwips(p.x()), PixelsToTwips(p.y()));
    if (event->button() == Qt::LeftButton && ControlEdges::OnBox(m_buttonRect, p.toPoint())) {
        m_buttonPressed = true;
        update();
    }
}

void ColorPicker::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    // A move event has no button of its own, so the set of held buttons is reported.
    emit MouseMove(drawctl::ButtonsCode(event->buttons()), drawctl::ShiftCode(event->modifiers()),
                   PixelsToTwips(p.x()), PixelsToTwips(p.y()));
    // Once off the button it stays up, also when the pointer comes back.
    if (m_buttonPressed && !ControlEdges::OnBox(m_buttonRect, p.toPoint())) {
        m_buttonPressed = false;
        update();
    }
}

void ColorPicker::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    emit MouseUp(drawctl::ButtonCode(event->button()), drawctl::ShiftCode(event->modifiers()),
                 PixelsToTwips(p.x()), PixelsToTwips(p.y()));
    if (event->button() != Qt::LeftButton)
        return;
    if (m_buttonPressed) {
        m_buttonPressed = false;
        // repaint() draws at once, so the button is up again before DropDown blocks on the
        // palette.
        repaint();
    }
    // The whole control counts, not just the drop button: a release over the swatch opens the
    // palette too. DropDown returns only after the palette has closed, so a Click handler reads
    // the final Color.
    if (ControlEdges::OnBox(rect(), p)) {
        DropDown();
        emit Click();
    }
}

void ColorPicker::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit DblClick();
    // The base class passes the event on to mousePressEvent, so the second press of a double click
    // also emits MouseDown and can push the button in.
    QWidget::mouseDoubleClickEvent(event);
}

void ColorPicker::keyPressEvent(QKeyEvent* event)
{
    emit KeyDown(drawctl::KeyCode(event->key()), drawctl::ShiftCode(event->modifiers()));
    // Keys without text, such as the arrows, emit KeyDown alone. Only the first UTF-16 unit of the
    // text is reported.
    if (!event->text().isEmpty())
        emit KeyPress(event->text().at(0).unicode());
}

void ColorPicker::keyReleaseEvent(QKeyEvent* event)
{
    emit KeyUp(drawctl::KeyCode(event->key()), drawctl::ShiftCode(event->modifiers()));
}

void ColorPicker::focusInEvent(QFocusEvent*)
{
    m_focused = true;
    update();
}

void ColorPicker::focusOutEvent(QFocusEvent*)
{
    m_focused = false;
    update();
}

void ColorPicker::resizeEvent(QResizeEvent*)
{
    // The least height is the widget's minimum height, which Qt keeps.
    emit Resize();
    // Resize handlers have run by now, and in them ButtonRect() and SwatchRect() still belonged to
    // the old size.
    LayOutParts();
    update();
}

// ---- the palette

QPoint ColorPicker::PalettePosition(const QRect& control, const QSize& palette, int screenBottom)
{
    const int below = control.top() + control.height();
    // Ending exactly on the screen's bottom edge still counts as fitting. With a control at 700
    // that is 21 high, a palette 200 high and the bottom at 900, 721 + 200 is too far, so the
    // palette goes to 500.
    if (below + palette.height() > screenBottom)
        return QPoint(control.left(), control.top() - palette.height());
    return QPoint(control.left(), below);
}

void ColorPicker::DropDown()
{
    const QRect control(mapToGlobal(QPoint(0, 0)), size());

    // These globals are shared by all pickers, so all eight are written on every drop; otherwise
    // the palette could show another control's settings.
    ColorPalette::lngPalDefaultColor = m_defaultColor;
    ColorPalette::strPalDefaultCaption = m_defaultCaption;
    ColorPalette::strPalMoreCaption = m_moreColorsCaption;
    ColorPalette::blPalShowDefault = m_showDefault;
    ColorPalette::blPalShowMore = m_showMoreColors;
    ColorPalette::blPalShowCustom = m_showCustomColors;
    ColorPalette::blPalShowSys = m_showSysColorButton;
    ColorPalette::blPalShowTips = m_showToolTips;

    frmColorPalette palette(this);
    const QScreen* onScreen = screen();
    // Without a screen the limit is INT_MAX, which puts the palette below the control.
    const int screenBottom = onScreen ? onScreen->geometry().top() + onScreen->geometry().height() : INT_MAX;
    palette.move(PalettePosition(control, palette.size(), screenBottom));
    palette.exec();
    m_paletteCanceled = palette.IsCanceled;
    // The palette is local, so its result is copied out before it goes. The colour is set
    // directly, without PropertyChanged, and a host that calls DropDown itself gets no Click
    // either. After a cancel the old colour stays.
    if (!palette.IsCanceled)
        m_color = palette.SelectedColor;
    update();
}
