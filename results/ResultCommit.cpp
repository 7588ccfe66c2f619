/*
 * Turns the result window's grid into result records and carries a commit through to the chart.
 * Kekka_GridRecords reads each row's match key from column 6, splits that match's entrant list and
 * takes each entrant's cells through Grid_ResultCells. Kekka_FromGrid puts those records in place
 * of the shown round's. Form8_CmdOK runs the steps in a fixed order with the window disabled:
 * store the editor, check sharing, snapshot the round, replace the records, merge shares, apply
 * the round, refresh the group and placement frames, write shares, redraw and save an undo step.
 */
#include "results/ResultCommit.h"

#include "bracket/FinalEntries.h"
#include "bracket/FinalWaku.h"
#include "bracket/PlayoffWaku.h"
#include "bracket/WakuGroup.h"
#include "model/Delete.h"
#include "model/Undo.h"
#include "platform/Runtime.h"
#include "results/ResultApply.h"
#include "results/ResultEdit.h"
#include "results/ResultShare.h"
#include "results/ShareSync.h"

void Grid_ResultCells(const Form8State& s, int row, int offset, int position, QString& score, QString& mark)
{
    score.clear();
    mark.clear();
    // Entrant blocks are 7 columns wide, with the mark at 3 and the score at 4. In the two-entrant
    // layout the second block is mirrored, so offset 7 gives mark column 9 and score column 8.
    int markCol = offset + 3, scoreCol = offset + 4;
    if (s.MinP < 3 && position >= 1) {
        markCol = offset + 2;
        scoreCol = offset + 1;
    }
    score = s.Grid.Text(row, scoreCol);
    mark = s.Grid.Text(row, markCol);
}

void Kekka_GridRecords(const Document& d, const Form8State& s, std::vector<KekkaRec>& out)
{
    const Integer f = d.CurWaku, round = s.NowFight;
    for (int row = 1; row < s.Grid.Rows(); ++row) {
        bool keyOk = false;
        const int key = s.Grid.Text(row, 6).toInt(&keyOk);
        // A row whose key is not a valid index gives no records. The key indexes MatchEntrants and
        // is also stored as each record's pair number.
        if (!keyOk || key < 0 || size_t(key) >= s.MatchEntrants.size()) continue;
        const QStringList pieces = s.MatchEntrants[size_t(key)].split(u',');
        for (int j = 0; j < pieces.size(); ++j) {
            int no = 0;
            if (!Row_FromPiece(pieces[j], no)) continue;   // takes its place all the same
            QString score, mark;
            Grid_ResultCells(s, row, 7 * j, j, score, mark);
            KekkaRec k;
            k.Waku = f;
            k.Round = round;
            k.No = Integer(no);
            // Only the exact mark "*" is kept as a win; any other mark text is stored empty.
            k.WinMark = mark == QLatin1String("*") ? mark : QString();
            k.Score = score;
            k.PairNo = Integer(key);
            out.push_back(std::move(k));
        }
    }
}

void Kekka_FromGrid(Document& d, const Form8State& s)
{
    Kekka_Delete(d, d.CurWaku, s.NowFight);
    std::vector<KekkaRec> records;
    Kekka_GridRecords(d, s, records);
    for (KekkaRec& k : records) {
        KekkaRec* added = List_Append(d.KekkaList, d.Counts.KekkaCount);
        if (!added) return;
        *added = std::move(k);
    }
}

bool Form8_CmdOK(Document& d, Form8State& s)
{
    auto enable = [&](bool on) {
        if (s.Calls.SetEnabled) s.Calls.SetEnabled(on);
    };
    enable(false);
    d.CurFontStyle = -1;
    const Integer r = s.NowFight;
    const Integer f = d.CurWaku;
    if (!Form8_EditorStore(s)) {
        // Each early return enables the window again. The chart and records are then unchanged,
        // and the grid keeps its edits.
        enable(true);
        return false;
    }
    ColWidths_Save(d, s);
    // Without share paths nothing is replaced, so records and chart agree.
    if (s.ShareChecked && !Form8_ShareReady(d, s)) {
        enable(true);
        return false;
    }
    // The matches whose records this commit changes are what the next commit
    // with sharing on writes over the shared files' lines, also when sharing
    // is off now.
    const RoundRecords before = ShareSync_Round(d, f, r);
    Kekka_FromGrid(d, s);
    ShareSync_NoteCommit(d, f, r, before, s.MatchEntrants);
    if (s.ShareChecked && !Form8_ShareMerge(d, s)) {
        enable(true);
        return false;
    }
    // The round on the chart.
    Results_ApplyRound(d, f, r, &s.MatchEntrants);
    TkTexts_Build(d, f, r);
    // The block winners into the group's final, the losers into its placement matches.
    if (List_Has(d.Waku, d.Counts.WakuCount, f)) {
        Integer g = WakuGroup_Find(d, f, 1);
        if (d.Waku[size_t(f)].Level == 0 && g != 0) {
            Integer first = 0, last = 0;
            WakuGroup_FinalRange(d, f, g, first, last);
            if (List_Has(d.Waku, d.Counts.WakuCount, g)) FinalWaku_LinkEntries(d, g, WakuRec{});
        }
        PlayoffWaku_RefreshAll(d, f);
    }
    // The pending flag clears only once the chart has changed, so switching rounds no longer
    // offers a commit.
    s.updtF = false;
    if (s.ShareChecked) Form8_ShareWrite(d, s);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("試合結果更新"));
    enable(true);
    if (s.Calls.MainToFront) s.Calls.MainToFront();
    return true;
}
