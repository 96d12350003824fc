/*
 * Two dialogs let the user start a project from a stock file: one picks a product from a database
 * table, the other a design from a folder tree. Both end the same way: the chosen file is copied
 * over the working copy, its path and the orientation flag go into MainModule, and LoadLabelFile
 * reads them from there. The product dialog keeps its table open for as long as it is shown, and
 * the table's current record supplies the detail row and the sheet measurements. The main window
 * is shown again before the load but enabled only when the dialog closes.
 */
#include "project/new_project_dialogs.h"
#include "runtime/conversion.h"
#include "core/error_handler.h"
#include "runtime/file_system.h"
#include "project/label_project.h"
#include "core/main_module.h"
#include "core/sheet_layout.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString blankFolder()
{
    return MainModule::strAppPath + QStringLiteral("Template/Blank/");
}

QString preDesignFolder()
{
    return MainModule::strAppPath + QStringLiteral("Template/Pre-Design/");
}

// A page drawn upright or on its side, with a folded corner.
QPixmap orientationPicture(bool landscape)
{
    const QSize size = landscape ? QSize(30, 22) : QSize(22, 30);
    QPixmap pixmap(size);
    // A new pixmap of a given size starts with undefined contents, so it is cleared before
    // anything is painted.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset of 1.5 leaves room for the 1.2 wide outline, which would otherwise be cut off at
    // the pixmap's edge.
    const QRectF page = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1.5, 1.5, -1.5, -1.5);
    const double fold = 6;
    QPolygonF outline;
    outline << page.topLeft() << QPointF(page.right() - fold, page.top()) << QPointF(page.right(), page.top() + fold)
            << page.bottomRight() << page.bottomLeft();
    p.setPen(QPen(QColor(0x44, 0x55, 0x6A), 1.2));
    p.setBrush(Qt::white);
    p.drawPolygon(outline);
    p.drawPolyline(QPolygonF{QPointF(page.right() - fold, page.top()),
                             QPointF(page.right() - fold, page.top() + fold),
                             QPointF(page.right(), page.top() + fold)});
    p.setPen(QPen(QColor(0x2F, 0x66, 0x90), 1.4));
    // The text lines start below the fold and stop 3 short of the bottom edge. Upright, the page
    // runs from 1.5 to 28.5, giving lines at 10.5, 14.5, 18.5 and 22.5; on its side it ends at
    // 20.5, which leaves 10.5 and 14.5.
    for (double y = page.top() + 9; y < page.bottom() - 3; y += 4)
        p.drawLine(QPointF(page.left() + 4, y), QPointF(page.right() - 4, y));
    return pixmap;
}

// A product code names a file beside the product table; a typed code that
// names a path somewhere else is no product.
void requirePlainFileName(const QString& code)
{
    // The caller puts the code between the blank folder and ".lbi", so it has to be a single name:
    // "A12" passes, "x/A12" does not. The throw comes before the copy, so a refused code leaves
    // the working copy as it was.
    if (code.isEmpty() || code.contains(u'/') || code.contains(u'\\') || code == QLatin1String(".")
        || code == QLatin1String(".."))
        throw RuntimeError(ErrNo::FileNotFound, QStringLiteral("No label product \"%1\".").arg(code));
}

void enableMainWindow(QWidget* mainWindow)
{
    if (mainWindow)
        mainWindow->setEnabled(true);
}

void showMainWindow(QWidget* mainWindow)
{
    if (mainWindow)
        mainWindow->show();
}

QPushButton* selectButton(QDialog* dialog, int index, const QString& caption)
{
    auto* button = new QPushButton(caption, dialog);
    button->setObjectName(QStringLiteral("btnSelect%1").arg(index));
    return button;
}

} // namespace

// ---- frmNewTemplate --------------------------------------------------------

