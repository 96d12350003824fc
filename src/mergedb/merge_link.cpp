#include "mergedb/merge_link.h"

#include "core/error_handler.h"
#include "mergedb/database_file_dialog.h"
#include "mergedb/frmCreateDB.h"
#include "mergedb/frmInsertField.h"
#include "mergedb/merge_host.h"
#include "mergedb/merge_state.h"
#include "mergedb/merge_storage.h"

#include <QPointer>

namespace MergeDb {

namespace {

QPointer<frmCreateDB> wizard;

void ShowWizard(int16_t mode)
{
    if (wizard) {
        wizard->raise();
        wizard->activateWindow();
        return;
    }
    intDbFormMode = mode;
    wizard = new frmCreateDB;
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    wizard->show();
}

void EnableDatabaseMenus()
{
    if (CurrentHost().MenuDbEnable)
        CurrentHost().MenuDbEnable(true);
}

} // namespace

void CreateNewDatabase()
{
    ShowWizard(1);
}

void EditData()
{
    ShowWizard(2);
}

void selectDbFilename()
{
    Guarded(QStringLiteral("frmInsertField.selectDbFilename"), ErrorOrigin::Elsewhere, [&] {
        EnableMainWindow(false);
        const QString name = DatabaseFileDialog().OpenDatabase();
        if (name.isEmpty()) {
            EnableMainWindow(true);
            return;
        }
        // A database that cannot be loaded leaves the merge data as it was;
        // the "Error Open Database" window or a message has said why.
        if (!LoadMergeDatabase(name, WhenUnreachable::OfferLinkChoices))
            return;
        EnableDatabaseMenus();
        QPointer<frmInsertField> fields = new frmInsertField;
        fields->exec();
    });
}

void connectDbFilename(const QString& strDbName)
{
    Guarded(QStringLiteral("frmInsertField.connectDbFilename"), ErrorOrigin::Elsewhere, [&] {
        if (LoadMergeDatabase(strDbName, WhenUnreachable::OfferLinkChoices))
            EnableDatabaseMenus();
    });
}

void InsertField()
{
    if (!blDbConnected)
        return;
    auto* fields = new frmInsertField;
    fields->show();
}

} // namespace MergeDb
