/*
 * Tests frame removal and the queries that go with it, on documents built with the fixture
 * helpers. Waku_Delete takes a comma-separated list of frame numbers. It closes up every per-frame
 * array and record list, and returns a WakuMap that turns old frame numbers into new ones.
 * Waku_DeleteItems and Items_DeleteByKind remove records but keep the frames. The
 * Texts_/Lines_/Kekka_ helpers each work on one list and its count, passed by reference. The last
 * tests cover page lists, comment lookup, schedule marks and frame resets.
 */
#include "FrameFixture.h"
#include "model/Delete.h"

#include <gtest/gtest.h>

using namespace fx;

namespace {

// Three frames on pages 1..3, each with one record in every list, an entry,
// a result, a block-table plane and a coordinate cell of its own.
Document ThreeFrames()
{
    Document d;
    for (Integer f = 1; f <= 3; ++f) {
        AddWaku(d, f, 4);
        // Each text's Text holds its frame number, so after a deletion the test can tell which old
        // frame a surviving record came from.
        for (int k = 1; k <= 10; ++k) AddText(d, k, "XX", f, f, 1).Text = QString::number(f);
        // RowList carries the frame number in the same way for the line lists.
        for (int k = 1; k <= 5; ++k) AddLine(d, k, "XX", f, f).RowList = QString::number(f);
        AddPicture(d, f, f);
        AddEntry(d, f, f);
        AddKekka(d, f, 1, f);
        // Plane f holds f × 10. After frame 2 goes, plane 2 must hold 30, which shows that plane 3
        // moved down.
        d.BlockTable.Set(Integer(f * 10), f, 1, 1);
        // The last index is the frame, and the value f + 0.5 marks it: old frame 3's 3.5 is
        // expected at index 2.
        d.BracketCoords.Set(Single(f) + 0.5f, 1, 1, 1, f);
        // The per-frame arrays are indexed directly by frame number, and each gets f as a marker.
        d.WakuSchedule[size_t(f)].PlaceCount = f;
        d.WakuMetricsList[size_t(f)].PitchX = f;
        d.WakuColumnsList[size_t(f)].NnParts[1] = f;
    }
    BlockTable_SetWaku(d, BlockTableT{}, 1);   // recompute BlockRows
    return d;
}

}   // namespace

TEST(WakuDelete, MiddleFrameClosesUpEveryRecordThatNamesAFrame)
{
    Document d = ThreeFrames();
    int hookCalls = 0;
    // The counter shows that Waku_Delete calls this hook exactly once per call.
    d.Hooks.初期フォーム設定 = [&] { ++hookCalls; };

    // The returned map is kept so that old frame numbers can be translated afterwards.
    const WakuMap map = Waku_Delete(d, "2");

    // The count drops to 2 while the vector keeps 3 elements, because slot 0 is unused in these
    // 1-based arrays.
    ASSERT_EQ(d.Counts.WakuCount, 2);
    ASSERT_EQ(d.Waku.size(), 3u);
    // The numbers are closed up but the page is not: old frame 3 becomes No 2 and still sits on
    // page 3.
    EXPECT_EQ(d.Waku[2].No, 2);
    EXPECT_EQ(d.Waku[2].Page, 3);
    EXPECT_EQ(d.WakuSchedule[2].PlaceCount, 3);
    EXPECT_EQ(d.WakuMetricsList[2].PitchX, 3);
    EXPECT_EQ(d.WakuColumnsList[2].NnParts[1], 3);
    // Plane 2 now holds old plane 3's value of 30, and the table's first dimension shrinks from 3
    // to 2.
    EXPECT_EQ(d.BlockTable.Get(2, 1, 1), 30);
    EXPECT_EQ(d.BracketCoords.Get(1, 1, 1, 2), 3.5f);
    EXPECT_EQ(d.BlockTable.UBound(0), 2);
    EXPECT_EQ(hookCalls, 1);
    // The map gives 1 → 1, 2 → 0 (deleted) and 3 → 2.
    EXPECT_EQ(WakuMap_Apply(map, 1), 1);
    EXPECT_EQ(WakuMap_Apply(map, 2), 0);
    EXPECT_EQ(WakuMap_Apply(map, 3), 2);

    // Every list (advancing-team texts included) lost old frame 2 and names
    // old frame 3 as frame 2.
    for (int k = 1; k <= 10; ++k) {
        if (k == 8) continue;   // page numbers belong to no frame
        SCOPED_TRACE(k);
        const auto& l = *d.TextList(k);
        ASSERT_EQ(d.Counts.KindCounts[size_t(k)], 2);
        // The surviving records are renumbered 1..2 along with the frame change.
        EXPECT_TRUE(NumberedInOrder(l, 2));
        EXPECT_EQ(l[2].Waku, 2);
        // Text "3" shows that this record is old frame 3's.
        EXPECT_EQ(l[2].Text, "3");
    }
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const auto& l = *d.LineList(k);
        ASSERT_EQ(d.Counts.LineCounts[size_t(k)], 2);
        EXPECT_EQ(l[2].Waku, 2);
        EXPECT_EQ(l[2].RowList, "3");
    }
    ASSERT_EQ(d.Counts.PictureCount, 2);
    EXPECT_EQ(d.PicItem[2].Waku, 2);
    ASSERT_EQ(d.Counts.EntryCount, 2);
    EXPECT_EQ(d.EntryList[2].Waku, 2);
    // The frame number changes but the entry's Row keeps its old value of 3.
    EXPECT_EQ(d.EntryList[2].Row, 3);
    ASSERT_EQ(d.Counts.KekkaCount, 2);
    EXPECT_EQ(d.KekkaList[2].Waku, 2);
    // The result keeps No 3: removing a frame does not renumber results.
    EXPECT_EQ(d.KekkaList[2].No, 3);
}

