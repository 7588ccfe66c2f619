/*
 * Handles the result grid's cursor, its score editor and its win marks. Every cursor move goes
 * through GridEdit_Move. Its leave step stores the open editor and, only when the text was
 * accepted, derives the row's win marks from its scores; a refused text keeps both the editor and
 * the cursor in place. Keys, clicks and the focus catcher all reach the editor and the score cells
 * through these same calls. There are two layouts: two entrants in mirrored columns (marks 3 and
 * 9, scores 4 and 8), or one 7-column block per entrant with the mark at position 3 and the score
 * at 4.
 */
#include "results/ResultEdit.h"

#include "layout/StrikeLines.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"
#include "results/ResultCommit.h"
#include "results/TextChecks.h"

const QString TooLongMessage = QStringLiteral("文字数が多すぎます");

namespace {

const QString Mark = QStringLiteral("*");

bool twoEntrant(const Form8State& s)
{
    return s.MinP == 2;
}

bool matchRow(const Form8State& s, int row)
{
    return row >= 1 && row < s.Grid.Rows();
}

int entrantsOf(const Form8State& s, int row)
{
    // Rows past RowEntrantCount count as having no entrants, so loops over that row's blocks do
    // nothing.
    return row >= 0 && size_t(row) < s.RowEntrantCount.size() ? s.RowEntrantCount[size_t(row)] : 0;
}

void doEvents(const Form8State& s)
{
    if (s.Calls.DoEvents) s.Calls.DoEvents();
}

}   // namespace

bool GridEdit_Store(GridEditState& s, const QStringList& separators)
{
    if (!s.EditOpen) return true;
    if (!Text_Acceptable(s.EditText, separators)) return false;
    s.Grid.SetText(s.Grid.Row, s.Grid.Col, s.EditText);
    s.EditOpen = false;
    return true;
}

void GridEdit_Start(GridEditState& s, int key, const QString& typed)
{
    if (key > 32 || key < 0) {
        // A negative key with no typed text starts the text with "?".
        s.EditText = typed.isEmpty() ? QString(QChar(key > 0 ? key : u'?')) : typed;
        s.EditCaret = int(s.EditText.size());
    } else {
        s.EditText = s.Grid.Text(s.Grid.Row, s.Grid.Col);
        s.EditCaret = 0;
    }
    s.EditOpen = true;
}

void GridEdit_Move(GridEditState& s, int row, int col, const std::function<void()>& leave)
{
    if (row < 0 || row >= s.Grid.Rows() || col < 0 || col >= s.Grid.Cols()) return;
    // Staying on the same cell runs no leave step, so an open editor stays open.
    if (row == s.Grid.Row && col == s.Grid.Col) return;
    if (leave) leave();
    // A text that may not be stored keeps the editor, and the cursor, where they are.
    if (s.EditOpen) return;
    s.Grid.Row = row;
    s.Grid.Col = col;
}

void GridEdit_Leave(GridEditState& s, const QStringList& separators, const std::function<void()>& scoreRules)
{
    if (s.Grid.Row == 0 || !s.EditOpen) return;
    if (!GridEdit_Store(s, separators)) return;
    scoreRules();
}

bool GridEdit_TooLong(GridEditState& s)
{
    if (!s.EditOpen || !Editor_TooLong(s.EditText)) return false;
    UI().MsgBox(TooLongMessage);
    s.EditText.clear();
    s.EditCaret = 0;
    return true;
}

bool Form8_EditorStore(Form8State& s)
{
    return GridEdit_Store(s, ScoreSeparators());
}

bool Editor_TooLong(const QString& text)
{
    // Twice the length is compared against twice the limit: 21 characters give 42, which is past
    // 40, so the text is too long.
    return rt::Len(text) * 2 > 2 * EditorMaxChars;
}

std::optional<int16_t> Score_Value(const QString& text)
{
    return rt::TryCInt(text);
}

bool Form8_IsScoreCol(const Form8State& s, int c)
{
    if (twoEntrant(s)) return c == 4 || c == 8;
    return c >= 1 && Form8_BlockPos(c) == 4;
}

int Form8_BlockPos(int c)
{
    // Maps a column from 1 upward to its place 1..7 in its block: column 11 gives 11 − 7·1 = 4,
    // column 8 gives 1, column 7 gives 7.
    return c - 7 * ((c - 1) / 7);
}

void Form8_LeaveCell(Form8State& s)
{
    GridEdit_Leave(s, ScoreSeparators(), [&] { Form8_WinMarkFromScore(s); });
}

