/*
 * Tests the playoff frames built from a block frame: the third-place frame whose rows name the
 * semi-finals until their losers are known, the labels taken from match-number texts, and the
 * size, heading and uniqueness of each placement frame. PlayoffTest adds two helpers to the group
 * fixture: matchNo writes a match-number text for one match, and count tallies frames by level.
 * Each frame is made with PlayoffWaku_Insert and then filled by PlayoffWaku_RefreshAll or
 * PlayoffWaku_FillLosers after winner flags on the block's lines are set or cleared.
 */
#include "GroupFixture.h"

#include "bracket/PlayoffWaku.h"
#include "model/Utils.h"

class PlayoffTest : public GroupTest {
protected:
    // A match-number text of frame f for the match of round r whose first row is a.
    void matchNo(int f, int r, int a, const QString& text, const QString& side = "L")
    {
        // The text belongs to frame f; Round and Row pick the match, and Side chooses which part
        // of the text becomes the label (see MatchLabels).
        TextItem& t = addText(d.ToItem, 3, "TO", f, text);
        t.Round = Integer(r);
        t.Row = Integer(a);
        t.Side = side;
        t.Page = 1;
    }
    int count(int level)
    {
        int n = 0;
        // Counts by level alone, whatever the frame's State, so a replaced frame left in the list
        // would still show up here.
        for (int i = 1; i <= d.Counts.WakuCount; ++i) n += d.Waku[size_t(i)].Level == level;
        return n;
    }
};

TEST_F(PlayoffTest, ThirdPlaceRowsNameTheSemiFinalsUntilTheyAreDecided)
{
    const int f = block(8);
    // In an 8-row block the round-2 matches starting at rows 1 and 5 are the semi-finals;
    // "12\n10:30" labels as "12" and "A 13" on side L as "13", giving "12の敗者" and "13の敗者" below.
    matchNo(f, 2, 1, "12\n10:30");
    matchNo(f, 2, 5, "A 13");
    d.CurPage = 1;
    d.CurElem.X = 3000;
    d.CurElem.Y = 4000;
    // The level-3 frame takes its position from CurElem on CurPage and holds two rows, sized 2100
    // by 1300 here.
    PlayoffWaku_Insert(d, f, 3);
    int p = frameOfLevel(3);
    ASSERT_GT(p, 0);
    EXPECT_EQ(d.Waku[size_t(p)].EntryCount, 2);
    EXPECT_FLOAT_EQ(d.Waku[size_t(p)].X, 3000);
    EXPECT_FLOAT_EQ(d.Waku[size_t(p)].Y, 4000);
    EXPECT_FLOAT_EQ(d.Waku[size_t(p)].Width, 2100);
    EXPECT_FLOAT_EQ(d.Waku[size_t(p)].Height, 1300);
    EXPECT_EQ(text(p, 1, ColNN), QStringLiteral("12の敗者"));
    EXPECT_EQ(text(p, 2, ColNN), QStringLiteral("13の敗者"));
    EXPECT_EQ(text(p, 2, ColNI), "2");

    // The first semi-final decided: its loser takes row 1 with number, name,
    // other text, affiliation in parentheses and team members.
    setText(f, 3, ColNI, "7");
    setText(f, 3, ColNS, QStringLiteral("大阪"));
    setText(f, 3, ColNO, "x");
    // Row 3's member index 1 points at "甲,乙" in MemberList, which the loser's row must copy into
    // an index of its own.
    d.NameItem[size_t(d.NameIndex.Get(f, 3, ColNI))].MemberNo = 1;
    d.Counts.MemberCount = 1;
    d.MemberList = {QString(), QStringLiteral("甲,乙")};
    d.Waku[size_t(p)].FinalSyozoku = "1";
    decideAll(f);   // quarter-finals, then semi-final 1 for row 1 and 2 for row 5, final
    // Only the first semi-final counts as decided: undo the second.
    for (int i = 1; i <= d.Counts.LineCounts[1]; ++i) {
        LineItem& l = d.LnItem[size_t(i)];
        // A round-2-or-later line that holds row 5 but not row 1 belongs to the second semi-final
        // or beyond; clearing its flag leaves only semi-final 1 decided.
        if (l.StepCount >= 2 && l.Round >= 2 && CsvList_Contains(l.RowList, 5) && !CsvList_Contains(l.RowList, 1))
            l.WinFlag = "0";
    }
    PlayoffWaku_RefreshAll(d, f);
    EXPECT_EQ(text(p, 1, ColNI), "7");
    EXPECT_EQ(text(p, 1, ColNN), QStringLiteral("F1-3"));
    // Set to "1" above, FinalSyozoku makes the affiliation appear wrapped in parentheses.
    EXPECT_EQ(text(p, 1, ColNS), QStringLiteral("(大阪)"));
    EXPECT_EQ(text(p, 1, ColNO), "x");
    // The copied members sit in a new MemberList entry past the source's index 1.
    const int m = d.NameItem[size_t(d.NameIndex.Get(p, 1, ColNI))].MemberNo;
    ASSERT_GT(m, 1);
    EXPECT_EQ(d.MemberList[size_t(m)], QStringLiteral("甲,乙"));
    EXPECT_EQ(text(p, 2, ColNN), QStringLiteral("13の敗者"));
    PlayoffWaku_RefreshAll(d, f);
    EXPECT_EQ(d.Counts.MemberCount, m);   // a second fill reuses the row's member index

    // The result withdrawn: the row names the match again and keeps nothing
    // of the entrant who stood there.
    for (int i = 1; i <= d.Counts.LineCounts[1]; ++i)
        if (d.LnItem[size_t(i)].StepCount >= 2) d.LnItem[size_t(i)].WinFlag = "0";
    // Filling only frame p after every winner flag from round 2 on is cleared: row 1 falls back to
    // its number and match name, and its member string is blanked in place.
    PlayoffWaku_FillLosers(d, p);
    EXPECT_EQ(text(p, 1, ColNI), "1");
    EXPECT_EQ(text(p, 1, ColNN), QStringLiteral("12の敗者"));
    EXPECT_EQ(text(p, 1, ColNS), "");
    EXPECT_EQ(text(p, 1, ColNO), "");
    EXPECT_EQ(d.MemberList[size_t(m)], "");

    // Inserting again replaces the frame.
    d.CurElem.X = 5000;
    // A second insert at the same level replaces the frame rather than adding one, and the new
    // frame follows the new CurElem.
    PlayoffWaku_Insert(d, f, 3);
    EXPECT_EQ(count(3), 1);
    p = frameOfLevel(3);
    EXPECT_FLOAT_EQ(d.Waku[size_t(p)].X, 5000);
}

