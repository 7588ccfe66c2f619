// Drawing the bracket by hand: clicks on a name box or on its first-round line
// draw and lengthen the row's line round by round, up to the frame's rounds
// left, and stop at a joined row or the winner's row.
#include "../bracket/BracketFixture.h"

#include "bracket/BracketLines.h"
#include "canvas/OneClick.h"
#include "canvas/Press.h"
#include "model/Indexes.h"
#include "model/Undo.h"

#include <gtest/gtest.h>

namespace {

class OneClickTest : public ::testing::Test {
protected:
    ~OneClickTest() override { Undo_Close(d); }

    int frame(const QString& type, const std::vector<std::vector<int>>& blocks, int rounds)
    {
        const int f = t.Add(type, blocks, rounds, rounds, rounds + 1, false);
        d.CurWaku = Integer(f);
        Index_Lines(d);
        return f;
    }
    // A left click (press and release) at the middle of row r's name box.
    ReleaseResult clickBox(int r)
    {
        const LineItem& b = d.OnItem[size_t(r)];
        return click(b.X + b.dX / 2, b.Y + b.dY / 2);
    }
    ReleaseResult click(Single x, Single y)
    {
        EXPECT_EQ(用紙_MouseDown(d, m, 1, 0, x, y).Drag, DragSource::None);
        return 用紙_MouseUp(d, m, x, y);
    }
    // The live first-round line of row r reaching the highest round, or null.
    const LineItem* lineOf(int r)
    {
        const LineItem* best = nullptr;
        for (int i = 1; i <= d.Counts.LineCounts[1]; ++i) {
            const LineItem& l = d.LnItem[size_t(i)];
            if (l.State == "0" && l.Kind == "L1" && l.Row == r && (!best || l.StepCount > best->StepCount)) best = &l;
        }
        return best;
    }
    int firstRoundLines(int r)
    {
        int n = 0;
        for (int i = 1; i <= d.Counts.LineCounts[1]; ++i)
            n += d.LnItem[size_t(i)].Row == r && d.LnItem[size_t(i)].Round == 1;
        return n;
    }
    QString lastCaption() const { return d.Undo.UndoCaption[size_t(d.Undo.UndoCount)]; }

    bx::Frame t;
    Document& d = t.d;
    CanvasMenus m;
};

}   // namespace

TEST_F(OneClickTest, EachClickOnANameBoxLengthensTheRowsLineUpToTheTop)
{
    frame("2", {{4}}, 3);
    d.Sv.Navi = 1;
    QStringList hints;
    d.Hooks.Hint_Set = [&](const QString& h) { hints << h; };

    EXPECT_EQ(clickBox(1).Action, ReleaseAction::OneClickLine);
    ASSERT_NE(lineOf(1), nullptr);
    EXPECT_EQ(lineOf(1)->StepCount, 1);
    EXPECT_EQ(lastCaption(), "開始罫線追加");
    EXPECT_TRUE(d.Canvas.DragMode.isEmpty());
    // From the middle of the box, rightwards for a left-side box, one round pitch.
    EXPECT_FLOAT_EQ(lineOf(1)->Y, bx::RowTop + bx::BoxH / 2);
    EXPECT_FLOAT_EQ(lineOf(1)->dX, bx::PitchX);
    EXPECT_EQ(hints, QStringList{"2回戦以上を全て引き終わったら、「罫線自動」を押下"});

    for (int reach : {2, 3}) {
        clickBox(1);
        EXPECT_EQ(lineOf(1)->StepCount, reach);
        EXPECT_EQ(lastCaption(), "罫線追加");
    }
    const int steps = d.Undo.UndoCount;
    clickBox(1);
    EXPECT_EQ(lineOf(1)->StepCount, 3);
    EXPECT_EQ(d.Canvas.DragMode, "CON");   // a double-click or Delete may follow
    EXPECT_EQ(d.Undo.UndoCount, steps);
    EXPECT_EQ(firstRoundLines(1), 1);
}

