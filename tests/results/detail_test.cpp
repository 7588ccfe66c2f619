// The result detail window: loading a match's bouts or its teams' members,
// writing the detail text, the automatic update of the result grid, editing
// and rearranging the bout rows; the order labels of the prefixes dialog and
// their rewrite of the details already drawn.
#include "ResultFixture.h"

#include "results/DetailGrid.h"
#include "results/DetailPrefixes.h"

namespace {

const QString OneBout = "12#$3#$*#$6#$15#$4#$#$2#$#$#$#$#%";

}   // namespace

class DetailTest : public ResultTest {
protected:
    Form4State g;

    // The result grid on round 1 of an eight-entry frame, its row 2 current
    // (rows 3 and 4) with the numbers 12 and 15.
    int fromResults()
    {
        const int f = block(8);
        open(f);
        s.Grid.SetText(2, 1, "12");
        s.Grid.SetText(2, 11, "15");
        s.Grid.Row = 2;
        s.Grid.Col = 15;
        d.DetailCaller = 8;
        Form4_Load(d, g, &s);
        return f;
    }
    int tdCount(int f) const
    {
        int n = 0;
        for (int i = 1; i <= d.Counts.KindCounts[9]; ++i)
            if (d.TdItem[size_t(i)].Waku == f) ++n;
        return n;
    }
    void members(int f, int row, const QString& list)
    {
        const int i = d.NameIndex.Get(f, row, 2);
        ASSERT_GT(i, 0);
        d.MemberList.push_back(list);
        d.NameItem[size_t(i)].MemberNo = Integer(d.MemberList.size() - 1);
    }
};

TEST_F(DetailTest, OneBoutIsWrittenAsTheDetailText)
{
    const int f = fromResults();
    EXPECT_EQ(g.Label1, "No12  ─ No15 ");
    EXPECT_EQ(g.MatchPair, 2);
    EXPECT_EQ(g.MatchRound, 1);
    EXPECT_EQ(g.SideRow1, "3");
    ASSERT_EQ(g.Grid.Rows(), 2);   // no stored bouts, no members: the empty row
    EXPECT_TRUE(g.EditOpen);
    EXPECT_EQ(g.Grid.Col, 3);
    g.EditText = "6";
    Form4_EditorKeyDown(d, g, GkTab);
    EXPECT_EQ(g.Grid.Col, 5);
    Form4_GridKeyPress(g, '2', "2");
    Form4_EditorKeyDown(d, g, GkEnter);   // a row is added below, the marks derived
    EXPECT_EQ(g.Grid.Rows(), 3);
    g.Grid.SetText(1, DcLabel, "D1");   // out of team mode the label is not stored
    ASSERT_TRUE(Form4_CmdOK(d, g, &s));
    ASSERT_EQ(tdCount(f), 1);
    const TextItem& t = d.TdItem[size_t(d.Counts.KindCounts[9])];
    EXPECT_EQ(t.Text, OneBout);
    EXPECT_EQ(t.Kind, "TD");
    EXPECT_EQ(t.PairNo, 2);
    EXPECT_EQ(t.Row, 3);
    EXPECT_EQ(t.Placement, "3");
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], "結果詳細の更新");
    // The automatic update: side 1 won its only bout.
    EXPECT_EQ(s.Grid.Text(2, 3), "*");
    EXPECT_EQ(s.Grid.Text(2, 4), "1");
    EXPECT_EQ(s.Grid.Text(2, 8), "0");
    EXPECT_TRUE(s.updtF);

    // Opened again: the stored bout, and writing keeps the element and its font.
    d.TdItem[size_t(d.Counts.KindCounts[9])].FontNo = 7;
    Form4State again;
    Form4_Load(d, again, &s);
    ASSERT_EQ(again.Grid.Rows(), 3);
    EXPECT_EQ(again.Grid.Text(1, DcScore1), "6");
    EXPECT_EQ(again.Grid.Text(1, DcWin1), "*");
    ASSERT_TRUE(Form4_CmdOK(d, again, &s));
    EXPECT_EQ(tdCount(f), 1);
    EXPECT_EQ(d.Counts.CatStyle[0], 7);
}

