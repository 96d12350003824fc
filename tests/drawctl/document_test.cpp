/*
 * Exercises the drawing model without a window: objects are added, formatted, grouped, copied and
 * undone through handles such as Drawing, Objects and DrawObject, then read back through them or
 * from the Document beneath. Handles look at the drawing as it is now, so one taken before a
 * change also shows what came after it. Positions count from 1 at the back, while an id stays with
 * its object wherever it is moved. Copy or Cut in one drawing fills a clipboard that Paste in
 * another reads, so it has to come first. Refusals are checked by number: 30003 for a missing
 * object or bad parameter, 380 for a bad property value.
 */
#include "drawctl/drawing.h"
#include "drawctl/serialisation.h"
#include "runtime/runtime_error.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include "support/error_of.h"

#include <gtest/gtest.h>

using namespace drawctl;

namespace {


// Ids of the top level only, back to front. A group counts as one entry under its own id and its
// members do not appear.
QList<ObjectId> Order(Drawing& drawing)
{
    QList<ObjectId> ids;
    for (const ObjectData& o : drawing.document().Objects())
        ids.append(o.id);
    return ids;
}

} // namespace

TEST(Objects, ItemByIdOfAMissingIdGives30003InvalidParameter)
{
    Drawing drawing;
    Objects objects = drawing.ActivePage().Objects();
    const ObjectId id = objects.AddShape(ShapeCode::Rectangle, 0, 0, 5, 5).ObjectId();
    EXPECT_EQ(objects.ItemById(id).TypeCode(), ShapeCode::Rectangle);
    // With a single object on the page, id + 1 belongs to nothing, and neither do zero and a
    // negative number.
    for (ObjectId missing : {0, -5, id + 1}) {
        try {
            objects.ItemById(missing);
            ADD_FAILURE() << missing;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), 30003);
            EXPECT_EQ(e.Description(), QStringLiteral("Invalid Parameter"));
        }
    }
    // A handle whose object has gone fails the same way.
    DrawObject held = objects.ItemById(id);
    // Delete leaves the handle itself in existence. The error comes at its next use, here on the
    // way through Fill, and Item(1) on the now empty page gives the same number.
    held.Delete();
    EXPECT_EQ(ErrorOf([&] { held.Fill().FillColor(); }), 30003);
    EXPECT_EQ(ErrorOf([&] { objects.Item(1); }), 30003);
}

// The signal has to arrive inside the Add call. Callers rely on their handler having run by the
// time they hold the new object.
TEST(Objects, ObjectAddedHasFiredWhenAddTextAndAddPictureReturn)
{
    Drawing drawing;
    Objects objects = drawing.ActivePage().Objects();
    // Neither start value can pass for a result, so a signal that never fires fails the
    // comparisons below.
    ObjectId reported = 0;
    int countWhenReported = -1;
    QObject::connect(&drawing.document(), &Document::objectAdded, [&](int, ObjectId id) {
        reported = id;
        // A count of 1 at this moment shows that the object is in the document before the signal
        // goes out, not after.
        countWhenReported = objects.Count();
        // The handler can already address the new object.
        objects.ItemById(id).Text().Font().setSize(11);
    });
    const ObjectId text = objects.AddText(QStringLiteral("Text1"), 0, 0).ObjectId();
    EXPECT_EQ(reported, text);
    EXPECT_EQ(countWhenReported, 1);
    // The size set by the handler has survived the rest of AddText; nothing put the starting font
    // back over it.
    EXPECT_EQ(objects.ItemById(text).Text().Font().Size(), 11);

    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer writes into png, so a real encoded picture is made without a file on disk.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The same handler runs for the picture and sets a font size on it, so that call must be
    // harmless on an object that is not text.
    const ObjectId picture = objects.AddPicture(Picture::FromBytes(png), 0, 0, 10, 10).ObjectId();
    EXPECT_EQ(reported, picture);
    EXPECT_NE(picture, text);
}

