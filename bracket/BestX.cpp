/*
 * Finds the name boxes of a frame's best n entries from its result records, and restyles the
 * frame's name boxes. BestX_Rows groups the frame's records by round, walks from the highest round
 * down, and collects the box of each winning row ("*") until n are found. NameBoxes_Apply first
 * gives every box of the frame the frame's style and shown state. When best boxes are shown, it
 * then lays the best style over the boxes BestX_Rows returns. Both go from a row to its box
 * through d.NameIndex.
 */
#include "bracket/BestX.h"

#include "model/BracketMath.h"
#include "model/Indexes.h"
#include "model/Kinds.h"
#include "platform/Runtime.h"

#include <algorithm>

void BestX_Rows(Document& d, int n, std::vector<Integer>& list, int w)
{
    // list[0] is a placeholder so entries start at 1; it stays the only element when nothing
    // qualifies.
    list.assign(1, 0);
    if (n <= 0 || !List_Has(d.Waku, d.Counts.WakuCount, w)) return;
    // Records whose round is negative or above RoundsL + 5 are skipped.
    const int maxRound = d.Waku[size_t(w)].RoundsL + 5;
    if (maxRound < 0) return;
    std::vector<std::vector<int>> rounds(size_t(maxRound) + 1);
    int top = 0;
    // For example, n = 3 is taken up to 4 places, so a round of more than 9 records ends the
    // search. The cap keeps 2 * places + 1 small.
    const int bracketPlaces = std::min(std::max<int>(Pow2_Ceil(n), n), 32767 / 4);
    for (int r = 1; List_Has(d.KekkaList, d.Counts.KekkaCount, r); ++r) {
        const KekkaRec& k = d.KekkaList[size_t(r)];
        if (k.Waku != w || k.Round < 0 || k.Round > maxRound) continue;
        rounds[size_t(k.Round)].push_back(r);
        top = std::max(top, int(k.Round));
    }
    // Walking from the top round down puts the final's winner first, so the champion is list[1].
    for (int k = top; k >= 1; --k) {
        const auto& recs = rounds[size_t(k)];
        if (recs.empty()) continue;
        // A round with more records than twice the best places (N taken up to
        // a power of two, so best 3 still reaches the losing semi-finalists)
        // lies below them.
        if (int(recs.size()) > 2 * bracketPlaces + 1) return;
        for (int r : recs) {
            const KekkaRec& rec = d.KekkaList[size_t(r)];
            if (rec.WinMark != QStringLiteral("*")) continue;
            const Integer box = d.NameIndex.Get(w, rec.No, int(ColON));
            // Rows without a box are skipped, and so are boxes already listed. An entrant who won
            // several rounds therefore counts once, at its highest win.
            if (box == 0 || std::find(list.begin() + 1, list.end(), box) != list.end()) continue;
            list.push_back(box);
            if (int(list.size()) - 1 >= n) return;
        }
    }
}

void NameBoxes_Apply(Document& d, int bestStyle, const QString& bestHidden, int w)
{
    if (!List_Has(d.Waku, d.Counts.WakuCount, w)) return;
    const WakuRec& f = d.Waku[size_t(w)];
    const bool hideNamed = rt::Val(f.NameBoxHidden) == 1;
    for (int i = 1; List_Has(d.OnItem, d.Counts.LineCounts[3], i); ++i) {
        LineItem& box = d.OnItem[size_t(i)];
        if (box.Waku != w) continue;
        // The style is set before the deleted check, so deleted boxes take it too.
        box.StyleNo = f.NameBoxStyle;
        // A deleted box stays deleted; a row without a name text keeps its
        // box as it is.
        if (box.State == QLatin1String("2")) continue;
        const int nn = d.NameIndex.Get(w, box.Row, int(ColNN));
        // A row whose name-text index is not a valid NameItem keeps its state.
        if (!List_Has(d.NameItem, d.Counts.KindCounts[1], nn)) continue;
        box.State = hideNamed && !rt::IsBlank(d.NameItem[size_t(nn)].Text) ? QStringLiteral("1") : QStringLiteral("0");
    }
    if (bestHidden != QStringLiteral("0")) return;
    std::vector<Integer> list;
    BestX_Rows(d, f.BestLevel, list, w);
    for (size_t k = 1; k < list.size(); ++k) {
        if (!List_Has(d.OnItem, d.Counts.LineCounts[3], list[k])) continue;
        LineItem& box = d.OnItem[size_t(list[k])];
        // A highlighted box is shown unless it is deleted ("2").
        if (box.State != QLatin1String("2")) box.State = QStringLiteral("0");
        box.StyleNo = Integer(bestStyle);
    }
}
