// The rebuild after a load: entries, results, winner rows, block table and
// the result index; and the upgrade of files older than 441.
#include "tmt/TmtFixture.h"

#include "model/Indexes.h"
#include "model/Rebuild.h"

#include <gtest/gtest.h>

using namespace fx;

namespace {

// A frame of four entries over three rounds: rows 1 and 2 meet in round 1
// and their winner rises to round 3, row 3 skips two rounds (its first line
// reaches round 3), row 4 has no first-round line.
Document Bracket()
{
    Document d;
    DocCountsRec& c = d.Counts;
    c.PageCount = 1;
    WakuRec w;
    w.No = 1;
    w.Page = 1;
    w.State = "0";
    w.Type = "2";
    w.EntryCount = 4;
    w.RoundsL = 3;
    w.TreeLevels = 3;
    Add(d.Waku, c.WakuCount, w);
    for (int r = 1; r <= 4; ++r) {
        TextItem ni = Text("NI", 1, r, QString::number(r));
        ni.Round = Integer(10 + r);   // seed number
        Add(d.NameItem, c.KindCounts[1], ni);
        Add(d.NameItem, c.KindCounts[1], Text("NN", 1, r, QString("名%1").arg(r)));
        Add(d.NameItem, c.KindCounts[1], Text("NS", 1, r, QString("所%1").arg(r)));
    }
    auto line = [&](const QString& kind, int row, int round, int steps, const QString& rows, const char* win) {
        LineItem l = Line(kind, 1, row, round, steps, rows);
        l.WinFlag = win;
        Add(d.LnItem, c.LineCounts[1], l);
        d.LnItem[size_t(c.LineCounts[1])].No = c.LineCounts[1];
    };
    line("L1", 1, 1, 1, "1,", "1");     // 1: row 1, round 1, won
    line("L1", 2, 1, 1, "2,", "0");     // 2: row 2, round 1
    line("L2", 1, 1, 1, "1,2,", "1");   // 3: joins rows 1 and 2
    line("L1", 3, 1, 3, "3,", "0");     // 4: row 3 skips two rounds
    line("L3", 1, 2, 3, "1,2,", "1");   // 5: winner of rows 1-2 up to round 3
    d.LnItem[5].WinRow = 1;
    line("L2", 1, 3, 3, "1,2,3,", "1");   // 6: joins in round 3, winner row unset
    TextItem tp = Text("TP", 1, 1, "6-4");
    tp.Round = 1;
    Add(d.TpItem, c.KindCounts[5], tp);
    return d;
}

void Indexes(Document& d)
{
    Index_Lines(d);
    Index_NameItems(d);
}

}   // namespace

TEST(Rebuild, EntriesFromNameTextsAndLines)
{
    Document d = Bracket();
    Indexes(d);
    EntryList_Rebuild(d);
    ASSERT_EQ(d.Counts.EntryCount, 4);
    const int steps[5] = {0, 1, 1, 3, 0};
    for (int r = 1; r <= 4; ++r) {
        SCOPED_TRACE(r);
        const EntryRec& e = d.EntryList[size_t(r)];
        EXPECT_EQ(e.No, r);
        EXPECT_EQ(e.Row, r);
        EXPECT_EQ(e.Seed, QString::number(10 + r));
        EXPECT_EQ(e.Name, QString("名%1").arg(r));
        EXPECT_EQ(e.Syozoku, QString("所%1").arg(r));
        EXPECT_EQ(e.LineSteps, steps[r]);
    }

    // Old files: the entry links they carry become the entries.
    Document old = Bracket();
    old.Counts.KindCounts[1] = 0;
    old.NameItem.resize(1);
    old.Counts.EntryCount = 1;
    old.LegacyEntry.resize(2);
    old.LegacyEntry[1] = {7, 1, 2, "他", "3", 2};
    Indexes(old);
    EntryList_Rebuild(old);
    ASSERT_EQ(old.Counts.EntryCount, 1);
    EXPECT_EQ(old.EntryList[1].No, 7);
    EXPECT_EQ(old.EntryList[1].Other, "他");
    EXPECT_EQ(old.EntryList[1].Seed, "3");
    EXPECT_EQ(old.EntryList[1].LineSteps, 2);
    EXPECT_EQ(old.EntryList[1].Name, "");
}

