#pragma once
// The textures the texture dialog offers: small seamless tiles made here,
// kept in a drawing as PNG pictures like any other texture.

#include "drawctl/picture.h"

#include <QList>
#include <QString>

namespace drawctl {

struct Texture {
    QString name;
    drawctl::Picture picture;
};

// The set, in the order the dialog shows it; made once.
const QList<Texture>& Textures();

} // namespace drawctl
