#pragma once
// Renaming a label: its tab's caption, whatever text is typed. The new name
// lives in the caption only.

#include "project/prompt_dialog.h"

class QTabBar;

class frmRenameLabel : public PromptDialog {
    Q_OBJECT
public:
    frmRenameLabel(QTabBar& tabs, int tabIndex, QWidget* mainWindow);

    QLineEdit* txtRename;

private:
    QTabBar& m_tabs;
    int m_tabIndex;
};
