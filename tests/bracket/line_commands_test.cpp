/*
 * Drives the line commands the canvas calls: starting and extending a line from a clicked name
 * box, the undo captions these push, building a winner box over two top lines, closing a selection
 * into a bracket step, and realigning lines under an upper line. bx::Frame builds a frame with its
 * name boxes. ShellLog records which main-window hooks a command calls and in what order. addLine
 * and selectLines make lines and a selection by hand, so each command sees exactly the input under
 * test.
 */
#include "BracketFixture.h"

#include "bracket/BracketLines.h"
#include "bracket/LineCommands.h"
#include "bracket/LineJoin.h"
#include "bracket/SelBounds.h"
#include "bracket/WinnerText.h"
#include "model/Selection.h"
#include "model/Undo.h"
#include "model/Utils.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

using bx::Frame;

namespace {

// Records the main window's hooks a command uses.
struct ShellLog {
    // One tag per hook call, in call order.
    QStringList events;
    void Attach(Document& d)
    {
        d.Hooks.Form_SetEnabled = [this](bool on) { events << (on ? "enable" : "disable"); };
        d.Hooks.Hint_Set = [this](const QString& s) { events << "hint:" + s; };
        d.Hooks.Line_Draw = [this](const LineItem& l) { events << QString("draw:%1").arg(l.No); };
        d.Hooks.Page_Redraw = [this] { events << "redraw"; };
    }
};

// Makes the name box of the given row the hit line, as a click on it would.
void clickBox(Frame& t, int row)
{
    t.d.Canvas.HitLine = t.d.OnItem[size_t(row)];
}

}   // namespace

TEST(LineCommands, StartAndExtendByTheStepCount)
{
    Frame t;
    const int f = t.Add("2", {{2, 2}}, 5, 5, 6, false);
    t.d.Waku[size_t(f)].Type = "3";
    t.d.CurWaku = Integer(f);
    // Each start or extend covers this many steps, so the new line is 3 steps long: dX = 3 *
    // PitchX.
    t.d.LineStepCount = 3;
    // With Navi 1 the start shows its hint; with Navi 0, further below, it does not.
    t.d.Sv.Navi = 1;
    ShellLog log;
    log.Attach(t.d);

    clickBox(t, 1);
    Line_AddStart(t.d, 0);
    ASSERT_EQ(t.d.Counts.LineCounts[1], 1);
    const LineItem& l = t.Ln(1);
    EXPECT_EQ(l.Kind, "L1");
    EXPECT_EQ(l.Round, 1);
    EXPECT_EQ(l.StepCount, 3);
    EXPECT_EQ(l.RowList, "1,");
    EXPECT_EQ(l.Row, 1);
    EXPECT_EQ(l.RowKey, 1);
    EXPECT_EQ(l.WinRow, 1);
    EXPECT_FLOAT_EQ(l.X, 500);
    EXPECT_FLOAT_EQ(l.dX, 3 * bx::PitchX);
    EXPECT_FLOAT_EQ(l.Y, 1100);
    // The hit line is cleared once the line is made.
    EXPECT_TRUE(t.d.Canvas.HitLine.Kind.isEmpty());
    // The window is disabled around the command, and the line is drawn before the hint is set.
    EXPECT_EQ(log.events, QStringList({"disable", "draw:1", "hint:" + LineStartHint, "enable"}));
    // The new line is indexed under its frame, row 1 and step count 3.
    EXPECT_EQ(t.d.LineIndex.Get(f, 1, 3, 1), 1);

    Line_Extend(t.d, 1);
    EXPECT_EQ(t.Ln(1).StepCount, 6);   // past the frame's rounds: the canvas guards that
    EXPECT_FLOAT_EQ(t.Ln(1).dX, 6 * bx::PitchX);
    // The first Unt entry is shown at the line's start X.
    EXPECT_FLOAT_EQ(t.d.View.Unt[0].Left, 500);
    EXPECT_TRUE(t.d.View.Unt[0].Visible);

    // A name box on the right half: the line runs leftwards from half 2's level 1.
    t.d.Sv.Navi = 0;
    log.events.clear();
    clickBox(t, 3);
    Line_AddStart(t.d, 0);
    const LineItem& r = t.Ln(2);
    EXPECT_EQ(r.Side, "R");
    EXPECT_FLOAT_EQ(r.X, 5000);
    EXPECT_FLOAT_EQ(r.dX, -3 * bx::PitchX);
    EXPECT_FALSE(log.events.join(",").contains("hint:"));
}

