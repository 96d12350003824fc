// A label's own page holds the label's objects only. Whatever the user does
// on the label view (a band over the page and Group, UnGroup, Cut, Copy and
// Paste between the master and a label, Undo), the copies of the master's
// objects beneath never become the label's, and what is pasted is the
// user's own object.

#include "ado/ado.h"
#include "drawctl/widgets/drawctl.h"
#include "editor/open_window_fixture.h"

#include <QImage>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// One line per top-level object: its text, "group(...)" for a group, and a
// "*" for a locked object.
QStringList Outline(const QList<drawctl::ObjectData>& objects)
{
    QStringList lines;
    for (const drawctl::ObjectData& o : objects) {
        QString line = o.typeCode == drawctl::ShapeCode::Group
                           ? QStringLiteral("group(%1)").arg(Outline(o.children).join(u','))
                           : o.text.isEmpty() ? QStringLiteral("shape") : o.text;
        if (o.protection.locked)
            line += u'*';
        lines.append(line);
    }
    return lines;
}

// The label and object ids of the picture store's rows.
QStringList PictureRows(const QString& store)
{
    ADODB::Connection cnn;
    cnn.Open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + store);
    ADODB::Recordset rs;
    rs.Open(QStringLiteral("PicCollection"), cnn);
    QStringList rows;
    for (; !rs.EndOfFile(); rs.MoveNext())
        rows.append(rs.Fields()["LabelId"].Value().toString() + u':' + rs.Fields()["OBJId"].Value().toString());
    rs.Close();
    cnn.Close();
    return rows;
}

QStringList Outline(drawctl::DrawCtl* canvas)
{
    return Outline(canvas->document().Objects());
}

struct MasterCopies : OpenWindowTest {
    drawctl::DrawCtl* labelView() const { return window->DrawCtl1; }
    drawctl::DrawCtl* masterView() const { return window->DrawCtl2; }
    // The label's own objects as its page database holds them: what the
    // last visit read back.
    drawctl::DrawCtl* storedLabel() const { return window->DrawCtl3; }
    void showMaster() { window->btnMovePage[0]->click(); }
    void showNextLabel() { window->btnMovePage[2]->click(); }
    void revisitLabel()
    {
        showMaster();
        showNextLabel();
    }
    void bandOverThePage(drawctl::DrawCtl* canvas)
    {
        QWidget* view = canvas->viewport();
        const QPoint from = canvas->ToViewport(QPointF(0.5, 0.5)).toPoint();
        const QPoint to = canvas->ToViewport(QPointF(63, 37.5)).toPoint();
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    }
    void select(drawctl::DrawCtl* canvas, const QList<int>& positions)
    {
        QList<drawctl::ObjectId> ids;
        for (int position : positions)
            ids.append(canvas->document().Objects().at(position - 1).id);
        canvas->document().SetSelection(ids);
    }
};

} // namespace

TEST_F(MasterCopies, ABandAndGroupOnALabelGroupOnlyItsOwnObjects)
{
    OpenProject(QStringLiteral("group.lbl"), {{{"Master text"}}, {{"Own", "Two"}}});
    showNextLabel();
    ASSERT_EQ(Outline(labelView()), (QStringList{"Master text*", "Own", "Two"}));

    bandOverThePage(labelView());
    ASSERT_EQ(labelView()->document().Selection().size(), 3);
    action("mnuLayoutGroup")->trigger();
    EXPECT_EQ(Outline(labelView()), (QStringList{"Master text*", "group(Own,Two)"}));

    action("mnuEditUndo")->trigger();
    EXPECT_EQ(Outline(labelView()), (QStringList{"Master text*", "Own", "Two"}));
    action("mnuEditRedo")->trigger();
    EXPECT_EQ(Outline(labelView()), (QStringList{"Master text*", "group(Own,Two)"}));

    // Sent to the back, the group still comes back above the master's copy.
    action("mnuLayoutSend2Back")->trigger();
    revisitLabel();
    EXPECT_EQ(Outline(storedLabel()), QStringList{"group(Own,Two)"});
    EXPECT_EQ(Outline(labelView()), (QStringList{"Master text*", "group(Own,Two)"}));

    // A change to the master shows once, with nothing stale left behind.
    showMaster();
    masterView()->ActivePage().Objects().Item(1).Text().setValue(QStringLiteral("M2"));
    showNextLabel();
    EXPECT_EQ(Outline(labelView()), (QStringList{"M2*", "group(Own,Two)"}));
}

