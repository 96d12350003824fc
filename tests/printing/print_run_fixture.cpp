/*
 * Builds a throwaway application folder, opens a generated label project in a real main window,
 * and prints it or reads the results back. A test normally calls OpenProject first, since the
 * canvas, merge field and print helpers all work through the window it creates. Shapes, merge data
 * and calibration rows go in next, and Print then stores the settings and starts the run. Open
 * project state, merge data and print settings are held in program-wide objects rather than in the
 * fixture. PdfWords and ErrorLogLines turn the output files into values a test can compare.
 */
#include "print_run_fixture.h"
#include "calibration_fixture.h"
#include "ado/ado.h"
#include "core/main_module.h"
#include "drawctl/widgets/drawctl.h"
#include "mergedb/clsFields.h"
#include "mergedb/merge_state.h"
#include "printctl/printctl.h"
#include "printing/print_run.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

ADODB::Connection openDatabase(const QString& path)
{
    ADODB::Connection cnn;
    cnn.Open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path);
    return cnn;
}

void writeSheet(const QString& project, const SheetSpec& sheet)
{
    // The connection is closed again before the window opens the same file.
    ADODB::Connection cnn = openDatabase(project);
    WriteSheet(cnn, sheet);
    cnn.Close();
}

} // namespace

// Slots repeat every 50 + 5 = 55 mm across and 25 + 3 = 28 mm down, so the fourth label, second
// column of the second row, starts at (65, 40).
SheetSpec TwoByFive()
{
    SheetSpec s;
    s.cols = 2;
    s.rows = 5;
    s.offsetCol = 10;
    s.offsetRow = 12;
    s.spaceCol = 5;
    s.spaceRow = 3;
    s.width = 50;
    s.height = 25;
    return s;
}

PrintRunSettings MasterOnly(int16_t total, int16_t startPosition)
{
    PrintRunSettings s;
    s.intPrintMode = PrintRunSettings::MasterOnly;
    s.intLabelsPerSet = 1;
    s.intStartRecord = 1;
    s.intEndRecord = 1;
    s.intStartPosition = startPosition;
    s.intPrintTotal = total;
    return s;
}

// An empty list can mean a page without words, but also that pdftotext did not start, ran over 60
// seconds or returned an error.
QList<PdfWord> PdfWords(const QString& path)
{
    // Declared before the file that is read from it, so the file is closed before the folder is
    // deleted.
    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("words.html"));
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, html});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    QFile file(html);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // XHTML: <page width= height=> holding <word xMin= yMin= xMax= yMax=>text</word>, in points.
    constexpr double mmPerPoint = 25.4 / 72;
    QList<PdfWord> words;
    int page = 0;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            // Counted at the start tag, ahead of the page's words, so page numbers begin at 1.
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            const QRectF box(QPointF(a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble()),
                             QPointF(a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble()));
            // Position and size scale alike: a word 72 points from the left edge gets x = 25.4 mm.
            words.append({page, xml.readElementText(),
                          QRectF(box.topLeft() * mmPerPoint, box.size() * mmPerPoint)});
        }
    }
    return words;
}

// GoogleTest finds these overloads by argument-dependent lookup, so they must stay in the global
// namespace with QString.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{';
    for (const QString& text : texts) {
        PrintTo(text, out);
        *out << ' ';
    }
    *out << '}';
}

QStringList ErrorLogLines(const TempAppDir& app)
{
    return app.read(QStringLiteral("error.log")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

PrintRunTest::PrintRunTest()
{
    CopySettingsDatabases(app);
    // No print server: the printers are the "PDF" printer alone. A test with
    // a server of its own points CUPS_SERVER at it before it opens a project.
    qputenv("CUPS_SERVER", QFile::encodeName(app.file(QStringLiteral("no-server.sock"))));
    QDir().mkpath(app.file(QStringLiteral("out")));
}

// Windows go here, in the destructor body, while the application folder and the scripted prompts
// still exist.
PrintRunTest::~PrintRunTest()
{
    QApplication::closeAllWindows();
    window.reset();
}

void PrintRunTest::OpenProject(const QList<PageSpec>& pages, const SheetSpec& sheet, const QString& labelCode,
                               const QString& file)
{
    const QString path = app.file(file);
    QDir().mkpath(QFileInfo(path).path());
    WriteProject(path, pages, labelCode);
    writeSheet(path, sheet);
    // A failed ASSERT in OpenInWindow only returns from that function; this wrapper makes
    // OpenProject stop too.
    ASSERT_NO_FATAL_FAILURE(OpenInWindow(path));
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.first().prompt.toStdString();
}

void PrintRunTest::OpenInWindow(const QString& path)
{
    // A project still open in an earlier window goes first, unasked.
    if (window && MainModule::blProjectOpen) {
        ASSERT_TRUE(window->closeProject(0));
    }
    // The new window is constructed before the assignment destroys the old one.
    window = std::make_unique<frmMain>();
    window->show();
    window->PrintCtl1->setPdfFileName(pdfFile());
    // The answer has to be queued before the action is triggered, because the project is expected
    // to be open as soon as trigger returns.
    prompts.fileAnswers.enqueue(path);
    window->findChild<QAction*>(QStringLiteral("mnuFileOpen"))->trigger();
    ASSERT_TRUE(MainModule::blProjectOpen);
}

drawctl::DrawCtl& PrintRunTest::master() const
{
    return *window->DrawCtl2;
}

int32_t PrintRunTest::AddMergeField(const QString& field, double x, double y)
{
    // The object shows the field name in angle brackets, and the row added below ties its ObjectId
    // to that field.
    const drawctl::DrawObject text = master().ActivePage().Objects().AddText(u'<' + field + u'>', x, y);
    ADODB::Recordset& rs3 = window->Project->rs3;
    rs3.AddNew();
    rs3.Fields()["ObjID"] = text.ObjectId();
    rs3.Fields()["DbFieldname"] = field;
    rs3.Update();
    rs3.Requery();
    return text.ObjectId();
}

void PrintRunTest::SetMergeData(const QStringList& fields, const QList<QStringList>& records)
{
    auto data = std::make_shared<clsFields>();
    for (const QString& name : fields) {
        auto field = std::make_shared<clsField>();
        field->SetFieldName(name);
        data->AddField(field);
    }
    for (int r = 0; r < records.size(); ++r) {
        data->AddNewDummy();
        // Fields and records count from 1 here, so records[0][1] becomes record 1 of field 2. Each
        // record needs at least as many values as there are fields.
        for (int f = 0; f < fields.size(); ++f)
            data->MyField(f + 1)->SetFieldData(r + 1, records[r][f]);
    }
    data->MoveFirst();
    MergeDb::objDbFields = data;
    MergeDb::blDbConnected = true;
}

int32_t PrintRunTest::AddBox(double x, double y, double w, double h)
{
    const drawctl::DrawObject box = master().ActivePage().Objects().AddShape(drawctl::ShapeCode::Rectangle, x, y, w, h);
    box.Fill().setFillColor(0);
    // Without an outline the dark area is exactly w by h, which lets a test measure the printed
    // box.
    box.Line().setVisible(false);
    return box.ObjectId();
}

void PrintRunTest::AddCalibration(const QString& printer, const std::array<double, 6>& values)
{
    AddCalibrationRows(app.file(QStringLiteral("marquill.ini")), {{printer, values}});
}

void PrintRunTest::Print(const PrintRunSettings& settings)
{
    // The settings must be stored first, as neither call below takes them as an argument.
    PrintSettings::settings = settings;
    window->Printing->saveBeforePrint();
    window->Printing->printLabel();
}
