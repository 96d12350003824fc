/*
 * Offers the products of the product table in an editable box, shows the chosen one's picture,
 * detail and orientation, and opens its blank project. The record set m_products is shared by most
 * steps: its current record supplies the detail row and the sheet layout, so it has to be moved
 * before they are read. A choice runs from Combo1_Click through the picture and the record move to
 * fillDetail and setLayoutOptions, which set MainModule::sheetLayout and MainModule::blLandscape
 * for the rest of the program. Both ADO objects stay open until the dialog is done with.
 */
#include "project/frmNewTemplate.h"

#include "core/error_handler.h"
#include "core/main_module.h"
#include "core/project_files.h"
#include "core/sheet_layout.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A page drawn upright or on its side, with a folded corner.
QPixmap orientationPicture(bool landscape)
{
    const QSize size = landscape ? QSize(30, 22) : QSize(22, 30);
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset keeps the whole pen width inside the pixmap: upright, 22 x 30, the page runs from
    // 1.5 to 20.5 across and from 1.5 to 28.5 down.
    const QRectF page = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1.5, 1.5, -1.5, -1.5);
    const double fold = 6;
    QPolygonF outline;
    // Five points, because the top right corner is cut off by the fold; the polyline below adds
    // the two inner edges of the flap.
    outline << page.topLeft() << QPointF(page.right() - fold, page.top()) << QPointF(page.right(), page.top() + fold)
            << page.bottomRight() << page.bottomLeft();
    p.setPen(QPen(QColor(0x44, 0x55, 0x6A), 1.2));
    p.setBrush(Qt::white);
    p.drawPolygon(outline);
    p.drawPolyline(QPolygonF{QPointF(page.right() - fold, page.top()),
                             QPointF(page.right() - fold, page.top() + fold),
                             QPointF(page.right(), page.top() + fold)});
    p.setPen(QPen(QColor(0x2F, 0x66, 0x90), 1.4));
    // Upright, the lines fall at 10.5, 14.5, 18.5 and 22.5, as the next would pass the limit of
    // 25.5. On its side the limit is 17.5, which leaves two.
    for (double y = page.top() + 9; y < page.bottom() - 3; y += 4)
        p.drawLine(QPointF(page.left() + 4, y), QPointF(page.right() - 4, y));
    return pixmap;
}

// A product code names a file beside the product table; a typed code that
// names a path somewhere else is no product.
void requirePlainFileName(const QString& code)
{
    // An empty box is refused as well, before it could turn into the bare name ".lbi".
    if (code.isEmpty() || code.contains(u'/') || code.contains(u'\\') || code == QLatin1String(".")
        || code == QLatin1String(".."))
        throw RuntimeError(ErrNo::FileNotFound, QStringLiteral("No label product \"%1\".").arg(code));
}

} // namespace

frmNewTemplate::frmNewTemplate(LabelProject& project, QWidget* mainWindow)
    : NewProjectDialog(project, mainWindow, QStringLiteral("frmNewTemplate"), QStringLiteral("Select Blank Label"))
{

    fraLabel = new QGroupBox(QStringLiteral("Marquill Label"), this);
    fraLabel->setObjectName(QStringLiteral("fraLabel"));
    Combo1 = new QComboBox(fraLabel);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    // A typed code must not become an item: Combo1_Click takes an item's index as the position of
    // its record, so the box has to keep the order and the number of the records.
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
    // The toggled signal is already connected, so this check flips MainModule::blLandscape once;
    // setLayoutOptions sets it to false when a product is shown.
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
    // Qt sends activated for a choice by the user, not for setCurrentIndex, which is why
    // loadProducts sets up the first product itself.
    connect(Combo1, &QComboBox::activated, this, &frmNewTemplate::Combo1_Click);

    loadProducts();
}

frmNewTemplate::~frmNewTemplate()
{
    // Covers a dialog destroyed without a close event.
    closeProducts();
}

