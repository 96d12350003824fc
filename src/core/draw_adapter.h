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
void SetShapeTypes();
// The shape name of an object of the active drawing, "" when there is none.
QString GetShapeTypeName(int32_t objId);
// Whether anything is selected on the active drawing; SelectionExists says
// "Nothing selected!" when not, SelectionExists2 is silent.
bool SelectionExists();
bool SelectionExists2();

} // namespace DrawAdapter
