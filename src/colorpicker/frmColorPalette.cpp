/*
 * Draws the palette into one kept image and turns mouse, key and timer events into a chosen
 * colour. The constructor lays out and paints the cells once from the shared settings, so these
 * have to be set before the palette is created. Painting a cell also stores its colour, which is
 * what a later choice returns. A move makes a cell hot, a press makes the hot cell the pressed
 * one, and a release over that same cell chooses it. Tips hang on the hot cell: one timer shows
 * them, the other hides them.
 */
#include "colorpicker/frmColorPalette.h"

#include "colorpicker/control_edges.h"
#include "colorpicker/frmTip.h"

#include "core/prompts.h"
#include "drawctl/colors.h"

#include <QCursor>
#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using drawctl::OleColor;
namespace SysColor = drawctl::SysColor;
using ControlEdges::Box;

namespace {

// The 48 colours of the normal mode, 8 to a row, left to right.
constexpr std::array<OleColor, 48> NormalColors = {
    0xFFFFFF, 0xC0C0FF, 0xC0E0FF, 0xC0FFFF, 0xC0FFC0, 0xFFFFC0, 0xFFC0C0, 0xFFC0FF,
    0xE0E0E0, 0x8080FF, 0x80C0FF, 0x80FFFF, 0x80FF80, 0xFFFF80, 0xFF8080, 0xFF80FF,
    0xC0C0C0, 0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF,
    0x808080, 0x0000C0, 0x0040C0, 0x00C0C0, 0x00C000, 0xC0C000, 0xC00000, 0xC000C0,
    0x404040, 0x000080, 0x004080, 0x008080, 0x008000, 0x808000, 0x800000, 0x800080,
    0x000000, 0x000040, 0x404080, 0x004040, 0x004000, 0x404000, 0x400000, 0x400040,
};

// The names of the system colours 0 to 24, shown in the first 25 cells of
// the system mode; each cell's colour is &H80000000 plus its index.
constexpr std::array<const char*, 25> SystemColorNames = {
    "Scroll Bars", "Desktop", "Active Title Bar", "Inactive Titl Bar", "Menu Bar",
    "Window Background", "Window Frame", "Menu Text", "Window Text", "Active Title Bar Text",
    "Active Border", "Inactive Border", "Application Workspace", "Highlight", "Highlight Text",
    "Button Face", "Button Shadow", "Disabled Text", "Button Text", "Inactive Title Bar Text",
    "Button Highlight", "Button Dark Shadow", "Button Light Shadow", "ToolTip Text", "ToolTip",
};

// These numbers index m_cells, and PaintCell and ChooseCell tell the kinds of cell apart by
// comparing against them, so the groups have to stay in this ascending order.
constexpr int FirstColourCell = 2;
constexpr int LastColourCell = 49;
constexpr int FirstCustomCell = 50;
constexpr int LastCustomCell = 57;
constexpr int NormalCell = 58;
constexpr int SystemCell = 59;
constexpr int MoreCell = 60;
constexpr int CustomSlots = 8;

constexpr int PaletteWidth = 143;
constexpr OleColor White = 0xFFFFFF;
constexpr OleColor NoColor = 0xFFFFFFFFu;   // -1: the colour dialog was cancelled

// The palette that is open; the tip timers' callback reaches it here.
frmColorPalette* openPalette = nullptr;

} // namespace

