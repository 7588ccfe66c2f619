// The name and affiliation editor's logic: loading a row, the layout by line
// counts, Enter moving on, storing with parentheses and the name-box rule,
// the steps with the outline, the reset, and deleted boxes left alone.
#include "DropFixture.h"

#include "entries/dialogs/NameEditor.h"
#include "model/Undo.h"

namespace {

class EditorTest : public DropTest {
protected:
    NameEditor E{d};
    QString hint = "-";

    EditorTest()
    {
        d.Hooks.Hint_Set = [this](const QString& s) { hint = s; };
    }
    int box(int f, int row) const { return d.NameIndex.Get(f, row, ColON); }
    void open(int f, int row)
    {
        d.CurWaku = Integer(f);
        d.Canvas.HitLine = d.OnItem[size_t(box(f, row))];
        E.Form_Load();
    }
    QString caption() const { return d.Undo.UndoCaption[size_t(d.Undo.UndoCount)]; }
};

}   // namespace

TEST_F(EditorTest, OpensOnTheHitRowWithTheAffiliationBare)
{
    frames({8, 8});
    text(2, 3, ColNI).Text = "11";
    text(2, 3, ColNN).Text = "山田";
    text(2, 3, ColNS).Text = "(東高)";
    text(2, 3, ColNO).Text = "2年\n";
    d.Sv.Navi = 1;
    open(2, 3);
    EXPECT_EQ(E.CurRow, 3);
    EXPECT_EQ(E.CurBox, box(2, 3));
    EXPECT_EQ(E.Text[1], "11");
    EXPECT_EQ(E.Text[2], "山田");
    EXPECT_EQ(E.Text[3], "東高");
    EXPECT_EQ(E.Text[4], "2年");   // one trailing control character goes
    EXPECT_EQ(E.Label2, "所属名は自動的に括弧がつきます\r\n改行は Ctrl + Enter");
    EXPECT_EQ(hint, "次の項目への移動は「Enter」キー押下");
    EXPECT_FALSE(E.CmdCancelEnabled);
    EXPECT_EQ(E.BoxTop, (std::array<int, 5>{0, 140, 500, 860, 1220}));
    EXPECT_EQ(E.Label2Top, 1710);
    EXPECT_EQ(E.ButtonTop, 2125);
    EXPECT_EQ(E.WindowHeight, 3115);
    E.Form_Unload();
    EXPECT_EQ(hint, "");

    d.Waku[2].KakkoOpt = 1;
    open(2, 3);
    EXPECT_EQ(E.Label2, "所属名に括弧はつきません\r\n改行は Ctrl + Enter");
    EXPECT_EQ(E.Text[3], "東高");
}

TEST_F(EditorTest, EnterMovesOnAndCtrlEnterBreaksTheLine)
{
    frames({8});
    open(1, 1);
    E.Text1_KeyDown(1, 13, 0);
    EXPECT_EQ(E.Text1_Change(1, "1\n"), 2);   // Enter at the end: the number stays
    EXPECT_EQ(E.Text[1], "1");
    E.Text1_KeyDown(2, 13, 0);
    EXPECT_EQ(E.Text1_Change(2, "山\n田"), 3);   // in the middle: the break stays
    EXPECT_EQ(E.Text[2], "山\n田");
    EXPECT_EQ(E.BoxHeight[2], 700);
    E.Text1_KeyDown(4, 13, 0);
    EXPECT_EQ(E.Text1_Change(4, "x\n"), 5);   // box 4: on to "→次 "
    E.Text1_KeyDown(3, 13, 2);                // Ctrl+Enter
    EXPECT_EQ(E.Text1_Change(3, "東\n西"), 0);
    EXPECT_EQ(E.BoxHeight[3], 350);   // grows at the next layout
    E.NameRow_Layout();
    EXPECT_EQ(E.BoxHeight[3], 700);
    EXPECT_TRUE(E.CmdCancelEnabled);
    E.CmdNext_Click();
    EXPECT_EQ(text(1, 1, ColNN).Text, "山\n田");
    EXPECT_EQ(text(1, 1, ColNS).Text, "(東\n西)");
    EXPECT_EQ(E.CurRow, 2);
    EXPECT_EQ(E.KeyMode, 0);
}

TEST_F(EditorTest, StoresAffiliationsByTheParenthesisOption)
{
    frames({8});
    struct Case {
        int option;
        const char* typed;
        const char* stored;
    } cases[] = {{0, "東高", "(東高)"}, {0, "（東高）", "（東高）"}, {0, "(東高", "(東高)"}, {0, "", ""},
        {0, "東高\n", "(東高\n)"}, {1, "東高", "東高"}, {0, "東高\n\n", "(東高\n\n)"}};
    for (const Case& k : cases) {
        d.Waku[1].KakkoOpt = Integer(k.option);
        open(1, 2);
        E.Text[3] = QString::fromUtf8(k.typed);
        E.CmdBack_Click();
        EXPECT_EQ(text(1, 2, ColNS).Text, QString::fromUtf8(k.stored)) << k.typed;
    }
    // A name ending in two line breaks keeps one.
    open(1, 2);
    E.Text[2] = "名\n\n";
    E.CmdBack_Click();
    EXPECT_EQ(text(1, 2, ColNN).Text, "名\n");
}