TEST(Rebuild, ResultsFromWinnerFlagsAndScores)
{
    Document d = Bracket();
    Indexes(d);
    KekkaList_Rebuild(d);
    // One record per first-list line reached by a row; line 5 serves rows 1
    // and 2 but gives one record.
    ASSERT_EQ(d.Counts.KekkaCount, 4);
    struct Want {
        int round, no;
        const char* mark;
        const char* score;
    };
    const Want want[] = {
        {1, 1, "*", "6-4"},   // round 1, row 1: mark from the L2 of round 1
        {1, 2, "*", ""},      // row 2: the same L2 (won) gives the mark
        {3, 1, "*", ""},      // line 5: round 3 = tree levels: its own flag
        {3, 3, "", ""},       // row 3 reaches round 3 on its first line: its own flag
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const KekkaRec& k = d.KekkaList[size_t(i + 1)];
        EXPECT_EQ(k.Waku, 1);
        EXPECT_EQ(k.Round, want[i].round);
        EXPECT_EQ(k.No, want[i].no);
        EXPECT_EQ(k.WinMark, want[i].mark);
        EXPECT_EQ(k.Score, want[i].score);
        EXPECT_EQ(k.PairNo, 0);
    }
    Table<Integer, 3> idx;
    Index_Kekka(d, idx);
    EXPECT_EQ(idx.Get(3, 3, 1), 4);
    EXPECT_EQ(idx.Get(1, 1, 1), 1);

    // Results a file brought are kept.
    Document kept = Bracket();
    KekkaRec k;
    k.Score = "stored";
    Add(kept.KekkaList, kept.Counts.KekkaCount, k);
    Indexes(kept);
    KekkaList_Rebuild(kept);
    EXPECT_EQ(kept.Counts.KekkaCount, 1);
    EXPECT_EQ(kept.KekkaList[1].Score, "stored");
}

TEST(Rebuild, WinnerRowOfJoinedLinesAndBlockTable)
{
    Document d = Bracket();
    Indexes(d);
    WinLines_FillWinnerRow(d);
    EXPECT_EQ(d.LnItem[6].WinRow, 1);   // from line 5 (row 1, reaching round 3, won)
    EXPECT_EQ(d.LnItem[3].WinRow, 0);   // line 1 won but carries no winner row

    d.Waku[1].Type = "3";
    d.Waku[1].BlocksAcross = 2;
    auto box = [&](int pair, const char* side, const char* state) {
        LineItem b = Line("ON", 1, 1, 0, 0, "1,");
        b.PairNo = Integer(pair);
        b.Side = side;
        b.State = state;
        Add(d.OnItem, d.Counts.LineCounts[3], b);
    };
    box(1, "L", "0");
    box(1, "L", "1");
    box(1, "R", "0");
    box(2, "L", "2");   // deleted: not counted
    BlockTable_Rebuild(d);
    EXPECT_EQ(d.BlockTable.Get(1, 1, 1), 2);
    EXPECT_EQ(d.BlockTable.Get(1, 1, 2), 1);
    EXPECT_EQ(d.BlockTable.Get(1, 2, 1), 0);
    EXPECT_EQ(d.BlockRows[1], 2);
}

TEST(Rebuild, AfterLoadReturnsToThePreviousPage)
{
    Document d = Bracket();
    d.Counts.PageCount = 2;
    d.PrevPage = 1;
    int refreshed = 0, menu = 0;
    d.Hooks.初期フォーム設定 = [&] { ++refreshed; };
    d.Hooks.試合進行と順番EnabledSet = [&](int w) { menu = w; };
    Doc_RebuildAfterLoad(d);
    EXPECT_EQ(d.CurPage, 1);
    EXPECT_EQ(d.CurWaku, 1);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(menu, 1);
    EXPECT_EQ(d.Counts.EntryCount, 4);
    EXPECT_EQ(d.WakuMetricsList.size(), 2u);
    EXPECT_EQ(d.BlockRows.size(), 2u);
}

// ---- upgrade of older files ---------------------------------------------------------

