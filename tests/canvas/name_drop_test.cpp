// Names dropped on the bracket: a player-list row dropped onto a name box
// (filling it or exchanging players), a name box dragged with Alt onto
// another (exchanged within a frame, copied into another frame), and the
// name-box outline that follows a list drag over the page.
#include "../layout/LayoutFixture.h"
#include "../support/ScriptedUi.h"

#include "canvas/Drop.h"
#include "canvas/NameDrop.h"
#include "canvas/Press.h"
#include "canvas/Track.h"
#include "entries/list/PlayerList.h"
#include "layout/Roster.h"
#include "model/Indexes.h"
#include "model/Undo.h"

class NameDropTest : public LayoutTest {
protected:
    NameDropTest()
    {
        d.Undo.UndoGrid.Resize(3, 7);
        L.InstallHooks();
        L.Form_Load();
        d.View.FormOpen[7] = 1;
        d.Hooks.Page_Redraw = [this] { ++redraws; };
        // Two frames of 8 empty rows on page 1, side by side.
        addFrame({.x = 1000, .y = 2000, .w = 5000, .h = 4000, .entries = 8, .roundsL = 3, .roundsR = 3, .levels = 4});
        addFrame({.x = 7000,
            .y = 2000,
            .w = 5000,
            .h = 4000,
            .entries = 8,
            .firstEntry = 9,
            .roundsL = 3,
            .roundsR = 3,
            .levels = 4});
        for (int f : {1, 2}) d.Waku[size_t(f)].NameBoxHidden = "0";
        Roster_Redim(d, 16);
        Roster_ToWaku(d, 1, 1, 2);
        Index_NameItems(d);
        d.Counts.PageCount = 1;
        d.CurPage = 1;
        d.CurWaku = 1;
    }
    ~NameDropTest() override { Undo_Close(d); }

    TextItem& text(int f, int row, int col) { return d.NameItem[size_t(d.NameIndex.Get(f, row, col))]; }
    LineItem& box(int f, int row) { return d.OnItem[size_t(d.NameIndex.Get(f, row, ColON))]; }
    // The middle of a row's name box.
    std::pair<Single, Single> at(int f, int row)
    {
        const LineItem& b = box(f, row);
        return {Single(b.X + b.dX / 2), Single(b.Y + b.dY / 2)};
    }
    void fill(int f, int row, const QString& name, const QString& aff, const QString& other = QString())
    {
        text(f, row, ColNN).Text = name;
        text(f, row, ColNS).Text = aff;
        text(f, row, ColNO).Text = other;
    }
    // One list row: No, name, affiliation, seed, other, team members.
    void listRow(const QStringList& cells)
    {
        L.NameGrid.SetRows(3);
        for (int c = 1; c <= 6; ++c) L.NameGrid.SetText(1, c, cells.value(c - 1));
        L.ReNumber();
        L.NameGrid.Row = 1;
    }
    bool listDrop(int f, int row)
    {
        d.Canvas.DragMode = "ND";
        const auto [x, y] = at(f, row);
        return 用紙_DragDrop(d, DragSource::NameGrid, x, y, DropData{.List = &L});
    }
    // A name box pressed with Alt and dropped onto another.
    bool altMove(int sf, int sr, int tf, int tr)
    {
        const auto [x, y] = at(sf, sr);
        CanvasMenus m;
        EXPECT_EQ(用紙_MouseDown(d, m, 1, 4, x, y).Drag, DragSource::用紙);
        const auto [tx, ty] = at(tf, tr);
        return 用紙_DragDrop(d, DragSource::用紙, tx, ty);
    }
    int undoSteps() const { return d.Undo.UndoCount; }
    QString lastCaption() const { return d.Undo.UndoCaption[size_t(d.Undo.UndoCount)]; }

    PlayerList L{d};
    int redraws = 0;
};

TEST_F(NameDropTest, AListRowFillsAnEmptyBoxAndLeavesTheList)
{
    listRow({"", "山田", "東高", "", "2年", ""});
    L.UndoNo = 3;
    L.CmdUndoEnabled = true;
    ASSERT_TRUE(listDrop(1, 5));
    EXPECT_EQ(text(1, 5, ColNN).Text, "山田");
    EXPECT_EQ(text(1, 5, ColNS).Text, "(東高)");
    EXPECT_EQ(text(1, 5, ColNO).Text, "2年");
    EXPECT_EQ(L.NameGrid.Rows(), 2);   // the row left the list
    EXPECT_EQ(L.UndoNo, 0);
    EXPECT_FALSE(L.CmdUndoEnabled);
    EXPECT_TRUE(L.Label1.startsWith("入力数=0"));
    EXPECT_EQ(d.CurWaku, 1);
    EXPECT_TRUE(d.Canvas.DragMode.isEmpty());
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(lastCaption(), "名前ドロップ");
    EXPECT_EQ(redraws, 1);
}

