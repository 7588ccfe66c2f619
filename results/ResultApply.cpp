/*
 * Rewrites the drawing items of one frame after the results of one round change.
 * Results_ApplyRound is the entry: it deletes the round's TP texts and clears the win flags and
 * styles of the lines that the round's entries reach. It then marks each result of that frame and
 * round, refreshes the winner boxes or, in the last round, the winner texts, and redoes the name
 * boxes and placement. Last, it restores the winner lines of the round before. The item lists
 * count from index 1 with their counts in d.Counts, and the loops skip items whose State is "2".
 */
#include "results/ResultApply.h"

#include "bracket/BestX.h"
#include "bracket/WinnerText.h"
#include "layout/StrikeLines.h"
#include "layout/TextAnchor.h"
#include "layout/TextMeasure.h"
#include "model/Delete.h"
#include "model/Indexes.h"
#include "model/Kinds.h"
#include "model/Utils.h"
#include "render/DisplayFlags.h"
#include "results/ResultGrid.h"
#include "bracket/WinLine.h"

namespace {

LineItem* lineAt(Document& d, Long i)
{
    // Any index that List_Has rejects gives null, so lookups that find no line are passed over.
    return List_Has(d.LnItem, d.Counts.LineCounts[1], int(i)) ? &d.LnItem[size_t(i)] : nullptr;
}

bool hasWaku(const Document& d, int f)
{
    return List_Has(d.Waku, d.Counts.WakuCount, f);
}

}   // namespace

Integer RoundCut_Of(const Document& d, int f)
{
    if (!hasWaku(d, f)) return 0;
    const WakuRec& w = d.Waku[size_t(f)];
    if (!CharIs(w.Type, '3')) return 0;
    // Only frames of type '3' can give -1, when the two sides' rounds differ or the left rounds
    // differ from the tree levels; for example, RoundsL 4 with RoundsR 3 gives -1.
    return (w.RoundsR != w.RoundsL || w.RoundsL != w.TreeLevels) ? Integer(-1) : Integer(0);
}

void Form8_ライン初期クリア(Document& d, int p, int q, const std::vector<QString>& matches)
{
    if (!hasWaku(d, p)) return;
    const WakuRec& w = d.Waku[size_t(p)];
    const Integer normal = w.NormalLineStyle;
    const bool lastOfTwoSided = q == w.RoundsL && CharIs(w.Type, '3');
    auto reset = [&](LineItem& l) {
        l.StyleNo = normal;
        l.WinFlag = QStringLiteral("0");
    };
    // matches counts from 1; for example, EntryCount 8 with 6 strings gives n = 5.
    const int n = std::min<int>(w.EntryCount, int(matches.size()) - 1);
    for (int k = 1; k <= n; ++k) {
        const QString& entry = matches[size_t(k)];
        if (entry.isEmpty()) continue;
        // Each entry is a comma list of numbers, and pieces that are not numbers are skipped;
        // "3,x,5" handles 3 and 5.
        for (QStringView piece : QStringView(entry).split(u',')) {
            bool ok = false;
            const int s = piece.toInt(&ok);
            if (!ok) continue;
            if (LineItem* a = lineAt(d, d.LineIndex.Get(p, int(LkStep), q, s))) {
                a->WinFlag = QStringLiteral("0");
                // An arrival line from an earlier round keeps its style.
                if (a->Round == 1 || lastOfTwoSided) a->StyleNo = normal;
            }
            // Every joining segment of the slot, as the marking reaches them all.
            Index_ForJoinedLines(d, p, q, s, [&](Long i) {
                if (LineItem* b = lineAt(d, i)) reset(*b);
            });
            // The slot's line in the next round is reset as well.
            if (LineItem* c = lineAt(d, d.LineIndex.Get(p, int(LkStep), q + 1, s))) reset(*c);
        }
    }
}

void Form8_勝者罫線復活(Document& d, int p, int q)
{
    if (!hasWaku(d, p)) return;
    const WakuRec& w = d.Waku[size_t(p)];
    const bool show = ShowDigit_On(w.ShowDigits, 3);
    for (int i = 1; List_Has(d.LnItem, d.Counts.LineCounts[1], i); ++i) {
        const LineItem& l = d.LnItem[size_t(i)];
        // Picks this round's live lines of the frame whose WinFlag is '1', then marks the next
        // round's line on the same row as won.
        if (l.Waku != p || l.StepCount != q || CharIs(l.State, '2') || !CharIs(l.WinFlag, '1')) continue;
        if (LineItem* c = lineAt(d, d.LineIndex.Get(p, int(LkStep), q + 1, l.Row))) {
            c->WinFlag = QStringLiteral("1");
            // Winner lines keep the normal style where the frame does not show them.
            if (show) c->StyleNo = w.WinLineStyle;
        }
    }
}

void WinnerBoxes_Refresh(Document& d, int p, int q)
{
    for (int i = 1; List_Has(d.LnItem, d.Counts.LineCounts[1], i); ++i) {
        const LineItem& top = d.LnItem[size_t(i)];
        if (top.Waku != p || top.StepCount != q + 1 || CharIs(top.State, '2') || !KindIs(top.Kind, "L1")) continue;
        const LineItem l = top;
        for (int t = 1; List_Has(d.TvItem, d.Counts.KindCounts[2], t); ++t) {
            TextItem& tv = d.TvItem[size_t(t)];
            // The TV texts and BV boxes tied to the line's FirstRow are set to state "2" before
            // WinnerBox_Set runs for the line.
            if (tv.Waku == p && !CharIs(tv.State, '2') && KindIs(tv.Kind, "TV") && tv.Link == l.FirstRow)
                tv.State = QStringLiteral("2");
        }
        for (int b = 1; List_Has(d.BvItem, d.Counts.LineCounts[2], b); ++b) {
            LineItem& bv = d.BvItem[size_t(b)];
            if (bv.Waku == p && !CharIs(bv.State, '2') && KindIs(bv.Kind, "BV") && bv.FirstRow == l.FirstRow)
                bv.State = QStringLiteral("2");
        }
        WinnerBox_Set(d, l, l.RowList, d.WinBoxArg, p, QString());
    }
}

