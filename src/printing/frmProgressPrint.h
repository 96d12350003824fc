#pragma once
// The progress window of a print run: one bar, shown while the run places
// its labels and repainted after each.

#include <QWidget>

class QProgressBar;

class frmProgressPrint : public QWidget {
    Q_OBJECT
public:
    explicit frmProgressPrint(QWidget* parent = nullptr);

    QProgressBar* ProgressBar1;

    // Moves the bar on by one and repaints it at once: the run does not let
    // the event loop run until it ends.
    void Step();
};
