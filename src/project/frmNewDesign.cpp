/*
 * Lists the folders of the pre-design folder and the .jpg pictures of the chosen one, then opens
 * the design that belongs to the picked picture as a new project. Selecting a row in List1 drives
 * the rest: List1_Click sets m_folder and refills ListView1 from it. btnSelect_Click later joins
 * m_folder with the picked name, its ".jpg" replaced by ".lbl", so the folder and the pictures
 * have to change together.
 */
#include "project/frmNewDesign.h"

#include "core/error_handler.h"
#include "core/project_files.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

frmNewDesign::frmNewDesign(LabelProject& project, QWidget* mainWindow)
    : NewProjectDialog(project, mainWindow, QStringLiteral("frmNewDesign"), QStringLiteral("Select Pre-Design Label"))
{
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
    ListView1->setGridSize(QSize(150, 172));
    ListView1->setResizeMode(QListView::Adjust);
    ListView1->setMovement(QListView::Static);
    ListView1->setWordWrap(true);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);

    lblFolder = new QLabel(this);
    lblFolder->setObjectName(QStringLiteral("lblFolder"));
    lblFolder->setGeometry(8, 356, 648, 18);
    lblFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);

    btnSelect[0]->setGeometry(476, 382, 86, 28);
    btnSelect[1]->setGeometry(570, 382, 86, 28);

    // Button 0 opens the chosen design and button 1 just closes; a double click on a picture
    // counts as button 0.
    for (int i = 0; i < 2; ++i)
        connect(btnSelect[i], &QPushButton::clicked, this, [this, i] { btnSelect_Click(i); });
    connect(List1, &QListWidget::currentRowChanged, this, &frmNewDesign::List1_Click);
    connect(ListView1, &QListWidget::itemDoubleClicked, this, [this] { btnSelect_Click(0); });

    // Comes after the connections: selecting the first row in loadGroups fires List1_Click, which
    // fills the pictures for the first time.
    loadGroups();
}

void frmNewDesign::loadGroups()
{
    List1->clear();
    const QStringList groups =
        QDir(ProjectFiles::PreDesignFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& group : groups) {
        // Shown in capitals, opened by the folder's own name.
        auto* item = new QListWidgetItem(GetFoldername(ProjectFiles::PreDesignFolder() + group).toUpper(), List1);
        item->setData(Qt::UserRole, group);
    }
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

void frmNewDesign::List1_Click()
{
    const QListWidgetItem* group = List1->currentItem();
    // With no current row the folder and the pictures stay as they were.
    if (!group)
        return;
    m_folder = ProjectFiles::PreDesignFolder() + group->data(Qt::UserRole).toString();
    lblFolder->setText(m_folder);
    ListView1->clear();
    const QStringList files = QDir(m_folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        // The match minds upper and lower case, so "A.JPG" is left out. GetRidOfSurname searches
        // for the same text, so it can cut any name listed here.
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
        showMainWindow();
        if (index == 0) {
            const QList<QListWidgetItem*> selected = ListView1->selectedItems();
            // The throw skips close(), so Open without a picked picture does not end the dialog.
            if (selected.isEmpty())
                throw RuntimeError(ErrNo::ObjectNotSet);
            // The load takes the orientation stored in the design.
            openAsNewProject(m_folder + u'/' + GetRidOfSurname(selected.first()->text()) + QStringLiteral(".lbl"),
                             false);
        }
        close();
    });
}

QString frmNewDesign::GetFoldername(const QString& path) const
{
    QString rest = path;
    // Cuts up to the first slash until none is left: "a/b/c" becomes "b/c", then "c". A path that
    // ends in a slash gives "".
    while (rest.contains(u'/'))
        rest = rest.mid(rest.indexOf(u'/') + 1);
    return rest;
}

QString frmNewDesign::GetRidOfSurname(const QString& text) const
{
    // In "rose.jpg" the match is at 4, which leaves "rose".
    const qsizetype end = text.indexOf(QLatin1String(".jpg"));
    if (end < 0) {
        // Reported here and not thrown, so the caller goes on with an empty name.
        ErrorHandler::Report(QStringLiteral("frmNewDesign.GetRidOfSurname"), ErrorOrigin::Elsewhere,
                             std::make_exception_ptr(RuntimeError(ErrNo::InvalidProcedureCall)));
        return QString();
    }
    return text.left(end);
}

frmNewDesign* ShowNewDesignDialog(LabelProject& project, QWidget* mainWindow)
{
    auto* dialog = new frmNewDesign(project, mainWindow);
    dialog->show();
    return dialog;
}
