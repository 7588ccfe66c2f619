/*
 * Builds the placement-match frames of a frame group and fills their rows. PlayoffWaku_Insert
 * replaces the group's frame at a level with a new one. PlayoffWaku_Build sets its size, rows,
 * lines and heading. PlayoffWaku_FillLosers then searches the source frames, from the latest round
 * downward, for the first round whose participants reach the level's size n, and writes that
 * round's decided losers as copied entrants and its undecided matches as labels.
 */
#include "bracket/PlayoffWaku.h"

#include "bracket/BracketLines.h"
#include "bracket/FinalEntries.h"
#include "layout/Fonts.h"
#include "layout/Relayout.h"
#include "layout/Roster.h"
#include "model/BracketMath.h"
#include "model/Delete.h"
#include "model/Entries.h"
#include "model/Indexes.h"
#include "model/Kinds.h"
#include "model/Utils.h"
#include "model/WakuNew.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <set>

namespace {

bool hasWaku(const Document& d, int w)
{
    return List_Has(d.Waku, d.Counts.WakuCount, w);
}

const LineItem* lineAt(const Document& d, int f, int kind, int r, int row, Long* index = nullptr)
{
    const Long i = d.LineIndex.Get(f, kind, r, row);
    if (index) *index = i;
    return List_Has(d.LnItem, d.Counts.LineCounts[1], i) ? &d.LnItem[size_t(i)] : nullptr;
}

}   // namespace

QString PlayoffWaku_Caption(int level)
{
    switch (level) {
    case 3: return QStringLiteral("3位決定戦");
    case 5: return QStringLiteral("5～6位決定戦");
    case 7: return QStringLiteral("7～8位決定戦");
    case 12: return QStringLiteral("12位決定戦");
    default: return QString();
    }
}

// n is the participant count the source round must reach: a round of 4 for level 3, 8 for level 5
// and 16 for level 12. Level 7 uses the four-entrant round of the level-5 frame.
void PlayoffWaku_Source(int level, QString& source, int& n)
{
    switch (level) {
    case 3:
        source = "0";
        n = 4;
        break;
    case 5:
        source = "0";
        n = 8;
        break;
    case 7:
        source = "5";
        n = 4;
        break;
    case 12:
        source = "0";
        n = 16;
        break;
    default:
        source.clear();
        n = 0;
        break;
    }
}

QString PlayoffWaku_MatchLabel(const Document& d, const TextItem& x)
{
    // A multi-line label uses its first line. Otherwise the label is split on spaces, giving its
    // last word for left-side labels of non-type-'1' frames and its first word in every other
    // case.
    if (x.Text.contains(u'\n')) return x.Text.section(u'\n', 0, 0);
    const QStringList parts = x.Text.split(u' ');
    const bool type1 = hasWaku(d, x.Waku) && CharIs(d.Waku[size_t(x.Waku)].Type, '1');
    if (!type1 && x.Side == QStringLiteral("L")) return parts.last();
    return parts.first();
}