TEST_F(DetailTest, MembersFillAMatchWithoutStoredBouts)
{
    const int f = block(8);
    members(f, 3, "山田\n川上\n");
    members(f, 4, "佐藤\n鈴木\n田中\n森");
    open(f);
    s.Grid.Row = 2;
    d.DetailCaller = 8;
    Form4_Load(d, g, &s);
    // Side 1: three lines (the last empty); side 2 four; one empty row after.
    ASSERT_EQ(g.Grid.Rows(), 6);
    EXPECT_EQ(g.Grid.Text(1, DcName1), "山田");
    EXPECT_EQ(g.Grid.Text(3, DcName1), "");
    EXPECT_EQ(g.Grid.Text(4, DcName2), "森");
    EXPECT_EQ(g.Grid.Text(5, DcName2), "");
    EXPECT_EQ(g.Grid.Text(2, DcLabel), "2");
    EXPECT_EQ(g.Grid.Text(2, DcDash), "-");

    // Rows with only a label or "-" are not stored: no counted row, the empty text.
    for (int r = 1; r < g.Grid.Rows(); ++r)
        for (int c : {DcName1, DcName2}) g.Grid.SetText(r, c, "");
    g.EditOpen = false;
    ASSERT_TRUE(Form4_CmdOK(d, g, &s));
    EXPECT_EQ(d.TdItem[size_t(d.Counts.KindCounts[9])].Text, "");
    Form4State again;
    Form4_Load(d, again, &s);
    EXPECT_EQ(again.Grid.Text(1, DcName1), "山田");
}

TEST_F(DetailTest, TheAutomaticUpdateCountsBoutsWon)
{
    fromResults();
    struct Case {
        std::vector<std::pair<QString, QString>> marks;
        QString win1, win9, score4, score8;
    };
    for (const Case& c : {Case{{{"*", ""}, {"*", ""}, {"", "*"}}, "*", "", "2", "1"},
             Case{{{"*", ""}, {"", "*"}}, "x", "y", "1", "1"}, Case{{{"* ", ""}, {"", "*"}}, "", "*", "0", "1"}}) {
        s.Grid.SetText(2, 3, "x");
        s.Grid.SetText(2, 9, "y");
        s.updtF = false;
        g.Grid.SetRows(1);
        int r = 0;
        for (const auto& [a, b] : c.marks) {
            Form4_RowsAdd(d, g, ++r, 1);
            g.Grid.SetText(r, DcWin1, a);
            g.Grid.SetText(r, DcWin2, b);
        }
        Form4_ResultAutoUpdate(d, g, &s);
        EXPECT_EQ(s.Grid.Text(2, 3), c.win1);
        EXPECT_EQ(s.Grid.Text(2, 9), c.win9);
        EXPECT_EQ(s.Grid.Text(2, 4), c.score4);
        EXPECT_EQ(s.Grid.Text(2, 8), c.score8);
        EXPECT_TRUE(s.updtF);
    }
    // Opened from the chart, no result changes.
    d.DetailCaller = 1;
    s.updtF = false;
    Form4_ResultAutoUpdate(d, g, &s);
    EXPECT_FALSE(s.updtF);
}

