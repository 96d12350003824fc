#include "core/frmMyDialog.h"

#include "core/cmn_dialog.h"
#include "core/error_handler.h"
#include "core/main_module.h"
#include "core/master_drawing.h"
#include "drawctl/widgets/drawctl.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <cmath>

namespace {

// Picture2 keeps this much room inside the frame, on every side.
constexpr int AreaMargin = 5;

} // namespace

frmMyDialog::frmMyDialog(QWidget* openDialog) : QWidget(openDialog)
{
    setObjectName(QStringLiteral("frmMyDialog"));
    // Clicks and the wheel go to the dialog beneath; no key reaches it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();

    Frame1 = new QGroupBox(QStringLiteral("Preview"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Picture2 = new QFrame(Frame1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setFrameShape(QFrame::StyledPanel);
    Picture2->setFrameShadow(QFrame::Sunken);
    Image1 = new QLabel(Picture2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    drawPreView = new drawctl::DrawCtl(Frame1);
    drawPreView->setObjectName(QStringLiteral("drawPreView"));
    drawPreView->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(20);

    resize(CmnDialog::PreviewWidth, 269);
}

void frmMyDialog::ShowPicturePreview()
{
    Picture2->show();
    Image1->show();
    drawPreView->hide();
}

void frmMyDialog::ShowDrawingPreview()
{
    Picture2->hide();
    Image1->hide();
    drawPreView->show();
}

void frmMyDialog::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Tab passes the preview by, whatever its canvas made of its parts.
    for (QWidget* part : findChildren<QWidget*>())
        part->setFocusPolicy(Qt::NoFocus);
}

void frmMyDialog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmMyDialog::Form_Resize()
{
    Guarded(QStringLiteral("frmMyDialog.Form_Resize"), ErrorOrigin::Elsewhere, [&] {
        Frame1->setGeometry(rect());
        const QRect area = Frame1->contentsRect().adjusted(AreaMargin, AreaMargin, -AreaMargin, -AreaMargin);
        Picture2->setGeometry(area);
        drawPreView->setGeometry(area);
        SizeImage();
    });
}

QSize frmMyDialog::PictureSize() const
{
    if (m_picture.IsNull())
        return {};
    if (!m_picture.Raster().isNull())
        return m_picture.Raster().size();
    // A scalable picture at its own size on a 96 dpi screen.
    const QSizeF mm = m_picture.SizeMm();
    return QSize(static_cast<int>(std::lround(mm.width() * 96 / 25.4)),
                 static_cast<int>(std::lround(mm.height() * 96 / 25.4)));
}

void frmMyDialog::LoadImage(const QString& path)
{
    Guarded(QStringLiteral("frmMyDialog.LoadImage"), ErrorOrigin::Elsewhere, [&] {
        Image1->hide();
        m_picture = drawctl::Picture();
        if (!path.isEmpty())
            m_picture = drawctl::Picture::LoadFile(path);
        SizeImage();
        Image1->show();
    });
}

void frmMyDialog::SizeImage()
{
    Guarded(QStringLiteral("frmMyDialog.SizeImage"), ErrorOrigin::Elsewhere, [&] {
        const QRect area = Picture2->contentsRect();
        const QSize own = PictureSize();
        if (own.isEmpty()) {
            Image1->setPixmap(QPixmap());
            Image1->setGeometry(area);
            return;
        }
        // Fitted without enlarging: a picture larger than the area, in
        // either direction, is scaled down to fit it whole.
        QSize shown = own;
        if (own.width() > area.width() || own.height() > area.height())
            shown = own.scaled(area.size(), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        Image1->setGeometry(area.left() + area.width() / 2 - shown.width() / 2,
                            area.top() + area.height() / 2 - shown.height() / 2, shown.width(), shown.height());
        QPixmap pixmap(shown);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        m_picture.Paint(painter, QRectF(QPointF(0, 0), QSizeF(shown)), false);
        painter.end();
        Image1->setPixmap(pixmap);
    });
}

void frmMyDialog::LoadMaster(const QString& path)
{
    drawPreView->setRedrawEnabled(false);
    try {
        const std::optional<QByteArray> stored = MasterDrawing::Read(path);
        if (stored && stored->isEmpty())
            drawPreView->ActivePage().Objects().Clear();
        else if (stored)
            drawPreView->LoadFromMemory(*stored);
    } catch (const RuntimeError& error) {
        // Browsing past a file that is no project must not stop the user
        // with a message: the preview shows nothing, the log keeps why.
        drawPreView->ActivePage().Objects().Clear();
        MainModule::WriteErrorLog(ErrorHandler::LogText(QStringLiteral("CmnDialog.CdlgHook"), error));
    }
    // A picture of the label, not an editor: no guides, grid, rulers or
    // scroll bars.
    const drawctl::Window window = drawPreView->ActiveWindow();
    const drawctl::Environment env = window.Environment();
    env.SetValue(QStringLiteral("ShowGuidelines"), false);
    env.setShowGrid(false);
    for (const char* bar : {"ShowHorizontalRuler", "ShowVerticalRuler", "ShowHorizontalScrollBar",
                            "ShowVerticalScrollBar"})
        env.SetValue(QString::fromLatin1(bar), false);
    window.Fit(drawctl::FitMode::WholePage);
    window.RefreshWindow();
    drawPreView->setRedrawEnabled(true);
    drawPreView->Refresh();
}
