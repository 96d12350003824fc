#pragma once
// What the project needs of the main window: its canvases and navigation
// controls, and the switches it flips while it loads, saves and moves
// between pages. The main window implements it.

#include <QString>
#include <array>
#include <cstdint>

class QAbstractButton;
class QAction;
class QComboBox;
class QLineEdit;
class QTabBar;
class QToolBar;
class QWidget;

namespace drawctl {
class DrawCtl;
}

struct ProjectControls {
    QWidget* window = nullptr;
    drawctl::DrawCtl* DrawCtl1 = nullptr; // the label view
    drawctl::DrawCtl* DrawCtl2 = nullptr; // the master
    drawctl::DrawCtl* DrawCtl3 = nullptr; // a label's own objects, never shown
    std::array<QAbstractButton*, 6> btnMovePage{};
    QLineEdit* txtPageId = nullptr;
    QTabBar* TabStrip1 = nullptr;
    QComboBox* Combo1 = nullptr;  // the zoom box
    QToolBar* Toolbar2 = nullptr; // the drawing tools
    QAction* mnuDbLoad = nullptr;
};

class ProjectHost {
public:
    virtual ~ProjectHost() = default;
    virtual const ProjectControls& Controls() const = 0;
    virtual void DrawEnable(bool boolSet) = 0;
    virtual void MenuEnable(bool enabled) = 0;
    virtual void MenuDbEnable(bool blTF) = 0;
    virtual void MenuFieldEnable(bool enabled) = 0;
    virtual void resizeForm() = 0;
    // Ends a polygon being drawn on the active drawing.
    virtual void EndPolygonDraw() = 0;
    // The client area's colour (0x00BBGGRR, or a system colour).
    virtual void SetBackColor(uint32_t color) = 0;
    // The first panel of the status bar.
    virtual void SetStatusText(const QString& text) = 0;
    // How far a long load has come: done of total pages; a total of 0 hides
    // the progress.
    virtual void ShowProgress(int done, int total) = 0;
};
