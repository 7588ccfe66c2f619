// Per-frame display options: the frames they reach through the scope
// question, the fields and texts they change, the frames laid out again, the
// menu checks and the undo captions; the affiliations of final and
// placement-match frames and the best-X fill of name boxes.
#include "CommandFixture.h"
#include "../support/ScriptedUi.h"

#include "shell/Form1State.h"
#include "shell/MenuState.h"
#include "bracket/BestX.h"
#include "bracket/FinalWaku.h"
#include "bracket/PlayoffWaku.h"
#include "canvas/PageMenu.h"
#include "commands/DisplayOptions.h"
#include "model/Undo.h"
#include "model/Select.h"
#include "model/WakuNew.h"

#include <set>

namespace {

// The every-frame scope question starts with this prefix. Answering Yes to it applies the option
// to every frame.
const QString AllFrames = QStringLiteral("全ての枠に対して、");

class DisplayOptionsTest : public CommandTest {
protected:
    // This returns -1 when no name element is indexed for that row and column.
    Single x(int f, int row, int col)
    {
        const int i = d.NameIndex.Get(f, row, col);
        return i > 0 ? d.NameItem[size_t(i)].X : -1;
    }
    // The row's name box is found through the ColON column of the name index.
    int boxOf(int f, int row) { return d.NameIndex.Get(f, row, int(ColON)); }
    LineItem& box(int f, int row) { return d.OnItem[size_t(boxOf(f, row))]; }
};

}   // namespace

TEST_F(DisplayOptionsTest, AffiliationBracketsAreAddedAndStrippedOnceInTheChosenFrames)
{
    const int f = block(4);
    const int g = block(2);
    // A frame of the range without name texts keeps its switch.
    const int empty = addFrame({.entries = 0});
    d.Waku[size_t(empty)].KakkoOpt = 1;
    struct Case {
        const char* text;
        const char* on;    // after turning brackets on
        const char* off;   // after turning them off again
    };
    // Adding brackets wraps the text in half-width brackets unless it already has brackets,
    // full-width ones included. Removing them strips either width, and an empty affiliation stays
    // empty.
    const std::vector<Case> cases = {
        {"東京", "(東京)", "東京"},
        {"(大阪)", "(大阪)", "大阪"},
        {"（京都）", "（京都）", "京都"},
        {"", "", ""},
    };
    for (size_t i = 0; i < cases.size(); ++i) setText(f, int(i) + 1, ColNS, QString::fromUtf8(cases[i].text));
    setText(g, 1, ColNS, QStringLiteral("神戸"));
    // KakkoOpt 1 stands for brackets off: turning them on sets 0.
    for (int w : {f, g}) d.Waku[size_t(w)].KakkoOpt = 1;
    select(f);
    ASSERT_FALSE(s.所属に括弧をつける.Checked);

    {   // Cancel: nothing changes.
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("「所属」のカッコをつける"), MsgResult::Cancel);
        所属に括弧をつける_Click(d, s);
    }
    EXPECT_FALSE(s.所属に括弧をつける.Checked);
    EXPECT_EQ(text(f, 1, ColNS), "東京");
    EXPECT_EQ(d.Waku[size_t(f)].KakkoOpt, 1);
    EXPECT_EQ(d.Undo.UndoCount, 0);

    {   // The current frame only.
        ScriptedUi ui;
        // The answer No covers the current frame only, so g keeps "神戸" and KakkoOpt 1.
        ui.ExpectMsgBox(QStringLiteral("現在選択中の枠に対して、「所属」のカッコをつける"), MsgResult::No);
        所属に括弧をつける_Click(d, s);
    }
    EXPECT_TRUE(s.所属に括弧をつける.Checked);
    EXPECT_EQ(lastCaption(), "「所属」のカッコをつける");
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(text(f, int(i) + 1, ColNS), QString::fromUtf8(cases[i].on)) << cases[i].text;
    EXPECT_EQ(d.Waku[size_t(f)].KakkoOpt, 0);
    EXPECT_EQ(text(g, 1, ColNS), "神戸");
    EXPECT_EQ(d.Waku[size_t(g)].KakkoOpt, 1);

    {   // Every frame: brackets come off.
        ScriptedUi ui;
        ui.ExpectMsgBox(AllFrames + QStringLiteral("「所属」のカッコをはずす"), MsgResult::Yes);
        所属に括弧をつける_Click(d, s);
    }
    EXPECT_FALSE(s.所属に括弧をつける.Checked);
    EXPECT_EQ(lastCaption(), "「所属」のカッコをはずす");
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(text(f, int(i) + 1, ColNS), QString::fromUtf8(cases[i].off)) << cases[i].text;
    for (int w : {f, g}) EXPECT_EQ(d.Waku[size_t(w)].KakkoOpt, 1);
    {
        ScriptedUi ui;
        // The item is now unchecked, so this every-frame step turns brackets on: g goes to 0,
        // while the empty frame keeps 1.
        ui.ExpectMsgBox(AllFrames, MsgResult::Yes);
        所属に括弧をつける_Click(d, s);
    }
    EXPECT_EQ(d.Waku[size_t(g)].KakkoOpt, 0);
    EXPECT_EQ(d.Waku[size_t(empty)].KakkoOpt, 1);
}

