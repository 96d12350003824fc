#include "core/draw_adapter.h"

#include "core/error_handler.h"
#include "core/prompts.h"
#include "runtime/runtime_error.h"

namespace DrawAdapter {

namespace {

struct ShapeEntry {
    const char* name;
    int32_t code;
};

constexpr ShapeEntry ShapeTable[ShapeTableSize] = {
    {"Arc", 19}, {"Diamond", 4}, {"Dimension Bar", 10250}, {"Ellipse", 3}, {"Freeform", 0},
    {"Hexagon", 9}, {"Isosceles Triangle", 5}, {"Left Arrow", 66}, {"Line", 20}, {"Link", 10000},
    {"Octagon", 10}, {"Parallelogram", 7}, {"Pentagon", 56}, {"Plain Text", 136}, {"Plus Sign", 11},
    {"Rectangle", 1}, {"Right Triangle", 6}, {"Round Rectangle", 2}, {"Star", 12}, {"Text Box", 202},
    {"Trapezoid", 8},
};

constexpr int32_t LinkShape = 10000;

void Report(const char* procedure)
{
    ErrorHandler::ReportCurrent(QStringLiteral("DrawAdapter.") + QLatin1String(procedure), ErrorOrigin::Elsewhere);
}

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
    ShapeTypes = {};
    ShapeNames = {};
    DefaultPageWidth = 60;
    DefaultPageHeight = 50;
}

void SetActivePD(drawctl::DrawCtl* control)
{
    try {
        drawctl::DrawCtl& c = Required(control);
        pdPage = c.ActivePage();
        pdWindow = c.ActiveWindow();
        pdEnv = c.ActiveWindow().Environment();
        pdObjects = pdPage.Objects();
        pdSelection = pdPage.Selection();
    } catch (...) {
        Report("SetActivePD");
    }
}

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
    try {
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
    } catch (...) {
        Report("SetEnvironment");
    }
}

void DupEnvironment(drawctl::DrawCtl* dest, drawctl::DrawCtl* source)
{
    try {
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
    } catch (...) {
        Report("DupEnvironment");
    }
}

void SetEditMode(int32_t mode, int32_t shapeType, int32_t polyKind)
{
    try {
        if (pdEnv.IsNothing())
            throw RuntimeError(ErrNo::ObjectNotSet);
        if (pdEnv.EditMode() == drawctl::EditMode::Locked)
            return;
        pdEnv.setEditMode(mode);
        if (shapeType != -1) {
            pdEnv.setShapeType(shapeType);
            pdEnv.Root().SetValue(QStringLiteral("ShowConnectors"), pdEnv.ShapeType() == LinkShape);
        }
        if (polyKind != -1)
            pdEnv.setPolyKind(polyKind);
    } catch (...) {
        Report("SetEditMode");
    }
}

void SetShapeTypes()
{
    try {
        for (int i = 0; i < ShapeTableSize; ++i) {
            ShapeTypes[i] = ShapeTable[i].code;
            ShapeNames[i] = QLatin1String(ShapeTable[i].name);
        }
    } catch (...) {
        Report("SetShapeTypes");
    }
}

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
        if (e.Description() == QLatin1String("Invalid Parameter"))
            return QString();
        Report("GetShapeTypeName");
    } catch (...) {
        Report("GetShapeTypeName");
    }
    return QString();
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