namespace ColorPalette {

// The first call makes a list of one entry and later calls grow it by one until it holds 8. The
// slot number thus never runs past the end of the list.
void AddCustomColor(OleColor color)
{
    if (intCustomColorIdx == 0)
        lngCustomColors = {0};
    else if (lngCustomColors.size() < CustomSlots)
        lngCustomColors.append(0);
    intCustomColorIdx = static_cast<int16_t>(intCustomColorIdx + 1);
    // After slot 8 the index becomes 9 and wraps to 1; slot 0 is kept for "none written yet".
    if (intCustomColorIdx > CustomSlots)
        intCustomColorIdx = 1;
    lngCustomColors[intCustomColorIdx - 1] = color;
}

// A palette that already exists keeps its boxes, since the flags for the cell groups are read only
// in LayoutCells.
void ResetState()
{
    lngPalDefaultColor = 0xFFFFFF;
    strPalDefaultCaption = QStringLiteral("Default");
    strPalMoreCaption = QStringLiteral("More Colors...");
    blPalShowDefault = true;
    blPalShowCustom = true;
    blPalShowMore = true;
    blPalShowSys = true;
    blPalShowTips = true;
    lngCustomColors.clear();
    intCustomColorIdx = 0;
}

void TipTimerProc(quintptr hwnd, uint32_t msg, quintptr idEvent, uint32_t time)
{
    if (openPalette)
        openPalette->TipTimer(hwnd, msg, idEvent, time);
}

} // namespace ColorPalette

frmColorPalette::frmColorPalette(QWidget* parent) : QDialog(parent, Qt::Popup)
{
    openPalette = this;
    setObjectName(QStringLiteral("frmColorPalette"));
    // Without tracking, Qt sends move events only while a button is down, and no cell would turn
    // hot under a free pointer.
    setMouseTracking(true);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    setFont(font);

    // Both timers call the one callback, with their own id.
    for (auto [timer, id, delay] : {std::tuple{&m_showTipTimer, ShowTipTimerId, ShowTipDelay},
                                    std::tuple{&m_hideTipTimer, HideTipTimerId, HideTipDelay}}) {
        // The timers are left repeating; ShowTip stops them when they fire, so each start gives
        // one call.
        timer->setInterval(delay);
        // The id is copied into the lambda because the loop variables are gone by the time the
        // timer fires.
        connect(timer, &QTimer::timeout, this, [this, id = id] {
            ColorPalette::TipTimerProc(static_cast<quintptr>(effectiveWinId()), ColorPalette::WM_TIMER,
                                       static_cast<quintptr>(id),
                                       static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch()));
        });
    }

    IsCanceled = true;
    m_systemMode = false;
    // LayoutCells paints the cells too, and PaintCell reads m_systemMode, so the mode is set
    // first.
    LayoutCells();
    m_tip = new frmTip(this);
    m_tip->hide();
}

frmColorPalette::~frmColorPalette()
{
    m_showTipTimer.stop();
    m_hideTipTimer.stop();
    // A palette created later may have taken over the pointer, which then has to stay.
    if (openPalette == this)
        openPalette = nullptr;
}

