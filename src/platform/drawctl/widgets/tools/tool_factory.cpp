/*
 * Builds a new tool on each call, so drag state starts afresh and the caller owns the result. Only
 * the drawing mode looks at the shape type and poly kind.
 */
#include "drawctl/widgets/tools/tool_factory.h"

#include "drawctl/widgets/tools/draw_tools.h"
#include "drawctl/widgets/tools/point_tool.h"
#include "drawctl/widgets/tools/rotate_tool.h"
#include "drawctl/widgets/tools/select_tool.h"

namespace drawctl::canvas {

std::unique_ptr<CanvasTool> DefaultTool(const WindowState& window)
{
    switch (window.editMode) {
    case EditMode::Select:
        return std::make_unique<SelectTool>();
    case EditMode::Rotate:
        return std::make_unique<RotateTool>();
    case EditMode::EditPoints:
        return std::make_unique<PointTool>();
    case EditMode::Draw: {
        const qint32 code = window.shapeType;
        if (code == ShapeCode::Freeform) {
            if (window.polyKind == PolyKind::FreeHand)
                return std::make_unique<FreeHandTool>();
            if (window.polyKind == PolyKind::Curve)
                return std::make_unique<PathDrawTool>(window.polyKind);
            // Any poly kind other than free hand and curve draws a polygon.
            return std::make_unique<PathDrawTool>(PolyKind::Polygon);
        }
        // Freeform has been dealt with above, so what remains here is a known shape that
        // ShapeDrawTool draws from its code.
        if (!ShapeCode::IsKnown(code) || code == ShapeCode::PlainText || code == ShapeCode::Picture
            || code == ShapeCode::Group)
            return nullptr;
        return std::make_unique<ShapeDrawTool>(code);
    }
    // Takes every mode without a case above, so callers must expect null.
    default:
        return nullptr;
    }
}

} // namespace drawctl::canvas
