/*
 * Prompts for a label's new name, offering the present caption of its tab as selected text, and
 * writes what was typed back to that tab on Ok.
 */
#include "project/frmRenameLabel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

frmRenameLabel::frmRenameLabel(QTabBar& tabs, int tabIndex, QWidget* mainWindow)
    : PromptDialog(mainWindow, QStringLiteral("frmRenameLabel"), QStringLiteral("Rename Label"),
                   QStringLiteral("Label Name"), QStringLiteral("txtRename"), tabs.tabText(tabIndex)),
      txtRename(box()), m_tabs(tabs), m_tabIndex(tabIndex)
{
    txtRename->selectAll();
    connect(btnOK, &QPushButton::clicked, this, [this] {
        m_tabs.setTabText(m_tabIndex, txtRename->text());
        close();
    });
}
