// The score marks window: its two views, adding and deleting marks, a mark
// put into the result grid's editor, and the list written back on closing;
// and the content editor of a score text on the chart.
#include "ResultFixture.h"

#include "bracket/WinnerText.h"
#include "results/ScoreMarks.h"
#include "results/TextContent.h"

namespace {

// A rich text box held as a plain string.
class PlainBox : public RichTextBox {
public:
    // PlainBox keeps only the text: the formatting calls do nothing, and LoadFile and SaveFile
    // report failure.
    QString text;
    QString Text() const override { return text; }
    void SetText(const QString& t) override { text = t; }
    void SetSelStart(int) override {}
    void SetSelLength(int) override {}
    void SetSelFontName(const QString&) override {}
    void SetSelFontSize(Single) override {}
    void SetSelBold(bool) override {}
    void SetSelItalic(bool) override {}
    void SetSelStrikeThru(bool) override {}
    void SetSelUnderline(bool) override {}
    void SetSelColor(Long) override {}
    bool LoadFile(const QString&, QString*) override { return false; }
    bool SaveFile(const QString&, bool, QString*) override { return false; }
};

}   // namespace

TEST_F(ResultTest, ScoreMarksViewsAddDeleteAndWriteBack)
{
    // Index 0 is unused and markcnt counts entries 1 to 3. The empty entry is left out, so the
    // list shows two marks.
    d.Sv.MarkList = {QString(), "ｷ", "", "一本"};
    d.Sv.markcnt = 3;
    FormQState q;
    FormQ_Load(d, q);
    EXPECT_FALSE(q.Registering);
    EXPECT_EQ(q.MenuCaption, "登録画面");
    EXPECT_TRUE(q.Frame1Visible);
    EXPECT_EQ(q.ListTop, 10);
    EXPECT_EQ(q.List, QStringList({"ｷ", "一本"}));
    // Switching to the registering view hides Frame1, sets the height to 4900 and flips the menu
    // caption.
    FormQ_マーク登録_Click(q);
    EXPECT_EQ(q.MenuCaption, "一覧表示");
    EXPECT_FALSE(q.Frame1Visible);
    EXPECT_EQ(q.Height, 4900);

    q.Text1 = "ｷ";
    // Adding appends even a duplicate and clears the text box. Empty text adds nothing, and a
    // comma is refused with a message, leaving the text in the box.
    FormQ_CmdAdd_Click(q);
    EXPECT_EQ(q.List, QStringList({"ｷ", "一本", "ｷ"}));
    EXPECT_EQ(q.Text1, "");
    FormQ_CmdAdd_Click(q);   // empty: nothing
    EXPECT_EQ(q.List.size(), 3);
    q.Text1 = "3,2";
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("「,」は入力できません", MsgResult::OK);
        FormQ_CmdAdd_Click(q);
    }
    EXPECT_EQ(q.List.size(), 3);
    EXPECT_EQ(q.Text1, "3,2");

    q.Selected = -1;
    // MouseDown returns true only with a row selected and the argument 2. No selection or the
    // argument 1 gives false.
    EXPECT_FALSE(FormQ_List1_MouseDown(q, 2));
    q.Selected = 1;
    EXPECT_FALSE(FormQ_List1_MouseDown(q, 1));
    EXPECT_TRUE(FormQ_List1_MouseDown(q, 2));
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("選択されたマークを削除しますが\nよろしいですか？", MsgResult::No);
        // Selected row 1, "一本", is removed only after Yes.
        FormQ_削除_Click(q);
    }
    EXPECT_EQ(q.List.size(), 3);
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("選択されたマークを削除しますが\nよろしいですか？", MsgResult::Yes);
        FormQ_削除_Click(q);
    }
    EXPECT_EQ(q.List, QStringList({"ｷ", "ｷ"}));
    // Unload writes the list back from index 1 and sets markcnt to its size. Two marks give a
    // MarkList of three entries, and an empty list gives 0.
    FormQ_Unload(d, q);
    EXPECT_EQ(d.Sv.markcnt, 2);
    ASSERT_EQ(d.Sv.MarkList.size(), 3u);
    EXPECT_EQ(d.Sv.MarkList[2], "ｷ");
    q.List.clear();
    FormQ_Unload(d, q);
    EXPECT_EQ(d.Sv.markcnt, 0);
}

