// Whole frames from the page menu: copy and cut with paste (the new frame's
// identity by source level and cut, the elements shifted, what is and is not
// copied, the clean-up of empty frames, a stale or full clipboard), deleting
// and inserting frames, and deleting frames by scope.
#include "CommandFixture.h"
#include "../support/ScriptedUi.h"

#include "commands/FrameClipboard.h"
#include "model/Entries.h"

namespace {

class FrameClipboardTest : public CommandTest {
protected:
    // Appends a picture to frame f on that frame's page, with fixed geometry and file name; the
    // caller chooses its state and slot, and its number is the new picture count.
    PictureItem& picture(int f, const QString& state, Integer slot)
    {
        PictureItem* p = List_Append(d.PicItem, d.Counts.PictureCount);
        p->No = d.Counts.PictureCount;
        p->Kind = "P ";
        p->Waku = Integer(f);
        p->Page = d.Waku[size_t(f)].Page;
        p->State = state;
        p->Slot = slot;
        p->X = 100;
        p->Y = 200;
        p->W = 300;
        p->H = 400;
        p->FileName = QStringLiteral("a.jpg");
        return *p;
    }
    // Pasting reads the current page and the press point, so both are set first.
    void pasteAt(Integer page, Single x, Single y)
    {
        d.CurPage = page;
        d.CurElem.X = x;
        d.CurElem.Y = y;
        枠貼付_Click(d, s);
    }
};

}   // namespace

TEST_F(FrameClipboardTest, ACopiedBlockOfASpreadGroupBecomesAOnePageBlockOfANewGroupAtTheClick)
{
    // other holds group 4 on page 1 and is the frame left current after the paste.
    const int other = block(4);
    d.Waku[size_t(other)].GroupId = 4;
    const int f = block(16, 2, 1, 3);
    WakuRec& src = d.Waku[size_t(f)];
    // FirstEntry 17 and BlocksAcross 2 make f a later block of a spread group; the paste must
    // renumber the copy's entries from 1.
    src.FirstEntry = 17;
    src.BlocksAcross = 2;
    decideAll(f);
    addText(d.TkItem, 4, "TK", f, QStringLiteral("advancing"));
    addText(d.TpItem, 5, "TP", f, QStringLiteral("3-1")).X = 1000;
    addText(d.TdItem, 9, "TD", f, QStringLiteral("detail"));
    // One shown and one hidden picture; only the shown one is copied.
    picture(f, "0", 1);
    picture(f, "1", 1);   // a hidden picture: a copy leaves it
    const WakuRec before = d.Waku[size_t(f)];
    const int names = owned(d.NameItem, d.Counts.KindCounts[1], f);
    const int lines = owned(d.LnItem, d.Counts.LineCounts[1], f);
    const int results = owned(d.KekkaList, d.Counts.KekkaCount, f);

    select(f);
    枠コピー_Click(d);
    // Copying records the frame's number in WakuClip.
    EXPECT_EQ(d.Canvas.WakuClip, f);
    pasteAt(1, 3000, 4000);

    ASSERT_EQ(d.Counts.WakuCount, 3);
    const WakuRec& n = d.Waku[3];
    EXPECT_EQ(n.Page, 1);
    EXPECT_EQ(n.X, 3000);
    EXPECT_EQ(n.Y, 4000);
    EXPECT_EQ(n.Width, before.Width);
    // The copy starts its entries at 1, fills one page and joins a new group, while its round
    // counts stay 3.
    EXPECT_EQ(n.FirstEntry, 1);
    EXPECT_EQ(n.Pages, 1);
    EXPECT_EQ(n.GroupId, 5);
    EXPECT_EQ(n.RoundsL, 3);
    EXPECT_EQ(n.RoundsR, 3);
    EXPECT_EQ(n.State, QStringLiteral("0"));
    // The source is unchanged.
    EXPECT_EQ(d.Waku[size_t(f)].FirstEntry, 17);
    EXPECT_EQ(d.Waku[size_t(f)].GroupId, before.GroupId);
    EXPECT_EQ(d.Waku[size_t(f)].X, before.X);
    EXPECT_EQ(owned(d.NameItem, d.Counts.KindCounts[1], f), names);

    const Single dx = 3000 - before.X, dy = 4000 - before.Y;
    EXPECT_EQ(owned(d.NameItem, d.Counts.KindCounts[1], 3), names);
    EXPECT_EQ(owned(d.LnItem, d.Counts.LineCounts[1], 3), lines);
    EXPECT_EQ(owned(d.KekkaList, d.Counts.KekkaCount, 3), results);
    // Advancing-team texts are not copied, details are, and the copy has TV results.
    EXPECT_EQ(owned(d.TkItem, d.Counts.KindCounts[4], 3), 0);
    EXPECT_EQ(owned(d.TdItem, d.Counts.KindCounts[9], 3), 1);
    EXPECT_GT(owned(d.TvItem, d.Counts.KindCounts[2], 3), 0);
    for (int i = 1; i <= d.Counts.KindCounts[5]; ++i)
        if (d.TpItem[size_t(i)].Waku == 3) EXPECT_FLOAT_EQ(d.TpItem[size_t(i)].X, 1000 + dx);
    // The copied lines are appended after the source's lines, so line i's twin sits that many
    // places earlier. This relies on the source's lines being the last ones in the list.
    for (int i = 1; i <= d.Counts.LineCounts[1]; ++i) {
        const LineItem& l = d.LnItem[size_t(i)];
        if (l.Waku != 3) continue;
        EXPECT_EQ(l.Page, 1);
        // Its twin in the source, by position in the frame's run of lines.
        const LineItem& o = d.LnItem[size_t(i - lines)];
        EXPECT_FLOAT_EQ(l.X, o.X + dx);
        EXPECT_FLOAT_EQ(l.Y, o.Y + dy);
    }
    // The copied picture is the last one appended. It keeps X 100 rather than moving by dx, takes
    // page 1 and stays shown.
    ASSERT_EQ(owned(d.PicItem, d.Counts.PictureCount, 3), 1);
    const PictureItem& p = d.PicItem[size_t(d.Counts.PictureCount)];
    EXPECT_EQ(p.X, 100);
    EXPECT_EQ(p.Page, 1);
    EXPECT_EQ(p.State, QStringLiteral("0"));

    EXPECT_EQ(lastCaption(), QStringLiteral("枠貼付"));
    // A paste from a copy clears the clipboard.
    EXPECT_EQ(d.Canvas.WakuClip, 0);
    EXPECT_EQ(d.CurWaku, other);   // the first live frame of the page
    EXPECT_TRUE(s.Enabled);
}

