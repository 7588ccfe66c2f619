// The preparation of the page picture's pop-up menus: the page menu from the
// current frame, page, clipboards and copy buffer, and the element and group
// menus from what lies under the press.
#include "CanvasFixture.h"

#include "canvas/PageMenu.h"
#include "commands/PlacementMenus.h"
#include "model/Indexes.h"
#include "schedule/NextRoundLine.h"

// The fixture keeps one CanvasMenus m for a whole case, so each PageMenu_Set or
// ContextMenu_Prepare call starts from whatever the previous call left in it.
class MenusTest : public CanvasTest {
protected:
    CanvasMenus m;
};

TEST_F(MenusTest, PageMenuFollowsTheCurrentFrameAndThePage)
{
    // After the row's name, entry count and level, each flag is the expected visibility of the
    // item it names; bar72 stands for the bar72_1 separator.
    struct Row {
        const char* what;
        Integer entries, level;
        bool secondFrameShown;
        bool 単語挿入, 枠切取, 枠削除, 選手一覧へ送る, 枠タイプ, 決勝の所属, 決定戦の所属, bar72;
    };
    const Row rows[] = {
        {"empty only frame", 0, 0, false, false, false, false, false, false, false, false, false},
        {"empty of two frames", 0, 0, true, false, false, true, false, false, false, false, false},
        {"block with entries", 4, 0, false, true, true, true, true, false, false, false, false},
        {"final frame", 2, 1, false, true, true, true, false, true, true, false, true},
        {"third-place frame", 2, 3, false, true, true, true, false, true, false, true, true},
    };
    for (const Row& r : rows) {
        // Frame 1 is the current frame; frame 2 counts as shown in state "0" and as hidden in
        // state "1".
        d.Waku[1].EntryCount = r.entries;
        d.Waku[1].Level = r.level;
        d.Waku[2].State = r.secondFrameShown ? "0" : "1";
        // The rows run on one m in order, so the final-frame row also proves that PageMenu_Set
        // hides items the block row had shown.
        PageMenu_Set(d, m);
        EXPECT_TRUE(m.枠挿入.Visible && m.bar53_1.Visible) << r.what;
        EXPECT_TRUE(m.枠サイズ.Visible && m.罫線挿入.Visible && m.bar52_2.Visible) << r.what;
        EXPECT_EQ(m.単語挿入.Visible, r.単語挿入) << r.what;
        EXPECT_EQ(m.枠切取.Visible, r.枠切取) << r.what;
        // Copy follows cut, bar52_1 shows when cut or delete does, and the best-X fill item and
        // its bar74 follow the send-to-list item.
        EXPECT_EQ(m.枠コピー.Visible, r.枠切取) << r.what;
        EXPECT_EQ(m.枠削除.Visible, r.枠削除) << r.what;
        EXPECT_EQ(m.bar52_1.Visible, r.枠切取 || r.枠削除) << r.what;
        EXPECT_EQ(m.選手一覧へ送る.Visible, r.選手一覧へ送る) << r.what;
        EXPECT_EQ(m.枠内ベストX塗り.Visible, r.選手一覧へ送る) << r.what;
        EXPECT_EQ(m.bar74.Visible, r.選手一覧へ送る) << r.what;
        EXPECT_EQ(m.枠タイプ.Visible, r.枠タイプ) << r.what;
        EXPECT_EQ(m.決勝の所属を表示.Visible, r.決勝の所属) << r.what;
        EXPECT_EQ(m.決定戦の所属を表示.Visible, r.決定戦の所属) << r.what;
        EXPECT_EQ(m.bar72_1.Visible, r.bar72) << r.what;
        // Final and deciding-match insertion never show on the page menu; the "OT" context menu
        // offers them in the decision-items case.
        EXPECT_FALSE(m.決勝戦挿入.Visible || m.決定戦挿入.Visible) << r.what;
    }

    // Without a current frame every frame rule fails.
    d.CurWaku = 0;
    PageMenu_Set(d, m);
    EXPECT_FALSE(m.枠サイズ.Visible || m.罫線挿入.Visible || m.単語挿入.Visible || m.枠タイプ.Visible);
    EXPECT_FALSE(m.ベストX塗り[0].Visible || m.ベストを送る[0].Visible);
    // The time text and the picture have no frame to belong to.
    EXPECT_FALSE(m.現在時刻挿入.Enabled || m.画像の挿入.Enabled);
    d.CurWaku = 1;
    PageMenu_Set(d, m);
    EXPECT_TRUE(m.現在時刻挿入.Enabled && m.画像の挿入.Enabled);
}

