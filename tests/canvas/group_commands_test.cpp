// The commands of a selected group: deleting it as a whole (frames, texts,
// pictures, free lines), one font for its texts, the group copy, the four
// alignments and the two even spacings.
#include "CanvasFixture.h"
#include "../support/ScriptedUi.h"

#include "canvas/GroupCommands.h"
#include "commands/TextCopyPaste.h"
#include "model/Kinds.h"
#include "model/Selection.h"
#include "model/Undo.h"
#include "platform/FakeMeasure.h"
#include "render/Handles.h"

// Fixture for the group commands: texts are measured by the fake measurer, page redraws are
// counted, and group() builds the selection each command reads, so a test calls group() before a
// command and again after one that clears the selection.
class GroupCommandsTest : public CanvasTest {
protected:
    GroupCommandsTest()
    {
        // Texts measured again after a font change get their size from this member, which lives as
        // long as the fixture.
        d.MeasurePic = &measure;
        // Each command should redraw once or not at all; tests compare this count before and
        // after.
        d.Hooks.Page_Redraw = [this] { ++redraws; };
    }
    // Undo_Close runs after every test, also one stopped midway by a failed ASSERT.
    ~GroupCommandsTest() override { Undo_Close(d); }

    // The group of the given kind over the listed members, shown with its
    // markers as the band leaves it.
    void group(const QString& code, const std::vector<std::pair<QString, int>>& members)
    {
        // A box of 20000 × 20000 from the origin covers every member the tests place.
        d.View.Grp = {.Left = 0, .Top = 0, .Width = 20000, .Height = 20000, .Visible = true};
        d.View.GrpTag = code;
        // Slot 0 stays blank; members sit at 1..SelCount, the range the commands read.
        d.SelList.assign(1, SelEntry{});
        for (const auto& [kind, n] : members) {
            SelEntry e;
            // Frames are entered by hand, with the frame number in both Waku and ElemNo and the
            // frame's own rectangle.
            if (kind == QLatin1String("GW")) {
                const WakuRec& w = d.Waku[size_t(n)];
                e = {.Kind = "GW",
                    .Waku = Integer(n),
                    .ElemNo = Integer(n),
                    .X = w.X,
                    .Y = w.Y,
                    .W = w.Width,
                    .H = w.Height};
            } else if (kind == QLatin1String("P ")) {
                Sel_FromPicture(d, d.PicItem[size_t(n)], e);
            } else if (kind == QLatin1String("L5")) {
                Sel_FromLine(d, d.L5Item[size_t(n)], e);
            } else {
                // Any other kind is read from the text list that TextListOfKind picks for it, e.g.
                // the comment list for "CT".
                Sel_FromText(d, (*d.TextList(TextListOfKind(kind)))[size_t(n)], e);
            }
            d.SelList.push_back(e);
        }
        d.SelCount = Integer(members.size());
        // "GC" gives "CGC"; the Delete key maps "CGO", "CGP", "CGC" and "CGT" to the group
        // command, but "CGW" to nothing.
        d.Canvas.DragMode = "C" + code;
        // Canvas.GroupBox is filled by the time group() returns, as the alignment test checks
        // right after it.
        Sel_ShowMarks(d);
    }
    TextItem& comment(Single x, Single y, Single w, Single h = 100, Integer waku = 1)
    {
        TextItem& t = text(6, "CT", waku, x, y, w, h);
        t.Text = "c";
        return t;
    }
    int undoSteps() const { return d.Undo.UndoCount; }
    // The caption at index UndoCount is that of the newest step.
    QString lastCaption() const { return d.Undo.UndoCaption[size_t(d.Undo.UndoCount)]; }
    // X of comments 1..count in list order, not sorted, so a case's expected values follow the
    // order it added its comments.
    std::vector<Single> xs() const
    {
        std::vector<Single> v;
        for (int i = 1; i <= d.Counts.KindCounts[6]; ++i) v.push_back(d.CtItem[size_t(i)].X);
        return v;
    }

