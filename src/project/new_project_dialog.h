#pragma once
// What the two ways to start a new project share (frmNewTemplate from a
// label-sheet product's blank project, frmNewDesign from a pre-designed
// label): the buttons "Open" and "Cancel", and opening the choice as the new
// project. The choice is copied over the working copy and loaded from
// there, so the new project stays unsaved until it is saved under a name.
//
// They run while no project is open: closing the open project first is
// the caller's part.

#include "core/main_window_dialog.h"

#include <array>

class LabelProject;
class QPushButton;

class NewProjectDialog : public MainWindowDialog {
    Q_OBJECT
public:
    std::array<QPushButton*, 2> btnSelect{}; // 0 "Open" (the default), 1 "Cancel"

protected:
    NewProjectDialog(LabelProject& project, QWidget* mainWindow, const QString& objectName, const QString& caption);

    // Shows the main window again (it stays disabled until this closes).
    void showMainWindow();
    // Copies `source` over the working copy and loads it. With
    // presetOrientation the load takes the orientation chosen here
    // (blLandscape), otherwise the one stored in the file.
    void openAsNewProject(const QString& source, bool presetOrientation);

    LabelProject& m_project;
};