frmNewTemplate::frmNewTemplate(LabelProject& project, QWidget* mainWindow)
    : QDialog(nullptr, Qt::Dialog), m_project(project), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("frmNewTemplate"));
    setWindowTitle(QStringLiteral("Select Blank Label"));
    setAttribute(Qt::WA_DeleteOnClose);

    fraLabel = new QGroupBox(QStringLiteral("Marquill Label"), this);
    fraLabel->setObjectName(QStringLiteral("fraLabel"));
    Combo1 = new QComboBox(fraLabel);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    // Typed text must not become an item: Combo1_Click uses the item index as the record number,
    // and an extra item would break that match.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setMinimumWidth(150);
    auto* productCaption = new QLabel(QStringLiteral("Product"), fraLabel);
    productCaption->setBuddy(Combo1);

    fraLayout = new QGroupBox(QStringLiteral("Layout"), fraLabel);
    fraLayout->setObjectName(QStringLiteral("fraLayout"));
    auto* layoutGrid = new QGridLayout(fraLayout);
    const std::array<QString, 2> orientations{QStringLiteral("Portrait"), QStringLiteral("Landscape")};
    for (int i = 0; i < 2; ++i) {
        optLayout[i] = new QRadioButton(orientations[i], fraLayout);
        optLayout[i]->setObjectName(QStringLiteral("optLayout%1").arg(i));
        imgLayout[i] = new QLabel(fraLayout);
        imgLayout[i]->setObjectName(QStringLiteral("imgLayout%1").arg(i));
        imgLayout[i]->setPixmap(orientationPicture(i == 1));
        imgLayout[i]->setFixedSize(34, 34);
        imgLayout[i]->setAlignment(Qt::AlignCenter);
        layoutGrid->addWidget(imgLayout[i], i, 0);
        layoutGrid->addWidget(optLayout[i], i, 1);
        // Only a change of choice counts: the chosen option clicked again
        // turns nothing.
        connect(optLayout[i], &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                optLayout_Click();
        });
    }
    // The handler is already connected, so this call flips blLandscape once. setLayoutOptions puts
    // it back to false when the first product is shown.
    optLayout[0]->setChecked(true);
    layoutGrid->setColumnStretch(2, 1);

    auto* labelGrid = new QGridLayout(fraLabel);
    labelGrid->addWidget(productCaption, 0, 0);
    labelGrid->addWidget(Combo1, 0, 1);
    labelGrid->addWidget(fraLayout, 1, 0, 1, 2);
    labelGrid->setRowStretch(2, 1);

    auto* fraPreview = new QGroupBox(QStringLiteral("Preview"), this);
    fraPreview->setObjectName(QStringLiteral("fraPreview"));
    imgPreview = new QLabel(fraPreview);
    imgPreview->setObjectName(QStringLiteral("imgPreview"));
    imgPreview->setScaledContents(true);
    imgPreview->setFixedSize(170, 240); // an A4 sheet's proportions
    auto* previewLayout = new QVBoxLayout(fraPreview);
    previewLayout->addWidget(imgPreview, 0, Qt::AlignCenter);

    auto* fraDetail = new QGroupBox(QStringLiteral("Product Detail"), this);
    fraDetail->setObjectName(QStringLiteral("fraDetail"));
    lvwDetail = new QTreeWidget(fraDetail);
    lvwDetail->setObjectName(QStringLiteral("lvwDetail"));
    lvwDetail->setHeaderLabels({QStringLiteral("Product Code"), QStringLiteral("Label / Sheet"), QStringLiteral("Size")});
    lvwDetail->setRootIsDecorated(false);
    lvwDetail->setSelectionMode(QAbstractItemView::NoSelection);
    lvwDetail->setFocusPolicy(Qt::NoFocus);
    lvwDetail->setFixedHeight(52);
    lvwDetail->setColumnWidth(0, 95);
    lvwDetail->setColumnWidth(1, 90);
    auto* detailLayout = new QVBoxLayout(fraDetail);
    detailLayout->addWidget(lvwDetail);

    btnSelect[0] = selectButton(this, 0, QStringLiteral("Open"));
    btnSelect[1] = selectButton(this, 1, QStringLiteral("Cancel"));
    btnSelect[0]->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSelect[0]);
    buttons->addWidget(btnSelect[1]);

    auto* left = new QVBoxLayout;
    left->addWidget(fraLabel, 1);
    left->addWidget(fraDetail);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addWidget(fraPreview);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(top);
    whole->addLayout(buttons);
    setFixedWidth(600);

    for (int i = 0; i < 2; ++i)
        connect(btnSelect[i], &QPushButton::clicked, this, [this, i] { btnSelect_Click(i); });
    // activated comes from the user's picks only, not from setCurrentIndex, so loadProducts has to
    // show the first product itself.
    connect(Combo1, &QComboBox::activated, this, &frmNewTemplate::Combo1_Click);

    loadProducts();
}