TEST_F(DisplayOptionsTest, NoPositionMovesTheNumbersAndBecomesTheDefault)
{
    const int f = block(4);
    select(f);
    ASSERT_EQ(d.Waku[size_t(f)].NoPosition, "0");
    const Single outside = x(f, 1, ColNI), name = x(f, 1, ColNN);
    ASSERT_LT(outside, name);   // a left-hand frame: the numbers stand left of the names

    {
        // The ScriptedUi has no expectations here, since with one frame no question should be
        // asked.
        ScriptedUi ui;   // one frame: no question
        罫線側_Click(d, s);
    }
    EXPECT_EQ(d.Waku[size_t(f)].NoPosition, "1");
    // Sv.No_haiti keeps the side chosen last, and Waku_New gives a new frame that side.
    EXPECT_EQ(d.Sv.No_haiti, 1);
    EXPECT_TRUE(s.罫線側.Checked);
    EXPECT_FALSE(s.外側.Checked);
    EXPECT_GT(x(f, 1, ColNI), x(f, 1, ColNN));   // now between the names and the lines
    EXPECT_EQ(lastCaption(), "No配置位置");
    // A frame drawn afterwards starts on the side chosen last.
    ASSERT_TRUE(Waku_New(d, 1));
    const int drawn = d.Counts.WakuCount;
    Waku_RectFromShape(d, drawn);
    EXPECT_EQ(d.Waku[size_t(drawn)].NoPosition, "1");
    // The new frame is marked deleted so that f is the only live frame again and the next clicks
    // ask no scope question.
    d.Waku[size_t(drawn)].State = "2";
    select(f);

    外側_Click(d, s);
    EXPECT_EQ(d.Waku[size_t(f)].NoPosition, "0");
    EXPECT_EQ(d.Sv.No_haiti, 0);
    // Switching back to the outside puts both columns back at their first positions, within kTol.
    EXPECT_NEAR(x(f, 1, ColNI), outside, kTol);
    EXPECT_NEAR(x(f, 1, ColNN), name, kTol);
    // Choosing the side the frame already has still records the step.
    const Integer steps = d.Undo.UndoCount;
    外側_Click(d, s);
    EXPECT_EQ(d.Undo.UndoCount, steps + 1);
    EXPECT_TRUE(s.外側.Checked);
}

TEST_F(DisplayOptionsTest, SimpleSwitchesWriteTheirFieldIntoTheRange)
{
    const int f = block(2);
    const int g = block(2);
    TextItem& detail = addText(d.TdItem, 9, "TD", f, QStringLiteral("勝#$"));
    // The detail text keeps its marker characters and its live State, whichever way the circle
    // switch is set.
    detail.State = "0";
    select(f);
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(AllFrames + QStringLiteral("右から表示する"), MsgResult::Yes);
        右から表示_Click(d, s);
    }
    EXPECT_TRUE(s.右から表示.Checked);
    for (int w : {f, g}) EXPECT_EQ(d.Waku[size_t(w)].RightToLeft, "1");
    EXPECT_EQ(lastCaption(), "右から表示する");
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("左から表示する"), MsgResult::No);
        右から表示_Click(d, s);
    }
    // Turning the option off writes a single space into the current frame only, and g keeps "1".
    EXPECT_EQ(d.Waku[size_t(f)].RightToLeft, " ");
    EXPECT_EQ(d.Waku[size_t(g)].RightToLeft, "1");
    EXPECT_EQ(lastCaption(), "左から表示する");
    // The check follows the selected frame: g still has "1", so selecting it checks the item.
    select(g);
    EXPECT_TRUE(s.右から表示.Checked);

    select(f);
    ASSERT_TRUE(s.詳細の勝を丸で囲む.Checked);
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("詳細の勝に丸をつけない"), MsgResult::No);
        詳細の勝を丸で囲む_Click(d, s);
    }
    // DetailCircle 1 means no circle for f, and g keeps 0.
    EXPECT_EQ(d.Waku[size_t(f)].DetailCircle, 1);
    EXPECT_EQ(d.Waku[size_t(g)].DetailCircle, 0);
    EXPECT_FALSE(s.詳細の勝を丸で囲む.Checked);
    EXPECT_EQ(d.TdItem[1].Text, QStringLiteral("勝#$"));
    EXPECT_EQ(d.TdItem[1].State, "0");
    EXPECT_EQ(lastCaption(), "詳細勝マーク表示切替");
}

