#pragma once
// A canvas made the drawing adapter's active drawing, with an application
// folder and scripted answers for the dialogs: what a test of a window that
// works on the active drawing stands on. The adapter is put back before and
// after each test.

#include "core/draw_adapter.h"
#include "drawctl/widgets/drawctl.h"
#include "support/scripted_prompts.h"
#include "support/temp_app_dir.h"

#include <gtest/gtest.h>

class ActiveCanvasTest : public ::testing::Test {
protected:
    ActiveCanvasTest()
    {
        DrawAdapter::ResetState();
        DrawAdapter::SetActivePD(&canvas);
    }
    ~ActiveCanvasTest() override { DrawAdapter::ResetState(); }

    TempAppDir app;
    ScriptedPrompts prompts;
    drawctl::DrawCtl canvas;
};