frmNewTemplate::~frmNewTemplate()
{
    closeProducts();
}

void frmNewTemplate::loadProducts()
{
    // A product table that cannot be read leaves the dialog empty; Open
    // then fails with its own report.
    Guarded(QStringLiteral("NewTemplate.Form_Load"), ErrorOrigin::Elsewhere, [&] {
        m_project.strConnect = LabelProject::ProjectConnectionString(blankFolder() + QStringLiteral("prodinfo.lbi"));
        m_connection.Open(m_project.strConnect, QString(), QString());
        // RecordCount below needs a cursor that can count; a forward-only one would give -1.
        m_products.Open(QStringLiteral("productinfo"), m_connection, ADODB::adOpenKeyset, ADODB::adLockOptimistic);
        // MoveFirst fails on an empty recordset, so an empty table ends here with the dialog left
        // blank.
        if (m_products.RecordCount() <= 0)
            return;
        // Items are added in record order without sorting, so item i belongs to record i.
        // Combo1_Click relies on this.
        for (m_products.MoveFirst(); !m_products.EndOfFile(); m_products.MoveNext())
            Combo1->addItem(m_products.Fields()["productcode"].Value().toString());
        // The loop ends past the last record. fillDetail and setLayoutOptions read the current
        // one, so the recordset has to return to the record that item 0 stands for.
        m_products.MoveFirst();
        Combo1->setCurrentIndex(0);
        showProductPicture(Combo1->itemText(0));
        fillDetail();
        setLayoutOptions();
    });
}

void frmNewTemplate::showProductPicture(const QString& productcode)
{
    // A missing or damaged picture shows an empty preview.
    imgPreview->setPixmap(QPixmap(blankFolder() + productcode + QStringLiteral(".jpg")));
}

void frmNewTemplate::fillDetail()
{
    lvwDetail->clear();
    // Reads the record the recordset stands on, so callers position it first.
    const ADODB::Fields fields = m_products.Fields();
    new QTreeWidgetItem(lvwDetail, {fields["productcode"].Value().toString(), fields["labelnum"].Value().toString(),
                                    fields["size"].Value().toString()});
}

void frmNewTemplate::Combo1_Click(int index)
{
    Guarded(QStringLiteral("NewTemplate.Combo1_Click"), ErrorOrigin::Elsewhere, [&] {
        showProductPicture(Combo1->itemText(index));
        // Finds the record by counting from the start: index 0 stays on the first record, index 2
        // takes two steps to the third. The detail row and layout options are refreshed only after
        // the move, as both read the current record.
        m_products.MoveFirst();
        for (int i = 0; i < index; ++i)
            m_products.MoveNext();
        fillDetail();
        setLayoutOptions();
    });
}

void frmNewTemplate::setLayoutOptions()
{
    // The measurements of the current record must be in sheetLayout before the sides are compared.
    GetTemplateDetail();
    const SheetLayout& layout = MainModule::sheetLayout;
    // A square label looks the same either way, so its choice of orientation is disabled and the
    // pictures are hidden.
    const bool oblong = layout.dblLabelW != layout.dblLabelH;
    for (int i = 0; i < 2; ++i) {
        optLayout[i]->setEnabled(oblong);
        imgLayout[i]->setVisible(oblong);
    }
    fraLayout->setEnabled(oblong);
    // Preselects the label's own orientation: 100 wide by 50 high checks option 1, Landscape; 50
    // wide by 100 high checks option 0, Portrait.
    if (oblong)
        optLayout[layout.dblLabelH > layout.dblLabelW ? 0 : 1]->setChecked(true);
    // Has to come last, because setChecked above may have run optLayout_Click and flipped the
    // flag. False means the label as the product defines it, whichever option that is.
    MainModule::blLandscape = false;
}

void frmNewTemplate::optLayout_Click()
{
    // The flag tells whether the label is turned from its own orientation, not whether it is
    // landscape. For a label 100 by 50, Landscape is preselected with false; choosing Portrait
    // makes it true, and Landscape again makes it false. The option being unchecked also sends
    // toggled, but the connection ignores it, so each change flips the flag once.
    MainModule::blLandscape = !MainModule::blLandscape;
}

void frmNewTemplate::GetTemplateDetail()
{
    Guarded(QStringLiteral("NewTemplate.GetTemplateDetail"), ErrorOrigin::Elsewhere, [&] {
        ReadSheetLayout(m_products.Fields(), SheetLayoutRow::ProductInfo, MainModule::sheetLayout);
    });
}