TEST(LineCommands, TypeOneStartsAtLevelOneOverTheBox)
{
    Frame t;
    const int f = t.Add("1", {{2}, {2}}, 2, 2, 3, false);
    t.d.CurWaku = Integer(f);
    clickBox(t, 3);   // a box of block 2
    Line_AddStart(t.d, 0);
    const LineItem& l = t.Ln(1);
    EXPECT_FLOAT_EQ(l.X, 1800 + 100);
    EXPECT_FLOAT_EQ(l.Y, 8000);
    // A type "1" frame gets a vertical line: it has no dX and rises one PitchY, and each extend
    // adds one more PitchY.
    EXPECT_FLOAT_EQ(l.dX, 0);
    EXPECT_FLOAT_EQ(l.dY, -bx::PitchY);
    Line_Extend(t.d, 1);
    EXPECT_FLOAT_EQ(t.Ln(1).dY, -2 * bx::PitchY);
}

TEST(LineCommands, UndoCaptions)
{
    Frame t;
    const int f = t.Add("2", {{2}}, 2, 2, 3, false);
    t.d.CurWaku = Integer(f);
    // Undo_Init must succeed first, so the commands have an undo list to push their captions onto.
    ASSERT_TRUE(Undo_Init(t.d));
    clickBox(t, 1);
    Line_AddStart(t.d, 0);
    EXPECT_EQ(t.d.Undo.UndoCaption[size_t(t.d.Undo.UndoCount)], "開始罫線追加");
    Line_Extend(t.d, 1);
    EXPECT_EQ(t.d.Undo.UndoCaption[size_t(t.d.Undo.UndoCount)], "罫線追加");
    Undo_Close(t.d);
}

namespace {

// Appends a line of frame t.f on page 1 with the given kind, round and rows. StepCount equals the
// round. FirstRow, Row and RowKey all take the first number in rows, or 0 when rows has none.
// Returns the line's number.
int addLine(Frame& t, const QString& kind, int round, const QString& rows, Single x, Single y, Single dx, Single dy,
    const QString& side = "L")
{
    LineItem* l = Lines_Append(t.d);
    l->Kind = kind;
    l->State = "0";
    l->Waku = Integer(t.f);
    l->Page = 1;
    l->Round = Integer(round);
    l->StepCount = Integer(round);
    l->RowList = rows;
    l->FirstRow = CsvList_First(rows).value_or(0);
    l->Row = l->FirstRow;
    l->RowKey = l->FirstRow;
    l->X = x;
    l->Y = y;
    l->dX = dx;
    l->dY = dy;
    l->Side = side;
    l->PairNo = 1;
    l->WinFlag = "0";
    return l->No;
}

void selectLines(Frame& t, const std::vector<int>& lines)
{
    // Slot 0 is an empty placeholder so entries start at 1. SelCount counts only the lines, so
    // callers that push more entries set it themselves.
    t.d.SelList.assign(1, SelEntry{});
    for (int i : lines) {
        SelEntry e;
        Sel_FromLine(t.d, t.Ln(i), e);
        t.d.SelList.push_back(e);
    }
    t.d.SelCount = Integer(lines.size());
}

}   // namespace