    FakeMeasure measure;
    int redraws = 0;
};

TEST_F(GroupCommandsTest, AFrameGroupDeletesItsFramesButEmptiesFrameOneInPlace)
{
    // Three more frames on page 1, numbered 3 to 5.
    for (int i = 3; i <= 5; ++i) fx::AddWaku(d, 1, 4);
    WakuRec& one = d.Waku[1];
    // Values other than the defaults, so each reset below can be seen.
    one.Type = "3";
    one.BlocksAcross = 2;
    one.RoundsL = one.RoundsR = 3;
    one.FirstEntry = 9;
    one.Priority = "2";
    comment(150, 250, 100, 100, 1);   // owned by frame 1
    comment(350, 650, 100, 100, 3);   // owned by frame 3
    comment(450, 850, 100, 100, 4);   // owned by frame 4, which stays
    // The delete clears this frame clip, although frame 4 itself stays and only gets number 3.
    d.Canvas.WakuClip = 4;
    group("GW", {{"GW", 1}, {"GW", 3}, {"GW", 5}});

    EXPECT_TRUE(GroupDelete_Click(d));
    // Five frames less frames 3 and 5; frame 1 is kept.
    ASSERT_EQ(d.Counts.WakuCount, 3);
    const WakuRec& f1 = d.Waku[1];
    EXPECT_FLOAT_EQ(f1.X, 100);
    EXPECT_FLOAT_EQ(f1.Y, 200);
    EXPECT_EQ(f1.EntryCount, 0);
    // The type falls back to the value in d.Sv.Tnmtype.
    EXPECT_EQ(f1.Type, d.Sv.Tnmtype);
    EXPECT_EQ(f1.BlocksAcross, 1);
    EXPECT_EQ(f1.RoundsL, 0);
    EXPECT_EQ(f1.RoundsR, 0);
    EXPECT_EQ(f1.FirstEntry, 1);
    EXPECT_EQ(f1.Priority, "0");
    EXPECT_FLOAT_EQ(d.Waku[3].X, 400);      // frame 4 is frame 3 now
    // Frame 1 stays but its comment goes, like frame 3's; only frame 4's is left.
    ASSERT_EQ(d.Counts.KindCounts[6], 1);   // the comments of frames 1 and 3 went with them
    // The comment follows its frame to the new number.
    EXPECT_EQ(d.CtItem[1].Waku, 3);
    EXPECT_EQ(d.Canvas.WakuClip, 0);
    EXPECT_EQ(d.CurWaku, 1);
    EXPECT_EQ(d.SelCount, 0);
    EXPECT_FALSE(d.View.Grp.Visible);
    EXPECT_TRUE(d.Canvas.DragMode.isEmpty());
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(lastCaption(), "グループ削除");
    EXPECT_EQ(redraws, 1);
}

TEST_F(GroupCommandsTest, APageLeftWithoutAFrameGetsANewOneAndAPageKeepingFrameOneDoesNot)
{
    // Frames 1 and 2 alone on page 1: frame 1 stays, empty.
    group("GW", {{"GW", 1}, {"GW", 2}});
    // Frame 2 goes and frame 1 stays empty; the page still has a frame, so none is added.
    GroupDelete_Click(d);
    EXPECT_EQ(d.Counts.WakuCount, 1);
    EXPECT_EQ(d.CurWaku, 1);

    // Frames 2 and 3 are all of page 2, frame 1 lies on page 1.
    fx::AddWaku(d, 2, 4);
    // Frames 2 and 3 both lie on page 2.
    fx::AddWaku(d, 2, 4);
    d.CurPage = 2;
    d.CurWaku = 2;
    // Deleting both leaves page 2 without a frame.
    group("GW", {{"GW", 2}, {"GW", 3}});
    GroupDelete_Click(d);
    ASSERT_EQ(d.Counts.WakuCount, 2);
    EXPECT_EQ(d.Waku[2].Page, 2);
    // The added frame takes number 2 on page 2, not hidden, current and with its marker shown.
    EXPECT_EQ(d.Waku[2].State, "0");
    EXPECT_EQ(d.CurWaku, 2);
    EXPECT_TRUE(d.View.WakuMarker.Visible);
    EXPECT_EQ(undoSteps(), 2);
}

