#pragma once
// Who owns a window. Every window but the main one belongs to a window: the
// main window, or the dialog that opened it. The owner is the window's Qt
// parent and the window keeps its own kind (Qt::Dialog or Qt::Tool), so the
// window system knows it as the owner's window (WM_TRANSIENT_FOR on X11): a
// window manager keeps it above its owner, centres it there and never lets a
// click on the owner bury it.
//
// A disabled owner would disable its windows with it, the way Qt disables a
// widget's children: the dialog that disabled the main window would stop
// answering. So an owned window stays enabled while its owner is disabled,
// unless it was disabled itself. And any window enabled again gives the focus
// back to the control that had it before.

#include <Qt>

class QWidget;

namespace WindowOwner {

// The main window: the owner of every window opened while no other is active.
void SetMainWindow(QWidget* window);
QWidget* MainWindow();

// The window a message box, a file dialog or a colour dialog opened now
// belongs to: the modal window up, else the active window, else the main
// window. Nothing only while there is no main window yet.
QWidget* Current();

// The window a window opened from `opener` belongs to: opener's window, or
// Current() when no opener is given.
QWidget* OwnerOf(QWidget* opener);

// Makes `window` a window of `owner` (of Current() when owner is null),
// keeping its flags; `kind` is Qt::Dialog or Qt::Tool. The window is
// enabled, whatever its owner's state.
void Own(QWidget* window, QWidget* owner, Qt::WindowType kind = Qt::Dialog);

// Turns on the rule above for the whole program; more calls do nothing.
// Own and SetMainWindow call it.
void KeepOwnedWindowsEnabled();

} // namespace WindowOwner