// Works downwards with y as the far edge of what is placed so far. With everything shown, y goes
// 26, 131 (colours), 152 (custom colours), 177 (mode buttons), 199 ("More Colors..."), and the
// window is 203 pixels high. A group that is switched off takes no room.
void frmColorPalette::LayoutCells()
{
    using namespace ColorPalette;
    // Clearing first leaves an empty box for each cell not placed below, and an empty box is
    // neither painted nor hit.
    for (CellState& cell : m_cells)
        cell = CellState{};
    m_separators.clear();

    int y = 0;
    if (blPalShowDefault) {
        m_cells[1].box = {4, 4, 139, 26};
        y = 26;
    }
    // Cells are 16 pixels wide on a 17-pixel step. With the default button shown, k = 10 is column
    // 2, row 1, so left is 38 and top 47. Hit tests include the far edge, so the gap pixel belongs
    // to the cell on its left or above, and neighbours do not overlap.
    for (int k = 0; k < 48; ++k) {
        const int left = 4 + 17 * (k % 8);
        const int top = y + 4 + 17 * (k / 8);
        m_cells[static_cast<size_t>(FirstColourCell + k)].box = {left, top, left + 16, top + 16};
    }
    // The far edge of the sixth row: 4 + 5 * 17 + 16.
    y += 105;
    if (blPalShowCustom) {
        m_separators.append(y);
        y += 3;
        for (int n = 0; n < CustomSlots; ++n) {
            const int left = 4 + 17 * n;
            m_cells[static_cast<size_t>(FirstCustomCell + n)].box = {left, y + 2, left + 16, y + 18};
        }
        y += 18;
    }
    if (blPalShowMore || blPalShowSys) {
        m_separators.append(y);
        y += 3;
        if (blPalShowSys) {
            m_cells[NormalCell].box = {4, y + 2, 68, y + 22};
            m_cells[SystemCell].box = {75, y + 2, 139, y + 22};
            y += 22;
        }
        if (blPalShowMore) {
            m_cells[MoreCell].box = {4, y + 2, 139, y + 22};
            y += 22;
        }
    }

    // Only the fixed tips are set here; those of the 48 colour cells change with the mode and come
    // from PaintCell.
    m_cells[1].tip = QStringLiteral("Default");
    for (int n = 1; n <= CustomSlots; ++n)
        m_cells[static_cast<size_t>(LastColourCell + n)].tip = QStringLiteral("Custom Color %1").arg(n);
    m_cells[NormalCell].tip = QStringLiteral("Normal Colors");
    m_cells[SystemCell].tip = QStringLiteral("System Colors");
    m_cells[MoreCell].tip = QStringLiteral("Show Color Dialog");

    const QSize size(PaletteWidth, y + 4);
    setFixedSize(size);
    m_image = QImage(size, QImage::Format_RGB32);
    m_image.fill(drawctl::ToQColor(SysColor::ButtonFace));
    {
        // This painter has its own scope because PaintCell opens another on the same image, and an
        // image takes one active painter at a time.
        QPainter painter(&m_image);
        for (int line : m_separators) {
            // A groove of a dark line over a light one: for a separator at 131 they fall in rows
            // 133 and 134.
            painter.fillRect(Box(4, line + 2, 139, line + 3), drawctl::ToQColor(SysColor::ButtonShadow));
            painter.fillRect(Box(4, line + 3, 139, line + 4), drawctl::ToQColor(SysColor::ButtonHighlight));
        }
    }
    for (int cell = 1; cell <= CellCount; ++cell)
        PaintCell(cell, false);
    QPainter painter(&m_image);
    ControlEdges::DrawEdge(painter, QRect(QPoint(0, 0), size), ControlEdges::Edge::ThinRaised);
}

// Besides drawing, this sets the colour ChooseCell will return and, for cells 2 to 49, the tip.
// The fill covers the whole box, so a caller that wants a hot or pushed edge draws it afterwards.
// The pressed flag affects only the text buttons.
void frmColorPalette::PaintCell(int cell, bool pressed)
{
    using namespace ColorPalette;
    CellState& state = m_cells[static_cast<size_t>(cell)];
    const CellBox& b = state.box;
    if (b.IsEmpty())
        return;

    QPainter painter(&m_image);
    painter.fillRect(b.Rect(), drawctl::ToQColor(SysColor::ButtonFace));
    painter.setPen(drawctl::ToQColor(SysColor::ButtonText));

    // The colour is translated only for drawing; the cell keeps the system colour number, so that
    // is what a choice in system mode returns.
    auto swatch = [&](const QRect& box, OleColor color) {
        painter.fillRect(box, drawctl::ToQColor(color));
        ControlEdges::DrawFrame(painter, box, SysColor::DisabledText);
    };

    if (cell == 1) {
        state.color = lngPalDefaultColor;
        ControlEdges::DrawFrame(painter, Box(b.left + 3, b.top + 3, b.right - 3, b.bottom - 3), SysColor::DisabledText);
        swatch(Box(b.left + 5, b.top + 5, b.left + 17, b.top + 17), state.color);
        painter.drawText(Box(b.left + 17, b.top + 3, b.right - 2, b.bottom - 3), Qt::AlignCenter | Qt::TextSingleLine,
                         strPalDefaultCaption);
    } else if (cell <= LastColourCell) {
        const int k = cell - FirstColourCell;
        if (!m_systemMode) {
            state.color = NormalColors[static_cast<size_t>(k)];
            // The cell may still carry a system colour's name from the other mode.
            state.tip.clear();
        } else if (k < static_cast<int>(SystemColorNames.size())) {
            state.color = drawctl::SystemColorBase + static_cast<OleColor>(k);
            state.tip = QString::fromLatin1(SystemColorNames[static_cast<size_t>(k)]);
        } else {
            state.color = White;
            state.tip.clear();
        }
        swatch(Box(b.left + 2, b.top + 2, b.right - 2, b.bottom - 2), state.color);
    } else if (cell <= LastCustomCell) {
        // Cell 50 is slot 1, held at list index 0. A slot not yet written shows white, and
        // choosing it returns white.
        const int slot = cell - LastColourCell;
        state.color = intCustomColorIdx > 0 && lngCustomColors.size() >= slot ? lngCustomColors[slot - 1] : White;
        swatch(Box(b.left + 2, b.top + 2, b.right - 2, b.bottom - 2), state.color);
    } else {
        const QString text = cell == NormalCell ? QStringLiteral("Normal")
            : cell == SystemCell                ? QStringLiteral("System")
                                                : strPalMoreCaption;
        // A pushed button's caption moves one pixel right and down.
        const int shift = pressed ? 1 : 0;
        painter.drawText(b.Rect().translated(shift, shift), Qt::AlignCenter | Qt::TextSingleLine, text);
    }
    update();
}

