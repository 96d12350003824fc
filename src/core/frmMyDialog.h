#pragma once
// The preview beside the Open dialog: a pane in the column the dialog keeps
// free on its right, part of the dialog itself, so it is shown, moved and
// stacked with it on every desktop. It takes no input (clicks and keys go
// past it, yet it paints as an enabled widget does, so the picture keeps its
// colours) and holds the frame "Preview" with the picture area Picture2 (the
// picture, fitted without enlarging, in Image1) and, over the same place,
// the drawing canvas drawPreView for the master label of a project file.

#include "drawctl/picture.h"

#include <QWidget>

class QFrame;
class QGroupBox;
class QLabel;
class QTimer;

namespace drawctl {
class DrawCtl;
}

class frmMyDialog : public QWidget {
    Q_OBJECT
public:
    // A pane of the Open dialog, created hidden.
    explicit frmMyDialog(QWidget* openDialog);

    QGroupBox* Frame1;
    QFrame* Picture2;
    QLabel* Image1;
    drawctl::DrawCtl* drawPreView;
    QTimer* Timer1;  // 20 ms

    // The picture preview or the drawing preview.
    void ShowPicturePreview();
    void ShowDrawingPreview();

    // Shows a picture file; "" empties the preview. A file that holds no
    // picture is reported and empties it too.
    void LoadImage(const QString& path);
    // Shows the master label of a project file, fitted to the canvas. A
    // file whose PicTable has no row leaves the drawing as it was; a file
    // that cannot be read as a project shows an empty drawing and writes one
    // line to the error log.
    void LoadMaster(const QString& path);

    // The picture loaded (the hidden picture box of the form), and its size
    // in screen pixels.
    const drawctl::Picture& Picture1() const { return m_picture; }
    QSize PictureSize() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void SizeImage();

    drawctl::Picture m_picture;
};