TEST(Objects, TextObjectsTakeTheirFontAndSizeToTheirText)
{
    Drawing drawing;
    DrawObject text = drawing.ActivePage().Objects().AddText(QStringLiteral("Label"), 4, 6);
    text.Text().Font().setFaceName(QStringLiteral("Liberation Sans"));
    text.Text().Font().setSize(10);
    const double smallWidth = text.Width();
    text.Text().Font().setSize(20);
    // Twice the font size gives about twice the width. The leeway is a tenth of the small width,
    // because glyph widths need not scale exactly: from 10 the result may be 19 to 21.
    EXPECT_NEAR(text.Width(), smallWidth * 2, smallWidth * 0.1);
    // The box grows from its top left corner, so the place given to AddText holds.
    EXPECT_EQ(text.Left(), 4);
    EXPECT_EQ(text.Top(), 6);
    // Text colour is the fill colour; new text starts black.
    EXPECT_EQ(text.Fill().FillColor(), 0u);
    text.setText(QStringLiteral("Label Label"));
    // One "Label" at size 20 is about smallWidth * 2 wide, so two of them with a space must exceed
    // that.
    EXPECT_GT(text.Width(), smallWidth * 2);
    EXPECT_EQ(QString(text.Text()), QStringLiteral("Label Label"));
}

// Covers what a paste changes (ids, the lock, the selection) and what it leaves alone (place,
// order, the pin).
TEST(Clipboard, PasteUnlocksKeepsPinnedAndPlacesGiveNewIds)
{
    Drawing master, work;
    Objects from = master.ActivePage().Objects();
    DrawObject locked = from.AddShape(ShapeCode::Ellipse, 10, 12, 8, 6);
    locked.Protection().setLocked(true);
    locked.Protection().setPinned(true);
    DrawObject pinned = from.AddText(QStringLiteral("pinned"), 3, 4);
    pinned.Protection().setPinned(true);
    // Ids on the target that collide with the source's.
    work.ActivePage().Objects().AddShape(ShapeCode::Rectangle, 0, 0, 1, 1);
    work.ActivePage().Objects().AddShape(ShapeCode::Rectangle, 0, 0, 1, 1);

    // A lock does not keep an object out of the selection, so both objects are copied.
    from.SelectAll();
    master.Copy();
    work.Paste();

    Objects to = work.ActivePage().Objects();
    // Two objects were there already. The pasted ones go in front of them in their source order:
    // the ellipse at 3, the text at 4.
    ASSERT_EQ(to.Count(), 4);
    const DrawObject a = to.Item(3), b = to.Item(4);
    // What is pasted is the user's own: never locked, pinned as it was.
    EXPECT_FALSE(a.Protection().Locked());
    EXPECT_TRUE(a.Protection().Pinned());
    EXPECT_FALSE(b.Protection().Locked());
    EXPECT_TRUE(b.Protection().Pinned());
    // Paste keeps the source's coordinates and does not shift the copy.
    EXPECT_EQ(a.Left(), 10);
    EXPECT_EQ(a.Top(), 12);
    QSet<ObjectId> ids;
    for (int i = 1; i <= 4; ++i)
        ids.insert(to.Item(i).ObjectId());
    // A set drops duplicates, so its size is 4 only if no two objects share an id.
    EXPECT_EQ(ids.size(), 4);
    EXPECT_NE(a.ObjectId(), locked.ObjectId());
    // The pasted objects are the selection; the source keeps its own.
    EXPECT_EQ(work.ActivePage().Selection().Items().Count(), 2);
    EXPECT_EQ(master.ActivePage().Selection().Items().Count(), 2);

    // Pasting again gives yet other ids.
    work.Paste();
    // The clipboard is not used up by a paste, so the second one adds the same two objects again.
    EXPECT_EQ(to.Count(), 6);
    EXPECT_NE(to.Item(5).ObjectId(), a.ObjectId());
}

