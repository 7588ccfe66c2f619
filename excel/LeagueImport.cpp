/*
 * Imports a league roster and builds a bracket from it. FormZ_CmdLeague_Click checks that the
 * current frame is empty, asks for a workbook, converts an .xlsx to .xls in a temporary folder and
 * reads its Sheet3 through League_ReadSheet; when that sheet shows only blank rows it reads again
 * from the values the spreadsheet application computes. Both readers hand their rows to
 * gridFromRows, which maps columns by heading. After the count checks, Roster_Arrange orders the
 * grid and League_Build fills the roster and WorkWaku, sizes pages and rounds, rebuilds frames and
 * lines and saves one undo step, restoring a snapshot of the whole document on failure.
 */
#include "excel/LeagueImport.h"

#include "bracket/BracketLines.h"
#include "bracket/FinalWaku.h"
#include "bracket/WakuGroupRebuild.h"
#include "entries/arrange/RosterArrange.h"
#include "layout/AutoNameFont.h"
#include "layout/Relayout.h"
#include "layout/Roster.h"
#include "model/BlockTable.h"
#include "model/BracketMath.h"
#include "model/Entries.h"
#include "model/Indexes.h"
#include "model/Undo.h"
#include "platform/Prompts.h"
#include "platform/ReaderProcess.h"
#include "platform/Runtime.h"
#include "platform/Spreadsheet.h"
#include "platform/XlsReader.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <functional>
#include <vector>

const QString LeagueHasEntriesMessage = QStringLiteral(
    "指定の枠には既にトーナメントが作成されています\n新しい枠を追加するか、トーナメント表を削除して下さい");
const QString LeagueOpenFailedMessage = QStringLiteral("ファイルをオープンできません\n処理を中止します");
const QString LeagueNoSheet3Message = QStringLiteral("Sheet3にリーグ戦の勝者を抽出するか、\n又は名簿を記入して下さい");
const QString LeagueNoNameMessage = QStringLiteral("チーム名が入力されていません\n処理を中止します");
const QString LeagueTooManyMessage = QStringLiteral("Sheet3の名簿が2048件を超えています\n処理を中止します");
const QString LeagueNoCalculatorMessage =
    QStringLiteral("Sheet3の名簿は式で作られています。式の値を読むにはLibreOffice Calcが必要です\n処理を中止します");
const QString LeagueTooFewMessage = QStringLiteral("トーナメント表には2件以上の名簿が必要です\n処理を中止します");
const QString LeagueHint = QStringLiteral("チーム名を入れ替える時は「ALTキー」を押しながら名前欄をドラッグ");
const QString LeagueLabels[4] = {
    QStringLiteral(
        "同梱のリーグ戦."
        "xlsをコピーして別名で保存してください。「Sheet1」に名簿を記入すれば、「Sheet2」にリーグ戦表が作成されます。"),
    QStringLiteral("結果を記入して「抽出」を行うと、「Sheet3」に上位者の名簿のみが出力されます。"),
    QStringLiteral("リーグ戦がない場合でも、「Sheet3」は通常の名簿として使用できます。"),
    QStringLiteral("リーグ戦.xlsに「Sheet3」の準備ができたら、        「リーグ戦読込」ボタンを押してください。         "
                   "      トーナメント表が作成されます。"),
};

namespace {

// Roster size limit; larger sheets end with LeagueTooManyMessage.
constexpr int MaxLeagueEntries = 2048;
// The heading at index j fills grid column j; index 0 is never matched.
const std::array<QString, 7> Headings = {QString(), QStringLiteral("NO"), QStringLiteral("チーム名"),
    QStringLiteral("所属"), QStringLiteral("シード"), QStringLiteral("その他"), QStringLiteral("団体選手")};

int intOf(double x)
{
    return int(rt::RoundHalfEven(x));
}

}   // namespace

void FormZ_Load(const Document& d, FormZState& s)
{
    s.NameGrid.SetRows(1);
    RosterGrid_Init(d, s.NameGrid);
    s.Work = FlexGrid{};
    RosterGrid_Init(d, s.Work);
    s.ChkSort = d.Sv.LeagueSpread;
}

