// The smaller frame setup windows: rows per block, frame type of final and
// decision frames, frame size, layout offsets, tower width and line steps.
#include "setup/BasicSettings.h"
#include "setup/FrameSize.h"
#include "setup/FrameType.h"
#include "setup/LineSteps.h"
#include "setup/Offsets.h"
#include "setup/RowsPerBlock.h"
#include "setup/TowerWidth.h"
#include "setup/FormJ.h"

#include <QPushButton>
#include <QTableView>

#include "SetupFixture.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

namespace {

// A twip length as a millimetre text.
QString rt_mm(double twips)
{
    // Six decimals keep a single twip visible: one twip is about 0.0176 mm, so PaperWidth + 1
    // still reads as past the paper once converted back, and 567 twips reads "10.000000".
    return QString::number(twips / 56.7, 'f', 6);
}

// Loads the basic settings and types the entry count into them, so WorkWaku has its pages before
// the caller looks. The EXPECT is not fatal: a load that does not report Loaded marks the test
// failed but still returns the settings.
BasicSettings Opened(Document& d, const QString& entries)
{
    BasicSettings s;
    EXPECT_EQ(Form2_Load(d, s), Form2LoadResult::Loaded);
    Form2_TxtEntry_Changed(d, s, entries);
    return s;
}

}   // namespace

TEST(RowsPerBlock, CountsMustBeTwoOrMoreAndAddUpToTheEntries)
{
    SetupDoc t("1", 1800);   // 10 entries need 2 pages of 5
    BasicSettings s = Opened(t.d, "10");
    // Fatal here because every index below assumes exactly two block rows.
    ASSERT_EQ(t.d.WorkWaku.Pages, 2);
    std::vector<BlockRow> rows = FormJ_Rows(t.d, false);
    ASSERT_EQ(rows.size(), 2u);
    // Counts are text, as a grid cell holds them; two pages of five show "5".
    EXPECT_EQ(rows[0].Count, "5");
    {
        ScriptedUi ui;
        rows[0].Count = "3";
        rows[1].Count = "6";
        // 3 + 6 = 9 against 10 entries, so OK is refused before anything is written.
        ui.ExpectMsgBox("行数を全て足した合計(9 )がエントリー数(10)と一致しません", MsgResult::OK);
        EXPECT_FALSE(FormJ_OK(t.d, rows));
        // Each of these values also misses the total of 10, yet the expected message is the
        // per-row one, so the two-or-more check on each row runs before the sum check.
        for (const QString bad : {"1", "0", "-3", "x"}) {
            rows[0].Count = bad;
            ui.ExpectMsgBox("行数は2以上の数字を入力して下さい", MsgResult::OK);
            EXPECT_FALSE(FormJ_OK(t.d, rows));
        }
    }
    // The refused OKs left the table alone: it still holds the 5 from the load.
    EXPECT_EQ(t.d.GroupBlockTable.Get(1, 1, 1), 5);
    rows[0].Count = "4";
    rows[1].Count = "6";
    // 4 + 6 = 10 and both rows are at least 2, so OK writes one count per page into
    // GroupBlockTable.
    EXPECT_TRUE(FormJ_OK(t.d, rows));
    EXPECT_EQ(t.d.GroupBlockTable.Get(1, 1, 1), 4);
    EXPECT_EQ(t.d.GroupBlockTable.Get(2, 1, 1), 6);
    // The list has 11 elements for 10 entries, with the entries at indexes 1 to 10. Numbering
    // restarts in each block, so index 4 is the fourth entry of the first block and index 5 the
    // first of the second.
    ASSERT_EQ(t.d.GroupEntryList.size(), 11u);
    EXPECT_EQ(t.d.GroupEntryList[4].No, 4);
    EXPECT_EQ(t.d.GroupEntryList[5].No, 1);
    Form2_AfterGyosu(t.d, s);
    EXPECT_EQ(s.OptNew, 0);
    EXPECT_FALSE(s.OptNewEnabled[1]);
}