TEST_F(GroupCommandsTest, AnElementGroupMarksEveryMemberDeletedInOneStep)
{
    comment(100, 100, 300);
    comment(100, 300, 300);
    comment(100, 500, 300);   // not in the group
    PictureItem& p = fx::AddPicture(d, 1, 1);
    p.W = p.H = 100;
    line(5, "L5", 1, 0, 0, 500, 0);
    group("GC", {{"CT", 1}, {"CT", 2}, {"P ", 1}, {"L5", 1}});
    // Appended after group(), so SelCount is raised by hand to reach it.
    d.SelList.push_back(SelEntry{.Kind = "CT", .ElemNo = 99});   // no such comment: skipped
    ++d.SelCount;

    // An element group returns false here, where the frame group returned true; its members are
    // marked rather than removed.
    EXPECT_FALSE(GroupDelete_Click(d));
    // Deleted members get State "2"; the comment outside the group keeps "0".
    EXPECT_EQ(d.CtItem[1].State, "2");
    EXPECT_EQ(d.CtItem[2].State, "2");
    EXPECT_EQ(d.CtItem[3].State, "0");
    EXPECT_EQ(d.PicItem[1].State, "2");
    EXPECT_EQ(d.L5Item[1].State, "2");
    EXPECT_EQ(d.Counts.KindCounts[6], 3);   // kept in the list until the save
    EXPECT_FALSE(d.View.Grp.Visible);
    EXPECT_FALSE(d.View.Unt[1].Visible);
    EXPECT_EQ(d.SelCount, 0);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(lastCaption(), "グループ削除");
    // One off-then-on pair is recorded for the whole group.
    EXPECT_EQ(enabled, (QList<bool>{false, true}));
}

