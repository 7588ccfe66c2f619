/*
 * Loads one match's bout details into the 詳細入力 grid and writes them back into the page's detail
 * element, without any widgets. Form4_Load finds the match either in the result window's current
 * row (DetailCaller 8) or in the current detail element. It then lays out the headings and fills
 * rows from the stored detail text, or, when none is stored, from the members of both sides,
 * ending with an empty row and the editor open. Form4_CmdOK turns the counted rows back into that
 * text, reusing the match's element or appending one. CmdOK and the automatic update both rely on
 * the match fields Load set.
 */
#include "results/DetailGrid.h"

#include "layout/TextMeasure.h"
#include "model/Indexes.h"
#include "model/Undo.h"
#include "platform/Runtime.h"
#include "render/Details.h"
#include "render/Handles.h"

namespace {

// In stored detail text each field is closed by FieldEnd and each row by RowEnd; DetailText_Row
// writes both markers and Form4_HeaderSplit splits on RowEnd.
const QString FieldEnd = QStringLiteral("#$");
const QString RowEnd = QStringLiteral("#%");

// Team mode is on only when dantai is exactly "1"; an empty or any other value turns it off.
bool teamMode(const Document& d)
{
    return d.Sv.dantai == QLatin1String("1");
}
// Names count as shown unless SyosaiName is exactly "0", so an empty value shows them.
// Form4_HintSet needs "1" instead, so an empty value shows the names without the hint.
bool namesShown(const Document& d)
{
    return d.Sv.SyosaiName != QLatin1String("0");
}

// A grid row counts when a player, a win mark or a score is in it.
bool counted(const Form4State& s, int r)
{
    // The label and dash columns are not checked because Form4_RowInit fills them in every row, so
    // a row holding only those is left out of the stored text.
    for (int c : {DcName1, DcWin1, DcScore1, DcScore2, DcWin2, DcName2})
        if (!s.Grid.Text(r, c).isEmpty()) return true;
    return false;
}

// Empty when rt::TryCInt gives no value; the int16_t it gives is widened to int.
std::optional<int> rowNumber(const QString& text)
{
    const std::optional<int16_t> v = rt::TryCInt(text);
    if (!v) return std::nullopt;
    return int(*v);
}

// The headings and widths of the grid for the settings of the moment.
void setColumns(const Document& d, Form4State& s)
{
    // Every column is centred and headed in row 0. In team mode the label column is 850 wide and
    // headed 試合順, otherwise 400 and untitled. Hidden names give both name columns width 0 and no
    // heading, so they keep their cells. With SideNo1 "3" the first name heading reads "NO3 名前".
    ResultGridCells& g = s.Grid;
    const bool team = teamMode(d), names = namesShown(d);
    const Single nameWidth = names ? 1400 : 0;
    const Single w[DetailCols] = {team ? Single(850) : Single(400), nameWidth, 350, 500, 250, 500, 350, nameWidth};
    const QString head[DetailCols] = {team ? QStringLiteral("試合順") : QString(),
        names ? QStringLiteral("NO") + s.SideNo1 + QStringLiteral(" 名前") : QString(), QStringLiteral("勝"),
        QStringLiteral("得点"), QStringLiteral("-"), QStringLiteral("得点"), QStringLiteral("勝 "),
        names ? QStringLiteral("NO") + s.SideNo2 + QStringLiteral(" 名前") : QString()};
    for (int c = 0; c < DetailCols; ++c) {
        g.ColWidth[size_t(c)] = w[c];
        g.Centred[size_t(c)] = true;
        g.SetText(0, c, head[c]);
    }
}

// The first detail element of the match not deleted; 0 when none.
int matchElement(const Document& d, const Form4State& s)
{
    // Elements in State "2" are skipped. The first one on CurWaku with the round and pair
    // Form4_Load set wins, so Form4_CmdOK rewrites it rather than adding another.
    for (int i = 1; List_Has(d.TdItem, d.Counts.KindCounts[9], i); ++i) {
        const TextItem& t = d.TdItem[size_t(i)];
        if (t.State != QLatin1String("2") && t.Waku == d.CurWaku && t.Round == s.MatchRound && t.PairNo == s.MatchPair)
            return i;
    }
    return 0;
}

// The members of the entry in a frame row, one per line; empty without any.
QStringList members(const Document& d, const std::vector<int>& map, const QString& sideRow)
{
    // The side row must parse to a frame row inside map, map must name a NameItem, and its
    // MemberNo must pick a non-empty MemberList entry; failing any of these gives an empty list.
    // The entry splits at line feeds, so "A\nB" gives two members.
    const std::optional<int> r = rowNumber(sideRow);
    if (!r || *r < 1 || size_t(*r) >= map.size()) return {};
    const int i = map[size_t(*r)];
    if (!List_Has(d.NameItem, d.Counts.KindCounts[1], i)) return {};
    const int m = d.NameItem[size_t(i)].MemberNo;
    if (m < 0 || size_t(m) >= d.MemberList.size() || d.MemberList[size_t(m)].isEmpty()) return {};
    return d.MemberList[size_t(m)].split(u'\n');
}

}   // namespace

