/*
 * Takes a label number typed into a prompt, has the project check it and moves the project to that
 * page.
 */
#include "project/frmGoLabel.h"

#include "core/error_handler.h"
#include "project/label_project.h"

#include <QLineEdit>
#include <QPushButton>

frmGoLabel::frmGoLabel(LabelProject& project, QWidget* mainWindow)
    : PromptDialog(mainWindow, QStringLiteral("frmGoLabel"), QStringLiteral("Goto Label"),
                   QStringLiteral("Label number"), QStringLiteral("txtLabel")),
      txtLabel(box()), m_project(project)
{
    connect(btnOK, &QPushButton::clicked, this, &frmGoLabel::btnOK_Click);
}

void frmGoLabel::btnOK_Click()
{
    Guarded(QStringLiteral("frmGoLabel.btnOK_Click"), ErrorOrigin::Elsewhere, [&] {
        // 0 passes the check too and leads to the master page. An empty result means the user has
        // already had the message.
        const std::optional<int16_t> label = m_project.LabelNumberInRange(txtLabel->text());
        if (!label)
            return;
        if (mainWindow())
            mainWindow()->setEnabled(true);
        m_project.GoLabel(*label);
        close();
    });
}