TEST_F(DisplayOptionsTest, DelimiterIsOneCharacterForTheGroupAndAlignsTheCurrentFrame)
{
    const int f = block(4);
    const int g = block(4);
    // This frame belongs to another group, so the group-wide delimiter change must not reach it.
    const int other = block(2, 1, 2);   // another group
    select(g);
    d.Waku[size_t(f)].SepAlign = "1";
    d.Waku[size_t(g)].SepAlign = "1";

    {   // An empty answer ends the command; the default delimiter stays.
        ScriptedUi ui;
        // The empty answer ends the command before the scope question. The prompt offers "・" as
        // its default.
        ui.ExpectInput(QString(), QStringLiteral("区切り文字を1文字入力して下さい"));
        名前区切り文字の設定_Click(d, s);
        ASSERT_EQ(ui.Asked().size(), 1u);
        EXPECT_EQ(ui.Asked()[0].Caption, "区切り文字の設定");
        EXPECT_EQ(ui.Asked()[0].DefaultText, "・");
    }
    EXPECT_EQ(d.Waku[size_t(g)].NameSeparator, "・");
    EXPECT_EQ(d.Undo.UndoCount, 0);

    {   // Two characters are refused until one is given; the whole group takes it.
        ScriptedUi ui;
        // Two characters bring an error message and a second prompt. The one-character answer is
        // then applied to the group.
        ui.ExpectInput(QStringLiteral("／／"));
        ui.ExpectMsgBox(QStringLiteral("1文字のみ入力して下さい"), MsgResult::OK);
        ui.ExpectInput(QStringLiteral("／"));
        ui.ExpectMsgBox(QStringLiteral("連続する全ての枠に対して、区切り文字を変更する"), MsgResult::Yes);
        名前区切り文字の設定_Click(d, s);
    }
    EXPECT_EQ(d.Waku[size_t(f)].NameSeparator, "／");
    EXPECT_EQ(d.Waku[size_t(g)].NameSeparator, "／");
    EXPECT_TRUE(d.Waku[size_t(other)].NameSeparator.isEmpty());
    // Only the current frame g is aligned on the new delimiter ("0"), and f keeps its "1".
    EXPECT_EQ(d.Waku[size_t(g)].SepAlign, "0");
    EXPECT_EQ(d.Waku[size_t(f)].SepAlign, "1");
    EXPECT_TRUE(s.区切り文字で揃える.Checked);
    EXPECT_EQ(lastCaption(), "区切り文字変更");

    {   // Cancel on the scope question.
        ScriptedUi ui;
        ui.ExpectInput(QStringLiteral("|"));
        // Cancel at the scope question keeps "／", and the last caption is still the previous
        // step's.
        ui.ExpectMsgBox(QStringLiteral("区切り文字を変更する"), MsgResult::Cancel);
        名前区切り文字の設定_Click(d, s);
    }
    EXPECT_EQ(d.Waku[size_t(g)].NameSeparator, "／");
    EXPECT_EQ(lastCaption(), "区切り文字変更");
}

TEST_F(DisplayOptionsTest, FinalFrameShowsOrDropsTheQualifiersAffiliations)
{
    const int a = block(2);
    const int b = block(2);
    decideAll(a);
    decideAll(b);
    setText(a, 1, ColNS, QStringLiteral("東京"));
    setText(b, 1, ColNS, QStringLiteral("大阪"));
    d.CurPage = 1;
    // FinalWaku_Insert builds a level-1 final frame fed by the two decided blocks. frameOfLevel
    // finds it.
    FinalWaku_Insert(d, 1, a);
    const int fin = frameOfLevel(1);
    ASSERT_GT(fin, 0);
    ASSERT_NE(d.Waku[size_t(fin)].FinalSyozoku, "1");
    auto affs = [&] { return QStringList{text(fin, 1, ColNS), text(fin, 2, ColNS)}; };
    const QStringList before = affs();

    // Not a final frame: nothing happens.
    d.CurWaku = Integer(a);
    // A block frame is not a final frame, so the command records no step.
    決勝の所属を表示_Click(d);
    EXPECT_EQ(d.Undo.UndoCount, 0);

    d.CurWaku = Integer(fin);
    決勝の所属を表示_Click(d);
    EXPECT_EQ(d.Waku[size_t(fin)].FinalSyozoku, "1");
    // The qualifiers' affiliations appear in half-width brackets. A second click puts the earlier
    // texts back.
    EXPECT_EQ(affs(), (QStringList{"(東京)", "(大阪)"}));
    EXPECT_EQ(lastCaption(), "決勝の所属表示");
    決勝の所属を表示_Click(d);
    EXPECT_EQ(d.Waku[size_t(fin)].FinalSyozoku, "0");
    EXPECT_EQ(affs(), before);
}

