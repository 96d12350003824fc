// Appending and reading back 32767 rows of five columns: the largest merge
// table the program writes back (its record count is a 16-bit number).

#include "ado/ado.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace ADODB;

namespace {

constexpr int kRows = 32767;

QString Connect(const QString& path)
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path;
}

// A merge database: labelid numbering itself and four fields.
void CreateMergeTable(const QString& path)
{
    ADOX::Catalog cat;
    cat.Create(Connect(path));
    ADOX::Table tbl;
    tbl.SetName("label_table");
    ADOX::Column id;
    id.SetName("labelid");
    id.SetType(adInteger);
    tbl.Columns().Append(id);
    id.Properties()["AutoIncrement"] = true;
    tbl.Columns().Append("Name", adVarWChar, 50);
    tbl.Columns().Append("Qty", adInteger);
    tbl.Columns().Append("Price", adCurrency);
    tbl.Columns().Append("Due", adDate);
    cat.Tables().Append(tbl);
}

void AppendRows(Recordset& rs, int rows)
{
    const QDateTime due(QDate(2024, 5, 17), QTime(9, 30));
    for (int i = 0; i < rows; ++i) {
        rs.AddNew();
        rs.Fields()["Name"] = QStringLiteral("Customer %1").arg(i);
        rs.Fields()["Qty"] = i;
        rs.Fields()["Price"] = i * 0.25;
        rs.Fields()["Due"] = due;
        rs.Update();
    }
}

// Appends rows to a fresh merge table, the setting up and closing not timed.
void MeasureAppend(benchmark::State& state, int rows, bool inOneTransaction)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString path = dir.filePath("merge.mdb");
        CreateMergeTable(path);
        Connection cnn;
        cnn.Open(Connect(path));
        Recordset rs;
        rs.Open("label_table", cnn);
        state.ResumeTiming();

        if (inOneTransaction)
            cnn.BeginTrans();
        AppendRows(rs, rows);
        if (inOneTransaction)
            cnn.CommitTrans();

        state.PauseTiming();
        rs.Close();
        cnn.Close();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

// All rows in one transaction, as a write-back of many records is done.
void BM_AppendRows(benchmark::State& state)
{
    MeasureAppend(state, kRows, true);
}
BENCHMARK(BM_AppendRows)->Unit(benchmark::kMillisecond);

// Each row its own transaction, waiting for the disk: what a write without
// BeginTrans costs per row (fewer rows, the cost being linear).
void BM_AppendRowsEachCommitted(benchmark::State& state)
{
    MeasureAppend(state, int(state.range(0)), false);
}
BENCHMARK(BM_AppendRowsEachCommitted)->Arg(500)->Unit(benchmark::kMillisecond);

// A merge table holding kRows rows.
void CreateFilledMergeTable(const QString& path)
{
    CreateMergeTable(path);
    Connection cnn;
    cnn.Open(Connect(path));
    Recordset rs;
    rs.Open("label_table", cnn);
    cnn.BeginTrans();
    AppendRows(rs, kRows);
    cnn.CommitTrans();
}

// Opening the table and reading every field of every row, first to last.
void BM_ReadRows(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("merge.mdb");
    CreateFilledMergeTable(path);
    for (auto _ : state) {
        Connection cnn;
        cnn.Open(Connect(path));
        Recordset rs;
        rs.Open("label_table", cnn, adOpenKeyset, adLockOptimistic, adCmdTable);
        long rows = 0;
        rs.MoveFirst();
        while (!rs.EndOfFile()) {
            for (int i = 0; i < 5; ++i)
                benchmark::DoNotOptimize(rs.Fields()[i].Value());
            rs.MoveNext();
            ++rows;
        }
        if (rows != kRows)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReadRows)->Unit(benchmark::kMillisecond);

// The same by field name, as the program reads its tables.
void BM_ReadRowsByName(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("merge.mdb");
    CreateFilledMergeTable(path);
    for (auto _ : state) {
        Connection cnn;
        cnn.Open(Connect(path));
        Recordset rs;
        rs.Open("label_table", cnn);
        rs.MoveFirst();
        while (!rs.EndOfFile()) {
            for (const char* name : {"labelid", "Name", "Qty", "Price", "Due"})
                benchmark::DoNotOptimize(rs.Fields()[name].Value());
            rs.MoveNext();
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReadRowsByName)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
