/*
 * Writes the match list export. Form12_Load refuses when no frame has entries or fewer than two
 * rounds exist, and prepares the placeholder legend and saved paths; Form12_CmdOK_Click checks the
 * cell range, opens the template, scans its placeholders and runs List_Export. List_Export walks
 * each frame group, each round 1..R and each live frame, writing one row per listed match through
 * ListWriter, which holds the current sheet, row and running number and starts a sheet copied from
 * the template whenever the frame group or level changes.
 */
#include "excel/ListExport.h"

#include "model/Indexes.h"
#include "model/Scope.h"
#include "model/Utils.h"
#include "platform/Prompts.h"

#include <algorithm>

namespace {
bool live(const Document& d, int f)
{
    return Export_Live(d, f);
}

struct ListWriter {
    const Document& d;
    TemplateRun& run;
    int sheetNo = 0;
    int group = 0, level = 0;
    int row = 0;
    int no = 0;

    // The column where the template showed placeholder i, taken from its second hit; 0 when it was
    // not found, and text then writes nothing.
    int column(int i) const
    {
        const auto& hits = run.PlaceholderHits;
        return i < int(hits.size()) && hits[size_t(i)].size() > 1 ? hits[size_t(i)][1].Column : 0;
    }
    void text(int i, const QString& v) const
    {
        if (const int c = column(i)) run.XlApp->SetCellText(run.XlOutputBook, run.XlSheet, row, c, v);
    }

    // Each sheet starts again at the template row; the running number no is not reset, so
    // numbering continues across sheets.
    void startSheet(int f, int templateRow)
    {
        const WakuRec& w = d.Waku[size_t(f)];
        ++sheetNo;
        SpreadsheetApp& app = *run.XlApp;
        app.CopySheet(run.XlTemplateBook, run.XlTemplateSheet, run.XlOutputBook, sheetNo);
        run.XlSheet = sheetNo;
        group = w.GroupId;
        level = w.Level;
        row = templateRow;
        Integer first = 0, last = 0;
        WakuGroup_Range(d, Integer(f), first, last, w.Level);
        // Frames 3 to 6 of a group give 枠3～6, a single frame 枠3.
        const QString name =
            first == last ? QStringLiteral("枠%1").arg(first) : QStringLiteral("枠%1～%2").arg(first).arg(last);
        // A name already given (frames of one group and level exported
        // apart) gets a number, so that no sheet and no row is lost.
        if (!app.SetSheetName(run.XlOutputBook, sheetNo, name))
            for (int n = 2;
                 n < 1000 && !app.SetSheetName(run.XlOutputBook, sheetNo, name + QStringLiteral("_%1").arg(n)); ++n) {}
    }

    QString nameText(int f, int r, int col, bool& has) const
    {
        const int k = d.NameIndex.Get(f, r, col);
        has = k >= 1 && k < int(d.NameItem.size());
        return has ? d.NameItem[size_t(k)].Text : QString();
    }

    void writeSide(int f, const QString& part, int noCol, int nameCol, int affCol)
    {
        // A side whose text has a space is written whole into the number column, left-aligned when
        // it has two spaces or more.
        if (part.contains(u' ')) {
            text(noCol, part);
            if (part.count(u' ') >= 2 && column(noCol))
                run.XlApp->SetLeftAligned(run.XlOutputBook, run.XlSheet, row, column(noCol));
            return;
        }
        bool ok = false;
        // Otherwise the side is a row number above 0, whose number, name and affiliation items
        // fill the three columns; the affiliation passes Kakko_Strip.
        const int r = part.toInt(&ok);
        if (!ok || r <= 0) return;
        const int cols[3] = {int(ColNI), int(ColNN), int(ColNS)};
        const int targets[3] = {noCol, nameCol, affCol};
        for (int c = 0; c < 3; ++c) {
            bool has = false;
            QString v = nameText(f, r, cols[c], has);
            if (!has) continue;
            if (c == 2) v = Kakko_Strip(v);
            text(targets[c], v);
        }
    }
};
}   // namespace

bool Form12_Load(Document& d, Form12State& s)
{
    if (!Waku_AnyEntries(d)) {
        UI().MsgBox(QStringLiteral("先にトーナメント表を作成して、一旦保存してください。"), MsgButtons::OK);
        return false;
    }
    // Fewer than two rounds ends the load silently.
    if (Export_MaxRounds(d) < 2) return false;
    s.TxtRange = d.Sv.Range2;
    const QStringList p = Placeholders_List();
    const QString sep = QStringLiteral(" 　");
    // Legend of placeholders 1 to 11 on three lines.
    s.Label5 = p[1] + sep + p[2] + sep + p[3] + sep + QStringLiteral("\r\n") + p[4] + sep + p[5] + sep + p[6] + sep
        + QStringLiteral("\r\n") + p[7] + sep + p[8] + sep + p[9] + sep + p[10] + sep + p[11] + QStringLiteral("\r\n")
        + QStringLiteral("\r\n※置換える文字は1行のみです。\r\n\r\n");
    s.TxtPath = Path_Join(d.Sv.Taisen2Path.Dir, d.Sv.Taisen2Path.File);
    s.Label3.clear();
    return true;
}

