#include "model/Indexes.h"
#include "model/BlockTable.h"
#include <gtest/gtest.h>

namespace {
struct Fixture {
    Document d;

    Fixture()
    {
        // Frame 1: 8 entries, 3 rounds; frame 2: 4 entries, two-sided, 1 left and 4 right.
        addFrame(8, 3, 0);
        addFrame(4, 1, 4);
    }
    void addFrame(int entries, int roundsL, int roundsR)
    {
        WakuRec* w = List_Append(d.Waku, d.Counts.WakuCount);
        w->No = d.Counts.WakuCount;
        w->EntryCount = Integer(entries);
        w->RoundsL = Integer(roundsL);
        w->RoundsR = Integer(roundsR);
    }
    int text(const char* kind, int waku, int row, const char* state = "0", int round = 0)
    {
        TextItem* t = List_Append(d.NameItem, d.Counts.KindCounts[1]);
        t->No = d.Counts.KindCounts[1];
        t->Kind = kind;
        t->Waku = Integer(waku);
        t->Row = Integer(row);
        t->State = state;
        t->Round = Integer(round);
        return t->No;
    }
    int box(int waku, int row, const char* state = "0")
    {
        LineItem* b = List_Append(d.OnItem, d.Counts.LineCounts[3]);
        b->No = d.Counts.LineCounts[3];
        b->Kind = "ON";
        b->Waku = Integer(waku);
        b->Row = Integer(row);
        b->State = state;
        return int(b->No);
    }
    int line(const char* kind, int waku, int round, int steps, const char* rows, const char* state = "0")
    {
        LineItem* l = List_Append(d.LnItem, d.Counts.LineCounts[1]);
        l->No = d.Counts.LineCounts[1];
        l->Kind = kind;
        l->Waku = Integer(waku);
        l->Round = Integer(round);
        l->StepCount = Integer(steps);
        l->RowList = rows;
        l->State = state;
        return int(l->No);
    }
};
}   // namespace

TEST(Indexes, NameItemsByFrameRowAndColumn)
{
    Fixture f;
    const int ni = f.text("NI", 1, 1);
    const int nnOld = f.text("NN", 1, 2);
    const int nnNew = f.text("NN", 1, 2);     // later one wins
    const int ns = f.text("NS", 1, 3, "1");   // hidden: indexed
    f.text("NO", 1, 4, "2");                  // deleted: not indexed
    const int no = f.text("NO", 2, 8);        // row above the frame's own count, within R
    f.text("NN", 2, 9);                       // beyond R: left out
    f.text("TV", 1, 5);                       // not a name kind
    const int on = f.box(2, 3, "1");
    f.box(1, 3, "2");
    Index_NameItems(f.d);

    const auto& t = f.d.NameIndex;
    EXPECT_EQ(t.UBounds(), (Table<Integer, 3>::Bounds{2, 8, 5}));
    EXPECT_EQ(t.Get(1, 1, ColNI), ni);
    EXPECT_NE(t.Get(1, 2, ColNN), nnOld);
    EXPECT_EQ(t.Get(1, 2, ColNN), nnNew);
    EXPECT_EQ(t.Get(1, 3, ColNS), ns);
    EXPECT_EQ(t.Get(1, 4, ColNO), 0);
    EXPECT_EQ(t.Get(2, 8, ColNO), no);
    EXPECT_EQ(t.Get(1, 5, ColNN), 0);
    EXPECT_EQ(t.Get(2, 3, ColON), on);
    EXPECT_EQ(t.Get(1, 3, ColON), 0);
    for (int row = 0; row <= 8; ++row) EXPECT_EQ(t.Get(1, row, 0), 0);
}

TEST(Indexes, NoEntriesMeansOnlyRowZero)
{
    Document d;
    List_Append(d.Waku, d.Counts.WakuCount);
    TextItem* t = List_Append(d.NameItem, d.Counts.KindCounts[1]);
    t->Kind = "NN";
    t->Waku = 1;
    t->Row = 1;
    Index_NameItems(d);
    EXPECT_EQ(d.NameIndex.UBound(1), 0);
    EXPECT_EQ(d.NameIndex.Get(1, 1, ColNN), 0);
}

