/*
 * Runs one export against the spreadsheet application: it checks the typed range, opens the
 * template book and prepares a dated output folder and name, scans the template for placeholder
 * texts, writes values into the cells found and saves the output book. TemplateRun carries the
 * state between these calls: the application handle, book and sheet numbers, the placeholder list
 * with its hits and, for cards, the hits grouped per card. Excel_OpenTemplate must succeed before
 * Template_Scan, whose tables Excel_WriteCell then reads. Excel_SaveOutput and every failed
 * opening end in Excel_Quit, which drops the application and zeroes the handles.
 */
#include "excel/TemplateRun.h"

#include "model/Utils.h"
#include "platform/FileErrors.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

const QString ExcelMissingMessage = QStringLiteral("Excel2000～が存在しません。処理を中止します");
const QString NothingToExportMessage = QStringLiteral("出力する対戦がありません");

namespace {
void msg(const QString& text)
{
    UI().MsgBox(text, MsgButtons::OK);
}

// The longest tail of the text that reads as a number, scanning from the end.
QString numericTail(const QString& s)
{
    QString tail;
    // Grows the tail one character at a time and stops at the first tail that is not numeric:
    // "AB12" gives "12", "AB" gives "".
    for (qsizetype n = 1; n <= s.size(); ++n) {
        const QString t = s.right(n);
        if (!rt::IsNumeric(t)) break;
        tail = t;
    }
    return tail;
}

bool makeFolder(const QString& folder)
{
    // Success needs a directory at the path afterwards, not only mkpath's answer.
    return QDir().mkpath(folder) && QFileInfo(folder).isDir();
}

// Ends a failed opening: the application is quit at once.
bool failOpen(TemplateRun& run, const QString& message)
{
    // LibreOffice itself failed (ended, stopped answering): that is told,
    // not a fault of the template; a run the user stopped is told nothing.
    const bool cancelled = run.XlApp && run.XlApp->Cancelled();
    const QString failure = run.XlApp ? run.XlApp->Failure() : QString();
    Excel_Quit(run);
    if (!cancelled) msg(failure.isEmpty() ? message : failure);
    return false;
}
}   // namespace

QStringList Placeholders_Cards()
{
    // Item 0 is empty so placeholder numbers start at 1, matching the 1-based hit tables;
    // Template_Scan skips empty entries.
    return {QString(), QStringLiteral("試合番号"), QStringLiteral("回戦"), QStringLiteral("No1"),
        QStringLiteral("チーム名1"), QStringLiteral("所属1"), QStringLiteral("No2"), QStringLiteral("チーム名2"),
        QStringLiteral("所属2")};
}

QStringList Placeholders_List()
{
    return {QString(), QStringLiteral("NO_1"), QStringLiteral("回戦_1"), QStringLiteral("試合番号_1"),
        QStringLiteral("NO1_1"), QStringLiteral("チーム名1_1"), QStringLiteral("所属1_1"), QStringLiteral("NO2_1"),
        QStringLiteral("チーム名2_1"), QStringLiteral("所属2_1"), QStringLiteral("時刻_1"), QStringLiteral("会場_1")};
}

bool Range_CheckCards(const QString& range, bool decidedOnly, bool anySelected)
{
    const QString bad = QStringLiteral("範囲はA1:Z100 のように指定してください");
    const QStringList parts = range.split(':');
    if (parts.size() != 2) {
        msg(bad);
        return false;
    }
    for (const QString& p : parts) {
        const QString tail = numericTail(p);
        const QString head = p.left(p.size() - tail.size());
        // Each corner must be letters followed by a numeric tail: "A1:Z100" passes, "1A:Z100"
        // fails on its empty tail, and a range without exactly one ":" fails at the split.
        if (tail.isEmpty() || head.isEmpty() || !Str_IsAlpha(head)) {
            msg(bad);
            return false;
        }
    }
    // Checked only after a valid range: asking for decided matches needs a selected match number.
    if (decidedOnly && !anySelected) {
        msg(QStringLiteral("試合番号を選択して下さい"));
        return false;
    }
    return true;
}