namespace {

Document OldDoc(int version)
{
    Document d;
    d.PageSetup.FileVersion = Integer(version);
    DocCountsRec& c = d.Counts;
    auto frame = [&](const char* type, int page, int first, int level, int group, int entries) {
        WakuRec w;
        w.No = Integer(c.WakuCount + 1);
        w.Page = Integer(page);
        w.State = "0";
        w.Type = type;
        w.FirstEntry = Integer(first);
        w.Level = Integer(level);
        w.GroupId = Integer(group);
        w.EntryCount = Integer(entries);
        w.NameDir = " ";
        w.NameBoxHidden = "0";
        w.WinnerBoxHidden = "0";
        Add(d.Waku, c.WakuCount, w);
    };
    frame("1", 1, 1, 0, 7, 8);   // 1: block 1 of group 7, page 1
    frame("2", 3, 9, 0, 7, 8);   // 2: block 2 of group 7, page 3
    frame("2", 3, 1, 1, 7, 2);   // 3: the final, 2 entries
    frame("2", 4, 1, 3, 7, 4);   // 4: third-place match
    frame("2", 5, 1, 0, 9, 8);   // 5: another group
    TextItem ni = Text("NI", 1, 1, "1");
    ni.W = 500;
    Add(d.NameItem, c.KindCounts[1], ni);
    Add(d.NameItem, c.KindCounts[1], Text("NI", 2, 1, "9"));
    LineItem on = Line("ON", 1, 1, 0, 0, "1,");
    on.dX = 1034.02f;
    on.State = "1";
    Add(d.OnItem, c.LineCounts[3], on);
    LineItem bv = Line("BV", 2, 1, 0, 0, "1,");
    bv.State = "1";
    Add(d.BvItem, c.LineCounts[2], bv);
    TextItem ct = Text("CT", 1, 0, "注");
    ct.PosCode = " ";
    ct.Link = 1;
    Add(d.CtItem, c.KindCounts[6], ct);
    d.Rec58.C1 = {"0", "0", "F"};
    d.Rec58.C2 = {"0", "0", "P"};
    return d;
}

}   // namespace

TEST(TmtUpgrade, FilesBelow440GetEveryStep)
{
    Document d = OldDoc(430);
    Tmt_UpgradeOld(d);
    EXPECT_NEAR(d.NameItem[1].W, 1000.0f, 0.01);
    EXPECT_EQ(d.NameItem[1].Placement, "1");
    EXPECT_EQ(d.NameItem[2].W, 0.0f);   // another frame's NI
    EXPECT_EQ(d.Waku[1].NameBoxHidden, "1");
    EXPECT_EQ(d.Waku[2].WinnerBoxHidden, "1");
    EXPECT_EQ(d.Waku[1].WinnerBoxHidden, "0");
    const int group[6] = {0, 1, 1, 1, 1, 2};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(d.Waku[size_t(i)].GroupId, group[i]) << i;
    EXPECT_EQ(d.Waku[1].Pages, 3);   // pages 1..3 of old group 7
    EXPECT_EQ(d.Waku[5].Pages, 1);
    EXPECT_EQ(d.Waku[3].FinalSyozoku, "F");
    EXPECT_EQ(d.Waku[4].FinalSyozoku, "P");
    EXPECT_EQ(d.CtItem[1].PosCode, "1");
    // Name directions: type "1" vertical; a final of 4 or fewer entries horizontal.
    EXPECT_EQ(d.Waku[1].NameDir, "1");
    EXPECT_EQ(d.Waku[2].NameDir, "2");
    EXPECT_EQ(d.Waku[3].NameDir, "2");
}

TEST(TmtUpgrade, Versions440And441GetTheLastTwoSteps)
{
    for (int v : {440, 441}) {
        Document d = OldDoc(v);
        Tmt_UpgradeOld(d);
        EXPECT_EQ(d.NameItem[1].W, 500.0f);
        EXPECT_EQ(d.Waku[1].NameBoxHidden, "0");
        EXPECT_EQ(d.Waku[2].GroupId, 7);
        EXPECT_EQ(d.CtItem[1].PosCode, "1");
        EXPECT_EQ(d.Waku[1].NameDir, "1");
    }
    Document d = OldDoc(442);
    Tmt_UpgradeOld(d);
    EXPECT_EQ(d.CtItem[1].PosCode, " ");
    EXPECT_EQ(d.Waku[1].NameDir, " ");
}