// Six entries with BestLevel 4 show best-X items 0 to 2 and check item 2, the one for best 4. A
// KTKakko of -1 checks the bracket option.
TEST_F(MenusTest, PageMenuChecksAndBuffers)
{
    d.Waku[1].EntryCount = 6;
    d.Waku[1].BestLevel = 4;
    d.Waku[1].Level = 1;
    d.Waku[1].FinalSyozoku = "1";
    d.Waku[1].RightToLeft = "1";
    d.Counts.KTKakko = -1;
    d.Waku[1].BackColor = d.Waku[2].BackColor = 0xFFFFFF;   // white: no background
    m.決定戦[2].Checked = true;
    PageMenu_Set(d, m);
    const bool shown[6] = {true, true, true, false, false, false};   // best 1, 2, 4 of 6 entries
    for (size_t j = 0; j < 6; ++j) {
        EXPECT_EQ(m.ベストX塗り[j].Visible, shown[j]) << j;
        EXPECT_EQ(m.ベストを送る[j].Visible, shown[j]) << j;
        EXPECT_EQ(m.ベストX塗り[j].Checked, j == 2) << j;
    }
    EXPECT_TRUE(m.ベストを送る[6].Visible);   // 全て送る is never touched
    EXPECT_TRUE(m.決勝の所属を表示.Checked);
    EXPECT_FALSE(m.決定戦の所属を表示.Checked);
    EXPECT_FALSE(m.決定戦[2].Checked || m.決定戦[2].Visible);
    EXPECT_TRUE(m.右から表示.Checked);
    EXPECT_TRUE(m.チーム名にカッコをつける.Checked);
    EXPECT_FALSE(m.シードの場合表示する.Checked);
    // With no frame clipboard, no copy index, no picture hook and only white frames, the paste and
    // background items stay off.
    EXPECT_FALSE(m.枠貼付.Visible || m.図貼付.Visible || m.コメント貼付.Visible || m.bar70.Visible);
    EXPECT_FALSE(m.背景削除1.Enabled || m.背景削除2.Visible);

    // Each paste item follows its own source: WakuClip for frames, the Clipboard_HasPicture hook
    // for pictures and CopyIdx for comments. bar52_1 shows with the frame paste even after frame 1
    // loses its entries.
    d.Canvas.WakuClip = 2;
    d.Canvas.CopyIdx = 3;
    d.Hooks.Clipboard_HasPicture = [] { return true; };
    d.Waku[2].BackColor = 0xFF;   // a coloured frame is a page background
    d.Waku[1].EntryCount = 0;
    PageMenu_Set(d, m);
    EXPECT_TRUE(m.枠貼付.Visible && m.bar52_1.Visible);
    EXPECT_TRUE(m.図貼付.Visible);
    EXPECT_TRUE(m.コメント貼付.Visible && m.bar70.Visible);
    EXPECT_TRUE(m.背景削除1.Enabled && m.背景削除2.Visible);
}