TEST(WakuDelete, EveryFrameLeavesEmptyArrays)
{
    Document d = ThreeFrames();
    // A trailing comma in the frame list is accepted.
    Waku_Delete(d, "1,2,3,");
    EXPECT_EQ(d.Counts.WakuCount, 0);
    // Removing every frame shrinks each per-frame array to its unused slot 0.
    EXPECT_EQ(d.Waku.size(), 1u);
    EXPECT_EQ(d.WakuMetricsList.size(), 1u);
    EXPECT_EQ(d.WakuSchedule.size(), 1u);
    EXPECT_EQ(d.WakuColumnsList.size(), 1u);
    EXPECT_EQ(d.Counts.KindCounts[1], 0);
    // The name list is emptied down to slot 0 as well.
    EXPECT_EQ(d.NameItem.size(), 1u);
    EXPECT_EQ(d.Counts.EntryCount, 0);
}

TEST(WakuDelete, EmptyListChangesNothing)
{
    Document d = ThreeFrames();
    // An empty frame list gives an empty map and leaves every count as it was.
    EXPECT_TRUE(Waku_Delete(d, "").empty());
    EXPECT_EQ(d.Counts.WakuCount, 3);
    EXPECT_EQ(d.Counts.KindCounts[1], 3);
}

TEST(WakuDeleteItems, KeepsFramesAdvancingTeamsPageNumbersAndOptionallyResults)
{
    Document d = ThreeFrames();
    // The third argument true keeps frame 2's results. The same call with false at the end of the
    // test removes them.
    Waku_DeleteItems(d, "2", true);
    EXPECT_EQ(d.Counts.WakuCount, 3);
    EXPECT_EQ(d.Counts.KindCounts[1], 2);
    EXPECT_EQ(d.Counts.KindCounts[4], 3);   // TK stays for the final frames
    EXPECT_EQ(d.Counts.KindCounts[8], 3);   // TG belongs to no frame
    EXPECT_EQ(d.Counts.KekkaCount, 3);
    // Frame 2's entries and pictures go, while the frame itself stays.
    EXPECT_EQ(d.Counts.EntryCount, 2);
    EXPECT_EQ(d.Counts.PictureCount, 2);
    Waku_DeleteItems(d, "2", false);
    EXPECT_EQ(d.Counts.KekkaCount, 2);
}

