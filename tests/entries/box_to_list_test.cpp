// Taking name rows back into the list (一覧に全て戻す): the columns each
// name row gives, the emptied name rows, the scope over a frame group, one
// chart snapshot, and the frames that 全ドロップ and シード投下 visit.
#include "DropFixture.h"

#include "model/Undo.h"
#include "support/ScriptedUi.h"

namespace {

class AllUpTest : public DropTest {
protected:
    AllUpTest()
    {
        L.Rnd = [] { return 0.0; };
    }
    void named(int f, int row, const QString& name, const QString& syozoku = QString())
    {
        text(f, row, ColNN).Text = name;
        text(f, row, ColNS).Text = syozoku;
    }
    QStringList listColumn(int c)
    {
        QStringList out;
        for (int r = 1; r <= L.NameGrid.Rows() - 2; ++r) out << L.NameGrid.Text(r, c);
        return out;
    }
};

}   // namespace

TEST_F(AllUpTest, NamedRowsComeBackWithTheirColumnsAndLeaveTheirNumbers)
{
    frames({8});
    d.Waku[1].NameBoxHidden = "1";
    named(1, 1, "山田", "(東高)");
    text(1, 1, ColNO).Text = "2年";
    named(1, 3, "佐藤", "（西高）");
    text(1, 3, ColNI).Text = "x7";   // typed by hand
    text(1, 3, ColNI).Round = 5;
    named(1, 4, "鈴木", "北高");
    text(1, 4, ColNI).MemberNo = 1;
    named(1, 5, "", "南高");   // no name: stays
    named(1, 6, "田中");
    text(1, 6, ColNI).MemberNo = 9;   // names no entry: passed over
    d.MemberList.resize(2);
    d.MemberList[1] = "甲・乙";
    d.Counts.MemberCount = 1;
    for (int r : {1, 3, 4, 6}) d.OnItem[size_t(d.NameIndex.Get(1, r, ColON))].State = "1";
    list({{"A", "", "9"}, {"B", "", ""}});
    L.NameGrid.SetText(3, RcSeed, "3");   // the blank row's ｼｰﾄﾞ cell: seed 0 leaves it
    L.GridSave("x");
    ScriptedUi ui;   // one frame: no question
    L.CmdAllUp_Click();

    EXPECT_EQ(listColumn(RcName), QStringList({"A", "B", "山田", "佐藤", "鈴木", "田中"}));
    EXPECT_EQ(listColumn(RcNo), QStringList({"", "", "1", "x7", "4", "6"}));
    EXPECT_EQ(listColumn(RcSyozoku), QStringList({"", "", "東高", "西高", "北高", ""}));
    EXPECT_EQ(listColumn(RcSeed), QStringList({"9", "", "3", "5", "", ""}));
    EXPECT_EQ(listColumn(RcOther), QStringList({"", "", "2年", "", "", ""}));
    EXPECT_EQ(listColumn(RcMember), QStringList({"", "", "", "", "甲・乙", ""}));
    EXPECT_EQ(L.NameGrid.Text(L.NameGrid.Rows() - 1, RcName), "");   // one blank row at the end
    EXPECT_EQ(d.MemberList[1], "");
    EXPECT_EQ(text(1, 4, ColNI).MemberNo, 1);   // the index stays with the row
    for (int r : {1, 3, 4, 6}) {
        EXPECT_EQ(text(1, r, ColNI).Text, QString::number(r));
        EXPECT_EQ(text(1, r, ColNN).Text, "");
        EXPECT_EQ(text(1, r, ColNS).Text, "");
        EXPECT_EQ(text(1, r, ColNO).Text, "");
        EXPECT_EQ(text(1, r, ColNI).Round, 0);
        EXPECT_EQ(d.OnItem[size_t(d.NameIndex.Get(1, r, ColON))].State, "0") << r;   // shown again
    }
    EXPECT_EQ(text(1, 5, ColNS).Text, "南高");
    EXPECT_EQ(d.Undo.UndoCount, 1);
    EXPECT_EQ(d.Undo.UndoCaption[1], "一覧に全て戻す");
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(L.UndoNo, 0);
    EXPECT_FALSE(L.CmdUndoEnabled);
    EXPECT_TRUE(L.NoFlg);
    EXPECT_TRUE(L.Enabled);
    EXPECT_FALSE(L.Label1.contains("しばらく"));

    // Sent back later with an empty 団体選手 cell, the emptied text stays empty.
    L.NameGrid.SetText(5, RcMember, "");
    ASSERT_TRUE(L.ListToBox(5, 4, 1, false));
    EXPECT_EQ(d.MemberList[1], "");
}

