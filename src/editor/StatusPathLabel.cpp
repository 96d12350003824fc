/*
 * Keeps the whole text apart from the shortened one on screen; setting a text and resizing both
 * end in showFitted, which cuts the stored text anew.
 */
#include "editor/StatusPathLabel.h"

#include <QFontMetrics>

StatusPathLabel::StatusPathLabel(QWidget* parent) : QLabel(parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void StatusPathLabel::setFullText(const QString& text)
{
    m_fullText = text;
    setToolTip(text);
    showFitted();
}

QSize StatusPathLabel::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

QSize StatusPathLabel::sizeHint() const
{
    return {0, QLabel::sizeHint().height()};
}

void StatusPathLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    showFitted();
}

void StatusPathLabel::showFitted()
{
    // A panel narrower than its margins gives a negative room, which counts as zero.
    const int room = contentsRect().width() - 2 * margin();
    setText(fontMetrics().elidedText(m_fullText, Qt::ElideMiddle, std::max(room, 0)));
}
