/*
 * Shows one sheet image in a label that stretches it to whatever size the caller gives the label.
 */
#include "printing/frmPagePreview.h"

#include <QLabel>
#include <QPixmap>

frmPagePreview::frmPagePreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPagePreview"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->move(0, 0);
}

void frmPagePreview::SetImage1Picture(const QImage& picture)
{
    // Kept as an image so that Image1Picture returns it unscaled.
    m_shown = picture;
    if (picture.isNull())
        Image1->clear();
    else
        Image1->setPixmap(QPixmap::fromImage(picture));
}