TEST(Indexes, LinesOfAllFrames)
{
    Fixture f;   // M = 3, R = 8
    const int l1 = f.line("L1", 1, 1, 2, "3,4,");
    const int l2 = f.line("L2", 1, 2, 3, "1,2,3,4,");
    const int l3 = f.line("L3", 1, 2, 4, "5,8,");   // step count M + 1: still indexed
    f.line("L3", 2, 1, 5, "1,2,");                  // step count above M + 1: not indexed
    f.line("L1", 1, 1, 1, "6,", "1");               // hidden: not indexed
    f.line("L1", 1, 1, 1, "7,", "2");
    Index_Lines(f.d);

    const auto& t = f.d.LineIndex;
    EXPECT_EQ(t.UBounds(), (Table<Long, 4>::Bounds{2, 3, 5, 8}));
    EXPECT_EQ(t.Get(1, LkStep, 2, 3), l1);
    EXPECT_EQ(t.Get(1, LkStep, 2, 4), l1);
    EXPECT_EQ(t.Get(1, LkRound, 1, 3), l1);
    EXPECT_EQ(t.Get(1, LkStep, 2, 5), 0);   // nothing past the trailing comma
    EXPECT_EQ(t.Get(1, LkJoinedStep, 3, 2), l2);
    EXPECT_EQ(t.Get(1, LkRound, 2, 2), 0);   // L2 has no round cell
    EXPECT_EQ(t.Get(1, LkStep, 4, 8), l3);
    EXPECT_EQ(t.Get(1, LkRound, 2, 5), l3);
    EXPECT_EQ(t.Get(2, LkRound, 1, 1), 0);
    EXPECT_EQ(t.Get(1, LkStep, 1, 6), 0);
    EXPECT_EQ(t.Get(1, LkStep, 1, 7), 0);
}

TEST(Indexes, OneFramesLinesBroughtUpToDateAsAWholeRebuildWould)
{
    Fixture f;   // M = 3, R = 8
    f.line("L1", 1, 1, 2, "3,4,");
    f.line("L1", 2, 1, 2, "1,2,");
    const int moved = f.line("L2", 2, 1, 2, "1,2,");
    Index_Lines(f.d);
    // Frame 2's lines change: one is deleted, one moves to other rows, one is new.
    f.d.LnItem[1 + 1].State = "2";
    f.d.LnItem[size_t(moved)].RowList = "3,4,";
    f.line("L3", 2, 2, 3, "1,2,3,4,");
    f.line("L1", 1, 1, 2, "5,");   // frame 1 changes too, but is not asked for
    Index_LinesOfWaku(f.d, 2);
    Table<Long, 4> part = f.d.LineIndex;
    Index_Lines(f.d);
    EXPECT_EQ(part.Get(1, LkStep, 2, 5), 0);   // frame 1 as it was indexed before
    part.Set(f.d.LineIndex.Get(1, LkStep, 2, 5), 1, LkStep, 2, 5);
    part.Set(f.d.LineIndex.Get(1, LkRound, 1, 5), 1, LkRound, 1, 5);
    EXPECT_TRUE(part == f.d.LineIndex);

    // A frame with more rounds changes the table's bounds: the whole table is built.
    f.d.Waku[1].RoundsL = 5;
    Index_LinesOfWaku(f.d, 2);
    part = f.d.LineIndex;
    Index_Lines(f.d);
    EXPECT_EQ(part.UBounds(), (Table<Long, 4>::Bounds{2, 3, 7, 8}));
    EXPECT_TRUE(part == f.d.LineIndex);
}

TEST(Indexes, LinesOfOneFrame)
{
    Fixture f;
    f.line("L1", 1, 1, 2, "1,2,");
    const int right = f.line("L3", 2, 1, 5, "1,2,");   // within T = 1 + rounds right
    const int joined = f.line("L2", 2, 2, 3, "3,");
    f.line("L1", 2, 1, 1, "4,", "1");
    f.line("BV", 2, 1, 1, "4,");   // not a bracket line kind
    f.line("L1", 2, 1, 1, "5,");   // beyond E: left out
    Index_LinesWaku(f.d, 2);

    const auto& t = f.d.LineIndexWaku;
    EXPECT_EQ(t.UBounds(), (Table<Long, 3>::Bounds{3, 5, 4}));
    EXPECT_EQ(t.Get(LkStep, 5, 1), right);
    EXPECT_EQ(t.Get(LkStep, 5, 2), right);
    EXPECT_EQ(t.Get(LkRound, 1, 2), right);
    EXPECT_EQ(t.Get(LkJoinedStep, 3, 3), joined);
    EXPECT_EQ(t.Get(LkStep, 1, 4), 0);
    EXPECT_EQ(t.Get(LkStep, 2, 1), 0);   // frame 1's line

    Index_LinesWaku(f.d, 1);   // replaces the previous frame's table
    EXPECT_EQ(f.d.LineIndexWaku.UBounds(), (Table<Long, 3>::Bounds{3, 4, 8}));
    EXPECT_EQ(f.d.LineIndexWaku.Get(LkStep, 2, 1), 1);
    EXPECT_EQ(f.d.LineIndexWaku.Get(LkStep, 5, 1), 0);

    Index_LinesWaku(f.d, 9);   // no such frame: an empty table
    EXPECT_EQ(f.d.LineIndexWaku.UBounds(), (Table<Long, 3>::Bounds{3, 1, 0}));
}