TEST_F(GroupCommandsTest, TheFontGoesToEveryTextOnlyWhenChosenAndEveryChoiceIsRecorded)
{
    FontRec old;
    old.Name = "ＭＳ 明朝";
    old.Size = 9;
    old.LineSpacing = old.CharSpacing = 40;
    // Slot 0 is blank and slot 1 the old font, so FontCount is 1 and each comment starts on font
    // 1.
    d.FontTable.assign(2, FontRec{});
    d.FontTable[1] = old;
    d.Counts.FontCount = 1;
    comment(100, 100, 300).FontNo = 1;
    comment(700, 900, 300).FontNo = 1;
    PictureItem& p = fx::AddPicture(d, 1, 1);
    p.W = p.H = 100;
    group("GO", {{"CT", 1}, {"P ", 1}, {"CT", 2}});
    // Holds the dialog's last choice; after a confirmed change it equals the chosen font.
    FontSpec dialog;
    const FontSpec big{.Name = "ＭＳ ゴシック", .Size = 20, .Bold = true};
    {
        ScriptedUi ui;
        // nullopt answers the font dialog as cancelled: no font changes, no undo step, no redraw.
        ui.ExpectFont(std::nullopt);   // cancelled
        EXPECT_FALSE(GroupFont_Click(d, dialog));
        ASSERT_EQ(ui.Asked().size(), 1u);
        EXPECT_EQ(ui.Asked()[0].Font.Name, "ＭＳ 明朝");   // preset from the first member
    }
    EXPECT_EQ(d.CtItem[1].FontNo, 1);
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(enabled, (QList<bool>{false, true}));
    {
        ScriptedUi ui;
        ui.ExpectFont(big);
        EXPECT_TRUE(GroupFont_Click(d, dialog));
    }
    for (int i : {1, 2}) {
        const TextItem& t = d.CtItem[size_t(i)];
        // Both comments leave font 1 for a new table entry.
        ASSERT_GT(t.FontNo, 1);
        const FontRec& f = d.FontTable[size_t(t.FontNo)];
        EXPECT_EQ(f.Name, "ＭＳ ゴシック");
        // The new entry's spacings are 0, not the 40 of the old font.
        EXPECT_FLOAT_EQ(f.LineSpacing, 0);
        EXPECT_FLOAT_EQ(f.CharSpacing, 0);
        EXPECT_GT(t.H, 100);   // measured again in the new font
    }
    EXPECT_FLOAT_EQ(d.CtItem[2].X, 700);
    EXPECT_FLOAT_EQ(d.CtItem[2].Y, 900);
    EXPECT_EQ(lastCaption(), "フォント変更");
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(d.SelCount, 3);
    EXPECT_TRUE(d.View.Grp.Visible);
    EXPECT_EQ(dialog, big);   // the dialog shows it next time

    // Every confirmed dialog is redrawn and recorded, also when no member
    // changes; a group without texts opens the dialog as it was left.
    struct Case {
        const char* what;
        const char* code;
        std::vector<std::pair<QString, int>> members;
        FontSpec chosen;
    };
    // The first case picks big again, so the comments keep their font number; the second has no
    // texts, so the dialog is preset from dialog as the earlier choice left it.
    const Case cases[] = {
        {"the same font again", "GO", {{"CT", 1}, {"CT", 2}}, big},
        {"a group of pictures", "GP", {{"P ", 1}}, FontSpec{.Name = "ＭＳ Ｐ明朝"}},
    };
    for (const Case& c : cases) {
        group(c.code, c.members);
        // Taken before each case, since each confirmed dialog adds exactly one step and one
        // redraw.
        const int steps = undoSteps(), drawn = redraws;
        const Integer font = d.CtItem[1].FontNo;
        {
            ScriptedUi ui;
            ui.ExpectFont(c.chosen);
            EXPECT_TRUE(GroupFont_Click(d, dialog)) << c.what;
            // Both presets show big.
            EXPECT_EQ(ui.Asked()[0].Font, big) << c.what;
        }
        EXPECT_EQ(d.CtItem[1].FontNo, font) << c.what;
        EXPECT_EQ(undoSteps(), steps + 1) << c.what;
        EXPECT_EQ(lastCaption(), "フォント変更") << c.what;
        EXPECT_EQ(redraws, drawn + 1) << c.what;
    }
}

TEST_F(GroupCommandsTest, TheGroupCopyArmsThePasteAndTouchesNothingElse)
{
    comment(100, 100, 300);
    comment(100, 300, 300);
    group("GO", {{"CT", 1}, {"CT", 2}});
    d.View.Grp.Left = 1234.25f;
    d.View.Grp.Top = 987.5f;
    d.Canvas.WakuClip = 2;
    // Only the copy fields change: no undo step, no redraw, and the selection and drag mode stay.
    グループコピー_Click(d);
    EXPECT_EQ(d.Canvas.CopyMode, "GC");
    // The group copy sets CopyMode "GC" with CopyIdx 32767.
    EXPECT_EQ(d.Canvas.CopyIdx, 32767);
    EXPECT_FLOAT_EQ(d.Canvas.CopyBuf, 1234.25f);
    // CopyBuf keeps the fractional left edge, while CopyTop holds the top 987.5 as 988.
    EXPECT_EQ(d.Canvas.CopyTop, 988);
    EXPECT_EQ(d.Canvas.WakuClip, 2);   // 枠貼付 still pastes the frame the user copied
    EXPECT_EQ(d.SelCount, 2);
    EXPECT_TRUE(d.View.Grp.Visible);
    EXPECT_EQ(d.Canvas.DragMode, "CGO");
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_EQ(redraws, 0);
}

