/*
 * Shows a frameless box that closes itself once another window becomes active. ShowAbout creates,
 * centres and activates it, changeEvent closes it, and WA_DeleteOnClose then frees it, so no
 * pointer to it is kept.
 */
#include "core/frmAbout.h"

#include "core/twips.h"
#include "core/window_owner.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

frmAbout::frmAbout(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwipsToPixels(6510), TwipsToPixels(2580));
    // The white Window colour set below is painted because the box fills its own background.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    auto* layout = new QHBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setFixedSize(TwipsToPixels(1605), TwipsToPixels(1440));
    picture->setPixmap(QApplication::windowIcon().pixmap(picture->size()));
    picture->setScaledContents(true);
    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("Label1"));
    text->setText(QStringLiteral("Marquill Version 1.0 build 1052\n\nLast updated 24 September 2003\n\n"
                                 "Marquill Engine Version 1.0 build 1052"));
    layout->addWidget(picture);
    layout->addWidget(text, 1);
}

void frmAbout::ShowAbout(QWidget* owner)
{
    auto* about = new frmAbout(WindowOwner::OwnerOf(owner));
    // The size is fixed in the constructor, so the centre is right before the box is shown.
    if (QScreen* screen = QApplication::primaryScreen())
        about->move(screen->geometry().center() - about->rect().center());
    about->show();
    // The box has to be active first, since changeEvent closes it on losing activation.
    about->activateWindow();
}

void frmAbout::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Another window was clicked: the box goes away.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        close();
}
