// The player list's headings: choosing columns, the heading menu's states,
// the column sorts and the shared sort order, and the column tools.
#include "ListFixture.h"

#include "entries/list/ColumnSort.h"

#include <algorithm>
#include <array>

namespace {

using ColumnTools = ListFixture;

// Each value is sent as a left release on row 0, the heading row. A release on a chosen heading
// unchooses it, and the list order is the click order that SortKeys_Caption reports.
void choose(PlayerList& L, std::initializer_list<int> cols)
{
    for (int c : cols) L.NameGrid_MouseUp(MouseLeft, 0, 0, c);
}

}   // namespace

TEST(ColumnSort, NumbersBeforeTextsEqualKeysKeepTheirOrder)
{
    // "2" sorts before "10" because both are read as numbers rather than compared as text.
    EXPECT_LT(SortKey_Compare(SortKey_Of("2"), SortKey_Of("10")), 0);
    EXPECT_LT(SortKey_Compare(SortKey_Of(" 3 "), SortKey_Of("2.5x")), 0);   // number before text
    EXPECT_LT(SortKey_Compare(SortKey_Of("-1"), SortKey_Of("")), 0);        // "" is text
    // Keys that are equal as numbers compare equal, so "2.0" and "2" tie and a stable sort leaves
    // them in their order.
    EXPECT_EQ(SortKey_Compare(SortKey_Of("2.0"), SortKey_Of("2")), 0);
    FlexGrid g;
    g.SetCols(2);
    g.SetRows(8);
    // Row r's column 1 holds r as a tag, so reading column 1 after a sort shows where each row
    // went.
    const char* keys[] = {"b", "10", "", "2", "a", "2", "b", "x"};
    for (int r = 0; r < 8; ++r) {
        g.SetText(r, 0, keys[r]);
        g.SetText(r, 1, QString::number(r));
    }
    Grid_SortRows(g, 1, 6, {0}, false);   // row 0 and row 7 stay
    QStringList tags;
    for (int r = 0; r < 8; ++r) tags << g.Text(r, 1);
    // Ascending order here is: the numbers 2 (row 3), 2 (row 5) and 10 (row 1), then the texts ""
    // (row 2), "a" (row 4) and "b" (row 6).
    EXPECT_EQ(tags, QStringList({"0", "3", "5", "1", "2", "4", "6", "7"}));
    Grid_SortRows(g, 1, 6, {0}, true);   // descending; the two "2"s keep their order
    tags.clear();
    for (int r = 0; r < 8; ++r) tags << g.Text(r, 1);
    // Descending puts the texts first ("b", "a", ""), then 10. The tied 2s still come out as row 3
    // before row 5, not reversed.
    EXPECT_EQ(tags, QStringList({"0", "6", "4", "2", "1", "3", "5", "7"}));
}

// A large shuffled grid sorted by two keys ends as a stable sort of its rows
// would leave it: every cell of a row travels with it, whatever the cycles of
// the reordering.
TEST(ColumnSort, ManyRowsTravelWholeAsAStableSortOrdersThem)
{
    constexpr int n = 500, cols = 4;
    FlexGrid g;
    g.SetCols(cols);
    g.SetRows(n + 1);
    std::vector<std::array<QString, cols>> rows;
    for (int r = 1; r <= n; ++r) {
        // 7919 has no factor 2 or 5, so r*7919 mod 500 gives each k from 0 to 499 exactly once.
        // For r = 1, k = 419, so column 1 is 所属3 and column 2 is 12.
        const int k = (r * 7919) % n;
        // Columns 0 and 3 differ on every row, while columns 1 and 2 repeat often. Many rows
        // therefore tie on the first key, and only rows moved whole can match the reference.
        std::array<QString, cols> row{QString::number(r), QStringLiteral("所属%1").arg(k % 13), QString::number(k % 37),
            QStringLiteral("t%1").arg(r)};
        for (int c = 0; c < cols; ++c) g.SetText(r, c, row[size_t(c)]);
        rows.push_back(row);
    }
    Grid_SortRows(g, 1, n, {1, 2}, true);
    // The reference sorts column 1 as descending text, then column 2 as descending number.
    // std::stable_sort keeps the starting order among full ties.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        if (a[1] != b[1]) return a[1] > b[1];
        return a[2].toInt() > b[2].toInt();
    });
    for (int r = 1; r <= n; ++r)
        for (int c = 0; c < cols; ++c) ASSERT_EQ(g.Text(r, c), rows[size_t(r - 1)][size_t(c)]) << r << "," << c;
}