TEST_F(FrameClipboardTest, ACopiedFinalBecomesABlockOfANewGroup)
{
    const int f = block(4);
    // The copy of this level-1 frame becomes level 0 in new group 2 and keeps FirstEntry 5.
    d.Waku[size_t(f)].Level = 1;
    d.Waku[size_t(f)].FirstEntry = 5;
    select(f);
    枠コピー_Click(d);
    pasteAt(1, 100, 100);
    const WakuRec& n = d.Waku[size_t(d.Counts.WakuCount)];
    EXPECT_EQ(n.Level, 0);
    EXPECT_EQ(n.GroupId, 2);
    EXPECT_EQ(n.FirstEntry, 5);
    EXPECT_EQ(
        owned(d.NameItem, d.Counts.KindCounts[1], d.Counts.WakuCount), owned(d.NameItem, d.Counts.KindCounts[1], f));
    EXPECT_GT(owned(d.LnItem, d.Counts.LineCounts[1], d.Counts.WakuCount), 0);
}

TEST_F(FrameClipboardTest, ACutFrameMovesWithItsGroupAndHiddenPicturesAndItsEmptiedPageGoes)
{
    const int f = block(4);
    const int g = block(4, 2, 7);
    // g is group 7 at level 3 on page 2, with a hidden picture in slot 2.
    d.Waku[size_t(g)].Level = 3;
    picture(g, "1", 2);
    d.Counts.PageCount = 2;
    select(g);
    d.CurPage = 2;
    枠切取_Click(d);
    // Cutting sets WakuCutFlag; unlike a copy, the paste then keeps g's group and level.
    EXPECT_EQ(d.Canvas.WakuCutFlag, 1);
    pasteAt(1, 8000, 9000);
    ASSERT_EQ(d.Counts.WakuCount, 2);
    const WakuRec& n = d.Waku[2];
    EXPECT_EQ(n.Page, 1);
    EXPECT_EQ(n.GroupId, 7);
    EXPECT_EQ(n.Level, 3);
    // g was the only frame on page 2, so moving it away removes that page.
    EXPECT_EQ(d.Counts.PageCount, 1);
    // The moved frame is number 2 but keeps the name text made for g.
    EXPECT_EQ(text(2, 1, ColNN), QStringLiteral("F%1-1").arg(g));
    ASSERT_EQ(owned(d.PicItem, d.Counts.PictureCount, 2), 1);
    for (int i = 1; i <= d.Counts.PictureCount; ++i)
        if (d.PicItem[size_t(i)].Waku == 2) {
            // A cut moves even a hidden picture, keeping its state and slot.
            EXPECT_EQ(d.PicItem[size_t(i)].State, QStringLiteral("1"));
            EXPECT_EQ(d.PicItem[size_t(i)].Slot, 2);
        }
    EXPECT_EQ(d.CurWaku, f);
    EXPECT_EQ(d.Canvas.WakuCutFlag, 0);
}