TEST_F(DisplayOptionsTest, PlacementFrameAffiliationsResizeAndRefillTheFrame)
{
    const int a = block(8);
    // The position from which PlayoffWaku_Insert places the level-3 frame.
    d.CurElem.X = 1000;
    d.CurElem.Y = 5000;
    PlayoffWaku_Insert(d, a, 3);
    const int p = frameOfLevel(3);
    ASSERT_GT(p, 0);
    ASSERT_EQ(d.Waku[size_t(p)].Type, "2");
    const Single width = d.Waku[size_t(p)].Width, height = d.Waku[size_t(p)].Height;
    // The width set by hand is discarded. Showing affiliations gives the laid-out width plus 1000,
    // and hiding them gives the laid-out width back.
    d.Waku[size_t(p)].Width = 1234;   // a size given by hand is replaced

    d.CurWaku = Integer(p);
    決定戦の所属を表示_Click(d);
    EXPECT_EQ(d.Waku[size_t(p)].FinalSyozoku, "1");
    EXPECT_FLOAT_EQ(d.Waku[size_t(p)].Width, width + 1000);
    EXPECT_FLOAT_EQ(d.Waku[size_t(p)].Height, height);
    EXPECT_EQ(lastCaption(), "決定戦の所属変更");
    決定戦の所属を表示_Click(d);
    EXPECT_EQ(d.Waku[size_t(p)].FinalSyozoku, "0");
    EXPECT_FLOAT_EQ(d.Waku[size_t(p)].Width, width);

    // A block frame is no placement frame.
    const Integer steps = d.Undo.UndoCount;
    d.CurWaku = Integer(a);
    決定戦の所属を表示_Click(d);
    EXPECT_EQ(d.Undo.UndoCount, steps);
}

TEST_F(DisplayOptionsTest, BestXFillAppliesTheOppositeOfTheItemsCheck)
{
    const int f = block(8);
    const int g = block(8);
    decideAll(f);
    decideAll(g);
    for (int w : {f, g}) {
        // Style 3 is the normal box and style 7 the best-X box, so each row's StyleNo shows
        // whether it is filled.
        d.Waku[size_t(w)].NameBoxStyle = 3;
        d.Waku[size_t(w)].BestBoxStyle = 7;
    }
    d.CurWaku = Integer(f);
    // decideAll: champion 1, runner-up 5, semi-final losers 3 and 7.
    const std::set<int> best4{1, 3, 5, 7};
    auto styles = [&](int w, int n) {
        std::vector<Integer> out;
        for (int r = 1; r <= n; ++r) out.push_back(box(w, r).StyleNo);
        return out;
    };

    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("現在選択中の枠に対して、設定"), MsgResult::Cancel);
        // Both answers are queued together: the first click takes the Cancel, the second the Yes.
        ui.ExpectMsgBox(QStringLiteral("全ての枠に対して、設定"), MsgResult::Yes);
        const Integer level = d.Waku[size_t(f)].BestLevel;   // no item checked
        ベストX塗り_Click(d, 4);                             // Cancel: nothing changes
        EXPECT_EQ(d.Undo.UndoCount, 0);
        EXPECT_EQ(d.Waku[size_t(f)].BestLevel, level);
        ベストX塗り_Click(d, 4);
    }
    EXPECT_EQ(lastCaption(), "ベストX塗り");
    // With best 4, rows 1, 3, 5 and 7 get style 7 and the others keep 3. The every-frame answer
    // gives g the same styles and level.
    for (int r = 1; r <= 8; ++r) EXPECT_EQ(box(f, r).StyleNo, best4.count(r) ? 7 : 3) << r;
    EXPECT_EQ(styles(g, 8), styles(f, 8));
    EXPECT_EQ(d.Waku[size_t(g)].BestLevel, 4);

    // The page menu checks ベスト4 by the frame's best-X number; choosing the
    // item does the opposite of that check, whether the fill is on or off.
    struct Case {
        const char* what;
        Integer level;
        const char* fill;   // before
        bool checked;
        const char* after;   // the fill switch after choosing ベスト4
    };
    const Case cases[] = {
        {"best 4 filled", 4, "0", true, "1"},
        {"best 4 not filled", 4, "1", true, "1"},
        {"best 2 filled", 2, "0", false, "0"},
        {"best 2 not filled", 2, "1", false, "0"},
    };
    for (const Case& c : cases) {
        WakuRec& w = d.Waku[size_t(f)];
        w.BestLevel = c.level;
        w.BestBoxHidden = QString::fromLatin1(c.fill);
        // The boxes are repainted from the case's starting switch, so the check and the row 3
        // style begin consistent.
        NameBoxes_Apply(d, w.BestBoxStyle, w.BestBoxHidden, f);
        CanvasMenus m;
        PageMenu_Set(d, m);
        // Index 2 is the ベスト4 item. It is checked when BestLevel is 4, whatever the fill switch
        // says.
        EXPECT_EQ(m.ベストX塗り[2].Checked, c.checked) << c.what;   // items 1, 2, 4, ...
        {
            ScriptedUi ui;
            ui.ExpectMsgBox(QStringLiteral("現在選択中の枠に対して、") + (c.checked ? "解除" : "設定"), MsgResult::No);
            ベストX塗り_Click(d, 4);
        }
        EXPECT_EQ(w.BestLevel, 4) << c.what;
        EXPECT_EQ(w.BestBoxHidden, c.after) << c.what;
        // Row 3 is a semi-final loser, so it takes the best style only when the fill switch ends
        // at "0".
        EXPECT_EQ(box(f, 3).StyleNo, c.after == std::string_view("0") ? 7 : 3) << c.what;
    }
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("設定"), MsgResult::No);
        ベストX塗り_Click(d, 2);
    }
    // With ベスト2 only the champion (row 1) and the runner-up (row 5) keep style 7.
    for (int r = 1; r <= 8; ++r) EXPECT_EQ(box(f, r).StyleNo, r == 1 || r == 5 ? 7 : 3) << r;
    EXPECT_EQ(d.Waku[size_t(f)].BestLevel, 2);
}

