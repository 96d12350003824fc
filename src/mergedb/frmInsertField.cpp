/*
 * Places a merge field on the master label: the chosen field name becomes a text in angle
 * brackets, and a row in the project's link table ties that text to the database column. Each time
 * the dialog is shown, Form_Activate disables the main window, fills the list from the shared
 * objDbFields and decides whether inserting is possible. btnSelect_Click then places the text,
 * stores the database name and adds the link row, and UndoPlacement reverses these steps if one
 * fails. done() enables the main window again and disposes of the dialog.
 */
#include "mergedb/frmInsertField.h"

#include "core/error_handler.h"
#include "core/prompts.h"
#include "core/main_module.h"
#include "core/twips.h"
#include "mergedb/form_controls.h"
#include "mergedb/merge_host.h"
#include "mergedb/merge_state.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace MergeDb;

namespace {

// A long name as a message shows it: its start.
QString ShortenedName(const QString& name)
{
    // A name of exactly 40 characters is shown whole; one of 41 becomes its first 40 followed by
    // an ellipsis.
    constexpr qsizetype Shown = 40;
    return name.size() <= Shown ? name : name.left(Shown) + QChar(0x2026);
}

// Takes back what a failed Insert did: the text placed, the link row begun
// and the project's database name. Whatever fails here is second to the
// failure being reported.
void UndoPlacement(const Host& host, int32_t placed, ADODB::Recordset& linkDb, ADODB::Recordset& picDetail,
                   const QVariant& linkedBefore)
{
    // Each step has its own try block, so that a failure in one does not stop the others. Only a
    // row still being added needs cancelling, because writing the link row is the last step that
    // can lead here.
    try {
        if (linkDb.EditMode() == ADODB::adEditAdd)
            linkDb.CancelUpdate();
    } catch (...) {
    }
    // An unwritten change is dropped first, so that the comparison sees the stored value. If the
    // new database name had already been saved, it differs from linkedBefore and the old one is
    // written back; otherwise nothing is written.
    try {
        if (picDetail.EditMode() != ADODB::adEditNone)
            picDetail.CancelUpdate();
        if (picDetail.Fields()["DbFilename"].Value() != linkedBefore) {
            picDetail.Fields()["DbFilename"] = linkedBefore;
            picDetail.Update();
        }
    } catch (...) {
    }
    try {
        // The host may not offer a way to remove text, in which case the placed text stays.
        if (host.RemoveText)
            host.RemoveText(placed);
    } catch (...) {
    }
}

} // namespace

