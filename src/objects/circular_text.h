#pragma once
// Text laid out on a circle: one text object per character, each centred on
// its point of the circle and turned to the tangent, grouped into one object
// on the active drawing.

#include "core/main_window_calls.h"

#include <QPoint>
#include <QString>
#include <cstdint>

// The point of the circle at `degrees`: (cx + Radius sin, cy + Radius cos),
// each coordinate rounded to a whole drawing unit, halves to even. Angle 0
// lies below the centre (y grows downwards) and growing angles turn towards
// positive x.
QPoint CirclePoint(double degrees, double Radius, double cx, double cy);

// The turn of a character at `degrees`, clockwise, so that the text reads
// along the way it is laid: for a growing sector the characters' tops face
// the centre, for a falling (negative) sector they face outwards.
double CharacterRotation(double degrees, int32_t TextSector);

// Lays the characters of strText from TextStartAngle over TextSector degrees,
// the sector divided evenly among them, in the font txtName of txtSize
// points, and groups them. Blanks keep their place and add no object. An
// empty text draws nothing. A size the drawing cannot take fails before
// anything is drawn. The canvases are switched off meanwhile.
void drawCircularText(const QString& strText, int32_t TextStartAngle, double Radius, double cx, double cy,
                      int32_t TextSector, const QString& txtName, int32_t txtSize,
                      const DrawEnableFunction& drawEnable);
