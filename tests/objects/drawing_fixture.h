#pragma once
// A master canvas made the active drawing, the main window's DrawEnable as
// a record of its calls, an application folder with its working folder, and
// scripted answers for the dialogs: what the text, circled-text and picture
// commands work on.

#include "core/current_font.h"
#include "core/main_window_calls.h"

#include "drawctl/widgets/drawctl.h"
#include "support/scripted_prompts.h"
#include "support/shown_windows.h"
#include "support/temp_app_dir.h"

#include <QWidget>
#include <gtest/gtest.h>

// Shows a window and makes it the active one, so that typing reaches it.
void ShowActive(QWidget* window);

class ActiveDrawingTest : public ::testing::Test {
protected:
    ActiveDrawingTest();
    ~ActiveDrawingTest() override;

    drawctl::Objects Objects() { return canvas.ActivePage().Objects(); }
    static void Show(QWidget* dialog) { ShowActive(dialog); }

    TempAppDir app;
    ScriptedPrompts prompts;
    drawctl::DrawCtl canvas;
    QWidget mainWindow;
    QList<bool> drawEnableCalls;
    DrawEnableFunction drawEnable;
};

void PrintTo(const CurrentFont& font, std::ostream* out);
