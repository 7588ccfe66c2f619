/*
 * Exercises the final frame that gathers the qualifiers of a group of block frames.
 * FinalWaku_Update picks the final's type, size, page and heading from the number of qualifying
 * blocks, and it shortens the block frame above the final. FinalWaku_LinkEntries and
 * FinalWaku_Rebuild fill the final's rows from the block winners and copy the block results into
 * it. FinalKekka_Renumber remaps the final's own result rows. The GroupTest fixture supplies the
 * document d and the helpers block, frameOfLevel, text, setText, decideAll and win.
 */
#include "GroupFixture.h"

#include "bracket/FinalEntries.h"
#include "bracket/FinalWaku.h"
#include "model/Pages.h"
#include "model/WakuNew.h"

namespace {

// Finds the heading of frame f: the first CtItem, among the KindCounts[6] entries read from index
// 1, that belongs to f and has State "0". Returns null when there is none.
const TextItem* heading(const Document& d, int f)
{
    for (int i = 1; i <= d.Counts.KindCounts[6]; ++i)
        if (d.CtItem[size_t(i)].Waku == f && d.CtItem[size_t(i)].State == "0") return &d.CtItem[size_t(i)];
    return nullptr;
}

}   // namespace

TEST_F(GroupTest, FinalFrameTypeSizeAndHeadingByQualifierCount)
{
    // Each block is a 2-entry block on its own page, and the final's EntryCount must equal the
    // number of blocks.
    struct Case {
        int blocks;
        QString type;
        Single w, h;
        QString title;
    };
    // Counts 2 and 3 give type "1", 8 gives type "2", and 16 and 20 give type "3". Type "3" is the
    // only one expected to stack two blocks down.
    for (const Case& c :
        {Case{2, "1", 4500, 900, "決勝戦"}, Case{3, "1", 6800, 1200, "ベスト3"}, Case{8, "2", 3800, 4000, "ベスト8"},
            Case{16, "3", 5800, 4000, "ベスト16"}, Case{20, "3", 6500, 4000, "ベスト20"}}) {
        // The document is reset for every case, so frames and pages left from the previous count
        // cannot shift the new final's number or page.
        Document fresh;
        d = fresh;
        Doc_InitDefaults(d);
        d.MeasurePic = &fm;
        // This outline rectangle is the basis of every expected position below.
        d.View.Shape1 = {.Left = 500, .Top = 600, .Width = 15000, .Height = 20000};
        d.Counts.PageCount = 1;
        for (int b = 1; b <= c.blocks; ++b) block(2, b);
        FinalWaku_Update(d, 1);
        const int f = frameOfLevel(1);
        ASSERT_GT(f, 0) << c.blocks;
        const WakuRec& w = d.Waku[size_t(f)];
        EXPECT_EQ(w.EntryCount, c.blocks);
        EXPECT_EQ(w.Type, c.type) << c.blocks;
        EXPECT_FLOAT_EQ(w.Width, c.w) << c.blocks;
        EXPECT_FLOAT_EQ(w.Height, c.h) << c.blocks;
        EXPECT_EQ(w.BlocksDown, c.type == "3" ? 2 : 1);
        // Each block on its own page: the final sits on the first block's page,
        // centred on the outline with its bottom on the outline's bottom.
        EXPECT_EQ(w.Page, 1);
        // For 2 blocks: X = 500 + (15000 - 4500) / 2 = 5750 and Y = 600 + 20000 - 900 = 19700.
        EXPECT_FLOAT_EQ(w.X, 500 + (15000 - c.w) / 2);
        EXPECT_FLOAT_EQ(w.Y, 600 + 20000 - c.h);
        const TextItem* t = heading(d, f);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Text, c.title);
        EXPECT_EQ(t->Link, w.GroupId);
        // The heading sits on top of the frame: its bottom is the frame's Y and its left edge is
        // the frame's X.
        EXPECT_NEAR(t->Y + t->H, w.Y, kTol);
        EXPECT_NEAR(t->X, w.X, kTol);
        // Shortened block frame: 150 twips stay free above the final.
        EXPECT_FLOAT_EQ(d.Waku[1].Height, 20000 - c.h - 150);
    }
}