// Draws over the finished cell without repainting its contents; state 0 covers the earlier edge in
// the face colour.
void frmColorPalette::DrawCellEdge(int cell, int state)
{
    const CellBox& b = m_cells[static_cast<size_t>(cell)].box;
    if (b.IsEmpty())
        return;
    QPainter painter(&m_image);
    const ControlEdges::Edge edge = state == 1 ? ControlEdges::Edge::ThinRaised
        : state == 2                           ? ControlEdges::Edge::ThinSunken
                                               : ControlEdges::Edge::Hidden;
    ControlEdges::DrawEdge(painter, b.Rect(), edge);
    update();
}

// PaintCell picks the colours by m_systemMode, so the mode has to be changed before this call.
void frmColorPalette::RepaintColourCells()
{
    for (int cell = FirstColourCell; cell <= LastColourCell; ++cell)
        PaintCell(cell, false);
}

// Returns -1 over gaps, separators and hidden cells.
int frmColorPalette::CellAt(const QPoint& p) const
{
    for (int cell = 1; cell <= CellCount; ++cell)
        if (m_cells[static_cast<size_t>(cell)].box.Contains(p))
            return cell;
    return -1;
}

void frmColorPalette::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

void frmColorPalette::mouseMoveEvent(QMouseEvent* event)
{
    // While a button is held the hot cell is frozen, so the release is judged against the cell
    // that was pressed.
    if (m_pressedCell != -1)
        return;
    const int found = CellAt(event->position().toPoint());
    // The old cell is cleared before the new one is lit. ShowTip(false) also stops both timers, so
    // the new cell gets its full delay.
    if (m_hotCell != -1 && found != m_hotCell) {
        DrawCellEdge(m_hotCell, 0);
        m_hotCell = -1;
        ShowTip(false);
    }
    if (found != -1 && found != m_hotCell) {
        m_hotCell = found;
        DrawCellEdge(found, 1);
        // The delay runs from entering the cell; moves within it do not restart the timer.
        if (ColorPalette::blPalShowTips)
            m_showTipTimer.start();
    }
    if (found == -1 && m_showTipTimer.isActive())
        m_showTipTimer.stop();
}

void frmColorPalette::mousePressEvent(QMouseEvent* event)
{
    // The palette keeps the mouse: a press outside it does not close it,
    // the release decides.
    if (event->button() != Qt::LeftButton || m_hotCell == -1)
        return;
    // The caption is repainted before the pushed edge is drawn, as the repaint would wipe the
    // edge.
    if (m_hotCell >= NormalCell)
        PaintCell(m_hotCell, true);
    DrawCellEdge(m_hotCell, 2);
    m_pressedCell = m_hotCell;
    ShowTip(false);
}

