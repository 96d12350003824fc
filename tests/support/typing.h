#pragma once
// Typing into a box the way a user does.

#include <QString>

class QLineEdit;

// Replaces a box's text by typing it, then leaves the box with Tab.
void TypeInto(QLineEdit* box, const QString& text);
