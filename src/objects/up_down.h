#pragma once
// A pair of arrows that step a whole number within a range, shown beside the
// text box they serve (their buddy). The value is the arrows' own: the
// dialog decides what the box shows. Setting the value or the range from the
// program is silent; Change reports only the user's steps, by the arrows or
// by the Up and Down keys in the buddy box.

#include <QWidget>

class QLineEdit;
class QToolButton;

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    int Min() const { return m_min; }
    int Max() const { return m_max; }
    int Value() const { return m_value; }
    // The value is kept within the range.
    void SetRange(int min, int max);
    void SetValue(int value);
    void SetBuddy(QLineEdit* box);

    QToolButton* UpButton() const { return m_up; }
    QToolButton* DownButton() const { return m_down; }

signals:
    void Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step(int by);
    QToolButton* m_up;
    QToolButton* m_down;
    int m_min = 0;
    int m_max = 100;
    int m_value = 0;
};
