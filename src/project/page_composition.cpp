// Composing the page shown: the master as it is, or a label as locked copies
// of the master's objects followed by the label's own objects.

#include "core/draw_adapter.h"
#include "core/drawing_tools.h"
#include "core/error_handler.h"
#include "project/label_project.h"

#include <QAction>
#include <QToolBar>

void LabelProject::showWorkingPD()
{
    ReportedAs(QStringLiteral("showWorkingPD"), ErrorOrigin::MainWindow, [&] {
        // The objects move from drawing to drawing directly, not through the
        // clipboard, so composing a page leaves what the user copied alone.
        drawctl::Document& work = pdWork->document();
        pdWork->ActivePage().Objects().Clear();

        // The label's own objects keep their numbers: pictures and the
        // objects' records are keyed by them.
        work.InsertAt(0, pdLabel->document().Objects(), true, QStringLiteral("Compose"));

        // Beneath them, copies of the master's objects, locked.
        const QList<drawctl::ObjectId> copies =
            work.InsertAt(0, pdMaster->document().Objects(), false, QStringLiteral("Compose"));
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
    });
}

void LabelProject::LockSelection(bool locked)
{
    const drawctl::SelectionItems items = DrawAdapter::pdSelection.Items();
    items.Protection().setPinned(locked);
    items.Protection().setLocked(locked);
}
