#include "editor/LabelTabStrip.h"

#include <QEvent>

LabelTabStrip::LabelTabStrip(QWidget* parent) : QTabBar(parent) {}

QSize LabelTabStrip::tabSizeHint(int index) const
{
    // Every tab looks alike but for its caption, so its size follows from
    // the caption alone (the minimum size asks with the shortened caption).
    const QString caption = tabText(index);
    auto known = m_sizes.constFind(caption);
    if (known == m_sizes.constEnd())
        known = m_sizes.insert(caption, QTabBar::tabSizeHint(index));
    return *known;
}

void LabelTabStrip::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_sizes.clear();
    QTabBar::changeEvent(event);
}
