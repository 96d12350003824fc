// Writes a few stored drawings into a folder, the seeds the fuzz run starts
// from: an empty drawing, one of each shape, a group, and a clipboard copy.

#include "drawctl/document.h"
#include "drawctl/page.h"
#include "drawctl/serialisation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

using namespace drawctl;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(folder.filePath(QLatin1String(name)));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    Document doc;
    bool ok = write("empty", doc.Save());
    Objects objects(&doc);
    for (qint32 code : {1, 2, 3, 12, 19, 66, 202})
        objects.AddShape(code, 1, 2, 10, 5);
    objects.AddText(QStringLiteral("Text1"), 3, 4);
    objects.AddPath(ShapeCode::Freeform, {QPointF(0, 0), QPointF(5, 9), QPointF(9, 2)}, 1, true);
    ok = ok && write("shapes", doc.Save());
    objects.Item(1).Select();
    objects.Item(2).AddToSelection();
    Selection(&doc).Items().Group();
    ok = ok && write("group", doc.Save() + QByteArray(1, '\0'));
    ok = ok && write("objects", EncodeObjects(doc.Objects()));
    return ok ? 0 : 1;
}
