// The box styles dialog: what it loads for the winner, name and best-X
// boxes, the style controls and previews, the defaults and the undo of the
// edits, and OK styling the frame it shows (or every frame) and its boxes.
#include "StyleDialogFixture.h"

#include "bracket/BestX.h"
#include "dialogs/BoxStyles.h"
#include "platform/RecordingSurface.h"

#include <algorithm>

namespace {

// Fixture for the box styles dialog. s carries the dialog state from FormP_Load into the click and
// OK handlers, and the helpers build winner boxes and find name boxes by frame and row.
class BoxStylesTest : public StyleDialogTest {
protected:
    FormPState s;

    // A winner box of frame f in state st.
    int winnerBox(int f, const char* st)
    {
        // List_Append grows BvItem and LineCounts[2] together. The new count becomes the box's
        // number and the index the tests use for BvItem, and each box starts in style 1.
        LineItem* b = List_Append(d.BvItem, d.Counts.LineCounts[2]);
        b->No = d.Counts.LineCounts[2];
        b->Kind = "BV";
        b->Waku = Integer(f);
        b->Page = 1;
        b->State = st;
        b->StyleNo = 1;
        return d.Counts.LineCounts[2];
    }
    void load(const char* kind, int f)
    {
        // FormP_Load reads both the box kind and the current frame, so they must be set before it
        // runs.
        d.BoxKind = kind;
        d.CurWaku = Integer(f);
        FormP_Load(d, s);
    }
    // Goes through NameIndex by frame, row and the ColON column, so the box is found wherever
    // OnItem holds it.
    LineItem& nameBox(int f, int row) { return d.OnItem[size_t(d.NameIndex.Get(f, row, int(ColON)))]; }
};

bool sameStyle(const BoxStyle& a, const BoxStyle& b)
{
    // Only the six drawn fields are compared. Index is left out so that a pooled style and the
    // working copy can count as equal.
    return a.BoxType == b.BoxType && a.BorderColor == b.BorderColor && a.BorderWidth == b.BorderWidth
        && a.FillStyle == b.FillStyle && a.FillColor == b.FillColor && a.LineKind == b.LineKind;
}

}   // namespace

TEST_F(BoxStylesTest, CaptionsHeightsAndPanelsByKind)
{
    frame(4);
    const int f2 = frame(4);
    load("BV", 1);
    EXPECT_EQ(s.Caption, QStringLiteral("第1枠 優勝者囲み枠ﾌﾟﾛﾊﾟﾃｨ"));
    // BV and BT windows are 3600 high and ON 3900. Only ON shows Label4 and only BT shows Frame3.
    EXPECT_EQ(s.Height, 3600);
    EXPECT_FALSE(s.Frame3Visible);
    EXPECT_FALSE(s.Label4Visible);

    load("ON", 1);
    EXPECT_EQ(s.Caption, QStringLiteral("第1枠 名前囲み枠ﾌﾟﾛﾊﾟﾃｨ"));
    EXPECT_EQ(s.Height, 3900);
    EXPECT_TRUE(s.Label4Visible);

    d.Waku[size_t(f2)].BestLevel = 8;
    load("BT", f2);
    EXPECT_EQ(s.Caption, QStringLiteral("第2枠 ベスト8囲み枠ﾌﾟﾛﾊﾟﾃｨ"));
    EXPECT_EQ(s.Height, 3600);
    EXPECT_TRUE(s.Frame3Visible);
    // BT fills the best-level list and selects the frame's level. With level 0 the caption loses
    // both the frame number and the level.
    EXPECT_EQ(s.CmbBestItems, (QStringList{"", "1", "2", "4", "8", "16"}));
    EXPECT_EQ(s.CmbBest, "8");
    d.Waku[size_t(f2)].BestLevel = 0;
    load("BT", f2);
    EXPECT_EQ(s.Caption, QStringLiteral("ベストX囲み枠ﾌﾟﾛﾊﾟﾃｨ"));
    EXPECT_TRUE(s.CmbBest.isEmpty());
}

