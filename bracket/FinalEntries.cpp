/*
 * Fills a final frame p from the block frames of its group (level 0, same GroupId).
 * WakuGroup_QualifyingRounds finds the round range whose survivors enter p, and
 * WakuGroup_Qualifiers lists each qualifier as "frame,row". FinalWaku_LinkEntries copies each
 * qualifier's texts into p's rows through Row_CopyEntrant and copies the block results of those
 * rounds into p. When the round count changed, it renumbers p's later results. Finally it redraws
 * win lines, scores, winner texts, name boxes, positions and layout.
 */
#include "bracket/FinalEntries.h"

#include "bracket/BestX.h"
#include "bracket/WinnerText.h"
#include "layout/Fonts.h"
#include "layout/Relayout.h"
#include "layout/StrikeLines.h"
#include "layout/TextReposition.h"
#include "model/Delete.h"
#include "model/Indexes.h"
#include "model/Pages.h"
#include "model/Rebuild.h"
#include "model/Utils.h"
#include "platform/Runtime.h"
#include "bracket/WinLine.h"

#include <algorithm>
#include <set>

namespace {

const LineItem* roundLine(const Document& d, int f, int r, int row)
{
    // The line at round r for this row, or nullptr when the index holds no valid line.
    const Long i = d.LineIndex.Get(f, 1, r, row);
    return List_Has(d.LnItem, d.Counts.LineCounts[1], i) ? &d.LnItem[size_t(i)] : nullptr;
}

}   // namespace

TextItem* nameText(Document& d, int f, int row, int col)
{
    const int i = d.NameIndex.Get(f, row, col);
    return List_Has(d.NameItem, d.Counts.KindCounts[1], i) ? &d.NameItem[size_t(i)] : nullptr;
}

QString textOf(Document& d, int f, int row, int col)
{
    const TextItem* t = nameText(d, f, row, col);
    return t ? t->Text : QString();
}

QString Row_CopyEntrant(Document& d, int p, int row, int f, int w, bool showAff)
{
    const QString name = textOf(d, f, w, ColNN);
    // The index text is cleared when the source row has no name.
    if (TextItem* t = nameText(d, p, row, ColNI)) t->Text = name.isEmpty() ? QString() : textOf(d, f, w, ColNI);
    if (TextItem* t = nameText(d, p, row, ColNN)) t->Text = name;
    if (TextItem* t = nameText(d, p, row, ColNS)) t->Text = showAff ? Kakko_Add(d, textOf(d, f, w, ColNS)) : QString();
    if (TextItem* t = nameText(d, p, row, ColNO)) t->Text = textOf(d, f, w, ColNO);
    if (TextItem* t = nameText(d, p, row, ColNI)) {
        // A target without a member slot gets a new one while the count is under MaxListCount.
        if (t->MemberNo == 0 && d.Counts.MemberCount < MaxListCount) {
            ++d.Counts.MemberCount;
            d.MemberList.resize(size_t(d.Counts.MemberCount) + 1);
            t->MemberNo = d.Counts.MemberCount;
        }
        QString members;
        if (const TextItem* s = nameText(d, f, w, ColNI))
            if (s->MemberNo >= 1 && size_t(s->MemberNo) < d.MemberList.size())
                members = d.MemberList[size_t(s->MemberNo)];
        // The target slot then takes a copy of the source's member text, which is empty when the
        // source has none.
        if (t->MemberNo >= 1 && size_t(t->MemberNo) < d.MemberList.size()) d.MemberList[size_t(t->MemberNo)] = members;
    }
    return name;
}

void WakuGroup_QualifyingRounds(const Document& d, const WakuRec& f, Integer& first, Integer& last)
{
    first = 0;
    last = 0;
    const int n = f.EntryCount;
    // A frame with no entries gets 0, 0.
    if (n == 0) return;
    std::vector<int> others;
    for (int i = 1; List_Has(d.Waku, d.Counts.WakuCount, i); ++i) {
        const WakuRec& w = d.Waku[size_t(i)];
        if (w.GroupId != f.GroupId || i == f.No) continue;
        others.push_back(i);
        // last is the most rounds of any other frame in the group.
        last = std::max(last, w.RoundsL);
    }
    // Counts the distinct round-r lines over the rows of the group's block frames, from one above
    // last downward.
    for (int r = last + 1; r >= 1; --r) {
        std::set<Long> lines;
        for (int i = 1; List_Has(d.Waku, d.Counts.WakuCount, i); ++i) {
            const WakuRec& w = d.Waku[size_t(i)];
            if (w.GroupId != f.GroupId || w.Level != 0) continue;
            for (int a = 1; a <= w.EntryCount; ++a)
                if (roundLine(d, i, r, a)) lines.insert(d.LineIndex.Get(i, 1, r, a));
        }
        int j = int(lines.size());
        // Too few lines: the results of the other frames at round r are counted instead, and a
        // round with still fewer than n moves the search one round down.
        if (j < n) {
            j = 0;
            for (int k = 1; List_Has(d.KekkaList, d.Counts.KekkaCount, k); ++k) {
                const KekkaRec& rec = d.KekkaList[size_t(k)];
                if (rec.Round == r && std::find(others.begin(), others.end(), int(rec.Waku)) != others.end()) ++j;
            }
            if (j < n) continue;
            first = Integer(r);
            return;
        }
        // For example, with n = 8, counting 8 gives first = r, and counting 16 gives r + 1. If no
        // round qualifies, first stays 0.
        first = Integer(j > n ? r + 1 : r);
        return;
    }
}