// Each hit code maps to one menu. The BV box and TD share the text menu, GV and GB share the
// line-group menu, and TK and OT share the page menu.
TEST_F(MenusTest, TheMenuOfEachCodeAndItsTextRules)
{
    const struct {
        const char* code;
        CanvasMenu menu;
    } choice[] = {
        {"ON", CanvasMenu::名前編集},
        {"L2", CanvasMenu::罫線右ボタン},
        {"BL", CanvasMenu::罫線右ボタン},
        {"TY", CanvasMenu::テキストコメント編集},
        {"BV", CanvasMenu::テキストコメント編集},
        {"TD", CanvasMenu::テキストコメント編集},
        {"GT", CanvasMenu::グループ編集},
        {"GV", CanvasMenu::罫線グループ編集},
        {"GB", CanvasMenu::罫線グループ編集},
        {"P ", CanvasMenu::画像編集},
        {"TK", CanvasMenu::用紙編集},
        {"OT", CanvasMenu::用紙編集},
    };
    for (const auto& c : choice) EXPECT_EQ(ContextMenu_Prepare(d, m, c.code), c.menu) << c.code;

    // Each row sets the hit text and states whether copy, delete, placement and the winner items
    // are expected; Enabled is compared only when the item is shown.
    struct Row {
        const char* code;
        const char* text;
        bool copyShown, copyOn, deleteShown, deleteOn, placementShown, winnerItems;
    };
    // A blank text keeps copy and delete visible but disabled. Only CT and BT offer copy, TM, BT
    // and TD hide placement, and only the BV box shows the winner items.
    const Row rows[] = {
        {"CT", "コメント", true, true, true, true, true, false},
        {"CT", "  ", true, false, true, false, true, false},   // blank: shown, not usable
        {"TP", "3-1", false, true, true, true, true, false},
        {"TM", "10:30", false, true, true, true, false, false},
        {"BT", "5/3", true, true, true, true, false, false},
        {"BV", "", false, false, false, false, true, true},
        {"TD", "", false, false, true, false, false, false},
    };
    for (const Row& r : rows) {
        d.Canvas.HitText.Text = r.text;
        d.Canvas.HitText.Placement = "1";
        ContextMenu_Prepare(d, m, r.code);
        EXPECT_EQ(m.コメントコピー.Visible, r.copyShown) << r.code;
        if (r.copyShown) EXPECT_EQ(m.コメントコピー.Enabled, r.copyOn) << r.code;
        EXPECT_EQ(m.コメント削除.Visible, r.deleteShown) << r.code;
        if (r.deleteShown) EXPECT_EQ(m.コメント削除.Enabled, r.deleteOn) << r.code;
        EXPECT_EQ(m.テキスト文字配置.Visible, r.placementShown) << r.code;
        EXPECT_EQ(m.優勝者削除.Visible, r.winnerItems) << r.code;
        EXPECT_EQ(m.編集と向き.Visible, r.winnerItems) << r.code;
    }
}

TEST_F(MenusTest, PlacementChecksFollowTheTextUnderThePress)
{
    const struct {
        const char* placement;
        size_t checked;
    } cases[] = {{"5", 5}, {"0", 0}, {"9", 3}, {"", 3}};
    for (const auto& c : cases) {
        d.Canvas.HitText.Placement = c.placement;
        ContextMenu_Prepare(d, m, "TO");
        for (size_t j = 0; j < 6; ++j) EXPECT_EQ(m.テキスト配置[j].Checked, j == c.checked) << c.placement;
    }
    EXPECT_FALSE(m.テキスト配置[2].Visible || m.テキスト配置[4].Visible);   // "なし" stays hidden

    // A winner box checks by its winner text.
    TextItem& tv = text(2, "TV", 1, 0, 0, 100, 100);
    // Link 2 matches HitLine.FirstRow 2, so the BV box checks the placement "1" of its TV text.
    tv.Link = 2;
    tv.Placement = "1";
    d.Canvas.HitLine.Kind = "BV";
    d.Canvas.HitLine.Waku = 1;
    d.Canvas.HitLine.FirstRow = 2;
    d.CurElem.Kind = "BV";
    ContextMenu_Prepare(d, m, "BV");
    EXPECT_TRUE(m.テキスト配置[1].Checked);

    // A name box: the placement of its row's name, and the best-X check by its style.
    TextItem& nn = text(1, "NN", 1, 0, 0, 100, 100);
    nn.Row = 3;
    nn.Placement = "4";
    // The name index is rebuilt so that the NN text of row 3 can be found from HitLine.Row.
    Index_NameItems(d);
    d.Canvas.HitLine.Row = 3;
    // The best-X fill check is off for the plain name-box style and on for the style number one
    // past it.
    d.Canvas.HitLine.StyleNo = d.NameBoxStyle.Index;
    ContextMenu_Prepare(d, m, "ON");
    EXPECT_TRUE(m.名前配置[4].Checked);
    EXPECT_FALSE(m.名前配置[3].Checked);
    EXPECT_FALSE(m.名前欄ベストX塗り.Checked);
    d.Canvas.HitLine.StyleNo = d.NameBoxStyle.Index + 1;
    ContextMenu_Prepare(d, m, "ON");
    EXPECT_TRUE(m.名前欄ベストX塗り.Checked);
}