TEST_F(ColumnTools, ChoosingHeadingsAndTheHeadingMenu)
{
    fill({{"1", "B", "西"}, {"2", "A", "東"}});
    choose(L, {RcSyozoku, RcName});
    EXPECT_EQ(L.HeadingColor[RcSyozoku], 0xFF8080);
    EXPECT_EQ(L.HeadingColor[RcName], 0xFF8080);
    EXPECT_EQ(L.SortKeys_Caption(), "（所属・選手名）");
    choose(L, {RcSyozoku});   // unchosen: 選手名 alone
    EXPECT_EQ(L.HeadingColor[RcSyozoku], 0xE0E0E0);
    EXPECT_EQ(L.SortKeyCount, 1);
    EXPECT_EQ(L.SortKeys_Caption(), "（選手名）");

    // A right release on a heading returns HeadingMenu and fills L.HeadingMenu. With 選手名 chosen
    // and rows present, every tool but No振直し is on.
    EXPECT_EQ(L.NameGrid_MouseUp(MouseRight, 0, 0, RcName), GridRelease::HeadingMenu);
    const HeadingMenuState& m = L.HeadingMenu;
    EXPECT_TRUE(m.昇順ソート && m.降順ソート && m.特定文字削除 && m.文字の置換え && m.削除);
    EXPECT_FALSE(m.No振直し);
    L.NameGrid_MouseUp(MouseRight, 0, 0, RcNo);   // unchosen: only No振直し, only on No
    EXPECT_FALSE(m.昇順ソート || m.降順ソート || m.特定文字削除 || m.文字の置換え || m.削除);
    EXPECT_TRUE(m.No振直し);
    // No振直し follows the heading released on, so a release on another heading turns it off again.
    L.NameGrid_MouseUp(MouseRight, 0, 0, RcOther);
    EXPECT_FALSE(m.No振直し);
    EXPECT_EQ(L.NameGrid_MouseUp(MouseRight, 0, 1, RcOther), GridRelease::Nothing);   // not a heading

    fill({});   // no list rows: all off
    L.NameGrid_MouseUp(MouseRight, 0, 0, RcName);
    EXPECT_FALSE(m.昇順ソート || m.No振直し);

    L.Form_Load();   // the window's opening forgets the chosen columns
    EXPECT_EQ(L.SortKeyCount, 0);
    EXPECT_EQ(L.HeadingColor[RcName], 0xE0E0E0);
}

TEST_F(ColumnTools, ColumnSortByChosenColumnsInClickOrder)
{
    fill({{"1", "C", "西"}, {"2", "B", "東"}, {"3", "A", "西"}, {"10", "D", "東"}, {"2", "E", "東"}});
    choose(L, {RcSyozoku, RcName});
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("（所属・選手名）の列が昇順になるようにソートします", MsgResult::Cancel);
        // A Cancel answer leaves the grid and the undo count untouched.
        L.昇順ソート_Click();
        EXPECT_EQ(L.UndoNo, 0);
        ui.ExpectMsgBox("（所属・選手名）の列が昇順になるようにソートします", MsgResult::OK);
        L.昇順ソート_Click();
    }
    // 所属 is the first key and 東 sorts before 西, each group ordered by 選手名. That gives B, D, E then
    // A, C, and the trailing "" is the blank row.
    EXPECT_EQ(column(RcName), QStringList({"B", "D", "E", "A", "C", ""}));
    EXPECT_EQ(L.CmdUndoTip, "昇順ソートのやり直し");
    // A completed sort clears the chosen columns along with their heading colours.
    EXPECT_EQ(L.SortKeyCount, 0);
    EXPECT_EQ(L.HeadingColor[RcSyozoku], 0xE0E0E0);
    EXPECT_EQ(L.NameGrid.Text(L.NameGrid.Rows() - 1, RcRowNo), "6");   // one new blank row
    EXPECT_TRUE(L.Enabled);

    choose(L, {RcNo});
    ScriptedUi ui;
    ui.ExpectMsgBox("（No）の列が降順になるようにソートします", MsgResult::OK);
    L.降順ソート_Click();
    EXPECT_EQ(column(RcNo), QStringList({"10", "3", "2", "2", "1", ""}));    // 10 as a number
    EXPECT_EQ(column(RcName), QStringList({"D", "A", "B", "E", "C", ""}));   // the 2s keep their order
    // One undo returns the grid to the ascending result that stood before the descending sort.
    L.CmdUndo_Click();
    EXPECT_EQ(column(RcName), QStringList({"B", "D", "E", "A", "C", ""}));
}