TEST_F(AllUpTest, ARangeWithoutNamesChangesNothing)
{
    frames({8});
    text(1, 2, ColNS).Text = "東高";
    list({{"A", "", ""}});
    L.NameGrid.SetText(1, RcNo, "5");
    L.GridSave("x");
    L.Label1 = "しばらくお待ち下さい";
    const StringGrid before = L.NameGrid.Cells;
    L.CmdAllUp_Click();
    EXPECT_EQ(L.NameGrid.Cells, before);
    EXPECT_EQ(d.Undo.UndoCount, 0);
    EXPECT_EQ(L.UndoNo, 1);
    EXPECT_EQ(redraws, 0);
    EXPECT_TRUE(L.Label1.endsWith(ListHint(2)));
    EXPECT_TRUE(L.NoFlg);
    EXPECT_EQ(text(1, 2, ColNS).Text, "東高");

    d.Waku[1].EntryCount = 0;   // no entries: nothing asked, nothing done
    L.NoFlg = false;
    L.CmdAllUp_Click();
    EXPECT_FALSE(L.NoFlg);
}

TEST_F(AllUpTest, AGroupFollowsTheScopeAnswerAndSkipsFramesOfOtherGroups)
{
    // Frames 1 and 3 form one group (entries 1-16 and 17-32); frame 2 of
    // another group lies between them.
    frames({16, 8, 16});
    d.Waku[2].GroupId = 2;
    d.Waku[2].FirstEntry = 1;
    d.Waku[3].FirstEntry = 17;
    struct Case {
        MsgResult answer;
        QStringList back;
    } cases[] = {{MsgResult::Yes, {"a1", "a2", "c1"}}, {MsgResult::No, {"a1", "a2"}}, {MsgResult::Cancel, {}}};
    for (const Case& k : cases) {
        named(1, 2, "a1");
        named(1, 9, "a2");
        named(2, 1, "b1");
        named(3, 4, "c1");
        list({});
        ScriptedUi ui;
        ui.ExpectMsgBox("連続する全ての枠に対して、データを戻す場合は「Y」を", k.answer);
        L.CmdAllUp_Click();
        EXPECT_EQ(listColumn(RcName), k.back);
        EXPECT_EQ(name(2, 1), "b1");   // the other group's frame keeps its name
        if (k.answer == MsgResult::Yes) EXPECT_EQ(text(3, 4, ColNI).Text, "20");
    }

    // 全ドロップ and シード投下 fill only the group's frames too.
    for (int f = 1; f <= 3; ++f)
        for (int r = 1; r <= d.Waku[size_t(f)].EntryCount; ++r) text(f, r, ColNN).Text.clear();
    players(20);
    ScriptedUi ui;
    ui.ExpectMsgBox("連続する全ての枠に対して、設定する場合は「Y」を", MsgResult::Yes);
    L.CmdDownAll_Click();
    EXPECT_EQ(names(2), QStringList(8, QString()));
    EXPECT_EQ(name(1, 16), "P16");
    EXPECT_EQ(name(3, 4), "P20");
    list({{"S", "", "2"}});
    ui.ExpectMsgBox("連続する全ての枠に対して、シードを設定する場合は「Y」を", MsgResult::Yes);
    for (int r = 1; r <= 16; ++r) text(3, r, ColNN).Text.clear();
    L.CmdSheedDown_Click();
    EXPECT_EQ(name(3, 16), "S");   // seed 2 of 32 entries: the last entry
    EXPECT_EQ(names(2), QStringList(8, QString()));
}

TEST_F(AllUpTest, ListToEntryWritesSeedAndOtherTextOfEveryMatchingRecord)
{
    frames({8, 8});
    d.EntryList.resize(5);
    d.Counts.EntryCount = 4;
    d.EntryList[1] = {.No = 1, .Waku = 1, .Row = 3};
    d.EntryList[2] = {.No = 2, .Waku = 1, .Row = 3};
    d.EntryList[3] = {.No = 3, .Waku = 2, .Row = 3};
    d.EntryList[4] = {.No = 4, .Waku = 1, .Row = 4};
    list({{"A", "", "7"}});
    L.NameGrid.SetText(1, RcOther, "x");
    L.ListToEntry(3, 1);
    EXPECT_EQ(d.EntryList[1].Seed, "7");
    EXPECT_EQ(d.EntryList[2].Other, "x");
    EXPECT_EQ(d.EntryList[3].Seed, "");
    EXPECT_EQ(d.EntryList[4].Seed, "");
}