TEST_F(EditorTest, StepsStoreRecordAndMoveTheOutline)
{
    frames({4});
    d.Waku[1].NameBoxHidden = "1";
    text(1, 4, ColNN).Text = "D";
    open(1, 4);
    Undo_Save(d, "start");
    const int before = d.Undo.UndoCount;
    E.CmdNext_Click();   // the last row: stored and shown again
    EXPECT_EQ(E.CurRow, 4);
    EXPECT_EQ(d.Undo.UndoCount, before + 1);
    EXPECT_EQ(caption(), "名前・所属更新");              // also without a change
    EXPECT_EQ(d.OnItem[size_t(box(1, 4))].State, "1");   // named: hidden
    EXPECT_EQ(redraws, 1);

    E.Text[2].clear();
    E.CmdBack_Click();
    EXPECT_EQ(d.OnItem[size_t(box(1, 4))].State, "0");   // cleared: shown
    EXPECT_EQ(E.CurRow, 3);
    EXPECT_EQ(E.CurBox, box(1, 3));
    const LineItem& b = d.OnItem[size_t(box(1, 3))];
    EXPECT_TRUE(d.View.Unt[0].Visible);
    EXPECT_NEAR(d.View.Unt[0].Top, b.Y, 100);
    for (int i = 0; i < 3; ++i) E.CmdBack_Click();
    EXPECT_EQ(E.CurRow, 1);   // never below row 1

    // 元に戻す puts back the row as shown and disables itself; closing stores nothing.
    text(1, 1, ColNN).Text = "A";
    E.NameRow_Load(1);
    E.Text1_Change(2, "B");
    E.CmdCancel_Click();
    EXPECT_EQ(E.Text[2], "A");
    EXPECT_FALSE(E.CmdCancelEnabled);
    const int count = d.Undo.UndoCount;
    E.Text1_Change(2, "C");
    E.Form_Unload();
    EXPECT_EQ(text(1, 1, ColNN).Text, "A");
    EXPECT_EQ(d.Undo.UndoCount, count);

    d.Waku[1].NameBoxHidden = "0";
    E.NameRow_Load(2);
    E.Text[2] = "B";
    E.CmdNext_Click();
    EXPECT_EQ(d.OnItem[size_t(box(1, 2))].State, "0");   // option off: always shown
}

TEST_F(EditorTest, DeletedBoxesAndMissingTextsAreLeftAlone)
{
    frames({4});
    d.Waku[1].NameBoxHidden = "1";
    // A deleted copy of row 2's box after every live one: "→次 " from row 1
    // takes the live box all the same.
    const int live2 = box(1, 2);
    d.OnItem.push_back(d.OnItem[size_t(live2)]);
    d.OnItem.back().State = "2";
    d.Counts.LineCounts[3] = Integer(d.OnItem.size() - 1);
    const int dead2 = d.Counts.LineCounts[3];
    // Row 3's only box is deleted: no outline, no box state stored.
    const int dead3 = box(1, 3);
    d.OnItem[size_t(dead3)].State = "2";
    open(1, 1);
    E.CmdNext_Click();
    EXPECT_EQ(E.CurBox, live2);
    E.Text[2] = "B";
    d.View.Unt[0].Visible = false;
    E.CmdNext_Click();
    EXPECT_EQ(d.OnItem[size_t(live2)].State, "1");
    EXPECT_EQ(d.OnItem[size_t(dead2)].State, "2");
    EXPECT_EQ(E.CurRow, 3);
    EXPECT_EQ(E.CurBox, 0);
    EXPECT_FALSE(d.View.Unt[0].Visible);
    E.Text[2] = "C";
    E.CmdNext_Click();
    EXPECT_EQ(d.OnItem[size_t(dead3)].State, "2");
    EXPECT_EQ(text(1, 3, ColNN).Text, "C");

    // A column without a live text shows empty and is not stored.
    const int no4 = d.NameIndex.Get(1, 4, ColNO);
    d.NameItem[size_t(no4)].State = "2";
    d.NameItem[size_t(no4)].Text = "old";
    E.NameRow_Load(4);
    EXPECT_EQ(E.Text[4], "");
    E.Text[4] = "new";
    E.CmdBack_Click();
    EXPECT_EQ(d.NameItem[size_t(no4)].Text, "old");
}