std::optional<int> Range_CheckList(const QString& range)
{
    // An empty range is refused without a message.
    if (range.isEmpty()) return std::nullopt;
    const QString bad = QStringLiteral("範囲はB3:I3 のように指定してください");
    const QStringList parts = range.split(':');
    if (parts.size() != 2) {
        msg(bad);
        return std::nullopt;
    }
    const QString t1 = numericTail(parts[0]), t2 = numericTail(parts[1]);
    for (const QString& t : {t1, t2})
        if (t.isEmpty() || rt::Val(t) == 0) {
            msg(bad);
            return std::nullopt;
        }
    // Both corners must name the same row, compared as text: "B3:I3" gives 3, while "B3:I4" and
    // "B03:I3" are refused.
    if (t1 != t2) {
        msg(bad);
        return std::nullopt;
    }
    const double row = rt::Val(t1);
    // 1048576 is the last row of an xlsx sheet.
    if (row < 1 || row > 1048576) {
        msg(bad);
        return std::nullopt;
    }
    return int(row);
}

QString OutName_Safe(const QString& name)
{
    QString out = name;
    // Slashes, backslashes and control characters become "_" so the name carries no folder part.
    for (QChar& c : out)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20) c = u'_';
    if (out == QStringLiteral(".") || out == QStringLiteral("..")) out = QStringLiteral("_");
    return out;
}

QString OutFolder_Dated(const QString& tournamentPath, const QDate& today)
{
    return Path_Folder(tournamentPath) + today.toString(QStringLiteral("yyMMdd")) + QStringLiteral("/");
}

bool Excel_OpenTemplate(TemplateRun& run, const OpenTemplateArgs& a)
{
    const bool cards = run.Kind == TemplateKind::Cards;
    const QString unsaved = QStringLiteral("表示中のものを、一度保存してください。") + u'\r'
        + (cards ? QStringLiteral("保存名が対戦表のタイトルとなります。")
                 : QStringLiteral("保存名が対戦一覧のタイトルとなります。"))
        + u'\r';
    // Any earlier run is quit first, so a failed check leaves no application open.
    Excel_Quit(run);
    if (a.TxtPath.isEmpty()) {
        msg(cards ? QStringLiteral("元になるExcelファイルを指定してください")
                  : QStringLiteral("元となるExcelファイルを指定してください "));
        return false;
    }
    if (!cards) {
        // List runs check before starting the application: the template's folder (the current one
        // when the path has none) must exist and hold at least one file, and the tournament must
        // have been saved.
        const QDir folder(Path_Folder(a.TxtPath).isEmpty() ? QStringLiteral(".") : Path_Folder(a.TxtPath));
        if (!folder.exists() || folder.entryList(QDir::Files | QDir::Hidden).isEmpty()) {
            msg(QStringLiteral("元となるExcelファイルを") + a.TxtPath + QStringLiteral("に置いて下さい"));
            return false;
        }
        if (a.TournamentPath.isEmpty()) {
            msg(unsaved);
            return false;
        }
    }
    // Card runs reach the unsaved-tournament check only after the template has opened.
    run.OutFolder = a.TournamentPath.isEmpty() ? QString() : OutFolder_Dated(a.TournamentPath, a.Today);

    run.SetStatus(QStringLiteral("Excel Loading...."));
    run.XlApp = Spreadsheet_Make();
    if (!run.XlApp || !run.XlApp->Start()) return failOpen(run, ExcelMissingMessage);
    run.XlTemplateBook = run.XlApp->OpenBook(a.TxtPath);
    // Book number 0 means the book did not open.
    if (run.XlTemplateBook == 0)
        return failOpen(run,
            cards ? QStringLiteral("元となるExcelファイルを") + a.TxtPath + QStringLiteral("に置いて下さい")
                  : QStringLiteral("元となるExcelファイルが読み込めません\r\n処理を中止します"));
    if (a.TournamentPath.isEmpty()) return failOpen(run, unsaved);
    if (!makeFolder(run.OutFolder))
        return failOpen(run,
            FileError_Message(QStringLiteral("出力先のフォルダーを作成できませんでした。"), run.OutFolder, QString()));
    if (cards) run.SetStatus(QStringLiteral("基本Judge.xls解析中...."));
    // A template without sheets is refused; the first sheet is the one used.
    if (run.XlApp->SheetCount(run.XlTemplateBook) < 1)
        return failOpen(run,
            cards ? QStringLiteral("Judge.xlsを読み込み中にエラーが発生しました")
                  : QStringLiteral("xlsを読み込み中にエラーが発生しました"));
    run.XlTemplateSheet = 1;
    const QString name = Path_BaseName(a.TournamentPath)
        + (cards ? a.MatchNo + QStringLiteral("対戦表.xls") : QStringLiteral("対戦一覧.xls"));
    run.OutName = OutName_Safe(name);
    // The output must stay directly inside the dated folder.
    const QFileInfo out(run.OutFolder + run.OutName);
    // Compares the folder the output would land in with the dated folder, both made absolute and
    // cleaned; any other folder ends the opening with the unsaved message.
    if (QDir::cleanPath(out.absolutePath()) != QDir::cleanPath(QFileInfo(run.OutFolder).absoluteFilePath()))
        return failOpen(run, unsaved);
    return true;
}

