/*
 * Lets the user pick a picture file, places it on the active drawing scaled to the page, and hands
 * a bitmap copy to the picture store. insertImage runs the steps in order: the size is converted
 * and scaled first, then the object is added, and the copy is written last because its store entry
 * needs the new object's id.
 */
#include "objects/insert_image.h"

#include "core/cmn_dialog.h"
#include "core/draw_adapter.h"
#include "core/error_handler.h"
#include "core/main_module.h"
#include "core/sheet_layout.h"
#include "core/twips.h"
#include "drawctl/widgets/drawctl.h"
#include "runtime/conversion.h"
#include "runtime/runtime_error.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace {

// At 15 twips a pixel this is 600 pixels.
constexpr double LargePictureTwips = 9000;
constexpr int OpenDialogFlags = 5;

// One fixed file that each insertion overwrites. The folder is appended without a separator, so
// strAppPath has to end with one.
QString reducedCopyPath()
{
    return MainModule::strAppPath + QStringLiteral("temp/tshrink.tmp");
}

// Puts the canvas's unit mode back however the insertion ends.
class UnitModeKept {
public:
    explicit UnitModeKept(drawctl::DrawCtl& canvas) : m_canvas(canvas), m_saved(canvas.UnitMode()) {}
    ~UnitModeKept() { m_canvas.setUnitMode(m_saved); }
    UnitModeKept(const UnitModeKept&) = delete;
    UnitModeKept& operator=(const UnitModeKept&) = delete;

private:
    drawctl::DrawCtl& m_canvas;
    qint32 m_saved;
};

// The picture drawn at r times its size into a bitmap file.
void writeReducedCopy(const drawctl::Picture& picture, const QString& path)
{
    const QSizeF twips = PictureTwips(picture);
    const double r = ReducedCopyFactor(twips, MainModule::sheetLayout.intLabelPerSheet);
    // At least one pixel a side: a very thin picture could otherwise round to zero, and an image
    // without pixels cannot be saved.
    const QSize pixels(std::max(1, TwipsToPixels(r * twips.width())), std::max(1, TwipsToPixels(r * twips.height())));
    QImage thumb(pixels, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so whatever the picture leaves unpainted needs this
    // white ground.
    thumb.fill(Qt::white);
    QPainter painter(&thumb);
    picture.Paint(painter, QRectF(QPointF(0, 0), QSizeF(pixels)), false);
    painter.end();
    // The previous insertion's copy is removed first, and a failed save throws, so the picture
    // store is not handed an older picture.
    QFile::remove(path);
    if (!thumb.save(path, "BMP"))
        throw RuntimeError(ErrNo::PathFileAccessError, QStringLiteral("%1 cannot be written.").arg(path));
}

} // namespace

QSize ScaleToPage(const QSize& page, const QSizeF& picture)
{
    const double w = picture.width();
    const double h = picture.height();
    // Written as a negation so that a size that is not a number is refused along with zero and
    // negative ones.
    if (!(w > 0) || !(h > 0))
        throw RuntimeError(ErrNo::InvalidPicture);
    const int PW = page.width();
    const int PH = page.height();
    double s;
    // On a page of 210 by 297 a picture of 100 by 50 gets s = 2.1 and becomes 210 by 105. One of
    // 50 by 100 gets 4.2 and becomes 210 by 420, higher than the page.
    if (PW < PH)
        s = PW / w;
    else if (PH < PW)
        s = PH / h;
    else
        s = h < w ? PW / w : PH / h;
    return QSize(Runtime::CLng(s * w), Runtime::CLng(s * h));
}

double ReducedCopyFactor(const QSizeF& twips, int labelsPerSheet)
{
    if (twips.width() <= LargePictureTwips && twips.height() <= LargePictureTwips)
        return 1;
    // Without a sheet layout there is nothing to reduce for.
    if (labelsPerSheet < 1)
        return 1;
    // With 20 labels a sheet the factor is 0.5; with 10 or fewer the quotient is 1 or more and the
    // picture keeps its size.
    return std::min(1.0, 10.0 / labelsPerSheet);
}

// A picture with pixels is measured by them, so 200 pixels make 3000 twips; one without goes by
// its millimetres, 25.4 of which make 1440 twips.
QSizeF PictureTwips(const drawctl::Picture& picture)
{
    if (!picture.Raster().isNull())
        return QSizeF(picture.Raster().size()) * TwipsPerPixel;
    return picture.SizeMm() * (1440 / 25.4);
}

void insertImage(const InsertImageContext& context)
{
    Guarded(QStringLiteral("insertImage"), ErrorOrigin::MainWindow, [&] {
        const QString path = CmnDialog::ShowOpen(context.owner, {{QStringLiteral("Image files "),
                                                                  QStringLiteral("*.bmp;*.gif;*.jpg")}},
                                                 OpenDialogFlags, CmnDialog::InsertImageTitle, true);
        if (path.isEmpty())
            return;
        if (!context.DrawCtl1)
            throw RuntimeError(ErrNo::ObjectNotSet);

        const CanvasesOff canvasesOff(context.DrawEnable);
        const drawctl::Picture picture = drawctl::Picture::LoadFile(path);

        QSize placed;
        {
            // HiMetric mode is needed only for the conversion. The block ends before AddPicture,
            // so the object is added with the canvas back in its own unit mode.
            const UnitModeKept unitMode(*context.DrawCtl1);
            context.DrawCtl1->setUnitMode(drawctl::UnitMode::HiMetric);
            double w = picture.Width();
            double h = picture.Height();
            context.DrawCtl1->ActiveWindow().ConvertSize(w, h);
            const QSize page(Runtime::CLng(DrawAdapter::pdPage.Width()), Runtime::CLng(DrawAdapter::pdPage.Height()));
            placed = ScaleToPage(page, QSizeF(w, h));
        }
        const drawctl::DrawObject object =
            DrawAdapter::pdObjects.AddPicture(picture, 0, 0, placed.width(), placed.height());
        object.Protection().setPinned(true);

        writeReducedCopy(picture, reducedCopyPath());
        if (context.WriteImgDB)
            context.WriteImgDB(reducedCopyPath(), context.label, object.ObjectId());
    });
}