// Two first-round lines of frame 1 (rows 1 and 2, round 1) joined into the
// round-2 line L2 and carried on by the round-2 line L3.
class LineMenusTest : public MenusTest {
protected:
    // All three lines go into frame 1, which has three left rounds. first ends on side "L" and
    // second on "R", so the pair sits on opposite sides for the align case.
    LineMenusTest()
    {
        d.Waku[1].RoundsL = 3;
        first = &line(1, "L1", 1, 0, 100, 300, 0);
        first->RowList = "1,";
        first->FirstRow = 1;
        first->StepCount = 1;
        LineItem& second = line(1, "L1", 1, 0, 300, 300, 0);
        second.RowList = "2,";
        second.FirstRow = 2;
        second.StepCount = 1;
        second.Side = "R";
        LineItem& next = line(1, "L3", 1, 300, 200, 300, 0);
        next.RowList = "1,2,";
        next.FirstRow = 1;
        next.StepCount = 2;
        // The pointer is read again from d.LnItem once all three lines are in, so it does not rest
        // on a reference held across later additions.
        first = &d.LnItem[1];
        first->Side = "L";
        Index_Lines(d);
    }
    // Entry 0 of SelList is a blank placeholder, the members follow from 1, and SelCount is set to
    // the member count.
    void select(std::initializer_list<std::pair<const char*, Integer>> members)
    {
        d.SelList.assign(1, SelEntry{});
        for (auto [kind, no] : members) {
            SelEntry e;
            e.Kind = kind;
            e.ElemNo = no;
            d.SelList.push_back(e);
        }
        d.SelCount = Integer(members.size());
    }
    LineItem* first = nullptr;
};

// The winner item shows while no L2 line covers row 1. Once such a line is added and indexed, the
// item hides, and an "L5" code never shows it.
TEST_F(LineMenusTest, TheWinnerItemIsOfferedForALineThatNoJoiningLineContinues)
{
    d.Canvas.HitLine = *first;
    ContextMenu_Prepare(d, m, "L1");
    EXPECT_TRUE(m.優勝者表示.Visible);
    LineItem& joined = line(1, "L2", 1, 0, 0, 0, 0);
    joined.RowList = "1,";
    joined.StepCount = 1;
    Index_Lines(d);
    ContextMenu_Prepare(d, m, "L1");
    EXPECT_FALSE(m.優勝者表示.Visible);
    ContextMenu_Prepare(d, m, "L5");
    EXPECT_FALSE(m.優勝者表示.Visible);
}