TEST_F(DetailTest, EditingAddsRowsAtTheEndAndExchangesNames)
{
    fromResults();
    // Scores 6 and 2: side 1's mark; correcting a name derives it again.
    g.EditText = "6";
    Form4_SetCurrentCell(g, 1, DcScore2);
    Form4_GridKeyPress(g, '2', "2");
    Form4_SetCurrentCell(g, 1, DcName1);
    EXPECT_EQ(g.Grid.Text(1, DcWin1), "*");
    g.Grid.SetText(1, DcWin1, "");
    g.Grid.SetText(1, DcWin2, "*");
    Form4_CellEditStart(g, GkSpace);
    g.EditText = "山田";
    Form4_SetCurrentCell(g, 1, DcScore1);
    EXPECT_EQ(g.Grid.Text(1, DcWin1), "*");
    EXPECT_EQ(g.Grid.Text(1, DcWin2), "");

    // Enter on side 2's score of the last row: empty row, nothing moves.
    Form4_RowsAdd(d, g, g.Grid.Rows(), 1);
    const int last = g.Grid.Rows() - 1;
    Form4_SetCurrentCell(g, last, DcScore2);
    Form4_CellEditStart(g, GkSpace);
    Form4_EditorKeyDown(d, g, GkEnter);
    EXPECT_EQ(g.Grid.Rows() - 1, last);
    EXPECT_EQ(g.Grid.Row, last);
    // With a score a row is added and the editor opens on its side 1 score.
    Form4_CellEditStart(g, '3', "3");
    Form4_EditorKeyDown(d, g, GkEnter);
    EXPECT_EQ(g.Grid.Rows() - 1, last + 1);
    EXPECT_EQ(g.Grid.Row, last + 1);
    EXPECT_EQ(g.Grid.Col, DcScore1);
    EXPECT_TRUE(g.EditOpen);
    // Enter on a name of the last row always adds a row.
    Form4_SetCurrentCell(g, last + 1, DcName2);
    Form4_CellEditStart(g, GkSpace);
    Form4_EditorKeyDown(d, g, GkEnter);
    EXPECT_EQ(g.Grid.Rows() - 1, last + 2);
    EXPECT_TRUE(g.EditOpen);
    EXPECT_EQ(g.Grid.Col, DcName2);

    // Alt-drag a name from row 2 onto row 5 of its column; not across sides.
    g.EditOpen = false;
    while (g.Grid.Rows() < 7) Form4_RowsAdd(d, g, g.Grid.Rows(), 1);
    for (int r = 1; r <= 5; ++r) {
        g.Grid.SetText(r, DcName1, QStringLiteral("A%1").arg(r));
        g.Grid.SetText(r, DcScore1, QStringLiteral("%1").arg(r));
    }
    EXPECT_EQ(Form4_GridMouseDown(d, g, 1, 4, 2, DcName1), DetailPress::Drag);
    EXPECT_TRUE(Form4_GridDragDrop(g, 5, DcName1));
    EXPECT_EQ(g.Grid.Text(2, DcName1), "A5");
    EXPECT_EQ(g.Grid.Text(5, DcName1), "A2");
    EXPECT_EQ(g.Grid.Text(2, DcScore1), "2");
    EXPECT_EQ(Form4_GridMouseDown(d, g, 1, 4, 2, DcName1), DetailPress::Drag);
    EXPECT_FALSE(Form4_GridDragDrop(g, 5, DcName2));
    EXPECT_FALSE(Form4_GridDragDrop(g, 0, DcName1));   // nothing dragged any more
    EXPECT_EQ(g.Grid.Text(0, DcName1), "");
    // Alt on the last, empty row starts nothing; without Alt nothing either.
    EXPECT_EQ(Form4_GridMouseDown(d, g, 1, 4, g.Grid.Rows() - 1, DcName1), DetailPress::Nothing);
    EXPECT_EQ(Form4_GridMouseDown(d, g, 1, 0, 2, DcName1), DetailPress::Nothing);
    // 編集 > Altドラッグ checked: a plain left press drags.
    d.View.AltDrag = true;
    EXPECT_EQ(Form4_GridMouseDown(d, g, 1, 0, 2, DcName1), DetailPress::Drag);
    EXPECT_TRUE(Form4_GridDragDrop(g, 3, DcName1));
}