TEST_F(DisplayOptionsTest, SingleNameBoxIsPaintedOrGivenBackItsNormalState)
{
    const int f = block(4);
    // These document-level styles, not the frame's, are what a single box is painted with or given
    // back.
    d.NameBoxStyle.Index = 3;
    d.BestBoxStyle.Index = 7;
    WakuRec& w = d.Waku[size_t(f)];
    w.BestBoxHidden = "1";
    w.NameBoxHidden = "1";
    d.CurWaku = Integer(f);
    // A name of spaces only counts as no name, so row 2's box stays shown when unpainted.
    setText(f, 2, ColNN, QStringLiteral("  "));   // spaces only: no name
    for (int r = 1; r <= 4; ++r) {
        box(f, r).StyleNo = 3;
        box(f, r).State = "0";
    }
    d.CurElem.Kind = "ON";
    d.CurElem.ElemNo = Integer(boxOf(f, 1));
    const QString question = QStringLiteral("ベストXの囲み枠を表示しないにチェックがついていますが、\n表示しますか？");
    {
        ScriptedUi ui;
        // Answering No to the hidden-best-box question leaves the box and the undo history
        // unchanged.
        ui.ExpectMsgBox(question, MsgResult::No);
        名前欄ベストX塗り_Click(d);
    }
    EXPECT_EQ(box(f, 1).StyleNo, 3);
    EXPECT_EQ(d.Undo.UndoCount, 0);
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(question, MsgResult::Yes);
        名前欄ベストX塗り_Click(d);
    }
    // Yes paints only this box with style 7 and shows it. The frame's BestBoxHidden switch stays
    // "1".
    EXPECT_EQ(box(f, 1).StyleNo, 7);
    EXPECT_EQ(box(f, 1).State, "0");
    EXPECT_EQ(w.BestBoxHidden, "1");
    EXPECT_EQ(lastCaption(), "名前欄ベストX塗り");

    // Unpainting: a named row's box hides, as the frame hides named rows' boxes;
    // a row without a name keeps its box shown.
    for (int row : {1, 2}) {
        box(f, row).StyleNo = 7;
        d.CurElem.ElemNo = Integer(boxOf(f, row));
        // Unpainting asks no question: the box returns to style 3 and hides only on a named row.
        ScriptedUi ui;
        名前欄ベストX塗り_Click(d);
        EXPECT_EQ(box(f, row).StyleNo, 3);
        EXPECT_EQ(box(f, row).State, row == 1 ? "1" : "0") << row;
    }
}
