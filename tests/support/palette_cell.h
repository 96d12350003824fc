#pragma once
// Choosing a colour the way a user does: the colour picker drops its palette
// down, and a click on one of its cells chooses.

#include "colorpicker/frmColorPalette.h"
#include "support/shown_windows.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// As soon as a palette is up, clicks its cell `cell` (1 "Default" to 60
// "More Colors...") and lets the palette go.
inline void ChooseCellWhenPaletteOpens(int cell)
{
    QTimer::singleShot(0, [cell] {
        frmColorPalette* palette = ShownWindow<frmColorPalette>();
        ASSERT_NE(palette, nullptr);
        const frmColorPalette::CellBox b = palette->Cell(cell);
        const QPoint at((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        QTest::mouseMove(palette, at);
        QTest::mousePress(palette, Qt::LeftButton, {}, at);
        QTest::mouseRelease(palette, Qt::LeftButton, {}, at);
        if (palette->isVisible())
            palette->hide();
    });
}
