#pragma once
// Choosing a colour the way a user does: the colour picker drops its palette
// down, and a click on one of its cells chooses.

#include "colorpicker/frmColorPalette.h"
#include "support/shown_windows.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// The centre of a palette's cell `cell` (1 "Default" to 60 "More Colors...").
inline QPoint CellCentre(const frmColorPalette& palette, int cell)
{
    const frmColorPalette::CellBox b = palette.Cell(cell);
    return QPoint((b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

// Moves onto a palette's cell from a corner outside every cell, presses and
// releases there. Coming in from outside makes the cell hot even when the
// pointer was left standing on it by an earlier test.
inline void ClickCell(frmColorPalette& palette, int cell)
{
    const QPoint at = CellCentre(palette, cell);
    QTest::mouseMove(&palette, QPoint(1, 1));
    QTest::mouseMove(&palette, at);
    QTest::mousePress(&palette, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&palette, Qt::LeftButton, {}, at);
}

// As soon as a palette is up, clicks its cell `cell` and lets the palette go.
inline void ChooseCellWhenPaletteOpens(int cell)
{
    QTimer::singleShot(0, [cell] {
        frmColorPalette* palette = ShownWindow<frmColorPalette>();
        ASSERT_NE(palette, nullptr);
        ClickCell(*palette, cell);
        if (palette->isVisible())
            palette->hide();
    });
}
