/*
 * Builds and reads the window's whole-tournament file pair. Export_Records joins the document's
 * records with the grid's round and sorts them; the export then writes them and the details as one
 * recorded pair. Import first finishes a pair left half-written, then reads both files with
 * ReadTakeAll. On success it rebuilds the grid, redraws and records an undo step. FilePath[6]
 * holds the name both commands start from.
 */
#include "results/ResultExport.h"

#include "bracket/KekkaSort.h"
#include "model/Undo.h"
#include "model/Utils.h"
#include "platform/AtomicFile.h"
#include "platform/Prompts.h"
#include "results/ResultCommit.h"
#include "results/ResultFiles.h"

namespace {

// A name that is only ".csv" does not count, because its file name has just 4 characters.
bool endsWithCsv(const QString& path)
{
    // Only a suffix of the file name itself: a folder "a.csv/" stays as it is.
    return path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) && Path_FileName(path).size() > 4;
}

void enable(Form8State& s, bool on)
{
    if (s.Calls.SetEnabled) s.Calls.SetEnabled(on);
}

}   // namespace

FileDialogRequest Form8_CsvDialog(const Document& d, const QString& remembered, const QString& title)
{
    FileDialogInit init;
    FileDialog_Prepare(init, remembered, d.Sv.FilePath[1]);
    FileDialogRequest req;
    req.Title = title;
    req.Filter = QStringLiteral("csv|*.csv");
    // The initial path is set only when the preparation gave a folder or a name.
    if (!init.InitDir.isEmpty() || !init.FileName.isEmpty()) req.InitialPath = Path_Join(init.InitDir, init.FileName);
    return req;
}

void ExportPair_Paths(const QString& chosen, QString& csv, QString& ssv)
{
    csv = endsWithCsv(chosen) ? chosen : chosen + QStringLiteral(".csv");
    // "B.CSV" keeps its name and gives "B.ssv"; "a" gives "a.csv" and "a.ssv".
    ssv = csv.left(csv.size() - 4) + QStringLiteral(".ssv");
}

QString ImportDetail_Path(const QString& csv)
{
    return endsWithCsv(csv) ? csv.left(csv.size() - 4) + QStringLiteral(".ssv") : csv + QStringLiteral(".ssv");
}

std::vector<KekkaRec> Export_Records(const Document& d, const Form8State& s)
{
    // Slot 0 stays empty, as in the document's 1-based lists, and the count is clamped to the
    // list's size.
    std::vector<KekkaRec> list(1);
    const int n = std::min<int>(d.Counts.KekkaCount, int(d.KekkaList.size()) - 1);
    list.reserve(size_t(std::max(n, 0)) + 1);
    for (int i = 1; i <= n; ++i) {
        const KekkaRec& k = d.KekkaList[size_t(i)];
        if (k.Waku == d.CurWaku && k.Round == s.NowFight) continue;
        list.push_back(k);
    }
    Kekka_GridRecords(d, s, list);
    Kekka_SortList(list, int(list.size()) - 1);
    return list;
}

void Form8_全データエクスポート(Document& d, Form8State& s)
{
    const std::optional<QString> chosen =
        UI().SaveFile(Form8_CsvDialog(d, d.Sv.FilePath[6], QStringLiteral("全データエクスポート")));
    if (!chosen || chosen->isEmpty()) return;
    QString csv, ssv;
    ExportPair_Paths(*chosen, csv, ssv);
    // The chosen name is remembered before writing, even when the write then fails.
    d.Sv.FilePath[6] = csv;
    const std::vector<KekkaRec> records = Export_Records(d, s);
    // Written as a pair with its record: a failed export leaves the old pair
    // whole, and one killed while it put the pair in place is finished by the
    // next export or import of the name.
    File_PairFinish(csv, ssv);
    const QString error = File_WritePairRecorded(
        csv, ResultFile_Bytes(records, int(records.size()) - 1), ssv, DetailFile_Bytes(d), s.Calls.ExportStep);
    if (!error.isEmpty()) {
        ResultFile_WriteError(csv, error);
        return;
    }
    UI().MsgBox(QStringLiteral("全データエクスポート終了"));
}

void Form8_全データインポート(Document& d, Form8State& s)
{
    const std::optional<QString> chosen =
        UI().OpenFile(Form8_CsvDialog(d, d.Sv.FilePath[6], QStringLiteral("全データインポート")));
    if (!chosen || chosen->isEmpty()) {
        enable(s, true);
        return;
    }
    d.Sv.FilePath[6] = *chosen;
    const QString ssv = ImportDetail_Path(*chosen);
    // A pair whose export was killed halfway is read as that export left it.
    File_PairFinish(*chosen, ssv);
    enable(s, false);
    s.GridVisible = false;
    int n = 0;
    // A missing or refused file only lowers the count. Reading either file is enough to refill the
    // grid and save an undo step.
    if (ResultFile_Read(d, *chosen, ReadTakeAll)) ++n;
    if (DetailFile_Read(d, ssv, ReadTakeAll)) ++n;
    if (n == 0) {
        UI().MsgBox(QStringLiteral("インポートできませんでした"));
    } else {
        // The grid is rebuilt from the document, so it now shows the imported round.
        ResultGrid_Setup(d, s, d.CurWaku, s.NowFight);
        ResultGrid_Fill(d, s, d.CurWaku, s.NowFight);
        ShellHooks::Call(d.Hooks.Page_Redraw);
        Undo_Save(d, QStringLiteral("試合結果インポート"));
        if (s.Calls.MainToFront) s.Calls.MainToFront();
    }
    // The grid is shown and the window enabled again on both outcomes.
    s.GridVisible = true;
    enable(s, true);
}
