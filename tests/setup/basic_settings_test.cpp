// The basic settings of a frame group: loading, the rules between the
// controls, the checks of OK and the create / redraw sequence.
#include "setup/BasicSettings.h"

#include "SetupFixture.h"
#include "support/ScriptedUi.h"
#include "model/Indexes.h"
#include "model/Delete.h"
#include "model/Pages.h"

#include <gtest/gtest.h>

namespace {

// Loads the window and types the entry count; with `pages` chooses pages too.
BasicSettings Open(Document& d, const QString& entries = QString())
{
    BasicSettings s;
    // A failed load is reported but does not stop the caller, which still gets the state; the
    // entry count goes through the change handler, which recomputes pages and rounds as the tests
    // show.
    EXPECT_EQ(Form2_Load(d, s), Form2LoadResult::Loaded);
    if (!entries.isEmpty()) Form2_TxtEntry_Changed(d, s, entries);
    return s;
}

}   // namespace

TEST(BasicSettingsLoad, EmptyDocumentOffersTheWholeLimitAndTakesIt)
{
    SetupDoc t;
    BasicSettings s = Open(t.d);
    EXPECT_EQ(s.Label2, "(2048)まで");
    EXPECT_EQ(s.Caption, "第1枠の基本設定");
    EXPECT_EQ(s.Focus, "TxtEntry");
    EXPECT_TRUE(s.OptNewEnabled[0]);
    // On an empty document the redraw choice is disabled; RedrawKeepsNamesAndResults shows it
    // enabled once a bracket exists.
    EXPECT_FALSE(s.OptNewEnabled[1]);
    Form2_TxtEntry_Changed(t.d, s, "2048");
    ScriptedUi ui;
    // Exactly the limit, 2048, passes; 2049 is refused in EntryMessagesInTheirOrder.
    EXPECT_TRUE(Entries_Check(t.d, s));
}

TEST(BasicSettingsLoad, NoCurrentFrameIsRefusedAndAFinalFrameOpensTheTypeWindow)
{
    SetupDoc t;
    BasicSettings s;
    // With no current frame the load is refused with a message; a frame of Level 1 sends the
    // caller to the type window instead.
    t.d.CurWaku = 0;
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("枠を選択してください", MsgResult::OK);
        EXPECT_EQ(Form2_Load(t.d, s), Form2LoadResult::Refused);
    }
    t.d.CurWaku = 1;
    t.d.Waku[1].Level = 1;
    EXPECT_EQ(Form2_Load(t.d, s), Form2LoadResult::ShowFormA);
}

TEST(BasicSettingsLoad, AGroupOverSeveralFramesNamesThemInTheCaption)
{
    SetupDoc t;
    // Frames 2 to 4 share GroupId 5 while frame 1 stays apart, so opening from frame 3 spans
    // frames 2 to 4 in the caption, sp and ep.
    for (int p = 2; p <= 4; ++p) t.AddFrame(p);
    for (int f = 2; f <= 4; ++f) t.d.Waku[size_t(f)].GroupId = 5;
    t.d.CurWaku = 3;
    BasicSettings s = Open(t.d);
    EXPECT_EQ(s.Caption, "第2～4枠の基本設定");
    EXPECT_EQ(s.sp, 2);
    EXPECT_EQ(s.ep, 4);
}

TEST(BasicSettingsLoad, TheLimitLeavesOutTheGroupItselfButCountsOtherFrames)
{
    SetupDoc t;
    t.AddFrame(2);
    // Limit: 2048 less the entries of other visible frames, 2048 - 100 = 1948, while TxtEntry
    // shows the group's own 1100; with frame 2 hidden by State "1" the limit is back to 2048.
    t.d.Waku[1].GroupId = 1;
    t.d.Waku[1].EntryCount = 1100;
    t.d.Waku[2].EntryCount = 100;
    t.d.Waku[2].GroupId = 2;
    t.d.CurWaku = 1;
    BasicSettings s = Open(t.d);
    EXPECT_EQ(s.Label2, "(1948)まで");   // the group's own 1100 are not counted
    EXPECT_EQ(s.TxtEntry, "1100");
    ScriptedUi ui;
    EXPECT_TRUE(Entries_Check(t.d, s));
    // A hidden frame is not counted either.
    t.d.Waku[2].State = "1";
    BasicSettings s2 = Open(t.d);
    EXPECT_EQ(s2.Limit, 2048);
}