TEST(Indexes, LinesAppendedToOneFrameAddedAsAWholeRebuildWould)
{
    Fixture f;
    f.line("L1", 2, 1, 1, "1,");
    f.line("L1", 2, 1, 1, "2,");
    Index_LinesWaku(f.d, 2);
    f.d.LnItem[1].Kind = "L3";   // a round line turned L3 indexes alike
    const int from = f.d.Counts.LineCounts[1] + 1;
    f.line("L2", 2, 1, 1, "1,");
    f.line("L2", 2, 1, 1, "2,");
    f.line("L1", 1, 2, 2, "1,2,");   // another frame's: left out
    f.line("L1", 2, 2, 2, "1,2,");
    f.line("L1", 2, 2, 2, "2,");        // a later line takes the cell over
    f.line("L1", 2, 2, 2, "3,", "1");   // hidden: left out
    Index_LinesWakuAdd(f.d, 2, from);
    const Table<Long, 3> added = f.d.LineIndexWaku;
    Index_LinesWaku(f.d, 2);
    EXPECT_TRUE(added == f.d.LineIndexWaku);
    EXPECT_EQ(added.Get(LkStep, 2, 2), 7);
    EXPECT_EQ(added.Get(LkJoinedStep, 1, 1), 3);
}

TEST(Indexes, TextsByKind)
{
    Fixture f;
    std::vector<TextItem> list(1);
    auto add = [&](const char* kind, int waku, int row, int round, const char* state) {
        TextItem t;
        t.Kind = kind;
        t.Waku = Integer(waku);
        t.Row = Integer(row);
        t.Round = Integer(round);
        t.State = state;
        list.push_back(t);
        return int(list.size()) - 1;
    };
    const int to = add("TO", 1, 2, 1, "2");   // the state is not examined
    const int ty = add("TY", 1, 2, 1, "0");
    const int high = add("TO", 1, 1, 5, "0");   // round M + 2
    add("TO", 1, 1, 6, "0");                    // beyond M + 2
    Table<Integer, 3> table;
    Index_Texts(f.d, int(list.size()) - 1, list, table, "TO");
    EXPECT_EQ(table.UBounds(), (Table<Integer, 3>::Bounds{2, 8, 5}));
    EXPECT_EQ(table.Get(1, 2, 1), to);
    EXPECT_EQ(table.Get(1, 1, 5), high);
    Index_Texts(f.d, int(list.size()) - 1, list, table, "");
    EXPECT_EQ(table.Get(1, 2, 1), ty);
    Index_Texts(f.d, 2, list, table, "");   // only items 1..count
    EXPECT_EQ(table.Get(1, 1, 5), 0);
    Index_Texts(f.d, 99, list, table, "");   // a count beyond the list stops at its end
    EXPECT_EQ(table.Get(1, 1, 5), high);
}

TEST(Indexes, EntriesOfOneFrame)
{
    Document d;
    for (int waku : {2, 1, 2}) {
        EntryRec* e = List_Append(d.EntryList, d.Counts.EntryCount);
        e->No = d.Counts.EntryCount;
        e->Waku = Integer(waku);
    }
    Integer n = -1;
    Entries_SelectWaku(d, 2, n);
    EXPECT_EQ(n, 2);
    ASSERT_EQ(d.WakuEntryList.size(), 3u);
    EXPECT_EQ(d.WakuEntryList[1].No, 1);
    EXPECT_EQ(d.WakuEntryList[2].No, 3);
    Entries_SelectWaku(d, 3, n);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(d.WakuEntryList.empty());
}

TEST(Indexes, AbsurdBoundsFromADamagedDocumentLeaveTablesEmpty)
{
    Fixture f;
    f.line("L1", 1, 1, 1, "1,");
    f.d.Waku[1].EntryCount = 32767;
    f.d.Waku[1].RoundsL = 32767;   // the line index would need many gigabytes
    Index_Lines(f.d);
    EXPECT_TRUE(f.d.LineIndex.Empty());
    EXPECT_EQ(f.d.LineIndex.Get(1, 1, 1, 1), 0);
    Index_NameItems(f.d);   // small enough: built as usual
    EXPECT_EQ(f.d.NameIndex.UBound(1), 32767);

    f.d.Waku[1].BlocksAcross = 32767;
    Coords_Resize(f.d, 2);
    EXPECT_TRUE(f.d.BracketCoords.Empty());
}