void PlayoffWaku_CollectLosers(
    Document& d, int f, int r, int& participants, int& used, LoserList& list, const Table<Integer, 3>& index)
{
    if (!hasWaku(d, f)) return;
    const WakuRec w = d.Waku[size_t(f)];
    // In the last round of a type '3' frame the sides meet, so the next step comes from the
    // frame's BV lines and win flags come from line kind 1. Elsewhere the next-round line gives
    // the step and kind 2 carries the flags.
    const bool meeting = CharIs(w.Type, '3') && r == w.RoundsL;
    const int k = meeting ? 1 : 2;
    const int cap = int(list.size()) - 1;
    auto append = [&](const QString& kind, const QString& ref) {
        if (used >= cap) return;
        ++used;
        list[size_t(used)] = {kind, ref};
    };
    std::set<Long> counted;
    for (int i = 1; i <= w.EntryCount; ++i) {
        Long ti = 0;
        const LineItem* t = lineAt(d, f, 1, r, i, &ti);
        // Rows that share one round-r line count as one participant.
        if (!t || !counted.insert(ti).second) continue;
        ++participants;

        QString next;
        const LineItem* dl = nullptr;
        if (meeting) {
            for (int b = 1; List_Has(d.BvItem, d.Counts.LineCounts[2], b); ++b) {
                const LineItem& bv = d.BvItem[size_t(b)];
                if (bv.Waku == f && CsvList_Contains(bv.RowList, i)) {
                    next = bv.RowList;
                    break;
                }
            }
        } else if ((dl = lineAt(d, f, 1, r + 1, i))) {
            next = dl->RowList;
        }
        bool decided = false;
        // The match is decided once any row of the next step has a kind-k line with WinFlag "1". A
        // row whose own line has WinFlag "0" is then recorded as a loser by frame and WinRow.
        for (const QString& v : next.split(u',')) {
            if (v.isEmpty() || !rt::IsNumeric(v)) continue;
            const LineItem* m = lineAt(d, f, k, r, int(rt::Val(v)));
            if (m && m->WinFlag == QStringLiteral("1")) {
                decided = true;
                break;
            }
        }
        if (decided) {
            const LineItem* o = lineAt(d, f, k, r, i);
            if (o && o->WinFlag == QStringLiteral("0"))
                append("1", QString::number(f) + u',' + QString::number(t->WinRow));
        } else if (dl) {
            // An undecided match is labelled only from the line whose first row is also the first
            // row of the next-round line, so each match is labelled once, using the TO text
            // indexed at (frame, row, round). At a meeting round there is no next-round line, so
            // nothing is added.
            const auto a = CsvList_First(t->RowList), b = CsvList_First(dl->RowList);
            if (!a || !b || *a != *b) continue;
            const int x = index.Get(f, *a, r);
            if (List_Has(d.ToItem, d.Counts.KindCounts[3], x))
                append("2", PlayoffWaku_MatchLabel(d, d.ToItem[size_t(x)]) + QStringLiteral("の敗者"));
        }
    }
}

void PlayoffWaku_PutLosers(Document& d, int n, const LoserList& list, int p)
{
    if (!hasWaku(d, p)) return;
    const WakuRec w = d.Waku[size_t(p)];
    const bool showAff = w.FinalSyozoku == QStringLiteral("1");
    const bool hideNamed = rt::Val(w.NameBoxHidden) == 1;
    for (int i = 1; i <= n && size_t(i) < list.size(); ++i) {
        if (i > w.EntryCount) break;
        const LoserRow& row = list[size_t(i)];
        QString name;
        if (row.Kind == QStringLiteral("1")) {
            const QStringList ref = row.Ref.split(u',');
            const int sf = ref.value(0).toInt(), sr = ref.value(1).toInt();
            // Ref "f,row" names the source frame and row whose entrant is copied into row i, with
            // affiliation when FinalSyozoku is "1".
            name = Row_CopyEntrant(d, p, i, sf, sr, showAff);
        } else {
            // An undecided match names the match; nothing of an entrant who
            // stood in the row before may stay beside the label.
            name = row.Ref;
            if (TextItem* t = nameText(d, p, i, ColNI)) {
                t->Text = QString::number(i);
                if (t->MemberNo >= 1 && size_t(t->MemberNo) < d.MemberList.size())
                    d.MemberList[size_t(t->MemberNo)].clear();
            }
            if (TextItem* t = nameText(d, p, i, ColNN)) t->Text = name;
            if (TextItem* t = nameText(d, p, i, ColNS)) t->Text.clear();
            if (TextItem* t = nameText(d, p, i, ColNO)) t->Text.clear();
        }
        const int box = d.NameIndex.Get(p, i, int(ColON));
        // When NameBoxHidden is 1, a row that received a name hides its name box (State "1"); an
        // empty name leaves the box shown.
        if (List_Has(d.OnItem, d.Counts.LineCounts[3], box))
            d.OnItem[size_t(box)].State = hideNamed && !name.isEmpty() ? "1" : "0";
    }
}