TEST(BasicSettingsRules, PagesFollowTheEntriesAndImpossiblePagesAreRefused)
{
    SetupDoc t("1", 8000);
    BasicSettings s = Open(t.d, "100");
    EXPECT_EQ(s.CmbPage, 4);
    EXPECT_EQ(t.d.WorkWaku.Pages, 4);
    EXPECT_EQ(s.TxtFight, "5");   // Rounds(100) - Rounds(4) = 7 - 2
    EXPECT_EQ(s.LblFightMax, "最大回戦数：5");
    // Choosing 128 pages is refused and leaves pages, the list, the rounds and the group block
    // table as they were; each of the four pages holds 25 entries.
    const BlockTableT before = t.d.GroupBlockTable;
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("エントリー数に対するページ数がおかしいです", MsgResult::OK);
        Form2_CmbPage_Click(t.d, s, 128);
    }
    EXPECT_EQ(t.d.WorkWaku.Pages, 4);
    EXPECT_EQ(s.CmbPage, 4);   // the list shows the pages OK uses
    EXPECT_EQ(s.TxtFight, "5");
    EXPECT_EQ(t.d.GroupBlockTable.Get(1, 1, 1), before.Get(1, 1, 1));
    EXPECT_EQ(t.d.GroupBlockTable.Get(4, 1, 1), 25);
}

TEST(BasicSettingsRules, ShapeAndPairsRecomputeOnlyWhenTheyDifferFromLoad)
{
    SetupDoc t("1", 10000);
    BasicSettings s = Open(t.d, "32");
    EXPECT_EQ(s.TxtFight, "5");
    // Shape 3 enables pairs and sets two blocks down with NameDir "2"; two pairs make it 2 by 2,
    // so each of the four blocks holds 32 / 4 = 8 entries.
    Form2_Optype_MouseUp(t.d, s, 3);
    EXPECT_TRUE(s.CmbPairEnabled);
    EXPECT_EQ(t.d.WorkWaku.BlocksDown, 2);
    EXPECT_EQ(t.d.WorkWaku.NameDir, "2");
    Form2_CmbPair_Click(t.d, s, 2);
    EXPECT_EQ(t.d.WorkWaku.BlocksAcross, 2);
    EXPECT_EQ(s.TxtFight, "4");   // 5 - Rounds(2)
    EXPECT_EQ(t.d.GroupBlockTable.Get(1, 2, 2), 8);
    // Going back to shape 2 disables pairs and resets the blocks to 1 by 1.
    Form2_Optype_MouseUp(t.d, s, 2);
    EXPECT_FALSE(s.CmbPairEnabled);
    EXPECT_EQ(t.d.WorkWaku.BlocksAcross, 1);
    EXPECT_EQ(t.d.WorkWaku.BlocksDown, 1);
}

TEST(BasicSettingsRules, NamesOnlyForcesNewAndTurnsOffThePriority)
{
    SetupDoc t;
    BasicSettings s = Open(t.d, "16");
    // Names only (Auto_draw "2") disables the priority option and forces and locks OptNew to 0;
    // choosing 1 enables priority again.
    Form2_OptAuto_Click(t.d, s, 2);
    EXPECT_EQ(t.d.Sv.Auto_draw, "2");
    EXPECT_FALSE(s.Opt重視Enabled);
    EXPECT_EQ(s.OptNew, 0);
    EXPECT_FALSE(s.OptNewEnabled[1]);
    Form2_OptAuto_Click(t.d, s, 1);
    EXPECT_TRUE(s.Opt重視Enabled);
}

