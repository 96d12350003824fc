#include "core/window_owner.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace WindowOwner {

namespace {

QPointer<QWidget> mainWindow;

// The kinds of window a program opens over its windows; popups, tool tips
// and the like come and go with their widget and are left to Qt.
bool IsOwnedKind(const QWidget* w)
{
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
}

// Keeps every owned window enabled while its owner is disabled. A window
// that was disabled loses the focus of its controls; when it is enabled
// again (or kept enabled), the control that had the focus gets it back, so
// the keys go where they went before, not to the first box of the window.
class EnabledKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FocusIn)
            Remember(widget);
        else if (event->type() == QEvent::EnabledChange && widget->isWindow())
            widget->isEnabled() ? GiveFocusBack(widget) : KeepEnabled(widget);
        else if (event->type() == QEvent::WindowActivate && widget->isWindow() && !widget->isEnabled())
            HandActivationOn(widget);
        return false;
    }

private:
    // A click on a window disabled for a dialog makes it active on many
    // desktops, and the keys would go to a window that takes none: the
    // dialog it waits for (the last one it owns that answers, down to that
    // dialog's own) takes the activation.
    static void HandActivationOn(QWidget* window)
    {
        QWidget* answering = nullptr;
        for (QWidget* owner = window; owner;) {
            QWidget* last = nullptr;
            for (QObject* child : owner->children())
                if (auto* w = qobject_cast<QWidget*>(child); w && w->isWindow() && w->isVisible() && w->isEnabled()
                                                            && IsOwnedKind(w) && w->windowType() != Qt::Tool)
                    last = w;
            if (last)
                answering = last;
            owner = last;
        }
        if (!answering)
            return;
        QPointer<QWidget> target = answering;
        QTimer::singleShot(0, target, [target] {
            if (target && target->isVisible()) {
                target->raise();
                target->activateWindow();
            }
        });
    }

    void Remember(QWidget* widget)
    {
        QWidget* window = widget->window();
        if (window == widget)
            return;
        if (m_focus.size() > 64)
            m_focus.removeIf([](const auto& entry) { return entry.value().isNull(); });
        m_focus.insert(window, widget);
    }

    void KeepEnabled(QWidget* window)
    {
        if (!window->isWindow() || window->isEnabled() || !window->parentWidget() || !IsOwnedKind(window)
            || window->testAttribute(Qt::WA_ForceDisabled))
            return;
        // Disabled only because its owner was.
        window->setEnabled(true);
    }

    void GiveFocusBack(QWidget* window)
    {
        const QPointer<QWidget> had = m_focus.value(window);
        if (had && !window->focusWidget() && window->isAncestorOf(had) && had->isEnabled() && had->isVisibleTo(window))
            had->setFocus(Qt::OtherFocusReason);
    }

    QHash<QWidget*, QPointer<QWidget>> m_focus;
};

QPointer<EnabledKeeper> keeper;

} // namespace

void KeepOwnedWindowsEnabled()
{
    if (keeper || !qApp)
        return;
    keeper = new EnabledKeeper(qApp);
    qApp->installEventFilter(keeper);
}

void SetMainWindow(QWidget* window)
{
    KeepOwnedWindowsEnabled();
    mainWindow = window;
}

QWidget* MainWindow()
{
    return mainWindow;
}

QWidget* Current()
{
    QWidget* window = QApplication::activeModalWidget();
    if (!window || !window->isVisible())
        window = QApplication::activeWindow();
    if (window && (!window->isVisible() || !IsOwnedKind(window)))
        window = nullptr;
    // A tool window closes as soon as it loses the focus, which a window
    // opened over it takes: its owner takes the new window instead.
    while (window && window->windowType() == Qt::Tool && window->parentWidget())
        window = window->parentWidget()->window();
    if (window && window->windowType() == Qt::Tool)
        window = nullptr;
    return window ? window : mainWindow.data();
}

QWidget* OwnerOf(QWidget* opener)
{
    QWidget* owner = opener ? opener : Current();
    return owner ? owner->window() : nullptr;
}

void Own(QWidget* window, QWidget* owner, Qt::WindowType kind)
{
    KeepOwnedWindowsEnabled();
    owner = OwnerOf(owner);
    if (owner == window)
        owner = nullptr;
    window->setParent(owner, (window->windowFlags() & ~Qt::WindowType_Mask) | kind);
    window->setEnabled(true);
}

} // namespace WindowOwner
