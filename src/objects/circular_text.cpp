/*
 * Lays a text round a circle as separate text objects and groups them. The text is cut into
 * visible characters, each character gets an angle, and the two geometry functions turn that angle
 * into a centre point and a rotation. The shared DrawAdapter::pdSelection collects the pieces: it
 * is emptied first, each finished piece joins it, and the final grouping acts on what it holds.
 */
#include "objects/circular_text.h"

#include "core/draw_adapter.h"
#include "core/main_module.h"
#include "objects/text_font.h"
#include "runtime/conversion.h"
#include "runtime/runtime_error.h"

#include <QTextBoundaryFinder>
#include <cmath>

namespace {

// The characters as a reader sees them: a letter with its accents, a pair
// of surrogates, stays one piece.
QStringList characters(const QString& text)
{
    QStringList pieces;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // The finder starts at 0, so the first boundary it reports ends the first piece; an empty text
    // gives no pieces.
    while (finder.toNextBoundary() != -1) {
        pieces.append(text.mid(start, finder.position() - start));
        start = finder.position();
    }
    return pieces;
}

} // namespace

QPoint CirclePoint(double degrees, double Radius, double cx, double cy)
{
    // With centre (100, 100) and Radius 50, 0 degrees gives (100, 150) and 90 degrees gives (150,
    // 100).
    const double radians = degrees * MainModule::dblPi / 180;
    return QPoint(Runtime::CLng(cx + Radius * std::sin(radians)), Runtime::CLng(cy + Radius * std::cos(radians)));
}

double CharacterRotation(double degrees, int32_t TextSector)
{
    return TextSector < 0 ? 180 - degrees : -degrees;
}

void drawCircularText(const QString& strText, int32_t TextStartAngle, double Radius, double cx, double cy,
                      int32_t TextSector, const QString& txtName, int32_t txtSize,
                      const DrawEnableFunction& drawEnable)
{
    const QStringList pieces = characters(strText);
    if (pieces.isEmpty())
        return;
    RequireFontSize(txtSize);

    const CanvasesOff canvasesOff(drawEnable);
    const drawctl::Objects objects = DrawAdapter::pdObjects;
    DrawAdapter::pdSelection.Clear();
    // The division keeps fractions: 90 degrees over 4 pieces is a step of 22.5, so the last piece
    // stands at 67.5 past the start, not at 90. A full circle therefore never puts the last piece
    // on the first.
    const double step = static_cast<double>(TextSector) / pieces.size();
    QList<drawctl::ObjectId> placed;
    try {
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (pieces[i].trimmed().isEmpty())
                continue;
            const double angle = TextStartAngle + i * step;
            const QPoint point = CirclePoint(angle, Radius, cx, cy);
            const drawctl::DrawObject piece = objects.AddText(pieces[i], point.x(), point.y());
            placed.append(piece.ObjectId());
            piece.Text().Font().setSize(txtSize);
            piece.Text().Font().setFaceName(txtName);
            // Centred on its point, so that it turns about it.
            piece.PlaceAt(point.x() - piece.Width() / 2, point.y() - piece.Height() / 2);
            piece.setRotation(CharacterRotation(angle, TextSector));
            piece.AddToSelection();
        }
        DrawAdapter::pdSelection.Items().Group();
    } catch (...) {
        // Nothing half laid out stays on the drawing.
        for (const drawctl::ObjectId id : placed)
            objects.ItemById(id).Delete();
        throw;
    }
}