void frmColorPalette::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (m_pressedCell != -1) {
        const int cell = m_pressedCell;
        if (cell >= NormalCell)
            PaintCell(cell, false);
        DrawCellEdge(cell, 1);
        // Cleared before ChooseCell, which may hide the palette or run the colour dialog within
        // this call.
        m_pressedCell = -1;
        // Releasing elsewhere in the palette drops the press and leaves the palette open.
        if (m_cells[static_cast<size_t>(cell)].box.Contains(p))
            ChooseCell(cell);
    }
    // After a choice the point lies in a cell and so inside the palette, which means a choice is
    // not followed by a cancel here.
    if (!ControlEdges::OnBox(rect(), p))
        CloseAsCancelled();
}

// Keys are not handed on to QDialog, so its own Enter and Escape handling does not run.
void frmColorPalette::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        CloseAsCancelled();
}

void frmColorPalette::hideEvent(QHideEvent* event)
{
    // Choosing, cancelling and opening the colour dialog all hide the palette, so the tip and its
    // timers are stopped in this one place.
    ShowTip(false);
    QDialog::hideEvent(event);
}

void frmColorPalette::CloseAsCancelled()
{
    // Hiding ends the modal display; the result keeps what it holds.
    hide();
}

// Cells below 58 give a colour and close the palette; the two mode buttons leave it open and
// repaint only when the mode really changes.
void frmColorPalette::ChooseCell(int cell)
{
    if (cell < NormalCell) {
        SelectedColor = m_cells[static_cast<size_t>(cell)].color;
        IsCanceled = false;
        hide();
    } else if (cell == NormalCell) {
        if (m_systemMode) {
            m_systemMode = false;
            RepaintColourCells();
        }
    } else if (cell == SystemCell) {
        if (!m_systemMode) {
            m_systemMode = true;
            RepaintColourCells();
        }
    } else if (cell == MoreCell) {
        ShowColorDialog();
    }
}

void frmColorPalette::ShowColorDialog()
{
    // The palette closes either way; it goes before the dialog opens, so the
    // dialog has the mouse.
    hide();
    // Hiding has told the modal loop to end, but an exec() call returns only after this handler
    // does, so a result written here still reaches its caller.
    if (const std::optional<QColor> chosen = Prompts::Color(Qt::black)) {
        SelectedColor = drawctl::FromQColor(*chosen);
        // The custom cells are painted at layout, so the new colour appears in the next palette.
        ColorPalette::AddCustomColor(SelectedColor);
        IsCanceled = false;
    } else {
        SelectedColor = NoColor;
        IsCanceled = true;
    }
}

void frmColorPalette::ShowTip(bool show)
{
    if (!show) {
        if (m_tip)
            m_tip->hide();
        m_showTipTimer.stop();
        m_hideTipTimer.stop();
        return;
    }
    // Stopped ahead of the checks below, so the repeating timer does not fire again for a cell
    // without a tip.
    m_showTipTimer.stop();
    if (m_hotCell == -1 || !m_tip)
        return;
    const QString tip = m_cells[static_cast<size_t>(m_hotCell)].tip;
    if (tip.isEmpty())
        return;
    // The offset puts the tip below the pointer rather than under it.
    m_tip->ShowText(tip, QCursor::pos() + QPoint(2, 20));
    // Once this timer has hidden the tip, it stays away until the pointer enters a cell anew.
    m_hideTipTimer.start();
}

void frmColorPalette::TipTimer(quintptr, uint32_t, quintptr idEvent, uint32_t)
{
    if (idEvent == ShowTipTimerId)
        ShowTip(true);
    else if (idEvent == HideTipTimerId)
        ShowTip(false);
}
