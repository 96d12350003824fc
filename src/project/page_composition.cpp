// Composing the page shown: the master as it is, or a label as locked copies
// of the master's objects followed by the label's own objects.

#include "core/draw_adapter.h"
#include "core/drawing_tools.h"
#include "core/error_handler.h"
#include "project/label_project.h"

#include <QAction>
#include <QToolBar>
#include <functional>

namespace {

// A master copy on the label view carries its master object's id raised by
// this much: far beyond any id the project's tables can hold (16 bits), so
// no stored row ever names a copy, and composing uses up none of the ids the
// label's own objects get.
constexpr drawctl::ObjectId MasterCopyIds = 1 << 30;

} // namespace

void LabelProject::showWorkingPD()
{
    ReportedAs(QStringLiteral("showWorkingPD"), ErrorOrigin::MainWindow, [&] {
        // The objects move from drawing to drawing directly, not through the
        // clipboard, so composing a page leaves what the user copied alone.
        drawctl::Document& work = pdWork->document();
        pdWork->ActivePage().Objects().Clear();
        // A master copy copied from the view is the master's object, with
        // the master's own flags.
        work.SetClipboardSource([this](const drawctl::ObjectData& object) {
            if (object.protection.locked && object.id > MasterCopyIds)
                if (const drawctl::ObjectData* master = pdMaster->document().Find(object.id - MasterCopyIds);
                    master && pdMaster->document().IndexOf(master->id) >= 0)
                    return *master;
            return object;
        });

        // The label's own objects keep their numbers: pictures and the
        // objects' records are keyed by them.
        work.InsertAt(0, pdLabel->document().Objects(), true, QStringLiteral("Compose"));

        // Beneath them, copies of the master's objects, locked.
        const QList<drawctl::ObjectId> copies =
            work.InsertOffsetCopies(0, pdMaster->document().Objects(), MasterCopyIds, QStringLiteral("Compose"));
        if (!copies.isEmpty()) {
            work.Modify(copies, QStringLiteral("Compose"), [](drawctl::ObjectData& object) {
                object.protection.pinned = true;
                object.protection.locked = true;
            });
        }

        work.SetSelection({});
        pdMaster->ActivePage().Selection().Clear();
        pdLabel->ActivePage().Selection().Clear();
        // Composing is no edit of the user's: nothing of it can be undone.
        work.UndoStack().clear();

        DrawAdapter::SetActivePD(pdWork);
        SetDrawTool();
        controls().DrawCtl2->hide();
        controls().DrawCtl1->show();
    });
}

void LabelProject::showMasterPD()
{
    ReportedAs(QStringLiteral("showMasterPD"), ErrorOrigin::MainWindow, [&] {
        DrawAdapter::SetActivePD(pdMaster);
        SetDrawTool();
        controls().DrawCtl2->show();
        controls().DrawCtl1->hide();
    });
}

void LabelProject::ClearLabel()
{
    for (drawctl::DrawCtl* canvas : {pdWork, pdLabel}) {
        canvas->ActivePage().Objects().SelectAll();
        canvas->ActivePage().Selection().Delete();
    }
}

void LabelProject::SetDrawTool()
{
    if (!controls().Toolbar2)
        return;
    for (const QAction* button : controls().Toolbar2->actions()) {
        if (!button->isChecked())
            continue;
        if (const DrawingTools::Tool* tool = DrawingTools::Find(button->data().toString()))
            DrawAdapter::SetEditMode(tool->state);
        return;
    }
}

void LabelProject::deleteLock()
{
    ReportedAs(QStringLiteral("deleteLock"), ErrorOrigin::MainWindow, [&] {
        const drawctl::Objects objects = pdWork->ActivePage().Objects();
        // Downwards, so the positions still to visit stay valid.
        for (int position = objects.Count(); position >= 1; --position) {
            const drawctl::DrawObject object = objects.Item(position);
            if (object.Protection().Locked())
                object.Delete();
        }
        // Nor does a master copy stay inside a group of the label's own.
        QList<drawctl::ObjectId> grouped;
        const std::function<void(const QList<drawctl::ObjectData>&)> collect =
            [&](const QList<drawctl::ObjectData>& members) {
                for (const drawctl::ObjectData& member : members) {
                    if (member.protection.locked)
                        grouped.append(member.id);
                    else
                        collect(member.children);
                }
            };
        for (const drawctl::ObjectData& object : pdWork->document().Objects())
            collect(object.children);
        for (drawctl::ObjectId id : grouped)
            objects.ItemById(id).Delete();
    });
}

void LabelProject::LockSelection(bool locked)
{
    const drawctl::SelectionItems items = DrawAdapter::pdSelection.Items();
    items.Protection().setPinned(locked);
    items.Protection().setLocked(locked);
}