TEST_F(ColumnTools, ReplaceAnswersAndTheirEffects)
{
    // An answer splits into a text to find and its replacement. The cases cover the half- and
    // full-width comma, too many commas, △ alone or paired, and an empty text to find.
    struct Case {
        const char* answer;
        QStringList syozoku;   // after the tool; empty: the message and no change
    } cases[] = {
        {"株式会社,", {"東", "西高校", "東 京", "　", ""}},
        {"高校，高等学校", {"株式会社東", "西高等学校", "東 京", "　", ""}},
        {"a,b,c", {}},
        {"△,", {"株式会社東", "西高校", "東京", "", ""}},
        {"△,x", {"株式会社東", "西高校", "東京", "", ""}},
        {"△", {}},
        {",東京", {"東京", "東京", "東京", "東京", "東京"}},
        {"東,", {"株式会社", "西高校", " 京", "　", ""}},
    };
    // As the cases show, △ removes both the half-width and the full-width space and ignores any
    // replacement. An empty text to find overwrites every cell, the blank row's too.
    for (const Case& k : cases) {
        // The third value of each row lands in 所属 and the second in 選手名; the fifth 所属 cell is the
        // trailing blank row.
        fill({{"1", "東", "株式会社東"}, {"2", "x", "西高校"}, {"3", "y", "東 京"}, {"4", "z", "　"}});
        // UndoNo is reset so that a rejected answer can be seen to record nothing.
        L.UndoNo = 0;
        choose(L, {RcSyozoku});
        ScriptedUi ui;
        ui.ExpectInput(QString::fromUtf8(k.answer), "（所属）の指定文字を全て置き換えます");
        if (k.syozoku.isEmpty()) ui.ExpectMsgBox("入力形式が違うようです", MsgResult::OK);
        L.文字の置換え_Click();
        if (k.syozoku.isEmpty()) {
            EXPECT_EQ(L.UndoNo, 0) << k.answer;
        } else {
            EXPECT_EQ(column(RcSyozoku), k.syozoku) << k.answer;
            EXPECT_EQ(L.CmdUndoTip, "文字の置換えのやり直し");
        }
        EXPECT_EQ(column(RcName), QStringList({"東", "x", "y", "z", ""})) << k.answer;   // not chosen
        EXPECT_EQ(L.SortKeyCount, 1);                                                    // the tools keep the choice
        // Clears the choice so the next case starts with 所属 alone.
        L.SortKeys_Clear();
    }
    // A half-width comma splits first: rep2 keeps the full-width one.
    fill({{"1", "a"}});
    choose(L, {RcName});
    ScriptedUi ui;
    ui.ExpectInput(QStringLiteral("a,b，c"));
    L.文字の置換え_Click();
    EXPECT_EQ(L.NameGrid.Text(1, RcName), "b，c");
}

TEST_F(ColumnTools, DeleteTextEmptyColumnsAndRenumber)
{
    // The second value lands in 選手名, the third in 所属 and the fifth in RcOther. Row 3 has no No,
    // and rows 4 and 5 have only a No.
    fill({{"3", "山・田", "東・高", "", "x・y"}, {"7", "・", "西", "", "z"}, {"", "b"}, {"9"}, {"1"}});
    choose(L, {RcName, RcSyozoku});
    {
        ScriptedUi ui;
        // The first prompt is cancelled and the second is answered with an empty text; neither
        // records an undo step.
        ui.ExpectInput(std::nullopt, "（選手名・所属）の不要な文字を一括で削除します");
        ui.ExpectInput(QString(), "削除したい文字を入力して下さい");
        L.特定文字削除_Click();
        L.特定文字削除_Click();
        EXPECT_EQ(L.UndoNo, 0);
        EXPECT_EQ(ui.Asked().back().Caption, "指定文字の削除");
        ui.ExpectInput(QStringLiteral("・"));
        ui.ExpectInput(QStringLiteral("どこにもない"));
        L.特定文字削除_Click();
        L.特定文字削除_Click();
    }
    // Deleting ・ turned 山・田 into 山田 and emptied the cell holding ・ alone. RcOther was not chosen
    // and keeps x・y.
    EXPECT_EQ(column(RcName), QStringList({"山田", "", "b", "", "", ""}));
    EXPECT_EQ(column(RcSyozoku), QStringList({"東高", "西", "", "", "", ""}));
    EXPECT_EQ(column(RcOther), QStringList({"x・y", "z", "", "", "", ""}));
    EXPECT_EQ(L.UndoNo, 2);   // a text found nowhere still records
    EXPECT_EQ(L.CmdUndoTip, "不要文字削除のやり直し");

    L.SortKeys_Clear();
    choose(L, {RcSyozoku, RcOther});
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("（所属・その他）の列データを全て削除しますが、よろしいですか？", MsgResult::No);
        // The No answer changes nothing, as the unchanged UndoNo shows. Yes empties every cell of
        // both chosen columns, the blank row included.
        ui.ExpectMsgBox("（所属・その他）の列データを全て削除しますが、よろしいですか？", MsgResult::Yes);
        L.列削除_Click();
        EXPECT_EQ(L.UndoNo, 2);
        L.列削除_Click();
    }
    EXPECT_EQ(column(RcSyozoku), QStringList({"", "", "", "", "", ""}));
    EXPECT_EQ(column(RcOther), QStringList({"", "", "", "", "", ""}));
    EXPECT_EQ(column(RcName), QStringList({"山田", "", "b", "", "", ""}));
    EXPECT_EQ(L.CmdUndoTip, "削除のやり直し");

    // No振直し numbers the data rows 1 to 5 in grid order, ignoring the old 3, 7, empty, 9 and 1, and
    // leaves the blank row empty.
    L.No振直し_Click();
    EXPECT_EQ(column(RcNo), QStringList({"1", "2", "3", "4", "5", ""}));
    EXPECT_EQ(L.CmdUndoTip, "No振直しのやり直し");
    L.CmdUndo_Click();
    EXPECT_EQ(column(RcNo), QStringList({"3", "7", "", "9", "1", ""}));
}