TEST_F(BoxStylesTest, LoadTakesTheFramesStyleOrTheKindsDefault)
{
    const int f = frame(4);
    BoxStyle mine = BoxStyle_BuiltIn();
    mine.BoxType = 7;   // no shape the options offer: square
    mine.BorderWidth = 5;
    mine.LineKind = 1;
    mine.FillStyle = 0;
    d.Waku[size_t(f)].WinBoxStyle = BoxStyle_Intern(d, mine);
    d.Waku[size_t(f)].WinnerBoxHidden = "1";
    load("BV", f);
    // The unknown BoxType 7 is shown as option 1 and stored as 1 in the working style.
    EXPECT_EQ(s.OptBox, 1);
    EXPECT_EQ(s.WorkStyle.BoxType, 1);
    // For a border width of 5 the width control shows 0 and the kind list is off. The working
    // style keeps width 5 but holds LineKind 2, not the stored 1.
    EXPECT_EQ(s.枠線幅, 0);
    EXPECT_EQ(s.WorkStyle.BorderWidth, 5);
    EXPECT_FALSE(s.KindEnabled);
    EXPECT_EQ(s.WorkStyle.LineKind, 2);
    // FillStyle 0 ticks the fill box, and WinnerBoxHidden "1" ticks the preview box.
    EXPECT_TRUE(s.Chk塗潰し);
    EXPECT_TRUE(s.ChkPrv);

    // A style index naming no pool entry, a hide flag that is no digit.
    d.Waku[size_t(f)].NameBoxStyle = 99;
    d.Waku[size_t(f)].NameBoxHidden = "x";
    d.NameBoxStyle.BorderColor = 0x123456;
    // Pool index 99 makes the load fall back to d.NameBoxStyle, which the test detects by its
    // border colour. The hide flag "x" leaves the preview box unticked.
    load("ON", f);
    EXPECT_EQ(s.WorkStyle.BorderColor, 0x123456);
    EXPECT_FALSE(s.ChkPrv);
}

TEST_F(BoxStylesTest, WidthKindFillAndColoursEditTheWorkingStyleAndPreviews)
{
    const int f = frame(4);
    load("ON", f);
    // Kind-list entry 1 gives LineKind 2 and border style 3 on the sample line.
    FormP_CmbLineKindClick(s, 1);
    EXPECT_EQ(s.WorkStyle.LineKind, 2);
    EXPECT_EQ(s.Line1BorderStyle, 3);
    // Width entry 2 turns the kind list off but keeps LineKind; entry 1 turns it back on.
    FormP_枠線幅Click(s, 2);
    EXPECT_FALSE(s.KindEnabled);
    EXPECT_EQ(s.WorkStyle.LineKind, 2);   // kept while the list is off
    FormP_枠線幅Click(s, 1);
    EXPECT_TRUE(s.KindEnabled);
    FormP_OptBoxClick(s, 2);
    EXPECT_EQ(s.WorkStyle.BoxType, 2);

    ScriptedUi ui;
    // A cancelled colour dialog returns false and leaves the fill unchanged. A picked fill colour
    // also ticks the fill box and sets FillStyle 0.
    ui.ExpectColor(std::nullopt);
    EXPECT_FALSE(FormP_箱の塗色Click(s));
    EXPECT_FALSE(s.Chk塗潰し);
    EXPECT_EQ(s.WorkStyle.FillStyle, 1);
    ui.ExpectColor(0x00FFFF);
    EXPECT_TRUE(FormP_箱の塗色Click(s));
    EXPECT_TRUE(s.Chk塗潰し);
    EXPECT_EQ(s.WorkStyle.FillStyle, 0);
    EXPECT_EQ(s.WorkStyle.FillColor, 0x00FFFF);
    ui.ExpectColor(0x0000FF);
    EXPECT_TRUE(FormP_枠線色Click(s));
    EXPECT_EQ(s.WorkStyle.BorderColor, 0x0000FF);

    // Both previews are filled in the fill colour.
    RecordingSurface square, round;
    // Each preview is cleared first, then holds a filled box in the fill colour with x1 220 and y1
    // 150. Only the round preview also draws an arc.
    BoxPreview_Draw(s, square, round);
    for (const RecordingSurface* p : {&square, &round}) {
        ASSERT_FALSE(p->Ops.empty());
        EXPECT_EQ(p->Ops.front().kind, DrawOp::Cls);
        const bool filled = std::any_of(p->Ops.begin(), p->Ops.end(), [](const DrawOp& o) {
            return o.kind == DrawOp::FilledBox && o.color == 0x00FFFF && o.x1 == 220 && o.y1 == 150;
        });
        EXPECT_TRUE(filled);
    }
    EXPECT_TRUE(std::any_of(round.Ops.begin(), round.Ops.end(), [](const DrawOp& o) { return o.kind == DrawOp::Arc; }));
    // Unticking the fill box puts FillStyle back to 1.
    FormP_Chk塗潰しClick(s, false);
    EXPECT_EQ(s.WorkStyle.FillStyle, 1);
}

