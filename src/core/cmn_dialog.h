#pragma once
// The Open dialog with a preview beside its list: Qt's own file dialog,
// widened on its right, where the preview pane (frmMyDialog, part of the
// dialog) shows the picture under selection ("Insert Image") or the master
// label of the project file under selection ("Open Label"), and a 20 ms timer
// keeps the preview in its place while the dialog moves and changes size.
//
// Like every dialog of the program, ShowOpen goes through an answerer that
// tests can replace; the real one shows the dialog.

#include "core/draw_dialogs.h"

#include <QList>
#include <QPointer>
#include <QString>

class QFileDialog;
class QWidget;
class frmMyDialog;

namespace CmnDialog {

// The titles that choose the preview.
inline const QString InsertImageTitle = QStringLiteral("Insert Image");
inline const QString OpenLabelTitle = QStringLiteral("Open Label");

// One entry of the file-type list, as the plain file dialogs take it.
using FileFilter = Draw::FilterPair;

// What an Open dialog is asked for.
struct OpenFileRequest {
    QPointer<QWidget> owner;
    QList<FileFilter> filter;
    int flags = 0;
    QString title;
    bool hook = false;
    // The folder the dialog starts in.
    QString folder;

    // The filter as Qt's file dialog takes it: "Label files (*.lbl)".
    QString QtFilter() const;
};

// The module's state: the request of the dialog last shown, and, while the
// dialog is up, the dialog and its preview window.
inline OpenFileRequest ofnOpen;
inline QString strOpenDlgTitle;
inline QPointer<QFileDialog> hWndOpenDlg;
inline QPointer<frmMyDialog> PreviewWindow;
void ResetState();

// How far the dialog is widened for the preview, and the preview's size.
constexpr int PreviewColumnWidth = 219;
constexpr int PreviewWidth = 214;

class OpenFileAnswerer {
public:
    virtual ~OpenFileAnswerer() = default;
    // The chosen path, "" when the user cancelled.
    virtual QString ShowOpen(const OpenFileRequest& request) = 0;
};

// Installs another answerer; nullptr goes back to the real dialog.
void SetOpenFileAnswerer(OpenFileAnswerer* answerer);

// Asks for a file to open. An empty filter offers "All Files (*.*)", an
// empty title gives the application's title. With the hook, the titles
// "Insert Image" and "Open Label" bring their preview. The full path of the
// chosen file, or "" when the user cancels or the dialog fails (reported).
// The dialog starts in the folder of the user's files (user_folders.h).
QString ShowOpen(QWidget* owner, const QList<FileFilter>& filter, int flags, const QString& title, bool hook);

// False only when the path, or a folder on its way, is not there. Any other
// failure to look is written to the error log, enables the owner of the
// Open dialog again and counts as there.
bool PathExists(const QString& path);

// Keeps the preview on the right of the dialog.
void MovePics();

} // namespace CmnDialog