TEST_F(DetailTest, RowMenuCommands)
{
    fromResults();
    g.EditOpen = false;
    // Rows 1..3 and the empty last row 4.
    Form4_RowsAdd(d, g, 2, 3);
    for (int r = 1; r <= 3; ++r) g.Grid.SetText(r, DcName1, QStringLiteral("R%1").arg(r));
    auto names = [&] {
        QStringList l;
        for (int r = 1; r < g.Grid.Rows(); ++r) l << g.Grid.Text(r, DcName1);
        return l;
    };
    EXPECT_EQ(Form4_GridMouseDown(d, g, 2, 0, 4, DcLabel), DetailPress::RowMenu);
    EXPECT_FALSE(g.行の削除Enabled);
    EXPECT_FALSE(g.行の貼付Enabled);
    // A copied row pastes any number of times.
    Form4_GridMouseDown(d, g, 2, 0, 1, DcLabel);
    EXPECT_TRUE(g.行の削除Enabled);
    Form4_行のコピー_Click(d, g);
    Form4_GridMouseDown(d, g, 2, 0, 3, DcLabel);
    EXPECT_TRUE(g.行の貼付Enabled);
    Form4_この行の下に貼付_Click(d, g);
    Form4_この行の下に貼付_Click(d, g);
    EXPECT_EQ(names(), QStringList({"R1", "R2", "R3", "R1", "R1", ""}));
    // A cut row moves once.
    Form4_GridMouseDown(d, g, 2, 0, 2, DcLabel);
    Form4_行の切取_Click(d, g);
    Form4_GridMouseDown(d, g, 2, 0, 5, DcLabel);
    Form4_この行の上に貼付_Click(d, g);
    EXPECT_EQ(names(), QStringList({"R1", "R3", "R1", "R2", "R1", ""}));
    EXPECT_EQ(d.DetailHeldMode, 0);
    // Inserts and deletes renumber the order column, also in team mode.
    d.Sv.dantai = "1";
    Form4_この行の上に挿入_Click(d, g);
    for (int r = 1; r < g.Grid.Rows(); ++r) EXPECT_EQ(g.Grid.Text(r, DcLabel), QString::number(r));
    Form4_行の削除_Click(d, g);
    EXPECT_EQ(names(), QStringList({"R1", "R3", "R1", "R2", "R1", ""}));
    // A single bout above the last row can go; the only row cannot.
    g.Grid.SetRows(3);
    g.Grid.Row = 1;
    Form4_行の削除_Click(d, g);
    EXPECT_EQ(g.Grid.Rows(), 2);
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("最後の行は削除できません", MsgResult::OK);
        Form4_行の削除_Click(d, g);
    }
    EXPECT_EQ(g.Grid.Rows(), 2);
}

TEST_F(DetailTest, RefusedTextsAndTeamLabels)
{
    d.Sv.dantai = "1";
    fromResults();
    g.EditText = "6#$1";
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("「#$」は入力できません", MsgResult::OK);
        EXPECT_FALSE(Form4_CmdOK(d, g, &s));
    }
    EXPECT_TRUE(g.EditOpen);
    EXPECT_EQ(d.Counts.KindCounts[9], 0);
    g.EditText = "6";
    // Team mode: labels by row, the row number past the tenth.
    Form4_RowsAdd(d, g, 2, 11);
    EXPECT_EQ(g.Grid.Text(1, DcLabel), "D2");
    EXPECT_EQ(g.Grid.Text(3, DcLabel), "S3");
    EXPECT_EQ(g.Grid.Text(6, DcLabel), "");
    EXPECT_EQ(g.Grid.Text(11, DcLabel), "11");
    g.Grid.SetText(2, DcScore2, "1");
    ASSERT_TRUE(Form4_CmdOK(d, g, &s));
    const QString t = d.TdItem[size_t(d.Counts.KindCounts[9])].Text;
    EXPECT_TRUE(t.startsWith("12#$3#$#$6#$15#$4#$#$#$#$#$D2#$#%")) << t.toStdString();
    EXPECT_TRUE(t.endsWith("#$D1#$#%")) << t.toStdString();
}

TEST_F(DetailTest, NameColumnsAndTheAutomaticUpdateSwitch)
{
    fromResults();
    EXPECT_EQ(g.Grid.ColWidth[DcName1], 0);
    Form4_名前欄を表示_Click(d, g);
    EXPECT_EQ(d.Sv.SyosaiName, "1");
    EXPECT_EQ(g.Grid.ColWidth[DcName1], 1400);
    EXPECT_EQ(g.Grid.Text(0, DcName2), "名前");
    EXPECT_EQ(g.Label2, "名前の入替えは「Altｷｰ」を押しながらﾄﾞﾗｯｸﾞ＆ﾄﾞﾛｯﾌﾟ");
    Form4_名前欄を表示_Click(d, g);
    EXPECT_EQ(g.Label2, "");
    EXPECT_TRUE(g.試合結果も自動更新する);
    Form4_試合結果も自動更新する_Click(d, g);
    EXPECT_EQ(d.Sv.KekkaAutoUpd, "1");
    // 団体付加文字 reloads the window after the dialog.
    bool shown = false;
    g.Calls.OpenPrefixes = [&] {
        shown = true;
        d.Sv.dantai = "1";
    };
    Form4_団体付加文字_Click(d, g, &s);
    EXPECT_TRUE(shown);
    EXPECT_EQ(g.Grid.Text(0, DcLabel), "試合順");
    EXPECT_EQ(g.Grid.ColWidth[DcLabel], 850);
    EXPECT_EQ(g.Grid.Text(1, DcLabel), "D2");
}

