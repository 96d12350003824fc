#include "mergedb/frmCreateDB.h"

#include "core/error_handler.h"
#include "core/main_module.h"
#include "core/twips.h"
#include "mergedb/form_controls.h"
#include "mergedb/frmEditDB.h"
#include "mergedb/frmEnterFieldParam.h"
#include "mergedb/merge_host.h"
#include "mergedb/merge_state.h"
#include "mergedb/merge_storage.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

using namespace MergeDb;

namespace {

QString Procedure(const char* name)
{
    return QStringLiteral("frmCreateDB.") + QString::fromLatin1(name);
}

QPushButton* PictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap picture)
{
    QPushButton* button = NamedButton(parent, QString(), name);
    button->setIcon(parent->style()->standardIcon(picture));
    button->setIconSize(QSize(32, 32));
    button->setFixedSize(TwipsToPixels(720), TwipsToPixels(720));
    return button;
}

// A frame holding a picture button and the text that explains it.
QLabel* Explained(QGroupBox* frame, QPushButton* button, const QString& text)
{
    auto* label = new QLabel(text, frame);
    label->setWordWrap(true);
    label->setBuddy(button);
    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(button, 0, Qt::AlignTop);
    layout->addWidget(label, 1);
    return label;
}

} // namespace

frmCreateDB::frmCreateDB() : QDialog(OwnerWindow(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmCreateDB"));
    setWindowTitle(QStringLiteral("Create New Database"));
    setFixedSize(TwipsToPixels(8535), TwipsToPixels(5850));
    setModal(false);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(TwipsToPixels(8295), TwipsToPixels(1300));
    Picture1->setFrameShape(QFrame::StyledPanel);

    fmeSelect = new QGroupBox(QStringLiteral("Select Create/Edit Database"), this);
    fmeCreateDB = new QGroupBox(QStringLiteral("Create New Database"), fmeSelect);
    fmeCreateDB->setObjectName(QStringLiteral("fmeCreateDB"));
    cmdCreateMDB = PictureButton(fmeCreateDB, "cmdCreateMDB", QStyle::SP_FileDialogNewFolder);
    cmdCreateMDB->setDefault(true);
    auto* createText = new QLabel(
        QStringLiteral("Enter a &name for your new database and specify the folder where you want to store it."),
        fmeCreateDB);
    createText->setWordWrap(true);
    createText->setBuddy(cmdCreateMDB);
    lblFileName = new QLabel(QStringLiteral("File:"), fmeCreateDB);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    lblFileName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    {
        auto* grid = new QGridLayout(fmeCreateDB);
        grid->addWidget(cmdCreateMDB, 0, 0, 2, 1, Qt::AlignTop);
        grid->addWidget(createText, 0, 1);
        grid->addWidget(lblFileName, 1, 1);
        grid->setColumnStretch(1, 1);
    }
    fmeEditDB = new QGroupBox(QStringLiteral("Edit Data in Exist Database"), fmeSelect);
    fmeEditDB->setObjectName(QStringLiteral("fmeEditDB"));
    cmdEditDB = NamedButton(fmeEditDB, QStringLiteral("Edit DB"), "cmdEditDB");
    cmdEditDB->setFixedSize(TwipsToPixels(960), TwipsToPixels(720));
    Explained(fmeEditDB, cmdEditDB,
              QStringLiteral("Enter your &data into the new fields to complete the database and to link it to the "
                             "document."));
    {
        auto* row = new QHBoxLayout(fmeSelect);
        row->addWidget(fmeCreateDB, 1);
        row->addWidget(fmeEditDB, 1);
    }

    fmeEnterFieldParam = new QGroupBox(QStringLiteral("2. Enter Field Names and Parameters"), this);
    fmeEnterFieldParam->setObjectName(QStringLiteral("fmeEnterFieldParam"));
    cmdEnterFieldParam = PictureButton(fmeEnterFieldParam, "cmdEnterFieldParam", QStyle::SP_FileDialogDetailedView);
    lblEnterFieldParam =
        Explained(fmeEnterFieldParam, cmdEnterFieldParam,
                  QStringLiteral("Create the &fields for your new database (i.e. name, address, etc.)"));
    lblEnterFieldParam->setObjectName(QStringLiteral("lblEnterFieldParam"));

    fmeEnterData = new QGroupBox(QStringLiteral("3. Enter Data"), this);
    fmeEnterData->setObjectName(QStringLiteral("fmeEnterData"));
    cmdEnterData = PictureButton(fmeEnterData, "cmdEnterData", QStyle::SP_FileDialogContentsView);
    lblEnterData = Explained(fmeEnterData, cmdEnterData,
                             QStringLiteral("Enter your &data into the new fields to complete the database and to "
                                            "link it to the document."));
    lblEnterData->setObjectName(QStringLiteral("lblEnterData"));

    cmdCancel = NamedButton(this, QStringLiteral("Close"), "cmdCancel");
    cmdCancel->setAutoDefault(false);
    cmdHelp = HiddenHelpButton(this);

    auto* steps = new QHBoxLayout;
    steps->addWidget(fmeEnterFieldParam);
    steps->addWidget(fmeEnterData);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdHelp);
    bottom->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(120));
    layout->addWidget(Picture1, 0, Qt::AlignHCenter);
    layout->addWidget(fmeSelect);
    layout->addLayout(steps);
    layout->addStretch();
    layout->addLayout(bottom);

    connect(cmdCreateMDB, &QPushButton::clicked, this, &frmCreateDB::cmdCreateMDB_Click);
    connect(cmdEditDB, &QPushButton::clicked, this, &frmCreateDB::cmdEditDB_Click);
    connect(cmdEnterFieldParam, &QPushButton::clicked, this, &frmCreateDB::cmdEnterFieldParam_Click);
    connect(cmdEnterData, &QPushButton::clicked, this, &frmCreateDB::cmdEnterData_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);

    // Load.
    m_editMode = intDbFormMode == 2;
    EnableMainWindow(false);
    blOpenOK = false;
    if (!m_editMode) {
        InitializeVariables();
        SetBanner(QStringLiteral("00.gif"));
    } else {
        // Editing works on the linked database; creating is the other
        // command's, and its steps would rebuild or delete that database.
        fmeCreateDB->setEnabled(false);
        EnableEnterFieldParam(false);
        EnableEnterData(false);
    }
}