TEST_F(NameDropTest, AListRowOnANamedBoxExchangesThePlayers)
{
    fill(1, 5, "佐藤", "(西高)", "3年");
    text(1, 5, ColNI).Text = "5";
    text(1, 5, ColNI).Round = 2;   // seed
    listRow({"77", "山田", "東高", "1", "2年", "甲・乙"});
    ASSERT_TRUE(listDrop(1, 5));
    EXPECT_EQ(text(1, 5, ColNN).Text, "山田");
    EXPECT_EQ(text(1, 5, ColNS).Text, "(東高)");
    EXPECT_EQ(text(1, 5, ColNO).Text, "2年");
    EXPECT_EQ(text(1, 5, ColNI).Text, "5");   // numbers and seeds stay
    EXPECT_EQ(text(1, 5, ColNI).Round, 2);
    ASSERT_EQ(L.NameGrid.Rows(), 3);   // the list row stays, with the box's player
    EXPECT_EQ(L.NameGrid.Text(1, RcName), "佐藤");
    EXPECT_EQ(L.NameGrid.Text(1, RcSyozoku), "(西高)");
    EXPECT_EQ(L.NameGrid.Text(1, RcOther), "3年");
    EXPECT_EQ(L.NameGrid.Text(1, RcNo), "77");
    EXPECT_EQ(L.NameGrid.Text(1, RcSeed), "1");
    EXPECT_EQ(L.NameGrid.Text(1, RcMember), "甲・乙");   // the row has no team members to give
    EXPECT_EQ(lastCaption(), "名前ドロップ");

    // A row with team members exchanges them; blanks count as a name.
    d.MemberList.resize(2);
    d.MemberList[1] = "丙・丁";
    d.Counts.MemberCount = 1;
    text(1, 6, ColNI).MemberNo = 1;
    text(1, 6, ColNN).Text = "  ";
    ASSERT_TRUE(listDrop(1, 6));
    EXPECT_EQ(text(1, 6, ColNN).Text, "佐藤");
    EXPECT_EQ(d.MemberList[1], "甲・乙");
    EXPECT_EQ(L.NameGrid.Text(1, RcMember), "丙・丁");
    EXPECT_EQ(L.NameGrid.Text(1, RcName), "  ");
    EXPECT_EQ(undoSteps(), 2);
}

TEST_F(NameDropTest, AListDropBesideEveryBoxChangesNothingButTheListsUndo)
{
    listRow({"", "山田", "東高", "", "", ""});
    L.UndoNo = 2;
    L.CmdUndoEnabled = true;
    d.Canvas.DragMode = "ND";
    EXPECT_FALSE(用紙_DragDrop(d, DragSource::NameGrid, 500, 500, DropData{.List = &L}));
    EXPECT_EQ(L.NameGrid.Rows(), 3);
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(L.UndoNo, 0);
    EXPECT_FALSE(L.CmdUndoEnabled);
    EXPECT_EQ(d.Canvas.DragMode, "ND");
    // Without the list the drop does nothing at all.
    EXPECT_FALSE(用紙_DragDrop(d, DragSource::NameGrid, at(1, 1).first, at(1, 1).second));
    EXPECT_EQ(text(1, 1, ColNN).Text, "");
}

TEST_F(NameDropTest, ANameDraggedOverThePageOutlinesTheBoxUnderThePointer)
{
    d.Canvas.DragMode = "ND";
    const auto [x, y] = at(2, 3);
    EXPECT_TRUE(用紙_DragOver(d, x, y));
    EXPECT_EQ(d.CurWaku, 2);
    EXPECT_EQ(d.CurElem.Kind, "ON");
    EXPECT_EQ(d.CurElem.Row, 3);
    ASSERT_FALSE(d.View.Unt.empty());
    EXPECT_TRUE(d.View.Unt[0].Visible);
    const ShapeRect before = d.View.Unt[0];
    用紙_DragOver(d, 500, 500);   // beside every box: the outline stays
    EXPECT_FLOAT_EQ(d.View.Unt[0].Top, before.Top);
    EXPECT_EQ(d.CurWaku, 2);
    EXPECT_EQ(redraws, 0);
}

