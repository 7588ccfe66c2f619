// The frame line styles dialog: loading the current frame's styles and the
// warning, the width and kind rules, the colour, and OK with its scope: the
// frames and bracket lines restyled, interning, Cancel and the undo caption.
#include "StyleDialogFixture.h"

#include "dialogs/FrameLineStyles.h"
#include "model/Styles.h"
#include "render/Lines.h"

namespace {

// Fixture for the frame line styles procedures; it only adds a helper that puts new entries into
// the document's line style pool.
class FrameLineStylesTest : public StyleDialogTest {
protected:
    // Appends a style to d.LineStyles and returns the pool count after the append, which the tests
    // use as the new entry's index; no search for an equal entry is made here, so equal styles can
    // sit in the pool twice.
    Integer addStyle(Integer kind, Long color, Integer width)
    {
        LineStyle* l = List_Append(d.LineStyles, d.Counts.LineStyleCount);
        l->Kind = kind;
        l->Color = color;
        l->Width = width;
        return d.Counts.LineStyleCount;
    }
};

}   // namespace

TEST_F(FrameLineStylesTest, LoadShowsTheFrameStylesWithDottedLinesOnlyOnePixelWide)
{
    const int f = frame(4);
    d.CurWaku = Integer(f);
    // A stored kind 1 at width 1 counts as dotted; a dotted line 3 wide loads solid.
    d.Waku[size_t(f)].NormalLineStyle = addStyle(1, 0x123456, 1);
    d.Waku[size_t(f)].WinLineStyle = addStyle(2, 0x0000FF, 3);
    FormKState s;
    FormK_Load(d, s);
    // The dotted kind 1 loads as combo index 1 while the editing copy holds kind 2, and the
    // previews show border style 3 for the dotted line and 1 for the solid one.
    EXPECT_EQ(s.LWidth[1], "1");
    EXPECT_EQ(s.CmbLineKind[1], 1);
    EXPECT_EQ(s.NormStyle.Kind, 2);
    EXPECT_EQ(s.NormStyle.Color, 0x123456);
    EXPECT_TRUE(s.KindEnabled[1]);
    EXPECT_EQ(s.PreviewBorderStyle[1], 3);
    EXPECT_EQ(s.LWidth[2], "3");
    EXPECT_EQ(s.CmbLineKind[2], 0);
    EXPECT_EQ(s.WinStyle.Kind, 0);
    EXPECT_FALSE(s.KindEnabled[2]);
    EXPECT_EQ(s.PreviewBorderStyle[2], 1);
}

// Across these cases the warning shows exactly when the third digit from the right is zero: 11, 0
// and 11011 have a zero there and are warned, 111 and 11111 are not, and -1 is not warned either.
TEST_F(FrameLineStylesTest, WarningFollowsTheWinnerLineDigit)
{
    const int f = frame(2);
    d.CurWaku = Integer(f);
    const struct {
        Integer digits;
        bool warned;
    } cases[] = {{111, false}, {-1, false}, {11111, false}, {11, true}, {0, true}, {11011, true}};
    for (const auto& c : cases) {
        d.Waku[size_t(f)].ShowDigits = c.digits;
        FormKState s;
        FormK_Load(d, s);
        EXPECT_EQ(s.Label1, c.warned ? WinLinesHiddenWarning : QString()) << c.digits;
    }
}

