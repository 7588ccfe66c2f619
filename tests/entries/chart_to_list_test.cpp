// Name rows of the chart sent into the player list: the four texts into
// columns No, 選手名, 所属 and その他 of the empty last row, the duplicate test
// over the data rows and the rows just added, empty names, the best-X rows
// in their order, the scope question's verb, and one list undo step per command.
#include "../bracket/GroupFixture.h"

#include "bracket/BestX.h"
#include "entries/transfer/ChartToList.h"
#include "model/DocDefaults.h"

#include <gtest/gtest.h>

namespace {

class ChartToListTest : public GroupTest {
protected:
    PlayerList L{d};
    void SetUp() override
    {
        d.Undo.UndoGrid.Resize(3, 7);   // the start-up placeholder
        L.Rnd = [] { return 0.0; };
        L.Form_Load();
    }
    void row(int f, int r, const QString& no, const QString& name, const QString& syozoku, const QString& other)
    {
        setText(f, r, ColNI, no);
        setText(f, r, ColNN, name);
        setText(f, r, ColNS, syozoku);
        setText(f, r, ColNO, other);
    }
    QStringList dataRow(int r) const
    {
        const FlexGrid& g = L.NameGrid;
        return {g.Text(r, RcNo), g.Text(r, RcName), g.Text(r, RcSyozoku), g.Text(r, RcSeed), g.Text(r, RcOther),
            g.Text(r, RcMember)};
    }
    QString lastStep() const { return L.GridUndoCaption[size_t(L.UndoNo)]; }
};

}   // namespace

TEST_F(ChartToListTest, OneRowGoesIntoTheEmptyLastRowUnlessTheListHoldsIt)
{
    const int f = block(4);
    ASSERT_GT(d.NameIndex.Get(f, 2, ColNO), 0);
    row(f, 2, "7", QStringLiteral("山田"), QStringLiteral("(A)"), QStringLiteral("主将"));
    ASSERT_EQ(L.NameGrid.Rows(), 2);
    NameRow_SendToList(L, f, 2);
    ASSERT_EQ(L.NameGrid.Rows(), 3);
    EXPECT_EQ(
        dataRow(1), (QStringList{"7", QStringLiteral("山田"), QStringLiteral("(A)"), "", QStringLiteral("主将"), ""}));
    EXPECT_EQ(dataRow(2), (QStringList{"", "", "", "", "", ""}));
    EXPECT_EQ(lastStep(), "選手一覧へ送る");
    const Integer steps = L.UndoNo;
    // Again: a duplicate, nothing added, the step recorded all the same.
    NameRow_SendToList(L, f, 2);
    EXPECT_EQ(L.NameGrid.Rows(), 3);
    EXPECT_EQ(L.UndoNo, steps + 1);
    EXPECT_EQ(lastStep(), "選手一覧へ送る");
    // A list row that differs only in ｼｰﾄﾞ or 団体選手 is a duplicate too.
    L.NameGrid.SetText(1, RcSeed, "1");
    L.NameGrid.SetText(1, RcMember, "x");
    NameRow_SendToList(L, f, 2);
    EXPECT_EQ(L.NameGrid.Rows(), 3);
}

TEST_F(ChartToListTest, AnEmptyNameBoxLeavesTwoEmptyRowsOnceOnly)
{
    const int f = block(4);
    row(f, 3, "", "", "", "");
    NameRow_SendToList(L, f, 3);
    ASSERT_EQ(L.NameGrid.Rows(), 3);   // an empty data row and the empty last row
    EXPECT_EQ(dataRow(1), (QStringList{"", "", "", "", "", ""}));
    NameRow_SendToList(L, f, 3);   // that data row is now a duplicate
    EXPECT_EQ(L.NameGrid.Rows(), 3);
}

TEST_F(ChartToListTest, AllRowsOnceEachAcrossTheFramesSkippingEmptyNames)
{
    const int a = block(4), b = block(4);
    row(a, 1, "1", "A", "(X)", "");
    row(a, 2, "1", "A", "(X)", "");   // the same four texts twice
    row(a, 3, "3", "", "(Y)", "");    // no name: skipped
    row(a, 4, "4", "D", "", "o");
    row(b, 1, "1", "A", "(X)", "");   // again in the next frame
    row(b, 2, "2", "B", "", "");
    row(b, 3, "1", "A", "X", "");   // another affiliation text: a new row
    row(b, 4, "", "", "", "");
    BestRows_SendToList(L, 99, a, b);
    EXPECT_EQ(lastStep(), "ベストを送る");
    ASSERT_EQ(L.NameGrid.Rows(), 6);
    EXPECT_EQ(dataRow(1)[1], "A");
    EXPECT_EQ(dataRow(1)[2], "(X)");
    EXPECT_EQ(dataRow(2)[1], "D");
    EXPECT_EQ(dataRow(3)[1], "B");
    EXPECT_EQ(dataRow(4)[2], "X");
    EXPECT_TRUE(L.Redraw);
}

TEST_F(ChartToListTest, BestRowsComeInTheOrderOfTheResults)
{
    const int f = block(8);
    const int empty = block(8);
    decideAll(f);   // the lower row wins every match: 1 first, then 5, then 3 and 7
    BestRows_SendToList(L, 4, f, empty);
    ASSERT_EQ(L.NameGrid.Rows(), 6);
    std::vector<Integer> boxes;
    BestX_Rows(d, 4, boxes, f);
    ASSERT_EQ(boxes.size(), 5u);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(dataRow(i)[1], text(f, d.OnItem[size_t(boxes[size_t(i)])].Row, ColNN)) << i;
    EXPECT_EQ(dataRow(1)[1], text(f, 1, ColNN));
}

TEST(BestSendVerb, NamesTheItemWithoutItsDittoMark)
{
    EXPECT_EQ(BestSend_Verb(4), QStringLiteral("ベスト4を送る"));
    EXPECT_EQ(BestSend_Verb(32), QStringLiteral("ベスト32を送る"));
    EXPECT_EQ(BestSend_Verb(99), QStringLiteral("全て送る"));
}
