#pragma once
// Looking at a PDF file as a reader would, with poppler's tools: its pages,
// their size, and where the dark marks on a page lie.

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The number of pages, 0 when the file is no PDF poppler can read.
int PdfPageCount(const QString& path);

// The size of a page in millimetres.
QSizeF PdfPageSizeMm(const QString& path, int page);

// The page (1-based) rendered in grey at `dpi`; a null image on failure.
QImage RenderPdfPage(const QString& path, int page, int dpi);

// The box, in millimetres from the page's top-left corner, around the dark
// pixels of a rendering at `dpi` that lie inside `searchMm`; an empty box when
// there are none.
QRectF DarkBoxMm(const QImage& page, int dpi, const QRectF& searchMm = QRectF(0, 0, 1e6, 1e6));