namespace {

// The grid rows of a sheet whose rows `next` gives in order: headings from
// the first row, every later row an entry, except the rows after the last
// that holds a value in a heading's column (formatted or formula rows below
// the roster are no entries).
LeagueRead gridFromRows(const std::function<bool(ReaderRow&)>& next, FlexGrid& grid, int& n)
{
    n = 0;
    ReaderRow row;
    // An empty sheet is Ok with n 0; the caller then shows LeagueNoSheet3Message.
    if (!next(row)) return LeagueRead::Ok;   // no row at all: no entry
    std::array<int, 7> map;
    map.fill(-1);
    // Each cell is matched exactly against headings 1..6; when two columns carry the same heading
    // the later column wins, since map is overwritten as c grows.
    for (size_t c = 0; c < row.size(); ++c) {
        if (!row[c]) continue;
        for (int j = 1; j <= 6; ++j)
            if (*row[c] == Headings[size_t(j)]) {
                map[size_t(j)] = int(c);
                break;
            }
    }
    // Without a チーム名 column nothing is read, whatever else is there.
    if (map[RcName] < 0) return LeagueRead::NoName;
    std::vector<std::array<ReaderValue, 7>> entries;
    // last counts entries up to the last row with a non-empty mapped cell: values in rows 2 and 4
    // of 5 give last 4, so rows 1 and 3 stay as blank entries and row 5 is dropped.
    size_t last = 0;   // entries up to the last with a value
    while (next(row)) {
        std::array<ReaderValue, 7>& e = entries.emplace_back();
        for (int j = 1; j <= 6; ++j) {
            const int c = map[size_t(j)];
            // Unmapped headings, rows shorter than the column and absent cells leave the field
            // unset.
            if (c < 0 || size_t(c) >= row.size() || !row[size_t(c)]) continue;
            e[size_t(j)] = row[size_t(c)];
            if (!e[size_t(j)]->isEmpty()) last = entries.size();
        }
    }
    // Rows that exist but hold no value are BlankRows, the sign of a formula sheet; no rows at all
    // is Ok with n 0.
    if (last == 0) return entries.empty() ? LeagueRead::Ok : LeagueRead::BlankRows;
    // Larger sheets are refused by the caller before anything is arranged.
    if (last > size_t(MaxLeagueEntries)) {
        // n is reported without filling the grid, clamped so that it fits an int, so that the
        // caller's limit check refuses it.
        n = int(std::min<size_t>(last, 1u << 30));
        return LeagueRead::Ok;
    }
    grid.SetRows(1);
    // The grid is cut to one row before it grows to last+2 rows, so no entry of an earlier read
    // remains: row 0 keeps the headings, rows 1..last take the entries and row last+1 stays blank.
    grid.SetRows(int(last) + 2);   // the entries and the blank row at the end
    for (size_t i = 0; i < last; ++i) {
        ++n;
        for (int j = 1; j <= 6; ++j)
            if (entries[i][size_t(j)]) grid.SetText(n, j, *entries[i][size_t(j)]);
    }
    return LeagueRead::Ok;
}

bool isSheet3(const QString& name)
{
    // A prefix match, so a sheet named e.g. "Sheet3 (2)" also counts; callers take the first match
    // in sheet order.
    return name.startsWith(QLatin1String("Sheet3"));
}

}   // namespace

LeagueRead League_ReadSheet(const QString& path, FlexGrid& grid, int& n, QString* error)
{
    n = 0;
    if (!XlsWorkbook::Available()) return LeagueRead::OpenFailed;
    // The workbook is read by the reader program, never in this process.
    const ReaderResult read = Reader_Run(ReaderKind::Xls, path, std::nullopt);
    // Refused maps to OpenFailed and Stopped passes through without a message; any other failure
    // is ReaderFailed with the reader's message in error.
    if (read.Failure != ReaderFailure::None) {
        if (read.Failure == ReaderFailure::Refused) return LeagueRead::OpenFailed;
        if (read.Failure == ReaderFailure::Stopped) return LeagueRead::Stopped;
        if (error) *error = read.Message;
        return LeagueRead::ReaderFailed;
    }
    const ReaderAnswer& book = *read.Answer;
    const ReaderTable* sheet = nullptr;
    for (const QString& name : book.Names)
        if (isSheet3(name)) {
            sheet = book.Find(name);
            if (!sheet) return LeagueRead::OpenFailed;
            break;
        }
    if (!sheet) return LeagueRead::NoSheet3;
    ReaderRows rows(book, *sheet);
    return gridFromRows([&](ReaderRow& row) { return rows.Next(row); }, grid, n);
}