// Every field, the last included, is closed by FieldEnd before the row's RowEnd: {"3", "5"} gives
// "3#$5#$#%".
QString DetailText_Row(const QStringList& fields)
{
    QString row;
    for (const QString& f : fields) row += f + FieldEnd;
    return row + RowEnd;
}

// Only the text before the first RowEnd is split into fields, and text without any RowEnd leaves
// out as it was. "a#$b#$#%" splits into two pieces, so out gets the fields of "a#$b#$".
void Form4_HeaderSplit(const QString& text, QStringList& out)
{
    const QStringList pieces = text.split(RowEnd);
    if (pieces.size() >= 2) out = Detail_Cells(pieces.first());
}

void Form4_HintSet(const Document& d, Form4State& s)
{
    // The hint on exchanging names appears only when SyosaiName is exactly "1".
    s.Label2 = d.Sv.SyosaiName == QLatin1String("1")
        ? QStringLiteral("名前の入替えは「Altｷｰ」を押しながらﾄﾞﾗｯｸﾞ＆ﾄﾞﾛｯﾌﾟ")
        : QString();
}

void Form4_RowInit(const Document& d, Form4State& s, int r)
{
    // In team mode rows 1 to 10 take their label from Siaijyun. Past row 10, or outside team mode,
    // the label is the row number, so row 11 is labelled "11" in either mode.
    const QString label = teamMode(d) && r >= 1 && r <= 10 ? d.Sv.Siaijyun[size_t(r)] : QString::number(r);
    s.Grid.SetText(r, DcLabel, label);
    s.Grid.SetText(r, DcDash, QStringLiteral("-"));
    for (int c : {DcName1, DcWin1, DcScore1, DcScore2, DcWin2, DcName2}) s.Grid.SetText(r, c, QString());
}

void Form4_RowsAdd(const Document& d, Form4State& s, int start, int count)
{
    // The grid grows to r + 1 rows before row r is filled, since row 0 holds the headings; a count
    // of 0 adds nothing.
    for (int r = start; r <= start + count - 1; ++r) {
        s.Grid.SetRows(r + 1);
        Form4_RowInit(d, s, r);
    }
}