TEST_F(ResultTest, ADoubleClickedMarkGoesIntoTheScoreEditor)
{
    FormQState q;
    q.List = {"ｷ", "一本"};
    q.Selected = 0;
    open(block(4));
    // The double click returns false while no grid editor is open.
    EXPECT_FALSE(FormQ_List1_DblClick(q, s));   // no editor
    Form8_SetCurrentCell(s, 1, 8);
    Form8_GridKeyPress(s, '5', "5");
    s.updtF = false;
    // After '5' is typed into column 8, the double click replaces the edit text with the selected
    // mark and sets updtF.
    EXPECT_TRUE(FormQ_List1_DblClick(q, s));
    EXPECT_EQ(s.EditText, "ｷ");
    EXPECT_TRUE(s.updtF);
    s.EditOpen = true;
    s.Grid.Col = 3;
    EXPECT_FALSE(FormQ_List1_DblClick(q, s));

    open(handFrame(3, {{1, 2, 3}}));
    // In a hand frame, columns 4, 11 and 18 take a mark and column 3 refuses one.
    for (int col : {4, 11, 18, 3}) {
        Form8_SetCurrentCell(s, 1, col);
        s.EditOpen = true;
        s.EditText = "x";
        EXPECT_EQ(FormQ_List1_DblClick(q, s), col != 3) << col;
    }
}

TEST_F(ResultTest, TheContentEditorChangesAScoreTextAndItsDirection)
{
    const int f = block(4);
    // With ShowDigits -1, committing the scores 6 and 2 makes two TP items.
    d.Waku[size_t(f)].ShowDigits = -1;
    open(f);
    result(1, 1, "6", "2");
    commit();
    ASSERT_EQ(d.Counts.KindCounts[5], 2);
    const int before = d.Undo.UndoCount;
    d.Canvas.HitText = d.TpItem[1];
    d.CurElem.Kind = "TP";
    d.CurElem.ElemNo = 1;
    FormIState st;
    PlainBox box;
    FormI_Load(d, st, box);
    EXPECT_EQ(box.text, d.TpItem[1].Text);
    EXPECT_EQ(st.Opt, 2);
    const Single wide = d.TpItem[1].W;
    // The trailing line break is dropped when the text is stored. Opt 1 sets direction "V", which
    // changes the size so that the item is taller than wide and adds an undo step.
    box.text = "16\r\n";
    st.Opt = 1;
    ASSERT_TRUE(FormI_CmdOK(d, st, box));
    EXPECT_EQ(d.TpItem[1].Text, "16");
    EXPECT_EQ(d.TpItem[1].Dir, "V");
    EXPECT_NE(d.TpItem[1].W, wide);
    EXPECT_GT(d.TpItem[1].H, d.TpItem[1].W);
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], "テキスト変更");
    EXPECT_GT(d.Undo.UndoCount, before);

    // A comma is refused and nothing changes.
    box.text = "6,2";
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("「,」は入力できません", MsgResult::OK);
        EXPECT_FALSE(FormI_CmdOK(d, st, box));
    }
    EXPECT_EQ(d.TpItem[1].Text, "16");
}

TEST_F(ResultTest, TheContentEditorKeepsTheWinnerPlaceholder)
{
    const int f = block(4);
    d.CurWaku = Integer(f);
    int tv = 0;
    for (int i = 1; i <= d.Counts.KindCounts[2]; ++i)
        if (d.TvItem[size_t(i)].Waku == f && d.TvItem[size_t(i)].State != "2") tv = i;
    ASSERT_GT(tv, 0);
    d.TvItem[size_t(tv)].Text = WinnerPlaceholder;
    d.Canvas.HitText = d.TvItem[size_t(tv)];
    d.CurElem.Kind = "TV";
    d.CurElem.ElemNo = Integer(tv);
    FormIState st;
    PlainBox box;
    FormI_Load(d, st, box);
    // The placeholder is shown as an empty box, and OK with the box still empty keeps the
    // placeholder instead of clearing it.
    EXPECT_EQ(box.text, "");
    ASSERT_TRUE(FormI_CmdOK(d, st, box));
    EXPECT_EQ(d.TvItem[size_t(tv)].Text, WinnerPlaceholder);
}
