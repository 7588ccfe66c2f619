// Schedule texts and words merged into the match numbers of their slots: the
// two passes in list order, centring in frames of type "1", empty and deleted
// texts, hidden ones, the range of frames, the questions and undo.
#include "CommandFixture.h"
#include "../support/ScriptedUi.h"

#include "commands/TextMerge.h"
#include "model/Undo.h"

class TextMergeTest : public CommandTest {
protected:
    TextItem& slotText(
        std::vector<TextItem>& list, int k, const char* kind, int f, int round, int row, const QString& text)
    {
        TextItem& t = addText(list, k, kind, f, text);
        t.Round = Integer(round);
        t.Row = Integer(row);
        t.Page = 1;
        t.Placement = "0";
        return t;
    }
};

TEST_F(TextMergeTest, ScheduleTextJoinsItsMatchNumberCentredInATopBottomFrame)
{
    const int top = block(4), list = block(4);
    d.Waku[size_t(top)].Type = "1";
    d.Waku[size_t(list)].Type = "2";
    select(top);
    for (int f : {top, list}) {
        slotText(d.ToItem, 3, "TO", f, 1, 1, "1");
        slotText(d.ToItem, 3, "TY", f, 1, 1, QStringLiteral("Ａ 10:00"));
    }
    const Single w0 = d.ToItem[1].W;
    EXPECT_EQ(Texts_MergeIntoMatchNumbers(d, top, list), 2);
    for (int i : {1, 3}) {
        EXPECT_EQ(d.ToItem[size_t(i)].Text, QStringLiteral("1\nＡ 10:00"));
        EXPECT_EQ(d.ToItem[size_t(i)].Kind, "TO");
        EXPECT_EQ(d.ToItem[size_t(i) + 1].State, "2");
        EXPECT_GT(d.ToItem[size_t(i)].H, 0);
    }
    EXPECT_NE(d.ToItem[1].W, w0);
    EXPECT_EQ(d.ToItem[1].Placement, "1");
    EXPECT_EQ(d.ToItem[3].Placement, "0");
}

TEST_F(TextMergeTest, ListOrderDecidesWhoAbsorbsWhat)
{
    const int f = block(8);
    select(f);
    // Slot (1,1): a schedule text before its match number, then a word.
    slotText(d.ToItem, 3, "TY", f, 1, 1, "ty1");   // 1
    slotText(d.ToItem, 3, "TO", f, 1, 1, "to1");   // 2
    slotText(d.CwItem, 7, "CW", f, 1, 1, "w1");    // 1
    // Slot (1,3): a match number, two schedule texts, two words.
    slotText(d.ToItem, 3, "TO", f, 1, 3, "to3");   // 3
    slotText(d.ToItem, 3, "TY", f, 1, 3, "tyA");   // 4
    slotText(d.ToItem, 3, "TY", f, 1, 3, "tyB");   // 5
    slotText(d.CwItem, 7, "CW", f, 1, 3, "wA");    // 2
    slotText(d.CwItem, 7, "CW", f, 1, 3, "wB");    // 3
    // Slot (1,5): empty texts take no part; a hidden one does.
    slotText(d.ToItem, 3, "TO", f, 1, 5, "");                  // 6
    slotText(d.ToItem, 3, "TY", f, 1, 5, "ty5").State = "1";   // 7
    slotText(d.CwItem, 7, "CW", f, 1, 5, "");                  // 4
    // Slot (1,7): a deleted word is passed over.
    slotText(d.ToItem, 3, "TO", f, 1, 7, "to7");                // 8
    slotText(d.CwItem, 7, "CW", f, 1, 7, "gone").State = "2";   // 5
    slotText(d.CwItem, 7, "CW", f, 1, 7, "w7");                 // 6

    Texts_MergeIntoMatchNumbers(d, f, f);
    // The schedule text before its match number is not absorbed; in the
    // second pass it takes the word first and stays a schedule text.
    EXPECT_EQ(d.ToItem[1].Text, "ty1\nw1");
    EXPECT_EQ(d.ToItem[1].Kind, "TY");
    EXPECT_EQ(d.ToItem[1].State, "0");
    EXPECT_EQ(d.ToItem[2].Text, "to1");
    // One schedule text and the first word per run.
    EXPECT_EQ(d.ToItem[3].Text, "to3\ntyA\nwA");
    EXPECT_EQ(d.ToItem[4].State, "2");
    EXPECT_EQ(d.ToItem[5].State, "0");
    EXPECT_EQ(d.CwItem[2].State, "2");
    // The remaining schedule text absorbs the remaining word of its slot.
    EXPECT_EQ(d.ToItem[5].Text, "tyB\nwB");
    EXPECT_EQ(d.CwItem[3].State, "2");
    // Empty texts neither absorb nor are absorbed; the hidden schedule text
    // keeps its state and absorbs nothing (its slot's word is empty).
    EXPECT_EQ(d.ToItem[6].Text, "");
    EXPECT_EQ(d.ToItem[7].State, "1");
    EXPECT_EQ(d.ToItem[7].Text, "ty5");
    EXPECT_EQ(d.CwItem[4].State, "0");
    EXPECT_EQ(d.ToItem[8].Text, "to7\nw7");

    // A second run absorbs the rest of slot (1,3): nothing is left there.
    Texts_MergeIntoMatchNumbers(d, f, f);
    EXPECT_EQ(d.ToItem[3].Text, "to3\ntyA\nwA\ntyB\nwB");
    EXPECT_EQ(d.ToItem[5].State, "2");
}