TEST(LineCommands, WinnerBoxCreateBringsTheTopLinesLevel)
{
    Frame t;
    const int f = t.Add("3", {{2, 2}}, 2, 2, 2, false);
    t.d.CurWaku = Integer(f);
    ASSERT_TRUE(Undo_Init(t.d));
    // The top lines are the left one at Y 100 and the right one at 140. down and up are round-1
    // connectors ending at those heights: 50 + 50 and 190 - 50.
    const int left = addLine(t, "L1", 2, "1,2,", 100, 100, 400, 0);
    const int right = addLine(t, "L1", 2, "3,4,", 1000, 140, -400, 0, "R");
    const int down = addLine(t, "L2", 1, "1,", 500, 50, 0, 50);
    const int up = addLine(t, "L2", 1, "3,", 600, 190, 0, -50, "R");
    // An existing winner box, 30 high.
    LineItem* box = List_Append(t.d.BvItem, t.d.Counts.LineCounts[2]);
    box->No = 1;
    box->Kind = "BV";
    box->Waku = Integer(f);
    box->X = 550;
    box->Y = 0;
    box->dX = 100;
    box->dY = 30;

    // One line and a box: nothing at all happens.
    selectLines(t, {right});
    SelEntry b;
    Sel_FromLine(t.d, *box, b);
    t.d.SelList.push_back(b);
    t.d.SelCount = 2;
    const int undoBefore = t.d.Undo.UndoCount;
    WinnerBox_Create(t.d);
    EXPECT_FLOAT_EQ(t.Ln(left).Y, 100);
    // No undo entry is pushed when nothing changes.
    EXPECT_EQ(t.d.Undo.UndoCount, undoBefore);

    // The right line first, the box selected too: the left line becomes line 1.
    selectLines(t, {right, left});
    t.d.SelList.push_back(b);
    t.d.SelCount = 3;
    WinnerBox_Create(t.d);
    // Both lines move to the midpoint of 100 and 140, which is 120, and are closed as L3.
    EXPECT_FLOAT_EQ(t.Ln(left).Y, 120);
    EXPECT_FLOAT_EQ(t.Ln(right).Y, 120);
    EXPECT_EQ(t.Ln(left).Kind, "L3");
    EXPECT_EQ(t.Ln(right).Kind, "L3");
    // The box is centred on that level: 120 - 30 / 2 = 105. Its rows are the left rows, an empty
    // field, then the right rows.
    EXPECT_FLOAT_EQ(t.d.BvItem[1].Y, 105);
    EXPECT_EQ(t.d.BvItem[1].RowList, "1,2,,3,4,");
    EXPECT_EQ(t.d.BvItem[1].FirstRow, 1);
    // The round-1 connectors under them stretch to the new height.
    EXPECT_FLOAT_EQ(t.Ln(down).dY, 70);
    EXPECT_FLOAT_EQ(t.Ln(up).dY, -70);
    EXPECT_EQ(t.d.Undo.UndoCaption[size_t(t.d.Undo.UndoCount)], "優勝者Box");
    Undo_Close(t.d);
}

TEST(LineCommands, WinnerBoxCreateMakesABoxWhenNoneIsSelected)
{
    Frame t;
    const int f = t.Add("3", {{2, 2}}, 2, 2, 2, false);
    t.d.CurWaku = Integer(f);
    const int left = addLine(t, "L1", 2, "1,2,", 100, 100, 400, 0);
    const int right = addLine(t, "L1", 2, "3,4,", 1000, 140, -400, 0, "R");
    Index_Lines(t.d);
    selectLines(t, {left, right});
    WinnerBox_Create(t.d);
    ASSERT_EQ(t.d.Counts.LineCounts[2], 1);
    ASSERT_EQ(t.d.Counts.KindCounts[2], 1);
    const LineItem& box = t.d.BvItem[1];
    const TextItem& tv = t.d.TvItem[1];
    EXPECT_EQ(box.RowList, "1,2,,3,4,");
    // The box was anchored beside the left line before the lines moved, and its
    // text fills it less the gap.
    EXPECT_NEAR(box.X, 500, 0.01);
    // The text keeps a 28.35 gap on each side: X is the box's X plus one gap, and H is the box's
    // height less two gaps.
    EXPECT_NEAR(tv.X, box.X + 28.35, 0.01);
    EXPECT_NEAR(tv.H, box.dY - 56.7, 0.01);
    EXPECT_FLOAT_EQ(t.Ln(left).Y, 120);
}