LeagueRead League_ReadSheetValues(const QString& path, FlexGrid& grid, int& n)
{
    n = 0;
    std::unique_ptr<SpreadsheetApp> app = Spreadsheet_Make();
    // No application, or one that fails to start, means formula values cannot be read.
    if (!app || !app->Start()) return LeagueRead::NoCalculator;
    const int book = app->OpenBook(path);
    int sheet = 0;
    // Sheets are numbered from 1 and a book number above 0 means it opened; the loop stops at the
    // first Sheet3.
    for (int i = 1; book > 0 && i <= app->SheetCount(book) && sheet == 0; ++i)
        if (isSheet3(app->SheetName(book, i))) sheet = i;
    std::vector<ReaderRow> rows;   // the sheet's values, rows and columns from 0
    if (sheet > 0)
        for (SheetCell& c : app->Cells(book, sheet)) {
            // Cells outside rows 1..65536 and columns 1..256 are ignored, which also bounds how
            // far the row vectors grow.
            if (c.Row < 1 || c.Column < 1 || c.Row > 65536 || c.Column > 256) continue;
            // Rows and columns grow on demand, so skipped cells stay absent values; the 1-based
            // cell position becomes a 0-based index.
            if (rows.size() < size_t(c.Row)) rows.resize(size_t(c.Row));
            ReaderRow& r = rows[size_t(c.Row - 1)];
            if (r.size() < size_t(c.Column)) r.resize(size_t(c.Column));
            r[size_t(c.Column - 1)] = std::move(c.Text);
        }
    // The application quits before the outcome is judged, so every return after Start leaves it
    // stopped.
    app->Quit();
    if (book <= 0) return LeagueRead::OpenFailed;
    if (sheet == 0) return LeagueRead::NoSheet3;
    size_t at = 0;
    const LeagueRead read = gridFromRows(
        [&](ReaderRow& row) {
            if (at >= rows.size()) return false;
            row = rows[at++];
            return true;
        },
        grid, n);
    // A sheet blank even in computed values becomes Ok with n 0, which the caller reports as
    // LeagueNoSheet3Message.
    return read == LeagueRead::BlankRows ? LeagueRead::Ok : read;
}

bool League_ConvertXlsx(const QString& path, const QString& xlsPath)
{
    std::unique_ptr<SpreadsheetApp> app = Spreadsheet_Make();
    if (!app || !app->Start()) return false;
    const int book = app->OpenBook(path);
    // SaveAs runs only when the book opened; Quit follows on both outcomes.
    const bool ok = book > 0 && app->SaveAs(book, xlsPath);
    app->Quit();
    return ok;
}

void LeagueGrid_ToRoster(Document& d, const FlexGrid& grid, int n)
{
    // Roster slots are 1-based, index i taking grid row i.
    Roster_Redim(d, n);
    for (int i = 1; i <= n; ++i) {
        d.RosterNo[size_t(i)] = grid.Text(i, RcNo);
        d.RosterName[size_t(i)] = grid.Text(i, RcName);
        d.RosterSyozoku[size_t(i)] = grid.Text(i, RcSyozoku);
        d.RosterOther[size_t(i)] = grid.Text(i, RcOther);
        // The RcMember text is appended to MemberList and the roster entry keeps its new index,
        // MemberCount after the append; without an appended slot the entry's member stays as
        // Roster_Redim left it.
        if (QString* m = List_Append(d.MemberList, d.Counts.MemberCount)) {
            *m = grid.Text(i, RcMember);
            d.RosterMember[size_t(i)] = d.Counts.MemberCount;
        }
    }
}