TEST_F(GroupTest, OneQualifierGetsNoFinalFrameAndTheAffiliationWidthIsCapped)
{
    block(4);
    FinalWaku_Update(d, 1);
    // A single block has no final to feed, so only its own frame exists.
    EXPECT_EQ(d.Counts.WakuCount, 1);

    const int g = block(2, 1, 2);
    const int h = block(2, 1, 2);
    d.View.Shape1.Width = 5000;
    // These settings on g are the conditions under which the two width calls below are measured.
    d.Waku[size_t(g)].FinalSyozoku = "1";
    d.Waku[size_t(g)].Type = "1";
    d.Waku[size_t(g)].NameDir = "2";
    EXPECT_FLOAT_EQ(FinalWaku_Width(d, 2, g), 5000);   // 4500 + 1000, capped
    EXPECT_FLOAT_EQ(FinalWaku_Width(d, 8, g), 4800);   // 3800 + 1000
    (void)h;
}

TEST_F(GroupTest, FinalFrameOfAGroupOverTwoPagesGoesOnTheNextPage)
{
    const int a = block(4, 1, 1, 2);
    block(4, 2, 1, 2);
    const int other = block(4, 3, 2);   // page 3 holds another bracket
    FinalWaku_Update(d, a);
    int f = frameOfLevel(1);
    ASSERT_GT(f, 0);
    EXPECT_EQ(d.Waku[size_t(f)].Page, 3);
    EXPECT_FLOAT_EQ(d.Waku[size_t(f)].Y, 600);   // at the outline's top on a page of its own
    EXPECT_EQ(d.Waku[size_t(other)].Page, 3);    // a new final goes beside it
    EXPECT_EQ(d.Counts.PageCount, 3);

    // Calling again changes nothing.
    FinalWaku_Update(d, a);
    EXPECT_EQ(d.Waku[size_t(other)].Page, 3);

    // An existing final moved onto page 3 pushes the frames with entries
    // there, and every later one, one page on.
    const int later = block(4, 4, 3);
    // This puts the final back on page 1, so the next update must move it again and make room on
    // page 3.
    Waku_SetPage(d, Integer(f), 1);
    FinalWaku_Update(d, a);
    f = frameOfLevel(1);
    EXPECT_EQ(d.Waku[size_t(f)].Page, 3);
    EXPECT_EQ(d.Waku[size_t(other)].Page, 4);
    EXPECT_EQ(d.Waku[size_t(later)].Page, 5);
    EXPECT_EQ(d.Counts.PageCount, 5);
}

TEST_F(GroupTest, FinalRowsTakeTheBlockWinnersAndLinkingTwiceAddsNothing)
{
    for (int b = 1; b <= 4; ++b) block(8, b);
    // Block 3's first row gets a ColNS text. With FinalSyozoku "1" on frame 3, the final shows
    // that text in parentheses on block 3's row.
    setText(3, 1, ColNS, QStringLiteral("東京"));
    d.Waku[3].FinalSyozoku = "1";
    // Only blocks 2 and 4 are decided before the first update.
    decideAll(2);
    decideAll(4);
    FinalWaku_Update(d, 1);
    const int f = frameOfLevel(1);
    ASSERT_GT(f, 0);
    // Only the decided blocks qualify so far: blocks 2 and 4 in frame order.
    EXPECT_EQ(text(f, 1, ColNN), "F2-1");
    EXPECT_EQ(text(f, 2, ColNN), "F4-1");
    EXPECT_EQ(text(f, 3, ColNN), "");
    setText(f, 4, ColNN, QStringLiteral("手書き"));   // rows beyond the list keep their text

    decideAll(1);
    decideAll(3);
    d.Waku[size_t(f)].FinalSyozoku = "1";
    // This links again after blocks 1 and 3 are decided, so the rows now follow frame order 1 to
    // 4.
    FinalWaku_LinkEntries(d, f, WakuRec{.Page = 0});
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(text(f, r, ColNN), QStringLiteral("F%1-1").arg(r)) << r;
    EXPECT_EQ(text(f, 3, ColNS), QStringLiteral("(東京)"));
    // Block 1's winner has no ColNS text, so its row gets none.
    EXPECT_EQ(text(f, 1, ColNS), "");

    // A result of the final itself: linking again keeps one record and marks
    // its winner line and score once.
    auto own = [&] {
        int n = 0;
        for (int i = 1; i <= d.Counts.KekkaCount; ++i) n += d.KekkaList[size_t(i)].Waku == f;
        return n;
    };
    // A result recorded in the final itself; the two relinks below must not duplicate it.
    win(f, 1, 1, 2, "3-1");
    const int before = own();
    FinalWaku_LinkEntries(d, f, WakuRec{.Page = 0});
    FinalWaku_LinkEntries(d, f, WakuRec{.Page = 0});
    EXPECT_EQ(own(), before);
    int scores = 0;
    // Score items are the TpItem entries counted by KindCounts[5]. The final must still own
    // exactly two after both relinks.
    for (int i = 1; i <= d.Counts.KindCounts[5]; ++i) scores += d.TpItem[size_t(i)].Waku == f;
    EXPECT_EQ(scores, 2);
}