TEST_F(MasterCopies, AMasterGroupStaysWholeOnALabelAndIsNeverTheLabels)
{
    OpenProject(QStringLiteral("ungroup.lbl"), {{{"A", "B"}}, {{"Own"}}});
    bandOverThePage(masterView());
    action("mnuLayoutGroup")->trigger();
    ASSERT_EQ(Outline(masterView()), QStringList{"group(A,B)"});

    showNextLabel();
    ASSERT_EQ(Outline(labelView()), (QStringList{"group(A,B)*", "Own"}));
    select(labelView(), {1});
    action("mnuLayoutUnGroup")->trigger();
    EXPECT_EQ(Outline(labelView()), (QStringList{"group(A,B)*", "Own"}));

    revisitLabel();
    EXPECT_EQ(Outline(storedLabel()), QStringList{"Own"});
    EXPECT_EQ(Outline(labelView()), (QStringList{"group(A,B)*", "Own"}));
}

TEST_F(MasterCopies, CopiedFromALabelAMasterObjectPastesAsTheMastersOwn)
{
    OpenProject(QStringLiteral("paste.lbl"), {{{"Master text"}}, {{"Own"}}});
    drawctl::Objects master = masterView()->ActivePage().Objects();
    master.AddShape(drawctl::ShapeCode::Rectangle, 30, 20, 10, 5).Protection().setPinned(true);
    showNextLabel();
    ASSERT_EQ(Outline(labelView()), (QStringList{"Master text*", "shape*", "Own"}));

    select(labelView(), {1, 2});
    action("mnuEditCopy")->trigger();
    showMaster();
    action("mnuEditPaste")->trigger();
    ASSERT_EQ(Outline(masterView()), (QStringList{"Master text", "shape", "Master text", "shape"}));
    // Each with the master's own flags: the text free, the rectangle pinned.
    EXPECT_FALSE(master.Item(3).Protection().Pinned());
    EXPECT_TRUE(master.Item(4).Protection().Pinned());

    // The select tool moves what was pasted.
    const drawctl::DrawObject pasted = master.Item(4);
    QWidget* view = masterView()->viewport();
    const QPoint grip = masterView()->ToViewport(QPointF(35, 22.5)).toPoint();
    QTest::mousePress(view, Qt::LeftButton, {}, grip);
    QTest::mouseMove(view, grip + QPoint(20, 10));
    QTest::mouseRelease(view, Qt::LeftButton, {}, grip + QPoint(20, 10));
    EXPECT_GT(pasted.Left(), 30);

    action("mnuEditUndo")->trigger();
    action("mnuEditUndo")->trigger();
    EXPECT_EQ(Outline(masterView()), (QStringList{"Master text", "shape"}));
}

TEST_F(MasterCopies, ABandCopiedOnALabelPastesWholeOnTheMasterAndTheLabel)
{
    // The label's own objects are numbered from 1, as the master's are: copied
    // together, a master object and one of the label's can bring the same id.
    OpenProject(QStringLiteral("band.lbl"), {{{"Master text"}}, {{"Own", "Two"}}});
    showNextLabel();
    ASSERT_EQ(labelView()->document().Objects().at(0).id - (1 << 30),
              labelView()->document().Objects().at(1).id);
    select(labelView(), {2, 3});
    action("mnuLayoutGroup")->trigger();
    bandOverThePage(labelView());
    action("mnuEditCopy")->trigger();

    showMaster();
    action("mnuEditPaste")->trigger();
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.value(0).prompt.toStdString();
    EXPECT_EQ(Outline(masterView()), (QStringList{"Master text", "Master text", "group(Own,Two)"}));
    action("mnuEditUndo")->trigger();
    EXPECT_EQ(Outline(masterView()), QStringList{"Master text"});

    showNextLabel();
    action("mnuEditPaste")->trigger();
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.value(0).prompt.toStdString();
    EXPECT_EQ(Outline(labelView()),
              (QStringList{"Master text*", "group(Own,Two)", "Master text", "group(Own,Two)"}));
}