void Form4_Load(Document& d, Form4State& s, const Form8State* f8)
{
    // Without a valid current frame nothing changes, the match fields included.
    if (!List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku)) return;
    // 1. The match.
    if (d.DetailCaller == 8 && f8) {
        // From the result window, the match is its current row. The row number is the pair,
        // columns 1 and 11 hold the side numbers, 5 and 12 the side rows, and NowFight is the
        // round. Otherwise these values come from the first row of the current element's text, at
        // the positions Form4_CmdOK writes. With neither source, the earlier values stay.
        const ResultGridCells& g = f8->Grid;
        s.MatchPair = Integer(g.Row);
        s.SideNo1 = g.Text(g.Row, 1);
        s.SideNo2 = g.Text(g.Row, 11);
        s.SideRow1 = g.Text(g.Row, 5);
        s.SideRow2 = g.Text(g.Row, 12);
        s.MatchRound = f8->NowFight;
    } else if (List_Has(d.TdItem, d.Counts.KindCounts[9], d.CurElem.ElemNo)) {
        const TextItem& t = d.TdItem[size_t(d.CurElem.ElemNo)];
        s.MatchPair = t.PairNo;
        s.MatchRound = t.Round;
        QStringList f;
        Form4_HeaderSplit(t.Text, f);
        s.SideNo1 = f.value(0);
        s.SideRow1 = f.value(1);
        s.SideNo2 = f.value(4);
        s.SideRow2 = f.value(5);
    }
    // 2.-4. The match label, the checks and the hint.
    s.Label1 =
        QStringLiteral("No") + s.SideNo1 + u' ' + QStringLiteral(" ─ ") + QStringLiteral("No") + s.SideNo2 + u' ';
    // Label1 reads "No3  ─ No7 " for side numbers 3 and 7. The 試合結果も自動更新する check is on when
    // KekkaAutoUpd is "0".
    s.名前欄を表示 = namesShown(d);
    s.試合結果も自動更新する = d.Sv.KekkaAutoUpd == QLatin1String("0");
    Form4_HintSet(d, s);
    // 5. The headings.
    s.EditOpen = false;
    // All rows but the headings are dropped before the columns are set, so rows from an earlier
    // load never survive a reload.
    s.Grid.Cells.Resize(1, 0);
    s.Grid.SetCols(DetailCols);
    setColumns(d, s);
    // 6. The rows of the frame whose entry has members.
    const WakuRec& w = d.Waku[size_t(d.CurWaku)];
    // map takes a frame row from 1 to EntryCount to the NameItem on it whose MemberNo is not 0.
    // Slot 0 stays 0, and a later item on the same row replaces an earlier one.
    std::vector<int> map(size_t(std::max<int>(0, w.EntryCount)) + 1, 0);
    for (int i = 1; List_Has(d.NameItem, d.Counts.KindCounts[1], i); ++i) {
        const TextItem& t = d.NameItem[size_t(i)];
        if (t.Waku == d.CurWaku && t.MemberNo != 0 && t.Row >= 1 && size_t(t.Row) < map.size()) map[size_t(t.Row)] = i;
    }
    // 7. The stored bouts.
    int rows = 0;
    // Only elements in State "0" that have text and match this frame, round and pair are read;
    // rows of several such elements follow one another. Fields 8, 2, 3, 7, 6 and 9 are the
    // positions Form4_CmdOK writes. The label field is not read back, because Form4_RowInit gives
    // the label.
    for (int i = 1; List_Has(d.TdItem, d.Counts.KindCounts[9], i); ++i) {
        const TextItem& t = d.TdItem[size_t(i)];
        if (t.State != QLatin1String("0") || t.Waku != d.CurWaku || t.Round != s.MatchRound || t.PairNo != s.MatchPair
            || t.Text.isEmpty())
            continue;
        for (const QString& row : Detail_Rows(t.Text)) {
            const QStringList f = Detail_Cells(row);
            Form4_RowsAdd(d, s, ++rows, 1);
            s.Grid.SetText(rows, DcName1, f.value(8));
            s.Grid.SetText(rows, DcWin1, f.value(2));
            s.Grid.SetText(rows, DcScore1, f.value(3));
            s.Grid.SetText(rows, DcScore2, f.value(7));
            s.Grid.SetText(rows, DcWin2, f.value(6));
            s.Grid.SetText(rows, DcName2, f.value(9));
        }
    }
    // 8. Without stored bouts, the members of both sides.
    if (rows == 0) {
        // Side 2 fills from row 1 and adds rows only past those side 1 made: three members against
        // five give five rows, with rows 4 and 5 holding side 2 only.
        for (const QString& m : members(d, map, s.SideRow1)) {
            Form4_RowsAdd(d, s, ++rows, 1);
            s.Grid.SetText(rows, DcName1, m);
        }
        int r = 0;
        for (const QString& m : members(d, map, s.SideRow2)) {
            if (++r > rows) Form4_RowsAdd(d, s, ++rows, 1);
            s.Grid.SetText(r, DcName2, m);
        }
    }
    // 9.-10. One empty row for new input; the editor on side 1's first score.
    Form4_RowsAdd(d, s, rows + 1, 1);
    // One empty row for new input always ends the grid. When nothing was loaded, that empty row is
    // row 1, where the editor opens.
    s.Grid.Row = 1;
    s.Grid.Col = DcScore1;
    Form4_CellEditStart(s, 32);
}

bool Form4_CmdOK(Document& d, Form4State& s, Form8State* f8)
{
    // A text the editor refuses keeps the dialog open (false). An existing detail keeps its font
    // and makes it CatStyle[0]; a new one takes CatStyle[0]. When List_Append fails, nothing is
    // written and true still closes the dialog.
    if (!Form4_EditorStore(s)) return false;
    const int wf = d.CurWaku;
    Integer font = d.Counts.CatStyle[0];
    int i = matchElement(d, s);
    if (i != 0) {
        font = d.TdItem[size_t(i)].FontNo;
        d.Counts.CatStyle[0] = font;
    } else {
        if (!List_Append(d.TdItem, d.Counts.KindCounts[9])) return true;
        i = d.Counts.KindCounts[9];
    }
    TextItem& t = d.TdItem[size_t(i)];
    t.FontNo = font;
    t.Round = s.MatchRound;
    t.No = Integer(i);
    t.Kind = QStringLiteral("TD");
    t.Placement = QStringLiteral("3");
    t.Page = d.CurPage;
    t.PairNo = s.MatchPair;
    t.Dir = QStringLiteral("H");
    t.State = QStringLiteral("0");
    t.Waku = Integer(wf);
    QString text;
    const bool team = teamMode(d);
    // Each counted row becomes eleven fields: side 1's number and row, win and score, side 2's
    // number and row, win and score, both names, and the label in team mode only.
    // Details_ApplyPrefixes rewrites only rows of exactly eleven fields. With no counted row the
    // text is empty, and Form4_Load then skips the element.
    for (int r = 1; r < s.Grid.Rows(); ++r) {
        if (!counted(s, r)) continue;
        const ResultGridCells& g = s.Grid;
        text += DetailText_Row(
            {s.SideNo1, s.SideRow1, g.Text(r, DcWin1), g.Text(r, DcScore1), s.SideNo2, s.SideRow2, g.Text(r, DcWin2),
                g.Text(r, DcScore2), g.Text(r, DcName1), g.Text(r, DcName2), team ? g.Text(r, DcLabel) : QString()});
    }
    t.Text = text;
    // When SideRow1 is not a number, Row keeps its earlier value.
    if (const std::optional<int> r = rowNumber(s.SideRow1)) t.Row = Integer(*r);
    Detail_Measure(d, t);
    if (d.Sv.KekkaAutoUpd == QLatin1String("0")) Form4_ResultAutoUpdate(d, s, f8);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("結果詳細の更新"));
    ShapeRect& unt = d.View.Unt[0];
    if (unt.Visible) {
        const TextItem& e = d.TdItem[size_t(i)];
        Shape_SetRect(e.X, e.Y, e.W, e.H, unt);
    }
    return true;
}

