#pragma once
// A master canvas made the active drawing, the main window's DrawEnable as
// a record of its calls, an application folder with its working folder, and
// scripted answers for the dialogs: what the text, circled-text and picture
// commands work on.

#include "core/current_font.h"
#include "core/main_window_calls.h"

#include "support/active_canvas.h"
#include "support/shown_windows.h"

#include <QWidget>
#include <gtest/gtest.h>

// Shows a window and makes it the active one, so that typing reaches it.
void ShowActive(QWidget* window);

class ActiveDrawingTest : public ActiveCanvasTest {
protected:
    ActiveDrawingTest();
    ~ActiveDrawingTest() override;

    drawctl::Objects Objects() { return canvas.ActivePage().Objects(); }
    static void Show(QWidget* dialog) { ShowActive(dialog); }

    QWidget mainWindow;
    QList<bool> drawEnableCalls;
    DrawEnableFunction drawEnable;
};

void PrintTo(const CurrentFont& font, std::ostream* out);
