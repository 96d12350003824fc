#pragma once
// Going to a label by its number. A number that is no label of the project
// gives the range message and the dialog stays open.

#include "project/prompt_dialog.h"

class LabelProject;

class frmGoLabel : public PromptDialog {
    Q_OBJECT
public:
    frmGoLabel(LabelProject& project, QWidget* mainWindow);

    QLineEdit* txtLabel;

    void btnOK_Click();

private:
    LabelProject& m_project;
};
