/*
 * Builds the preview's progress window, a single bar without text that fills the widget inside a
 * two-pixel margin and keeps Qt's default range here.
 */
#include "printing/frmProgress.h"

#include <QProgressBar>
#include <QVBoxLayout>

frmProgress::frmProgress(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(QStringLiteral("Preview Progress"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(ProgressBar1);
}