bool Template_Scan(TemplateRun& run, int sheet, const QString& range)
{
    const bool cards = run.Kind == TemplateKind::Cards;
    const int n = int(run.Placeholders.size()) - 1;
    // Each placeholder's hit list starts with one dummy entry, so hits are numbered from 1.
    run.PlaceholderHits.assign(size_t(std::max(n, 0) + 1), std::vector<PlaceholderHit>(1));
    run.CardHits.clear();
    run.CardSuffixUsed = 0;
    run.CardsPerSheet = 0;
    if (!cards) run.SetStatus(QStringLiteral("元となるxls解析中...."));

    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    const QStringList parts = range.split(':');
    std::vector<SheetCell> cells;
    // No application, or a range that does not parse, leaves no cells, so every hit list stays
    // empty.
    if (run.XlApp && parts.size() == 2 && CellRef_Parse(parts[0], r1, c1) && CellRef_Parse(parts[1], r2, c2)) {
        // Corners in either order, such as "C5:A1", span the same rectangle.
        if (r1 > r2) std::swap(r1, r2);
        if (c1 > c2) std::swap(c1, c2);
        for (SheetCell& c : run.XlApp->Cells(run.XlTemplateBook, sheet))
            if (c.Row >= r1 && c.Row <= r2 && c.Column >= c1 && c.Column <= c2) cells.push_back(std::move(c));
        // Row-major order; stable, so cells at one position keep the application's order.
        std::stable_sort(cells.begin(), cells.end(), [](const SheetCell& a, const SheetCell& b) {
            return a.Row != b.Row ? a.Row < b.Row : a.Column < b.Column;
        });
        // The search starts after the range's first cell, which comes last.
        if (!cells.empty() && cells.front().Row == r1 && cells.front().Column == c1)
            std::rotate(cells.begin(), cells.begin() + 1, cells.end());
    }
    for (int i = 1; i <= n; ++i) {
        const QString& what = run.Placeholders[i];
        if (what.isEmpty()) continue;
        auto& hits = run.PlaceholderHits[size_t(i)];
        for (const SheetCell& c : cells) {
            if (!c.Text.contains(what)) continue;
            // Row and column are capped at 32767 to fit Integer.
            PlaceholderHit h{Integer(std::min(c.Row, 32767)), Integer(std::min(c.Column, 32767)), c.Text, 0};
            if (cards) {
                const QStringList pieces = c.Text.split('_');
                if (pieces.size() >= 2) {
                    run.CardSuffixUsed = 1;
                    // A cell such as "No1_2" turns on suffix mode for the whole template and
                    // belongs to card 2; a second piece that is not a number leaves card 0.
                    if (auto v = rt::TryCInt(pieces[1])) h.CardNo = *v;
                }
            }
            hits.push_back(h);
            // The list keeps only the first hit of each placeholder.
            if (!cards) break;
        }
    }
    if (!cards) return true;

    int c = 0;
    // With suffixes the card count is the highest suffix; without, the n-th hit of every
    // placeholder is card n, so the count is the longest hit list.
    if (run.CardSuffixUsed == 1) {
        for (int i = 1; i <= n; ++i)
            for (size_t h = 1; h < run.PlaceholderHits[size_t(i)].size(); ++h)
                c = std::max<int>(c, run.PlaceholderHits[size_t(i)][h].CardNo);
    } else {
        for (int i = 1; i <= n; ++i) c = std::max<int>(c, int(run.PlaceholderHits[size_t(i)].size()) - 1);
    }
    run.CardsPerSheet = c;
    run.CardHits.assign(size_t(n + 1), std::vector<QString>(size_t(c + 1)));
    for (int i = 1; i <= n; ++i) {
        auto& hits = run.PlaceholderHits[size_t(i)];
        for (size_t h = 1; h < hits.size(); ++h) {
            if (run.CardSuffixUsed == 0) hits[h].CardNo = Integer(h);
            const int card = hits[h].CardNo;
            // Card 0 is still filed, but Excel_WriteCell needs n of at least 1 and never writes
            // it.
            if (card < 0 || card > c) continue;
            // CardHits[i][card] lists the hit numbers of placeholder i on that card: "1,3" when
            // hits 1 and 3 carry suffix 2.
            QString& list = run.CardHits[size_t(i)][size_t(card)];
            if (!list.isEmpty()) list += u',';
            list += QString::number(h);
        }
    }
    return true;
}