void frmNewTemplate::loadProducts()
{
    // A product table that cannot be read leaves the dialog empty; Open
    // then fails with its own report.
    Guarded(QStringLiteral("NewTemplate.Form_Load"), ErrorOrigin::Elsewhere, [&] {
        m_connection.Open(ProjectFiles::ConnectionString(ProjectFiles::ProductTable()),
                          QString(), QString());
        // In ADO a keyset cursor gives a real record count and can move backwards; the count test
        // and the returns to the first record depend on that.
        m_products.Open(QStringLiteral("productinfo"), m_connection, ADODB::adOpenKeyset, ADODB::adLockOptimistic);
        // With no records there is no current one to read, so the picture, the detail and the
        // orientation are left alone.
        if (m_products.RecordCount() <= 0)
            return;
        for (m_products.MoveFirst(); !m_products.EndOfFile(); m_products.MoveNext())
            Combo1->addItem(m_products.Fields()["productcode"].Value().toString());
        // The loop ended past the last record; fillDetail and setLayoutOptions need a current one,
        // the same as the item selected next.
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
    imgPreview->setPixmap(QPixmap(ProjectFiles::BlankTemplate(productcode + QStringLiteral(".jpg"))));
}

void frmNewTemplate::fillDetail()
{
    lvwDetail->clear();
    const ADODB::Fields fields = m_products.Fields();
    new QTreeWidgetItem(lvwDetail, {fields["productcode"].Value().toString(), fields["labelnum"].Value().toString(),
                                    fields["size"].Value().toString()});
}

void frmNewTemplate::Combo1_Click(int index)
{
    Guarded(QStringLiteral("NewTemplate.Combo1_Click"), ErrorOrigin::Elsewhere, [&] {
        showProductPicture(Combo1->itemText(index));
        // The record is found by position: index 2 means the first record and two moves on. The
        // picture needs just the code, but the detail and the layout read the record, so they come
        // after the move.
        m_products.MoveFirst();
        for (int i = 0; i < index; ++i)
            m_products.MoveNext();
        fillDetail();
        setLayoutOptions();
    });
}

void frmNewTemplate::setLayoutOptions()
{
    GetTemplateDetail();
    const SheetLayout& layout = MainModule::sheetLayout;
    // A square label is the same either way up, so its options are disabled and their pictures
    // hidden.
    const bool oblong = layout.dblLabelW != layout.dblLabelH;
    for (int i = 0; i < 2; ++i) {
        optLayout[i]->setEnabled(oblong);
        imgLayout[i]->setVisible(oblong);
    }
    fraLayout->setEnabled(oblong);
    // A label 50 wide and 80 high checks Portrait, one 80 wide and 50 high checks Landscape.
    if (oblong)
        optLayout[layout.dblLabelH > layout.dblLabelW ? 0 : 1]->setChecked(true);
    // Has to come last, since a check that changes above fires optLayout_Click and flips the flag.
    // From here on false stands for the product's own orientation.
    MainModule::blLandscape = false;
}

// Flips the flag instead of storing which option is checked, so true means turned from the
// product's own orientation. For a label higher than wide that is Landscape, for a wider one
// Portrait; choosing the first option again brings it back to false.
void frmNewTemplate::optLayout_Click()
{
    MainModule::blLandscape = !MainModule::blLandscape;
}

// Writes the program-wide layout, not a copy, so the values stay there after the dialog has gone.
void frmNewTemplate::GetTemplateDetail()
{
    Guarded(QStringLiteral("NewTemplate.GetTemplateDetail"), ErrorOrigin::Elsewhere, [&] {
        ReadSheetLayout(m_products.Fields(), SheetLayoutRow::ProductInfo, MainModule::sheetLayout);
    });
}

void frmNewTemplate::btnSelect_Click(int index)
{
    Guarded(QStringLiteral("NewTemplate.btnSelect_Click"), ErrorOrigin::Elsewhere, [&] {
        showMainWindow();
        if (index == 0) {
            // The text and not the index, so that a typed code counts too.
            const QString productcode = Combo1->currentText();
            // A refused code throws before the tables are closed, so the record set is still open
            // for another choice.
            requirePlainFileName(productcode);
            GetTemplateDetail();
            openAsNewProject(ProjectFiles::BlankTemplate(productcode + QStringLiteral(".lbi")), true);
        }
        // The closeEvent that follows from close() calls this again and finds nothing open.
        closeProducts();
        close();
    });
}

// May be called repeatedly: the button, closeEvent and the destructor all do so, and the State
// tests turn later calls into nothing. The record set is closed first because it works through the
// connection.
void frmNewTemplate::closeProducts()
{
    if (m_products.State() == ADODB::adStateOpen)
        m_products.Close();
    if (m_connection.State() == ADODB::adStateOpen)
        m_connection.Close();
}

void frmNewTemplate::closeEvent(QCloseEvent* event)
{
    closeProducts();
    NewProjectDialog::closeEvent(event);
}

frmNewTemplate* ShowNewTemplateDialog(LabelProject& project, QWidget* mainWindow)
{
    auto* dialog = new frmNewTemplate(project, mainWindow);
    dialog->show();
    return dialog;
}