void PlayoffWaku_FillLosers(Document& d, int p)
{
    if (p == 0 || !hasWaku(d, p)) return;
    const Integer g = d.Waku[size_t(p)].GroupId;
    QString s;
    int n = 0;
    PlayoffWaku_Source(d.Waku[size_t(p)].Level, s, n);
    if (n == 0) return;
    Table<Integer, 3> index;
    Index_Texts(d, d.Counts.KindCounts[3], d.ToItem, index, QStringLiteral("TO"));

    // Examines round r over the frames; true (and the rows written) once it
    // reaches n participants.
    auto examine = [&](const std::vector<int>& frames, int r) {
        LoserList list(size_t(n) + 1);
        int participants = 0, used = 0;
        for (int f : frames) PlayoffWaku_CollectLosers(d, f, r, participants, used, list, index);
        // A round with fewer than n participants writes nothing, so the caller moves on to an
        // earlier round, which has more participants.
        if (participants < n) return false;
        PlayoffWaku_PutLosers(d, used, list, p);
        return true;
    };
    auto firstOfLevel = [&](int level) {
        for (int i = 1; hasWaku(d, i); ++i) {
            const WakuRec& w = d.Waku[size_t(i)];
            if (w.Level == level && !CharIs(w.State, '2') && w.GroupId == g) return i;
        }
        return 0;
    };
    auto fromFrame = [&](int f) {
        if (f == 0) return false;
        // The latest round is tried first. For level 3 (n = 4), a round counting 2 participants is
        // passed over and the next earlier round counting 4 is used.
        for (int r = d.Waku[size_t(f)].RoundsL; r >= 1; --r)
            if (examine({f}, r)) return true;
        return false;
    };

    bool done = false;
    if (s != QStringLiteral("0")) {
        done = fromFrame(firstOfLevel(int(rt::Val(s))));
    } else {
        std::vector<int> blocks;
        int T = 0, R = 0;
        for (int i = 1; hasWaku(d, i); ++i) {
            const WakuRec& w = d.Waku[size_t(i)];
            if (w.GroupId != g || w.Level != 0 || CharIs(w.State, '2')) continue;
            blocks.push_back(i);
            // T adds BlocksAcross × BlocksDown for a type '3' block frame and 2 for any other. If
            // T exceeds n, the group's level-1 frame is searched instead of the blocks. For
            // example, with n = 4, four non-type-'3' blocks give T = 8 and the level-1 frame is
            // used, while two blocks give T = 4 and the blocks are searched together.
            T += CharIs(w.Type, '3') ? w.BlocksAcross * w.BlocksDown : 2;
            R = std::max<int>(R, w.RoundsL);
        }
        if (T > n) {
            done = fromFrame(firstOfLevel(1));
        } else {
            for (int r = R; r >= 1 && !done; --r) done = examine(blocks, r);
        }
    }
    if (!done) return;
    d.WakuBackup = d.Waku[size_t(p)];
    if (size_t(p) < d.WakuMetricsList.size()) d.MetricsBackup = d.WakuMetricsList[size_t(p)];
    Waku_Relayout(d, p);
}

void PlayoffWaku_LevelSize(int level, Integer& entries, Integer& rounds)
{
    switch (level) {
    case 3:
    case 7:
        entries = 2;
        rounds = 1;
        break;
    case 5:
        entries = 4;
        rounds = 2;
        break;
    case 12:
        entries = 8;
        rounds = 1;
        break;
    default: break;
    }
}

Single PlayoffWaku_Width(const Document& d, int f)
{
    if (!hasWaku(d, f)) return 0;
    const WakuRec& w = d.Waku[size_t(f)];
    const Single sw = d.View.Shape1.Width;
    // The affiliation column adds 1000 along the axis the names run on: to the width of sideways
    // frames and to the height of type '1' frames. For level 5, type 2, with a view width of 3000,
    // the width is min(3000, 2500) + 1000 = 3500.
    const Single a = w.FinalSyozoku == QStringLiteral("1") ? 1000 : 0;
    const bool t1 = CharIs(w.Type, '1');
    switch (w.Level) {
    case 3:
    case 7: return t1 ? std::min<Single>(sw, 1300) : std::min<Single>(sw, 2100) + a;
    case 5: return t1 ? std::min<Single>(sw, 2400) : std::min<Single>(sw, 2500) + a;
    case 12: return t1 ? std::min<Single>(sw, 4000) : std::min<Single>(sw, 2100) + a;
    default: return 0;
    }
}

Single PlayoffWaku_Height(const Document& d, int f)
{
    if (!hasWaku(d, f)) return 0;
    const WakuRec& w = d.Waku[size_t(f)];
    const Single sh = d.View.Shape1.Height;
    const Single a = w.FinalSyozoku == QStringLiteral("1") ? 1000 : 0;
    const bool t1 = CharIs(w.Type, '1');
    switch (w.Level) {
    case 3:
    case 7: return t1 ? std::min<Single>(sh, 2100) + a : std::min<Single>(sh, 1300);
    case 5: return t1 ? std::min<Single>(sh, 2500) + a : std::min<Single>(sh, 2400);
    case 12: return t1 ? std::min<Single>(sh, 2100) + a : std::min<Single>(sh, 4000);
    default: return 0;
    }
}