TEST(RowsPerBlock, TwoSidedListingRunsPageAcrossSide)
{
    SetupDoc t("3");
    BasicSettings s = Opened(t.d, "32");
    // Choice 2 makes the listing two-sided, so 32 entries give four rows. rows[1] is the right
    // side of page 1 and rows[2] the left side of page 2, so both sides of a page come before the
    // next page.
    Form2_CmbPair_Click(t.d, s, 2);
    const std::vector<BlockRow> rows = FormJ_Rows(t.d, true);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].Across, 1);
    EXPECT_EQ(rows[1].Side, "R");
    EXPECT_EQ(rows[2].Across, 2);
    EXPECT_EQ(rows[2].Side, "L");
}

TEST(FrameType, BestCountsGiveTheirRoundsAndTheCaptionNamesTheFrame)
{
    SetupDoc t;
    t.d.Waku[1].GroupId = 3;
    t.d.Waku[1].EntryCount = 64;
    // Eleven frames are added after frame 1; the lambda keeps the last index, which must be 12 for
    // the caption below to name frame 12.
    const int f = [&] {
        int n = 0;
        for (int i = 2; i <= 12; ++i) n = t.AddFrame(1);
        return n;
    }();
    ASSERT_EQ(f, 12);
    for (int i = 2; i <= 11; ++i) t.d.Waku[size_t(i)].State = "2";
    WakuRec& fin = t.d.Waku[12];
    fin.Level = 1;
    fin.GroupId = 3;
    fin.EntryCount = 2;
    t.d.CurWaku = 12;
    FrameTypeState s;
    ASSERT_TRUE(FormA_Load(t.d, s));
    EXPECT_EQ(s.Caption, "第12\u3000決勝枠の設定");
    // With only 2 entries, layout option 3 is off; the loop shows it is on from a best count of 4
    // upward.
    EXPECT_FALSE(s.OptypeEnabled[3]);
    // A best of n gives log2 n rounds and one more tree level, e.g. 32 gives 5 rounds and 6
    // levels, 2 gives 1 round and 2 levels.
    for (auto [best, rounds] : {std::pair{32, 5}, {16, 4}, {8, 3}, {4, 2}, {2, 1}}) {
        FormA_OptBest_Click(t.d, s, best);
        const WakuRec w = FormA_NewRecord(t.d, s);
        EXPECT_EQ(w.RoundsL, rounds) << best;
        EXPECT_EQ(w.TreeLevels, rounds + 1) << best;
        EXPECT_EQ(s.OptypeEnabled[3], best >= 4);
    }
    // Level 1 gave the final frame's caption; level 3 on the same frame gives the decision frame's
    // caption.
    fin.Level = 3;
    FrameTypeState p;
    ASSERT_TRUE(FormA_Load(t.d, p));
    EXPECT_TRUE(p.Caption.endsWith("\u3000決定枠の設定"));
    t.d.CurWaku = 1;
    EXPECT_FALSE(FormA_Load(t.d, p));   // a block frame
}

TEST(FrameType, LayoutOneWritesTheChosenDirection)
{
    SetupDoc t;
    t.d.Waku[1].Level = 5;
    FrameTypeState s;
    ASSERT_TRUE(FormA_Load(t.d, s));
    // Layout 1 shows the vertical/horizontal choice, and OptVH 1 is written as NameDir "1".
    FormA_Optype_MouseUp(t.d, s, 1);
    EXPECT_TRUE(s.VHShown);
    s.OptVH = 1;
    EXPECT_EQ(FormA_NewRecord(t.d, s).NameDir, "1");
    // Layout 3 hides that choice and writes NameDir "2" with two blocks down, even though OptVH is
    // still 1.
    FormA_Optype_MouseUp(t.d, s, 3);
    EXPECT_FALSE(s.VHShown);
    const WakuRec w = FormA_NewRecord(t.d, s);
    EXPECT_EQ(w.NameDir, "2");
    EXPECT_EQ(w.BlocksDown, 2);
}