void frmNewTemplate::btnSelect_Click(int index)
{
    Guarded(QStringLiteral("NewTemplate.btnSelect_Click"), ErrorOrigin::Elsewhere, [&] {
        showMainWindow(m_mainWindow);
        if (index == 0) {
            // Takes the text, not the item index, because the box is editable and a code can be
            // typed.
            const QString productcode = Combo1->currentText();
            requirePlainFileName(productcode);
            Runtime::FileCopy(blankFolder() + productcode + QStringLiteral(".lbi"), LabelProject::WorkingCopyPath());
            MainModule::strProjectFile = LabelProject::WorkingCopyPath();
            // Reads the measurements again from the current record. The table must still be open
            // here, which is why closeProducts waits until after the load.
            GetTemplateDetail();
            // The load takes the orientation chosen here.
            MainModule::blLandscapePreset = true;
            hide();
            m_project.LoadLabelFile(MainModule::strProjectFile);
        }
        // Cancel comes straight here, with the working copy and the project path untouched. A
        // failure thrown above skips these lines, so the dialog is not closed by it.
        closeProducts();
        close();
    });
}

void frmNewTemplate::closeProducts()
{
    // Runs from the button, the close event and the destructor, often more than once for the same
    // dialog. The state checks make repeated calls harmless and also cover a table that never
    // opened. The recordset is closed before the connection it uses.
    if (m_products.State() == ADODB::adStateOpen)
        m_products.Close();
    if (m_connection.State() == ADODB::adStateOpen)
        m_connection.Close();
}

void frmNewTemplate::closeEvent(QCloseEvent* event)
{
    // Reached by the buttons through close() and by the title bar alike, so the main window is
    // enabled again however the dialog is closed.
    closeProducts();
    enableMainWindow(m_mainWindow);
    QDialog::closeEvent(event);
}

// ---- frmNewDesign ----------------------------------------------------------

frmNewDesign::frmNewDesign(LabelProject& project, QWidget* mainWindow)
    : QDialog(nullptr, Qt::Dialog), m_project(project), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("frmNewDesign"));
    setWindowTitle(QStringLiteral("Select Pre-Design Label"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The fixed positions below fill this size with margins of 8: across, 8 + 169 + 8 + 471 + 8 =
    // 664; down, the buttons end at 382 + 28 = 410, plus 8 gives 418.
    setFixedSize(664, 418);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(8, 10, 169, 340); // 120, 150 twips; 2535 x 5100 twips
    QPalette red = List1->palette();
    red.setColor(QPalette::Text, Qt::red);
    List1->setPalette(red);

    ListView1 = new QListWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(185, 10, 471, 340);
    ListView1->setViewMode(QListView::IconMode);
    ListView1->setIconSize(QSize(135, 135));
    // Each cell is 172 high for an icon of 135, which leaves 37 for the file name under it.
    ListView1->setGridSize(QSize(150, 172));
    ListView1->setResizeMode(QListView::Adjust);
    ListView1->setMovement(QListView::Static);
    ListView1->setWordWrap(true);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);

    lblFolder = new QLabel(this);
    lblFolder->setObjectName(QStringLiteral("lblFolder"));
    lblFolder->setGeometry(8, 356, 648, 18);
    lblFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);

    btnSelect[0] = selectButton(this, 0, QStringLiteral("Open"));
    btnSelect[1] = selectButton(this, 1, QStringLiteral("Cancel"));
    btnSelect[0]->setGeometry(476, 382, 86, 28);
    btnSelect[1]->setGeometry(570, 382, 86, 28);
    btnSelect[0]->setDefault(true);

    for (int i = 0; i < 2; ++i)
        connect(btnSelect[i], &QPushButton::clicked, this, [this, i] { btnSelect_Click(i); });
    // Connected before loadGroups, whose setCurrentRow sends this signal and so fills the
    // thumbnails of the first group.
    connect(List1, &QListWidget::currentRowChanged, this, &frmNewDesign::List1_Click);
    connect(ListView1, &QListWidget::itemDoubleClicked, this, [this] { btnSelect_Click(0); });

    loadGroups();
}

