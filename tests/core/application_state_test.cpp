// The one reset of every module's application-wide values.

#include "app/application_state.h"
#include "core/current_font.h"
#include "core/draw_adapter.h"
#include "core/main_module.h"
#include "core/sheet_layout.h"

#include <gtest/gtest.h>

TEST(ApplicationState, OneResetPutsEveryModuleBack)
{
    // The canvas gives the adapter something to hold, and every value below is moved off zero,
    // false or empty, so a module the reset left out would be noticed.
    drawctl::DrawCtl canvas;
    MainModule::strAppPath = QStringLiteral("/somewhere/");
    MainModule::blProjectOpen = true;
    MainModule::lngNewObjId = 7;
    MainModule::sheetLayout.intNumCol = 3;
    MainModule::sheetLayout.dblLabelW = 63.5;
    MainModule::sheetLayout.strLabelCode = QStringLiteral("QV221");
    MainModule::currentFont.strFontName = QStringLiteral("Liberation Sans");
    MainModule::currentFont.lngFontSize = 18;
    MainModule::currentFont.blFontBold = true;
    DrawAdapter::SetActivePD(&canvas);
    // Fills the shape name table, so that the empty name checked at the end really comes from the
    // reset.
    DrawAdapter::SetShapeTypes();

    Application::ResetState();

    EXPECT_TRUE(MainModule::strAppPath.isEmpty());
    EXPECT_FALSE(MainModule::blProjectOpen);
    EXPECT_EQ(MainModule::lngNewObjId, 0);
    EXPECT_EQ(MainModule::sheetLayout.intNumCol, 0);
    EXPECT_EQ(MainModule::sheetLayout.dblLabelW, 0);
    EXPECT_TRUE(MainModule::sheetLayout.strLabelCode.isEmpty());
    EXPECT_TRUE(MainModule::currentFont.strFontName.isEmpty());
    EXPECT_EQ(MainModule::currentFont.lngFontSize, 0);
    EXPECT_FALSE(MainModule::currentFont.blFontBold);
    // The adapter's handle is static and outlives this canvas, so the reset has to let go of it
    // and not only clear plain values.
    EXPECT_TRUE(DrawAdapter::pdEnv.IsNothing());
    EXPECT_TRUE(DrawAdapter::ShapeNames[0].isEmpty());
}
