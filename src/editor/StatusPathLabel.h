#pragma once
// The first panel of the status bar, which names the project file. A path
// can be longer than the screen is wide: the panel never asks for more room
// than the bar gives it, shows as much of the text as fits with "…" in the
// middle, and holds the whole text in its tool tip.

#include <QLabel>

class StatusPathLabel : public QLabel {
    Q_OBJECT
public:
    explicit StatusPathLabel(QWidget* parent = nullptr);

    // The whole text; what is shown is shortened to the panel's width.
    void setFullText(const QString& text);
    QString fullText() const { return m_fullText; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showFitted();

    QString m_fullText;
};
