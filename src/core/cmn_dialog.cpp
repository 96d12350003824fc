/*
 * Runs the file-open dialog and, for two known titles, keeps a preview pane at its right side.
 * ShowOpen builds a request, records it in ofnOpen and hands it to the current answerer, by
 * default a Qt dialog. That answerer creates the preview and a hook; the hook widens the dialog
 * and passes each newly selected file to the preview. The preview's timer calls MovePics, which
 * finds both windows through shared pointers and keeps the pane in place as the dialog moves or is
 * resized.
 */
#include "core/cmn_dialog.h"
#include "core/user_folders.h"

#include "core/error_handler.h"
#include "core/frmMyDialog.h"
#include "core/main_module.h"
#include "core/prompts.h"
#include "core/window_owner.h"
#include "runtime/runtime_error.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/stat.h>

namespace CmnDialog {

namespace {

// The dialog's height when it opens, and the preview's first place below
// the dialog's top.
constexpr int DialogHeight = 299;
// This place holds only until the first timer tick, when MovePics takes over with the values
// below.
constexpr int PreviewFirstTop = 25;
constexpr int PreviewFirstHeight = 269;
// Where the timer keeps the preview: below the dialog's top, above its bottom.
constexpr int PreviewTop = 50;
// Taken off the frame's height: a frame 299 high gives a pane of 244, from 50 to 294, which ends 5
// pixels above the bottom.
constexpr int PreviewBottomGap = 55;

// What the hook does for one dialog: it widens the dialog for the preview
// window, shows the preview when the dialog shows, and follows the file under
// selection into the preview.
// Puts the preview pane of the dialog at `onScreen`, a rectangle in screen
// pixels.
void PlacePreview(const QWidget& dialog, QWidget& preview, const QRect& onScreen)
{
    // The preview is a child of the dialog and is placed in the dialog's coordinates, so only the
    // corner is converted.
    preview.setGeometry(QRect(dialog.mapFromGlobal(onScreen.topLeft()), onScreen.size()));
}

// Holds references to the dialog and the preview, so it has to be destroyed before either. Its
// connections use it as context and end with it.
class OpenDialogHook : public QObject {
public:
    OpenDialogHook(QFileDialog& dialog, frmMyDialog& preview, const QString& title)
        : m_dialog(dialog), m_preview(preview), m_title(title)
    {
        connect(&dialog, &QFileDialog::currentChanged, this, [this](const QString& path) { Notify(path); });
        // The box is found by the object name Qt gives it in its own dialog; if it is absent, only
        // the list selection is followed. textEdited reports typing but not text set by the
        // program, so picking a file is not reported twice by this route.
        if (auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            connect(nameBox, &QLineEdit::textEdited, this, [this](const QString& name) { Notify(name); });
        dialog.installEventFilter(this);
        InitDialog();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The event is only observed here and still goes on to the dialog.
        if (watched == &m_dialog && event->type() == QEvent::Show)
            Guarded(QStringLiteral("CmnDialog.CdlgHook"), ErrorOrigin::Elsewhere, [this] { ShowPreview(); });
        return QObject::eventFilter(watched, event);
    }

private:
    // Centres the dialog on the screen, widened by the preview's column.
    void InitDialog()
    {
        hWndOpenDlg = &m_dialog;
        // Styles and layout are settled first, otherwise the size hint could be taken from an
        // unfinished dialog.
        m_dialog.ensurePolished();
        if (QLayout* layout = m_dialog.layout())
            layout->activate();
        const QSize own = m_dialog.sizeHint().expandedTo(m_dialog.minimumSizeHint());
        m_width = own.width();
        if (auto* grid = qobject_cast<QGridLayout*>(m_dialog.layout())) {
            const int right = grid->contentsMargins().right();
            // The spacer reserves an extra grid column for the pane. The right margin lies beyond
            // that column and counts towards the pane's room, so it is subtracted. The layout
            // takes ownership of the spacer.
            grid->addItem(new QSpacerItem(PreviewColumnWidth - right, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 0,
                          grid->columnCount(), grid->rowCount(), 1);
        }
        const int height = std::max(DialogHeight, m_dialog.minimumSizeHint().height());
        const QRect screen = ScreenOf(m_dialog.parentWidget());
        // The width without the preview is what gets centred, and the pane extends to the right.
        // On a screen 1920 wide, a dialog 600 wide starts at 660 and the pane at 1260.
        m_x = screen.left() + (screen.width() - m_width) / 2;
        m_y = screen.top() + (screen.height() - own.height()) / 2;
        m_dialog.setGeometry(m_x, m_y, m_width + PreviewColumnWidth, height);
    }

    static QRect ScreenOf(const QWidget* owner)
    {
        const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    }

    void ShowPreview()
    {
        // InitDialog has to have run, since the place comes from the position and width it stored.
        PlacePreview(m_dialog, m_preview, QRect(m_x + m_width, m_y + PreviewFirstTop, PreviewWidth, PreviewFirstHeight));
        m_preview.show();
        m_preview.raise();
        m_preview.Timer1->start();
    }

    // The dialog has another name under selection: a full path, or a name
    // in the folder shown.
    void Notify(const QString& name)
    {
        Guarded(QStringLiteral("CmnDialog.CdlgHook"), ErrorOrigin::Elsewhere, [&] {
            if (name.isEmpty())
                return;
            // absoluteFilePath leaves a full path as it is and completes a bare name, so both
            // signals fit.
            const QString path = QDir(m_dialog.directory()).absoluteFilePath(name);
            // Selecting a folder leaves the preview as it was.
            if (QFileInfo(path).isDir())
                return;
            if (!PathExists(path)) {
                // A half-typed name lands here. Forgetting the last file lets it load again once
                // its name is complete.
                m_shown.clear();
                if (m_title == InsertImageTitle)
                    m_preview.LoadImage(QString());
                return;
            }
            // Each file is looked at once while it stays under selection.
            if (path == m_shown)
                return;
            // Recorded before loading, so a file that fails to load is not tried again on each
            // further signal.
            m_shown = path;
            if (m_title == InsertImageTitle)
                m_preview.LoadImage(path);
            else if (m_title == OpenLabelTitle)
                m_preview.LoadMaster(path);
        });
    }

    QFileDialog& m_dialog;
    frmMyDialog& m_preview;
    const QString m_title;
    QString m_shown;
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
};

class QtOpenDialog : public OpenFileAnswerer {
public:
    QString ShowOpen(const OpenFileRequest& request) override
    {
        QFileDialog dialog(WindowOwner::OwnerOf(request.owner), request.title);
        dialog.setObjectName(QStringLiteral("OpenDialog"));
        // The hook needs Qt's own widgets, their layout and the name box, which a native dialog
        // does not offer.
        dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(request.QtFilter());
        if (!request.folder.isEmpty())
            dialog.setDirectory(request.folder);

        // Declared after the dialog, so even when an exception unwinds this function the hook goes
        // first, then the preview, then the dialog.
        std::unique_ptr<frmMyDialog> preview;
        std::unique_ptr<OpenDialogHook> hook;
        // The title also selects the kind of preview, so any other title gets a plain dialog even
        // when a hook is asked for.
        if (request.hook && (request.title == InsertImageTitle || request.title == OpenLabelTitle)) {
            preview = std::make_unique<frmMyDialog>(&dialog);
            if (request.title == InsertImageTitle)
                preview->ShowPicturePreview();
            else
                preview->ShowDrawingPreview();
            PreviewWindow = preview.get();
            QObject::connect(preview->Timer1, &QTimer::timeout, preview.get(), [] { MovePics(); });
            hook = std::make_unique<OpenDialogHook>(dialog, *preview, request.title);
        }
        const bool confirmed = dialog.exec() == QDialog::Accepted;
        // The preview goes with the dialog.
        hook.reset();
        preview.reset();
        hWndOpenDlg = nullptr;
        if (!confirmed)
            return QString();
        // value(0) gives an empty string if the list is empty.
        return dialog.selectedFiles().value(0);
    }
};

QtOpenDialog qtOpenDialog;
// Not null at any time: SetOpenFileAnswerer turns null into the Qt dialog.
OpenFileAnswerer* openAnswerer = &qtOpenDialog;

} // namespace

// Puts each entry's patterns in parentheses after its description and joins the entries, as in
// "A(x);;B(y)". A description may have parentheses of its own, because Qt reads the patterns from
// the last pair.
QString OpenFileRequest::QtFilter() const
{
    QStringList entries;
    for (const FileFilter& f : filter)
        entries.append(f.description + QLatin1Char('(') + Draw::QtPatterns(f.pattern) + QLatin1Char(')'));
    return entries.join(QStringLiteral(";;"));
}

// The answerer chosen through SetOpenFileAnswerer is left in place.
void ResetState()
{
    ofnOpen = OpenFileRequest();
    strOpenDlgTitle.clear();
    hWndOpenDlg = nullptr;
    PreviewWindow = nullptr;
}

// Only the pointer is kept, so the answerer has to outlive its use here.
void SetOpenFileAnswerer(OpenFileAnswerer* answerer)
{
    openAnswerer = answerer ? answerer : &qtOpenDialog;
}

// Returns an empty string when the dialog is cancelled.
QString ShowOpen(QWidget* owner, const QList<FileFilter>& filter, int flags, const QString& title, bool hook)
{
    QString chosen;
    Guarded(QStringLiteral("CmnDialog.ShowOpen"), ErrorOrigin::Elsewhere, [&] {
        OpenFileRequest request;
        request.owner = owner;
        request.filter = filter.isEmpty() ? QList<FileFilter>{{QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")}}
                                          : filter;
        request.flags = flags;
        request.title = title.isEmpty() ? Prompts::AppTitle() : title;
        request.hook = hook;
        request.folder = UserFolders::StartFolder();
        // Stored before the dialog runs, because PathExists reads the owner from it while files
        // are being selected.
        ofnOpen = request;
        strOpenDlgTitle = request.title;
        chosen = openAnswerer->ShowOpen(request).trimmed();
        UserFolders::Remember(chosen);
    });
    return chosen;
}

bool PathExists(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0)
        return true;
    // Copied at once, since later calls may overwrite errno.
    const int error = errno;
    // Either the name is missing or a part of the path is not a folder; both are a definite no.
    if (error == ENOENT || error == ENOTDIR)
        return false;
    // The file system could not say: take the path as there, and keep why.
    const RuntimeError failure(ErrNo::PathFileAccessError, QString::fromLocal8Bit(std::strerror(error)), path);
    MainModule::WriteErrorLog(ErrorHandler::LogText(QStringLiteral("CmnDialog.PathExists"), failure));
    if (ofnOpen.owner)
        ofnOpen.owner->setEnabled(true);
    return true;
}

void MovePics()
{
    if (!hWndOpenDlg || !PreviewWindow)
        return;
    // This runs from a timer signal, and an exception must not escape into Qt's event loop.
    try {
        const QRect frame = hWndOpenDlg->frameGeometry();
        // QRect::right() is one less than the far edge: a frame at 100 with width 800 ends at 900,
        // not 899.
        const int right = frame.left() + frame.width();
        PlacePreview(*hWndOpenDlg, *PreviewWindow,
                     QRect(right - PreviewColumnWidth, frame.top() + PreviewTop, PreviewWidth,
                           frame.height() - PreviewBottomGap));
    } catch (...) {
        // One report, not one every 20 ms.
        PreviewWindow->Timer1->stop();
        ErrorHandler::ReportCurrent(QStringLiteral("CmnDialog.MovePics"));
    }
}

} // namespace CmnDialog