// The selected objects keep their order among themselves in all four moves, and each case starts
// from five fresh rectangles.
TEST(Selection, ZOrderMovesTheSelectionAndKeepsItsOrder)
{
    struct Case {
        qint32 move;
        QList<int> selected;   // positions 1..5
        QList<int> expected;   // the old positions, back to front
    };
    // Backward and Forward move by one place past an unselected neighbour. With {1, 4} going
    // backward, 1 is already at the back and stays, while 4 passes 3, giving 1, 2, 4, 3, 5. With
    // {2, 3} going forward, the pair passes 4 together, giving 1, 4, 2, 3, 5.
    const Case cases[] = {
        {ZOrderMove::ToBack, {3, 5}, {3, 5, 1, 2, 4}},
        {ZOrderMove::ToFront, {1, 3}, {2, 4, 5, 1, 3}},
        {ZOrderMove::Backward, {3}, {1, 3, 2, 4, 5}},
        {ZOrderMove::Backward, {1, 4}, {1, 2, 4, 3, 5}},
        {ZOrderMove::Forward, {2, 3}, {1, 4, 2, 3, 5}},
        {ZOrderMove::Forward, {5}, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        Drawing drawing;
        Objects objects = drawing.ActivePage().Objects();
        QList<ObjectId> ids;
        for (int i = 0; i < 5; ++i)
            ids.append(objects.AddShape(ShapeCode::Rectangle, i, i, 3, 3).ObjectId());
        drawing.ActivePage().Selection().Clear();
        for (int p : c.selected)
            objects.ItemById(ids[p - 1]).AddToSelection();
        drawing.ActivePage().Selection().Items().ZOrder(c.move);
        QList<ObjectId> expected;
        for (int p : c.expected)
            expected.append(ids[p - 1]);
        EXPECT_EQ(Order(drawing), expected) << "move " << c.move;
        // Undo puts the old order back; a move that changed nothing left no step.
        if (expected != ids)
            drawing.Undo();
        // Forward on the front object changes nothing. An Undo in that case would take back the
        // fifth rectangle instead, which is why it is left out there.
        EXPECT_EQ(Order(drawing), ids);
    }
    Drawing drawing;
    // The move code is refused even though nothing is selected and there would be nothing to move.
    EXPECT_EQ(ErrorOf([&] { drawing.ActivePage().Selection().Items().ZOrder(4); }), 30003);
}

TEST(Selection, GroupAndUngroupKeepMembersIdsAndPlace)
{
    Drawing drawing;
    Page page = drawing.ActivePage();
    Objects objects = page.Objects();
    const ObjectId bottom = objects.AddShape(ShapeCode::Rectangle, 0, 0, 5, 5).ObjectId();
    const ObjectId a = objects.AddShape(ShapeCode::Ellipse, 10, 10, 5, 5).ObjectId();
    const ObjectId middle = objects.AddShape(ShapeCode::Star, 0, 0, 5, 5).ObjectId();
    const ObjectId b = objects.AddText(QStringLiteral("b"), 20, 30).ObjectId();
    const ObjectId top = objects.AddShape(ShapeCode::Diamond, 0, 0, 5, 5).ObjectId();

    objects.ItemById(a).Select();
    objects.ItemById(b).AddToSelection();
    page.Selection().Items().Group();
    ASSERT_EQ(objects.Count(), 4);
    const DrawObject group = page.Selection().Items().Item(1);
    EXPECT_EQ(group.TypeCode(), ShapeCode::Group);
    // The group takes the place of its frontmost member. Here b lay between middle and top, so the
    // group does too, and a leaves its place behind middle.
    EXPECT_EQ(Order(drawing), (QList<ObjectId>{bottom, middle, group.ObjectId(), top}));
    // The group's box encloses its members: a starts at 10, 10 and b at 20, 30, so the corner is
    // 10, 10.
    EXPECT_EQ(group.Left(), 10);
    EXPECT_EQ(group.Top(), 10);
    // Grouped objects are still found by id and can be formatted.
    objects.ItemById(b).Fill().setFillColor(0x123456);
    // Moving the group moves its members.
    group.PlaceAt(12, 11);
    // From 10, 10 to 12, 11 is 2 across and 1 down, and the members get the same shift: a goes
    // from left 10 to 12, b from top 30 to 31.
    EXPECT_EQ(objects.ItemById(a).Left(), 12);
    EXPECT_EQ(objects.ItemById(b).Top(), 31);
    // A fill set on the group reaches its members.
    page.Selection().Items().Fill().setFillColor(0x00FF00);
    EXPECT_EQ(objects.ItemById(a).Fill().FillColor(), 0x00FF00u);

    page.Selection().Items().Ungroup();
    // Members come out where the group was, in their own order. So a is now in front of middle,
    // and only undo puts it back behind.
    EXPECT_EQ(Order(drawing), (QList<ObjectId>{bottom, middle, a, b, top}));
    EXPECT_EQ(page.Selection().Items().Count(), 2);
    EXPECT_EQ(objects.ItemById(a).Left(), 12);
    EXPECT_THROW(objects.ItemById(group.ObjectId()), RuntimeError);

    // Undo of the ungroup brings the group back; undo of the move and the
    // fills, then of the group, the original five.
    drawing.Undo();
    EXPECT_EQ(objects.Count(), 4);
    // The five adds are the first five steps. Stopping at index 5 therefore takes back the group
    // and all that was done to it, but none of the objects.
    while (drawing.document().UndoStack().index() > 5)
        drawing.Undo();
    EXPECT_EQ(Order(drawing), (QList<ObjectId>{bottom, a, middle, b, top}));
    EXPECT_EQ(objects.ItemById(a).Left(), 10);
}

TEST(Selection, GroupingFewerThanTwoObjectsChangesNothing)
{
    Drawing drawing;
    Objects objects = drawing.ActivePage().Objects();
    objects.AddShape(ShapeCode::Rectangle, 0, 0, 5, 5).Select();
    // The number of steps is compared as well as the objects, since an empty step would give the
    // user an Undo that does nothing.
    const int steps = drawing.document().UndoStack().count();
    drawing.ActivePage().Selection().Items().Group();
    EXPECT_EQ(objects.Count(), 1);
    EXPECT_EQ(objects.Item(1).TypeCode(), ShapeCode::Rectangle);
    EXPECT_EQ(drawing.document().UndoStack().count(), steps);
}

TEST(Clipboard, APastedGroupIsUnlockedThroughoutAndTheClipboardSourceStandsIn)
{
    Drawing from, to;
    Objects objects = from.ActivePage().Objects();
    const DrawObject a = objects.AddShape(ShapeCode::Ellipse, 0, 0, 5, 5);
    const DrawObject b = objects.AddShape(ShapeCode::Star, 10, 0, 5, 5);
    a.Select();
    b.AddToSelection();
    from.ActivePage().Selection().Items().Group();
    // After Group the selection is the group, so this locks what is about to be copied.
    from.document().Modify(from.document().Selection(), QStringLiteral("Lock"),
                           [](ObjectData& o) { o.protection.locked = true; }, true);
    from.Copy();
    to.Paste();
    ASSERT_EQ(to.document().Objects().size(), 1);
    ForEachObject(to.document().Objects(), [](const ObjectData& o) { EXPECT_FALSE(o.protection.locked) << o.id; });

    // A source that stands another object in for the one selected.
    ObjectData standIn;
    standIn.id = 77;
    standIn.typeCode = ShapeCode::Rectangle;
    standIn.box = QRectF(1, 2, 3, 4);
    standIn.protection.pinned = true;
    // The clipboard receives what this function returns in place of the object passed in. The
    // lambda holds standIn by reference, so standIn must live as long as it can be called.
    from.document().SetClipboardSource([&](const ObjectData&) { return standIn; });
    // The lock set above is still on in this drawing, for only the pasted copy lost it. Cut
    // removes the selection all the same.
    from.Cut();
    EXPECT_TRUE(from.document().Objects().isEmpty());
    to.Paste();
    ASSERT_EQ(to.document().Objects().size(), 2);
    const ObjectData& pasted = to.document().Objects().last();
    EXPECT_EQ(pasted.typeCode, ShapeCode::Rectangle);
    EXPECT_EQ(pasted.box, QRectF(1, 2, 3, 4));
    EXPECT_TRUE(pasted.protection.pinned);
}

// Locked ids are dropped before the rule of at least two is applied: {a, locked} leaves one and
// makes no group, {a, b, locked} leaves two and does.
TEST(Selection, LockedObjectsAreNeitherGroupedNorUngrouped)
{
    Drawing drawing;
    Document& doc = drawing.document();
    Objects objects = drawing.ActivePage().Objects();
    const ObjectId a = objects.AddShape(ShapeCode::Rectangle, 0, 0, 5, 5).ObjectId();
    const ObjectId b = objects.AddShape(ShapeCode::Ellipse, 10, 0, 5, 5).ObjectId();
    const ObjectId locked = objects.AddShape(ShapeCode::Star, 20, 0, 5, 5).ObjectId();
    objects.ItemById(locked).Protection().setLocked(true);

    // The locked one with one other: nothing to group.
    EXPECT_EQ(doc.Group({a, locked}), 0);
    EXPECT_EQ(Order(drawing), (QList<ObjectId>{a, b, locked}));

    // With two others: they are grouped, the locked one stays on its own.
    const ObjectId group = doc.Group({a, b, locked});
    // Group returns the new group's id, or 0 when none was made.
    ASSERT_NE(group, 0);
    EXPECT_EQ(Order(drawing), (QList<ObjectId>{group, locked}));
    EXPECT_EQ(doc.Find(group)->children.size(), 2);

    // A locked group stays whole.
    objects.ItemById(group).Protection().setLocked(true);
    EXPECT_TRUE(doc.Ungroup({group}).isEmpty());
    EXPECT_EQ(Order(drawing), (QList<ObjectId>{group, locked}));
    // A lock does not stop itself from being lifted. After that, Ungroup returns the ids of the
    // freed members from back to front.
    objects.ItemById(group).Protection().setLocked(false);
    EXPECT_EQ(doc.Ungroup({group}), (QList<ObjectId>{a, b}));
}

// Copies inserted with an offset take the source id plus that offset, so a drawing refilled again
// and again does not run through its own ids.
TEST(Objects, OffsetCopiesUseUpNoIdsOfTheDrawing)
{
    Drawing master, work;
    Objects from = master.ActivePage().Objects();
    for (int i = 0; i < 3; ++i)
        from.AddShape(ShapeCode::Rectangle, i, 0, 1, 1);
    const ObjectId own = work.ActivePage().Objects().AddText(QStringLiteral("own"), 0, 0).ObjectId();
    Document& doc = work.document();
    const ObjectId next = doc.Data().nextId;

    // An offset of 1073741824 lies far above the few ids the drawing gives out itself. The source
    // ids 1, 2 and 3 become that number plus 1, 2 and 3.
    constexpr ObjectId Offset = 1 << 30;
    for (int round = 0; round < 5000; ++round) {
        // The ids are gathered first and removed afterwards, because removing inside the loop
        // would change the list being walked.
        QList<ObjectId> copies;
        for (const ObjectData& o : doc.Objects())
            if (o.id != own)
                copies.append(o.id);
        // The last round's copies must go before the next insert, or their ids would still be in
        // use and the new copies would be numbered differently.
        doc.Remove(copies, QStringLiteral("Clear"));
        const QList<ObjectId> ids = doc.InsertOffsetCopies(0, master.document().Objects(), Offset, QStringLiteral("Compose"));
        ASSERT_EQ(ids, (QList<ObjectId>{Offset + 1, Offset + 2, Offset + 3}));
        // Drops the steps of this round, so that 5000 rounds do not pile up in the undo history.
        doc.UndoStack().clear();
    }
    EXPECT_EQ(doc.Data().nextId, next);
    // The next ordinary object gets the id it would have had without the 15000 copies made in
    // between.
    EXPECT_EQ(work.ActivePage().Objects().AddText(QStringLiteral("new"), 0, 0).ObjectId(), next);

    // An id that would meet one in use is numbered by the drawing instead.
    ObjectData clash;
    clash.id = 4;
    ASSERT_EQ(doc.InsertOffsetCopies(0, {clash}, Offset, QStringLiteral("Compose")), QList<ObjectId>{Offset + 4});
    // Offset + 4 is taken by the copy just inserted, and next went to the text above, so the
    // drawing's own numbering continues at next + 1.
    EXPECT_EQ(doc.InsertOffsetCopies(0, {clash}, Offset, QStringLiteral("Compose")), QList<ObjectId>{next + 1});
}

TEST(UndoRedo, ProgrammaticChangesAreUndoneAndRedone)
{
    Drawing drawing;
    Page page = drawing.ActivePage();
    Objects objects = page.Objects();
    DrawObject shape = objects.AddShape(ShapeCode::Rectangle, 1, 2, 10, 5);
    const ObjectId id = shape.ObjectId();
    shape.Fill().setFillColor(0x0000FF);
    shape.PlaceAt(20, 20);
    page.setWidth(80);
    shape.Delete();
    EXPECT_EQ(objects.Count(), 0);

    drawing.Undo();   // delete
    ASSERT_EQ(objects.Count(), 1);
    // The object returns under its old id, which is why the handle shape, taken before the delete,
    // works again below.
    EXPECT_EQ(objects.Item(1).ObjectId(), id);
    drawing.Undo();   // page width
    // A new page is 60 wide, so this is the value from before setWidth(80).
    EXPECT_EQ(page.Width(), 60);
    drawing.Undo();   // move
    EXPECT_EQ(shape.Left(), 1);
    drawing.Undo();   // fill
    EXPECT_EQ(shape.Fill().FillColor(), 0xFFFFFFu);
    drawing.Undo();   // add
    EXPECT_EQ(objects.Count(), 0);
    drawing.Undo();   // nothing more
    // The surplus Undo has not disturbed what can be redone. Three steps replay the add, the fill
    // and the move; the page width and the delete stay undone.
    drawing.Redo();
    drawing.Redo();
    drawing.Redo();
    EXPECT_EQ(shape.Left(), 20);
    EXPECT_EQ(shape.Fill().FillColor(), 0x0000FFu);
    EXPECT_EQ(shape.ObjectId(), id);
}

TEST(UndoRedo, CutTakesTheSelectionAndUndoBringsItBack)
{
    Drawing a, b;
    Objects objects = a.ActivePage().Objects();
    objects.AddShape(ShapeCode::Hexagon, 0, 0, 5, 5).Select();
    // Adding an object does not select it, so the selection is still the hexagon alone and Cut
    // takes just that.
    objects.AddShape(ShapeCode::Octagon, 0, 0, 5, 5);
    a.Cut();
    EXPECT_EQ(objects.Count(), 1);
    EXPECT_EQ(objects.Item(1).TypeCode(), ShapeCode::Octagon);
    b.Paste();
    EXPECT_EQ(b.ActivePage().Objects().Item(1).TypeCode(), ShapeCode::Hexagon);
    a.Undo();
    EXPECT_EQ(objects.Count(), 2);
    // Undo puts the hexagon back at its old position behind the octagon, not in front as a paste
    // would.
    EXPECT_EQ(objects.Item(1).TypeCode(), ShapeCode::Hexagon);
}

TEST(UndoRedo, ALoadStartsAFreshHistory)
{
    Drawing drawing;
    drawing.ActivePage().Objects().AddShape(ShapeCode::Rectangle, 0, 0, 5, 5);
    const QByteArray stored = drawing.SaveToMemory();
    drawing.ActivePage().Objects().Clear();
    drawing.LoadFromMemory(stored);
    // The add and the clear from before the load are no longer in the history, so this finds
    // nothing to undo and the loaded rectangle stays.
    drawing.Undo();
    EXPECT_EQ(drawing.ActivePage().Objects().Count(), 1);
}

TEST(SelectionFont, SetsTheFontOfSelectedTextOnly)
{
    Drawing drawing;
    Objects objects = drawing.ActivePage().Objects();
    DrawObject text = objects.AddText(QStringLiteral("one"), 0, 0);
    DrawObject box = objects.AddShape(ShapeCode::Rectangle, 0, 0, 5, 5);
    DrawObject other = objects.AddText(QStringLiteral("not selected"), 0, 10);
    text.Select();
    box.AddToSelection();
    // A rectangle in the selection does not get in the way. Of the four flags the first and third
    // are on, read back below as bold and underline.
    drawing.SetSelectionFont(QStringLiteral("Liberation Serif"), 12, true, false, true, false);
    EXPECT_EQ(text.Text().Font().FaceName(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(text.Text().Font().Size(), 12);
    EXPECT_TRUE(text.Text().Font().Bold());
    EXPECT_TRUE(text.Text().Font().Underline());
    EXPECT_FALSE(text.Text().Font().Italic());
    // New text starts at size 18, so the unselected one was not touched.
    EXPECT_EQ(other.Text().Font().Size(), 18);
    EXPECT_EQ(ErrorOf([&] { drawing.SetSelectionFont(QStringLiteral("x"), 0, false, false, false, false); }), 380);
}

TEST(SelectionItems, FormatEverySelectedObjectAndReadTheFirst)
{
    Drawing drawing;
    Page page = drawing.ActivePage();
    Objects objects = page.Objects();
    DrawObject a = objects.AddShape(ShapeCode::Rectangle, 0, 0, 5, 5);
    DrawObject b = objects.AddShape(ShapeCode::Ellipse, 0, 0, 5, 5);
    DrawObject c = objects.AddShape(ShapeCode::Star, 0, 0, 5, 5);
    objects.SelectAll();
    // This is a view of whatever is selected at the time, not a copy of the list: after the Clear
    // further down the same items counts 0.
    SelectionItems items = page.Selection().Items();
    EXPECT_EQ(items.Count(), 3);
    items.Protection().setPinned(true);
    items.Protection().setLocked(true);
    items.Lens().setActive(true);
    items.Lens().Effect().setEffectType(LensType::CustomPalette);
    items.Lens().Effect().setPercent(-40);
    for (const DrawObject& o : {a, b, c}) {
        EXPECT_TRUE(o.Protection().Locked());
        EXPECT_TRUE(o.Protection().Pinned());
        EXPECT_TRUE(o.Lens().Active());
        EXPECT_EQ(o.Lens().Effect().EffectType(), LensType::CustomPalette);
        EXPECT_EQ(o.Lens().Effect().Percent(), -40);
    }
    // Negative percentages are valid, as -40 above shows, but 101 is refused.
    EXPECT_EQ(ErrorOf([&] { items.Lens().Effect().setPercent(101); }), 380);
    EXPECT_EQ(ErrorOf([&] { items.Fill().setFillType(5); }), 380);

    // deleteLock's walk: from the last position down, deleting locked ones.
    b.Protection().setLocked(false);
    // Deleting an object moves those after it down by one, so an upward walk would skip the next
    // one. Going down, removing 3 leaves positions 1 and 2 as they were. A lock does not prevent
    // Delete.
    for (int i = objects.Count(); i >= 1; --i)
        if (objects.Item(i).Protection().Locked())
            objects.Item(i).Delete();
    ASSERT_EQ(objects.Count(), 1);
    EXPECT_EQ(objects.Item(1).ObjectId(), b.ObjectId());

    page.Selection().Clear();
    EXPECT_EQ(items.Count(), 0);
    // Reading takes the value of the first selected object, so with none there is nothing to
    // answer with and it fails, unlike a write.
    EXPECT_EQ(ErrorOf([&] { items.Fill().FillColor(); }), 30003);
    // Writing to an empty selection changes nothing.
    items.Fill().setFillColor(0x0000FF);
    EXPECT_EQ(b.Fill().FillColor(), 0xFFFFFFu);
}

TEST(SelectionItems, SelectionDeleteAndClearAll)
{
    Drawing drawing;
    Page page = drawing.ActivePage();
    Objects objects = page.Objects();
    QSignalSpy changes(&drawing.document(), &Document::selectionChanged);
    objects.AddShape(ShapeCode::Rectangle, 0, 0, 5, 5);
    objects.AddShape(ShapeCode::Rectangle, 0, 0, 5, 5);
    objects.SelectAll();
    // The two adds sent nothing, and SelectAll sends one signal for both objects together.
    EXPECT_EQ(changes.count(), 1);
    page.Selection().Delete();
    EXPECT_EQ(objects.Count(), 0);
    // Deleting the selected objects also empties the selection, which is one more change.
    EXPECT_EQ(changes.count(), 2);
    objects.AddShape(ShapeCode::Rectangle, 0, 0, 5, 5);
    // The new rectangle is not selected, and Clear removes it regardless, where
    // Selection().Delete() would have left it.
    objects.Clear();
    EXPECT_EQ(objects.Count(), 0);
}

TEST(GroupedObjects, DeletingAMemberLeavesTheRestGrouped)
{
    Drawing drawing;
    Page page = drawing.ActivePage();
    Objects objects = page.Objects();
    DrawObject a = objects.AddShape(ShapeCode::Rectangle, 0, 0, 5, 5);
    DrawObject b = objects.AddShape(ShapeCode::Rectangle, 10, 0, 5, 5);
    DrawObject c = objects.AddShape(ShapeCode::Rectangle, 20, 0, 5, 5);
    objects.SelectAll();
    page.Selection().Items().Group();
    c.Delete();
    ASSERT_EQ(objects.Count(), 1);
    // The group's box shrinks to what is left: a from 0 to 5 and b from 10 to 15 make 15, where c
    // had stretched it to 25.
    EXPECT_EQ(objects.Item(1).Width(), 15);
    b.Delete();
    a.Delete();
    // A group does not outlive its last member, so no empty one stays on the page.
    EXPECT_EQ(objects.Count(), 0);
    // What is left always stores and loads.
    Drawing other;
    // There is no check after this because an exception from either call already fails the test.
    other.LoadFromMemory(drawing.SaveToMemory());
}

TEST(Geometry, ResizingScalesPointsAndRotationIsKeptInOneTurn)
{
    Drawing drawing;
    DrawObject line = drawing.ActivePage().Objects().AddPath(ShapeCode::Line, {QPointF(10, 10), QPointF(20, 30)});
    EXPECT_EQ(line.Width(), 10);
    EXPECT_EQ(line.Height(), 20);
    line.setWidth(20);
    // The left edge stays and distances from it scale by 20 / 10: x = 20 was 10 away and is now 20
    // away, at 30. The heights do not change.
    EXPECT_EQ(line.Points(), (QList<QPointF>{QPointF(10, 10), QPointF(30, 30)}));
    line.setRotation(-30);
    // Angles are brought into one turn: -30 + 360 is 330.
    EXPECT_EQ(line.Rotation(), 330);
    // NaN compares false with any number, so a plain range test can let it through; it has to be
    // refused like other bad values.
    EXPECT_EQ(ErrorOf([&] { line.setLeft(std::nan("")); }), 380);
    EXPECT_EQ(ErrorOf([&] { drawing.ActivePage().setWidth(0); }), 380);
}