TEST_F(FrameClipboardTest, ThePasteRemovesAnEmptyFrameFirstAndStillCopiesTheFrameChosen)
{
    // The paste removes this empty frame 1 with State "0" before copying; WakuSchedule is grown so
    // that the frame indexes exist in it.
    const int empty = addFrame({.entries = 0});
    d.Waku[size_t(empty)].State = "0";
    d.WakuSchedule.resize(2);
    const int f = block(4, 2);
    // Before the paste, f is frame 2 on page 2.
    ASSERT_EQ(f, 2);
    d.Canvas.CopyMode = "CT";   // a copied comment: the frame deletion forgets it
    d.Canvas.CopyIdx = 1;
    select(f);
    枠コピー_Click(d);
    pasteAt(1, 500, 500);
    ASSERT_EQ(d.Counts.WakuCount, 2);
    // After the removal, f is renumbered 1 and the copy becomes frame 2 on page 1, yet the copy
    // still carries f's names, "F2-1".
    EXPECT_EQ(d.Waku[1].Page, 2);
    EXPECT_EQ(d.Waku[2].Page, 1);
    EXPECT_EQ(text(2, 1, ColNN), QStringLiteral("F2-1"));
    // Deleting a frame clears a copied comment's index.
    EXPECT_EQ(d.Canvas.CopyIdx, 0);
}

TEST_F(FrameClipboardTest, AClipboardPastItsFrameOrTooBigForTheListsPastesNothing)
{
    const int f = block(4);
    select(f);
    const Integer undo = d.Undo.UndoCount;
    // A clipboard that names no frame is cleared, with no paste and no recorded step.
    d.Canvas.WakuClip = 9;   // names no frame
    pasteAt(1, 0, 0);
    EXPECT_EQ(d.Counts.WakuCount, 1);
    EXPECT_EQ(d.Canvas.WakuClip, 0);
    EXPECT_EQ(d.Undo.UndoCount, undo);

    枠コピー_Click(d);
    // The name list can take one record more, the frame has several.
    const Integer names = d.Counts.KindCounts[1];
    // The storage is grown to the faked count so the list can be indexed up to it.
    d.NameItem.resize(size_t(MaxListCount));
    d.Counts.KindCounts[1] = MaxListCount - 1;
    {
        ScriptedUi ui;
        // The full list shows WakuPasteFullMessage and pastes nothing, keeping the clipboard for
        // another try.
        ui.ExpectMsgBox(WakuPasteFullMessage, MsgResult::OK);
        pasteAt(1, 0, 0);
    }
    EXPECT_EQ(d.Counts.WakuCount, 1);
    EXPECT_EQ(d.Counts.KindCounts[1], MaxListCount - 1);
    EXPECT_EQ(d.Canvas.WakuClip, f);
    EXPECT_EQ(d.Undo.UndoCount, undo);
    // Restores the real count.
    d.Counts.KindCounts[1] = names;
}

TEST_F(FrameClipboardTest, DeletingFrameOneEmptiesItInPlaceAndTheOthersKeepTheirNumbers)
{
    const int f = block(4);
    decideAll(f);
    picture(f, "0", 1);
    const int g = block(4, 2);
    d.Counts.PageCount = 2;
    const Single x = d.Waku[1].X;
    // Type is set so the test can see it reset to d.Sv.Tnmtype.
    d.Waku[1].Type = "3";
    select(f);
    // A clipboard naming g is also cleared when frame 1 is deleted.
    d.Canvas.WakuClip = g;
    // Frame 1 is emptied in place: its position stays, its entries, names, lines, results and
    // pictures go, and g keeps number 2.
    枠削除_Click(d, s);
    ASSERT_EQ(d.Counts.WakuCount, 2);
    EXPECT_EQ(d.Waku[1].EntryCount, 0);
    EXPECT_EQ(d.Waku[1].X, x);
    EXPECT_EQ(d.Waku[1].Type, d.Sv.Tnmtype);
    EXPECT_EQ(owned(d.NameItem, d.Counts.KindCounts[1], 1), 0);
    EXPECT_EQ(owned(d.LnItem, d.Counts.LineCounts[1], 1), 0);
    EXPECT_EQ(owned(d.KekkaList, d.Counts.KekkaCount, 1), 0);
    EXPECT_EQ(owned(d.PicItem, d.Counts.PictureCount, 1), 0);
    EXPECT_EQ(text(2, 1, ColNN), QStringLiteral("F2-1"));
    EXPECT_EQ(d.Canvas.WakuClip, 0);
    EXPECT_EQ(lastCaption(), QStringLiteral("枠削除"));
}