TEST(FrameSize, LimitsPaperAndNoDriftWithoutAnEdit)
{
    SetupDoc t;
    t.d.Waku[1].X = 1000;
    t.d.Waku[1].Y = 1001;
    FrameSizeState s;
    // The last two arguments are twips per pixel across and down, as the per-axis test shows: 1000
    // / 15 and 1001 / 15 both round to 67.
    Form6_Load(t.d, s, 15, 15);
    EXPECT_EQ(s.Txt[1], "67");
    EXPECT_EQ(s.Txt[2], "67");
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("4000ﾋﾟｸｾﾙ以下にしてください", MsgResult::OK);
        // Field 1 is the left position and field 3 the width; a refusal puts focus back on the
        // field at fault.
        Form6_TxtChanged(t.d, s, 3, "4001");
        EXPECT_FALSE(Form6_CmdOK(t.d, s));
        EXPECT_EQ(s.Focus, 3);
        // 4000 pixels pass the limit; that frame no longer fits the paper.
        ui.ExpectMsgBox("枠が用紙サイズを超えてしまいます", MsgResult::OK);
        Form6_TxtChanged(t.d, s, 3, "4000");
        EXPECT_FALSE(Form6_CmdOK(t.d, s));
        ui.ExpectMsgBox("0より大きい数を入力してください", MsgResult::OK);
        Form6_TxtChanged(t.d, s, 3, "-5");
        EXPECT_FALSE(Form6_CmdOK(t.d, s));
    }
    // None of the refused OKs reached the frame: the width is still 10000 twips.
    EXPECT_EQ(t.d.Waku[1].Width, 10000);
    // Exactly to the paper's edge is accepted; one twip more is not.
    Form6_Back(t.d, s);
    Form6_UnitClick(t.d, s, UnitMm);
    // Left edge at 0 and a width one twip wider than the paper, typed in millimetres.
    Form6_TxtChanged(t.d, s, 1, "0");
    Form6_TxtChanged(t.d, s, 3, rt_mm(t.d.PageSetup.PaperWidth + 1));
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("枠が用紙サイズを超えてしまいます", MsgResult::OK);
        EXPECT_FALSE(Form6_CmdOK(t.d, s));
    }
    // OK without an edit leaves the frame exactly as it was.
    Form6_Back(t.d, s);
    // In pixels the fields show rounded values (67 for 1001 twips); an OK without edits must not
    // write back 67 × 15 = 1005, so X, Y and the width keep their exact twips.
    Form6_UnitClick(t.d, s, UnitPixel);
    ASSERT_TRUE(Form6_CmdOK(t.d, s));
    EXPECT_EQ(t.d.Waku[1].X, 1000);
    EXPECT_EQ(t.d.Waku[1].Y, 1001);
    EXPECT_EQ(t.d.Waku[1].Width, 10000);
    // The unchanged OK still records an undo step under this caption.
    EXPECT_EQ(t.LastCaption(), "枠位置・サイズ変更");
}

TEST(FrameSize, AFieldLeftShowingNoNumberIsRefusedAgainAtOK)
{
    SetupDoc t;
    FrameSizeState s;
    Form6_Load(t.d, s, 15, 15);
    // Undo count before the attempt: a refused OK must add no step.
    const int steps = t.d.Undo.UndoCount;
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("数字を入力してください", MsgResult::OK);
        Form6_TxtChanged(t.d, s, 3, "abc");
        // Focus is moved away so the check below shows that OK itself sends focus back to field 3.
        s.Focus = 0;
        ui.ExpectMsgBox("数字を入力してください", MsgResult::OK);
        EXPECT_FALSE(Form6_CmdOK(t.d, s));
    }
    EXPECT_EQ(s.Focus, 3);
    EXPECT_EQ(t.d.Waku[1].Width, 10000);
    EXPECT_EQ(t.d.Undo.UndoCount, steps);
}

TEST(FrameSize, EachAxisUsesItsOwnPixelSize)
{
    SetupDoc t;
    FrameSizeState s;
    // 15 twips per pixel across and 12 down: 100 pixels give X 1500 and Y 1200.
    Form6_Load(t.d, s, 15, 12);
    Form6_TxtChanged(t.d, s, 2, "100");
    Form6_TxtChanged(t.d, s, 1, "100");
    ASSERT_TRUE(Form6_CmdOK(t.d, s));
    EXPECT_EQ(t.d.Waku[1].X, 1500);
    EXPECT_EQ(t.d.Waku[1].Y, 1200);
}