TEST(ItemsDeleteByKind, KindCodesClearTheirWholeList)
{
    struct Case {
        const char* kinds;
        // These are the kind codes of frame 4 that are expected to go.
        std::vector<const char*> removed;   // kind codes of frame 4 that go
    };
    // The cases show the rules. TO and TY go together, and L5 takes BL with it. "L" covers every
    // line kind plus BL. "N,O" is a comma list where N covers NI and NN and O covers ON. "T"
    // covers the text kinds except TK and TG, plus BT. C covers CT and CW, and B covers BV. TK or
    // BL asked for alone, an unknown code or an empty string removes nothing.
    const std::vector<Case> cases = {
        {"TO", {"TO", "TY"}},
        {"TY", {"TO", "TY"}},
        {"L5", {"L5", "BL"}},
        {"L", {"L1", "L3", "LJ", "L5", "BL"}},
        {"N,O", {"NI", "NN", "ON"}},
        {"T", {"TV", "TO", "TY", "TP", "TD", "TM", "BT"}},
        {"C", {"CT", "CW"}},
        {"B", {"BV"}},
        {"TK", {}},
        {"BL", {}},
        {"X", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds);
        Document d;
        // Four frames are added, all on page 1.
        for (Integer f = 1; f <= 4; ++f) AddWaku(d, 1);
        const struct {
            int list;
            const char* kind;
        } texts[] = {{1, "NI"}, {1, "NN"}, {2, "TV"}, {3, "TO"}, {3, "TY"}, {4, "TK"}, {5, "TP"}, {6, "CT"}, {7, "CW"},
            {9, "TD"}, {10, "TM"}, {10, "BT"}};
        const struct {
            int list;
            const char* kind;
        } lines[] = {{1, "L1"}, {1, "L3"}, {2, "BV"}, {3, "ON"}, {4, "LJ"}, {5, "L5"}, {5, "BL"}};
        // Every kind gets one record on frame 3 and one on frame 4. The frame 3 copies must
        // survive, which shows removal is limited to the frames listed.
        for (Integer f : {Integer(3), Integer(4)}) {
            for (auto t : texts) AddText(d, t.list, t.kind, f, 1);
            for (auto l : lines) AddLine(d, l.list, l.kind, f, 1);
        }
        // The arguments are the kind list, then the frame list "4".
        Items_DeleteByKind(d, c.kinds, "4");

        auto gone = [&](const char* kind) {
            for (const char* r : c.removed)
                if (QLatin1String(r) == QLatin1String(kind)) return true;
            return false;
        };
        for (auto t : texts) {
            const auto& l = *d.TextList(t.list);
            int f3 = 0, f4 = 0;
            // This tallies, per kind, the records still on frame 3 and on frame 4.
            for (int i = 1; i <= d.Counts.KindCounts[size_t(t.list)]; ++i)
                if (l[size_t(i)].Kind == t.kind) (l[size_t(i)].Waku == 3 ? f3 : f4)++;
            EXPECT_EQ(f3, 1) << t.kind;
            EXPECT_EQ(f4, gone(t.kind) ? 0 : 1) << t.kind;
            // Each list must be renumbered after the removal.
            EXPECT_TRUE(NumberedInOrder(l, d.Counts.KindCounts[size_t(t.list)]));
        }
        for (auto ln : lines) {
            const auto& l = *d.LineList(ln.list);
            int f4 = 0;
            for (int i = 1; i <= d.Counts.LineCounts[size_t(ln.list)]; ++i)
                if (l[size_t(i)].Kind == ln.kind && l[size_t(i)].Waku == 4) ++f4;
            EXPECT_EQ(f4, gone(ln.kind) ? 0 : 1) << ln.kind;
        }
    }
}

TEST(RemovalFamily, MatchAndRoundRemoveOnlyThatRound)
{
    Document d;
    AddWaku(d, 1);
    AddWaku(d, 1);
    // Two frames with three rounds each give six TK texts and six results. Removing frame 1's
    // round 2 must leave five of each.
    for (Integer r = 1; r <= 3; ++r) {
        AddText(d, 4, "TK", 1, 1, r);
        AddText(d, 4, "TK", 2, 1, r);
        AddKekka(d, 1, r);
        AddKekka(d, 2, r);
    }
    // The arguments are frame 1, round 2, then the list and its count by reference.
    Texts_DeleteByMatch(1, 2, d.TkItem, d.Counts.KindCounts[4]);
    Kekka_Delete(d, 1, 2);
    ASSERT_EQ(d.Counts.KindCounts[4], 5);
    EXPECT_TRUE(NumberedInOrder(d.TkItem, 5));
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(d.TkItem[size_t(i)].Waku == 1 && d.TkItem[size_t(i)].Round == 2);
    ASSERT_EQ(d.Counts.KekkaCount, 5);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(d.KekkaList[size_t(i)].Waku == 1 && d.KekkaList[size_t(i)].Round == 2);
}

TEST(RemovalFamily, RenumbersWhateverTheStateAndEmptiesCompletely)
{
    Document d;
    // The seventh argument "2" marks this comment as deleted.
    AddText(d, 6, "CT", 1, 1, 0, "2");
    AddText(d, 6, "CT", 2, 1);
    d.CtItem[1].No = 7;   // numbers out of step before the call
    d.CtItem[2].No = 9;
    // An empty frame list removes nothing but still renumbers the 7 and 9 to 1 and 2.
    Texts_DeleteByWaku(d.CtItem, d.Counts.KindCounts[6], "");
    EXPECT_TRUE(NumberedInOrder(d.CtItem, 2));

    Texts_DeleteByWaku(d.CtItem, d.Counts.KindCounts[6], "1,2");   // a deleted record goes too
    EXPECT_EQ(d.Counts.KindCounts[6], 0);
    // Size 1 means only the unused slot 0 remains.
    EXPECT_EQ(d.CtItem.size(), 1u);

    // Calling this on a line list that is already empty leaves its count at 0.
    Lines_DeleteByWaku(d.LnItem, d.Counts.LineCounts[1], "1");
    EXPECT_EQ(d.Counts.LineCounts[1], 0);
}

