/*
 * Keeps one set of handles to the canvas being worked on and applies settings through them.
 * SetActivePD fills the handles; SetEnvironment, SetEditMode and the queries work on them, so it
 * has to run first, while DupEnvironment takes its two canvases as arguments and leaves the
 * handles alone. SetEnvironment and DupEnvironment also fill the shape arrays that
 * GetShapeTypeName searches.
 */
#include "core/draw_adapter.h"

#include "core/error_handler.h"
#include "core/prompts.h"
#include "drawctl/serialisation.h"
#include "runtime/runtime_error.h"

namespace DrawAdapter {

namespace {

struct ShapeEntry {
    const char* name;
    int32_t code;
};

// The shape table: the names of the control's shape codes, in name order.
constexpr ShapeEntry ShapeTable[ShapeTableSize] = {
    {"Arc", drawctl::ShapeCode::Arc},
    {"Diamond", drawctl::ShapeCode::Diamond},
    {"Dimension Bar", drawctl::ShapeCode::DimensionBar},
    {"Ellipse", drawctl::ShapeCode::Ellipse},
    {"Freeform", drawctl::ShapeCode::Freeform},
    {"Hexagon", drawctl::ShapeCode::Hexagon},
    {"Isosceles Triangle", drawctl::ShapeCode::IsoscelesTriangle},
    {"Left Arrow", drawctl::ShapeCode::LeftArrow},
    {"Line", drawctl::ShapeCode::Line},
    {"Link", drawctl::ShapeCode::Link},
    {"Octagon", drawctl::ShapeCode::Octagon},
    {"Parallelogram", drawctl::ShapeCode::Parallelogram},
    {"Pentagon", drawctl::ShapeCode::Pentagon},
    {"Plain Text", drawctl::ShapeCode::PlainText},
    {"Plus Sign", drawctl::ShapeCode::PlusSign},
    {"Rectangle", drawctl::ShapeCode::Rectangle},
    {"Right Triangle", drawctl::ShapeCode::RightTriangle},
    {"Round Rectangle", drawctl::ShapeCode::RoundRectangle},
    {"Star", drawctl::ShapeCode::Star},
    {"Text Box", drawctl::ShapeCode::TextBox},
    {"Trapezoid", drawctl::ShapeCode::Trapezoid},
};

// Has to match the table's spelling exactly, since IsPlainText compares names and not shape codes.
constexpr auto PlainTextName = "Plain Text";

QString procedure(const char* name)
{
    return QStringLiteral("DrawAdapter.") + QLatin1String(name);
}

// Serves the functions that return a value and so catch for themselves. Call it inside a catch
// block, because ReportCurrent takes the exception being handled.
void Report(const char* name)
{
    ErrorHandler::ReportCurrent(procedure(name), ErrorOrigin::Elsewhere);
}

// Turns a null canvas into ObjectNotSet, thrown inside the caller's Guarded body, so the procedure
// ends with a report before any handle or setting is touched.
drawctl::DrawCtl& Required(drawctl::DrawCtl* control)
{
    if (!control)
        throw RuntimeError(ErrNo::ObjectNotSet);
    return *control;
}

bool SomethingSelected()
{
    const drawctl::SelectionItems items = pdSelection.Items();
    return !items.IsNothing() && items.Count() > 0;
}

} // namespace

void ResetState()
{
    FreeObjects();
    // With the shape arrays empty, GetShapeTypeName finds no name until SetShapeTypes has run
    // again.
    ShapeTypes = {};
    ShapeNames = {};
    DefaultPageWidth = 60;
    DefaultPageHeight = 50;
}

// The objects and the selection come from the page just fetched, so pdPage has to be set before
// them. A null control leaves the former drawing active.
void SetActivePD(drawctl::DrawCtl* control)
{
    Guarded(procedure("SetActivePD"), ErrorOrigin::Elsewhere, [&] {
        drawctl::DrawCtl& c = Required(control);
        pdPage = c.ActivePage();
        pdWindow = c.ActiveWindow();
        pdEnv = c.ActiveWindow().Environment();
        pdObjects = pdPage.Objects();
        pdSelection = pdPage.Selection();
    });
}

// Afterwards SetEnvironment and SetEditMode report ObjectNotSet, while PolygonBeingDrawn plainly
// answers false.
void FreeObjects()
{
    pdPage = {};
    pdWindow = {};
    pdEnv = {};
    pdObjects = {};
    pdSelection = {};
}

void SetEnvironment()
{
    Guarded(procedure("SetEnvironment"), ErrorOrigin::Elsewhere, [&] {
        // Set before the handles are checked, so the defaults are 60 by 50 even when the rest
        // fails.
        DefaultPageWidth = 60;
        DefaultPageHeight = 50;
        if (pdEnv.IsNothing() || pdPage.IsNothing())
            throw RuntimeError(ErrNo::ObjectNotSet);
        drawctl::Root root = pdEnv.Root();
        root.SetValue(QStringLiteral("MeasurementUnits"), 1);
        root.SetValue(QStringLiteral("AllowErrorReporting"), true);
        pdEnv.setEditMode(drawctl::EditMode::Select);
        pdEnv.setZoomMode(1);
        for (const char* name : {"ShowHorizontalRuler", "ShowHorizontalScrollBar", "ShowVerticalRuler",
                                 "ShowVerticalScrollBar"})
            pdEnv.SetValue(QLatin1String(name), true);
        pdEnv.setShowGrid(true);
        pdEnv.SetValue(QStringLiteral("ShowGuidelines"), false);
        pdPage.setWidth(DefaultPageWidth);
        pdPage.setHeight(DefaultPageHeight);
        SetShapeTypes();
    });
}

// An error part way leaves dest with the settings copied so far. The page takes the source's size,
// not the default one.
void DupEnvironment(drawctl::DrawCtl* dest, drawctl::DrawCtl* source)
{
    Guarded(procedure("DupEnvironment"), ErrorOrigin::Elsewhere, [&] {
        drawctl::DrawCtl& to = Required(dest);
        drawctl::DrawCtl& from = Required(source);
        const drawctl::Root fromRoot = from.ActiveWindow().Environment().Root();
        const drawctl::Root toRoot = to.ActiveWindow().Environment().Root();
        for (const char* name : {"MeasurementUnits", "AllowErrorReporting"})
            toRoot.SetValue(QLatin1String(name), fromRoot.Value(QLatin1String(name)));
        const drawctl::Environment fromEnv = from.ActiveWindow().Environment();
        const drawctl::Environment toEnv = to.ActiveWindow().Environment();
        for (const char* name : {"EditMode", "RulerMeasurementUnits", "ShowHorizontalRuler", "ShowHorizontalScrollBar",
                                 "ShowVerticalRuler", "ShowVerticalScrollBar", "ShowGrid", "ShowGuidelines", "Zoom"})
            toEnv.SetValue(QLatin1String(name), fromEnv.Value(QLatin1String(name)));
        to.ActivePage().setWidth(from.ActivePage().Width());
        to.ActivePage().setHeight(from.ActivePage().Height());
        SetShapeTypes();
    });
}

void SetEditMode(int32_t mode, int32_t shapeType, int32_t polyKind)
{
    Guarded(procedure("SetEditMode"), ErrorOrigin::Elsewhere, [&] {
        if (pdEnv.IsNothing())
            throw RuntimeError(ErrNo::ObjectNotSet);
        // A locked canvas is left as it is, without a report.
        if (pdEnv.EditMode() == drawctl::EditMode::Locked)
            return;
        pdEnv.setEditMode(mode);
        // With Keep, as for the Select tool, ShowConnectors stays untouched too. Otherwise the
        // shape type is read back from the control and connectors show for Link alone, so choosing
        // Rectangle turns them off.
        if (shapeType != Keep) {
            pdEnv.setShapeType(shapeType);
            pdEnv.Root().SetValue(QStringLiteral("ShowConnectors"), pdEnv.ShapeType() == drawctl::ShapeCode::Link);
        }
        if (polyKind != Keep)
            pdEnv.setPolyKind(polyKind);
    });
}

void SetShapeTypes()
{
    Guarded(procedure("SetShapeTypes"), ErrorOrigin::Elsewhere, [&] {
        for (int i = 0; i < ShapeTableSize; ++i) {
            ShapeTypes[i] = ShapeTable[i].code;
            ShapeNames[i] = QLatin1String(ShapeTable[i].name);
        }
    });
}

// Finds the object's type code in ShapeTypes and returns the name at the same index: the Diamond
// code sits at index 1, which gives "Diamond". A number of 0 or below, or a code outside the
// table, gives "" without a report.
QString GetShapeTypeName(int32_t objId)
{
    try {
        if (objId <= 0)
            return QString();
        if (pdObjects.IsNothing())
            throw RuntimeError(ErrNo::ObjectNotSet);
        const int32_t code = pdObjects.ItemById(objId).TypeCode();
        for (int i = 0; i < ShapeTableSize; ++i)
            if (ShapeTypes[i] == code)
                return ShapeNames[i];
        return QString();
    } catch (const RuntimeError& e) {
        // An object number no object has: quietly no name.
        if (e.Number() == drawctl::ErrDrawCtl::InvalidParameter)
            return QString();
        Report("GetShapeTypeName");
    } catch (...) {
        Report("GetShapeTypeName");
    }
    return QString();
}

bool IsPlainText(int32_t objId)
{
    return GetShapeTypeName(objId) == QLatin1String(PlainTextName);
}

// All three settings count, because SetEditMode can leave the poly kind behind: the Rectangle tool
// passes Keep for it, so after Polygon the shape type has to tell the two apart.
bool PolygonBeingDrawn()
{
    return !pdEnv.IsNothing() && pdEnv.EditMode() == drawctl::EditMode::Draw
           && pdEnv.ShapeType() == drawctl::ShapeCode::Freeform && pdEnv.PolyKind() == drawctl::PolyKind::Polygon;
}

bool SelectionExists()
{
    try {
        if (!SomethingSelected()) {
            Prompts::MsgBox(QStringLiteral("Nothing selected!"), Prompts::vbExclamation, QStringLiteral("Warning"));
            return false;
        }
        return true;
    } catch (...) {
        // A failed look is reported and counts as nothing selected.
        Report("SelectionExists");
    }
    return false;
}

bool SelectionExists2()
{
    try {
        return SomethingSelected();
    } catch (...) {
        Report("SelectionExists2");
    }
    return false;
}

} // namespace DrawAdapter
