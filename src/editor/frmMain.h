#pragma once
// The main window of the program.

#include <QMainWindow>

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);

    // Switches the drawing canvases on or off around work on the drawings.
    void DrawEnable(bool enabled);

    // Opens a project file named on the command line.
    void LoadLabelFile(const QString& fileName);
};