void WakuGroup_Qualifiers(const Document& d, int p, int q, QStringList& list)
{
    list.clear();
    if (!List_Has(d.Waku, d.Counts.WakuCount, p)) return;
    const Integer g = d.Waku[size_t(p)].GroupId;
    // One line can be indexed for several rows, so seen lets each line count once.
    std::set<Long> seen;
    for (int i = 1; List_Has(d.Waku, d.Counts.WakuCount, i); ++i) {
        const WakuRec& w = d.Waku[size_t(i)];
        if (w.Level != 0 || w.GroupId != g) continue;
        // A block whose tree tops out below round q sends the winners of its
        // top round; one that reaches q sends every entrant of round q.
        const int t = w.TreeLevels < q ? q - 1 : q;
        for (int a = 1; a <= w.EntryCount; ++a) {
            const Long li = d.LineIndex.Get(i, 1, t, a);
            const LineItem* l = roundLine(d, i, t, a);
            if (!l || !seen.insert(li).second) continue;
            // At round q any line with a winner row qualifies; below q only lines marked won
            // (WinFlag "1") do.
            if (l->WinRow != 0 && (t == q || l->WinFlag == QStringLiteral("1")))
                list << QString::number(i) + u',' + QString::number(l->WinRow);
        }
    }
}

void FinalKekka_PositionMap(const Document& d, int p, int first, int oldFirst, std::vector<Integer>& map)
{
    map.assign(1, 0);
    if (oldFirst == 0) return;
    QStringList now, before;
    WakuGroup_Qualifiers(d, p, first, now);
    WakuGroup_Qualifiers(d, p, oldFirst, before);
    // map[k] is the current position of the qualifier that was k-th before, or 0 when it is gone
    // (indexOf gives -1). For example, old "2,5" now third gives map[k] = 3.
    for (const QString& s : before) map.push_back(Integer(now.indexOf(s) + 1));
}

void FinalKekka_Renumber(Document& d, int p, int first, int oldFirst, int last, int delta)
{
    if (delta == 0) return;
    // span is the number of rounds copied from the blocks; p's own rounds come after it.
    const int span = last - first + 1;
    if (delta < 0) {
        // With fewer rounds, later match numbers shrink by 2^-delta (at most 2^15). delta -1 turns
        // No 5 into 4 / 2 + 1 = 3.
        const int div = 1 << std::min(-delta, 15);
        for (int i = 1; List_Has(d.KekkaList, d.Counts.KekkaCount, i); ++i) {
            KekkaRec& k = d.KekkaList[size_t(i)];
            if (k.Waku == p && k.Round > span) k.No = Integer((k.No - 1) / div + 1);
        }
        return;
    }
    std::vector<Integer> map;
    FinalKekka_PositionMap(d, p, first, oldFirst, map);
    if (oldFirst == 0) return;
    for (int i = 1; List_Has(d.KekkaList, d.Counts.KekkaCount, i); ++i) {
        KekkaRec& k = d.KekkaList[size_t(i)];
        // With more rounds, later matches are renumbered by their qualifier's new position.
        if (k.Waku == p && k.Round >= span + 1 && k.No >= 1 && size_t(k.No) < map.size()) k.No = map[size_t(k.No)];
    }
}