TEST_F(OneClickTest, AClickAddsAtMostTheRoundsStillMissing)
{
    frame("2", {{4}}, 3);
    d.LineStepCount = 2;
    clickBox(2);
    EXPECT_EQ(lineOf(2)->StepCount, 2);
    clickBox(2);
    EXPECT_EQ(lineOf(2)->StepCount, 3);
    EXPECT_FLOAT_EQ(lineOf(2)->dX, 3 * bx::PitchX);
    clickBox(2);
    EXPECT_EQ(lineOf(2)->StepCount, 3);
    EXPECT_EQ(d.Canvas.DragMode, "CON");
    EXPECT_EQ(firstRoundLines(2), 1);

    // A line that reaches beyond the top (the frame lost rounds) counts as there.
    LineItem& l = *const_cast<LineItem*>(lineOf(2));
    l.StepCount = 5;
    Index_Lines(d);
    EXPECT_EQ(Line_FindExtendable(d, 2), -1);
    clickBox(2);
    EXPECT_EQ(firstRoundLines(2), 1);
}

TEST_F(OneClickTest, AJoinedRowOrTheWinnersRowStops)
{
    const int f = frame("2", {{4}}, 3);
    clickBox(1);
    clickBox(3);
    ASSERT_NE(lineOf(3), nullptr);
    const Integer winnerRow = lineOf(3)->FirstRow;

    // Row 1 joined to row 2 by a connector of round 1.
    LineItem* c = Lines_Append(d);
    c->Kind = "L2";
    c->State = "0";
    c->Waku = Integer(f);
    c->Page = 1;
    c->Round = c->StepCount = 1;
    c->RowList = "1,2,";
    c->Row = c->FirstRow = 1;
    Index_Lines(d);
    EXPECT_EQ(Line_FindExtendable(d, 1), -1);

    // Row 3 carries the winner text; a deleted one does not count.
    TextItem* tv = List_Append(d.TvItem, d.Counts.KindCounts[2]);
    tv->No = 1;
    tv->Kind = "TV";
    tv->Waku = Integer(f);
    tv->Link = winnerRow;
    tv->State = "0";
    EXPECT_EQ(Line_FindExtendable(d, 3), -1);
    clickBox(3);
    EXPECT_EQ(lineOf(3)->StepCount, 1);
    EXPECT_EQ(d.Canvas.DragMode, "CON");
    tv->State = "2";
    EXPECT_EQ(Line_FindExtendable(d, 3), d.LineIndex.Get(f, int(LkStep), 1, 3));
    clickBox(3);
    EXPECT_EQ(lineOf(3)->StepCount, 2);
    EXPECT_EQ(Line_FindExtendable(d, 4), 0);   // no line yet
}

TEST_F(OneClickTest, BothSidesOfATwoSidedFrameStopAtItsRoundsLeft)
{
    frame("3", {{2, 2}}, 2);
    for (int i = 0; i < 4; ++i) {
        clickBox(1);
        clickBox(4);
    }
    EXPECT_EQ(lineOf(1)->StepCount, 2);
    EXPECT_EQ(lineOf(4)->StepCount, 2);
    EXPECT_LT(lineOf(4)->dX, 0);   // leftwards from a right-side box
}

TEST_F(OneClickTest, AClickOnAFirstRoundLineLengthensItsRow)
{
    frame("2", {{8}}, 3);
    clickBox(7);
    const LineItem* l = lineOf(7);
    ASSERT_EQ(l->RowList, "7,");
    const Single y = l->Y;
    EXPECT_EQ(click(l->X + 100, y).Action, ReleaseAction::OneClickLine);
    EXPECT_EQ(lineOf(7)->StepCount, 2);
    EXPECT_EQ(lastCaption(), "罫線追加");
    click(lineOf(7)->X + 100, y);
    const int steps = d.Undo.UndoCount;
    click(lineOf(7)->X + 100, y);
    EXPECT_EQ(lineOf(7)->StepCount, 3);
    EXPECT_EQ(d.Canvas.DragMode, "CL1");
    EXPECT_EQ(d.Undo.UndoCount, steps);

    // A line past every round the index holds counts as at the top, and a
    // line naming no row has nothing to lengthen: neither records a step.
    LineItem& far = *const_cast<LineItem*>(lineOf(7));
    far.StepCount = 40;
    Index_Lines(d);
    click(far.X + 100, y);
    EXPECT_EQ(d.Canvas.DragMode, "CL1");
    EXPECT_EQ(far.StepCount, 40);
    far.StepCount = 1;
    far.RowList.clear();
    Index_Lines(d);
    EXPECT_EQ(Line_FindExtendable(d, 0), 0);
    click(far.X + 100, y);
    EXPECT_EQ(d.Canvas.DragMode, "CL1");
    EXPECT_EQ(far.StepCount, 1);
    EXPECT_EQ(d.Undo.UndoCount, steps);
}
