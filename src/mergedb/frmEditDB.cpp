#include "mergedb/frmEditDB.h"

#include "core/error_handler.h"
#include "core/prompts.h"
#include "core/twips.h"
#include "mergedb/field_values.h"
#include "mergedb/form_controls.h"
#include "mergedb/frmCreateDB.h"
#include "mergedb/merge_host.h"
#include "mergedb/merge_state.h"
#include "mergedb/merge_storage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace MergeDb;

namespace {
enum Column { ColField = 0, ColValue = 1 };

QString Procedure(const char* name)
{
    return QStringLiteral("frmEditDB.") + QString::fromLatin1(name);
}

// The records the editor works on.
clsFields& Records()
{
    if (!objDbFields)
        throw RuntimeError(ErrNo::ObjectNotSet, QStringLiteral("No merge data is loaded."));
    return *objDbFields;
}
} // namespace

frmEditDB::frmEditDB(frmCreateDB* hub) : QDialog(hub, Qt::Dialog | Qt::FramelessWindowHint), m_hub(hub)
{
    setObjectName(QStringLiteral("frmEditDB"));
    setWindowTitle(QStringLiteral("Edit Database"));
    setFixedSize(TwipsToPixels(8550), TwipsToPixels(4410));
    setAutoFillBackground(true);

    fmeEditData = new QGroupBox(QStringLiteral("Edit Data in Database"), this);
    lsvCurrentRecord = new QTreeWidget(fmeEditData);
    lsvCurrentRecord->setObjectName(QStringLiteral("lsvCurrentRecord"));

    // No button takes Enter: it ends the value being edited.
    auto makeButton = [](const QString& caption, const char* name, QWidget* parent) {
        QPushButton* button = NamedButton(parent, caption, name);
        button->setAutoDefault(false);
        return button;
    };
    cmdMoveFirst = makeButton(QStringLiteral("|<"), "cmdMoveFirst", fmeEditData);
    cmdMovePrevious = makeButton(QStringLiteral("<"), "cmdMovePrevious", fmeEditData);
    cmdMoveNext = makeButton(QStringLiteral(">"), "cmdMoveNext", fmeEditData);
    cmdMoveLast = makeButton(QStringLiteral(">|"), "cmdMoveLast", fmeEditData);
    for (QPushButton* button : {cmdMoveFirst, cmdMovePrevious, cmdMoveNext, cmdMoveLast})
        button->setFixedWidth(TwipsToPixels(480));
    txtCurrentRecord = new QLineEdit(fmeEditData);
    txtCurrentRecord->setObjectName(QStringLiteral("txtCurrentRecord"));
    txtCurrentRecord->setAlignment(Qt::AlignRight);
    txtCurrentRecord->setReadOnly(true);
    txtCurrentRecord->setFixedWidth(TwipsToPixels(900));
    lblTotalRecord = new QLabel(fmeEditData);
    lblTotalRecord->setObjectName(QStringLiteral("lblTotalRecord"));

    txtModifiedValue = new QLineEdit(lsvCurrentRecord->viewport());
    txtModifiedValue->setObjectName(QStringLiteral("txtModifiedValue"));

    cmdNewRecord = makeButton(QStringLiteral("&New Record"), "cmdNewRecord", fmeEditData);
    cmdDuplicate = makeButton(QStringLiteral("Du&plicate"), "cmdDuplicate", fmeEditData);
    cmdDelete = makeButton(QStringLiteral("&Delete"), "cmdDelete", fmeEditData);
    chkTag = new QCheckBox(QStringLiteral("Ta&g"), fmeEditData);
    chkTag->setObjectName(QStringLiteral("chkTag"));
    cmdTagAll = makeButton(QStringLiteral("&Tag All"), "cmdTagAll", fmeEditData);
    cmdUntagAll = makeButton(QStringLiteral("&Untag All"), "cmdUntagAll", fmeEditData);
    cmdHelp = HiddenHelpButton(this);
    for (QWidget* never : std::initializer_list<QWidget*>{chkTag, cmdTagAll, cmdUntagAll})
        never->setVisible(false);
    cmdClose = makeButton(QStringLiteral("Close"), "cmdClose", this);
    cmdCancel = makeButton(QStringLiteral("Cancel"), "cmdCancel", this);

    auto* navigation = new QHBoxLayout;
    navigation->addWidget(cmdMoveFirst);
    navigation->addWidget(cmdMovePrevious);
    navigation->addWidget(txtCurrentRecord);
    navigation->addWidget(cmdMoveNext);
    navigation->addWidget(cmdMoveLast);
    navigation->addWidget(lblTotalRecord);
    navigation->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(lsvCurrentRecord, 1);
    left->addLayout(navigation);
    auto* side = new QVBoxLayout;
    side->addWidget(cmdNewRecord);
    side->addWidget(cmdDuplicate);
    side->addWidget(cmdDelete);
    side->addStretch();
    auto* frameLayout = new QHBoxLayout(fmeEditData);
    frameLayout->addLayout(left, 1);
    frameLayout->addLayout(side);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdClose);
    bottom->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fmeEditData, 1);
    layout->addLayout(bottom);

    auto command = [this](QPushButton* button, const char* procedure, void (frmEditDB::*body)()) {
        connect(button, &QPushButton::clicked, this, [this, procedure, body] { Command(procedure, body); });
    };
    command(cmdMoveFirst, "cmdMoveFirst_Click", &frmEditDB::MoveFirst);
    command(cmdMovePrevious, "cmdMovePrevious_Click", &frmEditDB::MovePrevious);
    command(cmdMoveNext, "cmdMoveNext_Click", &frmEditDB::MoveNext);
    command(cmdMoveLast, "cmdMoveLast_Click", &frmEditDB::MoveLast);
    command(cmdNewRecord, "cmdNewRecord_Click", &frmEditDB::NewRecord);
    command(cmdDuplicate, "cmdDuplicate_Click", &frmEditDB::Duplicate);
    command(cmdDelete, "cmdDelete_Click", &frmEditDB::DeleteRecord);
    connect(cmdClose, &QPushButton::clicked, this, &frmEditDB::cmdClose_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEditDB::cmdCancel_Click);
    connect(lsvCurrentRecord, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { lsvCurrentRecord_ItemClick(item); });

    // Leaving the box for another control of the window checks its value
    // first; so does a key that moves the focus on.
    for (QPushButton* button : {cmdMoveFirst, cmdMovePrevious, cmdMoveNext, cmdMoveLast, cmdNewRecord, cmdDuplicate,
                                cmdDelete, cmdClose, cmdCancel})
        button->installEventFilter(this);
    lsvCurrentRecord->viewport()->installEventFilter(this);
    lsvCurrentRecord->installEventFilter(this);
    txtModifiedValue->installEventFilter(this);

    // Load.
    InitializeMembersVariables();
    txtModifiedValue->hide();
    LoadFieldsData();
}

