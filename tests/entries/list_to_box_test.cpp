// Sending list rows to the name rows of a frame group: one row, the seeded
// rows (シード投下) and the whole list (全ドロップ), with the automatic name
// font, the re-layout and one undo snapshot of the chart.
#include "DropFixture.h"

#include "bracket/SeedOrder.h"
#include "model/Undo.h"
#include "support/ScriptedUi.h"

TEST_F(DropTest, ListToBoxCopiesTheColumnsByTheirRules)
{
    frames({8});
    d.Waku[1].NameBoxHidden = "1";
    text(1, 2, ColNI).Text = "keep";
    text(1, 2, ColNI).Round = 5;
    L.NameGrid.SetRows(7);
    auto row = [&](int r, const char* no, const char* nm, const char* aff, const char* seed, const char* other,
                   const char* members) {
        const char* cells[] = {"", no, nm, aff, seed, other, members};
        for (int c = 1; c < 7; ++c) L.NameGrid.SetText(r, c, QString::fromUtf8(cells[c]));
    };
    row(1, "", "山田", "東高", "2.5", "2年", "甲・乙");
    row(2, "", "佐藤", "（西高", "A", "", "");
    row(3, "7", "", "", "40000", "", "");
    row(4, "", "鈴木", "", "", "", "丙");
    row(5, "x", "x", "x", "x", "x", "x");
    d.MemberList.resize(2);
    d.MemberList[1] = "earlier";
    d.Counts.MemberCount = 1;

    ASSERT_TRUE(L.ListToBox(1, 1, 1, true));    // an empty No with numbers in the list: the number empties
    ASSERT_TRUE(L.ListToBox(1, 2, 1, false));   // without: the number stays
    ASSERT_TRUE(L.ListToBox(1, 3, 1, false));
    text(1, 4, ColNO).Text = "old";
    text(1, 4, ColNI).MemberNo = 1;
    ASSERT_TRUE(L.ListToBox(1, 4, 1, false));
    EXPECT_FALSE(L.ListToBox(1, 99, 1, false));   // no such name row: the list row stays
    EXPECT_EQ(listNames(), QStringList{"x"});

    EXPECT_EQ(text(1, 1, ColNI).Text, "");
    EXPECT_EQ(text(1, 1, ColNI).Round, 2);   // 2.5 rounds to the even 2
    EXPECT_EQ(text(1, 1, ColNS).Text, "(東高)");
    EXPECT_EQ(text(1, 1, ColNO).Text, "2年");
    const int slot = text(1, 1, ColNI).MemberNo;
    ASSERT_EQ(slot, 2);   // a new slot after the earlier one
    EXPECT_EQ(d.MemberList[size_t(slot)], "甲・乙");
    EXPECT_EQ(d.OnItem[size_t(d.NameIndex.Get(1, 1, ColON))].State, "1");   // named: the box hides

    EXPECT_EQ(text(1, 2, ColNI).Text, "keep");
    EXPECT_EQ(text(1, 2, ColNI).Round, 5);   // "A" is no seed
    EXPECT_EQ(text(1, 2, ColNS).Text, "（西高)");

    EXPECT_EQ(text(1, 3, ColNI).Text, "7");
    EXPECT_EQ(text(1, 3, ColNI).Round, 0);                                  // 40000 does not fit: the seed stays
    EXPECT_EQ(d.OnItem[size_t(d.NameIndex.Get(1, 3, ColON))].State, "0");   // no name: the box shows

    EXPECT_EQ(text(1, 4, ColNO).Text, "");      // その他 is always copied
    EXPECT_EQ(text(1, 4, ColNI).MemberNo, 1);   // its own slot is reused
    EXPECT_EQ(d.MemberList[1], "丙");
    EXPECT_EQ(d.Counts.MemberCount, 2);

    // With the current frame's parenthesis option set the affiliation stays bare.
    d.Waku[1].KakkoOpt = 1;
    L.NameGrid.SetText(1, RcSyozoku, "北高");
    ASSERT_TRUE(L.ListToBox(1, 5, 1, false));
    EXPECT_EQ(text(1, 5, ColNS).Text, "北高");
}

