// Copying a text through the element copy buffer and pasting it on the page:
// the buffer and the clipboard text, pasted copies and their fields, slot
// texts snapping, the frame under the paste point, a stale position, and the
// group paste moved by the outline's offset.
#include "CommandFixture.h"

#include "commands/TextCopyPaste.h"
#include "layout/SlotHitTest.h"
#include "layout/TextAnchor.h"

// Counts Page_Redraw calls, so each paste can be shown to redraw once.
class TextCopyPasteTest : public CommandTest {
protected:
    int redraws = 0;
    void SetUp() override
    {
        CommandTest::SetUp();
        d.Hooks.Page_Redraw = [this] { ++redraws; };
    }
    // Sets the point where the next paste lands.
    void pressAt(Single x, Single y)
    {
        d.CurElem.X = x;
        d.CurElem.Y = y;
    }
    // Makes a text the current element and the hit text, as a copy source.
    void copy(const QString& kind, int idx, const TextItem& hit)
    {
        d.CurElem.Kind = kind;
        d.CurElem.ElemNo = Integer(idx);
        d.Canvas.HitText = hit;
    }
    // A point of frame f's bracket that the slot test gives as round r, row `row`.
    std::optional<std::pair<Single, Single>> slotPoint(int f, int r, int row)
    {
        const WakuRec& w = d.Waku[size_t(f)];
        for (Single y = w.Y; y <= w.Y + w.Height; y += 50)
            for (Single x = w.X; x <= w.X + w.Width; x += 50) {
                const SlotHit h = Slot_HitTestWaku(d, x, y, f);
                if (h.Line != 0 && h.Round == r && h.Row == row) return std::pair{x, y};
            }
        return std::nullopt;
    }
};

TEST_F(TextCopyPasteTest, CopiedCommentPastesTwiceWithItsTextFontAndDirection)
{
    const int f = block(4);
    select(f);
    TextItem& c = addText(d.CtItem, 6, "CT", f, QStringLiteral("メモ 1"));
    c.FontNo = 7;
    c.Dir = "V";
    c.Page = 1;
    // The copy stores Unt[0].Left as CopyBuf and Top as CopyTop. 222.6 is rounded to 223.
    d.View.Unt[0].Left = 111;
    d.View.Unt[0].Top = 222.6f;
    copy("CT", 1, c);
    // The copy returns the text itself, for the clipboard.
    EXPECT_EQ(コメントコピー_Click(d), std::optional<QString>(QStringLiteral("メモ 1")));
    EXPECT_EQ(d.Canvas.CopyMode, "CT");
    EXPECT_EQ(d.Canvas.CopyIdx, 1);
    EXPECT_EQ(d.Canvas.CopyBuf, 111);
    EXPECT_EQ(d.Canvas.CopyTop, 223);
    const Integer steps = d.Undo.UndoCount;
    // Two pastes at different points. Each one records its own undo step and redraws once.
    for (auto [x, y] : {std::pair{1000.f, 2000.f}, std::pair{3000.f, 4000.f}}) {
        pressAt(x, y);
        コメント貼付_Click(d);
        EXPECT_EQ(lastCaption(), "コメント貼付");
    }
    EXPECT_EQ(d.Undo.UndoCount, steps + 2);
    EXPECT_EQ(redraws, 2);
    // The original comment plus two copies. Each copy takes the next number, the copied fields and
    // the current page.
    ASSERT_EQ(d.Counts.KindCounts[6], 3);
    for (int i : {2, 3}) {
        const TextItem& p = d.CtItem[size_t(i)];
        EXPECT_EQ(p.No, i);
        EXPECT_EQ(p.Text, "メモ 1");
        EXPECT_EQ(p.FontNo, 7);
        EXPECT_EQ(p.Dir, "V");
        EXPECT_EQ(p.Waku, f);
        EXPECT_EQ(p.Page, d.CurPage);
    }
    EXPECT_EQ(d.CtItem[2].X, 1000);
    EXPECT_EQ(d.CtItem[3].Y, 4000);
    // The buffer stays set.
    EXPECT_EQ(d.Canvas.CopyIdx, 1);
}

