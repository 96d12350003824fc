/*
 * Shows a print run's progress in a fixed-size tool window centred on the primary screen, where
 * Step counts every label but limits how often the bar is painted.
 */
#include "printing/frmProgressPrint.h"
#include "core/twips.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>

frmProgressPrint::frmProgressPrint(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmProgressPrint"));
    setWindowTitle(QStringLiteral("Printing Progress"));
    // Closing the window deletes it, so a plain pointer to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwipsToPixels(3660), TwipsToPixels(660));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(TwipsToPixels(120), TwipsToPixels(240), TwipsToPixels(3375), TwipsToPixels(255));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setValue(0);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void frmProgressPrint::Step()
{
    constexpr qint64 FrameMs = 33;
    // The last step paints however recent the previous one was: with maximum 200 and value 199,
    // 199 + 1 reaches 200.
    const bool atEnd = ProgressBar1->value() + 1 >= ProgressBar1->maximum();
    const bool paint = atEnd || !m_sincePainted.isValid() || m_sincePainted.elapsed() >= FrameMs;
    // The bar repaints itself at once whenever the length it shows changes;
    // between frames it only counts.
    ProgressBar1->setUpdatesEnabled(paint);
    ProgressBar1->setValue(ProgressBar1->value() + 1);
    if (!paint)
        return;
    // Draws now instead of queueing a paint event; the timer then restarts, so the next 33 ms
    // count from this paint.
    repaint();
    m_sincePainted.start();
}
