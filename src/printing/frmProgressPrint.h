#pragma once
// The progress window of a print run: one bar, shown while the run places
// its labels, repainted as they go: at most about 30 times a second, and at
// the last label.

#include <QElapsedTimer>
#include <QWidget>

class QProgressBar;

class frmProgressPrint : public QWidget {
    Q_OBJECT
public:
    explicit frmProgressPrint(QWidget* parent = nullptr);

    QProgressBar* ProgressBar1;

    // Moves the bar on by one and repaints it when a thirtieth of a second
    // has gone since it was last painted, or when it reaches its end: the
    // run does not let the event loop run until it ends.
    void Step();

private:
    QElapsedTimer m_sincePainted;
};
