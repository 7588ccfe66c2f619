// Importing rosters into the player list (read, split, append, both undo
// steps) beside reading the same rows alone: a 10,000-row CSV file (also with
// "2-9000" as rows not to import) against reading and splitting the file, a
// 10,000-record Access table and a 10,000-row sheet against the readers.
#include "entries/import/RosterImport.h"
#include "entries/import/RosterSource.h"
#include "entries/list/PlayerList.h"

#include "model/DocDefaults.h"
#include "platform/Codec932.h"
#include "platform/MdbReader.h"
#include "platform/TextDecode.h"
#include "platform/XlsReader.h"
#include "support/MdbWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int Rows = 10000;

// The CSV and Access inputs, written once into a temporary directory that lives as long as the
// static returned by files(), so every benchmark reads the same bytes.
struct Files {
    QTemporaryDir dir;
    QString csv, mdb;
    Files()
    {
        // A header row, then one row per player with the seed column empty and the affiliation
        // quoted; i = 70 gives 70,選手70,"所属6", ending in CRLF.
        QString text = QStringLiteral("No,選手名,所属,シード\r\n");
        for (int i = 1; i <= Rows; ++i) text += QStringLiteral("%1,選手%1,\"所属%2\",\r\n").arg(i).arg(i % 64);
        csv = dir.filePath("roster.csv");
        QFile f(csv);
        f.open(QIODevice::WriteOnly);
        // Stored as CP932 bytes, which every read below has to decode.
        f.write(cp932::Encode(text));
        f.close();
        MdbTableSpec t;
        t.Name = QStringLiteral("名簿");
        // The table has no seed column; its three columns hold the same values as the CSV rows.
        t.Columns = {{"No", MdbColumnSpec::Long}, {"選手名", MdbColumnSpec::Text}, {"所属", MdbColumnSpec::Text}};
        for (int i = 1; i <= Rows; ++i)
            t.Rows.push_back(
                {QString::number(i), QStringLiteral("選手%1").arg(i), QStringLiteral("所属%1").arg(i % 64)});
        mdb = dir.filePath("roster.mdb");
        MdbWriter_Write(mdb, {t});
    }
};
Files& files()
{
    static Files f;
    return f;
}
// The 10,000-row sheet: tests/data/roster/make_xls.py PATH writes it; the
// environment variable QX_BENCH_XLS names it.
QString bigSheet()
{
    // Empty when the variable is unset, which makes both sheet benchmarks skip.
    return qEnvironmentVariable("QX_BENCH_XLS");
}

// One import of the file with the targets No, 選手名 and 所属 into an empty list.
void importOnce(benchmark::State& state, const QString& path, const QString& noImp, int table)
{
    for (auto _ : state) {
        // Building the document, the list and the preview is paused, so only DBOK_Click is timed.
        state.PauseTiming();
        Document d;
        Doc_InitDefaults(d);
        d.Undo.UndoGrid.Resize(3, 7);
        PlayerList L{d};
        L.Form_Load();
        RosterImport R{d, L};
        R.ImportPath = path;
        R.Kind = RosterKind_Of(path);
        // A table index of 0 or more lists the source's tables and picks one; the CSV runs pass -1
        // and skip this step.
        if (table >= 0) {
            R.Import_ListTables();
            R.List1Index = table;
        }
        R.Import_Preview();
        // Access columns are counted from 0 and the other kinds from 1, so targets 1 to 3 take the
        // first three columns of either source.
        R.TxtIX[1] = R.Kind == RosterKind::Access ? QStringLiteral("0列目") : QStringLiteral("1列目");
        R.TxtIX[2] = R.Kind == RosterKind::Access ? QStringLiteral("1列目") : QStringLiteral("2列目");
        R.TxtIX[3] = R.Kind == RosterKind::Access ? QStringLiteral("2列目") : QStringLiteral("3列目");
        // Rows named here are left out of the import; the second CSV benchmark passes "2-9000".
        R.NoImp = noImp;
        state.ResumeTiming();
        R.DBOK_Click();
        // The bound is low enough for the run that skips 2-9000, which keeps only the rows outside
        // that range.
        if (L.DataRows() < 1000) state.SkipWithError("rows missing");
        // Set on each iteration; the reported value is the last import's row count.
        state.counters["rows"] = L.DataRows();
    }
}

void BM_ImportCsv10000(benchmark::State& state)
{
    importOnce(state, files().csv, QString(), -1);
}
BENCHMARK(BM_ImportCsv10000)->Unit(benchmark::kMillisecond);

void BM_ImportCsv10000Skip2To9000(benchmark::State& state)
{
    importOnce(state, files().csv, "2-9000", -1);
}
BENCHMARK(BM_ImportCsv10000Skip2To9000)->Unit(benchmark::kMillisecond);

void BM_ReadSplitCsv10000Raw(benchmark::State& state)
{
    for (auto _ : state) {
        QFile f(files().csv);
        f.open(QIODevice::ReadOnly);
        qsizetype fields = 0;
        // Decoding and splitting only: nothing is appended to a list and no undo step is taken.
        for (const QString& line : RosterText_Lines(Text_Decode(f.readAll()).Text))
            fields += RosterText_Fields(line).size();
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(BM_ReadSplitCsv10000Raw)->Unit(benchmark::kMillisecond);

void BM_ImportTable10000(benchmark::State& state)
{
    // SkipWithError returns void, so returning its call ends the benchmark before any iteration.
    if (!MdbDatabase::Available()) return state.SkipWithError("built without libmdb");
    importOnce(state, files().mdb, QString(), 0);
}
BENCHMARK(BM_ImportTable10000)->Unit(benchmark::kMillisecond);

void BM_ReadTable10000Raw(benchmark::State& state)
{
    if (!MdbDatabase::Available()) return state.SkipWithError("built without libmdb");
    for (auto _ : state) {
        MdbDatabase db;
        db.Open(files().mdb);
        QStringList fields;
        // Rows come from the first table listed; the loop below counts them until Next reports no
        // more.
        db.Start(db.Tables().value(0), fields);
        std::vector<std::optional<QString>> row;
        int n = 0;
        while (db.Next(row)) ++n;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_ReadTable10000Raw)->Unit(benchmark::kMillisecond);

void BM_ImportSheet10000(benchmark::State& state)
{
    if (!XlsWorkbook::Available()) return state.SkipWithError("built without freexl");
    if (bigSheet().isEmpty()) return state.SkipWithError("QX_BENCH_XLS names no sheet");
    importOnce(state, bigSheet(), QString(), 0);
}
BENCHMARK(BM_ImportSheet10000)->Unit(benchmark::kMillisecond);

void BM_ReadSheet10000Raw(benchmark::State& state)
{
    if (!XlsWorkbook::Available()) return state.SkipWithError("built without freexl");
    if (bigSheet().isEmpty()) return state.SkipWithError("QX_BENCH_XLS names no sheet");
    for (auto _ : state) {
        XlsWorkbook book;
        book.Open(bigSheet());
        unsigned rows = 0, cols = 0;
        // Select fills the first sheet's row and column counts, which bound the cell loop.
        book.Select(0, rows, cols);
        int n = 0;
        for (unsigned r = 0; r < rows; ++r)
            for (unsigned c = 0; c < cols; ++c) n += book.Cell(r, c) ? 1 : 0;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_ReadSheet10000Raw)->Unit(benchmark::kMillisecond);

}   // namespace
