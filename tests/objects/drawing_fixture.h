#pragma once
// A master canvas made the active drawing, the main window's DrawEnable as
// a record of its calls, an application folder with its working folder, and
// scripted answers for the dialogs: what the text, circled-text and picture
// commands work on.

#include "objects/main_window_calls.h"

#include "drawctl/drawctl.h"
#include "scripted_prompts.h"
#include "temp_app_dir.h"

#include <QWidget>
#include <gtest/gtest.h>

class ActiveDrawingTest : public ::testing::Test {
protected:
    ActiveDrawingTest();
    ~ActiveDrawingTest() override;

    drawctl::Objects Objects() { return canvas.ActivePage().Objects(); }
    // Shows a dialog and makes it the active window, so that typing reaches it.
    static void Show(QWidget* dialog);
    // Lets the closed dialogs go.
    static void DeleteClosed();

    TempAppDir app;
    ScriptedPrompts prompts;
    drawctl::DrawCtl canvas;
    QWidget mainWindow;
    QList<bool> drawEnableCalls;
    DrawEnableFunction drawEnable;
};

// The current font as the format bar shows it.
struct ShownFont {
    QString name;
    int32_t size;
    bool bold;
    bool italic;
    bool underline;
    bool operator==(const ShownFont&) const = default;
};
ShownFont CurrentFontShown();
void SetCurrentFont(const ShownFont& font);
void PrintTo(const ShownFont& font, std::ostream* out);
