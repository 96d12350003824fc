#pragma once
// The marks of the selection on the canvas: a dashed outline round each
// selected object and its eight handles, grey for an object the user may
// not change. They are painted in screen pixels, crisp and the same size at
// every zoom, in one batch so a large selection stays quick to draw.

class QPainter;

namespace drawctl {

class DrawCtl;

namespace canvas {

void PaintSelectionMarks(const DrawCtl& canvas, QPainter& painter);

} // namespace canvas
} // namespace drawctl