void Form4_ResultAutoUpdate(Document& d, const Form4State& s, Form8State* f8)
{
    // Only counted rows are tallied, by the "*" in each win column. Nothing is written when there
    // is no mark, when the window was not opened from the result window, or when MatchPair is not
    // a data row of that window's grid. With 2 marks to 1, column 3 gets "*", column 9 is cleared,
    // and columns 4 and 8 get "2" and "1". A tie leaves both win cells and sets only the counts.
    int w1 = 0, w2 = 0;
    for (int r = 1; r < s.Grid.Rows(); ++r) {
        if (!counted(s, r)) continue;
        if (s.Grid.Text(r, DcWin1) == QLatin1String("*")) ++w1;
        if (s.Grid.Text(r, DcWin2) == QLatin1String("*")) ++w2;
    }
    if ((w1 == 0 && w2 == 0) || d.DetailCaller != 8 || !f8) return;
    ResultGridCells& g = f8->Grid;
    const int row = s.MatchPair;
    if (row < 1 || row >= g.Rows()) return;
    if (w1 > w2) {
        g.SetText(row, 3, QStringLiteral("*"));
        g.SetText(row, 9, QString());
    } else if (w2 > w1) {
        g.SetText(row, 3, QString());
        g.SetText(row, 9, QStringLiteral("*"));
    }
    g.SetText(row, 4, QString::number(w1));
    g.SetText(row, 8, QString::number(w2));
    f8->updtF = true;
}

Form4Layout Form4_Resize(Single width, Single height)
{
    // Sizes are in twips and never fall below 6120 by 4300. A window of 8000 by 5000 gives a 7415
    // by 2885 grid and a button top of 3600.
    Form4Layout l;
    l.Width = width <= 6120 ? 6120 : width;
    l.Height = height <= 4300 ? 4300 : height;
    l.GridWidth = l.Width - 585;
    l.GridHeight = l.Height - 2115;
    l.CmdOKTop = l.Height - 1400;
    return l;
}

void Form4_名前欄を表示_Click(Document& d, Form4State& s)
{
    // A text the editor may not store stays in it for a correction.
    if (!Form4_EditorStore(s)) return;
    // Only the name columns change: their heading becomes a plain "名前" without the side numbers
    // setColumns adds, and their width becomes 1400 or 0.
    s.名前欄を表示 = !s.名前欄を表示;
    d.Sv.SyosaiName = s.名前欄を表示 ? QStringLiteral("1") : QStringLiteral("0");
    Form4_HintSet(d, s);
    const QString head = s.名前欄を表示 ? QStringLiteral("名前") : QString();
    for (int c : {DcName1, DcName2}) {
        s.Grid.SetText(0, c, head);
        s.Grid.ColWidth[size_t(c)] = s.名前欄を表示 ? 1400 : 0;
    }
}

void Form4_試合結果も自動更新する_Click(Document& d, Form4State& s)
{
    // The check and the stored value run opposite ways: checked stores "0", unchecked stores "1".
    s.試合結果も自動更新する = !s.試合結果も自動更新する;
    d.Sv.KekkaAutoUpd = s.試合結果も自動更新する ? QStringLiteral("0") : QStringLiteral("1");
}

void Form4_団体付加文字_Click(Document& d, Form4State& s, const Form8State* f8)
{
    // After the prefixes dialog the window loads again from the document, so grid cells not yet
    // stored with 更新 are replaced and the labels follow the new prefixes.
    if (s.Calls.OpenPrefixes) s.Calls.OpenPrefixes();
    Form4_Load(d, s, f8);
}
