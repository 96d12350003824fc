#pragma once
// "Preview Progress": the progress of the sheet being rendered, a small
// window inside the preview window.

#include <QWidget>

class QProgressBar;

class frmProgress : public QWidget {
    Q_OBJECT
public:
    explicit frmProgress(QWidget* parent = nullptr);

    // The window's outer size, title bar included.
    static constexpr int WidthTwips = 3570;
    static constexpr int HeightTwips = 645;

    QProgressBar* ProgressBar1 = nullptr;
};
