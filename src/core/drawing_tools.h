#pragma once
// The drawing tool bar: each drawing tool's key, tool tip and the edit state
// it gives the active drawing, followed by the insert tools, which open
// their dialogs. The main window builds the tool bar from these tables, its
// button clicks and the page composition (SetDrawTool) look tools up here.

#include "core/draw_adapter.h"

#include <QStringView>

namespace DrawingTools {

struct Tool {
    const char* key;     // the button's key, compared exactly
    const char* toolTip;
    DrawAdapter::EditState state;
};

inline constexpr Tool Tools[] = {
    {"Select", "Select", {drawctl::EditMode::Select}},
    {"Rotate", "Rotate", {drawctl::EditMode::Rotate}},
    {"Edit Point", "Edit Point for Polygon, Line, Curve, Freehand", {drawctl::EditMode::EditPoints}},
    {"Rectangle", "Rectangle", {drawctl::EditMode::Draw, drawctl::ShapeCode::Rectangle}},
    {"Triangle", "Triangle", {drawctl::EditMode::Draw, drawctl::ShapeCode::IsoscelesTriangle}},
    {"Ellipse", "Ellipse", {drawctl::EditMode::Draw, drawctl::ShapeCode::Ellipse}},
    {"Polygon", "Polygon", {drawctl::EditMode::Draw, drawctl::ShapeCode::Freeform, drawctl::PolyKind::Polygon}},
    {"Line", "Line", {drawctl::EditMode::Draw, drawctl::ShapeCode::Line}},
    {"Curve", "Curve", {drawctl::EditMode::Draw, drawctl::ShapeCode::Freeform, drawctl::PolyKind::Curve}},
    {"Free Hand", "Free Hand", {drawctl::EditMode::Draw, drawctl::ShapeCode::Freeform, drawctl::PolyKind::FreeHand}},
};

struct InsertTool {
    const char* key;
    const char* toolTip;
};

// Below the drawing tools, in this order.
inline constexpr InsertTool InsertTools[] = {
    {"addImage", "Insert Image"},
    {"addText", "Insert Text"},
    {"addCText", "Insert Circle Text"},
    {"addBarcode", "Insert Barcode"},
};

// The drawing tool with this key; nullptr for an insert tool or any other key.
const Tool* Find(QStringView key);

} // namespace DrawingTools
