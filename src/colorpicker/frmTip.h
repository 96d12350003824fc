#pragma once
// The small borderless window in which the colour palette shows the name of
// the cell under the pointer: tool-tip colours, the text centred in a box
// with a thin raised edge. It never takes the focus.

#include <QImage>
#include <QWidget>

class frmTip : public QWidget {
    Q_OBJECT
public:
    explicit frmTip(QWidget* parent = nullptr);

    // Clears the window, sizes it round `text` (8 pixels wider and 6 higher
    // than the text), draws the text, places the window's top-left corner at
    // `at` (screen pixels) and shows it in front without activating it.
    void ShowText(const QString& text, const QPoint& at);

    QString Text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QImage m_image;   // the window's drawing, kept between repaints
};
