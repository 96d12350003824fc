/*
 * Builds a repeatable test label on a canvas passed in by the caller. Fill sets the page size,
 * then steps through 24 kinds: the first 15 are boxed shapes from a table, styled by the remainder
 * of their number, and the other nine each have a switch case for paths, text, a picture or a
 * group. SmallPicture paints its image in memory, so no picture file is needed. Fill adds to the
 * objects already on the page and ends a group with an empty selection, which a caller wanting a
 * selection has to make afterwards.
 */
#pragma once
// A label with one object of every kind the canvas draws, in a grid of
// cells, and styles that exercise the renderer (shades, patterns, textures,
// shadows, transparency, arrows, text, a picture and a group).

#include "drawctl/widgets/dialogs/textures.h"
#include "drawctl/widgets/drawctl.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace sample {

// Paints a 64 x 48 image and passes it through PNG bytes, since the picture is made from an
// encoded file's content.
inline drawctl::Picture SmallPicture()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(250, 240, 200));
    {
        // The inner block ends the painter before the image is saved.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(220, 80, 60));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(22, 24), 14, 14);
        p.setBrush(QColor(60, 120, 200));
        p.drawRect(36, 10, 20, 28);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return drawctl::Picture::FromBytes(bytes);
}

// Fills `canvas` with `count` objects cycling through every kind, laid out
// in cells of 16 x 14 mm across a page of 100 x 70 mm (the cycle repeats
// over the page when count is large).
inline void Fill(drawctl::DrawCtl& canvas, int count)
{
    using namespace drawctl;
    // The page is changed as a local value and takes effect only through SetPage.
    PageData page = canvas.document().Page();
    page.width = 100;
    page.height = 70;
    canvas.document().SetPage(page);
    Objects objects = canvas.ActivePage().Objects();
    const qint32 boxed[] = {ShapeCode::Rectangle, ShapeCode::RoundRectangle, ShapeCode::Ellipse, ShapeCode::Diamond,
                            ShapeCode::IsoscelesTriangle, ShapeCode::RightTriangle, ShapeCode::Parallelogram,
                            ShapeCode::Trapezoid, ShapeCode::Hexagon, ShapeCode::Octagon, ShapeCode::PlusSign,
                            ShapeCode::Star, ShapeCode::Arc, ShapeCode::Pentagon, ShapeCode::LeftArrow};
    // 15 table entries and the cases 15 to 23. A new boxed shape also moves the kind < 15 test,
    // the case labels and the i % 24 below, which equals this sum so that a kind keeps its cell in
    // every cycle.
    constexpr int Kinds = 15 + 9;
    const Picture picture = SmallPicture();
    for (int i = 0; i < count; ++i) {
        const int kind = i % Kinds;
        const int cell = i % 24;
        // Six columns 16.3 apart and four rows 17 apart: cell 23 starts at 83.5, 53, and a 13 x 11
        // box there ends at 96.5, 64, inside the page.
        const double x = 2 + (cell % 6) * 16.3;
        const double y = 2 + (cell / 6) * 17;
        DrawObject o;
        if (kind < 15) {
            o = objects.AddShape(boxed[kind], x, y, 13, 11);
            const OleColor colours[] = {0x3c50dc, 0x50b43c, 0xc8823c, 0x32c8e6, 0xb45aa0};
            o.Fill().setFillColor(colours[kind % 5]);
            // Remainders 0 and 4 keep the plain colour. Kinds 2, 7 and 12 take the pattern of
            // their own number, and the texture index wraps to the length of the list, which must
            // not be empty.
            switch (kind % 5) {
            case 1: o.Fill().setFillType(1); o.Fill().setShadeColor(0xFFFFFF); o.Fill().setShadeStyle(kind % 5); break;
            case 2: o.Fill().setFillType(2); o.Fill().setPattern(kind % 13); o.Fill().setPatternColor(0x202020); break;
            case 3: o.Fill().SetPicture(Textures()[kind % Textures().size()].picture); o.Fill().setFillType(3); break;
            default: break;
            }
            if (kind == 4 || kind == 9)
                o.Shadow().setVisible(true);
            // Kind 7 has a pattern fill from the switch above, so transparency is drawn together
            // with a pattern.
            if (kind == 7)
                o.setTransparency(40);
            // The arc comes last in this chain because it switches off the fill that the switch
            // has just set up.
            if (kind == 12)
                o.Fill().setFilled(false);
            continue;
        }
        switch (kind) {
        case 15:
            o = objects.AddPath(ShapeCode::Line, {{x, y + 11}, {x + 13, y}});
            o.Line().setEndArrow(1);
            o.Line().setBeginArrow(5);
            o.Line().setWidth(0.4);
            break;
        case 16:
            o = objects.AddPath(ShapeCode::Freeform, {{x, y}, {x + 13, y + 2}, {x + 9, y + 11}, {x + 2, y + 8}}, 2, true);
            o.Fill().setFillColor(0xa0e0ff);
            break;
        case 17:
            o = objects.AddPath(ShapeCode::Freeform, {{x, y + 10}, {x + 4, y + 1}, {x + 8, y + 9}, {x + 13, y}}, 1, false);
            o.Line().setWidth(0.5);
            o.Line().setLineColor(0x8000a0);
            break;
        case 18: {
            QList<QPointF> hand;
            // 25 points spanning exactly 13 across. The sine moves y by at most 4 around 5.5, so
            // the stroke stays between 1.5 and 9.5 of the cell, and every third point is pulled in
            // to 0.8 to roughen the curve.
            for (int k = 0; k <= 24; ++k)
                hand.append({x + k * 13.0 / 24, y + 5.5 + 4 * std::sin(k * 0.7) * (k % 3 == 0 ? 0.8 : 1)});
            o = objects.AddPath(ShapeCode::Freeform, hand, 3, false);
            o.Line().setDashStyle(1);
            break;
        }
        case 19:
            o = objects.AddText(QStringLiteral("Marquill"), x, y + 2);
            o.Text().Font().setSize(11);
            o.Text().Font().setBold(true);
            break;
        case 20:
            o = objects.AddShape(ShapeCode::TextBox, x, y, 14, 11);
            o.setText(QStringLiteral("Text in a box"));
            o.Text().Font().setSize(7);
            break;
        case 21:
            o = objects.AddPath(ShapeCode::DimensionBar, {{x, y + 8}, {x + 13, y + 8}});
            o.Text().Font().setSize(6);
            break;
        case 22:
            o = objects.AddPicture(picture, x, y, 13, 11);
            o.Protection().setPinned(true);
            break;
        case 23: {
            const ObjectId a = objects.AddShape(ShapeCode::Ellipse, x, y, 8, 8).ObjectId();
            const ObjectId b = objects.AddShape(ShapeCode::Rectangle, x + 5, y + 4, 8, 7).ObjectId();
            objects.ItemById(b).Fill().setFillColor(0x40a0f0);
            // Group works on the selection, so exactly these two are selected first. Clearing it
            // afterwards keeps handles from being drawn for the group.
            canvas.document().SetSelection({a, b});
            canvas.ActivePage().Selection().Items().Group();
            canvas.document().SetSelection({});
            break;
        }
        }
    }
}

} // namespace sample