TEST_F(TextCopyPasteTest, OnlyTextKindsAreCopied)
{
    d.CurElem.Kind = "ON";
    d.CurElem.ElemNo = 1;
    // A name box ("ON") is not a text kind: nothing is returned and the buffer stays empty.
    EXPECT_FALSE(コメントコピー_Click(d));
    EXPECT_TRUE(d.Canvas.CopyMode.isEmpty());
    EXPECT_EQ(d.Canvas.CopyIdx, 0);
}

TEST_F(TextCopyPasteTest, SlotTextsSnapToTheSlotUnderThePointFreeTextsStayThere)
{
    const int f = block(8);
    select(f);
    TextItem& number = addText(d.ToItem, 3, "TO", f, QStringLiteral("12"));
    number.Round = 1;
    number.Row = 1;
    number.Page = 1;
    TextItem& date = addText(d.TmItem, 10, "BT", f, QStringLiteral("5/3"));
    date.Page = 1;
    const auto at = slotPoint(f, 2, 5);   // the slot after round 1 of rows 5 and 6
    ASSERT_TRUE(at);
    copy("TO", 1, d.ToItem[1]);
    コメントコピー_Click(d);
    pressAt(at->first, at->second);
    コメント貼付_Click(d);
    ASSERT_EQ(d.Counts.KindCounts[3], 2);
    TextItem expected = d.ToItem[2];
    // The slot after round 1 of rows 5 and 6 belongs to that first-round match, so the copy takes
    // round 1 and row 5.
    EXPECT_EQ(expected.Round, 1);   // the first-round match of rows 5 and 6
    EXPECT_EQ(expected.Row, 5);
    Text_Anchor(d, expected, f);
    EXPECT_NEAR(d.ToItem[2].X, expected.X, kTol);
    EXPECT_NEAR(d.ToItem[2].Y, expected.Y, kTol);
    // The snapped text is placed by its slot anchor, not at the press point.
    EXPECT_FALSE(d.ToItem[2].X == at->first && d.ToItem[2].Y == at->second);

    // The date text is pasted at the same press point and keeps the raw position.
    copy("BT", 1, d.TmItem[1]);
    コメントコピー_Click(d);
    コメント貼付_Click(d);
    ASSERT_EQ(d.Counts.KindCounts[10], 2);
    EXPECT_EQ(d.TmItem[2].X, at->first);
    EXPECT_EQ(d.TmItem[2].Y, at->second);
    EXPECT_EQ(d.TmItem[2].Text, "5/3");
}

TEST_F(TextCopyPasteTest, PasteBelongsToTheHighestShownFrameUnderThePoint)
{
    // a and b share one rectangle on page 1. b is created later.
    const int a = block(4), b = block(4);   // the same rectangle on page 1
    const int other = block(4, 2);
    select(other);
    d.CurPage = 1;
    addText(d.CtItem, 6, "CT", a, QStringLiteral("x")).Page = 1;
    d.Canvas.CopyMode = "CT";
    d.Canvas.CopyIdx = 1;
    pressAt(1000, 1000);
    コメント貼付_Click(d);
    // The later frame b wins the point.
    EXPECT_EQ(d.CtItem[2].Waku, b);
    // State "1" hides b, so the next paste goes to a.
    d.Waku[size_t(b)].State = "1";   // hidden: not found
    コメント貼付_Click(d);
    EXPECT_EQ(d.CtItem[3].Waku, a);
    // With no frame under the point, the paste goes to the current frame, on the current page.
    pressAt(100, 100);   // empty paper: the current frame
    コメント貼付_Click(d);
    EXPECT_EQ(d.CtItem[4].Waku, other);
    EXPECT_EQ(d.CtItem[4].Page, 1);
}