void frmNewDesign::loadGroups()
{
    List1->clear();
    const QStringList groups =
        QDir(preDesignFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& group : groups) {
        // Shown in capitals, opened by the folder's own name.
        auto* item = new QListWidgetItem(GetFoldername(preDesignFolder() + group).toUpper(), List1);
        // The capitals shown would not find the folder where file names are case-sensitive, so
        // List1_Click builds the path from this copy.
        item->setData(Qt::UserRole, group);
    }
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

void frmNewDesign::List1_Click()
{
    // There is no current item while the list is empty, and then the folder and thumbnails stay as
    // they are.
    const QListWidgetItem* group = List1->currentItem();
    if (!group)
        return;
    // Kept for btnSelect_Click. The thumbnails are replaced along with it, so a selected file
    // always belongs to this folder.
    m_folder = preDesignFolder() + group->data(Qt::UserRole).toString();
    lblFolder->setText(m_folder);
    ListView1->clear();
    const QStringList files = QDir(m_folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        // The test is case-sensitive and uses the same text GetRidOfSurname cuts at, so every name
        // listed can be cut. The item's text stays the full file name because the design's name is
        // derived from it.
        if (!file.contains(QLatin1String(".jpg")))
            continue;
        // A missing or damaged thumbnail shows an empty icon.
        const QPixmap thumbnail = QPixmap(m_folder + u'/' + file)
                                      .scaled(ListView1->iconSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        new QListWidgetItem(QIcon(thumbnail), file, ListView1);
    }
}

void frmNewDesign::btnSelect_Click(int index)
{
    Guarded(QStringLiteral("frmNewDesign.btnSelect_Click"), ErrorOrigin::Elsewhere, [&] {
        showMainWindow(m_mainWindow);
        if (index == 0) {
            const QList<QListWidgetItem*> selected = ListView1->selectedItems();
            // Open without a selected thumbnail is reported as an error before any file is copied,
            // and the dialog stays open for another choice.
            if (selected.isEmpty())
                throw RuntimeError(ErrNo::ObjectNotSet);
            // The design lies beside its thumbnail under the same name: "Rose.jpg" leads to
            // "Rose.lbl" in the same folder.
            const QString source = m_folder + u'/' + GetRidOfSurname(selected.first()->text()) + QStringLiteral(".lbl");
            Runtime::FileCopy(source, LabelProject::WorkingCopyPath());
            MainModule::strProjectFile = LabelProject::WorkingCopyPath();
            // The load takes the orientation stored in the design.
            MainModule::blLandscapePreset = false;
            hide();
            m_project.LoadLabelFile(MainModule::strProjectFile);
        }
        close();
    });
}

QString frmNewDesign::GetFoldername(const QString& path) const
{
    QString rest = path;
    // Each pass drops everything up to the first slash, until the last part is left: "A/B/C"
    // becomes "B/C", then "C". A path ending in a slash would give an empty name.
    while (rest.contains(u'/'))
        rest = rest.mid(rest.indexOf(u'/') + 1);
    return rest;
}

QString frmNewDesign::GetRidOfSurname(const QString& text) const
{
    try {
        // Cuts at the first ".jpg", wherever it stands: "Rose.jpg" gives "Rose". A name without it
        // is reported here and comes back empty, so the caller sees no exception.
        const qsizetype end = text.indexOf(QLatin1String(".jpg"));
        if (end < 0)
            throw RuntimeError(ErrNo::InvalidProcedureCall);
        return text.left(end);
    } catch (...) {
        ErrorHandler::ReportCurrent(QStringLiteral("frmNewDesign.GetRidOfSurname"));
        return QString();
    }
}

void frmNewDesign::closeEvent(QCloseEvent* event)
{
    enableMainWindow(m_mainWindow);
    QDialog::closeEvent(event);
}

// ---- showing them ----------------------------------------------------------

frmNewTemplate* ShowNewTemplateDialog(LabelProject& project, QWidget* mainWindow)
{
    // show() returns at once, so the caller goes on while the dialog is open. The dialog has no
    // parent and deletes itself on closing; the returned pointer must not be used after that.
    auto* dialog = new frmNewTemplate(project, mainWindow);
    dialog->show();
    return dialog;
}

frmNewDesign* ShowNewDesignDialog(LabelProject& project, QWidget* mainWindow)
{
    // Lives by the same rule as the product dialog: it is freed by its own closing, not by the
    // caller.
    auto* dialog = new frmNewDesign(project, mainWindow);
    dialog->show();
    return dialog;
}
