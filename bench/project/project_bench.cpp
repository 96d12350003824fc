// Speed of loading and saving projects of 100 and 1,000 labels with 20
// objects each, and of one page switch.

#include "ado/ado.h"
#include "ado/drawing_blob.h"
#include "core/main_module.h"
#include "drawctl/widgets/drawctl.h"
#include "editor/frmMain.h"
#include "support/bench_project.h"

#include <map>
#include <memory>
#include <benchmark/benchmark.h>

namespace {

// Ten texts and ten shapes in turn: an even i adds a text, an odd i a shape, whose first argument
// runs through 2, 4, 6, 8 and 10 twice. The label number goes into the texts, so the pages do not
// share one drawing.
QByteArray labelDrawing(int label)
{
    drawctl::DrawCtl canvas;
    canvas.ActivePage().setWidth(63.5);
    canvas.ActivePage().setHeight(38.1);
    drawctl::Objects objects = canvas.ActivePage().Objects();
    for (int i = 0; i < 20; ++i) {
        if (i % 2 == 0)
            objects.AddText(QStringLiteral("Label %1 line %2").arg(label).arg(i), 1 + i % 5, 1 + i);
        else
            objects.AddShape(1 + i % 10, 2 * (i % 8), 2 + i, 10, 6).Fill().setFillColor(0x2050A0u + i);
    }
    return DrawingBlob::Wrap(canvas.SaveToMemory());
}

// The folder is declared before the path because the path is formed inside it; it lasts as long as
// the fixture does.
struct Fixture {
    BenchAppDir app;
    QString project;

    explicit Fixture(int labels)
    {
        project = app.file(QStringLiteral("big.lbl"));
        ADODB::Connection cnn;
        CreateProject(project, cnn);
        // One transaction holds all the rows, 2,002 pictures for 1,000 labels, so they are
        // committed once and not row by row.
        cnn.BeginTrans();
        for (const char* table : {"PicTable", "ThumbTable"}) {
            ADODB::Recordset rs;
            rs.Open(QString::fromLatin1(table), cnn);
            // The bound is inclusive, so 100 labels make 101 rows, with IDs 1 to 101 and names
            // Label0 to Label100.
            for (int page = 0; page <= labels; ++page) {
                rs.AddNew();
                rs.Fields()["ID"] = page + 1;
                rs.Fields()["Name"] = QStringLiteral("Label%1").arg(page);
                rs.Fields()["Picture"] = labelDrawing(page);
                rs.Update();
            }
        }
        WriteSheetOf3x7(cnn);
        cnn.CommitTrans();
        cnn.Close();
    }
};

// One project file per size, made once; the application folder is the
// fixture's while its benchmarks run.
Fixture& fixture(int labels)
{
    // The map is static because the library may call a benchmark function several times to settle
    // its iteration count; the project is built on the first call only.
    static std::map<int, std::unique_ptr<Fixture>> made;
    std::unique_ptr<Fixture>& f = made[labels];
    if (!f)
        f = std::make_unique<Fixture>(labels);
    // Making a fixture of another size moves strAppPath to that one's folder, so it is set back on
    // each call.
    f->app.Use();
    return *f;
}

void LoadProject(benchmark::State& state)
{
    const QString project = fixture(int(state.range(0))).project;
    frmMain window;
    for (auto _ : state) {
        window.LoadLabelFile(project);
        // Closing happens with the clock stopped, so only the loading is counted.
        state.PauseTiming();
        window.closeProject(0);
        state.ResumeTiming();
    }
}
BENCHMARK(LoadProject)->ArgName("labels")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void SaveProject(benchmark::State& state)
{
    const QString project = fixture(int(state.range(0))).project;
    frmMain window;
    window.LoadLabelFile(project);
    // Read after fixture() has set strAppPath. Saving under another name leaves big.lbl as it was
    // built for the benchmarks that follow.
    const QString target = MainModule::strAppPath + QStringLiteral("saved.lbl");
    for (auto _ : state)
        window.Project->SaveLabelFile(target);
    window.closeProject(0);
}
BENCHMARK(SaveProject)->ArgName("labels")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void SwitchPage(benchmark::State& state)
{
    const QString project = fixture(100).project;
    frmMain window;
    window.LoadLabelFile(project);
    window.Project->GoNext();
    // Going forward and back by turns keeps to two neighbouring pages, however many iterations are
    // run.
    bool forward = true;
    for (auto _ : state) {
        if (forward)
            window.Project->GoNext();
        else
            window.Project->GoPrev();
        forward = !forward;
    }
    window.closeProject(0);
}
BENCHMARK(SwitchPage)->Unit(benchmark::kMillisecond);

} // namespace