TEST(BasicSettingsChecks, EntryMessagesInTheirOrder)
{
    struct Case {
        QString type, entries, message;
    };
    // Each input fails just one check, and every refusal clears TxtEntry and puts the focus back
    // on it.
    const Case cases[] = {
        {"1", "abc", "エントリー数には数字を入力して下さい。"},
        {"1", "2049", "エントリー数が多すぎます\r2048までです。"},
        {"1", "1", "エントリー数には2以上を入力して下さい。"},
        {"3", "3", "4より少ないエントリー数の場合は両やぐらは選択できません。"},
    };
    for (const Case& c : cases) {
        SetupDoc t(c.type);
        BasicSettings s = Open(t.d, c.entries);
        ScriptedUi ui;
        ui.ExpectMsgBox(c.message, MsgResult::OK);
        EXPECT_FALSE(Entries_Check(t.d, s)) << c.entries.toStdString();
        EXPECT_EQ(s.TxtEntry, "");
        EXPECT_EQ(s.Focus, "TxtEntry");
    }
}

TEST(BasicSettingsChecks, RoundsOutsideTheRangeAreRefusedAndTheTypedRoundsAreStored)
{
    SetupDoc t;
    BasicSettings s = Open(t.d, "16");
    EXPECT_EQ(t.d.WorkWaku.Pages, 1);
    struct Case {
        QString text, message;
    };
    // "04" is refused as not a number in spite of its digits, 0 and -2 fall below 1 and 8 is above
    // the range; each refusal clears TxtFight, while a valid 3 is stored in RoundsL.
    const Case bad[] = {
        {"8", "回戦数には 1以上 7以下の数字を入力して下さい"},
        {"04", "回戦数には数字を入力して下さい"},
        {"0", "回戦数には1以上の数字を入力して下さい"},
        {"-2", "回戦数には1以上の数字を入力して下さい"},
    };
    for (const Case& c : bad) {
        s.TxtFight = c.text;
        ScriptedUi ui;
        ui.ExpectMsgBox(c.message, MsgResult::OK);
        EXPECT_FALSE(Rounds_Check(t.d, s)) << c.text.toStdString();
        EXPECT_EQ(s.TxtFight, "");
    }
    s.TxtFight = "3";
    EXPECT_TRUE(Rounds_Check(t.d, s));
    EXPECT_EQ(t.d.WorkWaku.RoundsL, 3);
}

TEST(BasicSettingsChecks, AMaximumBelowOneNeverStoresFewerThanOneRound)
{
    // Two-sided, 4 entries, 4 pairs, 1 page: the maximum is 2 - 2 - 0 = 0.
    SetupDoc t("3");
    BasicSettings s = Open(t.d, "4");
    Form2_CmbPair_Click(t.d, s, 4);
    // The box shows the computed 0, yet 2 is accepted and 0 refused, so the lower bound of 1 holds
    // even when the maximum falls below it.
    EXPECT_EQ(s.TxtFight, "0");
    s.TxtFight = "2";
    EXPECT_TRUE(Rounds_Check(t.d, s));
    EXPECT_EQ(t.d.WorkWaku.RoundsL, 2);
    s.TxtFight = "0";
    ScriptedUi ui;
    ui.ExpectMsgBox("回戦数には1以上の数字を入力して下さい", MsgResult::OK);
    EXPECT_FALSE(Rounds_Check(t.d, s));
}

TEST(BasicSettingsChecks, PaperWidthNeeds2000TwipsPerBlock)
{
    SetupDoc t("3");
    BasicSettings s = Open(t.d, "64");
    Form2_CmbPair_Click(t.d, s, 2);
    // 64 entries of shape 3 in two pairs put four blocks across.
    t.d.View.Shape1.Width = 8000;   // 8000 / 4 = 2000
    EXPECT_TRUE(PaperWidth_Check(t.d, s));
    t.d.View.Shape1.Width = 7999;
    ScriptedUi ui;
    ui.ExpectMsgBox("用紙幅がたりません\r用紙設定で用紙幅を広げてください", MsgResult::OK);
    EXPECT_FALSE(PaperWidth_Check(t.d, s));
}