void Form12_CmdOK_Click(Document& d, Form12State& s, TemplateRun& run, const QDate& today)
{
    // An invalid range stops here before any setting changes.
    const std::optional<int> row = Range_CheckList(s.TxtRange);
    if (!row) return;
    // The template path is saved before the export runs, the range only after it succeeds.
    d.Sv.Taisen2Path.Dir = Path_Folder(s.TxtPath);
    d.Sv.Taisen2Path.File = Path_FileName(s.TxtPath);
    run.Kind = TemplateKind::List;
    run.Placeholders = Placeholders_List();
    run.SetStatus(QString());
    if (!Excel_OpenTemplate(run, OpenTemplateArgs{s.TxtPath, d.Sv.FilePath[1], QString(), today})) return;
    Template_Scan(run, run.XlTemplateSheet, s.TxtRange);
    if (!List_Export(d, run, *row, s.TxtRange)) return;
    d.Sv.Range2 = s.TxtRange;
}

bool List_Export(const Document& d, TemplateRun& run, int templateRow, const QString& range)
{
    run.SetStatus(QStringLiteral("Excel出力中。\r\n終了までしばらくお待ち下さい。"));
    run.XlOutputBook = run.XlApp->AddBook();
    const int R = Export_MaxRounds(d);
    const std::vector<std::vector<int>> list = Export_FrameGroups(d);

    // The range's columns, for the line under each row.
    int c1 = 0, c2 = 0;
    {
        const QStringList parts = range.split(u':');
        int r1 = 0, r2 = 0;
        // c1 and c2 end in ascending order when both ends parse.
        if (parts.size() == 2 && CellRef_Parse(parts[0], r1, c1) && CellRef_Parse(parts[1], r2, c2) && c1 > c2)
            std::swap(c1, c2);
    }

    TextKeyIndex to, ty;
    MatchNo_IndexList(d, to, ty);
    RowListTable table = RowListTable_Make(d);
    ListWriter w{d, run};
    ListSlots s;
    for (const std::vector<int>& entry : list) {
        for (int r = 1; r <= R; ++r) {
            for (int f : entry) {
                // Frames not live or with fewer left rounds than r have no match in this round.
                if (!live(d, f) || d.Waku[size_t(f)].RoundsL < r) continue;
                Match_SlotsList(d, to, ty, r, f, table, s);
                const WakuRec& wf = d.Waku[size_t(f)];
                for (int i = 1; i < int(s.SlotDesc.size()); ++i) {
                    // Slot descriptions starting with '*' are not listed; slot 0 is never used.
                    if (s.SlotDesc[size_t(i)].startsWith(u'*')) continue;
                    if (w.sheetNo == 0 || wf.GroupId != w.group || wf.Level != w.level) w.startSheet(f, templateRow);
                    ++w.no;
                    if (const int c = w.column(1))
                        run.XlApp->SetCellNumber(run.XlOutputBook, run.XlSheet, w.row, c, w.no);
                    w.text(2, QString::number(r) + QStringLiteral("回戦"));
                    w.text(3, s.SlotMatchNo[size_t(i)]);
                    // A missing second part gives an empty text, which writeSide ignores.
                    const QStringList parts = s.SlotDesc[size_t(i)].split(u',');
                    w.writeSide(f, parts.value(0), 4, 5, 6);
                    w.writeSide(f, parts.value(1), 7, 8, 9);
                    w.text(10, s.SlotTime[size_t(i)]);
                    w.text(11, s.SlotPlace[size_t(i)]);
                    ++w.row;
                    // A dashed top border on the next row draws the line under the row just
                    // written, across the range's columns.
                    if (c1 > 0) run.XlApp->SetTopBorderDashed(run.XlOutputBook, run.XlSheet, w.row, c1, c2);
                }
            }
        }
    }
    // With no row written the session ends, and false keeps the range unsaved.
    if (w.sheetNo == 0) {
        Excel_Quit(run);
        run.SetStatus(QString());
        UI().MsgBox(NothingToExportMessage, MsgButtons::OK);
        return false;
    }
    return Excel_SaveOutput(run);
}