void frmEditDB::InitializeMembersVariables()
{
    Guarded(Procedure("InitializeMembersVariables"), ErrorOrigin::Elsewhere, [&] {
        lsvCurrentRecord->setRootIsDecorated(false);
        lsvCurrentRecord->setAllColumnsShowFocus(true);
        lsvCurrentRecord->setSelectionMode(QAbstractItemView::SingleSelection);
        lsvCurrentRecord->setHeaderLabels({QStringLiteral("Field"), QStringLiteral("Value")});
        lsvCurrentRecord->header()->setSectionsMovable(false);
        lsvCurrentRecord->setColumnWidth(ColField, TwipsToPixels(2540));
        lsvCurrentRecord->setColumnWidth(ColValue, TwipsToPixels(2540));
        lsvCurrentRecord->header()->setStretchLastSection(true);
    });
}

void frmEditDB::showEvent(QShowEvent* event)
{
    EnableMainWindow(false);
    QDialog::showEvent(event);
}

void frmEditDB::reject()
{
    // Escape is the Cancel button.
    cmdCancel_Click();
}

void frmEditDB::Unload()
{
    if (m_hub)
        m_hub->SetBanner(QStringLiteral("00.gif"));
    intDbFormMode = 1;
    done(QDialog::Accepted);
    // Over the wizard the main window stays disabled until the wizard closes.
    if (!m_hub)
        EnableMainWindow(true);
}

