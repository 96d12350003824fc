// Speed, memory and PDF size of print runs of 1,000, 10,000 and 32,767
// labels (the most a run holds) to the "PDF" printer: an A4 sheet of 3 x 7
// labels, each a master with a frame, two merge fields, a serial number and
// a Code 128 barcode, filled from as many merge records. Beside them the floor: the same labels drawn
// straight into a QPdfWriter, with nothing between the painter and the PDF;
// a run reports how many times the floor's time a label takes (x_floor).

#include "ado/ado.h"
#include "ado/drawing_blob.h"
#include "barctl/barctl.h"
#include "drawctl/svg_picture.h"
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
#include <QMap>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <sys/resource.h>
#include <tuple>

namespace {

constexpr int Records = 32767;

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

// Seconds a label takes on the floor, by the number of labels.
QMap<int, double>& floorSeconds()
{
    static QMap<int, double> seconds;
    return seconds;
}

// state.range(0) labels like the master's, drawn straight into a PDF: the
// frame, the two merge texts and the serial as text, the barcode as the
// picture the barcode dialog saves, sheet after sheet.
void PdfFloor(benchmark::State& state)
{
    const int labels = int(state.range(0));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("floor.pdf"));
    barctl::BarCtl4 barcode;
    barcode.setText(QStringLiteral("MQ-2024-0001"));
    // The bars in one call and the digits as text, as the barcode picture
    // paints itself.
    const drawctl::SvgPicture code(barcode.PictureSvg(500, 300));
    // Text is laid out in hundredths of a millimetre, as the labels' is.
    auto font = [](double points) {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(int(std::lround(points * 25.4 / 72 * 100)));
        f.setHintingPreference(QFont::PreferNoHinting);
        return f;
    };
    const QFont large = font(12), small = font(9);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        painter.scale(writer.resolution() / 25.4, writer.resolution() / 25.4);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        for (int label = 0; label < labels; ++label) {
            const int slot = label % 21;
            if (label > 0 && slot == 0)
                writer.newPage();
            painter.save();
            painter.translate(7.25 + (slot % 3) * (63.5 + 2.5), 15.15 + (slot / 3) * 38.1);
            painter.setClipRect(QRectF(0, 0, 63.5, 38.1));
            painter.setPen(QPen(Qt::black, 0.26));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(1, 1, 61.5, 36.1));
            painter.save();
            painter.scale(0.01, 0.01);
            painter.setPen(Qt::red);
            painter.setFont(large);
            painter.drawText(QRectF(300, 250, 6000, 600), Qt::TextDontClip, QStringLiteral("Customer %1").arg(label + 1));
            painter.setFont(small);
            painter.drawText(QRectF(300, 850, 6000, 400), Qt::TextDontClip,
                             QStringLiteral("%1 Harbour Street, Little Hadley").arg((label + 1) % 97 + 1));
            painter.drawText(QRectF(300, 1300, 6000, 400), Qt::TextDontClip,
                             QStringLiteral("No. %1").arg(label + 1, 5, 10, QLatin1Char('0')));
            painter.restore();
            code.Render(painter, QRectF(3, 18, 45, 17));
            painter.restore();
        }
        painter.end();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    floorSeconds()[labels] = seconds / labels;
    state.counters["labels_per_s"] = benchmark::Counter(labels, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["pdf_MB"] = QFileInfo(pdf).size() / 1e6;
}
BENCHMARK(PdfFloor)->ArgName("labels")->Arg(1000)->Arg(10000)->Arg(32767)->Unit(benchmark::kSecond)->Iterations(1);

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
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        PrintSettings::settings = s;
        window.Printing->saveBeforePrint();
        window.Printing->printLabel();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    window.closeProject(0);
    // To look at the PDF: MARQUILL_LOOK_AT=<folder>.
    if (const QString folder = qEnvironmentVariable("MARQUILL_LOOK_AT"); !folder.isEmpty())
        QFile::copy(pdf, QDir(folder).filePath(QStringLiteral("print_run_%1.pdf").arg(labels)));
    state.counters["labels_per_s"] = benchmark::Counter(labels, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["pdf_MB"] = QFileInfo(pdf).size() / 1e6;
    state.counters["peak_MB"] = peakMegabytes();
    if (floorSeconds().contains(labels))
        state.counters["x_floor"] = seconds / labels / floorSeconds().value(labels);
}
BENCHMARK(PrintRunToPdf)->ArgName("labels")->Arg(1000)->Arg(10000)->Arg(32767)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
