#pragma once
// The label tabs of the main window: a tab bar that stays quick with
// thousands of tabs. A tab bar lays every tab out again whenever one is
// added, asking each tab for its size; here each caption's size is measured
// once and remembered, so building the tabs of a large project takes a
// moment instead of seconds.

#include <QHash>
#include <QTabBar>

class LabelTabStrip : public QTabBar {
    Q_OBJECT
public:
    explicit LabelTabStrip(QWidget* parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    void changeEvent(QEvent* event) override;

private:
    // The size of a tab by its caption, for the font and style in use.
    mutable QHash<QString, QSize> m_sizes;
};