void PlayoffWaku_Heading(Document& d, int f)
{
    if (!hasWaku(d, f) || d.Waku[size_t(f)].EntryCount == 0) return;
    const WakuRec w = d.Waku[size_t(f)];
    TextItem* t = nullptr;
    for (int i = 1; List_Has(d.CtItem, d.Counts.KindCounts[6], i); ++i)
        if (d.CtItem[size_t(i)].Waku == f && d.CtItem[size_t(i)].Link == w.Level) {
            t = &d.CtItem[size_t(i)];
            break;
        }
    WakuHeading_Put(d, t, f, PlayoffWaku_Caption(w.Level), w.Level);
}

void PlayoffWaku_Build(Document& d, int f, int level)
{
    if (!hasWaku(d, f)) return;
    {
        WakuRec& w = d.Waku[size_t(f)];
        PlayoffWaku_LevelSize(level, w.EntryCount, w.RoundsL);
        // Type '3' frames meet in the middle and need no level above their last round; other
        // frames get one tree level more than they have rounds.
        w.TreeLevels = Integer(CharIs(w.Type, '3') ? w.RoundsL : w.RoundsL + 1);
    }
    const Single width = PlayoffWaku_Width(d, f), height = PlayoffWaku_Height(d, f);
    {
        WakuRec& w = d.Waku[size_t(f)];
        w.Width = width;
        w.Height = height;
        w.RoundsR = Rounds_Diff(w.EntryCount, w.BlocksAcross, w.Pages);
        w.State = "0";
    }
    BlockTableT table;
    std::vector<EntryRec> list;
    BlockTable_Build(d, d.Waku[size_t(f)], f, f, f, list, table, true);
    Roster_Redim(d, d.Waku[size_t(f)].EntryCount);
    Items_DeleteByKind(d, QStringLiteral("N"), QString::number(f));
    Roster_ToWaku(d, f, 0, f);
    Items_DeleteByKind(d, QStringLiteral("L,BV,TV,TP,TD"), QString::number(f));
    // Index_NameItems follows the roster so that PutLosers can find the new row texts through
    // d.NameIndex. Index_Lines runs both before and after Waku_BuildLines so the index matches the
    // line list at each step.
    Index_NameItems(d);
    Index_Lines(d);
    Waku_BuildLines(d, f, f);
    Index_Lines(d);
    PlayoffWaku_FillLosers(d, f);
    PlayoffWaku_Heading(d, f);
}

void PlayoffWaku_Insert(Document& d, int b, int level)
{
    if (!hasWaku(d, b)) return;
    const Integer g = d.Waku[size_t(b)].GroupId;
    for (int i = 1; hasWaku(d, i);) {
        if (d.Waku[size_t(i)].GroupId == g && d.Waku[size_t(i)].Level == level) {
            Waku_Delete(d, QString::number(i));
            continue;   // the next frame now stands at i
        }
        ++i;
    }
    Integer f = 0;
    if (!Waku_Add(d, d.CurPage, f) || !hasWaku(d, f)) return;
    WakuRec& w = d.Waku[size_t(f)];
    w.GroupId = g;
    w.Level = Integer(level);
    w.Page = d.CurPage;
    w.BestLevel = 0;
    w.Pages = 1;
    w.Type = "2";
    w.BlocksAcross = 1;
    w.BlocksDown = 1;
    w.X = d.CurElem.X;
    w.Y = d.CurElem.Y;
    PlayoffWaku_Build(d, f, level);
    Index_NameItems(d);
    Index_Lines(d);
}

void PlayoffWaku_RefreshAll(Document& d, int f)
{
    if (!hasWaku(d, f)) return;
    const Integer g = d.Waku[size_t(f)].GroupId;
    for (int i = 1; hasWaku(d, i); ++i) {
        const WakuRec& w = d.Waku[size_t(i)];
        // Block frames (level 0) and level-1 frames are skipped; for a level with no source size,
        // FillLosers returns at once.
        if (!CharIs(w.State, '2') && w.Level > 1 && w.GroupId == g) PlayoffWaku_FillLosers(d, i);
    }
}