TEST(Offsets, ShownInMillimetresAndNegativesRefused)
{
    SetupDoc t("3");
    // At 56.7 twips per millimetre, 340.2 twips is 6 mm and 28.35 twips is 0.5 mm, which are the
    // texts checked below.
    t.d.Waku[1].BlockGap = 340.2f;
    t.d.Waku[1].TokutenGap = 28.35f;
    t.d.Waku[1].BlocksAcross = 2;
    OffsetsState s;
    FormW_Load(t.d, s);
    EXPECT_EQ(s.Caption, "第1枠の位置調整");
    EXPECT_EQ(s.Text[1], "6");
    EXPECT_EQ(s.Text[4], "0.5");
    EXPECT_TRUE(s.GapEnabled);
    for (const QString bad : {"-0.6", "-0.4"}) {
        s.Text[4] = bad;
        ScriptedUi ui;
        ui.ExpectMsgBox("0より大きい数を入力してください", MsgResult::OK);
        EXPECT_FALSE(FormW_CmdOK(t.d, s));
        EXPECT_EQ(s.Focus, 4);
    }
    s.Text[4] = "1";
    ASSERT_TRUE(FormW_CmdOK(t.d, s));
    // 1 mm is stored as 56.7 twips; BlockGap keeps its 340.2.
    EXPECT_FLOAT_EQ(t.d.Waku[1].TokutenGap, 56.7f);
    EXPECT_FLOAT_EQ(t.d.Waku[1].BlockGap, 340.2f);
    EXPECT_EQ(t.LastCaption(), "位置調整");
}

TEST(TowerWidth, OkWithoutAnEditKeepsTheWidthAndTheQuestionReadsOnce)
{
    SetupDoc t;
    t.d.Waku[1].Type = "2";
    t.d.WakuMetricsList[1].PitchX = 567;
    TowerWidthState s;
    FormE_Load(t.d, s);
    EXPECT_EQ(s.Text, "10.1");
    // OK with the text left as loaded does not pin the width: PitchFixed stays 0.
    ASSERT_TRUE(FormE_CmdOK(t.d, s));
    EXPECT_EQ(t.d.WakuMetricsList[1].PitchFixed, 0);
    EXPECT_EQ(t.LastCaption(), "やぐら幅変更");

    // Two frames of one group: the question names the change once.
    t.d.Waku[1].GroupId = 4;
    const int g = t.AddFrame(2);
    t.d.WakuMetricsList[size_t(g)].PitchX = 567;
    FormE_Load(t.d, s);
    s.Text = "20";
    ScriptedUi ui;
    // No to applying the change to every linked frame pins the width on the current frame only:
    // frame 1 gets PitchFixed 1, frame g keeps 0.
    ui.ExpectMsgBox("連続する全ての枠に対して、やぐら幅を変更する場合は「Y」を", MsgResult::No);
    ASSERT_TRUE(FormE_CmdOK(t.d, s));
    EXPECT_EQ(t.d.WakuMetricsList[1].PitchFixed, 1);
    EXPECT_EQ(t.d.WakuMetricsList[size_t(g)].PitchFixed, 0);
    // A non-number is refused and the text goes back to the saved value.
    s.Text = "abc";
    ui.ExpectMsgBox("数字を入力して下さい", MsgResult::OK);
    EXPECT_FALSE(FormE_CmdOK(t.d, s));
    EXPECT_EQ(s.Text, s.Saved);
}