TEST(LineCommands, CloseJoinsTheSelectionAndBuildsTheWinnerAtTheTop)
{
    Frame t;
    const int f = t.Add("2", {{2}}, 1, 1, 2, false);
    t.d.CurWaku = Integer(f);
    // There is only one round, so the upper line built by the close is the top of the tree.
    t.d.CurMaxRound = 1;
    ASSERT_TRUE(Undo_Init(t.d));
    ShellLog log;
    log.Attach(t.d);
    const int a = addLine(t, "L1", 1, "1,", 100, 600, 400, 0);
    addLine(t, "L1", 1, "2,", 100, 900, 400, 0);
    Index_Lines(t.d);
    selectLines(t, {a, a + 1});
    t.d.Canvas.HitLine = t.Ln(a);
    Line_Close(t.d);
    // Two closed lines, two connectors and one upper line.
    EXPECT_EQ(t.d.Counts.LineCounts[1], 5);
    EXPECT_EQ(t.d.SelCount, 0);
    EXPECT_EQ(t.d.Counts.KindCounts[2], 1);   // the top of the tree got its winner text
    EXPECT_EQ(t.d.Undo.UndoCaption[size_t(t.d.Undo.UndoCount)], "閉罫線");
    EXPECT_TRUE(log.events.contains("redraw"));
    EXPECT_EQ(log.events.back(), "enable");

    // A double-clicked line beyond the frame's rounds does nothing.
    selectLines(t, {a});
    // A StepCount of 2 is past CurMaxRound 1.
    t.d.Canvas.HitLine.StepCount = 2;
    const int count = t.d.Counts.LineCounts[1];
    Line_Close(t.d);
    EXPECT_EQ(t.d.Counts.LineCounts[1], count);
    Undo_Close(t.d);
}

TEST(LineCommands, CloseOnAFullListTellsTheUserAndChangesNothing)
{
    Frame t;
    const int f = t.Add("2", {{2}}, 2, 2, 3, false);
    t.d.CurWaku = Integer(f);
    t.d.CurMaxRound = 2;
    const int a = addLine(t, "L1", 1, "1,", 100, 600, 400, 0);
    addLine(t, "L1", 1, "2,", 100, 900, 400, 0);
    Index_Lines(t.d);
    selectLines(t, {a, a + 1});
    t.d.Canvas.HitLine = t.Ln(a);
    // One free slot is left while a close needs three new lines; LnItem is sized to match.
    t.d.Counts.LineCounts[1] = MaxListCount - 1;
    t.d.LnItem.resize(size_t(MaxListCount));
    ScriptedUi ui;
    // The close must show a message containing "上限", which is answered with OK.
    ui.ExpectMsgBox("上限", MsgResult::OK);
    Line_Close(t.d);
    EXPECT_EQ(t.d.Counts.LineCounts[1], MaxListCount - 1);
    EXPECT_EQ(t.Ln(a).Kind, "L1");
    // The selection is kept as well.
    EXPECT_EQ(t.d.SelCount, 2);
}

TEST(LineCommands, AlignRejoinsTheLinesUnderAnUpperLine)
{
    Frame t;
    const int f = t.Add("2", {{4}}, 2, 2, 3);
    Waku_BuildLines(t.d, f, f);
    t.d.CurWaku = Integer(f);
    t.d.CurMaxRound = 2;
    // Line 7 is the upper line of rows 1-2 (Y 1250); move its meeting point to 1300.
    const LineItem ref = t.Ln(7);
    ASSERT_EQ(ref.RowList, "1,2,");
    const int before = t.d.Counts.LineCounts[1];
    EXPECT_TRUE(Lines_Align(t.d, 1300, ref));
    // The old upper line is retired with State "2", and three lines are added: two connectors and
    // the new upper line.
    ASSERT_EQ(t.d.Counts.LineCounts[1], before + 3);
    EXPECT_EQ(t.Ln(7).State, "2");
    // Connector 1 ends at 1300, so it starts at 1100. Connector 2 runs up from 1400 by 100.
    EXPECT_FLOAT_EQ(t.Ln(before + 1).dY, 200);
    EXPECT_FLOAT_EQ(t.Ln(before + 2).Y, 1400);
    EXPECT_FLOAT_EQ(t.Ln(before + 2).dY, -100);
    EXPECT_FLOAT_EQ(t.Ln(before + 3).Y, 1300);
    EXPECT_EQ(t.Ln(before + 3).Kind, "L1");
    // The group box grew around the collected lines.
    EXPECT_FLOAT_EQ(t.d.Canvas.GroupBox[0], 500);
    EXPECT_FLOAT_EQ(t.d.Canvas.GroupBox[3], 1400);

    // A reference with nothing under it only repositions texts.
    LineItem lone = ref;
    lone.RowList = "9,";
    const int count = t.d.Counts.LineCounts[1];
    // It still returns true.
    EXPECT_TRUE(Lines_Align(t.d, 1300, lone));
    EXPECT_EQ(t.d.Counts.LineCounts[1], count);
}
