// Loading a full merge database into memory and writing every record back:
// 32767 records (the most a merge database holds) of five fields, one of
// each type and a second text.

#include "core/main_module.h"
#include "mergedb/field_values.h"
#include "mergedb/merge_state.h"
#include "mergedb/merge_storage.h"

#include <QDateTime>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace MergeDb;

namespace {

clsFields FullTable()
{
    clsFields table;
    const struct {
        const char* name;
        int32_t type;
    } columns[] = {{"Name", clsField::Text},
                   {"Qty", clsField::Number},
                   {"Price", clsField::Currency},
                   {"Due", clsField::DateTime},
                   {"City", clsField::Text}};
    for (const auto& column : columns) {
        auto field = std::make_shared<clsField>();
        field->SetFieldName(QString::fromLatin1(column.name));
        field->SetFieldType(column.type);
        field->SetFieldDecimalPlaces(2);
        table.AddField(field);
    }
    table.ResizeRecords(kMaxRecords);
    for (int32_t r = 1; r <= kMaxRecords; ++r) {
        table.MyField(1)->SetFieldData(r, QStringLiteral("Customer %1").arg(r));
        table.MyField(2)->SetFieldData(r, QString::number(r));
        table.MyField(3)->SetFieldData(r, QStringLiteral("%1.25").arg(r % 1000));
        table.MyField(4)->SetFieldData(r, QStringLiteral("2024-05-%1 09:30:00").arg(r % 28 + 1, 2, 10, QLatin1Char('0')));
        table.MyField(5)->SetFieldData(r, QStringLiteral("Springfield"));
    }
    return table;
}

// A database holding the full table.
QString MakeFullDatabase(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("full.mdb"));
    const clsFields table = FullTable();
    ADOX::Catalog catalog = CreateMergeDatabase(path);
    CreateLabelTable(catalog, table);
    WriteLabelTable(catalog.ActiveConnection(), table);
    catalog.ActiveConnection().Close();
    return path;
}

// What "Load Database" does: connect and read the whole table.
void BM_LoadFullDatabase(benchmark::State& state)
{
    QTemporaryDir dir;
    MainModule::strAppPath = dir.path() + QLatin1Char('/');
    const QString path = MakeFullDatabase(dir);
    for (auto _ : state) {
        ResetState();
        strDbFilename = path;
        RetrieveDataFromDB();
        if (!objDbFields || objDbFields->RecordCount() != kMaxRecords)
            state.SkipWithError("the table did not load");
    }
    ResetState();
}
BENCHMARK(BM_LoadFullDatabase)->Unit(benchmark::kMillisecond);

// What the record editor's "Close" does: every row replaced by the records
// in memory, in one transaction.
void BM_WriteBackFullDatabase(benchmark::State& state)
{
    QTemporaryDir dir;
    MainModule::strAppPath = dir.path() + QLatin1Char('/');
    const QString path = MakeFullDatabase(dir);
    const clsFields table = FullTable();
    ADODB::Connection connection;
    connection.Open(ConnectionString(path));
    for (auto _ : state)
        WriteLabelTable(connection, table);
    connection.Close();
}
BENCHMARK(BM_WriteBackFullDatabase)->Unit(benchmark::kMillisecond);

// Reading the date texts a write-back meets, in English conventions: the
// form a date loads as, the stored form, a time alone, and a text that is
// no date, which every pattern is tried on.
void BM_ReadDate(benchmark::State& state)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString texts[] = {QStringLiteral("5/17/2024 9:30:00 AM"), QStringLiteral("2024-05-17 09:30:00"),
                             QStringLiteral("12/31/2003"), QStringLiteral("6:45:12 PM"),
                             QStringLiteral("not a date")};
    for (auto _ : state)
        for (const QString& text : texts)
            benchmark::DoNotOptimize(ReadDate(text));
    state.SetItemsProcessed(state.iterations() * int64_t(std::size(texts)));
    QLocale::setDefault(QLocale::system());
}
BENCHMARK(BM_ReadDate);

} // namespace
