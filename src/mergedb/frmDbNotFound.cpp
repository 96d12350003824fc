#include "mergedb/frmDbNotFound.h"

#include "core/error_handler.h"
#include "core/sheet_layout.h"
#include "core/twips.h"
#include "mergedb/form_controls.h"
#include "mergedb/merge_host.h"
#include "mergedb/merge_link.h"
#include "mergedb/merge_state.h"
#include "mergedb/merge_storage.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

using namespace MergeDb;

namespace {
QPointer<frmDbNotFound> shown;
} // namespace

frmDbNotFound::frmDbNotFound(const QString& database, const QString& reason)
    : QDialog(OwnerWindow(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmDbNotFound"));
    setWindowTitle(QStringLiteral("Error Open Database"));
    setModal(false);

    // Only a database that is really gone may lose its link: one that is
    // there (damaged, locked, unreadable) keeps it and is named with the
    // reason.
    std::error_code failure;
    const std::filesystem::file_status status =
        std::filesystem::symlink_status(QFile::encodeName(database).toStdString(), failure);
    const bool gone = database.trimmed().isEmpty() || status.type() == std::filesystem::file_type::not_found ||
                      failure == std::errc::not_a_directory;
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    const QString named = QDir::toNativeSeparators(database.trimmed());
    // The engine's reason mostly names the file already; it is named once.
    const bool reasonNamesIt = !named.isEmpty() && (reason.contains(named) || reason.contains(database.trimmed()));
    if (!gone && reasonNamesIt)
        Label1->setText(QStringLiteral("The database cannot be opened.\n%1\nPlease select what to do next").arg(reason));
    else if (!gone)
        Label1->setText(QStringLiteral("The database %1 cannot be opened.\n%2\nPlease select what to do next")
                            .arg(named, reason));
    else if (named.isEmpty())
        Label1->setText(QStringLiteral("Cannot find the Database to link.\nPlease select what to do next"));
    else
        Label1->setText(QStringLiteral("Cannot find the Database to link.\n%1\nPlease select what to do next")
                            .arg(named));
    Command1[0] = NamedButton(this, QStringLiteral("Browse For Database"), "Command1_0");
    Command1[1] = NamedButton(this, QStringLiteral("Clear Database Link"), "Command1_1");
    cmdClose = NamedButton(this, QStringLiteral("Close"), "cmdClose");
    // Without an open project there is no link to clear.
    Command1[1]->setEnabled(ProjectIsOpen());
    Command1[1]->setVisible(gone);
    cmdClose->setVisible(!gone);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1, 1);
    layout->addLayout(buttons);
    for (int i = 0; i < 2; ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    // The reason may need more lines than the window has.
    const int width = TwipsToPixels(5415);
    setFixedSize(width, qMax(TwipsToPixels(1455), layout->totalHeightForWidth(width)));
}

void frmDbNotFound::ShowWithoutWaiting(const QString& database, const QString& reason)
{
    if (shown && shown->isVisible()) {
        shown->raise();
        return;
    }
    shown = new frmDbNotFound(database, reason);
    shown->show();
}

void frmDbNotFound::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    EnableMainWindow(false);
}

void frmDbNotFound::Command1_Click(int index)
{
    if (index == 0) {
        hide();
        selectDbFilename();
    } else {
        ClearDbLink();
    }
    close();
}

void frmDbNotFound::done(int result)
{
    QDialog::done(result);
    // A window shown again meanwhile (the database browsed for could not be
    // opened either) keeps the main window disabled.
    if (!shown || shown == this) {
        EnableMainWindow(true);
        RaiseMainWindow();
    }
    deleteLater();
}

namespace MergeDb {

void ClearDbLink()
{
    Guarded(QStringLiteral("frmDbNotFound.ClearDbLink"), ErrorOrigin::Elsewhere, [&] {
        if (ProjectIsOpen()) {
            const Host& host = CurrentHost();
            MainModule::sheetLayout.strLinkDbFilename = QStringLiteral(" ");
            ADODB::Recordset picDetail = host.PicDetail();
            picDetail.Fields()["DbFilename"] = QStringLiteral(" ");
            picDetail.Update();
            ADODB::Recordset linkDb = host.LinkDB();
            DeleteAllRows(linkDb);
        }
        // Not connected any more, and nothing holds the file open.
        ADODisconnect();
    });
}

} // namespace MergeDb