TEST_F(BoxStylesTest, DefaultResetsTheKindsDefaultAtOnceAndCancelRestoresTheLoadedState)
{
    const int f = frame(4);
    d.Waku[size_t(f)].BestLevel = 4;
    d.BestBoxStyle.FillColor = 0x00FF00;
    d.BestBoxStyle.Index = 5;
    load("BT", f);
    // Snapshot of the loaded working style, against which Cancel is checked after the edits below.
    const BoxStyle loaded = s.WorkStyle;
    FormP_枠線幅Click(s, 3);
    FormP_OptBoxClick(s, 2);
    s.ChkPrv = true;
    s.CmbBest = "16";
    // Cancel restores the working style, the preview tick, the width control and the best-level
    // text "4" to what the load gave.
    FormP_CmdCancel(s);
    EXPECT_TRUE(sameStyle(s.WorkStyle, loaded));
    EXPECT_FALSE(s.ChkPrv);
    EXPECT_EQ(s.CmbBest, "4");
    EXPECT_EQ(s.枠線幅, loaded.BorderWidth);

    const Integer undo = d.Undo.UndoCount;
    const size_t pool = d.BoxStyles.size();
    s.ChkPrv = true;
    // Default finishes at once, with no undo step, no pool growth and BestLevel kept at 4. It
    // rewrites d.BestBoxStyle with built-in values but keeps its Index 5.
    FormP_CmdDefault(d, s);
    // Closed now: the document is as it was, the default is built in.
    EXPECT_EQ(d.Undo.UndoCount, undo);
    EXPECT_EQ(d.Waku[size_t(f)].BestLevel, 4);
    EXPECT_EQ(d.BoxStyles.size(), pool);
    const BoxStyle& def = d.BestBoxStyle;
    EXPECT_EQ(def.BoxType, 1);
    // 14737632 is 0xE0E0E0 and 16777215 is 0xFFFFFF, the same colours the fixture gives the name
    // box style.
    EXPECT_EQ(def.BorderColor, 14737632);
    EXPECT_EQ(def.BorderWidth, 1);
    EXPECT_EQ(def.FillStyle, 1);
    EXPECT_EQ(def.FillColor, 16777215);
    EXPECT_EQ(def.LineKind, 0);
    EXPECT_EQ(def.Index, 5);
    EXPECT_FALSE(s.ChkPrv);
    EXPECT_TRUE(s.CmbBest.isEmpty());
    EXPECT_TRUE(sameStyle(s.WorkStyle, def));
}

