#pragma once
// The program's one adapter to the drawing control: the active drawing (the
// page, window, environment, object list and selection of the canvas last
// made active), the initial settings of a canvas, copying settings between
// canvases, edit modes and shape types, shape names and the selection test.

#include "drawctl/widgets/drawctl.h"

#include <QString>
#include <array>
#include <cstdint>

namespace DrawAdapter {

constexpr int ShapeTableSize = 21;

// In any setting of SetEditMode: leave it as it is.
inline constexpr int32_t Keep = -1;

// What SetEditMode gives the active drawing: edit mode (drawctl::EditMode),
// shape type (drawctl::ShapeCode) and poly kind (drawctl::PolyKind).
struct EditState {
    int32_t mode;
    int32_t shapeType = Keep;
    int32_t polyKind = Keep;
};

// The active drawing; empty handles until SetActivePD, again after FreeObjects.
inline drawctl::Page pdPage;
inline drawctl::Window pdWindow;
inline drawctl::Environment pdEnv;
inline drawctl::Objects pdObjects;
inline drawctl::Selection pdSelection;

// The control's shape codes and their names, same order; built by SetShapeTypes.
inline std::array<int32_t, ShapeTableSize> ShapeTypes{};
inline std::array<QString, ShapeTableSize> ShapeNames;

// The page size every set-up gives a canvas.
inline int16_t DefaultPageWidth = 60;
inline int16_t DefaultPageHeight = 50;

// Puts the module back to its state before start-up.
void ResetState();

void SetActivePD(drawctl::DrawCtl* control);
void FreeObjects();
void SetEnvironment();
void DupEnvironment(drawctl::DrawCtl* dest, drawctl::DrawCtl* source);
// -1 in any argument keeps that setting; nothing changes while the edit
// mode is -1 (drawing locked).
void SetEditMode(int32_t mode, int32_t shapeType, int32_t polyKind);
inline void SetEditMode(const EditState& state)
{
    SetEditMode(state.mode, state.shapeType, state.polyKind);
}
// Whether the active drawing is drawing a polygon: edit mode draw, shape
// type freeform, poly kind polygon. A polygon stays open until it is ended.
bool PolygonBeingDrawn();
void SetShapeTypes();
// The shape name of an object of the active drawing, "" when there is none.
QString GetShapeTypeName(int32_t objId);
// Whether that object is a "Plain Text", the text objects of the program.
bool IsPlainText(int32_t objId);
// Whether anything is selected on the active drawing; SelectionExists says
// "Nothing selected!" when not, SelectionExists2 is silent.
bool SelectionExists();
bool SelectionExists2();

} // namespace DrawAdapter
