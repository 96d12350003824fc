/*
 * Replaces a line edit's text through focus and key events, so the box's own input handling runs.
 */
#include "support/typing.h"

#include <QLineEdit>
#include <QTest>

void TypeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    // No typed character would overwrite the selection, so Delete clears it.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar c : text) {
        // The test library types only ASCII by itself.
        if (c.unicode() < 128)
            QTest::keyClick(box, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QTest::keyClick(box, Qt::Key_Tab);
}