TEST_F(BoxStylesTest, WinnerBoxesHiddenKeepDeletedOnesDeleted)
{
    const int f = frame(4);
    // Three boxes of frame f in states "0", "1" and "2", plus one box of the next frame as a
    // control.
    const int live = winnerBox(f, "0"), hidden = winnerBox(f, "1"), gone = winnerBox(f, "2");
    const int other = winnerBox(f + 1, "0");
    load("BV", f);
    s.ChkPrv = true;
    FormP_枠線幅Click(s, 2);
    // With the preview ticked, OK interns the edited style and sets WinnerBoxHidden to "1". States
    // "0" and "1" become "1", "2" stays, and every box of f takes the new index while the other
    // frame's box keeps style 1.
    ASSERT_TRUE(FormP_CmdOK(d, s));
    const Integer idx = d.Waku[size_t(f)].WinBoxStyle;
    EXPECT_EQ(d.BoxStyles[size_t(idx)].BorderWidth, 2);
    EXPECT_EQ(d.Waku[size_t(f)].WinnerBoxHidden, "1");
    for (int b : {live, hidden}) {
        EXPECT_EQ(d.BvItem[size_t(b)].State, "1");
        EXPECT_EQ(d.BvItem[size_t(b)].StyleNo, idx);
    }
    EXPECT_EQ(d.BvItem[size_t(gone)].State, "2");
    EXPECT_EQ(d.BvItem[size_t(gone)].StyleNo, idx);
    EXPECT_EQ(d.BvItem[size_t(other)].StyleNo, 1);
    // The kind default d.VicterBoxStyle follows the new style in both index and fields.
    EXPECT_EQ(d.VicterBoxStyle.Index, idx);
    EXPECT_TRUE(sameStyle(d.VicterBoxStyle, d.BoxStyles[size_t(idx)]));
    EXPECT_EQ(lastCaption(), QStringLiteral("箱のﾌﾟﾛﾊﾟﾃｨ"));
    // One redraw, and every Form_SetEnabled(false) has been matched by a true.
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(disabled, 0);
}

TEST_F(BoxStylesTest, NameBoxesHiddenUnderNamesWithTheBestShownInTheirStyle)
{
    const int f = frame(8);
    WakuRec& w = d.Waku[size_t(f)];
    w.BestBoxHidden = "0";
    w.BestLevel = 4;
    BoxStyle bestStyle = BoxStyle_BuiltIn();
    bestStyle.FillStyle = 0;
    w.BestBoxStyle = BoxStyle_Intern(d, bestStyle);
    // Quarter-finals won by 1, 3, 5 and 7.
    for (int a = 1; a <= 8; a += 2) win(f, 1, a, a + 1);
    // In round 2, 1 beats 3 and 5 beats 7.
    win(f, 2, 1, 3);
    win(f, 2, 5, 7);
    // Row 2's name is empty and row 4's is a single space. Row 6's name box is in state "2".
    d.NameItem[size_t(d.NameIndex.Get(f, 2, int(ColNN)))].Text.clear();
    d.NameItem[size_t(d.NameIndex.Get(f, 4, int(ColNN)))].Text = QStringLiteral(" ");
    nameBox(f, 6).State = "2";

    load("ON", f);
    s.ChkPrv = true;
    FormP_OptBoxClick(s, 2);
    // Row 8 has a name, so it gets state "1" and the new style. Rows 1, 3, 5 and 7 stay "0" in the
    // frame's best-X style at best level 4. The blank-named rows 2 and 4 stay "0", and row 6 keeps
    // "2" but takes the new style.
    ASSERT_TRUE(FormP_CmdOK(d, s));
    const Integer idx = w.NameBoxStyle;
    EXPECT_EQ(w.NameBoxHidden, "1");
    EXPECT_EQ(d.BoxStyles[size_t(idx)].BoxType, 2);
    for (int row : {1, 3, 5, 7}) {
        EXPECT_EQ(nameBox(f, row).State, "0") << row;
        EXPECT_EQ(nameBox(f, row).StyleNo, w.BestBoxStyle) << row;
    }
    for (int row : {2, 4}) EXPECT_EQ(nameBox(f, row).State, "0") << row;
    EXPECT_EQ(nameBox(f, 8).State, "1");
    EXPECT_EQ(nameBox(f, 8).StyleNo, idx);
    EXPECT_EQ(nameBox(f, 6).State, "2");
    EXPECT_EQ(nameBox(f, 6).StyleNo, idx);
    EXPECT_EQ(d.NameBoxStyle.Index, idx);
}