TEST_F(TextCopyPasteTest, APositionBeyondItsListPastesNothingButRecordsTheStep)
{
    const int f = block(4);
    select(f);
    addText(d.CtItem, 6, "CT", f, QStringLiteral("x"));
    d.Canvas.CopyMode = "CT";
    // CopyIdx 5 lies beyond the single comment. Nothing is pasted, but the step is still recorded
    // and the page redrawn.
    d.Canvas.CopyIdx = 5;
    const Integer steps = d.Undo.UndoCount;
    コメント貼付_Click(d);
    EXPECT_EQ(d.Counts.KindCounts[6], 1);
    EXPECT_EQ(d.Undo.UndoCount, steps + 1);
    EXPECT_EQ(lastCaption(), "コメント貼付");
    EXPECT_EQ(redraws, 1);
    // A score is buffered but never pasted.
    d.Canvas.CopyMode = "TP";
    d.Canvas.CopyIdx = 1;
    addText(d.TpItem, 5, "TP", f, QStringLiteral("3"));
    コメント貼付_Click(d);
    EXPECT_EQ(d.Counts.KindCounts[5], 1);
}

TEST_F(TextCopyPasteTest, GroupPasteMovesEveryTextByTheOutlineOffsetAndSelectsTheCopies)
{
    const int f = block(4);
    select(f);
    TextItem& c = addText(d.CtItem, 6, "CT", f, QStringLiteral("c"));
    c.X = 2000;
    c.Y = 3000;
    c.Page = 1;
    TextItem& t = addText(d.TmItem, 10, "TM", f, QStringLiteral("t"));
    t.X = 2500;
    t.Y = 3500;
    t.Page = 1;
    addText(d.TpItem, 5, "TP", f, QStringLiteral("2")).Page = 1;
    // Slot 0 of SelList is left empty. Entries run from 1 to SelCount.
    d.SelList.assign(1, SelEntry{});
    // A line, a score and a "P " entry are mixed in. Only the CT and TM texts are pasted.
    for (auto [kind, no] :
        {std::pair{"CT", 1}, std::pair{"L1", 1}, std::pair{"TM", 1}, std::pair{"TP", 1}, std::pair{"P ", 1}}) {
        SelEntry e;
        e.Kind = kind;
        e.ElemNo = Integer(no);
        d.SelList.push_back(e);
    }
    d.SelCount = Integer(d.SelList.size() - 1);
    d.View.Grp = ShapeRect{.Left = 1900, .Top = 2900, .Width = 1000, .Height = 1000, .Visible = true};
    グループコピー_Click(d);
    EXPECT_EQ(d.Canvas.CopyMode, "GC");
    // The group copy sets mode "GC" with CopyIdx 32767.
    EXPECT_EQ(d.Canvas.CopyIdx, 32767);
    // The offset is measured from the outline's corner (1900, 2900): dx = 500, dy = -200. The
    // comment at (2000, 3000) moves to (2500, 2800), and the TM text at (2500, 3500) moves to
    // (3000, 3300).
    pressAt(2400, 2700);   // 500 right, 200 up
    コメント貼付_Click(d);
    ASSERT_EQ(d.Counts.KindCounts[6], 2);
    ASSERT_EQ(d.Counts.KindCounts[10], 2);
    EXPECT_EQ(d.Counts.KindCounts[5], 1);
    EXPECT_EQ(d.CtItem[2].X, 2500);
    EXPECT_EQ(d.CtItem[2].Y, 2800);
    EXPECT_EQ(d.TmItem[2].X, 3000);
    EXPECT_EQ(d.TmItem[2].Y, 3300);
    // The selection is replaced by the two copies, in list order.
    ASSERT_EQ(d.SelCount, 2);
    EXPECT_EQ(d.SelList[1].Kind, "CT");
    EXPECT_EQ(d.SelList[1].ElemNo, 2);
    EXPECT_EQ(d.SelList[2].Kind, "TM");
    EXPECT_EQ(d.SelList[2].ElemNo, 2);
    // The outline moves to the press point and stays visible.
    EXPECT_EQ(d.View.Grp.Left, 2400);
    EXPECT_EQ(d.View.Grp.Top, 2700);
    EXPECT_EQ(d.View.Grp.BorderColor, 16711680);
    EXPECT_TRUE(d.View.Grp.Visible);
    EXPECT_EQ(lastCaption(), "コメント貼付");
    // The group copy stays armed for the next paste.
    EXPECT_EQ(d.Canvas.CopyMode, "GC");
}
