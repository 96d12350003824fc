#pragma once
// The pictures of the tool-bar and navigation buttons: the desktop's icon
// theme where it has one for the command, pictures of our own otherwise.

#include <QIcon>
#include <QString>

// The picture for a button's key ("Save", "Rectangle", "Next" ...); a null
// icon for a key without one.
QIcon ToolbarIcon(const QString& key);