void FinalWaku_LinkEntries(Document& d, int p, const WakuRec& prev)
{
    if (!List_Has(d.Waku, d.Counts.WakuCount, p)) return;
    // prev.Page 0 means there is no earlier state of the frame, so oldRounds is 0.
    const int oldRounds = prev.Page != 0 ? prev.RoundsL : 0;
    const int delta = d.Waku[size_t(p)].RoundsL - oldRounds;
    Integer first = 0, last = 0, oldFirst = 0, oldLast = 0;
    WakuGroup_QualifyingRounds(d, d.Waku[size_t(p)], first, last);
    if (prev.Page != 0) WakuGroup_QualifyingRounds(d, prev, oldFirst, oldLast);

    // The match numbers of results and texts are shifted only when the earlier state had
    // qualifying rounds.
    if (oldLast > 0) {
        Kekka_ShiftMatchNo(d.KekkaList, d.Counts.KekkaCount, Integer(p), Integer(delta));
        Texts_ShiftMatchNo(d, d.ToItem, d.Counts.KindCounts[3], Integer(p), Integer(delta));
        Texts_ShiftMatchNo(d, d.TkItem, d.Counts.KindCounts[4], Integer(p), Integer(delta));
        Texts_ShiftMatchNo(d, d.CwItem, d.Counts.KindCounts[7], Integer(p), Integer(delta));
    }

    // Without a qualifying round nothing is copied and the frame keeps its own
    // results and rows.
    if (first > 0) {
        const int span = last - first + 1;
        // p's results of the copied rounds are deleted before new copies are added.
        for (int k = 1; k <= span; ++k) Kekka_Delete(d, Integer(p), Integer(k));

        QStringList list;
        WakuGroup_Qualifiers(d, p, first, list);
        const bool showAff = d.Waku[size_t(p)].FinalSyozoku == QStringLiteral("1");
        const bool hideNamed = rt::Val(d.Waku[size_t(p)].NameBoxHidden) == 1;
        std::vector<std::pair<int, int>> src(size_t(list.size()) + 1, {0, 0});
        for (int j = 1; j <= list.size(); ++j) {
            const QStringList fw = list[j - 1].split(u',');
            // Each qualifier string is "frame,row"; src keeps it by position j.
            const int f = fw.value(0).toInt(), w = fw.value(1).toInt();
            src[size_t(j)] = {f, w};
            const QString name = Row_CopyEntrant(d, p, j, f, w, showAff);
            const int box = d.NameIndex.Get(p, j, int(ColON));
            if (List_Has(d.OnItem, d.Counts.LineCounts[3], box))
                d.OnItem[size_t(box)].State = hideNamed && !name.isEmpty() ? "1" : "0";
        }

        // The results of the block frames by (row, round, frame), before
        // any copy is added.
        Table<Integer, 3> results;
        Index_Kekka(d, results);
        int k = 0;
        for (int i = first; i <= last; ++i) {
            ++k;
            for (int j = 1; j <= list.size(); ++j) {
                const auto [f, w] = src[size_t(j)];
                if (f == 0 || w == 0) continue;
                // results is keyed by (row, round, frame).
                const int r = results.Get(w, i, f);
                if (r == 0) continue;
                KekkaRec copy = d.KekkaList[size_t(r)];
                copy.Waku = Integer(p);
                // Copied rounds are numbered from 1 in p, and the match number is the qualifier's
                // position.
                copy.Round = Integer(k);
                copy.No = Integer(j);
                KekkaRec* n = List_Append(d.KekkaList, d.Counts.KekkaCount);
                // A full list ends this round's copies; later rounds still try.
                if (!n) break;
                *n = copy;
            }
        }
        if (oldFirst > 0) FinalKekka_Renumber(d, p, first, oldFirst, last, delta);
    }

    // Removes p's TpItem texts before the scores are added again from the results.
    Texts_DeleteByWaku(d.TpItem, d.Counts.KindCounts[5], QString::number(p));
    for (int i = 1; List_Has(d.KekkaList, d.Counts.KekkaCount, i); ++i) {
        const KekkaRec k = d.KekkaList[size_t(i)];
        if (k.Waku != p) continue;
        // Each winning result redraws its win line; every result of p adds its score.
        if (k.WinMark == QStringLiteral("*")) WinLine_Mark(d, p, k.Round, k.No, 0);
        Score_Add(d, p, k.Round, k.No, k.Score, k.WinMark);
    }
    Waku_RefreshWinnerTexts(d, p, d.Waku[size_t(p)].RoundsL);
    QString bestHidden = d.Waku[size_t(p)].BestBoxHidden;
    NameBoxes_Apply(d, d.Waku[size_t(p)].BestBoxStyle, bestHidden, p);
    d.Waku[size_t(p)].BestBoxHidden = bestHidden;
    Waku_PlaceNames(d, p);
    Details_Reposition(d, p);
    // The frame and its metrics are backed up before Waku_Relayout runs.
    d.WakuBackup = d.Waku[size_t(p)];
    if (size_t(p) < d.WakuMetricsList.size()) d.MetricsBackup = d.WakuMetricsList[size_t(p)];
    Waku_Relayout(d, p);
}

TextItem* WakuHeading_Put(Document& d, TextItem* t, int f, const QString& text, Integer link)
{
    if (!t) {
        // A missing heading is appended and numbered by its place; nullptr on a full list.
        t = List_Append(d.CtItem, d.Counts.KindCounts[6]);
        if (!t) return nullptr;
        t->No = d.Counts.KindCounts[6];
    }
    const WakuRec& w = d.Waku[size_t(f)];
    t->State = "0";
    t->Kind = "CT";
    t->Dir = "H";
    t->Waku = Integer(f);
    t->Page = w.Page;
    t->Text = text;
    t->FontNo = d.Counts.CatStyle[2];
    t->Link = link;
    // Width and height are measured with the category font only when a measuring picture exists;
    // otherwise they keep their earlier values.
    if (d.MeasurePic) {
        if (t->FontNo >= 0 && t->FontNo <= d.Counts.FontCount && size_t(t->FontNo) < d.FontTable.size())
            Font_Apply(d.FontTable[size_t(t->FontNo)], *d.MeasurePic, 1);
        t->W = Single(d.MeasurePic->TextWidth(t->Text));
        t->H = Single(d.MeasurePic->TextHeight(t->Text));
    }
    t->X = w.X;
    // The heading sits just above the frame: its Y is the frame's Y minus the text height.
    t->Y = w.Y - t->H;
    return t;
}
