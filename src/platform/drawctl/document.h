#pragma once
// The drawing document: one DrawingData, its selection, the state of the
// window that shows it, and the undo stack through which every change to the
// objects and the page passes. It needs no widget; the canvas (DrawCtl) shows
// one and its mouse tools change it through the same calls as the program.
//
// Reading is direct (Data(), Find()); changing goes through Add, Insert,
// Remove, Modify, Reorder, Group, Ungroup and SetPage, each one undo step
// (Modify steps with the same merge id fold into one, for drags). Selection
// and view settings are not undoable.

#include "drawctl/object_data.h"

#include <QObject>
#include <QSet>
#include <QSizeF>
#include <QUndoStack>
#include <functional>
#include <memory>

namespace drawctl {

// Edit modes of the window.
namespace EditMode {
constexpr qint32 Locked = -1;
constexpr qint32 Select = 1;
constexpr qint32 Rotate = 2;
constexpr qint32 EditPoints = 3;
constexpr qint32 Draw = 4;
} // namespace EditMode

// Units that ConvertSize converts from.
namespace UnitMode {
constexpr qint32 DrawingUnits = 0;
constexpr qint32 Pixels = 1;
constexpr qint32 Twips = 2;
constexpr qint32 HiMetric = 3;
} // namespace UnitMode

// Z-order moves of the selection.
namespace ZOrderMove {
constexpr qint32 ToBack = 0;
constexpr qint32 Backward = 1;
constexpr qint32 Forward = 2;
constexpr qint32 ToFront = 3;
} // namespace ZOrderMove

// What the window holds besides the drawing: the tool in use, the units of
// ConvertSize, and the viewport the fit and the canvas work with.
struct WindowState {
    qint32 editMode = EditMode::Select;
    qint32 shapeType = ShapeCode::Rectangle;
    qint32 polyKind = 2;
    qint32 unitMode = UnitMode::DrawingUnits;
    QSizeF viewportPixels = QSizeF(640, 480);
    double screenDpi = 96;
    QPointF viewCenter = QPointF(30, 25);   // mm, the point shown in the middle
};

// The clipboard format of copied objects.
inline constexpr auto ClipboardMimeType = "application/x-marquill-drawing-objects";

class Document : public QObject {
    Q_OBJECT
public:
    explicit Document(QObject* parent = nullptr);
    ~Document() override;

    // ---- reading
    const DrawingData& Data() const { return m_data; }
    const PageData& Page() const { return m_data.page; }
    const QList<ObjectData>& Objects() const { return m_data.objects; }
    // Any object, grouped ones included; nullptr when no object has the id.
    const ObjectData* Find(ObjectId id) const;
    // The position of a top-level object, or -1.
    int IndexOf(ObjectId id) const;
    // The top-level object that holds id (id itself when it is not grouped), or 0.
    ObjectId TopLevelOf(ObjectId id) const;

    // ---- view and window settings (not undoable)
    const ViewData& View() const { return m_data.view; }
    void SetView(const ViewData& view);
    WindowState& Window() { return m_window; }
    const WindowState& Window() const { return m_window; }
    void SetWindow(const WindowState& window);

    // ---- changes, each through the undo stack
    // Adds one object on top with a new id and reports it (objectAdded)
    // before returning the id.
    ObjectId Add(ObjectData object, const QString& label);
    // Adds copies of objects on top, each (and each member) with a new id; the
    // new objects become the selection. Returns their ids.
    QList<ObjectId> InsertCopies(const QList<ObjectData>& objects, const QString& label);
    // Puts objects into the drawing from `position` on (0 is the back). With
    // keepIds an object keeps its id (and its members theirs) unless that id
    // is already in use here; the others get new ids. Returns their ids.
    QList<ObjectId> InsertAt(int position, const QList<ObjectData>& objects, bool keepIds, const QString& label);
    // Puts copies of objects into the drawing from `position` on, each id
    // (and each member's) raised by idOffset. The drawing's own numbering
    // is left as it is, so such copies use up none of the ids its next
    // objects get. An id that would meet one in use, or leave the range,
    // is taken from the numbering after all. Returns their ids.
    QList<ObjectId> InsertOffsetCopies(int position, const QList<ObjectData>& objects, ObjectId idOffset,
                                       const QString& label);
    void Remove(const QList<ObjectId>& ids, const QString& label);
    // Applies change to each object named (to a group's members too when
    // members is true), keeps text boxes and group boxes in shape, and pushes
    // one step when anything changed.
    void Modify(const QList<ObjectId>& ids, const QString& label,
                const std::function<void(ObjectData&)>& change, bool members = false, int mergeId = -1);
    void Reorder(const QList<ObjectId>& ids, qint32 move);
    // Groups the named top-level objects into one new object; returns its id,
    // 0 when fewer than two objects were named. A locked object is never
    // taken into a group: it stays as it is.
    ObjectId Group(const QList<ObjectId>& ids);
    // Ungroups each named group that is not locked; returns the members' ids.
    QList<ObjectId> Ungroup(const QList<ObjectId>& ids);
    void SetPage(const PageData& page);