TEST(BasicSettingsOK, ANewGroupGetsNamesAndItsWholeBracket)
{
    SetupDoc t;
    BasicSettings s = Open(t.d, "16");
    ASSERT_TRUE(Form2_CmdOK(t.d, s));
    // A new group of 16 is drawn up to its lines: 4 rounds, 5 tree levels, 16 ON items, and lines
    // whose highest StepCount is 5.
    EXPECT_EQ(t.LastCaption(), "罫線まで自動描画");
    const WakuRec& w = t.d.Waku[1];
    EXPECT_EQ(w.EntryCount, 16);
    EXPECT_EQ(w.RoundsL, 4);
    EXPECT_EQ(w.TreeLevels, 5);
    EXPECT_NE(w.GroupId, 0);
    EXPECT_EQ(t.d.Counts.EntryCount, 16);
    EXPECT_EQ(t.Count(t.d.OnItem, t.d.Counts.LineCounts[3], "ON"), 16);
    // Lines from every name row up to the final.
    EXPECT_GE(t.Lines(), 16);
    int top = 0;
    for (int i = 1; i <= t.d.Counts.LineCounts[1]; ++i) top = std::max<int>(top, t.d.LnItem[size_t(i)].StepCount);
    EXPECT_EQ(top, 5);   // the winner line above the final
    EXPECT_EQ(t.d.CurWaku, 1);
    EXPECT_NE(t.d.Modified, 0);
}

TEST(BasicSettingsOK, NamesOnlyDrawsNoLines)
{
    SetupDoc t;
    BasicSettings s = Open(t.d, "16");
    Form2_OptAuto_Click(t.d, s, 2);
    ASSERT_TRUE(Form2_CmdOK(t.d, s));
    // Names only still makes all 16 ON items but no lines.
    EXPECT_EQ(t.LastCaption(), "名前欄のみ作成");
    EXPECT_EQ(t.Lines(), 0);
    EXPECT_EQ(t.Count(t.d.OnItem, t.d.Counts.LineCounts[3], "ON"), 16);
}

TEST(BasicSettingsOK, RedrawKeepsNamesAndResults)
{
    SetupDoc t;
    {
        BasicSettings s = Open(t.d, "16");
        ASSERT_TRUE(Form2_CmdOK(t.d, s));
    }
    // The name of row 3 and a result for round 1, match 3, are set before the redraw; the name is
    // looked up again through the index afterwards, because its item number can change.
    const int nn = t.d.NameIndex.Get(1, 3, ColNN);
    ASSERT_GT(nn, 0);
    t.d.NameItem[size_t(nn)].Text = "山田";
    KekkaRec* k = List_Append(t.d.KekkaList, t.d.Counts.KekkaCount);
    k->Waku = 1;
    k->Round = 1;
    k->No = 3;
    k->WinMark = "*";
    const int lines = t.Lines();

    BasicSettings s = Open(t.d);
    // Reopening a drawn frame defaults to redraw, and OK must keep the name, the one result and
    // the line count.
    EXPECT_EQ(s.OptNew, 1);
    EXPECT_TRUE(s.OptNewEnabled[1]);
    ASSERT_TRUE(Form2_CmdOK(t.d, s));
    const int after = t.d.NameIndex.Get(1, 3, ColNN);
    ASSERT_GT(after, 0);
    EXPECT_EQ(t.d.NameItem[size_t(after)].Text, "山田");
    EXPECT_EQ(t.d.Counts.KekkaCount, 1);
    EXPECT_EQ(t.Lines(), lines);
}