TEST_F(LineMenusTest, GroupMenusOfferNumberingForALineWithItsNextRoundAndAlignOppositeTopLines)
{
    // Two round-1 lines are not a next-round pair. L1 row 2 together with L3, whose rows 1,2
    // include it at step 2, is one.
    select({{"L1", 1}, {"L1", 2}});
    EXPECT_FALSE(Sel_HasNextRoundLine(d));
    select({{"L1", 2}, {"L3", 3}});
    EXPECT_TRUE(Sel_HasNextRoundLine(d));
    // For that pair "GL" enables in-line numbering but not aligning, and "GB" leaves numbering
    // off.
    ContextMenu_Prepare(d, m, "GL");
    EXPECT_TRUE(m.罫線内試合番号.Enabled);
    EXPECT_FALSE(m.罫線の位置を揃える.Enabled);
    ContextMenu_Prepare(d, m, "GB");
    EXPECT_FALSE(m.罫線内試合番号.Enabled);

    // Aligning needs top lines on opposite sides. BV boxes paired with L1 row 1 (side L) and L1
    // row 2 (side R) enable it; with both lines on L it stays off.
    select({{"BV", 1}, {"L1", 1}, {"BV", 2}, {"L1", 2}});
    ContextMenu_Prepare(d, m, "GV");
    EXPECT_TRUE(m.罫線の位置を揃える.Enabled);
    EXPECT_FALSE(m.罫線内試合番号.Enabled);
    d.LnItem[2].Side = "L";   // both on one side
    ContextMenu_Prepare(d, m, "GV");
    EXPECT_FALSE(m.罫線の位置を揃える.Enabled);

    // The copy is offered for a "GO" group alone: the paste copies texts only.
    const struct {
        const char* code;
        bool font, copy, numbering, lineStyle;
    } groups[] = {
        {"GO", true, true, false, false},
        {"GP", true, false, false, false},
        {"GC", false, false, false, false},
        {"G5", false, false, false, true},
    };
    // The font item shows for GO and GP, the copy only for GO and the added-line style only for
    // G5; no group shows comment numbering or barA2.
    for (const auto& g : groups) {
        ContextMenu_Prepare(d, m, g.code);
        EXPECT_EQ(m.GroupFont.Visible, g.font) << g.code;
        EXPECT_EQ(m.グループコピー.Visible, g.copy) << g.code;
        EXPECT_EQ(m.コメント内試合番号.Visible, g.numbering) << g.code;
        EXPECT_EQ(m.追加罫線プロパティ.Visible, g.lineStyle) << g.code;
        EXPECT_FALSE(m.barA2.Visible) << g.code;
    }
}

// Frame 1 is the page's block frame, with six entries in group 1, while the empty frame 2 is
// current. Of the four deciding-match items only the first is enabled.
TEST_F(MenusTest, DecisionItemsFollowTheBlockFrameOfThePage)
{
    d.Waku[1].EntryCount = 6;
    d.Waku[1].GroupId = 1;
    d.Waku[2].EntryCount = 0;
    d.CurWaku = 2;
    ContextMenu_Prepare(d, m, "OT");
    EXPECT_TRUE(m.決勝戦挿入.Visible && m.決定戦挿入.Visible);
    const bool enabled[4] = {true, false, false, false};
    for (size_t j = 0; j < 4; ++j) {
        EXPECT_TRUE(m.決定戦[j].Visible) << j;
        EXPECT_EQ(m.決定戦[j].Enabled, enabled[j]) << j;
    }
    // A 3rd-place frame of the group checks its item; the check does not stay
    // once the page's block frame belongs to a group without one.
    const Integer third = fx::AddWaku(d, 1, 2);
    d.Waku[size_t(third)].GroupId = 1;
    d.Waku[size_t(third)].Level = 3;
    ContextMenu_Prepare(d, m, "OT");
    EXPECT_TRUE(m.決定戦[0].Checked);
    d.Waku[1].GroupId = 2;
    ContextMenu_Prepare(d, m, "OT");
    EXPECT_FALSE(m.決定戦[0].Checked);
    d.Waku[1].GroupId = 1;
    ContextMenu_Prepare(d, m, "OT");
    d.Waku[1].EntryCount = 1;   // a block of one entry is no block frame for them
    ContextMenu_Prepare(d, m, "OT");
    EXPECT_FALSE(m.決勝戦挿入.Visible || m.決定戦[0].Visible || m.決定戦[0].Checked);

    PictureItem& p = fx::AddPicture(d, 1, 1);
    p.W = p.H = 10;
    ContextMenu_Prepare(d, m, "P ");
    EXPECT_TRUE(m.画像削除.Visible);
}
