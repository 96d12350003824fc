/*
 * Loads the picture file that the barcode dialog saved and places it on the active drawing while
 * the label view's painting is off. The inner block ends before Refresh, so painting is on again
 * when the view is asked to redraw.
 */
#include "objects/insert_barcode.h"
#include "objects/frmBarcode.h"

#include "core/draw_adapter.h"
#include "core/error_handler.h"
#include "drawctl/widgets/drawctl.h"
#include "drawctl/picture.h"
#include "runtime/conversion.h"

void insertBarcode(const frmBarcode& form, drawctl::DrawCtl* DrawCtl1)
{
    Guarded(QStringLiteral("insertBarcode"), ErrorOrigin::MainWindow, [&] {
        {
            // The label view paints again however the placing ends.
            const CanvasesOff paused([DrawCtl1](bool on) {
                if (DrawCtl1)
                    DrawCtl1->setRedrawEnabled(on);
            });
            const drawctl::Picture picture = drawctl::Picture::LoadFile(frmBarcode::PicturePath());
            const int16_t W = Runtime::CInt(form.barcodeW);
            const int16_t H = Runtime::CInt(form.barcodeH);
            // The sides change places for a turned barcode: one 40 wide and 15 high goes in 15
            // wide and 40 high.
            const bool turned = form.Turned();
            const drawctl::DrawObject placed =
                DrawAdapter::pdObjects.AddPicture(picture, 0, 0, turned ? H : W, turned ? W : H);
            placed.setPictureOption(false);
            placed.Protection().setPinned(true);
        }
        if (DrawCtl1)
            DrawCtl1->Refresh();
    });
}