TEST_F(NameDropTest, AnAltDragWithinAFrameExchangesThePlayersAndKeepsTheNumbers)
{
    fill(1, 2, "山田", "(東高)", "a");
    fill(1, 6, "佐藤", "(西高)", "b");
    text(1, 2, ColNI).Text = "2";
    text(1, 6, ColNI).Text = "6";
    text(1, 2, ColNI).Round = 1;
    text(1, 2, ColNI).MemberNo = 4;
    ASSERT_TRUE(altMove(1, 2, 1, 6));
    EXPECT_EQ(text(1, 2, ColNN).Text, "佐藤");
    EXPECT_EQ(text(1, 2, ColNS).Text, "(西高)");
    EXPECT_EQ(text(1, 2, ColNO).Text, "b");
    EXPECT_EQ(text(1, 6, ColNN).Text, "山田");
    EXPECT_EQ(text(1, 6, ColNO).Text, "a");
    EXPECT_EQ(text(1, 2, ColNI).Text, "2");
    EXPECT_EQ(text(1, 2, ColNI).Round, 1);
    EXPECT_EQ(text(1, 2, ColNI).MemberNo, 0);
    EXPECT_EQ(text(1, 6, ColNI).MemberNo, 4);
    EXPECT_EQ(lastCaption(), "名前ドロップ");
    EXPECT_TRUE(d.Canvas.DragMode.isEmpty());

    // Let go where it was pressed: nothing.
    const auto [x, y] = at(1, 2);
    CanvasMenus m;
    用紙_MouseDown(d, m, 1, 4, x, y);
    EXPECT_FALSE(用紙_DragDrop(d, DragSource::用紙, x, y));
    EXPECT_EQ(undoSteps(), 1);
}

TEST_F(NameDropTest, AnAltDragIntoAnotherFrameCopiesTheRowAskingBeforeOverwriting)
{
    d.Waku[2].KakkoOpt = 0;
    fill(1, 3, "山田", "東高", "a");
    text(1, 3, ColNI).Text = "3";
    d.MemberList.resize(2);
    d.MemberList[1] = "甲・乙";
    d.Counts.MemberCount = 1;
    text(1, 3, ColNI).MemberNo = 1;
    fill(2, 4, "佐藤", "(西高)");
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("上書きしますか？", MsgResult::Cancel);
        EXPECT_FALSE(altMove(1, 3, 2, 4));
    }
    EXPECT_EQ(text(2, 4, ColNN).Text, "佐藤");
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_EQ(redraws, 0);
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("上書きしますか？", MsgResult::OK);
        EXPECT_TRUE(altMove(1, 3, 2, 4));
    }
    EXPECT_EQ(text(2, 4, ColNN).Text, "山田");
    EXPECT_EQ(text(2, 4, ColNS).Text, "(東高)");
    EXPECT_EQ(text(2, 4, ColNO).Text, "a");
    EXPECT_EQ(text(2, 4, ColNI).Text, "3");
    ASSERT_EQ(text(2, 4, ColNI).MemberNo, 2);   // a team-member entry of its own
    EXPECT_EQ(d.MemberList[2], "甲・乙");
    EXPECT_EQ(text(1, 3, ColNN).Text, "山田");   // the source keeps its player
    EXPECT_EQ(d.CurWaku, 2);
    EXPECT_EQ(lastCaption(), "名前ドロップ");

    // A target of blanks is overwritten without a question; a source without
    // team members leaves none behind in the target.
    fill(1, 5, "鈴木", "");
    text(2, 6, ColNN).Text = " ";
    d.MemberList.resize(3);
    d.MemberList[2] = "古い";
    d.Counts.MemberCount = 2;
    text(2, 6, ColNI).MemberNo = 2;
    {
        ScriptedUi ui;
        EXPECT_TRUE(altMove(1, 5, 2, 6));
    }
    EXPECT_EQ(text(2, 6, ColNN).Text, "鈴木");
    EXPECT_EQ(d.MemberList[2], "");
    EXPECT_EQ(undoSteps(), 2);
}

TEST_F(NameDropTest, EachBoxFollowsItsOwnFramesNameBoxOption)
{
    d.Waku[1].NameBoxHidden = "0";
    d.Waku[2].NameBoxHidden = "1";
    fill(2, 1, "山田", "");
    fill(2, 2, "", "");
    ASSERT_TRUE(altMove(2, 1, 2, 2));   // the filled row hides its box, the emptied shows it
    EXPECT_EQ(box(2, 2).State, "1");
    EXPECT_EQ(box(2, 1).State, "0");
    // Copied from frame 2 into frame 1: the source box keeps frame 2's rule.
    ASSERT_TRUE(altMove(2, 2, 1, 7));
    EXPECT_EQ(box(1, 7).State, "0");
    EXPECT_EQ(box(2, 2).State, "1");
}