TEST_F(MasterCopies, PastedOnALabelTheMastersObjectBecomesTheLabelsOwn)
{
    OpenProject(QStringLiteral("own.lbl"), {{{"Master text"}}, {{"Own"}}});
    select(masterView(), {1});
    action("mnuEditCopy")->trigger();
    showNextLabel();
    action("mnuEditPaste")->trigger();
    EXPECT_EQ(Outline(labelView()), (QStringList{"Master text*", "Own", "Master text"}));
    action("mnuEditUndo")->trigger();
    EXPECT_EQ(Outline(labelView()), (QStringList{"Master text*", "Own"}));
    action("mnuEditRedo")->trigger();
    revisitLabel();
    EXPECT_EQ(Outline(storedLabel()), (QStringList{"Own", "Master text"}));
    EXPECT_EQ(Outline(labelView()), (QStringList{"Master text*", "Own", "Master text"}));

    // A copy cut from the view comes back with the next visit; pasted, it is
    // the label's own.
    select(labelView(), {1});
    action("mnuEditCut")->trigger();
    EXPECT_EQ(Outline(labelView()), (QStringList{"Own", "Master text"}));
    action("mnuEditPaste")->trigger();
    revisitLabel();
    EXPECT_EQ(Outline(storedLabel()), (QStringList{"Own", "Master text", "Master text"}));
    EXPECT_EQ(Outline(labelView()), (QStringList{"Master text*", "Own", "Master text", "Master text"}));
}

TEST_F(MasterCopies, ComposingThousandsOfTimesUsesUpNoObjectIds)
{
    PageSpec masterPage;
    for (int i = 0; i < 10; ++i)
        masterPage.texts.append(QStringLiteral("M%1").arg(i));
    OpenProject(QStringLiteral("ids.lbl"), {masterPage, {{"Own"}}});
    showNextLabel();
    const drawctl::ObjectId own = labelView()->ActivePage().Objects().Item(11).ObjectId();

    // Previews and print runs compose every label; 3,500 compositions of ten
    // copies would need more ids than the tables can hold.
    for (int i = 0; i < 3500; ++i)
        window->Project->showWorkingPD();
    ASSERT_EQ(labelView()->ActivePage().Objects().Count(), 11);
    EXPECT_EQ(labelView()->ActivePage().Objects().Item(11).ObjectId(), own);

    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString file = app.file(QStringLiteral("logo.bmp"));
    ASSERT_TRUE(picture.save(file, "BMP"));
    prompts.fileAnswers.enqueue(file);
    action("mnuInsertImage")->trigger();
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.value(0).prompt.toStdString();
    ASSERT_EQ(labelView()->ActivePage().Objects().Count(), 12);
    const drawctl::ObjectId added = labelView()->ActivePage().Objects().Item(12).ObjectId();
    EXPECT_LT(added, 32768);
    EXPECT_EQ(PictureRows(app.file(QStringLiteral("temp/piccolect.tmp"))), QStringList{QStringLiteral("1:%1").arg(added)});

    revisitLabel();
    EXPECT_EQ(storedLabel()->ActivePage().Objects().Item(1).ObjectId(), own);
    EXPECT_EQ(storedLabel()->ActivePage().Objects().Item(2).ObjectId(), added);
}

TEST_F(MasterCopies, AMasterCopyFoundInsideAGroupOfTheLabelIsLeftOutToo)
{
    OpenProject(QStringLiteral("inside.lbl"), {{{"Master text"}}, {{"Own", "Two"}}});
    showNextLabel();
    // A group such as an earlier build let a band and Group make.
    drawctl::Document& view = labelView()->document();
    drawctl::ObjectData group;
    group.typeCode = drawctl::ShapeCode::Group;
    group.id = 500;
    group.children = {view.Objects().at(0), view.Objects().at(1)};
    view.Remove({view.Objects().at(0).id, view.Objects().at(1).id}, QStringLiteral("Test"));
    view.InsertAt(0, {group}, true, QStringLiteral("Test"));
    ASSERT_EQ(Outline(labelView()), (QStringList{"group(Master text*,Own)", "Two"}));

    revisitLabel();
    EXPECT_EQ(Outline(storedLabel()), (QStringList{"group(Own)", "Two"}));
    EXPECT_EQ(Outline(labelView()), (QStringList{"Master text*", "group(Own)", "Two"}));
}