TEST_F(DropTest, DropAllFillsTheEmptyNameRowsInOrderWithOneSnapshot)
{
    frames({8});
    {
        players(8);
        ScriptedUi ui;   // one frame in the group: no question
        L.GridSave("x");
        L.CmdDownAll_Click();
    }
    EXPECT_EQ(names(1), (QStringList{"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"}));
    EXPECT_EQ(L.NameGrid.Rows(), 2);
    EXPECT_EQ(d.Undo.UndoCount, 1);
    EXPECT_EQ(d.Undo.UndoCaption[1], "全ドロップ");
    EXPECT_EQ(d.Undo.UndoGrid.Rows, 2);   // the snapshot carries the emptied list
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(L.UndoNo, 0);
    EXPECT_FALSE(L.CmdUndoEnabled);
    EXPECT_TRUE(L.Enabled);
    EXPECT_FALSE(L.Label1.contains("しばらく"));

    // With an empty list nothing happens and nothing is recorded.
    L.CmdDownAll_Click();
    EXPECT_EQ(d.Undo.UndoCount, 1);
}

TEST_F(DropTest, DropAllPassesOverNamedRowsAndKeepsTheSurplus)
{
    frames({8});
    text(1, 2, ColNN).Text = "A";
    text(1, 5, ColNN).Text = "B";
    // A blank list row lands like any other and leaves its name row empty.
    players(8);
    L.NameGrid.SetText(3, RcName, "");
    L.CmdDownAll_Click();
    EXPECT_EQ(names(1), (QStringList{"P1", "A", "P2", "", "B", "P4", "P5", "P6"}));
    EXPECT_EQ(listNames(), (QStringList{"P7", "P8"}));
}

TEST_F(DropTest, DropAllOverAGroupFollowsTheScopeAnswer)
{
    struct Case {
        MsgResult answer;
        int current;
        QStringList first, second, left;
    };
    const QStringList none(16, QString());
    QStringList p1to16, p17to18{"P17", "P18"}, p1to5{"P1", "P2", "P3", "P4", "P5"};
    for (int i = 1; i <= 16; ++i) p1to16 << QStringLiteral("P%1").arg(i);
    QStringList second = p17to18 + QStringList(14, QString()), firstRows = p1to5 + QStringList(11, QString());
    for (const Case& c : {Case{MsgResult::Yes, 1, p1to16, second, {}}, Case{MsgResult::No, 2, none, firstRows, {}},
             Case{MsgResult::No, 1, p1to16, none, {"P17", "P18"}}, Case{MsgResult::Cancel, 1, none, none, {}}}) {
        SCOPED_TRACE(int(c.answer) * 10 + c.current);
        d = Document{};
        Doc_InitDefaults(d);
        d.MeasurePic = &fm;
        d.Undo.UndoGrid.Resize(3, 7);
        L.InstallHooks();
        d.View.FormOpen[7] = 1;
        frames({16, 16});
        d.CurWaku = Integer(c.current);
        players(c.current == 2 ? 5 : 18);
        const QStringList before = listNames();
        ScriptedUi ui;
        ui.ExpectMsgBox("連続する全ての枠に対して、設定する場合は「Y」を", c.answer);
        L.CmdDownAll_Click();
        EXPECT_EQ(names(1), c.first);
        EXPECT_EQ(names(2), c.second);
        if (c.answer == MsgResult::Cancel) {
            EXPECT_EQ(listNames(), before);
            EXPECT_EQ(d.Undo.UndoCount, 0);
        } else {
            EXPECT_EQ(listNames(), c.left);
        }
    }
}

TEST_F(DropTest, SeedDropPlacesSeedsAtTheirSeedOrderPositions)
{
    frames({16});
    std::vector<Integer> table;
    Sheed_Order(16, table, d.Waku[1].Priority);
    ASSERT_EQ(table[1], 1);
    ASSERT_EQ(table[2], 16);
    text(1, table[4], ColNN).Text = "named";
    list({{"U1", "", ""}, {"S3a", "", "3"}, {"S3b", "", "3"},   // the upper one takes the seed
        {"S4", "", "4"},                                        // its entry is named already
        {"Z0", "", "0"}, {"M1", "", "-1"}, {"S17", "", "17"}, {"SA", "", "A"},
        {"S5", "", "4.5"},   // counts as 4, whose entry is named
        {"S1", "", "1"}, {"S2", "", "2.5"}});
    ScriptedUi ui;
    L.CmdSheedDown_Click();
    EXPECT_EQ(name(1, table[1]), "S1");
    EXPECT_EQ(name(1, table[2]), "S2");
    EXPECT_EQ(name(1, table[3]), "S3a");
    EXPECT_EQ(listNames(), (QStringList{"U1", "S3b", "S4", "Z0", "M1", "S17", "SA", "S5"}));
    EXPECT_EQ(d.Undo.UndoCount, 1);
    EXPECT_EQ(d.Undo.UndoCaption[1], "シード投下");
    EXPECT_FALSE(L.CmdUndoEnabled);
}

