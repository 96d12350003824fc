#pragma once
// The colour palette that a colour picker drops down: a "Default" button,
// 48 colour cells that switch to the 25 system colours, a row of 8 custom
// colours shared by every picker while the program runs, the "Normal" and
// "System" buttons and "More Colors...", which opens the colour dialog.
//
// The palette is a modal popup: it keeps the mouse while it is open, follows
// the pointer with raised and sunken cell edges, names the cell under a
// resting pointer in frmTip, and closes on a choice, on Escape or on a
// release outside it.

#include "colorpicker/control_edges.h"
#include "drawctl/object_data.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QTimer>
#include <array>
#include <cstdint>

class frmTip;

namespace ColorPalette {

using drawctl::OleColor;

// What the palette shows; a picker writes these right before it drops the
// palette down.
inline OleColor lngPalDefaultColor = 0xFFFFFF;
inline QString strPalDefaultCaption = QStringLiteral("Default");
inline QString strPalMoreCaption = QStringLiteral("More Colors...");
inline bool blPalShowDefault = true;
inline bool blPalShowCustom = true;
inline bool blPalShowMore = true;
inline bool blPalShowSys = true;
inline bool blPalShowTips = true;

// The custom colours chosen through "More Colors...": up to 8 slots, 1 to 8
// (index 0 of the list is slot 1), and the slot written last (0 while none
// is). Kept while the program runs, never stored.
inline QList<OleColor> lngCustomColors;
inline int16_t intCustomColorIdx = 0;

// Writes a colour into the next slot of the ring: the ninth overwrites slot 1.
void AddCustomColor(OleColor color);

// Puts the settings and the ring back to their state at start-up.
void ResetState();

// The message a tip timer sends.
constexpr uint32_t WM_TIMER = 0x0113;

// The callback of both tip timers: hands its arguments to the open palette's
// TipTimer. Does nothing while no palette is open.
void TipTimerProc(quintptr hwnd, uint32_t msg, quintptr idEvent, uint32_t time);

} // namespace ColorPalette

class frmColorPalette : public QDialog {
    Q_OBJECT
public:
    explicit frmColorPalette(QWidget* parent = nullptr);
    ~frmColorPalette() override;

    // The result, read after the palette has closed: the colour chosen, and
    // whether the palette was closed without a choice.
    drawctl::OleColor SelectedColor = 0;
    bool IsCanceled = true;

    // Id 1 shows the tip of the hot cell, id 2 hides it.
    void TipTimer(quintptr hwnd, uint32_t msg, quintptr idEvent, uint32_t time);

    // The tip timers.
    static constexpr int ShowTipTimerId = 1;
    static constexpr int HideTipTimerId = 2;
    static constexpr int ShowTipDelay = 1000;   // ms the pointer rests before the tip shows
    static constexpr int HideTipDelay = 4000;   // ms the tip stays

    // Cells: 1 "Default", 2 to 49 the colours, 50 to 57 the custom colours,
    // 58 "Normal", 59 "System", 60 "More Colors...".
    static constexpr int CellCount = 60;
    // A cell's box in client pixels: left and top inside it, right and
    // bottom its far edges. A cell that is not shown has an empty box.
    struct CellBox {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool IsEmpty() const { return right <= left || bottom <= top; }
        QRect Rect() const { return ControlEdges::Box(left, top, right, bottom); }
        // Edges included.
        bool Contains(const QPoint& p) const { return !IsEmpty() && ControlEdges::OnBox(Rect(), p); }
        bool operator==(const CellBox&) const = default;
    };
    CellBox Cell(int cell) const { return m_cells.at(static_cast<size_t>(cell)).box; }
    drawctl::OleColor CellColor(int cell) const { return m_cells.at(static_cast<size_t>(cell)).color; }
    QString CellTip(int cell) const { return m_cells.at(static_cast<size_t>(cell)).tip; }

    int HotCell() const { return m_hotCell; }
    int PressedCell() const { return m_pressedCell; }
    bool SystemMode() const { return m_systemMode; }
    const QTimer& ShowTipTimer() const { return m_showTipTimer; }
    const QTimer& HideTipTimer() const { return m_hideTipTimer; }
    frmTip* Tip() const { return m_tip; }
    // The palette's drawing as it stands.
    const QImage& Picture() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct CellState {
        drawctl::OleColor color = 0;
        CellBox box;
        QString tip;
    };

    void LayoutCells();
    void PaintCell(int cell, bool pressed);
    // 0 normal, 1 hot, 2 pushed.
    void DrawCellEdge(int cell, int state);
    void RepaintColourCells();
    void ChooseCell(int cell);
    void ShowColorDialog();
    void ShowTip(bool show);
    int CellAt(const QPoint& p) const;
    void CloseAsCancelled();

    std::array<CellState, CellCount + 1> m_cells{};  // 1-based
    QList<int> m_separators;                          // y of each separator's first line
    QImage m_image;                                   // the window's drawing, kept between repaints
    int m_hotCell = -1;
    int m_pressedCell = -1;
    bool m_systemMode = false;
    QTimer m_showTipTimer;
    QTimer m_hideTipTimer;
    frmTip* m_tip = nullptr;
};