void Form8_SetCurrentCell(Form8State& s, int row, int col)
{
    GridEdit_Move(s, row, col, [&] { Form8_LeaveCell(s); });
}

void Form8_Scroll(Form8State& s)
{
    Form8_EditorStore(s);
}

void Form8_CellEditStart(Form8State& s, int key, const QString& typed)
{
    if (!matchRow(s, s.Grid.Row) || !Form8_IsScoreCol(s, s.Grid.Col)) return;
    s.updtF = true;
    GridEdit_Start(s, key, typed);
}

void Form8_GridKeyPress(Form8State& s, int key, const QString& typed)
{
    Form8_CellEditStart(s, key, typed);
}

void Form8_GridKeyDown(Form8State& s, int code)
{
    if (code > 127 || code == GkF2) Form8_CellEditStart(s, GkSpace);
}

bool Form8_EditorKeyDown(Form8State& s, int code)
{
    // The length check runs only on score cells. When it empties the text, it consumes the key.
    if (Form8_IsScoreCol(s, s.Grid.Col) && GridEdit_TooLong(s)) return true;
    return Form8_EditorKeyMove(s, code);
}

bool Form8_EditorKeyMove(Form8State& s, int code)
{
    ResultGridCells& g = s.Grid;
    const int last = g.Rows() - 1;
    switch (code) {
    // Esc hides the editor without storing it, so the cell keeps its previous text.
    case GkEsc: s.EditOpen = false; return true;
    case GkEnter:
    case GkTab: {
        if (!Form8_IsScoreCol(s, g.Col)) return true;
        doEvents(s);
        const int r = g.Row, c = g.Col;
        if (twoEntrant(s)) {
            if (c == 4) Form8_SetCurrentCell(s, r, 8);
            else if (r < last) Form8_SetCurrentCell(s, r + 1, 4);
            else Form8_SetCurrentCell(s, r, 7);
        } else if (entrantsOf(s, r) * 7 >= c + 5) {
            Form8_SetCurrentCell(s, r, c + 7);
        } else if (r < last) {
            Form8_SetCurrentCell(s, r + 1, 4);
        } else {
            Form8_SetCurrentCell(s, r, 3);
        }
        return true;
    }
    case GkUp:
        doEvents(s);
        if (g.Row > 1) Form8_SetCurrentCell(s, g.Row - 1, g.Col);
        return true;
    case GkDown:
        doEvents(s);
        if (g.Row < last) Form8_SetCurrentCell(s, g.Row + 1, g.Col);
        return true;
    default: return false;
    }
}

void Form8_Text3_GotFocus(Form8State& s)
{
    ResultGridCells& g = s.Grid;
    const int r = g.Row, c = g.Col, last = g.Rows() - 1;
    if (twoEntrant(s)) {
        if (c == 4) Form8_SetCurrentCell(s, r, 8);
        else if (c == 8 && r < last) Form8_SetCurrentCell(s, r + 1, 4);
    } else if (c >= 1) {
        const int p = Form8_BlockPos(c);
        if (p == 4) {
            // From a score column it moves to the next block's score column. From any other place
            // it moves to the same block's score column: column 10 (position 3) gives 10 + 4 − 3 =
            // 11.
            if (entrantsOf(s, r) * 7 >= c + 7) Form8_SetCurrentCell(s, r, c + 7);
            else if (r < last) Form8_SetCurrentCell(s, r + 1, 4);
        } else {
            Form8_SetCurrentCell(s, r, c + 4 - p);
        }
    }
    doEvents(s);
}