TEST_F(PlayoffTest, MatchLabels)
{
    const int f = block(4);
    struct Case {
        QString type, text, side, label;
    };
    // Type "2" with a two-line text gives its first line; "A 12" gives "12" on side L and "A" on
    // side R; type "1" gives "A" even on side L.
    for (const Case& c : {Case{"2", "12\n10:30", "R", "12"}, Case{"2", "A 12", "L", "12"}, Case{"2", "A 12", "R", "A"},
             Case{"1", "A 12", "L", "A"}, Case{"2", "7", "L", "7"}}) {
        d.Waku[size_t(f)].Type = c.type;
        TextItem x;
        x.Waku = Integer(f);
        x.Text = c.text;
        x.Side = c.side;
        // The label depends on the type of the frame named by the text's Waku, so that field is
        // set on every pass.
        EXPECT_EQ(PlayoffWaku_MatchLabel(d, x), c.label) << c.text.toStdString() << c.side.toStdString();
    }
}

TEST_F(PlayoffTest, SizesHeadingsAndOneFramePerLevelAndGroup)
{
    const int a = block(8);
    // A second block whose playoff frames are looked up under group 2 by frameOfLevel(3, 2).
    const int b = block(8, 1, 2);
    d.CurPage = 1;
    PlayoffWaku_Insert(d, a, 5);
    PlayoffWaku_Insert(d, a, 7);
    PlayoffWaku_Insert(d, b, 3);
    // Re-inserting level 5 leaves one level-5 frame, as count(5) checks.
    PlayoffWaku_Insert(d, a, 5);
    EXPECT_EQ(count(5), 1);
    EXPECT_EQ(count(7), 1);
    EXPECT_EQ(frameOfLevel(3, 2) > 0, true);
    const int p5 = frameOfLevel(5);
    const WakuRec& w = d.Waku[size_t(p5)];
    // The 5th–6th frame holds 4 entries over 2 left rounds and 3 tree levels, sized 2500 by 2400.
    EXPECT_EQ(w.EntryCount, 4);
    EXPECT_EQ(w.RoundsL, 2);
    EXPECT_EQ(w.TreeLevels, 3);
    EXPECT_FLOAT_EQ(w.Width, 2500);
    EXPECT_FLOAT_EQ(w.Height, 2400);
    const TextItem* h = nullptr;
    // The heading is the comment text (KindCounts[6]) tied to the frame; its bottom edge must sit
    // on the frame's top.
    for (int i = 1; i <= d.Counts.KindCounts[6]; ++i)
        if (d.CtItem[size_t(i)].Waku == p5) h = &d.CtItem[size_t(i)];
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Text, QStringLiteral("5～6位決定戦"));
    EXPECT_EQ(h->FontNo, d.Counts.CatStyle[2]);
    EXPECT_NEAR(h->Y + h->H, w.Y, kTol);

    // Level 12 with affiliations, then as type "1".
    PlayoffWaku_Insert(d, a, 12);
    const int p12 = frameOfLevel(12);
    d.Waku[size_t(p12)].FinalSyozoku = "1";
    // Level 12 with affiliations is 3100 wide and 4000 high; type "1" swaps the two to 4000 by
    // 3100.
    EXPECT_FLOAT_EQ(PlayoffWaku_Width(d, p12), 3100);
    EXPECT_FLOAT_EQ(PlayoffWaku_Height(d, p12), 4000);
    d.Waku[size_t(p12)].Type = "1";
    EXPECT_FLOAT_EQ(PlayoffWaku_Width(d, p12), 4000);
    EXPECT_FLOAT_EQ(PlayoffWaku_Height(d, p12), 3100);
    EXPECT_EQ(d.Waku[size_t(p12)].RoundsR, 3);

    // Without a block frame nothing happens.
    const int n = d.Counts.WakuCount;
    // Frame 0 is no block frame, so WakuCount stays unchanged.
    PlayoffWaku_Insert(d, 0, 3);
    EXPECT_EQ(d.Counts.WakuCount, n);
}