void TkTexts_Build(Document& d, int p, int q)
{
    // This deletion comes before the frame check, so an unknown frame still loses its TK texts.
    Texts_DeleteByMatch(Integer(p), Integer(q), d.TkItem, d.Counts.KindCounts[4]);
    if (!hasWaku(d, p)) return;
    const WakuRec w = d.Waku[size_t(p)];
    // The last round makes no TK texts.
    if (q == w.RoundsL) return;
    const bool shown = ShowDigit_On(w.ShowDigits, 2);
    // The rows' lines of the round and of the next, looked up along the
    // index's runs: an entry without a line into the next round is passed by
    // reading one number.
    const int top = d.LineIndex.UBound(3);
    const Long* joinedRun = d.LineIndex.Run(p, int(LkJoinedStep), q);
    const Long* roundRun = d.LineIndex.Run(p, int(LkRound), q);
    const Long* nextRun = d.LineIndex.Run(p, int(LkStep), q + 1);
    // A missing run or an index outside 0..top gives null instead of reading past the run.
    auto line = [&](const Long* run, int k) { return run && k >= 0 && k <= top ? lineAt(d, run[k]) : nullptr; };
    for (int k = w.FirstEntry; k <= w.FirstEntry + w.EntryCount - 1; ++k) {
        const LineItem* n1 = line(nextRun, k);
        if (!n1) continue;
        const LineItem* l2 = line(joinedRun, k);
        const LineItem* l3 = line(roundRun, k);
        // Won: the joined-step line of entry k carries WinFlag '1' and the next round's line
        // records k as its WinRow.
        const bool won = n1 && l2 && CharIs(l2->WinFlag, '1') && n1->WinRow == k;
        // Bye: the round's line has a Round that differs from its StepCount.
        const bool bye = l3 && n1 && l3->Round != l3->StepCount;
        if (!won && !bye) continue;
        TextItem* t = List_Append(d.TkItem, d.Counts.KindCounts[4]);
        // The list is full, so no further texts are made.
        if (!t) break;
        t->No = d.Counts.KindCounts[4];
        t->Kind = QStringLiteral("TK");
        t->State = shown ? QStringLiteral("0") : QStringLiteral("1");
        if (bye && !won) {
            t->Link = 1;
            // A bye-only text is marked with Link 1 and is set to state "2" when KTSheed is 0.
            if (d.Counts.KTSheed == 0) t->State = QStringLiteral("2");
        }
        t->Page = w.Page;
        t->Waku = Integer(p);
        t->PairNo = Integer(k);
        t->Row = Integer(k);
        t->Placement = QStringLiteral("3");
        t->FontNo = d.Counts.CatStyle[14];
        t->Round = Integer(q);
        const int ni = d.NameIndex.Get(p, k, int(ColNN));
        if (List_Has(d.NameItem, d.Counts.KindCounts[1], ni)) {
            const TextItem& nn = d.NameItem[size_t(ni)];
            t->Side = nn.Side;
            t->Dir = nn.Dir;
            // When KTKakko is set, a name "A" becomes "(A)"; an empty name stays empty.
            t->Text = d.Counts.KTKakko != 0 && !nn.Text.isEmpty() ? u'(' + nn.Text + u')' : nn.Text;
        }
        Text_Measure(d, *t);
        Text_Anchor(d, *t, p);
    }
}

void Results_ApplyRound(Document& d, int p, int q, const std::vector<QString>* shown)
{
    if (!hasWaku(d, p)) return;
    Texts_DeleteByMatch(Integer(p), Integer(q), d.TpItem, d.Counts.KindCounts[5]);
    std::vector<QString> matches;
    if (!shown) {
        // One slot more than the entries, because index 0 is unused; a negative count still gives
        // one slot.
        matches.resize(size_t(std::max<int>(0, d.Waku[size_t(p)].EntryCount)) + 1);
        int largest = 0;
        MatchEntrants_Build(d, p, q, matches, largest);
    }
    // Entrants passed in by the caller are used as they are, so no list is built.
    Form8_ライン初期クリア(d, p, q, shown ? *shown : matches);
    const Integer cut = RoundCut_Of(d, p);
    for (int i = 1; List_Has(d.KekkaList, d.Counts.KekkaCount, i); ++i) {
        if (d.KekkaList[size_t(i)].Waku != p || d.KekkaList[size_t(i)].Round != q) continue;
        const KekkaRec k = d.KekkaList[size_t(i)];
        // Only the "*" mark draws a win line, while every result adds its score.
        if (k.WinMark == QLatin1String("*")) WinLine_Mark(d, p, q, k.No, cut);
        Score_Add(d, p, q, k.No, k.Score, k.WinMark);
    }
    const Integer last = d.Waku[size_t(p)].RoundsL;
    if (q != last) WinnerBoxes_Refresh(d, p, q);
    else Waku_RefreshWinnerTexts(d, p, q);
    const WakuRec w = d.Waku[size_t(p)];
    NameBoxes_Apply(d, w.BestBoxStyle, w.BestBoxHidden, p);
    Waku_PlaceNames(d, p);
    // The clearing above reset round q's arrival lines; this marks the ones reached by round q-1's
    // winners as won again.
    if (q >= 2 && q != last) Form8_勝者罫線復活(d, p, q - 1);
}
