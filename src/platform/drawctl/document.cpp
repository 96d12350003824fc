/*
 * Keeps a drawing's objects, page and selection, and turns each edit into a command that can be
 * done and undone. An edit method works out its result on copies, wraps it in a command and hands
 * that to Push, which lets the undo stack run it or runs it once and drops it. The commands reach
 * the objects and the page through Raw and finish with Raw::Changed, which trims the selection and
 * then signals. Commands look objects up by id, so ids have to stay unique within a drawing. Load
 * and PutBack replace the whole drawing without a command.
 */
#include "drawctl/document.h"

#include "drawctl/serialisation.h"
#include "drawctl/text_layout.h"
#include "runtime/runtime_error.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSet>
#include <QUndoCommand>
#include <algorithm>
#include <limits>
#include <utility>

namespace drawctl {

namespace {

// Depth first: an object is tested before its members, and its members before the next object. The
// pointer leads into the list itself, so it is good only until that list, or a list of members on
// the way, changes.
ObjectData* FindIn(QList<ObjectData>& objects, ObjectId id)
{
    for (ObjectData& o : objects) {
        if (o.id == id)
            return &o;
        if (ObjectData* inner = FindIn(o.children, id))
            return inner;
    }
    return nullptr;
}

const ObjectData* FindIn(const QList<ObjectData>& objects, ObjectId id)
{
    return FindIn(const_cast<QList<ObjectData>&>(objects), id);
}

bool Holds(const ObjectData& o, ObjectId id)
{
    if (o.id == id)
        return true;
    return std::any_of(o.children.begin(), o.children.end(), [id](const ObjectData& c) { return Holds(c, id); });
}

// Runs change on the object before its members, so if change replaces the list of members, the
// pass goes over the new ones.
void ApplyDeep(ObjectData& o, const std::function<void(ObjectData&)>& change)
{
    change(o);
    for (ObjectData& child : o.children)
        ApplyDeep(child, change);
}

} // namespace

// The few raw operations the undo commands perform; nothing else changes
// m_data.objects or m_data.page.
struct Document::Raw {
    static void Insert(Document& d, int index, const ObjectData& o)
    {
        // A position past either end goes to the nearest end: 7 in a list of 3 appends at 3.
        d.m_data.objects.insert(std::clamp(index, 0, static_cast<int>(d.m_data.objects.size())), o);
    }
    static void Remove(Document& d, ObjectId id)
    {
        const int i = d.IndexOf(id);
        if (i >= 0)
            d.m_data.objects.removeAt(i);
    }
    // The object keeps its place in the z-order. The changed copy must still carry the old id, as
    // nothing else links it to the object it replaces.
    static void Replace(Document& d, const ObjectData& o)
    {
        const int i = d.IndexOf(o.id);
        if (i >= 0)
            d.m_data.objects[i] = o;
    }
    // Rebuilds the list from the ids alone. An id without an object is skipped, but an object
    // whose id is not in order is lost, so order has to name every top-level object.
    static void SetOrder(Document& d, const QList<ObjectId>& order)
    {
        QList<ObjectData> reordered;
        reordered.reserve(order.size());
        for (ObjectId id : order) {
            const int i = d.IndexOf(id);
            if (i >= 0)
                reordered.append(d.m_data.objects[i]);
        }
        d.m_data.objects = reordered;
    }
    static void SetPage(Document& d, const PageData& page) { d.m_data.page = page; }
    static void Changed(Document& d)
    {
        // Trimmed before the signal, so that slots on changed() find a selection that fits the new
        // list.
        d.DropMissingFromSelection();
        emit d.changed();
    }
};

namespace {

using Raw = Document::Raw;

// Puts objects in at their positions; undo takes them out again.
class InsertCommand : public QUndoCommand {
public:
    InsertCommand(Document& doc, QList<QPair<int, ObjectData>> placed, const QString& text, QUndoCommand* parent = nullptr)
        : QUndoCommand(text, parent), m_doc(doc), m_placed(std::move(placed))
    {
        // Lowest position first: redo inserts one by one, and each position already counts the new
        // objects below it.
        std::sort(m_placed.begin(), m_placed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    }
    void redo() override
    {
        for (const auto& [index, object] : m_placed)
            Raw::Insert(m_doc, index, object);
        Raw::Changed(m_doc);
    }
    void undo() override
    {
        // By id and not by position, since each removal shifts the objects above it.
        for (const auto& [index, object] : m_placed)
            Raw::Remove(m_doc, object.id);
        Raw::Changed(m_doc);
    }

private:
    Document& m_doc;
    QList<QPair<int, ObjectData>> m_placed;
};

// Takes top-level objects out; undo puts them back where they were.
class RemoveCommand : public QUndoCommand {
public:
    RemoveCommand(Document& doc, const QList<QPair<int, ObjectData>>& removed, const QString& text,
                  QUndoCommand* parent = nullptr)
        : QUndoCommand(text, parent), m_doc(doc), m_removed(removed)
    {
        // Undo relies on this order. With B (1) and D (3) taken from A B C D E, A C E is left; B
        // goes in at 1, then D at 3, and all is as before. D first would land behind E.
        std::sort(m_removed.begin(), m_removed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    }
    void redo() override
    {
        for (const auto& [index, object] : m_removed)
            Raw::Remove(m_doc, object.id);
        Raw::Changed(m_doc);
    }
    void undo() override
    {
        for (const auto& [index, object] : m_removed)
            Raw::Insert(m_doc, index, object);
        Raw::Changed(m_doc);
    }

private:
    Document& m_doc;
    QList<QPair<int, ObjectData>> m_removed;
};

// Swaps top-level objects for changed copies of themselves.
class ChangeCommand : public QUndoCommand {
public:
    ChangeCommand(Document& doc, QList<ObjectData> before, QList<ObjectData> after, const QString& text, int mergeId)
        : QUndoCommand(text), m_doc(doc), m_before(std::move(before)), m_after(std::move(after)), m_mergeId(mergeId)
    {
    }
    int id() const override { return m_mergeId; }
    // The stack calls this only for commands with the same id other than -1, and only
    // ChangeCommand returns such an id, which is what makes the cast valid. Both steps must hold
    // the same objects in the same order, or they stay separate.
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const ChangeCommand*>(other);
        if (next->m_after.size() != m_after.size())
            return false;
        for (qsizetype i = 0; i < m_after.size(); ++i)
            if (next->m_after[i].id != m_after[i].id)
                return false;
        // m_before stays that of the first step, so a drag from 1 over 2 to 3 undoes straight to
        // 1.
        m_after = next->m_after;
        return true;
    }
    void redo() override { Apply(m_after); }
    void undo() override { Apply(m_before); }

private:
    void Apply(const QList<ObjectData>& objects)
    {
        for (const ObjectData& o : objects)
            Raw::Replace(m_doc, o);
        Raw::Changed(m_doc);
    }
    Document& m_doc;
    QList<ObjectData> m_before;
    QList<ObjectData> m_after;
    int m_mergeId;
};

// Holds the full list of top-level ids before and after, as SetOrder needs every one of them; the
// objects themselves are not copied.
class OrderCommand : public QUndoCommand {
public:
    OrderCommand(Document& doc, QList<ObjectId> before, QList<ObjectId> after)
        : QUndoCommand(QStringLiteral("Order")), m_doc(doc), m_before(std::move(before)), m_after(std::move(after))
    {
    }
    void redo() override
    {
        Raw::SetOrder(m_doc, m_after);
        Raw::Changed(m_doc);
    }
    void undo() override
    {
        Raw::SetOrder(m_doc, m_before);
        Raw::Changed(m_doc);
    }

private:
    Document& m_doc;
    QList<ObjectId> m_before;
    QList<ObjectId> m_after;
};

class PageCommand : public QUndoCommand {
public:
    PageCommand(Document& doc, const PageData& before, const PageData& after)
        : QUndoCommand(QStringLiteral("Page")), m_doc(doc), m_before(before), m_after(after)
    {
    }
    void redo() override
    {
        Raw::SetPage(m_doc, m_after);
        Raw::Changed(m_doc);
    }
    void undo() override
    {
        Raw::SetPage(m_doc, m_before);
        Raw::Changed(m_doc);
    }

private:
    Document& m_doc;
    PageData m_before;
    PageData m_after;
};

} // namespace

Document::Document(QObject* parent) : QObject(parent), m_undo(std::make_unique<QUndoStack>())
{
    // Qt accepts a limit only while the stack is empty, so it is set as soon as the stack is made.
    m_undo->setUndoLimit(UndoLimit);
}

Document::~Document() = default;

// Takes ownership of step either way. The changes of an open step share one macro named after the
// first: an Add labelled "Text" followed by a Modify labelled "Font" is listed as "Text".
void Document::Push(QUndoCommand* step)
{
    if (m_recordsHistory) {
        // The step's first change opens it on the stack, so an empty one
        // leaves nothing to undo.
        if (m_stepOpen && !InStep())
            m_undo->beginMacro(step->text());
        // push() calls redo() itself, so building a command must not change the drawing. It may
        // also merge the step into the previous one and delete it, so step is not to be used after
        // this.
        m_undo->push(step);
        return;
    }
    // Runs the same command once, so a drawing without history changes by the same code as one
    // with it.
    step->redo();
    delete step;
}

bool Document::InStep() const
{
    // The stack is in the middle of a macro exactly when its last command
    // is the open one: counted, not yet done, and not there to redo. A
    // cleared stack has ended it.
    return m_undo->count() == m_undo->index() + 1 && !m_undo->canRedo();
}

// Only sets a flag, and the flag does not nest: the first EndStep ends the step, however many
// BeginStep calls came before.
void Document::BeginStep()
{
    m_stepOpen = true;
}

void Document::EndStep()
{
    m_stepOpen = false;
    // There may be no macro to end: nothing was pushed, or Load or SetAside has ended it already.
    if (InStep())
        m_undo->endMacro();
}

void Document::SetRecordsHistory(bool on)
{
    m_recordsHistory = on;
}

Document::Kept Document::SetAside()
{
    // The user's changes so far stay one step of their history.
    if (InStep())
        m_undo->endMacro();
    Kept kept;
    // Copied, not moved: the program goes on from the drawing as it stands.
    kept.data = m_data;
    kept.selection = m_selection;
    // A reference taken from UndoStack() earlier now means the stack set aside, so callers have to
    // ask for it afresh after SetAside and after PutBack.
    kept.history = std::exchange(m_undo, std::make_unique<QUndoStack>());
    m_undo->setUndoLimit(UndoLimit);
    // Whether the drawing has changes since its clean state still reads as
    // before.
    if (!kept.history->isClean())
        m_undo->resetClean();
    return kept;
}

void Document::PutBack(Kept kept)
{
    // Without a history this is not what SetAside returned, or it has been moved from; taking it
    // would leave the document with no stack.
    if (!kept.history)
        return;
    m_data = std::move(kept.data);
    m_undo = std::move(kept.history);
    // Compared while kept.selection still has its list; the next line moves it away.
    const bool selectionDiffers = m_selection != kept.selection;
    m_selection = std::move(kept.selection);
    // The drawing is as it was: the canvas shows it again, and nothing is
    // reported as changed.
    emit viewChanged();
    if (selectionDiffers)
        emit selectionChanged();
}

const ObjectData* Document::Find(ObjectId id) const
{
    // 0 and below name no object; 0 is what TopLevelOf and Group return for none.
    return id > 0 ? FindIn(m_data.objects, id) : nullptr;
}

int Document::IndexOf(ObjectId id) const
{
    for (qsizetype i = 0; i < m_data.objects.size(); ++i)
        if (m_data.objects[i].id == id)
            return static_cast<int>(i);
    return -1;
}

ObjectId Document::TopLevelOf(ObjectId id) const
{
    for (const ObjectData& o : m_data.objects)
        if (Holds(o, id))
            return o.id;
    return 0;
}

void Document::SetView(const ViewData& view)
{
    if (view == m_data.view)
        return;
    m_data.view = view;
    emit viewChanged();
}

// Signals even when nothing differs, unlike SetView.
void Document::SetWindow(const WindowState& window)
{
    m_window = window;
    emit viewChanged();
}

ObjectId Document::TakeId()
{
    // Stops short of the largest value so that the increment cannot overflow. Callers number their
    // objects before they push, so a throw here leaves the objects and the undo history as they
    // were.
    if (m_data.nextId >= std::numeric_limits<ObjectId>::max() - 1)
        throw RuntimeError(ErrNo::Overflow, QStringLiteral("No object number left in this drawing"));
    // Undo does not lower nextId, so the number of an undone object is not handed to the next one,
    // and redo can bring the object back under it.
    return m_data.nextId++;
}

void Document::Renumber(ObjectData& object)
{
    object.id = TakeId();
    for (ObjectData& child : object.children)
        Renumber(child);
}

// Members first, because a group's box is the union of boxes that must already be right; nested
// groups are settled from the inside out. A group without members keeps the box it has.
void Document::Normalise(ObjectData& o) const
{
    for (ObjectData& child : o.children)
        Normalise(child);
    if (o.typeCode == ShapeCode::PlainText)
        o.box.setSize(MeasurePlainText(o.text, o.font));
    else if (o.typeCode == ShapeCode::Group && !o.children.isEmpty())
        o.box = UnitedBox(o.children);
}

ObjectId Document::Add(ObjectData object, const QString& label)
{
    Renumber(object);
    Normalise(object);
    const ObjectId id = object.id;
    const int position = static_cast<int>(m_data.objects.size());
    Push(new InsertCommand(*this, {{position, object}}, label));
    // With 3 objects present the new one goes in at index 3 and is reported as position 4. Push
    // has already signalled changed() by then.
    emit objectAdded(position + 1, id);
    return id;
}

QList<ObjectId> Document::InsertCopies(const QList<ObjectData>& objects, const QString& label)
{
    QList<QPair<int, ObjectData>> placed;
    QList<ObjectId> ids;
    int position = static_cast<int>(m_data.objects.size());
    for (ObjectData o : objects) {
        Renumber(o);
        Normalise(o);
        ids.append(o.id);
        placed.append({position++, o});
    }
    if (placed.isEmpty())
        return ids;
    Push(new InsertCommand(*this, placed, label));
    // Has to follow Push, as SetSelection ignores ids that are not yet among the top-level
    // objects.
    SetSelection(ids);
    return ids;
}

namespace {
void collectIds(const ObjectData& object, QList<ObjectId>& ids)
{
    ids.append(object.id);
    for (const ObjectData& child : object.children)
        collectIds(child, ids);
}
} // namespace

QList<ObjectId> Document::PlaceAt(int position, const QList<ObjectData>& objects, const QString& label,
                                  const std::function<bool(ObjectData&, QSet<ObjectId>&)>& ownIds)
{
    position = std::clamp(position, 0, static_cast<int>(m_data.objects.size()));
    QList<QPair<int, ObjectData>> placed;
    QList<ObjectId> ids;
    // Find cannot see objects still waiting in placed, so their ids are noted here; otherwise two
    // objects of one batch could get the same id.
    QSet<ObjectId> taken;
    for (const ObjectData& original : objects) {
        ObjectData o = original;
        if (!ownIds(o, taken)) {
            // ownIds may have changed some ids before it gave up, so numbering starts again from
            // the original.
            o = original;
            Renumber(o);
            QList<ObjectId> fresh;
            collectIds(o, fresh);
            for (ObjectId id : fresh)
                taken.insert(id);
        }
        Normalise(o);
        ids.append(o.id);
        placed.append({position++, o});
    }
    if (!placed.isEmpty())
        Push(new InsertCommand(*this, placed, label));
    return ids;
}

QList<ObjectId> Document::InsertAt(int position, const QList<ObjectData>& objects, bool keepIds,
                                   const QString& label)
{
    // All or nothing for an object and its members: if one member's id is in use, the whole object
    // is numbered afresh.
    return PlaceAt(position, objects, label, [&](ObjectData& o, QSet<ObjectId>& taken) {
        QList<ObjectId> own;
        collectIds(o, own);
        bool free = keepIds;
        for (ObjectId id : own)
            free = free && id > 0 && !Find(id) && !taken.contains(id);
        if (!free)
            return false;
        for (ObjectId id : own) {
            taken.insert(id);
            // With nextId at 5, a kept id of 9 moves it to 10, so that later numbering starts
            // beyond it.
            if (id >= m_data.nextId)
                m_data.nextId = id + 1;
        }
        return true;
    });
}

QList<ObjectId> Document::InsertOffsetCopies(int position, const QList<ObjectData>& objects, ObjectId idOffset,
                                             const QString& label)
{
    return PlaceAt(position, objects, label, [&](ObjectData& o, QSet<ObjectId>& taken) {
        const QSet<ObjectId> before = taken;
        // Raises an object, then its members. With an offset of 1000, group 4 with members 5 and 6
        // becomes 1004, 1005 and 1006; if 1005 is in use, all three are given up and the group
        // gets new numbers.
        const std::function<bool(ObjectData&)> raise = [&](ObjectData& part) {
            // Tested by subtraction, since adding first could already overflow.
            if (part.id <= 0 || part.id > std::numeric_limits<ObjectId>::max() - idOffset)
                return false;
            part.id += idOffset;
            if (Find(part.id) || taken.contains(part.id))
                return false;
            taken.insert(part.id);
            return std::all_of(part.children.begin(), part.children.end(), raise);
        };
        if (raise(o))
            return true;
        // The ids noted before the clash will not be used, so later objects of the batch may have
        // them.
        taken = before;
        return false;
    });
}

// ids may be the document's own selection, as when cutting: it is read to the end before Push,
// which trims that selection.
void Document::Remove(const QList<ObjectId>& ids, const QString& label)
{
    QList<QPair<int, ObjectData>> removed;
    QSet<ObjectId> seen;
    for (ObjectId id : ids) {
        const int i = IndexOf(id);
        // Members of groups have no index and are passed over. An id named twice counts once, or
        // undo would insert its object twice.
        if (i >= 0 && !seen.contains(id)) {
            seen.insert(id);
            removed.append({i, m_data.objects[i]});
        }
    }
    if (!removed.isEmpty())
        Push(new RemoveCommand(*this, removed, label));
}

// Edits copies and records a before and after for each top-level object that differs. With ids 5
// and 7 both in group 3, both changes go into one copy of group 3. change must leave ids alone,
// because Replace and merging go by them, and must not touch the document, since original refers
// into its list.
void Document::Modify(const QList<ObjectId>& ids, const QString& label,
                      const std::function<void(ObjectData&)>& change, bool members, int mergeId)
{
    // The step records whole top-level objects, so a change to a grouped
    // object also brings its group's box along.
    QList<ObjectId> tops;
    for (ObjectId id : ids) {
        const ObjectId top = TopLevelOf(id);
        if (top != 0 && !tops.contains(top))
            tops.append(top);
    }
    QList<ObjectData> before;
    QList<ObjectData> after;
    for (ObjectId top : tops) {
        const ObjectData& original = m_data.objects[IndexOf(top)];
        ObjectData changed = original;
        for (ObjectId id : ids) {
            if (ObjectData* target = FindIn(changed.children, id); target || changed.id == id) {
                ObjectData& t = target ? *target : changed;
                if (members)
                    ApplyDeep(t, change);
                else
                    change(t);
            }
        }
        // Done before the comparison, so that the boxes compared are the final ones; an object
        // that comes out equal adds nothing to the step.
        Normalise(changed);
        if (!(changed == original)) {
            before.append(original);
            after.append(changed);
        }
    }
    if (!after.isEmpty())
        Push(new ChangeCommand(*this, before, after, label, mergeId));
}

void Document::Reorder(const QList<ObjectId>& ids, qint32 move)
{
    QList<ObjectId> order;
    for (const ObjectData& o : m_data.objects)
        order.append(o.id);
    const QList<ObjectId> before = order;
    auto moved = [&](ObjectId id) { return ids.contains(id); };
    switch (move) {
    case ZOrderMove::ToBack:
        // Stable, so the moved objects keep their order among themselves, and so do the others:
        // moving B and D of A B C D gives B D A C.
        std::stable_partition(order.begin(), order.end(), moved);
        break;
    case ZOrderMove::ToFront:
        std::stable_partition(order.begin(), order.end(), [&](ObjectId id) { return !moved(id); });
        break;
    // Goes up from the back. With B and C of A B C D, B passes A and then C passes A, giving B C A
    // D.
    case ZOrderMove::Backward:
        // Each moved object passes the one below it, unless that one moves too.
        for (qsizetype i = 1; i < order.size(); ++i)
            if (moved(order[i]) && !moved(order[i - 1]))
                order.swapItemsAt(i, i - 1);
        break;
    case ZOrderMove::Forward:
        // Goes down from the front. The other way, a moved object would be met again at each new
        // place and carried to the front in one move.
        for (qsizetype i = order.size() - 2; i >= 0; --i)
            if (moved(order[i]) && !moved(order[i + 1]))
                order.swapItemsAt(i, i + 1);
        break;
    default:
        throw RuntimeError(ErrDrawCtl::InvalidParameter, QStringLiteral("Invalid Parameter"));
    }
    if (order != before)
        Push(new OrderCommand(*this, before, order));
}

// Grouping B and D of A B C D E: the topmost member is at 3 and one other goes from below it, so
// the group goes in at 3 - 1 = 2, giving A C, the group, E.
ObjectId Document::Group(const QList<ObjectId>& ids)
{
    QList<QPair<int, ObjectData>> taken;
    // Gathered in z-order, which the members keep inside the group and which makes the last one
    // taken the topmost.
    for (qsizetype i = 0; i < m_data.objects.size(); ++i)
        if (ids.contains(m_data.objects[i].id) && !m_data.objects[i].protection.locked)
            taken.append({static_cast<int>(i), m_data.objects[i]});
    if (taken.size() < 2)
        return 0;
    ObjectData group;
    group.typeCode = ShapeCode::Group;
    group.id = TakeId();
    for (const auto& t : taken)
        group.children.append(t.second);
    Normalise(group);
    // The group takes the place of its topmost member.
    const int at = taken.last().first - static_cast<int>(taken.size() - 1);
    // The parent owns both commands, runs them in the order they are made and undoes them in
    // reverse, so the group is gone before its members return. Each signals changed() for itself,
    // so slots also see the drawing in between.
    auto* step = new QUndoCommand(QStringLiteral("Group"));
    new RemoveCommand(*this, taken, QString(), step);
    new InsertCommand(*this, {{at, group}}, QString(), step);
    Push(step);
    SetSelection({group.id});
    return group.id;
}

// Opens one level only: a group inside a group comes out as a group. Members keep their ids.
QList<ObjectId> Document::Ungroup(const QList<ObjectId>& ids)
{
    QList<ObjectId> released;
    QList<ObjectId> groups;
    for (const ObjectData& o : m_data.objects)
        if (o.typeCode == ShapeCode::Group && ids.contains(o.id) && !o.protection.locked)
            groups.append(o.id);
    if (groups.isEmpty())
        return released;
    auto* step = new QUndoCommand(QStringLiteral("Ungroup"));
    // Work from the top down so the positions below stay valid.
    QList<QPair<int, ObjectData>> removed;
    QList<QPair<int, ObjectData>> placed;
    // How far the groups opened so far push up what lies above them. In A G B H, where groups G
    // and H have two members each, G's go to 1 and 2 and shift becomes 1; H is at 3, so its
    // members go to 4 and 5.
    int shift = 0;
    for (qsizetype i = 0; i < m_data.objects.size(); ++i) {
        const ObjectData& o = m_data.objects[i];
        if (!groups.contains(o.id))
            continue;
        removed.append({static_cast<int>(i), o});
        int at = static_cast<int>(i) + shift;
        for (const ObjectData& child : o.children) {
            placed.append({at++, child});
            released.append(child.id);
        }
        shift += static_cast<int>(o.children.size()) - 1;
    }
    new RemoveCommand(*this, removed, QString(), step);
    new InsertCommand(*this, placed, QString(), step);
    Push(step);
    SetSelection(released);
    return released;
}

void Document::SetPage(const PageData& page)
{
    if (page == m_data.page)
        return;
    Push(new PageCommand(*this, m_data.page, page));
}

void Document::SetSelection(const QList<ObjectId>& ids)
{
    // Kept in z-order, top-level objects only, each once.
    QList<ObjectId> ordered;
    for (const ObjectData& o : m_data.objects)
        if (ids.contains(o.id))
            ordered.append(o.id);
    // Stopping here also keeps a slot that sets the same selection again from going round in a
    // loop.
    if (ordered == m_selection)
        return;
    m_selection = ordered;
    emit selectionChanged();
}

void Document::DropMissingFromSelection()
{
    QList<ObjectId> kept;
    // IndexOf sees top-level objects only, so one that has just gone into a group is dropped too.
    for (ObjectId id : m_selection)
        if (IndexOf(id) >= 0)
            kept.append(id);
    if (kept != m_selection) {
        m_selection = kept;
        emit selectionChanged();
    }
}

QByteArray Document::Save() const
{
    return EncodeDrawing(m_data);
}

void Document::Load(const char* data, qsizetype size)
{
    // Decoded into a local first, so a throw comes before anything in the document is touched.
    DrawingData loaded = DecodeDrawing(data, size);
    // The old steps go by ids and positions of the drawing being replaced and could hit unrelated
    // objects in the new one.
    m_undo->clear();
    m_data = std::move(loaded);
    const bool hadSelection = !m_selection.isEmpty();
    m_selection.clear();
    emit changed();
    emit viewChanged();
    if (hadSelection)
        emit selectionChanged();
}

void Document::CopySelection() const
{
    QList<ObjectData> copied;
    for (const ObjectData& o : m_data.objects)
        if (m_selection.contains(o.id))
            copied.append(m_clipboardSource ? m_clipboardSource(o) : o);
    // With nothing selected the clipboard keeps what it holds.
    if (copied.isEmpty())
        return;
    // Pasting numbers the objects where they land; on the clipboard they
    // only need telling apart. An object the clipboard source takes from
    // another drawing can bring an id that one of this drawing's has too.
    ObjectId next = 1;
    // The count runs on through all parts: a rectangle gets 1, then a group with two members gets
    // 2, 3 and 4.
    for (ObjectData& o : copied)
        ApplyDeep(o, [&next](ObjectData& part) { part.id = next++; });
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(ClipboardMimeType), EncodeObjects(copied));
    // The clipboard takes ownership of mime.
    QGuiApplication::clipboard()->setMimeData(mime);
}

QList<ObjectId> Document::Paste()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime || !mime->hasFormat(QString::fromLatin1(ClipboardMimeType)))
        return {};
    const QByteArray bytes = mime->data(QString::fromLatin1(ClipboardMimeType));
    QList<ObjectData> pasted = DecodeObjects(bytes.constData(), bytes.size());
    // Members can be locked as well as their group, so the lock is lifted at every level; Group
    // and Ungroup pass over locked objects.
    for (ObjectData& o : pasted)
        ApplyDeep(o, [](ObjectData& part) { part.protection.locked = false; });
    return InsertCopies(pasted, QStringLiteral("Paste"));
}

// An empty source brings back copying the object itself.
void Document::SetClipboardSource(ClipboardSource source)
{
    m_clipboardSource = std::move(source);
}

} // namespace drawctl