TEST_F(GroupCommandsTest, EvenSpacingLeavesEqualGapsBetweenNeighbours)
{
    // Worked: sorted by X the members are 0 (w 500), 1000 (w 800), 5000; the ends stay, the gap is
    // (5000 − 0 − 500 − 800) / 2 = 1850, so the middle one goes to 500 + 1850 = 2350.
    const struct {
        const char* what;
        std::vector<Single> x, w, expected;
    } cases[] = {
        {"spread", {0, 1000, 5000}, {500, 800, 300}, {0, 2350, 5000}},
        {"wider than the span: equal overlaps", {0, 100, 1000}, {2000, 2000, 2000}, {0, 500, 1000}},
        {"unsorted", {5000, 0, 1000}, {300, 500, 800}, {5000, 0, 2350}},
    };
    for (const auto& c : cases) {
        // Count reset so the new comments reuse slots 1 to 3.
        d.Counts.KindCounts[6] = 0;
        std::vector<std::pair<QString, int>> members;
        for (size_t i = 0; i < c.x.size(); ++i) {
            comment(c.x[i], 100 * Single(i), c.w[i]);
            members.push_back({"CT", int(i) + 1});
        }
        group("GC", members);
        ASSERT_TRUE(LRKintou_Click(d)) << c.what;
        EXPECT_EQ(xs(), c.expected) << c.what;
        EXPECT_EQ(lastCaption(), "左右均等配置") << c.what;
        // The spacing already even, a second run finds the same places.
        ASSERT_TRUE(LRKintou_Click(d)) << c.what;   // repeated: the same
        EXPECT_EQ(xs(), c.expected) << c.what;
    }

    // A, B, C at 5, 5, 3: the exchange sort orders C, B, A, so A stays last.
    d.Counts.KindCounts[6] = 0;
    comment(5, 0, 100);
    comment(5, 100, 100);
    comment(3, 200, 100);
    group("GC", {{"CT", 1}, {"CT", 2}, {"CT", 3}});
    // Worked: the gap is (5 − 3 − 100 − 100) / 2 = −99, so B goes to 3 + 100 − 99 = 4 and the ends
    // stay.
    LRKintou_Click(d);
    EXPECT_FLOAT_EQ(d.CtItem[1].X, 5);
    EXPECT_FLOAT_EQ(d.CtItem[3].X, 3);
    EXPECT_FLOAT_EQ(d.CtItem[2].X, 3 + 100 + (5 - 3 - 200) / 2.0f);

    // Down the page the same with Y and heights.
    d.Counts.KindCounts[6] = 0;
    comment(0, 0, 100, 500);
    comment(0, 1000, 100, 800);
    comment(0, 5000, 100, 300);
    group("GC", {{"CT", 1}, {"CT", 2}, {"CT", 3}});
    const int steps = undoSteps();
    // The "spread" numbers with Y and heights 500, 800, 300 give 2350 again.
    ASSERT_TRUE(UDKintou_Click(d));
    EXPECT_FLOAT_EQ(d.CtItem[2].Y, 2350);
    EXPECT_EQ(lastCaption(), "上下均等配置");
    EXPECT_EQ(undoSteps(), steps + 1);

    // Two members: nothing at all.
    group("GC", {{"CT", 1}, {"CT", 2}});
    const int before = redraws;
    // With fewer than three members both return false, add no step and draw nothing.
    EXPECT_FALSE(LRKintou_Click(d));
    EXPECT_FALSE(UDKintou_Click(d));
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_EQ(redraws, before);
}

