/*
 * Keeps at most one zoom window at a time and passes slider moves to the main window through the
 * callbacks in MainWindowCalls. Form_Load sets the slider from the drawing without zooming
 * anything, and Slider1_Scroll then does the zooming. Focus is watched in two places, the window's
 * activation and the slider's own focus events, and both lead to FocusLost, which closes and so
 * deletes the window.
 */
#include "editor/frmZoomCustom.h"

#include "core/draw_adapter.h"
#include "core/error_handler.h"
#include "runtime/conversion.h"

#include <QEvent>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Turns null by itself when the window is destroyed, which WA_DeleteOnClose brings about after a
// close, so the next ShowZoomCustom builds a new one.
QPointer<frmZoomCustom> openWindow;

} // namespace

frmZoomCustom::frmZoomCustom(MainWindowCalls calls, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_calls(std::move(calls))
{
    setObjectName(QStringLiteral("frmZoomCustom"));
    setWindowTitle(QStringLiteral("Zoom"));
    setAttribute(Qt::WA_DeleteOnClose);

    Zoomlb = new QLabel(QStringLiteral("Zoom:"), this);
    Zoomlb->setObjectName(QStringLiteral("Zoomlb"));
    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setRange(MinZoom, MaxZoom);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(5);
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setTickInterval(25);
    Slider1->setMinimumWidth(260);
    // Focus events go to the slider and not to the window around it, so the window has to listen
    // in on them to notice the loss.
    Slider1->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Zoomlb);
    layout->addWidget(Slider1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setFocusProxy(Slider1);

    Form_Load();
    connect(Slider1, &QSlider::valueChanged, this, &frmZoomCustom::Slider1_Scroll);
}

frmZoomCustom* frmZoomCustom::ShowZoomCustom(MainWindowCalls calls, QWidget* mainWindow)
{
    // When a window is already open, the `calls` passed in are dropped and it keeps those it was
    // built with.
    if (!openWindow)
        openWindow = new frmZoomCustom(std::move(calls), mainWindow);
    openWindow->show();
    openWindow->raise();
    openWindow->activateWindow();
    openWindow->Slider1->setFocus(Qt::ActiveWindowFocusReason);
    return openWindow;
}

void frmZoomCustom::Form_Load()
{
    Guarded(QStringLiteral("frmZoomCustom.Form_Load"), ErrorOrigin::Elsewhere, [&] {
        // A zoom outside the slider's range shows at the nearer end; the
        // canvases keep their zoom until the slider moves.
        const QSignalBlocker quiet(Slider1);
        Slider1->setValue(Runtime::CLng(DrawAdapter::pdEnv.Zoom()));
        // Takes the slider's value, already held within its range: a drawing at 600% gives "Zoom:
        // 400%".
        Zoomlb->setText(QStringLiteral("Zoom: %1%").arg(Slider1->value()));
    });
}

// At slider position 150 this calls ZoomRate(150) and SetZoomText("150%"). The window's own label
// instead shows the zoom read back from the drawing, so it must be set after ZoomRate. Either
// callback may be empty and is then skipped.
void frmZoomCustom::Slider1_Scroll()
{
    Guarded(QStringLiteral("frmZoomCustom.Slider1_Scroll"), ErrorOrigin::Elsewhere, [&] {
        const int value = Slider1->value();
        DrawAdapter::pdEnv.setZoomMode(1);
        if (m_calls.ZoomRate)
            m_calls.ZoomRate(value);
        Zoomlb->setText(QStringLiteral("Zoom: %1%").arg(Runtime::CLng(DrawAdapter::pdEnv.Zoom())));
        if (m_calls.SetZoomText)
            m_calls.SetZoomText(QStringLiteral("%1%").arg(value));
    });
}

void frmZoomCustom::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow())
        m_hadFocus = true;
    else
        FocusLost();
}

bool frmZoomCustom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Slider1) {
        if (event->type() == QEvent::FocusIn)
            m_hadFocus = true;
        else if (event->type() == QEvent::FocusOut)
            FocusLost();
    }
    // The base class returns false, so the slider still receives the events seen here; returning
    // true would swallow them.
    return QWidget::eventFilter(watched, event);
}

// One loss of focus can arrive twice, from the slider and from the window's activation. The first
// close() hides the window, so isVisible() stops the second.
void frmZoomCustom::FocusLost()
{
    // A window that never had the focus has not lost it.
    if (m_hadFocus && isVisible())
        close();
}