void frmEditDB::LoadFieldsData()
{
    Guarded(Procedure("LoadFieldsData"), ErrorOrigin::Elsewhere, [&] {
        clsFields& data = Records();
        if (data.RecordCount() == 0) {
            data.AddNewDummy();
            data.MoveFirst();
        }
        if (data.CurrentRecord() == 0)
            data.MoveFirst();
        // The row the user was on stays selected from record to record.
        const int row = lsvCurrentRecord->currentIndex().row();
        lsvCurrentRecord->clear();
        for (const FieldRef& field : data.AllFields()) {
            auto* item = new QTreeWidgetItem(lsvCurrentRecord);
            item->setText(ColField, field->FieldName());
            item->setText(ColValue, field->FieldData(data.CurrentRecord()));
        }
        if (QTreeWidgetItem* item = lsvCurrentRecord->topLevelItem(row))
            lsvCurrentRecord->setCurrentItem(item);
        txtCurrentRecord->setText(QString::number(data.CurrentRecord()));
        lblTotalRecord->setText(QStringLiteral("of ") + QString::number(data.RecordCount()));
    });
}

void frmEditDB::Command(const char* procedure, void (frmEditDB::*body)())
{
    if (!txtModifiedValue_Validate())
        return;
    bool done = false;
    Guarded(Procedure(procedure), ErrorOrigin::Elsewhere, [&] {
        (this->*body)();
        done = true;
    });
    if (done)
        LoadFieldsData();
}

void frmEditDB::MoveFirst()
{
    Records().MoveFirst();
}

void frmEditDB::MovePrevious()
{
    Records().MovePrevious();
}

void frmEditDB::MoveNext()
{
    Records().MoveNext();
}

void frmEditDB::MoveLast()
{
    Records().MoveLast();
}

void frmEditDB::NewRecord()
{
    clsFields& data = Records();
    data.AddNewDummy();
    data.MoveLast();
}

void frmEditDB::Duplicate()
{
    clsFields& data = Records();
    const int32_t r = data.CurrentRecord();
    data.AddNewDummy();
    const int32_t n = data.RecordCount();
    for (int32_t i = n - 1; i >= r + 1; --i)
        data.SwapRecord(i, i + 1);
    for (const FieldRef& field : data.AllFields())
        field->SetFieldData(r + 1, field->FieldData(r));
    data.MoveNext();
}

void frmEditDB::DeleteRecord()
{
    clsFields& data = Records();
    data.DeleteRecord(data.CurrentRecord());
}

void frmEditDB::lsvCurrentRecord_ItemClick(QTreeWidgetItem* item)
{
    Guarded(Procedure("lsvCurrentRecord_ItemClick"), ErrorOrigin::Elsewhere, [&] {
        if (item)
            StartEdit(item, item->text(ColValue), true);
    });
}

void frmEditDB::StartEdit(QTreeWidgetItem* item, const QString& startText, bool selectAll)
{
    m_editRow = lsvCurrentRecord->indexOfTopLevelItem(item);
    lsvCurrentRecord->setCurrentItem(item);
    const QRect row = lsvCurrentRecord->visualItemRect(item);
    txtModifiedValue->setGeometry(lsvCurrentRecord->header()->sectionViewportPosition(ColValue), row.top(),
                                  lsvCurrentRecord->columnWidth(ColValue), row.height());
    txtModifiedValue->setText(startText);
    txtModifiedValue->show();
    if (selectAll)
        txtModifiedValue->selectAll();
    else
        txtModifiedValue->end(false);
    txtModifiedValue->setFocus();
}

