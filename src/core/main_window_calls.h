#pragma once
// What the modules below the main window call on it. The main window is
// built on top of them, so it hands them these calls as functions.

#include <QString>
#include <cstdint>
#include <functional>

// The main window's DrawEnable: switches the painting of the drawing
// canvases off (false) and on again (true) around work on a drawing.
using DrawEnableFunction = std::function<void(bool boolSet)>;

// The main window's PrintText: adds the text at x, y to the active drawing
// in the current font and leaves the new object's id in
// MainModule::lngNewObjId; a failure is reported by PrintText itself.
using PrintTextFunction = std::function<void(const QString& prntxt, int32_t x, int32_t y)>;

// Makes the format bar show the current font: its name and size boxes and
// its bold, italic and underline buttons.
using ShowCurrentFontFunction = std::function<void()>;

// The workspace store's WriteImgDB: adds a picture file to the project's
// picture store under a label number and an object id.
using WriteImgDBFunction = std::function<void(const QString& pictureFile, int16_t label, int32_t objectId)>;

// Keeps the canvases switched off while it lives; they come on again however
// the work ends.
class CanvasesOff {
public:
    explicit CanvasesOff(DrawEnableFunction drawEnable) : m_drawEnable(std::move(drawEnable))
    {
        if (m_drawEnable)
            m_drawEnable(false);
    }
    ~CanvasesOff()
    {
        if (m_drawEnable)
            m_drawEnable(true);
    }
    CanvasesOff(const CanvasesOff&) = delete;
    CanvasesOff& operator=(const CanvasesOff&) = delete;

private:
    DrawEnableFunction m_drawEnable;
};