TEST(LineSteps, ItemsUpToRoundsLessOneAndCountsBelowOneRefused)
{
    SetupDoc t;
    t.d.Waku[1].RoundsL = 5;
    LineStepsState s;
    LineSteps_Load(t.d, s, false);
    EXPECT_EQ(s.Items, QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(s.Text, "1");
    s.Text = "7";
    // 7 is above the listed items yet accepted, so the items do not limit the count. The bool
    // picks the target: false writes LineStepCount, true AutoLineStepCount, each under its own
    // undo caption.
    ASSERT_TRUE(LineSteps_OK(t.d, s, false));
    EXPECT_EQ(t.d.LineStepCount, 7);
    EXPECT_EQ(t.LastCaption(), "ワンクリック罫線設定");
    for (const QString bad : {"0", "-2"}) {
        s.Text = bad;
        ScriptedUi ui;
        ui.ExpectMsgBox("1以上の数字を入力してください", MsgResult::OK);
        EXPECT_FALSE(LineSteps_OK(t.d, s, true));
    }
    // The refused values left the count at 1.
    EXPECT_EQ(t.d.AutoLineStepCount, 1);
    s.Text = "2.5";
    ASSERT_TRUE(LineSteps_OK(t.d, s, true));
    // 2.5 is accepted and stored as the whole number 2.
    EXPECT_EQ(t.d.AutoLineStepCount, 2);
    EXPECT_EQ(t.LastCaption(), "自動罫線設定");
}

TEST(FrameType, OkBuildsTheFinalFrameForItsNewSize)
{
    SetupDoc t;
    WakuRec& fin = t.d.Waku[1];
    fin.Level = 1;
    fin.GroupId = 2;
    fin.EntryCount = 2;
    fin.RoundsL = fin.RoundsR = 1;
    FrameTypeState s;
    ASSERT_TRUE(FormA_Load(t.d, s));
    FormA_OptBest_Click(t.d, s, 8);
    FormA_Optype_MouseUp(t.d, s, 2);
    // Best of 8 with layout 2: OK rebuilds the frame for 8 entries with 3 rounds and 4 levels, and
    // draws 8 "ON" items and at least 8 lines.
    FormA_CmdOK(t.d, s);
    const WakuRec& w = t.d.Waku[1];
    EXPECT_EQ(w.EntryCount, 8);
    EXPECT_EQ(w.RoundsL, 3);
    EXPECT_EQ(w.TreeLevels, 4);
    EXPECT_EQ(w.Type, "2");
    EXPECT_EQ(t.Count(t.d.OnItem, t.d.Counts.LineCounts[3], "ON"), 8);
    EXPECT_GE(t.Lines(), 8);
    EXPECT_EQ(t.LastCaption(), "枠タイプ変更");
}

TEST(RowsPerBlockWindow, GridEditsReachTheTablesAndClosingAsksOnce)
{
    SetupDoc t("1", 1800);
    BasicSettings s = Opened(t.d, "10");
    {
        // Scoped so this window is destroyed at the brace before the second one opens on the same
        // document.
        FormJ j(t.d, false);
        j.Form_Load();
        ASSERT_EQ(j.MSFlexGrid1->model()->rowCount(), 2);
        // Column 4 holds the row count; row 1 shows 5 from the two pages of five.
        EXPECT_EQ(j.MSFlexGrid1->model()->index(1, 4).data().toString(), "5");
        j.MSFlexGrid1->model()->setData(j.MSFlexGrid1->model()->index(0, 4), QString("4"));
        j.MSFlexGrid1->model()->setData(j.MSFlexGrid1->model()->index(1, 4), QString("6"));
        j.CmdOK->click();
        EXPECT_EQ(t.d.GroupBlockTable.Get(1, 1, 1), 4);
        EXPECT_EQ(t.d.GroupBlockTable.Get(2, 1, 1), 6);
    }
    FormJ j(t.d, false);
    j.Form_Load();
    j.MSFlexGrid1->model()->setData(j.MSFlexGrid1->model()->index(0, 4), QString("3"));
    j.MSFlexGrid1->model()->setData(j.MSFlexGrid1->model()->index(1, 4), QString("7"));
    ScriptedUi ui;
    // Edits still in the grid make closing ask once; No discards them, so the table keeps the 4
    // written by the first window.
    ui.ExpectMsgBox("データが更新されています、更新しますか?", MsgResult::No);
    j.show();
    j.close();
    EXPECT_EQ(t.d.GroupBlockTable.Get(1, 1, 1), 4);
}
