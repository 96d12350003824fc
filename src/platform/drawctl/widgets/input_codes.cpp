/*
 * Translates Qt's buttons, modifiers and keys into plain integer codes; the functions keep no
 * state, and ButtonsCode builds its sum from ButtonCode.
 */
#include "drawctl/widgets/input_codes.h"

namespace drawctl {

// Each known button has its own bit so that codes can be combined; other buttons give 0.
int ButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int ButtonsCode(Qt::MouseButtons buttons)
{
    int code = 0;
    // Left and middle held together give 1 + 4 = 5.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (buttons & button)
            code |= ButtonCode(button);
    return code;
}

int ShiftCode(Qt::KeyboardModifiers modifiers)
{
    // Shift with Alt gives 5; other modifiers are ignored.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
        | (modifiers & Qt::AltModifier ? 4 : 0);
}

int KeyCode(int key)
{
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default:
        // Qt's values for digits and capital letters are already their character codes, so A stays
        // 65.
        if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
            return key;
        // The function keys are consecutive in Qt: F1 gives 112 and F5 gives 116.
        if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
            return 112 + (key - Qt::Key_F1);
        return key & 0xFFFF;
    }
}

} // namespace drawctl
