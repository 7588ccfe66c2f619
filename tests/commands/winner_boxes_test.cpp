// Winner boxes on the free tops: the labels an answer gives, which tops are
// free, boxes replaced keeping their rows, labels running on across frames,
// Cancel and an empty answer, and the snapshot even when no top is free.
#include "../bracket/GroupFixture.h"
#include "../support/ScriptedUi.h"

#include "bracket/WinnerText.h"
#include "commands/WinnerBoxes.h"
#include "model/Undo.h"

namespace {

class WinnerBoxesTest : public GroupTest {
protected:
    void SetUp() override { ASSERT_TRUE(Undo_Init(d)); }
    void TearDown() override { Undo_Close(d); }

    QString lastCaption() const { return d.Undo.UndoCaption[size_t(d.Undo.UndoCount)]; }
    void run(const QString& answer, std::optional<MsgResult> scope = std::nullopt)
    {
        ScriptedUi ui;
        ui.ExpectInput(answer, QStringLiteral("空いている「やぐら」の頂上に優勝者Boxを\n作成することができます\n\r\n"));
        if (scope) ui.ExpectMsgBox(QStringLiteral("優勝者Boxを作成する"), *scope);
        優勝者Box_Click(d);
    }
    // The live winner texts and boxes of frame f, by first row.
    std::vector<const TextItem*> texts(int f) const
    {
        std::vector<const TextItem*> out;
        for (int i = 1; i <= d.Counts.KindCounts[2]; ++i)
            if (d.TvItem[size_t(i)].Waku == f && d.TvItem[size_t(i)].State != "2") out.push_back(&d.TvItem[size_t(i)]);
        return out;
    }
    std::vector<const LineItem*> boxes(int f) const
    {
        std::vector<const LineItem*> out;
        for (int i = 1; i <= d.Counts.LineCounts[2]; ++i)
            if (d.BvItem[size_t(i)].Waku == f && d.BvItem[size_t(i)].State != "2") out.push_back(&d.BvItem[size_t(i)]);
        return out;
    }
    LineItem& line(int f, const QString& kind, int step, const QString& side, int first, const QString& rows)
    {
        LineItem* l = List_Append(d.LnItem, d.Counts.LineCounts[1]);
        l->No = d.Counts.LineCounts[1];
        l->Kind = kind;
        l->Waku = Integer(f);
        l->StepCount = Integer(step);
        l->Side = side;
        l->FirstRow = Integer(first);
        l->RowList = rows;
        return *l;
    }
    TextItem& winner(int f, int link, const QString& text, const QString& state = "0")
    {
        TextItem& t = addText(d.TvItem, 2, "TV", f, text);
        t.Link = Integer(link);
        t.State = state;
        return t;
    }
};

}   // namespace

TEST(WinnerBoxLabels, AnAnswerNumbersItsBoxes)
{
    struct Case {
        const char* answer;
        std::vector<const char*> labels;   // boxes 1, 2, 3
    };
    const Case cases[] = {
        {"*", {"", "", ""}}, {"Ａ", {"Ａ", "Ｂ", "Ｃ"}}, {"Ａ1", {"Ａ1", "Ａ2", "Ａ3"}}, {"7", {"7", "8", "9"}},
        {"Ｙ", {"Ｙ", "Ｚ", "A"}},                                         // on into the half-width series
        {"優", {"Ａ", "Ｂ", "Ｃ"}},                                        // no label character: the table's first
        {"優2", {"Ａ2", "Ａ3", "Ａ4"}}, {"⑲", {"⑲", "⑳", ""}},             // past the table's end: no label
        {"a10", {"a10", "a11", "a12"}}, {"Ｂ２", {"Ｂ2", "Ｂ3", "Ｂ4"}},   // full-width digits read as digits
    };
    for (const Case& c : cases)
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(WinnerBox_Label(QString::fromUtf8(c.answer), n), QString::fromUtf8(c.labels[size_t(n - 1)]))
                << c.answer << " box " << n;
}

TEST_F(WinnerBoxesTest, FreeTopsGetLabelledBoxesThatKeepTheirRows)
{
    const int f = block(4);
    d.CurWaku = Integer(f);
    ASSERT_EQ(boxes(f).size(), 1u);
    ASSERT_EQ(texts(f).size(), 1u);
    ASSERT_EQ(texts(f)[0]->Text, WinnerPlaceholder);
    // A box whose rows were changed by hand keeps them when it is replaced.
    d.BvItem[size_t(boxes(f)[0]->No)].RowList = "1,2,3,4,9,";
    const int before = d.Counts.LineCounts[2];

    run(QStringLiteral("*"));
    ASSERT_EQ(boxes(f).size(), 1u);
    EXPECT_GT(boxes(f)[0]->No, before);
    EXPECT_EQ(boxes(f)[0]->RowList, "1,2,3,4,9,");
    EXPECT_EQ(texts(f)[0]->Text, WinnerPlaceholder);
    EXPECT_EQ(lastCaption(), "優勝者Box作成");

    run(QStringLiteral("Ａ"));   // a blank top is still free
    ASSERT_EQ(texts(f).size(), 1u);
    EXPECT_EQ(texts(f)[0]->Text, "Ａ");
    const int boxCount = d.Counts.LineCounts[2];

    // A labelled top is not free: no box, but the step all the same.
    const Integer steps = d.Undo.UndoCount;
    run(QStringLiteral("Ａ"));
    EXPECT_EQ(d.Counts.LineCounts[2], boxCount);
    EXPECT_EQ(texts(f)[0]->Text, "Ａ");
    EXPECT_EQ(d.Undo.UndoCount, steps + 1);
    EXPECT_EQ(lastCaption(), "優勝者Box作成");

    // A cleared winner text frees its top again.
    d.TvItem[size_t(texts(f)[0]->No)].Text.clear();
    run(QStringLiteral("5"));
    EXPECT_EQ(texts(f)[0]->Text, "5");
}