void Excel_WriteCell(TemplateRun& run, int i, int n, int sheet, const QString& value)
{
    if (!run.XlApp || i < 1 || i >= int(run.CardHits.size()) || n < 1 || n >= int(run.CardHits[size_t(i)].size()))
        return;
    const auto& hits = run.PlaceholderHits[size_t(i)];
    // Every cell of placeholder i on card n gets the same value.
    for (const QString& piece : run.CardHits[size_t(i)][size_t(n)].split(',', Qt::SkipEmptyParts)) {
        const int h = piece.toInt();
        if (h >= 1 && h < int(hits.size()))
            run.XlApp->SetCellText(run.XlOutputBook, sheet, hits[size_t(h)].Row, hits[size_t(h)].Column, value);
    }
}

bool MatchNo_IsSelected(const std::vector<ListEntry>& list, const QString& number)
{
    for (const ListEntry& e : list)
        if (e.Text == number) return e.Selected;
    return false;
}

bool Excel_SaveOutput(TemplateRun& run)
{
    if (!run.XlApp) return false;
    SpreadsheetApp& app = *run.XlApp;
    const int count = app.SheetCount(run.XlOutputBook);
    // k follows the 1-based position in the shrinking book while step counts the original sheets:
    // with sheets 枠1, X, 枠2, X is deleted at k 2, k drops to 1 and 枠2 is then read at k 2; a
    // failed delete moves on.
    for (int step = 0, k = 0; step < count; ++step) {
        ++k;
        if (!app.SheetName(run.XlOutputBook, k).startsWith(u'枠') && app.DeleteSheet(run.XlOutputBook, k)) --k;
    }
    run.OutPath = run.OutFolder + run.OutName;
    QString error;
    const bool ok = app.SaveAs(run.XlOutputBook, run.OutPath, &error);
    // The application is quit whether or not the save worked.
    Excel_Quit(run);
    // The folder said in full, wherever the tournament file was named from.
    const QString folder = QDir::cleanPath(QFileInfo(run.OutFolder).absoluteFilePath()) + u'/';
    // On success the status names the folder and file; otherwise it shows the save's error text.
    run.SetStatus(ok ? folder + QStringLiteral(" に ") + run.OutName + QStringLiteral("を出力しました") : error);
    return ok;
}

void Excel_Quit(TemplateRun& run)
{
    if (run.XlApp) run.XlApp->Quit();
    run.XlApp.reset();
    run.XlTemplateBook = run.XlOutputBook = run.XlTemplateSheet = run.XlSheet = 0;
}

bool Template_Browse(TemplatePath& rec, QString& txtPath)
{
    FileDialogRequest req;
    req.Title = QStringLiteral("元になるExcelファイルの参照");
    req.Filter = QStringLiteral("Excel|*.xls;*.xlsx");
    req.InitialPath = rec.Dir;
    const std::optional<QString> chosen = UI().OpenFile(req);
    // A cancelled or empty choice changes neither the remembered folder and file nor the path box.
    if (!chosen || chosen->isEmpty()) return false;
    rec.Dir = Path_Folder(*chosen);
    rec.File = Path_FileName(*chosen);
    txtPath = *chosen;
    return true;
}