TEST_F(TextMergeTest, HiddenMatchNumberAbsorbsAndKeepsItsState)
{
    const int f = block(4);
    select(f);
    slotText(d.ToItem, 3, "TO", f, 1, 1, "1").State = "1";
    slotText(d.ToItem, 3, "TY", f, 1, 1, "a");
    Texts_MergeIntoMatchNumbers(d, f, f);
    EXPECT_EQ(d.ToItem[1].Text, "1\na");
    EXPECT_EQ(d.ToItem[1].State, "1");
}

TEST_F(TextMergeTest, OnlyTheChosenFramesAbsorb)
{
    const int a = block(4), b = block(4);
    slotText(d.ToItem, 3, "TO", a, 1, 1, "a");
    slotText(d.ToItem, 3, "TY", a, 1, 1, "x");
    slotText(d.ToItem, 3, "TO", b, 1, 1, "b");
    slotText(d.ToItem, 3, "TY", b, 1, 1, "y");
    select(a);
    Texts_MergeIntoMatchNumbers(d, a, a);
    EXPECT_EQ(d.ToItem[1].Text, "a\nx");
    EXPECT_EQ(d.ToItem[3].Text, "b");
}

TEST_F(TextMergeTest, CommandAsksTwiceRecordsAndUndoes)
{
    const int f = block(4);
    select(f);
    slotText(d.ToItem, 3, "TO", f, 1, 1, "1");
    slotText(d.ToItem, 3, "TY", f, 1, 1, "a");
    Undo_Save(d, QStringLiteral("用意"));
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(
            QStringLiteral("文字統合を行うと、統合された文字は\n\n全て「試合番号」となります"), MsgResult::Cancel);
        試合番号と単語_Click(d);
    }
    EXPECT_EQ(d.ToItem[1].Text, "1");
    EXPECT_EQ(lastCaption(), "用意");
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("全て「試合番号」"), MsgResult::OK);
        試合番号と単語_Click(d);   // one frame in the group: no scope question
    }
    EXPECT_EQ(d.ToItem[1].Text, "1\na");
    EXPECT_EQ(lastCaption(), "文字を統合する");
    Undo_Undo(d);
    EXPECT_EQ(d.ToItem[1].Text, "1");
    EXPECT_EQ(d.ToItem[2].State, "0");
    // Nothing qualifying: both questions, the step recorded all the same.
    block(4);   // a second frame of the group: the scope is asked
    select(f);
    d.ToItem[1].Text.clear();
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("全て「試合番号」"), MsgResult::OK);
        ui.ExpectMsgBox(QStringLiteral("文字を統合する"), MsgResult::Yes);
        試合番号と単語_Click(d);
    }
    EXPECT_EQ(lastCaption(), "文字を統合する");
    EXPECT_EQ(d.ToItem[2].State, "0");
}