void League_SetPages(Document& d, int n)
{
    WakuRec& w = d.WorkWaku;
    w.EntryCount = Integer(n);
    double c = 0;
    // Capacity per page from the frame size: type 1 uses Width/200, types 2 and 4 Height/200, type
    // 3 Height/200 times twice BlocksAcross; other types leave 0.
    if (w.Type == QLatin1String("1")) c = w.Width / 200.0;
    else if (w.Type == QLatin1String("2") || w.Type == QLatin1String("4")) c = w.Height / 200.0;
    else if (w.Type == QLatin1String("3")) c = w.Height / 200.0 * w.BlocksAcross * 2;
    const int cap = intOf(c);
    // Takes the smallest power of two up to 128 whose entries per page fit: type 2 with Height
    // 3000 gives cap 15, and 40 entries need 4 pages (40, 20, then 10). When none fits, Pages
    // keeps the value copied from the frame.
    for (int p = 1; p <= 128; p *= 2)
        if (intOf(double(n) / p) <= cap) {
            w.Pages = Integer(p);
            return;
        }
}

void League_SetRounds(Document& d, int n)
{
    WakuRec& w = d.WorkWaku;
    // Both sides get the same rounds, from the entry count, blocks across and pages.
    w.RoundsL = w.RoundsR = Rounds_Diff(n, w.BlocksAcross, w.Pages);
}

bool League_Build(Document& d, const FlexGrid& grid, int n)
{
    const int cur = d.CurWaku;
    // A full copy of the document; fail and the page check put it back, which also undoes
    // LeagueGrid_ToRoster.
    const Document before = d;
    auto fail = [&](const QString& why) {
        d = before;
        UI().MsgBox(why + QStringLiteral("\r枠は元の状態に戻しました。"), MsgButtons::OK);
        return false;
    };

    LeagueGrid_ToRoster(d, grid, n);
    WakuRec& w = d.WorkWaku;
    w = d.Waku[size_t(cur)];
    w.Type = d.Sv.Tnmtype;
    // The saved type applies only to 5..20 entries: 4 or fewer force type 2, more than 20 type 3.
    if (n <= 4) w.Type = QStringLiteral("2");
    if (n > 20) w.Type = QStringLiteral("3");
    w.No = Integer(cur);
    w.BlocksDown = 1;
    w.BlocksAcross = 1;
    if (w.Type == QLatin1String("3")) w.BlocksDown = 2;
    League_SetPages(d, n);
    League_SetRounds(d, n);
    // A page count or rounds below 1 stops the build here, restored directly with its own message.
    if (w.Pages < 1 || w.RoundsL < 1) {
        d = before;
        UI().MsgBox(QStringLiteral("エントリー数に対するページ数がおかしいです"), MsgButtons::OK);
        return false;
    }
    // One frame per page from cur: cur 2 with 4 pages spans frames 2..5.
    const int last = cur + w.Pages - 1;
    w.TreeLevels = Integer(w.RoundsL + (w.Type == QLatin1String("3") ? 0 : 1));

    Entries_Distribute(d.WorkWaku, d.GroupBlockTable, d.GroupEntryList, 2);
    const WakuRec work = d.WorkWaku;
    WakuGroup_Rebuild(d, work, d.GroupBlockTable, cur, cur, last);
    // The rebuild must have reached frame last with a group; otherwise the frame limit stopped it.
    if (d.Counts.WakuCount < last || d.Waku[size_t(last)].GroupId == 0)
        return fail(QStringLiteral("枠の数が上限に達するため、枠を作成できません。"));
    BlockTable_SetWaku(d, d.GroupBlockTable, cur);
    Entries_Store(d, d.GroupEntryList, cur, cur, last);
    Roster_ToWaku(d, cur, cur, last);
    Font_AutoNames(d, cur, last);
    Index_NameItems(d);
    if (!Waku_BuildLines(d, cur, last)) return fail(LinesFullMessage);
    FinalWaku_Update(d, cur);
    for (int i = cur; i <= last; ++i) {
        if (!List_Has(d.Waku, d.Counts.WakuCount, i)) continue;
        d.WakuBackup = d.Waku[size_t(i)];
        if (size_t(i) < d.WakuMetricsList.size()) d.MetricsBackup = d.WakuMetricsList[size_t(i)];
        Waku_Relayout(d, i);
    }
    d.CurWaku = Integer(cur);
    d.CurPage = d.Waku[size_t(cur)].Page;
    d.CurMaxRound = std::max(d.Waku[size_t(cur)].RoundsR, d.Waku[size_t(cur)].RoundsL);
    ShellHooks::Call(d.Hooks.初期フォーム設定);
    if (d.Sv.Navi == 1) ShellHooks::Call(d.Hooks.Hint_Set, LeagueHint);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    // Every failure returns earlier, so only a completed build becomes an undo step.
    Undo_Save(d, QStringLiteral("リーグ戦自動取込"));
    return true;
}