TEST_F(FrameLineStylesTest, WideLinesTurnSolidAndLockTheKindUntilOnePixelAgain)
{
    const int f = frame(2);
    d.CurWaku = Integer(f);
    d.Waku[size_t(f)].NormalLineStyle = addStyle(0, 0, 1);
    FormKState s;
    FormK_Load(d, s);
    // Picking combo index 1 on a one-pixel line sets kind 2 in the editing copy.
    FormK_CmbLineKindClick(s, 1, 1);
    EXPECT_EQ(s.NormStyle.Kind, 2);

    // A width above 1 forces the kind to solid and disables the combo, so a dotted line only
    // exists at width 1.
    FormK_LWidthClick(s, 1, "4");
    EXPECT_EQ(s.NormStyle.Width, 4);
    EXPECT_EQ(s.NormStyle.Kind, 0);
    EXPECT_EQ(s.CmbLineKind[1], 0);
    EXPECT_FALSE(s.KindEnabled[1]);

    FormK_LWidthClick(s, 1, "abc");   // not a number: nothing changes
    EXPECT_EQ(s.NormStyle.Width, 4);

    // Going back to width 1 re-enables the combo without bringing back the dotted kind it had
    // before the width change.
    FormK_LWidthClick(s, 1, "1");
    EXPECT_EQ(s.NormStyle.Width, 1);
    EXPECT_TRUE(s.KindEnabled[1]);
    EXPECT_EQ(s.NormStyle.Kind, 0);   // stays solid
}

TEST_F(FrameLineStylesTest, ColourDialogSetsTheColourAndCancelKeepsIt)
{
    const int f = frame(2);
    d.CurWaku = Integer(f);
    d.Waku[size_t(f)].WinLineStyle = addStyle(0, 0x00FF00, 2);
    FormKState s;
    FormK_Load(d, s);
    ScriptedUi ui;
    // A cancelled colour dialog (nullopt) makes CmdColor return false and leaves the colour; a
    // chosen colour returns true and goes to the line picked by the second argument, here the
    // winner line.
    ui.ExpectColor(std::nullopt);
    EXPECT_FALSE(FormK_CmdColor(s, 2));
    EXPECT_EQ(s.WinStyle.Color, 0x00FF00);
    ui.ExpectColor(0x0000FF);
    EXPECT_TRUE(FormK_CmdColor(s, 2));
    EXPECT_EQ(s.WinStyle.Color, 0x0000FF);
    // The normal line is untouched and still has the colour stored in the pool.
    EXPECT_EQ(s.NormStyle.Color, LineStyle_Of(d, d.Waku[size_t(f)].NormalLineStyle).Color);
}

TEST_F(FrameLineStylesTest, SingleFrameIsRestyledWithoutAQuestionWinnerLinesIncluded)
{
    const int f = frame(4);
    // With all results decided, the loop below is expected to find winner lines as well as normal
    // ones.
    decideAll(f);
    d.CurWaku = Integer(f);
    d.Waku[size_t(f)].ShowDigits = 11;   // winner lines switched off
    // Lines of every state take the styles.
    d.LnItem[1].State = "1";
    d.LnItem[2].State = "2";
    FormKState s;
    FormK_Load(d, s);
    ASSERT_EQ(s.Label1, WinLinesHiddenWarning);
    FormK_LWidthClick(s, 1, "3");
    FormK_LWidthClick(s, 2, "5");
    // OK is expected to append exactly two pool entries, one for each changed style.
    const Integer pool = d.Counts.LineStyleCount;
    {
        ScriptedUi ui;   // one live frame: no question
        EXPECT_TRUE(FormK_CmdOK(d, s));
    }
    const WakuRec& w = d.Waku[size_t(f)];
    EXPECT_EQ(d.Counts.LineStyleCount, pool + 2);
    EXPECT_EQ(LineStyle_Of(d, w.NormalLineStyle).Width, 3);
    EXPECT_EQ(LineStyle_Of(d, w.WinLineStyle).Width, 5);
    // Restyling leaves the digit setting alone even though winner lines are hidden.
    EXPECT_EQ(w.ShowDigits, 11);
    int winners = 0;
    // Each bracket line takes the winner style if its WinFlag is "1" and the normal style
    // otherwise; requiring winners > 0 keeps the test from passing on the normal branch alone.
    for (int j = 1; j <= d.Counts.LineCounts[1]; ++j) {
        const LineItem& l = d.LnItem[size_t(j)];
        const bool winner = l.WinFlag == "1";
        winners += winner;
        EXPECT_EQ(l.StyleNo, winner ? w.WinLineStyle : w.NormalLineStyle) << j;
    }
    EXPECT_GT(winners, 0);
    // One undo step with this caption, one redraw, and the main window was never disabled.
    EXPECT_EQ(lastCaption(), QStringLiteral("線　種変更"));
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(disabled, 0);
}

