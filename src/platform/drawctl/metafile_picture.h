#pragma once
// Windows metafiles as the drawing paints them: a WMF (with or without its
// placeable header) is turned into SVG by libwmf, an EMF by libemf2svg, and
// the SVG is painted like any other. The only place that sees either
// library.

#include <QByteArray>
#include <QSizeF>
#include <optional>

namespace drawctl {

// Whether the bytes start like a WMF or an EMF.
bool IsMetafile(const QByteArray& bytes);

struct MetafileSvg {
    QByteArray svg;
    // The size the file gives itself: a placeable WMF's box at its units
    // per inch, an EMF's frame; empty when it names none, and the SVG's
    // own size holds.
    QSizeF sizeMm;
};

// The metafile as SVG; nothing when the bytes are not a metafile the
// libraries can read.
std::optional<MetafileSvg> MetafileToSvg(const QByteArray& bytes);

} // namespace drawctl
