// Speed, memory and PDF size of print runs of 1,000 and 10,000 labels to the
// "PDF" printer: an A4 sheet of 3 x 7 labels, each a master with a frame,
// two merge fields, a serial number and a Code 128 barcode, filled from
// 10,000 merge records.

#include "ado/ado.h"
#include "ado/drawing_blob.h"
#include "barctl/barctl.h"
#include "drawctl/widgets/drawctl.h"
#include "editor/frmMain.h"
#include "mergedb/clsFields.h"
#include "mergedb/merge_state.h"
#include "printctl/printctl.h"
#include "printing/print_run.h"
#include "printing/print_settings.h"
#include "support/bench_project.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int Records = 10000;

QByteArray masterDrawing()
{
    drawctl::DrawCtl canvas;
    canvas.ActivePage().setWidth(63.5);
    canvas.ActivePage().setHeight(38.1);
    const drawctl::Objects objects = canvas.ActivePage().Objects();
    objects.AddShape(drawctl::ShapeCode::Rectangle, 1, 1, 61.5, 36.1).Fill().setFilled(false);   // 1
    objects.AddText(QStringLiteral("<Name>"), 3, 2.5).Text().Font().setSize(12);             // 2
    objects.AddText(QStringLiteral("<Town>"), 3, 8.5).Text().Font().setSize(9);              // 3
    objects.AddText(QStringLiteral("<No. 00001>"), 3, 13).Text().Font().setSize(9);          // 4
    barctl::BarCtl4 barcode;
    barcode.setText(QStringLiteral("MQ-2024-0001"));
    // As the barcode dialog saves it: a frame of 500 x 300, stretched to its box.
    objects.AddPicture(drawctl::Picture::FromBytes(barcode.PictureSvg(500, 300)), 3, 18, 45, 17);   // 5
    return DrawingBlob::Wrap(canvas.SaveToMemory());
}

struct Fixture {
    BenchAppDir app;
    QString project;

    Fixture()
    {
        app.AddSettings();
        ADODB::Connection settings;
        settings.Open(app.file(QStringLiteral("marquill.ini")));
        ADODB::Recordset calibration;
        calibration.Open(QStringLiteral("Calibrate"), settings);
        calibration.AddNew();
        calibration.Fields()["PrinterName"] = QStringLiteral("PDF");
        for (const char* column : {"MarginL", "MarginT", "SpaceCol", "SpaceRow", "LabelW", "LabelH"})
            calibration.Fields()[column] = 0.0;
        calibration.Update();
        calibration.Close();
        settings.Close();

        project = app.file(QStringLiteral("merge.lbl"));
        ADODB::Connection cnn;
        CreateProject(project, cnn);
        const QByteArray master = masterDrawing();
        for (const char* table : {"PicTable", "ThumbTable"}) {
            ADODB::Recordset rs;
            rs.Open(QString::fromLatin1(table), cnn);
            rs.AddNew();
            rs.Fields()["ID"] = 1;
            rs.Fields()["Name"] = QStringLiteral("Master");
            rs.Fields()["Picture"] = master;
            rs.Update();
        }
        WriteSheetOf3x7(cnn);
        ADODB::Recordset links;
        links.Open(QStringLiteral("LinkDB"), cnn);
        for (auto [id, field] : {std::pair{2, "Name"}, {3, "Town"}}) {
            links.AddNew();
            links.Fields()["ObjID"] = id;
            links.Fields()["DbFieldname"] = QString::fromLatin1(field);
            links.Update();
        }
        ADODB::Recordset serial;
        serial.Open(QStringLiteral("SerialNum"), cnn);
        serial.AddNew();
        serial.Fields()["SnObjId"] = 4;
        serial.Fields()["Type"] = 0;
        serial.Fields()["Start"] = 1;
        serial.Fields()["Stop"] = 32767;
        serial.Fields()["Increase"] = 1;
        serial.Fields()["NumFormat"] = QStringLiteral("00000");
        serial.Fields()["Prefix"] = QStringLiteral("No. ");
        serial.Fields()["Suffix"] = QString();
        serial.Update();
        cnn.Close();
    }
};

std::shared_ptr<clsFields> mergeRecords()
{
    auto data = std::make_shared<clsFields>();
    for (const char* name : {"Name", "Town"}) {
        auto field = std::make_shared<clsField>();
        field->SetFieldName(QString::fromLatin1(name));
        field->DataSize(Records);
        data->AddField(field);
    }
    data->ResizeRecords(Records);
    for (int r = 1; r <= Records; ++r) {
        data->MyField(1)->SetFieldData(r, QStringLiteral("Customer %1").arg(r));
        data->MyField(2)->SetFieldData(r, QStringLiteral("%1 Harbour Street, Little Hadley").arg(r % 97 + 1));
    }
    data->MoveFirst();
    return data;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// state.range(0) labels of the master, record after record.
void PrintRunToPdf(benchmark::State& state)
{
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    static Fixture fixture;
    fixture.app.Use();
    const int labels = int(state.range(0));
    frmMain window;
    window.LoadLabelFile(fixture.project);
    MergeDb::objDbFields = mergeRecords();
    MergeDb::blDbConnected = true;
    const QString pdf = fixture.app.file(QStringLiteral("run.pdf"));
    window.PrintCtl1->setPdfFileName(pdf);

    PrintRunSettings s;
    s.intPrintMode = PrintRunSettings::MasterOnly;
    s.intLabelsPerSet = 1;
    s.intStartRecord = 1;
    s.intEndRecord = Records;
    s.intPrintAllRecords = 1;
    s.intStartPosition = 1;
    s.intPrintTotal = static_cast<int16_t>(labels);
    for (auto _ : state) {
        PrintSettings::settings = s;
        window.Printing->saveBeforePrint();
        window.Printing->printLabel();
    }
    window.closeProject(0);
    // To look at the PDF: MARQUILL_LOOK_AT=<folder>.
    if (const QString folder = qEnvironmentVariable("MARQUILL_LOOK_AT"); !folder.isEmpty())
        QFile::copy(pdf, QDir(folder).filePath(QStringLiteral("print_run_%1.pdf").arg(labels)));
    state.counters["labels_per_s"] = benchmark::Counter(labels, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["pdf_MB"] = QFileInfo(pdf).size() / 1e6;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(PrintRunToPdf)->ArgName("labels")->Arg(1000)->Arg(10000)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
