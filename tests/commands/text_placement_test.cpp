// Text placement: the name texts of whole frames through the Format menu, one
// name row and one single text through the pop-up menus; frame codes, the
// strike-outs fitted to the new code, re-anchored match numbers, menu checks,
// Cancel and the undo caption.
#include "CommandFixture.h"
#include "../support/ScriptedUi.h"

#include "shell/Form1State.h"
#include "shell/MenuState.h"
#include "commands/TextPlacement.h"
#include "layout/StrikeLines.h"
#include "layout/TextAnchor.h"
#include "model/Undo.h"
#include "render/DisplayFlags.h"

#include <functional>

namespace {

class TextPlacementTest : public CommandTest {
protected:
    QString code(int f, int row, int col)
    {
        const int i = d.NameIndex.Get(f, row, col);
        return i > 0 ? d.NameItem[size_t(i)].Placement : QStringLiteral("<none>");
    }
    void pressRow(int f, int row)
    {
        d.Canvas.HitLine = LineItem{};
        d.Canvas.HitLine.Row = Integer(row);
        d.Canvas.HitLine.Waku = Integer(f);
    }
    int checkedItem() const
    {
        for (size_t i = 0; i < s.配置.size(); ++i)
            if (s.配置[i].Checked) return int(i);
        return -1;
    }
};

}   // namespace

TEST_F(TextPlacementTest, FrameCodesMapInnerAndOuterOnVerticalFramesAndLeaveEntryNumbers)
{
    struct Case {
        const char* type;
        int index;
        const char* stored;
    };
    const Case cases[] = {{"2", 2, "2"}, {"2", 4, "4"}, {"1", 2, "0"}, {"1", 4, "5"}, {"1", 1, "1"}, {"2", 5, "5"}};
    block(2);   // a second live frame: the scope is asked
    for (const Case& c : cases) {
        const int f = block(4);
        d.Waku[size_t(f)].Type = c.type;
        const int ni = d.NameIndex.Get(f, 1, ColNI);
        ASSERT_GT(ni, 0);
        d.NameItem[size_t(ni)].Placement = "1";
        select(f);
        {
            ScriptedUi ui;
            ui.ExpectMsgBox(QStringLiteral("現在選択中の枠に対して、処理する"), MsgResult::No);
            配置_Click(d, s, c.index);
        }
        EXPECT_EQ(d.Waku[size_t(f)].Placement, c.stored) << c.type << " " << c.index;
        for (int row = 1; row <= 4; ++row)
            for (int col : {int(ColNN), int(ColNS), int(ColNO)})
                if (d.NameIndex.Get(f, row, col) > 0) EXPECT_EQ(code(f, row, col), c.stored) << c.type << c.index;
        EXPECT_EQ(d.NameItem[size_t(ni)].Placement, "1");
        EXPECT_EQ(checkedItem(), c.index);
        EXPECT_EQ(lastCaption(), "文字配置");
        EXPECT_TRUE(s.Enabled);
        d.Waku[size_t(f)].State = "2";   // the next case works on a frame of its own
    }
}

TEST_F(TextPlacementTest, FrameScopeCancelAndEveryFrame)
{
    const int f = block(4);
    const int g = block(2);
    select(f);
    ASSERT_EQ(checkedItem(), 0);
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("全ての枠に対して、処理する"), MsgResult::Cancel);
        配置_Click(d, s, 5);
    }
    EXPECT_EQ(d.Waku[size_t(f)].Placement, "0");
    EXPECT_EQ(code(f, 1, ColNN), "0");
    EXPECT_EQ(checkedItem(), 0);
    EXPECT_EQ(d.Undo.UndoCount, 0);
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("全ての枠に対して、"), MsgResult::Yes);
        配置_Click(d, s, 1);
    }
    for (int w : {f, g}) {
        EXPECT_EQ(d.Waku[size_t(w)].Placement, "1");
        EXPECT_EQ(code(w, 1, ColNN), "1");
    }
    // The menu shows each frame's code as it becomes current.
    d.Waku[size_t(g)].Placement = "3";
    select(g);
    EXPECT_EQ(checkedItem(), 3);
}

TEST_F(TextPlacementTest, StrikeOutsFollowTheNewCode)
{
    const int f = block(2);
    d.Waku[size_t(f)].StrikeShown = -1;
    TextItem& mark = addText(d.TpItem, 5, "TP", f, QStringLiteral("ｷ"));
    mark.Row = 1;
    select(f);
    Waku_PlaceNames(d, f);
    const int nn = d.NameIndex.Get(f, 1, ColNN);
    const TextItem name = d.NameItem[size_t(nn)];
    const Single textWidth = 4 * 100;   // "F1-1": four half-width characters
    auto strikeOf = [&]() -> const LineItem* {
        for (int i = 1; i <= d.Counts.LineCounts[4]; ++i) {
            const LineItem& l = d.LjItem[size_t(i)];
            if (l.Row == 1 && l.Waku == f && qAbs(l.Y - (name.Y + name.H / 2)) < 0.01f && l.State != "2") return &l;
        }
        return nullptr;
    };
    ASSERT_NE(strikeOf(), nullptr);
    EXPECT_NEAR(strikeOf()->X, name.X, kTol);
    配置_Click(d, s, 5);   // a single frame: no question
    ASSERT_NE(strikeOf(), nullptr);
    EXPECT_NEAR(strikeOf()->X, name.X + name.W - textWidth, kTol);
    EXPECT_NEAR(strikeOf()->dX, textWidth, kTol);
}

