/*
 * Builds the Open and Cancel buttons and carries a chosen file into the editor. The buttons get
 * neither a position nor a click handler here; that is left to the derived dialogs.
 */
#include "project/new_project_dialog.h"

#include "core/main_module.h"
#include "core/project_files.h"
#include "project/label_project.h"
#include "runtime/file_system.h"

#include <QPushButton>

NewProjectDialog::NewProjectDialog(LabelProject& project, QWidget* mainWindow, const QString& objectName,
                                   const QString& caption)
    : MainWindowDialog(mainWindow, objectName, caption), m_project(project)
{
    const std::array<QString, 2> captions{QStringLiteral("Open"), QStringLiteral("Cancel")};
    for (int i = 0; i < 2; ++i) {
        btnSelect[i] = new QPushButton(captions[i], this);
        btnSelect[i]->setObjectName(QStringLiteral("btnSelect%1").arg(i));
    }
    btnSelect[0]->setDefault(true);
}

void NewProjectDialog::showMainWindow()
{
    if (mainWindow())
        mainWindow()->show();
}

void NewProjectDialog::openAsNewProject(const QString& source, bool presetOrientation)
{
    Runtime::FileCopy(source, ProjectFiles::WorkingCopy());
    MainModule::strProjectFile = ProjectFiles::WorkingCopy();
    // The flag is global, so each opening sets it before the load; otherwise the choice of an
    // earlier dialog would still apply.
    MainModule::blLandscapePreset = presetOrientation;
    hide();
    m_project.LoadLabelFile(MainModule::strProjectFile);
}