TEST(BasicSettingsOK, TreeLevelsFollowTheShape)
{
    // 32 entries and 5 rounds in each shape: shape "3" gets 5 tree levels and the others 6.
    for (const QString type : {"1", "2", "3", "4"}) {
        SetupDoc t(type);
        BasicSettings s = Open(t.d, "32");
        Form2_Optype_MouseUp(t.d, s, type.toInt());
        s.TxtFight = "5";
        ASSERT_TRUE(Form2_CmdOK(t.d, s)) << type.toStdString();
        EXPECT_EQ(t.d.Waku[1].TreeLevels, type == "3" ? 5 : 6) << type.toStdString();
    }
}

TEST(BasicSettingsOK, AGroupSpreadOverPagesGetsOneFramePerPage)
{
    SetupDoc t("1", 8000);
    BasicSettings s = Open(t.d, "100");
    // 100 entries on 8000-wide paper make four block frames of 25 on pages 1 to 4.
    ASSERT_TRUE(Form2_CmdOK(t.d, s));
    // Four block frames and the group's final frame of their four winners.
    ASSERT_EQ(t.d.Counts.WakuCount, 5);
    EXPECT_EQ(t.d.Waku[5].Level, 1);
    EXPECT_EQ(t.d.Waku[5].EntryCount, 4);
    EXPECT_EQ(t.d.Waku[5].GroupId, t.d.Waku[1].GroupId);
    EXPECT_EQ(t.d.Waku[5].Page, 5);   // on a page of its own after the group
    EXPECT_EQ(t.d.Counts.PageCount, 5);
    // The rest of the test works on the block frames alone.
    Waku_Delete(t.d, "5");
    Pages_RemoveEmpty(t.d);
    ASSERT_EQ(t.d.Counts.WakuCount, 4);
    EXPECT_EQ(t.d.Counts.PageCount, 4);
    for (int f = 1; f <= 4; ++f) {
        const WakuRec& w = t.d.Waku[size_t(f)];
        EXPECT_EQ(w.Page, f);
        EXPECT_EQ(w.EntryCount, 25);
        EXPECT_EQ(w.GroupId, t.d.Waku[1].GroupId);
        EXPECT_EQ(w.FirstEntry, 1 + 25 * (f - 1));
    }
    // The block frames take the paper's left edge and width, 850 and 10204, not frame 1's 8000.
    EXPECT_EQ(t.d.Waku[2].X, 850);
    EXPECT_EQ(t.d.Waku[2].Width, 10204);
    EXPECT_EQ(t.d.Counts.EntryCount, 100);

    // A frame of its own after the group.
    const int other = t.AddFrame(5);
    t.d.Waku[size_t(other)].EntryCount = 2;
    t.d.Waku[size_t(other)].GroupId = 99;
    for (int r = 1; r <= 2; ++r) {
        EntryRec* e = List_Append(t.d.EntryList, t.d.Counts.EntryCount);
        e->Waku = Integer(other);
        e->Row = Integer(r);
    }
    LineItem* l = List_Append(t.d.LnItem, t.d.Counts.LineCounts[1]);
    l->Kind = "L1";
    l->Waku = Integer(other);

    // Back to one page: the frames after the first go and the names stay in order.
    const int nn = t.d.NameIndex.Get(2, 1, ColNN);
    ASSERT_GT(nn, 0);
    t.d.NameItem[size_t(nn)].Text = "佐藤";
    BasicSettings s2 = Open(t.d);
    EXPECT_EQ(s2.Caption, "第1～4枠の基本設定");
    ScriptedUi ui;
    Form2_CmbPage_Click(t.d, s2, 1);
    EXPECT_EQ(t.d.WorkWaku.Pages, 1);
    s2.TxtFight = "7";
    t.d.Waku[1].Width = 8000;
    // The scripted Yes answers the question asked before the redraw; afterwards only the merged
    // frame of 100 and the outside frame, now number 2, are left, with 100 + 2 = 102 entries and
    // its one line.
    ui.ExpectMsgBox("このまま再描画を続けますか？", MsgResult::Yes);
    ASSERT_TRUE(Form2_CmdOK(t.d, s2));
    ASSERT_EQ(t.d.Counts.WakuCount, 2);
    EXPECT_EQ(t.d.Waku[1].EntryCount, 100);
    EXPECT_EQ(t.d.Waku[2].GroupId, 99);
    EXPECT_EQ(t.d.Counts.EntryCount, 102);
    int otherLines = 0;
    for (int i = 1; i <= t.d.Counts.LineCounts[1]; ++i) otherLines += t.d.LnItem[size_t(i)].Waku == 2;
    EXPECT_EQ(otherLines, 1);
    const int moved = t.d.NameIndex.Get(1, 26, ColNN);
    ASSERT_GT(moved, 0);
    EXPECT_EQ(t.d.NameItem[size_t(moved)].Text, "佐藤");
}

