/*
 * Shows one picture over the whole window with four invisible areas on it, and turns mouse events
 * into another picture or the start of a choice. The picture label and the areas both send their
 * events through eventFilter, which calls MouseOver on a move and imgChoice_Click on a left
 * release.
 */
#include "project/frmWizard.h"
#include "core/main_module.h"
#include "project/frmNewDesign.h"
#include "project/frmNewTemplate.h"
#include "project/label_project.h"
#include "project/start_screen_layout.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

frmWizard::frmWizard(LabelProject& project, QWidget* mainWindow)
    : MainWindowDialog(mainWindow, QStringLiteral("frmWizard"), QStringLiteral("Marquill Wizard")), m_project(project)
{
    using namespace StartScreenLayout;
    setWindowFlag(Qt::FramelessWindowHint);
    setFixedSize(PictureSize);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(QPoint(0, 0), PictureSize));
    // Without tracking, Qt sends moves just while a button is held down, and a plain hover would
    // not change the picture.
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);
    for (int i = 0; i < static_cast<int>(imgChoice.size()); ++i) {
        imgChoice[i] = new QWidget(this);
        imgChoice[i]->setObjectName(QStringLiteral("imgChoice%1").arg(i));
        imgChoice[i]->setGeometry(Choices[i].area);
        imgChoice[i]->setAttribute(Qt::WA_TranslucentBackground);
        imgChoice[i]->setCursor(Qt::PointingHandCursor);
        imgChoice[i]->setToolTip(QString::fromLatin1(Choices[i].caption));
        imgChoice[i]->setMouseTracking(true);
        imgChoice[i]->installEventFilter(this);
    }
    showPicture(MainModule::strAppPath + QStringLiteral("pic/wiz0.jpg"));

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

bool frmWizard::eventFilter(QObject* watched, QEvent* event)
{
    // A widget that is none of the areas gives the end position, 4, and so fails the test on the
    // next line.
    const int hotSpot = static_cast<int>(std::find(imgChoice.begin(), imgChoice.end(), watched) - imgChoice.begin());
    const bool onHotSpot = hotSpot < static_cast<int>(imgChoice.size());
    if (event->type() == QEvent::MouseMove && (onHotSpot || watched == Image1)) {
        MouseOver(onHotSpot ? hotSpot : -1);
    } else if (event->type() == QEvent::MouseButtonRelease && onHotSpot) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Qt sends the release to the widget that took the press even when the pointer has left
        // it, so dragging off an area before letting go starts nothing.
        if (mouse->button() == Qt::LeftButton && imgChoice[hotSpot]->rect().contains(mouse->position().toPoint())) {
            imgChoice_Click(hotSpot);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmWizard::MouseOver(int hotSpot)
{
    // The background, -1, gives wiz0.jpg and area 2 gives wiz3.jpg.
    showPicture(MainModule::strAppPath + QStringLiteral("pic/wiz%1.jpg").arg(hotSpot + 1));
}

void frmWizard::showPicture(const QString& path)
{
    // Moving within one area reads nothing again.
    if (path == m_shownPicture)
        return;
    // Kept even if the file cannot be read, so a missing picture is not tried again on each move.
    m_shownPicture = path;
    Image1->setPixmap(QPixmap(path));
    emit PictureLoaded(path);
}

void frmWizard::imgChoice_Click(int hotSpot)
{
    switch (hotSpot) {
    case 0:
        // The dialog keeps the main window disabled and enables it itself.
        HandOverMainWindow();
        ShowNewDesignDialog(m_project, mainWindow());
        break;
    case 1:
        HandOverMainWindow();
        ShowNewTemplateDialog(m_project, mainWindow());
        break;
    case 2:
        m_project.openFile();
        break;
    case 3:
        if (mainWindow())
            mainWindow()->close();
        break;
    // An index outside 0 to 3 starts nothing and keeps the start screen open.
    default:
        return;
    }
    close();
}
