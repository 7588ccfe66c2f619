/*
 * Checks how a frame's contents follow when the frame is resized or moved. Texts and lines marked
 * relative scale from the saved WakuBackup rectangle to the new one. Details and winner texts are
 * refitted, schedule lines are placed beside their round's level, and a frame drag shifts most
 * items of that frame only. Each test builds a document through the AnchorDoc fixture, edits the
 * frame, then calls one layout function and checks the resulting coordinates.
 */
#include "AnchorFixture.h"

#include "layout/Relayout.h"
#include "layout/TextReposition.h"
#include "layout/StrikeLines.h"

namespace {

using Relayout = AnchorDoc;

TEST_F(Relayout, RelativeTextsKeepTheirProportionalPlace)
{
    // The frame starts at X 1000 and is 2000 wide, so the CT text at X 2000 sits halfway across it
    // and the line at X 1500 sits a quarter of the way.
    const int w = addWaku("2", 1000, 1000, 2000, 1000, 2, 0);
    TextItem& ct = addText(6, "CT", w, "x", 2000, 1500, 300, 200);
    ct.Relative = "1";
    addLineTo(5, w, "L5", 1500, 1200, 400, 100);
    // WakuBackup must hold the old rectangle before the edit, because Waku_Relayout scales from it
    // to the current one.
    d.WakuBackup = d.Waku[size_t(w)];
    d.Waku[size_t(w)].Width = 4000;   // widened
    d.Canvas.DragMode = "MCT";
    Waku_Relayout(d, w);
    // Halfway across the new width: 1000 + 0.5 × 4000 = 3000. The text's Y and size are kept.
    EXPECT_NEAR(d.CtItem[1].X, 3000, 0.01);
    EXPECT_NEAR(d.CtItem[1].Y, 1500, 0.01);
    EXPECT_NEAR(d.CtItem[1].W, 300, 0.01);
    // The line's offset of 500 from the frame edge doubles to 1000, giving X 2000.
    EXPECT_NEAR(d.L5Item[1].X, 2000, 0.01);
    EXPECT_NEAR(d.L5Item[1].dX, 800, 0.01);   // doubles with the width
    EXPECT_NEAR(d.L5Item[1].dY, 100, 0.01);
    EXPECT_EQ(d.Canvas.DragMode, "");   // selection marks hidden

    // Moved by 500 without resizing: relative texts move by 500.
    d.WakuBackup = d.Waku[size_t(w)];
    d.Waku[size_t(w)].X = 1500;
    Waku_Relayout(d, w);
    EXPECT_NEAR(d.CtItem[1].X, 3500, 0.01);
    EXPECT_NEAR(d.L5Item[1].X, 2500, 0.01);

    // No saved rectangle: nothing to scale from, so relative texts stay.
    d.WakuBackup = WakuRec{};
    Waku_Relayout(d, w);
    EXPECT_NEAR(d.CtItem[1].X, 3500, 0.01);
    EXPECT_NEAR(d.L5Item[1].X, 2500, 0.01);
}

TEST_F(Relayout, HiddenDetailsAndDeletedWinnersAreLeftAlone)
{
    const int w = addWaku("2", 1000, 1000, 6000, 4000, 2, 0);
    // The backup equals the frame, so nothing is scaled and only the refitting is tested.
    d.WakuBackup = d.Waku[size_t(w)];
    // Two identical detail texts; Details_Reposition skips the one in state 1 and keeps its width
    // of 7.
    TextItem& hidden = addText(9, "TD", w, "1#$1#$*#$1#$2#$2#$#$0#$#$#$#$#%", 5, 6, 7, 8);
    hidden.State = "1";
    TextItem& shown = addText(9, "TD", w, "1#$1#$*#$1#$2#$2#$#$0#$#$#$#$#%", 5, 6, 7, 8);
    shown.FontNo = 0;
    // The winner box is found through its FirstRow matching the text's Link of 1.
    LineItem& box = addLineTo(2, w, "BV", 0, 0, 0, 0);
    box.FirstRow = 1;
    TextItem& tv = addText(2, "TV", w, "優勝", 10, 20, 800, 200);
    tv.State = "2";
    tv.Link = 1;
    Details_Reposition(d, w);
    WinnerTexts_Reposition(d, w);
    EXPECT_EQ(d.TdItem[1].W, 7);
    // The shown detail gets a recomputed width, the sum of its measured pieces.
    EXPECT_NEAR(d.TdItem[2].W, 100 + 56.7 + 256.7 + 100 + 56.7, 0.01);
    EXPECT_EQ(d.BvItem[1].dX, 0);   // the deleted winner did not bring its box

    // Once the text is no longer in state 2, the box is fitted around it: 800 + 56.7 = 856.7.
    d.TvItem[1].State = "1";
    WinnerTexts_Reposition(d, w);
    EXPECT_NEAR(d.BvItem[1].dX, 856.7, 0.01);
}

TEST_F(Relayout, ScheduleLinesLieJustBeyondTheirRoundsLine)
{
    // Four frames share one rectangle but have types 1 to 4, so only the type decides where the
    // line goes.
    const int row = addWaku("1", 1000, 1000, 6000, 4000, 2, 0);
    const int list = addWaku("2", 1000, 1000, 6000, 4000, 2, 0);
    const int two = addWaku("3", 1000, 1000, 6000, 4000, 2, 0);
    const int right = addWaku("4", 1000, 1000, 6000, 4000, 2, 0);
    redimTables();
    coord(row, 1, {5000, 4900, 4000});
    coord(list, 1, {1000, 2000, 3000});
    coord(two, 1, {1000, 2000, 3000}, 2);
    coord(two, 2, {7000, 6000, 5000}, 2);
    coord(right, 2, {7000, 6000, 5000});
    struct Case {
        int w;
        const char* side;
        double x, y, dx, dy;
    } cases[] = {
        {row, "L", 1028.35, 4000 - 34.02, 6000 - 56.7, 0},
        {list, "L", 3034.02, 1113.4, 0, 4000 - 226.8},
        {two, "L", 3034.02, 1113.4, 0, 4000 - 226.8},
        {two, "R", 5000 - 34.02, 1113.4, 0, 4000 - 226.8},
        {right, "L", 5000 - 34.02, 1113.4, 0, 4000 - 226.8},
    };
    for (const Case& c : cases) {
        // Resetting the count makes each case's line the only one, numbered 1.
        d.Counts.LineCounts[5] = 0;
        LineItem& l = addLineTo(5, c.w, "BL", 0, 0, 0, 0);
        l.StepCount = 2;
        l.PairNo = 2;
        l.Side = QString::fromLatin1(c.side);
        FreeLines_Relayout(d, c.w);
        EXPECT_NEAR(l.X, c.x, 0.01) << c.w << c.side;
        EXPECT_NEAR(l.Y, c.y, 0.01) << c.w << c.side;
        EXPECT_NEAR(l.dX, c.dx, 0.01) << c.w << c.side;
        EXPECT_NEAR(l.dY, c.dy, 0.01) << c.w << c.side;
    }
}

TEST_F(Relayout, FrameDragMovesEverythingButAdvancingNamesPageNumbersAndPictures)
{
    const int w = addWaku("2", 1000, 1000, 6000, 4000, 2, 0);
    // The second frame holds copies of every item, which show that only frame w moves.
    const int other = addWaku("2", 1000, 1000, 6000, 4000, 2, 0);
    for (int k = 1; k <= 10; ++k) {
        addText(k, "XX", w, "a", 100, 200);
        addText(k, "XX", other, "a", 100, 200);
    }
    for (int k = 1; k <= 5; ++k) {
        LineItem& l = addLineTo(k, w, "XX", 100, 200, 30, 40);
        l.State = "2";   // whatever the state
        addLineTo(k, other, "XX", 100, 200, 30, 40);
    }
    // A picture tied to frame w, which the drag must leave at X 100.
    PictureItem* p = List_Append(d.PicItem, d.Counts.PictureCount);
    p->Waku = Integer(w);
    p->X = 100;
    // A shift of (50, −20) takes moved items from (100, 200) to (150, 180).
    Waku_MoveItems(d, w, 50, -20);
    for (int k = 1; k <= 10; ++k) {
        const bool stays = k == 4 || k == 8;   // TK and TG
        const TextItem& t = (*d.TextList(k))[1];
        EXPECT_NEAR(t.X, stays ? 100 : 150, 0.01) << k;
        EXPECT_NEAR(t.Y, stays ? 200 : 180, 0.01) << k;
        EXPECT_EQ((*d.TextList(k))[2].X, 100) << k;
    }
    for (int k = 1; k <= 5; ++k) {
        const LineItem& l = (*d.LineList(k))[1];
        EXPECT_NEAR(l.X, 150, 0.01) << k;
        EXPECT_NEAR(l.Y, 180, 0.01) << k;
        // Lines move but keep their length.
        EXPECT_NEAR(l.dX, 30, 0.01) << k;
        EXPECT_EQ((*d.LineList(k))[2].X, 100) << k;
    }
    EXPECT_EQ(d.PicItem[1].X, 100);
}

}   // namespace