TEST_F(TextPlacementTest, NameRowTakesTheCodeOnceForTheFrame)
{
    const int f = block(4);
    select(f);
    pressRow(f, 2);
    名前配置_Click(d, 5);
    EXPECT_EQ(d.Waku[size_t(f)].Placement, "5");
    for (int row = 1; row <= 4; ++row)
        for (int col : {int(ColNN), int(ColNS), int(ColNO)})
            if (d.NameIndex.Get(f, row, col) > 0) EXPECT_EQ(code(f, row, col), row == 2 ? "5" : "0") << row;
    EXPECT_EQ(lastCaption(), "文字配置");
    // The frame's code already is 5: another row still takes it, since its
    // own name text has another code; asking again changes nothing.
    pressRow(f, 3);
    名前配置_Click(d, 5);
    EXPECT_EQ(code(f, 3, ColNN), "5");
    EXPECT_EQ(lastCaption(), "文字配置");
    const Integer steps = d.Undo.UndoCount;
    名前配置_Click(d, 5);
    EXPECT_EQ(d.Undo.UndoCount, steps);
    // Another code applies; no mapping by frame type here.
    d.Waku[size_t(f)].Type = "1";
    名前配置_Click(d, 2);
    EXPECT_EQ(code(f, 3, ColNN), "2");
    EXPECT_EQ(d.Waku[size_t(f)].Placement, "2");
}

TEST_F(TextPlacementTest, SingleTextsByKind)
{
    const int f = block(4);
    select(f);
    TextItem& number = addText(d.ToItem, 3, "TO", f, QStringLiteral("1"));
    number.Round = 1;
    number.Row = 1;
    number.W = 100;
    number.H = 200;
    TextItem anchored = number;
    Text_Anchor(d, anchored, f);
    number.X = number.Y = 0;
    addText(d.CtItem, 6, "CT", f, QStringLiteral("コメント"));
    addText(d.TmItem, 10, "TM", f, QStringLiteral("12:00"));
    addText(d.TpItem, 5, "TP", f, QStringLiteral("3"));
    // The winner box on top of the bracket and its winner text.
    int box = 0;
    for (int i = 1; i <= d.Counts.LineCounts[2]; ++i)
        if (d.BvItem[size_t(i)].Waku == f && d.BvItem[size_t(i)].State != "2") box = i;
    ASSERT_GT(box, 0);
    const auto winner = Box_FindText(d, d.BvItem[size_t(box)]);
    ASSERT_TRUE(winner);

    struct Case {
        const char* kind;
        int elem;
        int index;
        std::function<QString()> placed;
    };
    const std::vector<Case> cases = {
        {"TO", 1, 1, [&] { return d.ToItem[1].Placement; }},
        {"CT", 1, 5, [&] { return d.CtItem[1].Placement; }},
        {"TM", 1, 1, [&] { return d.TmItem[1].Placement; }},
        {"TP", 1, 5, [&] { return d.TpItem[1].Placement; }},
        {"BV", box, 1, [&] { return d.TvItem[size_t(*winner)].Placement; }},
    };
    for (const Case& c : cases) {
        d.CurElem.Kind = c.kind;
        d.CurElem.ElemNo = Integer(c.elem);
        d.Canvas.HitLine = d.BvItem[size_t(box)];
        const Integer steps = d.Undo.UndoCount;
        テキスト配置_Click(d, c.index);
        EXPECT_EQ(c.placed(), QString::number(c.index)) << c.kind;
        EXPECT_EQ(d.Waku[size_t(f)].Placement, QString::number(c.index));
        EXPECT_EQ(d.Undo.UndoCount, steps + 1) << c.kind;
        EXPECT_EQ(lastCaption(), "文字配置");
        d.Waku[size_t(f)].Placement = "0";
    }
    // The match number stands at its match again.
    EXPECT_NEAR(d.ToItem[1].X, anchored.X, kTol);
    EXPECT_NEAR(d.ToItem[1].Y, anchored.Y, kTol);

    // The frame's code is 5 and the comment's own code 0: 右詰 gives the
    // comment 5; the code it already has changes nothing and records nothing.
    d.CurElem.Kind = "CT";
    d.CurElem.ElemNo = 1;
    d.Waku[size_t(f)].Placement = "5";
    d.CtItem[1].Placement = "0";
    Integer steps = d.Undo.UndoCount;
    テキスト配置_Click(d, 5);
    EXPECT_EQ(d.CtItem[1].Placement, "5");
    EXPECT_EQ(d.Undo.UndoCount, steps + 1);
    EXPECT_EQ(lastCaption(), "文字配置");
    steps = d.Undo.UndoCount;
    テキスト配置_Click(d, 5);
    EXPECT_EQ(d.Undo.UndoCount, steps);
    // A winner box compares its winner text's code.
    d.CurElem.Kind = "BV";
    d.CurElem.ElemNo = Integer(box);
    d.TvItem[size_t(*winner)].Placement = "1";
    テキスト配置_Click(d, 1);
    EXPECT_EQ(d.Undo.UndoCount, steps);
}