TEST_F(FrameClipboardTest, DeletingTheOnlyFrameOfAPageLeavesANewFrameThere)
{
    block(4);
    const int g = block(4, 2);
    select(g);
    d.CurPage = 2;
    // Because g is the page's only frame, the deletion leaves an empty frame numbered 2 on page 2
    // and makes it current.
    枠削除_Click(d, s);
    ASSERT_EQ(d.Counts.WakuCount, 2);
    EXPECT_EQ(d.CurWaku, 2);
    EXPECT_EQ(d.Waku[2].Page, 2);
    EXPECT_EQ(d.Waku[2].EntryCount, 0);
    EXPECT_EQ(owned(d.NameItem, d.Counts.KindCounts[1], 2), 0);
}

TEST_F(FrameClipboardTest, InsertingRemovesEmptyFramesWithTheirCommentsAndPlacesASmallFrameOfANewGroup)
{
    const int f = block(4);
    d.Waku[size_t(f)].GroupId = 3;
    const int empty = addFrame({.entries = 0});
    d.Waku[size_t(empty)].State = "0";
    d.WakuSchedule.resize(size_t(empty) + 1);
    // The empty frame's comment is removed with it, leaving no CT texts.
    addText(d.CtItem, 6, "CT", empty, QStringLiteral("note"));
    d.Canvas.WakuClip = f;
    select(f);
    d.CurElem.X = 1200;
    d.CurElem.Y = 3400;
    // The new 2500 by 2500 frame goes at the press point, gets group 4 and becomes current; the
    // clipboard still names f.
    枠挿入_Click(d, s);
    ASSERT_EQ(d.Counts.WakuCount, 2);
    EXPECT_EQ(d.Counts.KindCounts[6], 0);
    const WakuRec& n = d.Waku[2];
    EXPECT_EQ(d.CurWaku, 2);
    EXPECT_EQ(n.X, 1200);
    EXPECT_EQ(n.Y, 3400);
    EXPECT_EQ(n.Width, 2500);
    EXPECT_EQ(n.Height, 2500);
    EXPECT_EQ(n.GroupId, 4);
    EXPECT_EQ(d.Canvas.WakuClip, f);
    EXPECT_EQ(lastCaption(), QStringLiteral("枠挿入"));
}

TEST_F(FrameClipboardTest, DeletingFramesByScopeKeepsThePagesThatStillHoldSomething)
{
    block(4);
    block(4, 2);
    // A comment that belongs to no frame, on page 3, keeps that page in use.
    TextItem& note = addText(d.CtItem, 6, "CT", 0, QStringLiteral("page 3"));
    note.Page = 3;
    d.Counts.PageCount = 3;
    select(1);
    const Integer undo = d.Undo.UndoCount;
    {
        ScriptedUi ui;
        // Cancel deletes nothing and records no step.
        ui.ExpectMsgBox(QStringLiteral("削除する"), MsgResult::Cancel);
        枠ごと削除(d, s);
    }
    EXPECT_EQ(d.Counts.WakuCount, 2);
    EXPECT_EQ(d.Undo.UndoCount, undo);
    d.Canvas.WakuClip = 2;
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("削除する"), MsgResult::Yes);
        枠ごと削除(d, s);
    }
    // Yes leaves one empty frame on page 1 and clears the clipboard. The page count stays 3
    // because page 3 still holds the comment.
    ASSERT_EQ(d.Counts.WakuCount, 1);
    EXPECT_EQ(d.Waku[1].Page, 1);
    EXPECT_EQ(d.Waku[1].EntryCount, 0);
    EXPECT_EQ(d.CurPage, 1);
    EXPECT_EQ(d.Counts.PageCount, 3);
    EXPECT_EQ(d.Canvas.WakuClip, 0);
    EXPECT_EQ(lastCaption(), QStringLiteral("枠ごと削除"));
}