bool FormZ_CmdLeague_Click(Document& d, FormZState& s)
{
    if (!List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku)) return false;
    if (d.Waku[size_t(d.CurWaku)].EntryCount != 0) {
        UI().MsgBox(LeagueHasEntriesMessage, MsgButtons::OK);
        return false;
    }
    FileDialogRequest req;
    req.Title = QStringLiteral("リーグ戦読込");
    req.Filter = QStringLiteral("Excel|*.xls;*.xlsx");
    // Slot 8 of FilePath remembers the chosen file, stored even when the import then fails.
    req.InitialPath = d.Sv.FilePath[8];
    const std::optional<QString> chosen = UI().OpenFile(req);
    if (!chosen || chosen->isEmpty()) return false;
    d.Sv.FilePath[8] = *chosen;

    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    if (s.Busy) s.Busy(true);
    // The guard's destructor clears the busy state and re-enables the main form on every return
    // below.
    struct Enable {
        Document& d;
        FormZState& s;
        ~Enable()
        {
            if (s.Busy) s.Busy(false);
            ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
        }
    } enable{d, s};

    QString path = *chosen;
    // The folder and the converted copy are removed when the function returns, after all reading
    // is done.
    QTemporaryDir tmp;   // private (0700), removed with everything in it
    if (QFileInfo(path).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0) {
        const QString xls = QDir(tmp.path()).filePath(QStringLiteral("league.xls"));
        if (!tmp.isValid() || !League_ConvertXlsx(path, xls)) {
            UI().MsgBox(LeagueOpenFailedMessage, MsgButtons::OK);
            return false;
        }
        path = xls;
    }

    // The import works on copies; s.NameGrid and s.Work change only after a successful build.
    FlexGrid grid = s.NameGrid;
    int n = 0;
    QString readError;
    LeagueRead read = League_ReadSheet(path, grid, n, &readError);
    // A Sheet3 made by formulas (the shipped リーグ戦.xls) holds no values
    // the workbook reader sees: the spreadsheet application computes them.
    if (read == LeagueRead::BlankRows) read = League_ReadSheetValues(path, grid, n);
    switch (read) {
    case LeagueRead::Stopped: return false;   // the user's 中止 needs no message
    case LeagueRead::NoCalculator: UI().MsgBox(LeagueNoCalculatorMessage, MsgButtons::OK); return false;
    case LeagueRead::ReaderFailed: UI().MsgBox(readError, MsgButtons::OK); return false;
    case LeagueRead::BlankRows:
    case LeagueRead::OpenFailed: UI().MsgBox(LeagueOpenFailedMessage, MsgButtons::OK); return false;
    case LeagueRead::NoSheet3: UI().MsgBox(LeagueNoSheet3Message, MsgButtons::OK); return false;
    case LeagueRead::NoName: UI().MsgBox(LeagueNoNameMessage, MsgButtons::OK); return false;
    case LeagueRead::Ok: break;
    }
    // n 0 covers an empty sheet and one blank even in computed values.
    if (n == 0) {
        UI().MsgBox(LeagueNoSheet3Message, MsgButtons::OK);
        return false;
    }
    if (n > MaxLeagueEntries) {
        UI().MsgBox(LeagueTooManyMessage, MsgButtons::OK);
        return false;
    }
    if (n < 2) {
        UI().MsgBox(LeagueTooFewMessage, MsgButtons::OK);
        return false;
    }
    FlexGrid work = s.Work;
    QString log;
    if (!Roster_Arrange(d, grid, work, s.ChkSort, log)) {
        UI().MsgBox(LeagueOpenFailedMessage, MsgButtons::OK);
        return false;
    }
    if (!League_Build(d, grid, n)) return false;
    s.NameGrid = std::move(grid);
    s.Work = std::move(work);
    return true;
}
