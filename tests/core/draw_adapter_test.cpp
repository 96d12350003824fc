/*
 * Tests the drawing adapter's static functions against live canvases. They work on whichever
 * canvas was last made active with SetActivePD, and FreeObjects takes it away again. A failure
 * does not reach the caller as an exception: it becomes a message in the scripted prompts and,
 * where the log is checked, a line in error.log, with an empty or false result. That is why many
 * tests count messages, and why a count of zero means that each step worked.
 */
#include "core/draw_adapter.h"
#include "support/active_canvas.h"

#include <gtest/gtest.h>

using namespace drawctl;

namespace {

class Adapter : public ActiveCanvasTest {
protected:
    // Gives each test the initial settings, with edit mode 1, to start from.
    void SetUp() override { DrawAdapter::SetEnvironment(); }
    // Asks the canvas anew on each call, so it shows the effect of the adapter call just made.
    QVariant Connectors() { return canvas.ActiveWindow().Environment().Root().Value(QStringLiteral("ShowConnectors")); }
};

} // namespace

TEST_F(Adapter, SetEnvironmentGivesTheInitialSettings)
{
    const Environment env = canvas.ActiveWindow().Environment();
    EXPECT_EQ(env.Root().Value(QStringLiteral("MeasurementUnits")).toInt(), 1);
    EXPECT_TRUE(env.Root().Value(QStringLiteral("AllowErrorReporting")).toBool());
    EXPECT_EQ(env.EditMode(), 1);
    EXPECT_EQ(env.ZoomMode(), 1);
    EXPECT_TRUE(env.ShowGrid());
    EXPECT_TRUE(env.Value(QStringLiteral("ShowHorizontalRuler")).toBool());
    EXPECT_TRUE(env.Value(QStringLiteral("ShowVerticalScrollBar")).toBool());
    EXPECT_FALSE(env.Value(QStringLiteral("ShowGuidelines")).toBool());
    EXPECT_EQ(canvas.ActivePage().Width(), 60);
    EXPECT_EQ(canvas.ActivePage().Height(), 50);
    // Names and codes are parallel tables: index 13 pairs "Plain Text" with code 136.
    EXPECT_EQ(DrawAdapter::ShapeNames[13], QStringLiteral("Plain Text"));
    EXPECT_EQ(DrawAdapter::ShapeTypes[13], 136);
    // A setting the canvas refused would have been reported here.
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(Adapter, SetEditModeWhileLockedChangesNothing)
{
    // Starts from the link shape, so that connectors are on and a change would be visible.
    DrawAdapter::SetEditMode(4, 10000, -1);
    EXPECT_TRUE(Connectors().toBool());
    // Edit mode -1 is the locked state. Unlocked, the next call would set mode 4 and shape 1 and
    // turn the connectors off.
    canvas.ActiveWindow().Environment().setEditMode(-1);
    DrawAdapter::SetEditMode(4, 1, -1);
    const Environment env = canvas.ActiveWindow().Environment();
    EXPECT_EQ(env.EditMode(), -1);
    EXPECT_EQ(env.ShapeType(), 10000);
    EXPECT_TRUE(Connectors().toBool());
}

TEST_F(Adapter, ShowConnectorsFollowsTheLinkShape)
{
    DrawAdapter::SetEditMode(4, 10000, -1);
    EXPECT_TRUE(Connectors().toBool());
    DrawAdapter::SetEditMode(4, 3, -1);
    EXPECT_FALSE(Connectors().toBool());
    DrawAdapter::SetEditMode(4, 10000, -1);
    // -1 means leave as it is: the mode changes, but the shape stays 10000 and so the connectors
    // stay on.
    DrawAdapter::SetEditMode(1, -1, -1);
    EXPECT_TRUE(Connectors().toBool());
    // A handle on the live environment, not a copy: the checks below see what the later calls
    // changed.
    const Environment env = canvas.ActiveWindow().Environment();
    EXPECT_EQ(env.EditMode(), 1);
    EXPECT_EQ(env.ShapeType(), 10000);
    DrawAdapter::SetEditMode(4, 0, 2);
    EXPECT_EQ(env.PolyKind(), 2);
    // The poly kind is left alone this time. The shape also stays at 0, which the call before had
    // set as a real value; only -1 means no change.
    DrawAdapter::SetEditMode(4, -1, -1);
    EXPECT_EQ(env.PolyKind(), 2);
    EXPECT_EQ(env.ShapeType(), 0);
}

TEST_F(Adapter, ShapeTypeNames)
{
    Objects objects = canvas.ActivePage().Objects();
    // Ids are kept because they still find the objects once these have been grouped.
    const int32_t text = objects.AddText(QStringLiteral("x"), 0, 0).ObjectId();
    const int32_t arc = objects.AddShape(ShapeCode::Arc, 0, 0, 5, 5).ObjectId();
    const int32_t picture = objects.AddShape(ShapeCode::Rectangle, 0, 0, 5, 5).ObjectId();
    objects.SelectAll();
    canvas.ActivePage().Selection().Items().Group();
    // After grouping, the group is the only item selected, and items count from 1.
    const int32_t group = canvas.ActivePage().Selection().Items().Item(1).ObjectId();

    EXPECT_EQ(DrawAdapter::GetShapeTypeName(text), QStringLiteral("Plain Text"));
    EXPECT_EQ(DrawAdapter::GetShapeTypeName(arc), QStringLiteral("Arc"));
    EXPECT_EQ(DrawAdapter::GetShapeTypeName(picture), QStringLiteral("Rectangle"));
    EXPECT_EQ(DrawAdapter::GetShapeTypeName(group), QString());   // a code outside the table
    // No such object: empty, without a message or a log line.
    EXPECT_EQ(DrawAdapter::GetShapeTypeName(group + 100), QString());
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(app.read(QStringLiteral("error.log")), QString());
}

TEST_F(Adapter, ShapeNameOfZeroOrLessDoesNotTouchTheDrawing)
{
    DrawAdapter::FreeObjects();   // a drawing that is not there would fail if asked
    EXPECT_EQ(DrawAdapter::GetShapeTypeName(0), QString());
    EXPECT_EQ(DrawAdapter::GetShapeTypeName(-5), QString());
    EXPECT_TRUE(prompts.messages.isEmpty());
    // A positive number does ask it, and that failure is reported.
    EXPECT_EQ(DrawAdapter::GetShapeTypeName(1), QString());
    // One message for three calls: the two numbers that are not positive returned before the
    // drawing was asked.
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains(QStringLiteral("DrawAdapter.GetShapeTypeName: <<Error!!>> : ")));
}