TEST_F(FrameLineStylesTest, ScopeAnswersChooseTheFrames)
{
    const int f = frame(4);
    const int g = frame(2);
    const int gone = frame(2);
    d.Waku[size_t(gone)].State = "2";
    d.CurWaku = Integer(f);
    // Snapshot of each frame's line style indexes, built by an immediately called lambda.
    const auto before = [&] { return std::vector{lineStyles(f), lineStyles(g), lineStyles(gone)}; }();
    FormKState s;
    FormK_Load(d, s);
    s.NormStyle.Color = 0x0000FF;   // as the colour dialog leaves it
    const Integer undo = d.Undo.UndoCount;

    {   // Cancel: nothing changes, the dialog stays.
        ScriptedUi ui;
        ui.ExpectMsgBox(AllFramesQuestion, MsgResult::Cancel);
        // Cancel returns false so the dialog stays open, and neither the styles, the undo count
        // nor the redraw count change.
        EXPECT_FALSE(FormK_CmdOK(d, s));
    }
    EXPECT_EQ(lineStyles(f), before[0]);
    EXPECT_EQ(d.Undo.UndoCount, undo);
    EXPECT_EQ(redraws, 0);

    {   // No: the current frame only.
        ScriptedUi ui;
        ui.ExpectMsgBox(AllFramesQuestion, MsgResult::No);
        EXPECT_TRUE(FormK_CmdOK(d, s));
    }
    const Integer norm = d.Waku[size_t(f)].NormalLineStyle;
    EXPECT_EQ(LineStyle_Of(d, norm).Color, 0x0000FF);
    // With No, every line of the current frame takes the new normal index while frame g keeps its
    // old ones.
    EXPECT_EQ(lineStyles(f), std::vector<Integer>(before[0].size(), norm));
    EXPECT_EQ(lineStyles(g), before[1]);

    {   // Yes: every frame, the deleted one too, with the same two indexes.
        ScriptedUi ui;
        ui.ExpectMsgBox(AllFramesQuestion, MsgResult::Yes);
        EXPECT_TRUE(FormK_CmdOK(d, s));
    }
    for (int w : {f, g, gone}) {
        EXPECT_EQ(d.Waku[size_t(w)].NormalLineStyle, norm) << w;
        EXPECT_EQ(d.Waku[size_t(w)].WinLineStyle, d.Waku[size_t(f)].WinLineStyle) << w;
        EXPECT_EQ(lineStyles(w), std::vector<Integer>(lineStyles(w).size(), norm)) << w;
    }
    // Only the No and Yes commits added undo steps; the Cancel added none.
    EXPECT_EQ(d.Undo.UndoCount, undo + 2);
}

TEST_F(FrameLineStylesTest, OKWithoutChangesReusesThePoolEntries)
{
    const int f = frame(4);
    d.CurWaku = Integer(f);
    const WakuRec w = d.Waku[size_t(f)];
    const Integer pool = d.Counts.LineStyleCount;
    FormKState s;
    FormK_Load(d, s);
    ScriptedUi ui;
    // Loaded styles sent back unchanged find their existing pool entries, so no entry is appended
    // and both indexes stay as they were.
    ASSERT_TRUE(FormK_CmdOK(d, s));
    EXPECT_EQ(d.Counts.LineStyleCount, pool);
    EXPECT_EQ(d.Waku[size_t(f)].NormalLineStyle, w.NormalLineStyle);
    EXPECT_EQ(d.Waku[size_t(f)].WinLineStyle, w.WinLineStyle);
}