TEST_F(BoxStylesTest, BestCountTextsAndTheirRefusal)
{
    const int f = frame(4);
    struct Case {
        const char* text;
        Integer stored;
    };
    // The cases run in order and share the frame, so each starts from the level stored before it.
    // "2.5" stores 2, and "70000" leaves that 2 in place.
    for (const Case& c : {Case{"8", 8}, Case{"", 0}, Case{"2.5", 2}, Case{"70000", 2}}) {
        load("BT", f);
        s.CmbBest = c.text;
        s.ChkPrv = true;
        ASSERT_TRUE(FormP_CmdOK(d, s)) << c.text;
        EXPECT_EQ(d.Waku[size_t(f)].BestLevel, c.stored) << c.text;
        EXPECT_EQ(d.Waku[size_t(f)].BestBoxHidden, "1") << c.text;   // the rest applies
        // Reset so that the next case shows BestBoxHidden being set again.
        d.Waku[size_t(f)].BestBoxHidden = "0";
    }

    load("BT", f);
    const Integer undo = d.Undo.UndoCount;
    // A text that is no number brings the message and puts focus on control 1. OK returns false,
    // records no undo step and leaves the hide flag as it was.
    s.CmbBest = "abc";
    s.ChkPrv = true;
    ScriptedUi ui;
    ui.ExpectMsgBox(QStringLiteral("ベストxxを選択して下さい"), MsgResult::OK);
    EXPECT_FALSE(FormP_CmdOK(d, s));
    EXPECT_EQ(s.Focus, 1);
    EXPECT_EQ(d.Undo.UndoCount, undo);
    EXPECT_EQ(d.Waku[size_t(f)].BestBoxHidden, "0");
}

TEST_F(BoxStylesTest, ScopeQuestionAndPoolReuse)
{
    const int f1 = frame(4), f2 = frame(4);
    load("ON", f1);
    const size_t pool = d.BoxStyles.size();
    ScriptedUi ui;
    // Cancel: nothing changes, the window stays.
    FormP_CmdDefault(d, s);   // the built-in style equals pool entry 1
    s.ChkPrv = true;
    const Integer undo = d.Undo.UndoCount;
    // With two frames, OK asks the scope question. Cancel returns false and records no undo step.
    ui.ExpectMsgBox(AllFramesQuestion, MsgResult::Cancel);
    EXPECT_FALSE(FormP_CmdOK(d, s));
    EXPECT_EQ(d.Undo.UndoCount, undo);
    EXPECT_EQ(d.Waku[size_t(f1)].NameBoxHidden, "0");

    // Yes styles both frames. The working style equals pool entry 1, so the pool does not grow and
    // both frames point at entry 1.
    ui.ExpectMsgBox(AllFramesQuestion, MsgResult::Yes);
    ASSERT_TRUE(FormP_CmdOK(d, s));
    EXPECT_EQ(d.BoxStyles.size(), pool);
    for (int f : {f1, f2}) {
        EXPECT_EQ(d.Waku[size_t(f)].NameBoxStyle, 1) << f;
        EXPECT_EQ(d.Waku[size_t(f)].NameBoxHidden, "1") << f;
    }
}

TEST_F(BoxStylesTest, OKStylesTheFrameTheWindowShowsNotTheCurrentOne)
{
    const int f1 = frame(4), f2 = frame(4);
    load("ON", f1);
    d.CurWaku = Integer(f2);   // another frame clicked meanwhile
    FormP_OptBoxClick(s, 2);
    ScriptedUi ui;
    // No limits OK to the frame loaded, f1, even though f2 is now current; f2 keeps style 1.
    ui.ExpectMsgBox(AllFramesQuestion, MsgResult::No);
    ASSERT_TRUE(FormP_CmdOK(d, s));
    EXPECT_EQ(d.BoxStyles[size_t(d.Waku[size_t(f1)].NameBoxStyle)].BoxType, 2);
    EXPECT_EQ(d.Waku[size_t(f2)].NameBoxStyle, 1);

    // The frame gone since: nothing is asked or changed, the window closes.
    load("ON", f1);
    // Frame state "2": OK returns true with no question queued and no undo step, and f1 keeps box
    // type 2.
    d.Waku[size_t(f1)].State = "2";
    FormP_OptBoxClick(s, 1);
    const Integer undo = d.Undo.UndoCount;
    EXPECT_TRUE(FormP_CmdOK(d, s));
    EXPECT_EQ(d.Undo.UndoCount, undo);
    EXPECT_EQ(d.BoxStyles[size_t(d.Waku[size_t(f1)].NameBoxStyle)].BoxType, 2);
}