TEST_F(GroupCommandsTest, AlignmentsUseTheGroupBoxAsTheGroupWasPlaced)
{
    comment(300, 100, 200);
    comment(1000, 400, 500);
    line(5, "L5", 1, 900, 700, -400, 0);   // drawn leftwards: spans 500..900
    group("GC", {{"CT", 1}, {"CT", 2}, {"L5", 1}});
    // The box runs from 300 (comment 1's left) to 1500 (comment 2's right edge, 1000 + 500).
    ASSERT_FLOAT_EQ(d.Canvas.GroupBox[0], 300);
    ASSERT_FLOAT_EQ(d.Canvas.GroupBox[1], 1500);

    // Each member's X goes to the box's left edge 300, the leftward line included.
    LeftOrder_Click(d);
    EXPECT_FLOAT_EQ(d.CtItem[1].X, 300);
    EXPECT_FLOAT_EQ(d.CtItem[2].X, 300);
    EXPECT_FLOAT_EQ(d.L5Item[1].X, 300);   // its start point: the line reaches left of the box
    EXPECT_FLOAT_EQ(d.L5Item[1].dX, -400);
    EXPECT_EQ(lastCaption(), "左端揃え");
    EXPECT_FLOAT_EQ(d.View.Unt[2].Left, 300);   // the markers show the new places

    // Each right edge goes to 1500: comment 1 to 1500 − 200 = 1300, and the line to 1500 − (−400)
    // = 1900.
    RightOrder_Click(d);
    EXPECT_FLOAT_EQ(d.CtItem[1].X, 1300);
    EXPECT_FLOAT_EQ(d.CtItem[2].X, 1000);
    EXPECT_FLOAT_EQ(d.L5Item[1].X, 1900);   // max X − dX
    RightOrder_Click(d);                    // the same box again: the same places
    EXPECT_FLOAT_EQ(d.CtItem[1].X, 1300);
    EXPECT_FLOAT_EQ(d.L5Item[1].X, 1900);
    EXPECT_EQ(lastCaption(), "右端揃え");

    // Every member's Y goes to the box top 100.
    TopOrder_Click(d);
    EXPECT_FLOAT_EQ(d.CtItem[2].Y, 100);
    EXPECT_EQ(lastCaption(), "上端揃え");
    // The lowest edge is the line at 700; the comments, 100 high, go to 600.
    UnderOrder_Click(d);
    EXPECT_FLOAT_EQ(d.CtItem[1].Y, 700 - 100);
    EXPECT_FLOAT_EQ(d.CtItem[2].Y, 700 - 100);
    EXPECT_FLOAT_EQ(d.L5Item[1].Y, 700);
    EXPECT_EQ(lastCaption(), "下端揃え");
    EXPECT_EQ(d.SelCount, 3);   // the group stays
}

TEST_F(GroupCommandsTest, TopAlignmentOfFramesTakesTheirTextsAndLinesButNotPictures)
{
    comment(300, 500, 100, 100, 2);                      // frame 2's comment
    line(1, "L1", 2, 300, 800, 400, 0);                  // frame 2's line
    text(4, "TK", 2, 300, 900, 100, 100).Text = "adv";   // advancing name: stays
    PictureItem& p = fx::AddPicture(d, 2, 1);
    p.X = 300;
    p.Y = 1000;
    group("GW", {{"GW", 1}, {"GW", 2}});
    TopOrder_Click(d);
    // Frame 2 rises from 400 to frame 1's top 200, and its comment and line follow by −200 (500 to
    // 300, 800 to 600).
    EXPECT_FLOAT_EQ(d.Waku[1].Y, 200);
    EXPECT_FLOAT_EQ(d.Waku[2].Y, 200);
    EXPECT_FLOAT_EQ(d.CtItem[1].Y, 300);
    EXPECT_FLOAT_EQ(d.LnItem[1].Y, 600);
    // The advancing name and the picture keep their Y.
    EXPECT_FLOAT_EQ(d.TkItem[1].Y, 900);
    EXPECT_FLOAT_EQ(d.PicItem[1].Y, 1000);
    TopOrder_Click(d);   // repeated: nothing moves further
    EXPECT_FLOAT_EQ(d.CtItem[1].Y, 300);
}