TEST_F(GroupTest, BestEightFinalCopiesTheBlockFinalsAsItsFirstRound)
{
    for (int b = 1; b <= 4; ++b) block(8, b);
    for (int b = 1; b <= 4; ++b) {
        // Semi-finals decided; the block final (round 3) played in blocks 1 and 2.
        win(b, 1, 1, 2);
        win(b, 1, 3, 4);
        win(b, 1, 5, 6);
        win(b, 1, 7, 8);
        win(b, 2, 1, 3);
        win(b, 2, 5, 7);
    }
    // Row 5 wins block 1's final and row 1 wins block 2's; blocks 3 and 4 have no round-3 result.
    win(1, 3, 5, 1, "2-0");
    win(2, 3, 1, 5, "2-1");
    Integer g = 0;
    ASSERT_TRUE(Waku_Add(d, 5, g));
    // An 8-entry final takes two qualifiers from each of the four blocks.
    d.Waku[size_t(g)].EntryCount = 8;
    FinalWaku_Init(d, g, 1);
    Integer first = 0, last = 0;
    // Blocks of 8 play rounds 1 to 3, and both players of round 3 qualify, so the qualifying range
    // is round 3 alone.
    WakuGroup_QualifyingRounds(d, d.Waku[size_t(g)], first, last);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 3);
    FinalWaku_Rebuild(d, g, WakuRec{.Page = 0});
    // Rows follow block order, and each block gives its round-3 players, rows 1 and 5, in that
    // order.
    EXPECT_EQ(text(g, 1, ColNN), "F1-1");
    EXPECT_EQ(text(g, 2, ColNN), "F1-5");
    EXPECT_EQ(text(g, 8, ColNN), "F4-5");
    std::vector<std::tuple<int, int, QString>> copied;
    for (int i = 1; i <= d.Counts.KekkaCount; ++i) {
        const KekkaRec& k = d.KekkaList[size_t(i)];
        if (k.Waku == g) copied.emplace_back(k.Round, k.No, k.WinMark);
    }
    // Each block final becomes a round-1 pair of the final. Block 1's winner, row 5, is final row
    // 2, and block 2's winner, row 1, is final row 3. Blocks 3 and 4 give no records.
    const std::vector<std::tuple<int, int, QString>> want{{1, 1, ""}, {1, 2, "*"}, {1, 3, "*"}, {1, 4, ""}};
    EXPECT_EQ(copied, want);
}

TEST_F(GroupTest, ShrinkingAFinalMapsItsOwnRowsByHalves)
{
    const int a = block(2);
    block(2);
    FinalWaku_Update(d, a);
    const int f = frameOfLevel(1);
    for (int row = 1; row <= 8; ++row) {
        KekkaRec* k = List_Append(d.KekkaList, d.Counts.KekkaCount);
        k->Waku = Integer(f);
        k->Round = 3;
        k->No = Integer(row);
    }
    FinalKekka_Renumber(d, f, 1, 1, 1, -1);
    std::vector<int> rows;
    for (int i = 1; i <= d.Counts.KekkaCount; ++i)
        if (d.KekkaList[size_t(i)].Waku == f) rows.push_back(d.KekkaList[size_t(i)].No);
    // Each row n becomes (n + 1) / 2, so rows 7 and 8 both become 4.
    EXPECT_EQ(rows, (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4}));
}

TEST_F(GroupTest, PageQueries)
{
    const int a = block(4);
    block(4);
    d.Waku[2].EntryCount = 0;
    // With frame 2 emptied, mode 0 still counts both frames on page 1 while mode -1 counts one.
    EXPECT_EQ(Page_WakuCount(d, 1, 0), 2);
    EXPECT_EQ(Page_WakuCount(d, 1, -1), 1);
    // State "1" takes frame a out of the mode-0 count.
    d.Waku[size_t(a)].State = "1";
    EXPECT_EQ(Page_WakuCount(d, 1, 0), 1);
    // first and last start at 9, so an output left untouched can be told apart from one set to 0.
    Integer fin = 0, first = 9, last = 9;
    WakuGroup_FinalRange(d, a, fin, first, last);
    // Without a final frame, fin is 0 and first keeps its old value.
    EXPECT_EQ(fin, 0);
    EXPECT_EQ(first, 9);
}
