/*
 * Builds the rename prompt and the go-to prompt on one shared layout and carries out their Ok.
 * Each dialog keeps the main window in a QPointer and enables it again in its closeEvent.
 */
#include "project/label_dialogs.h"
#include "core/error_handler.h"
#include "project/label_project.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace {

// Lays a dialog out as a prompt, its text box and the buttons "Ok" and
// "Cancel", which it makes.
void layOut(QDialog& dialog, const QString& prompt, QLineEdit* box, QPushButton*& ok, QPushButton*& cancel)
{
    // The pointers are references to the dialog's own members, so a caller can connect the buttons
    // only after this call.
    ok = new QPushButton(QStringLiteral("Ok"), &dialog);
    ok->setObjectName(QStringLiteral("btnOK"));
    cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(new QLabel(prompt, &dialog), 0, 0, 1, 2);
    grid->addWidget(box, 1, 0, 1, 2);
    grid->addWidget(ok, 2, 0);
    grid->addWidget(cancel, 2, 1);
    // Lets Enter in the text box press Ok.
    ok->setDefault(true);
    // Qt deletes the dialog once it has closed, so it has to be made with new.
    dialog.setAttribute(Qt::WA_DeleteOnClose);
}

} // namespace

frmRenameLabel::frmRenameLabel(QTabBar& tabs, int tabIndex, QWidget* mainWindow)
    : QDialog(nullptr, Qt::Dialog), m_tabs(tabs), m_tabIndex(tabIndex), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("frmRenameLabel"));
    setWindowTitle(QStringLiteral("Rename Label"));
    txtRename = new QLineEdit(tabs.tabText(tabIndex), this);
    txtRename->setObjectName(QStringLiteral("txtRename"));
    layOut(*this, QStringLiteral("Label Name"), txtRename, btnOK, btnCancel);
    txtRename->selectAll();

    connect(btnOK, &QPushButton::clicked, this, [this] {
        // The tab is found by the index it had when the dialog was made, which holds as long as no
        // tab is added or removed meanwhile.
        m_tabs.setTabText(m_tabIndex, txtRename->text());
        unload();
    });
    connect(btnCancel, &QPushButton::clicked, this, &frmRenameLabel::unload);
}

void frmRenameLabel::unload()
{
    close();
}

void frmRenameLabel::closeEvent(QCloseEvent* event)
{
    // The QPointer turns null if the main window is destroyed first.
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
    QDialog::closeEvent(event);
}

frmGoLabel::frmGoLabel(LabelProject& project, QWidget* mainWindow)
    : QDialog(nullptr, Qt::Dialog), m_project(project), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("frmGoLabel"));
    setWindowTitle(QStringLiteral("Goto Label"));
    txtLabel = new QLineEdit(this);
    txtLabel->setObjectName(QStringLiteral("txtLabel"));
    layOut(*this, QStringLiteral("Label number"), txtLabel, btnOK, btnCancel);

    connect(btnOK, &QPushButton::clicked, this, &frmGoLabel::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &QWidget::close);
}

void frmGoLabel::btnOK_Click()
{
    try {
        int16_t label = 0;
        if (!m_project.LabelNumberInRange(txtLabel->text(), label))
            return;
        if (m_mainWindow)
            m_mainWindow->setEnabled(true);
        // The page being left is noted before GoLabel moves on; afterwards intCurSelectTab would
        // already be the new page.
        m_project.intOldSelectTab = m_project.intCurSelectTab;
        m_project.GoLabel(label);
        close();
    } catch (...) {
        // Exceptions must not leave a slot into Qt's event loop, so they all end here.
        ErrorHandler::ReportCurrent(QStringLiteral("frmGoLabel.btnOK_Click"));
    }
}

void frmGoLabel::closeEvent(QCloseEvent* event)
{
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
    QDialog::closeEvent(event);
}
