#pragma once
// Placing the saved barcode picture on the active drawing.

class frmBarcode;

namespace drawctl {
class DrawCtl;
}

// Adds the picture file the dialog saved to the active drawing at the
// top-left corner, at the dialog's size in whole millimetres (width and
// height exchanged for a barcode turned 90 or 270 degrees), pinned and
// stretched to its box. DrawCtl1, the label view, does not paint while the
// picture goes in. Failures are reported under "insertBarcode".
void insertBarcode(const frmBarcode& form, drawctl::DrawCtl* DrawCtl1);