TEST_F(ResultTest, PrefixesDialogStoresTwoCharacterLabels)
{
    FormGState st;
    FormG_Load(d, st);
    EXPECT_EQ(st.Text, "D2\nD1\nS3\nS2\nS1\n");
    EXPECT_FALSE(st.Checked);
    EXPECT_TRUE(FormG_CmdOK(d, "D1\r\n\r\nS1"));
    EXPECT_EQ(d.Sv.Siaijyun[1], "D1");
    EXPECT_EQ(d.Sv.Siaijyun[2], "S1");
    EXPECT_EQ(d.Sv.Siaijyun[3], "S3");   // entries past the lines stay
    EXPECT_EQ(d.Sv.Siaijyun[5], "S1");
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(" D1は3文字になっています。2文字で入力して下さい", MsgResult::OK);
        EXPECT_FALSE(FormG_CmdOK(d, "X1\n D1\nY1"));
    }
    EXPECT_EQ(d.Sv.Siaijyun[1], "X1");
    EXPECT_EQ(d.Sv.Siaijyun[2], "S1");
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("「#%」は入力できません", MsgResult::OK);
        EXPECT_FALSE(FormG_CmdOK(d, "#%"));
    }
    FormG_Chk付加_Click(d, true);
    EXPECT_EQ(d.Sv.dantai, "1");
}

TEST_F(ResultTest, PrefixesAppliedToTheDetailsDrawn)
{
    const int f = block(8);
    auto detail = [&](const QString& state, const QString& text) {
        TextItem* t = List_Append(d.TdItem, d.Counts.KindCounts[9]);
        t->No = d.Counts.KindCounts[9];
        t->Kind = "TD";
        t->Waku = Integer(f);
        t->State = state;
        t->Round = 1;
        t->PairNo = 1;
        t->Text = text;
        t->FontNo = 1;
        return t->No;
    };
    const QString row = "1#$1#$*#$6#$2#$2#$#$2#$A#$B#$XX#$#%";
    const int shown = detail("0", row + row + row);
    const int hidden = detail("1", row);
    const int odd = detail("0", "1#$2#$3#%" + row);
    d.Sv.Siaijyun = {QString(), "D2", "D1", "S3", "S2", "S1"};

    // Cancel: nothing changes, nothing recorded.
    bool dialog = false;
    const int undo = d.Undo.UndoCount;
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("既に描画済みの結果詳細も変更しますか？", MsgResult::Cancel);
        Details_PrefixCommand(d, [&] { dialog = true; });
    }
    EXPECT_TRUE(dialog);
    EXPECT_EQ(d.TdItem[size_t(shown)].Text, row + row + row);
    EXPECT_EQ(d.Undo.UndoCount, undo);

    d.Sv.dantai = "1";
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("既に描画済みの結果詳細も変更しますか？", MsgResult::OK);
        Details_PrefixCommand(d, nullptr);
    }
    const QString base = "1#$1#$*#$6#$2#$2#$#$2#$A#$B#$";
    EXPECT_EQ(d.TdItem[size_t(shown)].Text, base + "D2#$#%" + base + "D1#$#%" + base + "S3#$#%");
    EXPECT_EQ(d.TdItem[size_t(hidden)].Text, row);
    EXPECT_EQ(d.TdItem[size_t(odd)].Text, "1#$2#$3#%" + base + "D1#$#%");
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], "詳細付加文字変更");

    d.Sv.dantai = "0";
    EXPECT_EQ(Details_ApplyPrefixes(d), 2);
    EXPECT_EQ(d.TdItem[size_t(shown)].Text, base + "#$#%" + base + "#$#%" + base + "#$#%");
    // Rows past the tenth get their number in team mode.
    d.Sv.dantai = "1";
    QString many;
    for (int i = 0; i < 11; ++i) many += row;
    d.TdItem[size_t(shown)].Text = many;
    Details_ApplyPrefixes(d);
    EXPECT_TRUE(d.TdItem[size_t(shown)].Text.endsWith(base + "11#$#%"));
}

TEST_F(ResultTest, NoDetailNoQuestion)
{
    bool dialog = false;
    Details_PrefixCommand(d, [&] { dialog = true; });
    EXPECT_TRUE(dialog);
    EXPECT_EQ(d.Undo.UndoCount, 0);
}