frmInsertField::frmInsertField() : QDialog(OwnerWindow(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmInsertField"));
    setWindowTitle(QStringLiteral("Insert Field to Label"));
    setFixedSize(TwipsToPixels(4230), TwipsToPixels(3195));

    auto* caption = new QLabel(QStringLiteral("Database Name:"), this);
    lblDatabaseName = new QLabel(this);
    lblDatabaseName->setObjectName(QStringLiteral("lblDatabaseName"));
    // A file name is shown letter for letter, even if it contains characters that would otherwise
    // be read as markup.
    lblDatabaseName->setTextFormat(Qt::PlainText);
    auto* listCaption = new QLabel(QStringLiteral("Select Field from this list"), this);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    listCaption->setBuddy(List1);
    lblInsertHint = new QLabel(this);
    lblInsertHint->setObjectName(QStringLiteral("lblInsertHint"));
    lblInsertHint->setVisible(false);
    // The array index is also the argument of btnSelect_Click: 0 inserts and 1 closes.
    btnSelect[0] = NamedButton(this, QStringLiteral("Insert"), "btnSelect_0");
    btnSelect[0]->setDefault(true);
    btnSelect[1] = NamedButton(this, QStringLiteral("Close"), "btnSelect_1");

    auto* grid = new QGridLayout(this);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(lblDatabaseName, 0, 1);
    grid->addWidget(listCaption, 1, 0, 1, 2);
    grid->addWidget(List1, 2, 0, 1, 2);
    grid->addWidget(lblInsertHint, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSelect[0]);
    buttons->addWidget(btnSelect[1]);
    grid->addLayout(buttons, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);

    for (int i = 0; i < 2; ++i)
        connect(btnSelect[i], &QPushButton::clicked, this, [this, i] { btnSelect_Click(i); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] {
        // A double-click on the list does not go through the button, so its enabled state is
        // checked here to keep the rule that a hint blocks inserting.
        if (btnSelect[0]->isEnabled())
            btnSelect_Click(0);
    });
}

void frmInsertField::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frmInsertField::Form_Activate()
{
    Guarded(QStringLiteral("frmInsertField.Form_Activate"), ErrorOrigin::Elsewhere, [&] {
        // The main window stays disabled while the dialog is up; done() is the counterpart that
        // enables it again.
        EnableMainWindow(false);
        const QFileInfo database(strDbFilename);
        lblDatabaseName->setText(database.fileName());
        lblDatabaseName->setToolTip(database.absoluteFilePath());
        List1->clear();
        if (objDbFields) {
            // The print run takes a record per label: an empty table gets an
            // empty record in memory.
            if (objDbFields->RecordCount() == 0) {
                objDbFields->AddNewDummy();
                objDbFields->MoveFirst();
            }
            for (const FieldRef& field : objDbFields->AllFields())
                List1->addItem(field->FieldName());
        }
        // With the first field selected and Insert as the default button, Enter works at once.
        if (List1->count() > 0)
            List1->setCurrentRow(0);

        // Merge fields belong on the master, where the print run fills them.
        QString hint;
        // The first reason that applies is shown: with no project open, the user is told that and
        // not that the list is empty. An empty hint also serves as the permission to insert.
        if (!ProjectIsOpen())
            hint = QStringLiteral("Open a label project to place fields.");
        else if (!MasterIsShown())
            hint = QStringLiteral("Fields go on the master label only.");
        else if (List1->count() == 0)
            hint = QStringLiteral("This database has no fields.");
        lblInsertHint->setText(hint);
        lblInsertHint->setVisible(!hint.isEmpty());
        // Showing or hiding the hint changes the room left for the list, so the layout is worked
        // out again at once.
        layout()->activate();
        btnSelect[0]->setEnabled(hint.isEmpty());
    });
}

void frmInsertField::btnSelect_Click(int index)
{
    if (index == 1) {
        close();
        return;
    }
    Guarded(QStringLiteral("frmInsertField.btnSelect_Click"), ErrorOrigin::Elsewhere, [&] {
        const Host& host = CurrentHost();
        QListWidgetItem* selected = List1->currentItem();
        // The conditions are tested again because the button's state dates from when the dialog
        // was shown.
        if (!selected || !ProjectIsOpen() || !MasterIsShown())
            return;
        if (!host.PrintText)
            throw RuntimeError(ErrNo::ObjectNotSet, QStringLiteral("Text cannot be placed on the label here."));
        const QString name = selected->text();
        ADODB::Recordset linkDb = host.LinkDB();
        ADODB::Recordset picDetail = host.PicDetail();
        // A name the project cannot keep is refused before anything is placed.
        const ADODB::Field nameColumn = linkDb.Fields()["DbFieldname"];
        // A name exactly as long as the column is accepted: with a column of 50 characters, 50
        // pass and 51 are refused. Columns of another type are not checked.
        if (nameColumn.Type() == ADODB::adVarWChar && name.size() > nameColumn.DefinedSize()) {
            Prompts::MsgBox(QStringLiteral("The field name \"%1\" is %2 characters long; a label project keeps "
                                           "field names of at most %3 characters.\rGive the field a shorter name "
                                           "in the database %4, then insert it.")
                                .arg(ShortenedName(name))
                                .arg(name.size())
                                .arg(nameColumn.DefinedSize())
                                .arg(QDir::toNativeSeparators(strDbFilename)),
                            Prompts::vbExclamation + Prompts::vbOKOnly, Prompts::AppTitle());
            return;
        }

        // Object ids start at 1: still 0 afterwards, no text was placed (and
        // PrintText has said why), so nothing is linked.
        MainModule::lngNewObjId = 0;
        // The field City is placed as "<City>", while the link row below stores the plain name
        // without brackets.
        host.PrintText(QLatin1Char('<') + name + QLatin1Char('>'), 0, 0);
        const int32_t placed = MainModule::lngNewObjId;
        if (placed == 0)
            return;

        // A field is placed whole or not at all: a text without its link
        // would print as it stands, a link without its name would stop
        // every merge print of the project.
        const QVariant linkedBefore = picDetail.Fields()["DbFilename"].Value();
        try {
            picDetail.Fields()["DbFilename"] = strDbFilename;
            picDetail.Update();
            linkDb.AddNew();
            linkDb.Fields()["ObjID"] = placed;
            linkDb.Fields()["DbFieldname"] = name;
            linkDb.Update();
        } catch (...) {
            // The text and the database name are taken back first, then the original error goes on
            // to the guard to be reported.
            UndoPlacement(host, placed, linkDb, picDetail, linkedBefore);
            throw;
        }
        // This is reached only when both records are written, so a failed insert leaves the host's
        // setting as it was.
        if (host.SetDbLoadEnabled)
            host.SetDbLoadEnabled(false);
        // The link rows are read again and the recordset is left on its last row.
        linkDb.Requery();
        linkDb.MoveLast();
        // Closing ends in done(), which only schedules the deletion, so the object is still valid
        // while this handler returns.
        close();
    });
}

void frmInsertField::done(int result)
{
    // Unload, however the dialog ends.
    QDialog::done(result);
    EnableMainWindow(true);
    // The dialog deletes itself once control is back in the event loop, so it must be created with
    // new and not be used by its creator after it has closed.
    deleteLater();
}
