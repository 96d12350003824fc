#pragma once
// Inserting a picture: the user picks a bitmap, GIF or JPEG file in the Open
// dialog with its preview; the picture goes onto the active drawing at the
// top-left corner, scaled to the page, and a copy of it, reduced for large
// pictures, goes into the project's picture store under the label and the
// new object's id.

#include "core/main_window_calls.h"

#include <QSize>
#include <QSizeF>
#include <cstdint>

class QWidget;

namespace drawctl {
class DrawCtl;
class Picture;
} // namespace drawctl

// What insertImage needs of the main window.
struct InsertImageContext {
    QWidget* owner = nullptr;               // the Open dialog's owner
    drawctl::DrawCtl* DrawCtl1 = nullptr;   // converts the picture's size
    int16_t label = 0;                      // intCurSelectTab - 1: 0 for the master
    DrawEnableFunction DrawEnable;
    WriteImgDBFunction WriteImgDB;
};

void insertImage(const InsertImageContext& context);

// The size a picture of `picture` drawing units takes on a page of `page`
// whole drawing units: it fills the page's shorter side (the height on a
// square page unless the picture is wider than high), keeping its
// proportions, each side rounded halves to even. It is not clipped.
QSize ScaleToPage(const QSize& page, const QSizeF& picture);

// The reduced copy: a picture wider or higher than 9000 twips is stored at
// 10 / labelsPerSheet of its size (never enlarged), a smaller one at its
// own size.
double ReducedCopyFactor(const QSizeF& twips, int labelsPerSheet);

// A picture's size in twips as a picture box takes it: 15 twips a pixel.
QSizeF PictureTwips(const drawctl::Picture& picture);
