#pragma once
// The tool the canvas uses for the window's edit mode, shape type and poly
// kind. Edit mode -1 (drawing locked) and shapes that are not drawn with
// the mouse (plain text, pictures, groups, unknown codes) get no tool.

#include "drawctl/document.h"
#include "drawctl/widgets/canvas_tool.h"

#include <memory>

namespace drawctl::canvas {

std::unique_ptr<CanvasTool> DefaultTool(const WindowState& window);

} // namespace drawctl::canvas