TEST_F(WinnerBoxesTest, LabelsRunOnAcrossTheChosenFrames)
{
    const int a = block(4);
    const int b = block(2);
    const int c = block(4);
    d.CurWaku = Integer(b);
    run(QStringLiteral("Ａ1"), MsgResult::No);
    EXPECT_EQ(texts(b)[0]->Text, "Ａ1");
    EXPECT_EQ(texts(a)[0]->Text, WinnerPlaceholder);
    run(QStringLiteral("Ａ"), MsgResult::Yes);
    EXPECT_EQ(texts(a)[0]->Text, "Ａ");
    EXPECT_EQ(texts(b)[0]->Text, "Ａ1");   // not free any more
    EXPECT_EQ(texts(c)[0]->Text, "Ｂ");
}

TEST_F(WinnerBoxesTest, CancelOrAnEmptyAnswerChangesNothing)
{
    const int f = block(4);
    block(2);
    d.CurWaku = Integer(f);
    const int boxCount = d.Counts.LineCounts[2], textCount = d.Counts.KindCounts[2];
    {
        ScriptedUi ui;
        ui.ExpectInput(std::nullopt);
        優勝者Box_Click(d);
        ASSERT_EQ(ui.Asked().size(), 1u);
        EXPECT_EQ(ui.Asked()[0].Caption, "優勝者Box");
        EXPECT_EQ(ui.Asked()[0].DefaultText, "*");
        EXPECT_TRUE(ui.Asked()[0].Text.endsWith(
            QStringLiteral("Boxに振る文字を入力して下さい\r\n\r\n   例)\r\n　　*　  ：　優勝者Boxのみ\r\n"
                           "　　Ａ　 ：　Ａ 　Ｂ 　Ｃ 　・・・\r\n　　Ａ1　：　Ａ1　Ａ2　Ａ3　・・・")));
    }
    run(QString());
    run(QStringLiteral("Ａ"), MsgResult::Cancel);
    EXPECT_EQ(d.Counts.LineCounts[2], boxCount);
    EXPECT_EQ(d.Counts.KindCounts[2], textCount);
    EXPECT_EQ(texts(f)[0]->Text, WinnerPlaceholder);
    EXPECT_EQ(d.Undo.UndoCount, 0);
}

TEST_F(WinnerBoxesTest, WhichLinesAreFreeTops)
{
    const int f = addFrame({.type = "3", .entries = 16, .roundsL = 2, .roundsR = 2});
    d.CurWaku = Integer(f);
    line(f, "L3", 2, "L", 1, "1,2,3,4,");   // two-sided: left line at the left rounds
    line(f, "L3", 2, "R", 5, "5,6,7,8,");   // the right side is no top
    line(f, "L2", 1, "L", 3, "3,");         // nor a line below the left rounds
    line(f, "L1", 3, "L", 13, "13,").State = "2";
    line(f, "L1", 3, "L", 7, "7,8,");   // decided: its winner has a name
    winner(f, 7, QStringLiteral("F1-7"));
    line(f, "L1", 3, "L", 9, "9,10,");   // an empty winner text
    winner(f, 9, QString());
    line(f, "L1", 3, "L", 11, "11,12,");   // a deleted name before a blank text
    winner(f, 11, QStringLiteral("F1-11"), "2");
    winner(f, 11, WinnerPlaceholder);
    line(f, "L1", 3, "L", 1, "1,2,3,4,5,6,7,8,");   // a later line with the same first row
    run(QStringLiteral("1"));

    std::vector<std::pair<int, QString>> made;   // (first row, text) of the new boxes
    for (const LineItem* b : boxes(f)) {
        QString text;
        for (const TextItem* t : texts(f))
            if (t->Link == b->FirstRow) text = t->Text;
        made.push_back({b->FirstRow, text});
    }
    const std::vector<std::pair<int, QString>> expected = {{1, "1"}, {9, "2"}, {11, "3"}};
    EXPECT_EQ(made, expected);
    ASSERT_EQ(boxes(f).size(), 3u);
    EXPECT_EQ(boxes(f)[0]->RowList, "1,2,3,4,5,6,7,8,");
    // The replaced texts are deleted; the decided one stays.
    for (const TextItem* t : texts(f)) EXPECT_TRUE(t->Link == 7 || t->Text.size() == 1) << t->Text.toStdString();
    EXPECT_EQ(texts(f).size(), 4u);
}