TEST(RemovalFamily, CommentsOfOnePageGoAndTheOthersKeepTheirPages)
{
    Document d;
    for (Integer p = 1; p <= 3; ++p) {
        AddText(d, 6, "CT", 1, p);
        // Each page gets one comment with frame 1 and one with frame 0.
        AddText(d, 6, "CT", 0, p);
    }
    // Both page-2 comments go, whatever their frame.
    Texts_DeleteOnPage(d.CtItem, d.Counts.KindCounts[6], 2);
    ASSERT_EQ(d.Counts.KindCounts[6], 4);
    EXPECT_TRUE(NumberedInOrder(d.CtItem, 4));
    EXPECT_EQ(d.CtItem[1].Page, 1);
    EXPECT_EQ(d.CtItem[3].Page, 3);   // closing up pages is the page removal's work
}

TEST(FrameQueries, PageListsCommentsAndScheduleMarks)
{
    Document d;
    AddWaku(d, 1);
    AddWaku(d, 2);
    // Frame 3, on page 1, is created with state "2", yet Page_WakuList still lists it.
    AddWaku(d, 1, 0, "2");
    EXPECT_EQ(Page_WakuList(d, 1), "1,3");
    // A page with no frames gives an empty string.
    EXPECT_EQ(Page_WakuList(d, 4), "");

    AddText(d, 6, "CT", 2, 2, 0, "2");
    EXPECT_FALSE(Waku_HasComments(d, 1, 3));
    AddText(d, 6, "CT", 2, 2);
    EXPECT_TRUE(Waku_HasComments(d, 2, 2));
    EXPECT_FALSE(Waku_HasComments(d, 3, 3));

    for (Integer f = 1; f <= 3; ++f) {
        AddText(d, 3, "TO", f, 1);
        AddText(d, 3, "TY", f, 1);
        AddText(d, 10, "TM", f, 1);
        AddText(d, 10, "BT", f, 1);
        AddLine(d, 5, "L5", f, 1);
        AddLine(d, 5, "BL", f, 1);
    }
    // Frames 2 and 3 get their TY, BT and BL records set to state "2", while TO, TM and L5 keep
    // state "0". No record is removed.
    Schedule_DeleteItems(d, 2, 3);
    EXPECT_EQ(d.Counts.KindCounts[3], 6);   // marked, not removed
    for (int i = 1; i <= 6; ++i) {
        const TextItem& t = d.ToItem[size_t(i)];
        EXPECT_EQ(t.State, (t.Kind == "TY" && t.Waku >= 2) ? "2" : "0") << i;
        const TextItem& m = d.TmItem[size_t(i)];
        EXPECT_EQ(m.State, (m.Kind == "BT" && m.Waku >= 2) ? "2" : "0") << i;
        const LineItem& l = d.L5Item[size_t(i)];
        EXPECT_EQ(l.State, (l.Kind == "BL" && l.Waku >= 2) ? "2" : "0") << i;
    }
}

TEST(FrameQueries, ResetAndClearEntryCount)
{
    Document d;
    // Waku_Reset takes the frame's Type from this setting.
    d.Sv.Tnmtype = "3";
    AddWaku(d, 2, 12);
    AddWaku(d, 2, 5);
    WakuRec& w = d.Waku[1];
    w.BlocksAcross = 4;
    w.RoundsR = 3;
    w.FirstEntry = 9;
    w.Priority = "1";
    // Waku_Reset clears the entry count, block layout, rounds, first entry and priority, but keeps
    // the page.
    Waku_Reset(d, 1);
    EXPECT_EQ(w.EntryCount, 0);
    EXPECT_EQ(w.Type, "3");
    EXPECT_EQ(w.BlocksAcross, 1);
    EXPECT_EQ(w.RoundsL, 0);
    EXPECT_EQ(w.RoundsR, 0);
    EXPECT_EQ(w.FirstEntry, 1);
    EXPECT_EQ(w.Priority, "0");
    EXPECT_EQ(w.Page, 2);
    Waku_Reset(d, 9);   // no such frame: nothing happens

    d.Waku[1].EntryCount = 3;
    // Only frame 2 is cleared: "x" and the missing frame 9 are passed over, and frame 1 keeps its
    // 3.
    Waku_ClearEntryCount(d, "2,x,9,");
    EXPECT_EQ(d.Waku[1].EntryCount, 3);
    EXPECT_EQ(d.Waku[2].EntryCount, 0);
}
