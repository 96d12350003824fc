// mq_mkdb <output database> <sql file>...
// Runs the SQL files, in order, into a fresh database at the output path.
// The build uses it to make the blank databases laid beside the program.

#include "ado/database_script.h"
#include "runtime/runtime_error.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: mq_mkdb <output database> <sql file>...\n");
        return 2;
    }
    QStringList scripts;
    for (const QString& name : args.mid(1)) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "mq_mkdb: cannot read %s\n", qPrintable(name));
            return 1;
        }
        scripts << QString::fromUtf8(file.readAll());
    }
    try {
        ADODB::BuildDatabaseFile(args.first(), scripts);
    } catch (const RuntimeError& e) {
        std::fprintf(stderr, "mq_mkdb: %s: %s\n", qPrintable(args.first()), qPrintable(e.Description()));
        return 1;
    }
    return 0;
}