bool frmEditDB::txtModifiedValue_Validate()
{
    if (m_editRow < 0)
        return true;
    bool accepted = false;
    Guarded(Procedure("txtModifiedValue_Validate"), ErrorOrigin::Elsewhere, [&] {
        const FieldRef field = objDbFields->MyField(m_editRow + 1);
        const std::optional<QString> checked =
            CheckedValue(field->FieldType(), field->FieldDecimalPlaces(), txtModifiedValue->text());
        if (!checked) {
            Prompts::MsgBox(QStringLiteral("Data type mismatch"), Prompts::vbCritical,
                            QStringLiteral("txtModifiedValue_Validate"));
            return;
        }
        txtModifiedValue->setText(*checked);
        txtModifiedValue->hide();
        if (QTreeWidgetItem* item = lsvCurrentRecord->topLevelItem(m_editRow))
            item->setText(ColValue, *checked);
        field->SetFieldData(objDbFields->CurrentRecord(), *checked);
        m_editRow = -1;
        accepted = true;
    });
    if (!accepted)
        txtModifiedValue->setFocus();
    return accepted;
}

void frmEditDB::txtModifiedValue_KeyPress(int keyAscii)
{
    Guarded(Procedure("txtModifiedValue_KeyPress"), ErrorOrigin::Elsewhere, [&] {
        if (keyAscii == 13 && txtModifiedValue_Validate())
            lsvCurrentRecord->setFocus();
    });
}

bool frmEditDB::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtModifiedValue && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            txtModifiedValue_KeyPress(13);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return !txtModifiedValue_Validate();
        case Qt::Key_Escape:
            // Escape leaves the value as it was.
            txtModifiedValue->hide();
            m_editRow = -1;
            lsvCurrentRecord->setFocus();
            return true;
        default:
            return false;
        }
    }
    if (watched == lsvCurrentRecord && event->type() == QEvent::KeyPress && m_editRow < 0) {
        // On the list, Enter or F2 edits the selected value and a typed
        // character starts a new one.
        const auto* key = static_cast<QKeyEvent*>(event);
        QTreeWidgetItem* item = lsvCurrentRecord->currentItem();
        if (!item)
            return false;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_F2) {
            lsvCurrentRecord_ItemClick(item);
            return true;
        }
        const QString typed = key->text();
        if (typed.size() == 1 && typed.at(0).isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            StartEdit(item, typed, false);
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress && m_editRow >= 0 && watched != txtModifiedValue) {
        // A refused value keeps the focus: the press goes nowhere.
        return !txtModifiedValue_Validate();
    }
    return QDialog::eventFilter(watched, event);
}

bool frmEditDB::AppendData()
{
    bool written = false;
    Guarded(Procedure("AppendData"), ErrorOrigin::Elsewhere, [&] {
        clsFields& records = Records();
        // Records that were neither loaded from this database nor entered
        // for it never replace its rows.
        if (!SamePath(strFieldsSource, strDbFilename))
            throw RuntimeError(ADODB::Err::IllegalOperation,
                               QStringLiteral("The records shown do not belong to the database '%1'; nothing was "
                                              "written to it.")
                                   .arg(strDbFilename));
        ADODisconnect();
        ADOConnect(WhenUnreachable::Report);
        if (!blDbConnected)
            return;
        NamingFile(strDbFilename, [&] { WriteLabelTable(*cnnMergeDb, records); });
        NoteFileChanged(strDbFilename);
        records.MoveLast();
        written = true;
    });
    return written;
}

void frmEditDB::cmdClose_Click()
{
    if (!txtModifiedValue_Validate())
        return;
    // A write-back that failed keeps the editor open on the records, so
    // that the value the database refused can be put right.
    if (!AppendData())
        return;
    Unload();
}

void frmEditDB::cmdCancel_Click()
{
    if (!txtModifiedValue_Validate())
        return;
    Unload();
}