TEST_F(Adapter, SelectionTests)
{
    // Answers without a word, while SelectionExists below also warns the user when nothing is
    // selected.
    EXPECT_FALSE(DrawAdapter::SelectionExists2());
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_FALSE(DrawAdapter::SelectionExists());
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].prompt, QStringLiteral("Nothing selected!"));
    EXPECT_EQ(prompts.messages[0].style, 48);
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Warning"));

    canvas.ActivePage().Objects().AddShape(ShapeCode::Star, 0, 0, 5, 5).Select();
    EXPECT_TRUE(DrawAdapter::SelectionExists());
    EXPECT_TRUE(DrawAdapter::SelectionExists2());
    // Still the one warning from before: with a selection both functions are silent.
    EXPECT_EQ(prompts.messages.size(), 1);
}

TEST_F(Adapter, DupEnvironmentCopiesTheMastersPageAndView)
{
    DrawCtl master, work;
    // SetEnvironment acts on the active canvas, so each one is made active in turn to get the same
    // initial settings.
    DrawAdapter::SetActivePD(&work);
    DrawAdapter::SetEnvironment();
    DrawAdapter::SetActivePD(&master);
    DrawAdapter::SetEnvironment();
    // From here on only the master changes, and to values the initial settings do not have, so
    // finding them in the other canvas proves the copy.
    master.ActivePage().setWidth(101.6);
    master.ActivePage().setHeight(33.9);
    Environment env = master.ActiveWindow().Environment();
    env.setZoom(237);
    env.setShowGrid(false);
    env.SetValue(QStringLiteral("ShowGuidelines"), true);
    env.Root().SetValue(QStringLiteral("MeasurementUnits"), 3);

    // The target comes first and the source second.
    DrawAdapter::DupEnvironment(&work, &master);
    EXPECT_EQ(work.ActivePage().Width(), 101.6);
    EXPECT_EQ(work.ActivePage().Height(), 33.9);
    // Checks values at each level: the environment's own settings and those held on its root.
    const Environment copied = work.ActiveWindow().Environment();
    EXPECT_EQ(copied.Zoom(), 237);
    EXPECT_FALSE(copied.ShowGrid());
    EXPECT_TRUE(copied.Value(QStringLiteral("ShowGuidelines")).toBool());
    EXPECT_EQ(copied.Root().Value(QStringLiteral("MeasurementUnits")).toInt(), 3);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(Adapter, FailuresAreReportedUnderTheModulesName)
{
    // A missing target is reported like any other failure and does not bring the program down.
    DrawAdapter::DupEnvironment(nullptr, &canvas);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].style, 16);
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains(QStringLiteral("DrawAdapter.DupEnvironment: <<Error!!>> : ")));

    DrawAdapter::FreeObjects();
    DrawAdapter::SetEditMode(4, 1, -1);
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains(QStringLiteral("DrawAdapter.SetEditMode: <<Error!!>> : ")));
    EXPECT_FALSE(DrawAdapter::SelectionExists());
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains(QStringLiteral("DrawAdapter.SelectionExists: <<Error!!>> : ")));
    // One message for each of the three failures. SelectionExists did not add its "Nothing
    // selected!" warning, since it failed before it could tell.
    EXPECT_EQ(prompts.messages.size(), 3);

    // A canvas that has gone leaves handles that fail rather than crash.
    auto gone = std::make_unique<DrawCtl>();
    DrawAdapter::SetActivePD(gone.get());
    // Destroyed after it was made active, so the adapter still holds handles to it.
    gone.reset();
    EXPECT_FALSE(DrawAdapter::SelectionExists2());
    // SelectionExists2 gives no warning about an empty selection, but it does report a failure.
    EXPECT_EQ(prompts.messages.size(), 4);
}
