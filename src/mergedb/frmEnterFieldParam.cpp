/*
 * Shows the fields of the database being created as a list and lets the user add, change, reorder
 * and remove them. The edits go to objPanelFields, which the constructor fills from the shared
 * objDbFields; row n of the list stands for field n, so the handlers turn the selected row into a
 * 1-based position, change the list and redraw or trim the rows. OK puts the working list in place
 * of objDbFields, carrying entered records over when the same database is passed through again,
 * and then has the table created or rebuilt. Cancel asks first, then clears the shared state and
 * deletes the database file.
 */
#include "mergedb/frmEnterFieldParam.h"

#include "core/error_handler.h"
#include "core/prompts.h"
#include "core/twips.h"
#include "mergedb/field_values.h"
#include "mergedb/form_controls.h"
#include "mergedb/frmCreateDB.h"
#include "mergedb/frmFieldParams.h"
#include "mergedb/merge_state.h"
#include "mergedb/merge_storage.h"
#include "runtime/file_system.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace MergeDb;

namespace {

// The values are the column indexes of lsvFields, so their order must match the header labels set
// in the constructor.
enum Column { ColBlank = 0, ColName, ColType, ColLength, ColDecimals };

// The path of the database a connection string names.
QString DataSourceOf(const QString& connectionString)
{
    return ADODB::ParseConnectionString(connectionString).dataSource;
}

// A new field list taking over the records of the list it replaces: the
// fields both share keep their values, new fields start empty, and every
// value is made to fit its field's (possibly changed) type and length.
void TakeOverRecords(clsFields& fields, const clsFields& previous)
{
    // The record count is matched first, so that the loop below can read and write record r in
    // every field, including fields that were just added and have no values yet.
    fields.ResizeRecords(previous.RecordCount());
    for (const FieldRef& field : fields.AllFields()) {
        for (int32_t r = 1; r <= fields.RecordCount(); ++r) {
            const QString value = field->FieldData(r);
            // An empty value suits any type and is left alone.
            if (value.isEmpty())
                continue;
            std::optional<QString> fitted;
            try {
                // The value is checked against the type the field has now. If a Text field was
                // changed to Number, for instance, a value such as "12" is tested as a number and
                // one that gives no result ends up empty.
                fitted = CheckedValue(field->FieldType(), field->FieldDecimalPlaces(), value);
            } catch (const RuntimeError& error) {
                // Only an overflow counts as a value that does not fit. Other errors go on to the
                // caller, so that a real failure is not mistaken for bad data and does not blank
                // the records.
                if (error.Number() != ErrNo::Overflow)
                    throw;
                fitted.reset();  // a whole number beyond 32 bits
            }
            // A value that could not be fitted becomes empty, and a text is cut to the field's
            // length: "Springfield" in a field of length 6 is kept as "Spring". A length of 0 or
            // less means no cutting.
            QString kept = fitted.value_or(QString());
            if (field->FieldType() == clsField::Text && field->FieldLength() > 0)
                kept.truncate(field->FieldLength());
            field->SetFieldData(r, kept);
        }
    }
    // The list is left on its first record, whatever record was current before.
    fields.MoveFirst();
}

} // namespace

QString frmEnterFieldParam::MyTypeName(int32_t aFieldType)
{
    switch (aFieldType) {
    case clsField::Text: return QStringLiteral("Text");
    case clsField::Number: return QStringLiteral("Number");
    case clsField::Currency: return QStringLiteral("Currency");
    case clsField::DateTime: return QStringLiteral("DateTime");
    default: return QString();
    }
}

