#pragma once
// The windows a user would see: the top-level windows that are shown.

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

// The first shown top-level window of type T, nullptr when none is.
template <typename T>
T* ShownWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<T*>(w); found && found->isVisible())
            return found;
    return nullptr;
}

// Closes every shown top-level window but one.
inline void CloseWindowsBut(const QWidget* keep)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != keep && w->isVisible())
            w->close();
}

// Lets the windows that were closed (and so deleted later) go.
inline void DeleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