TEST_F(DropTest, SeedDropInTheSecondFrameAloneFindsNoPositions)
{
    frames({16, 16});
    d.CurWaku = 2;
    list({{"S1", "", "1"}, {"S2", "", "2"}});
    L.GridSave("x");
    ScriptedUi ui;
    ui.ExpectMsgBox("シードを設定する場合は「N」を", MsgResult::No);
    L.CmdSheedDown_Click();
    EXPECT_EQ(listNames(), (QStringList{"S1", "S2"}));
    EXPECT_EQ(d.Undo.UndoCount, 0);
    EXPECT_EQ(redraws, 0);
    EXPECT_TRUE(L.CmdUndoEnabled);   // nothing moved: the list's ring is as it was
    EXPECT_EQ(L.UndoNo, 1);
}

TEST_F(DropTest, TheNameFontFitsTheLongestRowOrKeepsItsSize)
{
    frames({8});
    const int base = text(1, 1, ColNN).FontNo;
    const Single start = d.FontTable[size_t(base)].Size;
    ASSERT_FLOAT_EQ(start, 10);
    // Number "1" and a 40-character name: 41 characters fit at 9 points.
    list({{QString(40, QChar(u'名')), "", ""}});
    L.CmdDownAll_Click();
    const int fitted = text(1, 1, ColNN).FontNo;
    EXPECT_NE(fitted, base);
    EXPECT_FLOAT_EQ(d.FontTable[size_t(fitted)].Size, 9);
    for (int r = 1; r <= 8; ++r)
        for (int c = ColNI; c <= ColNO; ++c) EXPECT_EQ(text(1, r, c).FontNo, fitted) << r << "," << c;

    // A name too long at any size: the size stays.
    list({{QString(400, QChar(u'名')), "", ""}});
    L.CmdDownAll_Click();
    EXPECT_EQ(name(1, 2).size(), 400);
    EXPECT_FLOAT_EQ(d.FontTable[size_t(text(1, 1, ColNN).FontNo)].Size, 9);
}

TEST_F(DropTest, RelayoutKeepsTheHandSetTowerWidthMark)
{
    frames({8});
    d.WakuMetricsList[1].PitchFixed = -1;
    players(3);
    L.CmdDownAll_Click();
    EXPECT_EQ(d.WakuMetricsList[1].PitchFixed, -1);
    EXPECT_EQ(names(1).mid(0, 3), (QStringList{"P1", "P2", "P3"}));
}

TEST_F(DropTest, ChartUndoBringsBackTheListWithTheNames)
{
    frames({8});
    players(2);
    Undo_Save(d, "start");
    L.CmdDownAll_Click();
    ASSERT_EQ(name(1, 1), "P1");
    ASSERT_TRUE(Undo_Undo(d));
    EXPECT_EQ(name(1, 1), "");
    EXPECT_EQ(listNames(), (QStringList{"P1", "P2"}));
    ASSERT_TRUE(Undo_Redo(d));
    EXPECT_EQ(name(1, 2), "P2");
    EXPECT_EQ(L.NameGrid.Rows(), 2);
}

// Removing several rows at once leaves the grid as removing them one by one:
// texts, row count and current row, down to the cut to the fixed rows.
TEST(FlexGridRows, RemoveRowsMatchesRemovingOneByOne)
{
    auto grid = [](int rows) {
        FlexGrid g;
        g.SetCols(3);
        g.SetRows(rows);
        for (int r = 0; r < rows; ++r) g.SetText(r, 1, QString::number(r));
        g.Row = rows - 1;
        return g;
    };
    const struct {
        int rows, r, n;
    } cases[] = {{10, 1, 3}, {10, 1, 8}, {10, 1, 9}, {10, 1, 20}, {10, 4, 3}, {10, 8, 5}, {3, 1, 1}, {2, 1, 1},
        {10, 0, 2}, {10, 1, 0}};
    for (const auto& c : cases) {
        FlexGrid many = grid(c.rows), one = grid(c.rows);
        many.RemoveRows(c.r, c.n);
        for (int k = 0; k < c.n; ++k) one.RemoveRow(c.r);
        SCOPED_TRACE(testing::Message() << c.rows << " " << c.r << " " << c.n);
        ASSERT_EQ(many.Rows(), one.Rows());
        EXPECT_EQ(many.Row, one.Row);
        for (int r = 0; r < one.Rows(); ++r) EXPECT_EQ(many.Text(r, 1), one.Text(r, 1));
    }
}