frmCreateDB::~frmCreateDB()
{
    if (!m_unloaded)
        ReleaseRun();
}

void frmCreateDB::ReleaseRun()
{
    if (m_editMode)
        return;
    ClearAllVariables();
    blOpenOK = false;
    RestoreLink();
}

void frmCreateDB::InitializeVariables()
{
    Guarded(Procedure("InitializeVariables"), ErrorOrigin::Elsewhere, [&] {
        cdlSaveDB = DatabaseFileDialog();
        lblFileName->setText(QString());
        EnableEnterFieldParam(false);
        EnableEnterData(false);
        PutLinkAside();
        objDbFields = std::make_shared<clsFields>();
    });
}

void frmCreateDB::PutLinkAside()
{
    m_link = LinkedDatabase{cnnMergeDb, blDbConnected, strDbFilename, objDbFields, strFieldsSource};
    cnnMergeDb.reset();
    blDbConnected = false;
    strDbFilename.clear();
    strFieldsSource.clear();
    strChangedFiles.clear();
}

void frmCreateDB::RestoreLink()
{
    if (!m_link)
        return;
    LinkedDatabase link = std::move(*m_link);
    m_link.reset();
    cnnMergeDb = link.connection;
    blDbConnected = link.connected;
    strDbFilename = link.filename;
    objDbFields = link.fields;
    strFieldsSource = link.fieldsSource;
    // Records held for a file this run rewrote or replaced are read afresh.
    if (blDbConnected && FileChanged(strDbFilename))
        RetrieveDataFromDB(WhenUnreachable::OfferLinkChoices);
    strChangedFiles.clear();
}

void frmCreateDB::ClearAllVariables()
{
    DropConnections();
    objDbFields.reset();
}

