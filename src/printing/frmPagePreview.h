#pragma once
// The sheet inside the preview window, without a border: Image1 shows the
// sheet image stretched to the window's size; PictureTemp, never shown,
// receives the sheet while it is rendered.

#include <QImage>
#include <QWidget>

class QLabel;

class frmPagePreview : public QWidget {
    Q_OBJECT
public:
    explicit frmPagePreview(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QImage PictureTemp;

    // Image1's picture: the sheet image, or none.
    void SetImage1Picture(const QImage& picture);
    QImage Image1Picture() const { return m_shown; }

private:
    QImage m_shown;
};
