#pragma once
// The classic codes that event handlers receive for mouse buttons, the shift
// state and keys, made from Qt's: buttons 1 left, 2 right, 4 middle; shift 1,
// control 2, alt 4; keys by their virtual-key code (Enter 13, Escape 27).

#include <Qt>

namespace drawctl {

int ButtonCode(Qt::MouseButton button);
// The buttons held down, added together (a mouse move reports these).
int ButtonsCode(Qt::MouseButtons buttons);
int ShiftCode(Qt::KeyboardModifiers modifiers);
int KeyCode(int key);

} // namespace drawctl