void Form8_WinMarkFromScore(Form8State& s)
{
    ResultGridCells& g = s.Grid;
    const int r = g.Row;
    if (r == 0) return;
    if (twoEntrant(s)) {
        if (g.Col != 4 && g.Col != 8) return;
        // Both marks are cleared first, so scores that decide nothing leave the row with no win
        // mark.
        g.SetText(r, 3, QString());
        g.SetText(r, 9, QString());
        const QString s1 = g.Text(r, 4), s2 = g.Text(r, 8);
        const bool k1 = s1 == WalkoverMark, k2 = s2 == WalkoverMark;
        if (k1 && k2) return;
        if (k1 || k2) {
            // The entrant opposite the walkover wins: a walkover in column 4 marks column 9.
            g.SetText(r, k1 ? 9 : 3, Mark);
            return;
        }
        const auto v1 = Score_Value(s1), v2 = Score_Value(s2);
        if (v1 && v2 && *v1 != *v2) g.SetText(r, *v1 > *v2 ? 3 : 9, Mark);
        return;
    }
    if (g.Col < 1 || Form8_BlockPos(g.Col) != 4) return;
    const int n = entrantsOf(s, r);
    for (int k = 0; k < n; ++k) g.SetText(r, 7 * k + 3, QString());
    auto score = [&](int k) { return g.Text(r, 7 * k + 4); };
    int walkovers = 0;
    for (int k = 0; k < n; ++k)
        if (score(k) == WalkoverMark) ++walkovers;
    // When all but one entrant hold the walkover mark, the first entrant with an empty score wins.
    if (walkovers == n - 1) {
        for (int k = 0; k < n; ++k)
            if (score(k).isEmpty()) {
                g.SetText(r, 7 * k + 3, Mark);
                return;
            }
    }
    // All numbers written alike (or no other number at all): a tie.
    const QString t = score(0);
    bool differs = false;
    for (int k = 1; k < n; ++k)
        if (Score_Value(score(k)) && score(k) != t) differs = true;
    if (!differs) return;
    for (int k = 0; k < n; ++k)
        if (!Score_Value(score(k)) && score(k) != WalkoverMark) return;
    // The highest score above 0 wins, and the first one wins on equal scores. Scores 2, 7, 4 mark
    // column 7·1 + 3 = 10; scores all 0 or below mark nothing.
    int best = 0, at = -1;
    for (int k = 0; k < n; ++k)
        if (const auto v = Score_Value(score(k)); v && *v > best) {
            best = *v;
            at = k;
        }
    if (at >= 0) g.SetText(r, 7 * at + 3, Mark);
}

void Form8_GridClick(Document& d, Form8State& s, int row, int col)
{
    Form8_SetCurrentCell(s, row, col);
    ResultGridCells& g = s.Grid;
    // The click acts only when the cursor really moved there; a refused editor text keeps the
    // cursor elsewhere.
    if (g.Row != row || g.Col != col || !matchRow(s, row)) return;
    if (twoEntrant(s)) {
        if (col == 3 || col == 9) {
            // Clicking a mark that is already set leaves it. Clicking the empty side moves the
            // mark across.
            if (!g.Text(row, col).isEmpty()) return;
            g.SetText(row, col, Mark);
            g.SetText(row, col == 3 ? 9 : 3, QString());
            s.updtF = true;
        } else if (col == 4 || col == 8) {
            Form8_CellEditStart(s, GkSpace);
        } else if (col == 15 && !g.Text(row, 15).isEmpty()) {
            // Column 15 opens the detail window only when it holds text, with DetailCaller set to
            // 8 first.
            d.DetailCaller = 8;
            if (s.Calls.OpenDetail) s.Calls.OpenDetail();
        }
        return;
    }
    if (col < 1) return;
    const int p = Form8_BlockPos(col);
    if (p == 3) {
        // The marks act as one choice per row: every entrant's mark is cleared before the clicked
        // one is set.
        for (int k = 0; k < entrantsOf(s, row); ++k) g.SetText(row, 7 * k + 3, QString());
        g.SetText(row, col, Mark);
        s.updtF = true;
    } else if (p == 4) {
        Form8_CellEditStart(s, GkSpace);
    }
}

void Form8_GridDblClick(Form8State& s, int row, int col)
{
    ResultGridCells& g = s.Grid;
    Form8_SetCurrentCell(s, row, col);
    if (!matchRow(s, row) || g.Row != row || g.Col != col) return;
    s.updtF = true;
    if (twoEntrant(s) ? (col == 3 || col == 9) : (col >= 1 && Form8_BlockPos(col) == 3)) g.SetText(row, col, QString());
}

void Form8_ListFight_Click(Document& d, Form8State& s, int index)
{
    s.RoundIndex = index;
    if (s.updtF) {
        if (UI().MsgBox(QStringLiteral("ﾃﾞｰﾀが変更されていますが、更新しますか？"), MsgButtons::YesNo)
            != MsgResult::Yes)
            return;
        Form8_CmdOK(d, s);
    }
    if (s.Calls.SetEnabled) s.Calls.SetEnabled(false);
    // The round switches whatever Form8_CmdOK returned, and any open editor is dropped along with
    // its text.
    s.NowFight = Integer(index + 1);
    s.EditOpen = false;
    ResultGrid_Setup(d, s, d.CurWaku, s.NowFight);
    ResultGrid_Fill(d, s, d.CurWaku, s.NowFight);
    if (s.Calls.SetEnabled) s.Calls.SetEnabled(true);
}

void Form8_ListFight_Change(Document& d, Form8State& s, const QString& text)
{
    if (s.RoundItems.contains(text)) return;
    Form8_ListFight_Click(d, s, s.NowFight - 1);
}