frmEnterFieldParam::frmEnterFieldParam(frmCreateDB* hub)
    : QDialog(hub, Qt::Dialog | Qt::FramelessWindowHint), m_hub(hub)
{
    setObjectName(QStringLiteral("frmEnterFieldParam"));
    setWindowTitle(QStringLiteral("Create Database Fields"));
    setFixedSize(TwipsToPixels(8550), TwipsToPixels(4410));

    Frame1 = new QGroupBox(QStringLiteral("Frame1"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    lsvFields = new QTreeWidget(Frame1);
    lsvFields->setObjectName(QStringLiteral("lsvFields"));
    lsvFields->setRootIsDecorated(false);
    lsvFields->setAllColumnsShowFocus(true);
    lsvFields->setSelectionMode(QAbstractItemView::SingleSelection);
    lsvFields->setHeaderLabels({QString(), QStringLiteral("Field Name"), QStringLiteral("Field Data Type"),
                                QStringLiteral("Field Length"), QStringLiteral("Decimal Places")});
    lsvFields->header()->setStretchLastSection(false);
    lsvFields->header()->setSectionsMovable(false);
    lsvFields->setColumnWidth(ColBlank, 0);
    lsvFields->header()->setSectionResizeMode(ColBlank, QHeaderView::Fixed);
    lsvFields->header()->setMinimumSectionSize(0);
    // The name column is the widest; the other three share what is left,
    // so the list needs no sideways scrolling.
    lsvFields->setColumnWidth(ColName, TwipsToPixels(1650));
    lsvFields->header()->setSectionResizeMode(ColType, QHeaderView::Stretch);
    lsvFields->header()->setSectionResizeMode(ColLength, QHeaderView::Stretch);
    lsvFields->header()->setSectionResizeMode(ColDecimals, QHeaderView::Stretch);

    cmdInsert = NamedButton(Frame1, QStringLiteral("&Insert Field..."), "cmdInsert");
    cmdEdit = NamedButton(Frame1, QStringLiteral("Edit..."), "cmdEdit");
    cmdUp = NamedButton(Frame1, QStringLiteral("Up"), "cmdUp");
    cmdDown = NamedButton(Frame1, QStringLiteral("Down"), "cmdDown");
    cmdDelete = NamedButton(Frame1, QStringLiteral("&Delete"), "cmdDelete");
    cmdDelAll = NamedButton(Frame1, QStringLiteral("Delete &All"), "cmdDelAll");
    // No row is selected yet, so the buttons that need one start disabled; lsvFields_Click turns
    // them on.
    for (QPushButton* button : {cmdEdit, cmdUp, cmdDown, cmdDelete})
        button->setEnabled(false);
    chkTagField = new QCheckBox(QStringLiteral("&Tag Field"), Frame1);
    chkTagField->setObjectName(QStringLiteral("chkTagField"));
    chkTagField->setChecked(true);
    chkTagField->setEnabled(false);

    auto* side = new QVBoxLayout;
    for (QPushButton* button : {cmdInsert, cmdEdit, cmdUp, cmdDown, cmdDelete, cmdDelAll})
        side->addWidget(button);
    side->addStretch();
    side->addWidget(chkTagField);
    auto* frameLayout = new QHBoxLayout(Frame1);
    frameLayout->addWidget(lsvFields, 1);
    frameLayout->addLayout(side);

    cmdOK = NamedButton(this, QStringLiteral("OK"), "cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = NamedButton(this, QStringLiteral("Cancel"), "cmdCancel");
    cmdHelp = HiddenHelpButton(this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdHelp);
    bottom->addWidget(cmdOK);
    bottom->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1, 1);
    layout->addLayout(bottom);
    setAutoFillBackground(true);

    // The handler follows the selection and not the mouse, so moving with the keyboard or through
    // SelectRow updates the buttons too.
    connect(lsvFields, &QTreeWidget::itemSelectionChanged, this, &frmEnterFieldParam::lsvFields_Click);
    connect(cmdInsert, &QPushButton::clicked, this, &frmEnterFieldParam::cmdInsert_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmEnterFieldParam::cmdEdit_Click);
    connect(lsvFields, &QTreeWidget::itemDoubleClicked, this, &frmEnterFieldParam::cmdEdit_Click);
    connect(cmdUp, &QPushButton::clicked, this, &frmEnterFieldParam::cmdUp_Click);
    connect(cmdDown, &QPushButton::clicked, this, &frmEnterFieldParam::cmdDown_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmEnterFieldParam::cmdDelete_Click);
    connect(cmdDelAll, &QPushButton::clicked, this, &frmEnterFieldParam::cmdDelAll_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmEnterFieldParam::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEnterFieldParam::cmdCancel_Click);

    // Load: a working copy sharing the merge data's fields.
    objPanelFields = std::make_shared<clsFields>();
    // Without merge data the working list simply stays empty, which is the case for a database
    // that has no fields yet.
    if (objDbFields)
        Clone(*objPanelFields, *objDbFields);
    ShowAllFields();
}

void frmEnterFieldParam::showEvent(QShowEvent* event)
{
    if (m_hub)
        m_hub->SetBanner(QStringLiteral("02.gif"));
    QDialog::showEvent(event);
}

void frmEnterFieldParam::reject()
{
    // Escape asks as Cancel does.
    cmdCancel_Click();
}

// Redraws the list from objPanelFields in field order, which keeps row index i equal to field
// position i + 1, the rule SelectedPosition and SelectRow build on. The selection is lost, so a
// caller that wants to keep one calls SelectRow afterwards.
void frmEnterFieldParam::ShowAllFields()
{
    Guarded(QStringLiteral("frmEnterFieldParam.ShowAllFields"), ErrorOrigin::Elsewhere, [&] {
        lsvFields->clear();
        for (const FieldRef& field : objPanelFields->AllFields()) {
            auto* row = new QTreeWidgetItem(lsvFields);
            row->setText(ColName, field->FieldName());
            const int32_t type = field->FieldType();
            row->setText(ColType, MyTypeName(type));
            // The length is shown for Text and the decimal places for Number and Currency; a
            // DateTime row leaves both columns blank, even though the field object holds values
            // for them.
            if (type == clsField::Text)
                row->setText(ColLength, QString::number(field->FieldLength()));
            else if (type == clsField::Number || type == clsField::Currency)
                row->setText(ColDecimals, QString::number(field->FieldDecimalPlaces()));
            for (int c : {ColLength, ColDecimals})
                row->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
    });
}

int32_t frmEnterFieldParam::SelectedPosition() const
{
    const QList<QTreeWidgetItem*> selected = lsvFields->selectedItems();
    if (selected.isEmpty())
        return 0;
    // The list allows a single selection, so the first item is the whole of it. The third row has
    // index 2 and gives position 3, which leaves 0 free to mean that nothing is selected.
    return lsvFields->indexOfTopLevelItem(selected.first()) + 1;
}

void frmEnterFieldParam::SelectRow(int32_t position)
{
    lsvFields->setFocus();
    // A position outside the list yields no item, and then only the focus moves.
    if (QTreeWidgetItem* row = lsvFields->topLevelItem(position - 1)) {
        lsvFields->setCurrentItem(row);
        row->setSelected(true);
        lsvFields->scrollToItem(row);
    }
}

void frmEnterFieldParam::lsvFields_Click()
{
    Guarded(QStringLiteral("frmEnterFieldParam.lsvFields_Click"), ErrorOrigin::Elsewhere, [&] {
        const int rows = lsvFields->topLevelItemCount();
        const bool selected = rows > 0 && SelectedPosition() > 0;
        cmdEdit->setEnabled(selected);
        cmdDelete->setEnabled(selected);
        // Up and Down are enabled on any selected row once there are two, including the first and
        // the last; cmdUp_Click and cmdDown_Click do nothing at the ends.
        cmdUp->setEnabled(selected && rows >= 2);
        cmdDown->setEnabled(selected && rows >= 2);
    });
}

void frmEnterFieldParam::cmdInsert_Click()
{
    // The dialog is modal and appends to the working list itself, so the redraw after it picks up
    // the new field. After a cancelled dialog the redraw shows the same fields again.
    frmFieldParams::ShowInsert(*objPanelFields);
    ShowAllFields();
}

void frmEnterFieldParam::cmdEdit_Click()
{
    const int32_t position = SelectedPosition();
    // A double-click arrives here without passing through cmdEdit, so the button's disabled state
    // is no protection and the selection is tested again.
    if (position == 0)
        return;
    frmFieldParams::ShowEdit(*objPanelFields, position);
    ShowAllFields();
}

void frmEnterFieldParam::cmdUp_Click()
{
    Guarded(QStringLiteral("frmEnterFieldParam.cmdUp_Click"), ErrorOrigin::Elsewhere, [&] {
        const int32_t p = SelectedPosition();
        if (p <= 1)
            return;
        // With row 3 selected, fields 2 and 3 change places, and row 2 is selected after the
        // redraw. The selection travels with the field, so repeated clicks keep moving the same
        // one.
        objPanelFields->SwapFields(p - 1, p);
        ShowAllFields();
        SelectRow(p - 1);
    });
}

void frmEnterFieldParam::cmdDown_Click()
{
    Guarded(QStringLiteral("frmEnterFieldParam.cmdDown_Click"), ErrorOrigin::Elsewhere, [&] {
        const int32_t p = SelectedPosition();
        // The last row cannot go further down: with 4 rows, position 4 returns here, while
        // position 2 swaps fields 2 and 3 and selects row 3.
        if (p == 0 || p >= lsvFields->topLevelItemCount())
            return;
        objPanelFields->SwapFields(p, p + 1);
        ShowAllFields();
        SelectRow(p + 1);
    });
}

void frmEnterFieldParam::cmdDelete_Click()
{
    Guarded(QStringLiteral("frmEnterFieldParam.cmdDelete_Click"), ErrorOrigin::Elsewhere, [&] {
        const int32_t p = SelectedPosition();
        if (p == 0)
            return;
        // The field list counts from 1 and the widget from 0, so position p is row p - 1. Both
        // must lose the same entry, because the list is not redrawn here.
        objPanelFields->RemoveField(p);
        // takeTopLevelItem hands the item over to the caller, which therefore has to delete it.
        delete lsvFields->takeTopLevelItem(p - 1);
        // The list may move the selection to a neighbouring row when one is taken out. Clearing it
        // means that a second click on Delete cannot remove a field the user did not choose.
        lsvFields->clearSelection();
        // Called directly, because clearing a selection that is already empty sends no signal and
        // the buttons would keep their old state.
        lsvFields_Click();
    });
}

void frmEnterFieldParam::cmdDelAll_Click()
{
    Guarded(QStringLiteral("frmEnterFieldParam.cmdDelAll_Click"), ErrorOrigin::Elsewhere, [&] {
        // This empties the working list only; the list in objDbFields is replaced when OK is
        // pressed.
        objPanelFields->RemoveAllFields();
        lsvFields->clear();
        lsvFields_Click();
    });
}

void frmEnterFieldParam::cmdOK_Click()
{
    Guarded(QStringLiteral("frmEnterFieldParam.cmdOK_Click"), ErrorOrigin::Elsewhere, [&] {
        const QString database = DataSourceOf(strDbConnect);
        // This reference keeps the old list alive and reachable after objDbFields is pointed at
        // the new one.
        const std::shared_ptr<clsFields> previous = objDbFields;
        // A second pass through this step keeps the records entered for the
        // database since the first.
        if (previous && previous != objPanelFields && catMergeDb && HasLabelTable(*catMergeDb) &&
            SamePath(strFieldsSource, database))
            TakeOverRecords(*objPanelFields, *previous);
        // This has to come before CreateTable, which writes whatever objDbFields holds at that
        // moment.
        objDbFields = objPanelFields;
        // When the connection string names no file, the stored names keep their earlier values.
        if (!database.isEmpty()) {
            strDbFilename = database;
            strFieldsSource = database;
        }
        CreateTable();
    });
    accept();
}

// Brings the database file into line with objDbFields: a database without the label table gets
// one, and an existing table is rebuilt along with its records.
void frmEnterFieldParam::CreateTable()
{
    Guarded(QStringLiteral("frmEnterFieldParam.CreateTable"), ErrorOrigin::Elsewhere, [&] {
        if (!catMergeDb)
            throw RuntimeError(ErrNo::ObjectNotSet, QStringLiteral("No database is being created."));
        if (!HasLabelTable(*catMergeDb)) {
            CreateLabelTable(*catMergeDb, *objDbFields);
            return;
        }
        // The table exists: it is made anew beside the file with the new
        // fields and the records, and takes the file's place. Nothing may
        // hold the file open meanwhile.
        const QString database = DataSourceOf(strDbConnect);
        // The connection and the catalog are both released before the rebuild, since either could
        // keep the file open while it is being replaced.
        ADODisconnect();
        CloseCatalog();
        try {
            RebuildLabelTable(database, *objDbFields);
        } catch (...) {
            // The catalog is reconnected on failure as well, so that the later steps still have a
            // working one, and the error then goes on to the guard.
            catMergeDb->SetActiveConnection(strDbConnect);
            throw;
        }
        catMergeDb->SetActiveConnection(strDbConnect);
    });
}

void frmEnterFieldParam::cmdCancel_Click()
{
    Guarded(QStringLiteral("frmEnterFieldParam.cmdCancel_Click"), ErrorOrigin::Elsewhere, [&] {
        // The second button, No, is the default, so pressing Enter by accident keeps the dialog
        // and the database.
        const int answer = Prompts::MsgBox(
            QStringLiteral("If you cancel now program will not create database\nDo you really want to cancel?"),
            Prompts::vbYesNo + Prompts::vbQuestion + Prompts::vbDefaultButton2,
            QStringLiteral("Cancel Create Database"));
        if (answer != Prompts::vbYes)
            return;
        if (m_hub)
            m_hub->SetBanner(QStringLiteral("00.gif"));
        // The path is taken before ClearAllVariables, since the connection string cannot be relied
        // on afterwards, and it is needed below to find the file.
        const QString database = DataSourceOf(strDbConnect);
        frmCreateDB::ClearAllVariables();
        // The base class is named on purpose: this class's own reject() calls cmdCancel_Click,
        // which would ask the question again.
        QDialog::reject();
        if (m_hub)
            m_hub->blOpenOK = false;
        // The file may not have been made yet, so it is deleted only if it exists.
        if (!database.isEmpty() && QFileInfo::exists(database)) {
            Runtime::Kill(database);
            NoteFileChanged(database);
        }
    });
}
