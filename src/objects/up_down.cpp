/*
 * Keeps a whole number within a range and moves it by one for an arrow click or for an Up or Down
 * key press in a watched text box. Both inputs end in step(), the one place that emits Change,
 * while SetRange and SetValue write the value directly.
 */
#include "objects/up_down.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

UpDown::UpDown(QWidget* parent) : QWidget(parent)
{
    auto arrow = [this](Qt::ArrowType type, const char* name) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setArrowType(type);
        button->setAutoRepeat(true);
        // Without this a click on an arrow would take the keyboard focus out of the text box.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        button->setFixedWidth(16);
        return button;
    };
    m_up = arrow(Qt::UpArrow, "up");
    m_down = arrow(Qt::DownArrow, "down");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_up);
    column->addWidget(m_down);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    connect(m_up, &QToolButton::clicked, this, [this] { step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
}

void UpDown::SetRange(int min, int max)
{
    m_min = min;
    // std::clamp needs ordered bounds, so SetRange(5, 3) gives the range 5 to 5.
    m_max = std::max(min, max);
    m_value = std::clamp(m_value, m_min, m_max);
}

void UpDown::SetValue(int value)
{
    m_value = std::clamp(value, m_min, m_max);
}

void UpDown::SetBuddy(QLineEdit* box)
{
    box->installEventFilter(this);
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            if (isEnabled())
                step(key == Qt::Key_Up ? 1 : -1);
            // The key is consumed even while the arrows are disabled.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::step(int by)
{
    // At 100 in a range of 0 to 100, a step of 1 clamps back to 100 and nothing is emitted.
    const int next = std::clamp(m_value + by, m_min, m_max);
    if (next == m_value)
        return;
    m_value = next;
    emit Change();
}
