// mq_mktemplates <application folder> <data folder>
// Makes the starting points of new projects and the start screen's pictures
// from the sources in the data folder:
//   Template/Blank/prodinfo.lbi           the product table
//   Template/Blank/<code>.lbi, <code>.jpg each product's blank project and sheet picture
//   Template/Pre-Design/<group>/<name>.lbl, <name>.jpg  the pre-designed labels
//   pic/wiz0.jpg .. pic/wiz4.jpg          the start screen, plain and with each choice lit
// Runs at build time under the offscreen platform: text is measured with
// the fonts installed for the program.

#include "runtime/runtime_error.h"
#include "artwork.h"
#include "designs.h"
#include "label_sheet.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: mq_mktemplates <application folder> <data folder>\n");
        return 2;
    }
    const QString appDir = args[0] + u'/';
    const QString dataDir = args[1];
    try {
        const QList<LabelSheet> sheets = ReadLabelSheets(dataDir + QStringLiteral("/products.tsv"));
        const QStringList tables = ProjectTableScripts(dataDir);

        const QString blank = appDir + QStringLiteral("Template/Blank/");
        QDir().mkpath(blank);
        WriteProductTable(blank + QStringLiteral("prodinfo.lbi"), dataDir, sheets);
        for (const LabelSheet& sheet : sheets) {
            WriteProjectFile(blank + sheet.productcode + QStringLiteral(".lbi"), tables, sheet,
                             BlankMasterDrawing(sheet));
            SaveJpeg(SheetPicture(sheet), blank + sheet.productcode + QStringLiteral(".jpg"));
        }

        // Designs dropped from the design file leave no stale files behind.
        const QString preDesign = appDir + QStringLiteral("Template/Pre-Design/");
        QDir(preDesign).removeRecursively();
        for (const PreDesign& design : BuildPreDesigns(dataDir + QStringLiteral("/predesigns.json"), sheets)) {
            const QString base = preDesign + design.group + u'/' + design.name;
            QDir().mkpath(preDesign + design.group);
            WriteProjectFile(base + QStringLiteral(".lbl"), tables, design.sheet, design.drawing);
            SaveJpeg(design.thumbnail, base + QStringLiteral(".jpg"));
        }

        for (int picture = 0; picture <= 4; ++picture)
            SaveJpeg(StartScreenPicture(picture - 1), appDir + QStringLiteral("pic/wiz%1.jpg").arg(picture));
    } catch (const RuntimeError& e) {
        std::fprintf(stderr, "mq_mktemplates: %s\n", qPrintable(e.Description()));
        return 1;
    }
    return 0;
}
