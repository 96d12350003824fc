/*
 * Gives the format dialogs their live preview on top of the document's undo stack. The constructor
 * notes the selection and the stack's index; each preview goes back to that index and applies the
 * derived dialog's values afresh, so previews replace each other instead of piling up. Run shows
 * the dialog, goes back to the index on Cancel and clears a preview left as a redo step. The
 * colour button and the sample picture used by the dialogs are here too.
 */
#include "drawctl/widgets/dialogs/format_dialog.h"

#include "drawctl/colors.h"
#include "drawctl/renderer.h"
#include "drawctl/widgets/drawctl.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QUndoCommand>
#include <QVBoxLayout>

namespace drawctl {

// ---- ColorButton ------------------------------------------------------------

ColorButton::ColorButton(OleColor color, const QString& objectName, QWidget* parent)
    : QPushButton(parent), m_color(color)
{
    setObjectName(objectName);
    setMinimumWidth(90);
    SetColor(color);
    connect(this, &QPushButton::clicked, this, &ColorButton::Choose);
}

void ColorButton::SetColor(OleColor color)
{
    // The constructor has already stored the colour, so its own call here paints the swatch
    // without a signal. Picking the same colour again is silent too.
    const bool changed = color != m_color;
    m_color = color;
    QPixmap swatch(36, 14);
    swatch.fill(ToQColor(color));
    {
        // The inner block ends the painter before the pixmap is copied into the icon.
        QPainter p(&swatch);
        p.setPen(palette().color(QPalette::Shadow));
        p.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    }
    setIcon(QIcon(swatch));
    setIconSize(swatch.size());
    setText(ToQColor(color).name().toUpper());
    if (changed)
        emit ColorChanged();
}

void ColorButton::Choose()
{
    QColorDialog dialog(ToQColor(m_color), this);
    dialog.setObjectName(QStringLiteral("colorDialog"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted)
        SetColor(FromQColor(dialog.selectedColor()));
}

// ---- FormatDialog -----------------------------------------------------------

QPixmap SamplePicture(const ObjectData& sample, const QSize& pixels)
{
    QPixmap picture(pixels);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The sample's box plus a margin fills the picture, at one scale for both directions.
    const QRectF box = sample.box.normalized().adjusted(-2, -2, 2 + sample.shadow.offsetX, 2 + sample.shadow.offsetY);
    // With no shadow offset a 30 x 16 box grows to 34 x 20; in 200 x 96 pixels the scale is the
    // smaller of 5.88 and 4.8, so 4.8.
    const double scale = std::min(pixels.width() / box.width(), pixels.height() / box.height());
    p.translate(pixels.width() / 2.0, pixels.height() / 2.0);
    p.scale(scale, scale);
    p.translate(-box.center());
    PaintObjects(p, {sample}, scale);
    return picture;
}

FormatDialog::FormatDialog(DrawCtl& canvas, const QString& title, const QString& objectName, const QString& stepName)
    : QDialog(&canvas), m_canvas(canvas), m_stepName(stepName), m_ids(canvas.document().Selection()),
      m_startIndex(canvas.document().UndoStack().index()), m_form(new QFormLayout), m_sample(new QLabel)
{
    setObjectName(objectName);
    setWindowTitle(title);
    // The first selected id must still name an object in the document, since the result is
    // dereferenced. Without a selection the style stays that of a default object.
    if (!m_ids.isEmpty())
        m_current = *canvas.document().Find(m_ids.first());
    m_sample->setObjectName(QStringLiteral("sample"));
    m_sample->setFrameShape(QFrame::StyledPanel);
    m_sample->setAlignment(Qt::AlignCenter);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_form);
    layout->addWidget(m_sample);
    layout->addWidget(buttons);
}

FormatDialog::~FormatDialog() = default;

ObjectData FormatDialog::SampleShape() const
{
    ObjectData sample = m_current;
    sample.typeCode = ShapeCode::Rectangle;
    sample.rotation = 0;
    sample.children.clear();
    sample.points.clear();
    sample.box = QRectF(0, 0, 30, 16);
    sample.protection = {};
    return sample;
}

bool FormatDialog::Run()
{
    // This waits until Run because it calls Apply and SampleShape, whose overrides in the derived
    // dialog cannot be reached from the base constructor.
    UpdateSample();
    const bool kept = exec() == QDialog::Accepted;
    if (!kept)
        m_canvas.document().UndoStack().setIndex(m_startIndex);
    DropUndonePreview();
    // OK without any change leaves the index where it started, so that returns false as well.
    return kept && m_canvas.document().UndoStack().index() > m_startIndex;
}

void FormatDialog::UpdateSample()
{
    ObjectData sample = SampleShape();
    Apply(sample);
    m_sample->setPixmap(SamplePicture(sample, QSize(200, 96)));
}

void FormatDialog::Preview()
{
    UpdateSample();
    Document& doc = m_canvas.document();
    // The previous preview goes, the new one comes as the one step above
    // where the dialog started.
    doc.UndoStack().setIndex(m_startIndex);
    m_previewed = true;
    doc.Modify(m_ids, m_stepName, [this](ObjectData& o) { Apply(o); }, true);
}

void FormatDialog::DropUndonePreview()
{
    QUndoStack& stack = m_canvas.document().UndoStack();
    // Without a preview the redo steps from before the dialog are left alone, and an index above
    // the start means the step was kept.
    if (!m_previewed || stack.index() != m_startIndex || !stack.canRedo())
        return;
    // Pushing a step that is obsolete from the start drops the undone
    // preview from the history without adding anything.
    auto* nothing = new QUndoCommand;
    nothing->setObsolete(true);
    // The stack owns the command and deletes it during the push, so it must not be used
    // afterwards.
    stack.push(nothing);
}

} // namespace drawctl