TEST(BasicSettingsOK, AFailedBuildPutsTheDocumentBackAndSaysSo)
{
    SetupDoc t;
    {
        BasicSettings s = Open(t.d, "8");
        ASSERT_TRUE(Form2_CmdOK(t.d, s));
    }
    const int undoCount = t.d.Undo.UndoCount;
    const Integer entries = t.d.Counts.EntryCount;
    // Fill the line list to its limit with free-standing lines of no frame.
    while (t.d.Counts.LineCounts[1] < MaxListCount) {
        LineItem* l = List_Append(t.d.LnItem, t.d.Counts.LineCounts[1]);
        l->Kind = "L1";
        l->State = "2";
    }
    const Integer lineCount = t.d.Counts.LineCounts[1];
    BasicSettings s = Open(t.d, "16");
    // Typing a count other than the frame's 8 leaves OptNew at 0.
    EXPECT_EQ(s.OptNew, 0);
    ScriptedUi ui;
    ui.ExpectMsgBox("枠は元の状態に戻しました", MsgResult::OK);
    // The failed OK returns false and leaves the entry counts, the line count and the undo history
    // as they were before it.
    EXPECT_FALSE(Form2_CmdOK(t.d, s));
    EXPECT_EQ(t.d.Counts.EntryCount, entries);
    EXPECT_EQ(t.d.Waku[1].EntryCount, 8);
    EXPECT_EQ(t.d.Counts.LineCounts[1], lineCount);
    EXPECT_EQ(t.d.Undo.UndoCount, undoCount);
}

TEST(BasicSettingsOK, TheGroupsFinalFrameFollowsItsBlockFrames)
{
    SetupDoc t("2");
    BasicSettings s = Open(t.d, "32");
    // 32 entries of shape 2 on two pages make two block frames and a final frame of their 2
    // winners on page 3.
    Form2_CmbPage_Click(t.d, s, 2);
    ASSERT_TRUE(Form2_CmdOK(t.d, s));
    ASSERT_EQ(t.d.Counts.WakuCount, 3);
    const WakuRec& f = t.d.Waku[3];
    EXPECT_EQ(f.Level, 1);
    EXPECT_EQ(f.EntryCount, 2);
    EXPECT_EQ(f.Page, 3);   // the page after the group's two pages
    EXPECT_EQ(t.d.Counts.PageCount, 3);

    // Moved by hand onto the first page, the final frame goes back beside the
    // group when the group is drawn again.
    t.d.Waku[3].Page = 1;
    t.d.CurWaku = 1;
    BasicSettings s2 = Open(t.d);
    ScriptedUi ui;
    ASSERT_TRUE(Form2_CmdOK(t.d, s2));
    ASSERT_EQ(t.d.Counts.WakuCount, 3);
    EXPECT_EQ(t.d.Waku[3].Level, 1);
    EXPECT_EQ(t.d.Waku[3].Page, 3);
    EXPECT_EQ(t.d.Waku[3].EntryCount, 2);
}