void frmCreateDB::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        if (m_editMode)
            QTimer::singleShot(0, this, [this] { cmdEditDB_Click(); });
    }
}

void frmCreateDB::reject()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    ReleaseRun();
    EnableMainWindow(true);
    QDialog::reject();
    if (testAttribute(Qt::WA_DeleteOnClose))
        deleteLater();
}

void frmCreateDB::SetBanner(const QString& name)
{
    const QPixmap picture(MainModule::strAppPath + QStringLiteral("pic/") + name);
    // A missing picture leaves the banner empty; the steps work without it.
    Picture1->setPixmap(picture);
    Picture1->setProperty("banner", name);
}

void frmCreateDB::PlaceOverHub(QWidget* window) const
{
    const QRect hub = geometry();
    window->move(hub.x() + (hub.width() - window->width()) / 2,
                 hub.y() + hub.height() - window->height() - TwipsToPixels(45));
}

void frmCreateDB::EnableEnterFieldParam(bool enabled)
{
    fmeEnterFieldParam->setEnabled(enabled);
    cmdEnterFieldParam->setEnabled(enabled);
    lblEnterFieldParam->setEnabled(enabled);
}

void frmCreateDB::EnableEnterData(bool enabled)
{
    fmeEnterData->setEnabled(enabled);
    cmdEnterData->setEnabled(enabled);
    lblEnterData->setEnabled(enabled);
}

void frmCreateDB::CreateDatabaseX()
{
    Guarded(Procedure("CreateDatabaseX"), ErrorOrigin::Elsewhere, [&] {
        cdlSaveDB.DialogTitle = QStringLiteral("Save Access Database As");
        cdlSaveDB.FileName.clear();
        cdlSaveDB.ShowSave();
        const QString name = cdlSaveDB.FileName;
        blOpenOK = false;
        if (name.isEmpty())
            return;
        ADOX::Catalog catalog = CreateMergeDatabase(name);
        // A catalog from an earlier first step lets go of its file.
        CloseCatalog();
        catMergeDb = catalog;
        strDbConnect = ConnectionString(name);
        blOpenOK = true;
        lblFileName->setText(QStringLiteral("File: ") + name);
        EnableEnterFieldParam(true);
        strDbFilename = name;
        strFieldsSource = name;
    });
}

void frmCreateDB::cmdCreateMDB_Click()
{
    SetBanner(QStringLiteral("01.gif"));
    CreateDatabaseX();
    if (!blOpenOK)
        return;
    RunFieldStep();
}

void frmCreateDB::cmdEnterFieldParam_Click()
{
    RunFieldStep();
}

void frmCreateDB::RunFieldStep()
{
    bool confirmed = false;
    {
        frmEnterFieldParam panel(this);
        PlaceOverHub(&panel);
        confirmed = panel.exec() == QDialog::Accepted;
    }
    if (confirmed) {
        SetBanner(QStringLiteral("03.gif"));
        ShowRecordEditor();
    }
    if (blOpenOK)
        EnableEnterData(true);
    else
        close();
}

void frmCreateDB::cmdEnterData_Click()
{
    ShowRecordEditor();
}

void frmCreateDB::ShowRecordEditor()
{
    frmEditDB editor(this);
    PlaceOverHub(&editor);
    editor.exec();
}

void frmCreateDB::cmdEditDB_Click()
{
    Guarded(Procedure("cmdEditDB_Click"), ErrorOrigin::Elsewhere, [&] {
        SetBanner(QStringLiteral("20.gif"));
        // The database this run made, or the one connected with its records
        // in memory, is edited as it is.
        if (blOpenOK || (blDbConnected && objDbFields && SamePath(strFieldsSource, strDbFilename))) {
            if (m_editMode)
                EnableEnterData(true);
            ShowRecordEditor();
            return;
        }
        const QString name = cdlSaveDB.OpenDatabase();
        if (name.isEmpty())
            return;
        if (!LoadMergeDatabase(name, WhenUnreachable::Report))
            return;
        if (m_editMode)
            EnableEnterData(true);
        ShowRecordEditor();
    });
}
