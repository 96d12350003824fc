#pragma once
// A new project from a pre-designed label: the groups (folders of
// Template/Pre-Design, in capitals) and the chosen group's designs, each
// shown by its picture.

#include "project/new_project_dialog.h"

class QLabel;
class QListWidget;

class frmNewDesign : public NewProjectDialog {
    Q_OBJECT
public:
    frmNewDesign(LabelProject& project, QWidget* mainWindow);

    QListWidget* List1;                         // the groups, in capitals
    QListWidget* ListView1;                     // the chosen group's designs
    QLabel* lblFolder;                          // the chosen group's folder

    // The folder of the group chosen, "" before any choice.
    QString Folder() const { return m_folder; }

    void List1_Click();
    void btnSelect_Click(int index);
    // The last component of a path.
    QString GetFoldername(const QString& path) const;
    // The text before the first ".jpg"; "" (after a report) when there is none.
    QString GetRidOfSurname(const QString& text) const;

private:
    void loadGroups();

    QString m_folder;
};

// Shows the dialog on its own (not modal, deleted when it closes) and
// returns it. The main window is expected to be disabled already; the dialog
// enables it when it closes.
frmNewDesign* ShowNewDesignDialog(LabelProject& project, QWidget* mainWindow);