    QUndoStack& UndoStack() { return *m_undo; }

    // A change the program makes of many calls (an insert command adding an
    // object, then setting its text, font and colour) is one undo step for
    // the user: the changes between BeginStep and EndStep undo and redo
    // together. A step without changes leaves no trace; Load, SetAside and
    // a cleared history end the step so far.
    void BeginStep();
    void EndStep();

    // A drawing the program works on for itself (a print run's copy of the
    // master, filled label by label) records no undo steps: each change is
    // made and nothing is kept to undo it.
    void SetRecordsHistory(bool on);
    bool RecordsHistory() const { return m_recordsHistory; }

    // The drawing, its selection and its undo history, set aside while the
    // program works on the drawing for itself (flushing the page for a print
    // run, a print preview showing the pages' thumb copies), and put back
    // whole afterwards, so that the user's undo steps fit the drawing again.
    // Meanwhile changes and loads go to a history of their own, which
    // PutBack drops. Putting back reports no change of the drawing; the
    // canvas shows it again (viewChanged).
    struct Kept {
        DrawingData data;
        QList<ObjectId> selection;
        std::unique_ptr<QUndoStack> history;
    };
    Kept SetAside();
    void PutBack(Kept kept);

    // ---- selection (top-level objects, in z-order)
    const QList<ObjectId>& Selection() const { return m_selection; }
    void SetSelection(const QList<ObjectId>& ids);

    // ---- the whole drawing
    QByteArray Save() const;
    // Replaces the drawing with one in its stored form; on any fault it throws
    // and the drawing stays as it was. Forgets the undo history.
    void Load(const char* data, qsizetype size);

    // ---- clipboard
    void CopySelection() const;
    // Pastes copied objects at their own places; returns their ids. What is
    // pasted is a new object of the user's: it comes unlocked, whatever the
    // object copied was.
    QList<ObjectId> Paste();
    // What goes onto the clipboard for a selected object: by default the
    // object itself; a program that shows stand-ins for objects kept
    // elsewhere copies those objects instead.
    using ClipboardSource = std::function<ObjectData(const ObjectData&)>;
    void SetClipboardSource(ClipboardSource source);

    // ---- for the undo commands
    struct Raw;

signals:
    // A new object was added by an add operation or a drawing tool: its
    // 1-based position and its id.
    void objectAdded(int position, drawctl::ObjectId id);
    void selectionChanged();
    // Objects or page changed.
    void changed();
    void viewChanged();

private:
    friend struct Raw;
    static constexpr int UndoLimit = 200;
    // Onto the undo stack, or made at once when the drawing records no history.
    void Push(QUndoCommand* step);
    // Whether the changes pushed now go into a step begun by Push.
    bool InStep() const;
    // Puts objects in from position on as one step. ownIds says whether an
    // object (its members included) may have the ids it gives it, noting
    // them in taken; the others are numbered by the drawing.
    QList<ObjectId> PlaceAt(int position, const QList<ObjectData>& objects, const QString& label,
                            const std::function<bool(ObjectData&, QSet<ObjectId>&)>& ownIds);
    ObjectId TakeId();
    void Renumber(ObjectData& object);
    void Normalise(ObjectData& object) const;
    void DropMissingFromSelection();

    DrawingData m_data;
    WindowState m_window;
    QList<ObjectId> m_selection;
    std::unique_ptr<QUndoStack> m_undo;
    bool m_recordsHistory = true;
    bool m_stepOpen = false;
    ClipboardSource m_clipboardSource;
};

} // namespace drawctl
