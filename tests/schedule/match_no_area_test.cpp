// Numbering the matches of a selected area from a start label, and the
// Nos renumbered from a chosen row: the labels both commands read, the
// order and reach of the area numbering, what a run replaces, the scope of
// the No renumbering and the result entry window shown again.
#include "ScheduleFixture.h"
#include "../support/ScriptedUi.h"

#include "schedule/MatchNoArea.h"
#include "schedule/NoRenumber.h"

#include <algorithm>

namespace {

// These are the exact prompts the two commands show; the scripted UI is given them with each
// expected answer.
const QString AreaPrompt = QStringLiteral("試合番号を指定した番号から振ることができます\n   例)　A1　");
const QString NoPrompt = QStringLiteral("選択したNoから後ろ全てを振り直すことができます\n   例)　A1　　");

// main receives the main-window state the commands update, such as the match-number display check.
class AreaTest : public ScheduleTest {
protected:
    Form1State main;

    // The outline around the lines of frame f that pass the test, plus margin.
    void around(int f, const std::function<bool(const LineItem&)>& take, Single margin = 0)
    {
        // Extremes start inverted so the first line taken sets all four edges. If no line passes,
        // the outline stays inverted.
        Single l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
        for (int i = 1; i <= d.Counts.LineCounts[1]; ++i) {
            const LineItem& x = d.LnItem[size_t(i)];
            if (x.Waku != f || !take(x)) continue;
            // Both ends of each line count, since dX or dY may be negative.
            l = std::min({l, x.X, x.X + x.dX});
            r = std::max({r, x.X, x.X + x.dX});
            t = std::min({t, x.Y, x.Y + x.dY});
            b = std::max({b, x.Y, x.Y + x.dY});
        }
        // A negative margin pulls the outline inside the lines' extent.
        d.View.Grp = {.Left = l - margin, .Top = t - margin, .Width = r - l + 2 * margin, .Height = b - t + 2 * margin};
    }
    void everything(int f)
    {
        // A margin of 100 puts every line of frame f inside the area.
        around(
            f, [](const LineItem&) { return true; }, 100);
    }
    // Answers the prompt, checks the caption and the proposed default, and returns whether the
    // command changed the document.
    bool run(const QString& answer, const QString& proposal = QString())
    {
        ScriptedUi ui;
        ui.ExpectInput(answer, AreaPrompt);
        const bool changed = MatchNoDialog(d, main);
        EXPECT_EQ(ui.Asked().at(0).Caption, "試合番号");
        EXPECT_EQ(ui.Asked().at(0).DefaultText, proposal);
        return changed;
    }
    std::map<std::pair<int, int>, QString> numbers(int f = 0)
    {
        std::map<std::pair<int, int>, QString> out;
        // Only live TO texts (State not "2") are read, keyed by (round, row).
        for (const auto& [key, t] : texts("TO", f)) out[key] = t->Text;
        return out;
    }
    // 「No」振直し from row of the current frame, answering the scope question
    // when one is given.
    bool renumber(const QString& answer, int row, std::optional<MsgResult> scope = std::nullopt)
    {
        ScriptedUi ui;
        ui.ExpectInput(answer, NoPrompt);
        if (scope) ui.ExpectMsgBox(QStringLiteral("Ｎｏの振り直し"), *scope);
        // The scope question is expected only when an answer for it is given.
        return No振直し(d, main, Integer(row));
    }
    QString no(int f, int row)
    {
        const int i = d.NameIndex.Get(f, row, 1);
        return i > 0 ? d.NameItem[size_t(i)].Text + (d.NameItem[size_t(i)].State == "0" ? "" : "*") : "<none>";
    }
    QStringList nos(int f)
    {
        QStringList out;
        for (int r = 1; r <= d.Waku[size_t(f)].EntryCount; ++r) out << no(f, r);
        return out;
    }
};

using Numbers = std::map<std::pair<int, int>, QString>;

}   // namespace

TEST(NumberLabels, MatchNumbersAndNosReadTheirLabelsTheirOwnWay)
{
    const struct {
        const char* answer;
        const char* prefix;
        int start;
    } matchNo[] = {{"A1", "A", 1}, {"B12", "B", 12}, {"7", "", 7}, {"A007", "A", 7}, {"第3", "第", 3}, {"1-5", "1-", 5},
        {"A", "A", 1}, {"Ａ１", "Ａ", 1}, {"A99999", "A", 1}},
      no[] = {{"12", "", 12}, {"A1", "A", 1}, {"A12", "A", 12}, {"007", "", 7}, {"A", "A", 1}, {"12A", "12A", 1},
          {"A-5", "A-", 5}, {"Ａ１", "Ａ１", 1}, {"99999", "", 1}};
    // Match-number labels split off a trailing digit run, including full-width digits and leading
    // zeros. With no digits, or with "A99999", the start is 1.
    for (const auto& c : matchNo) {
        const NumberLabel l = MatchNo_SplitLabel(QString::fromUtf8(c.answer));
        EXPECT_EQ(l.Prefix, QString::fromUtf8(c.prefix)) << c.answer;
        EXPECT_EQ(l.Start, c.start) << c.answer;
    }
    // No labels read only trailing ASCII digits. "12A" and "Ａ１" become whole prefixes starting at
    // 1, and "99999" also starts at 1.
    for (const auto& c : no) {
        const NumberLabel l = No_SplitLabel(QString::fromUtf8(c.answer));
        EXPECT_EQ(l.Prefix, QString::fromUtf8(c.prefix)) << c.answer;
        EXPECT_EQ(l.Start, c.start) << c.answer;
    }
}

TEST_F(AreaTest, TheWholeFrameIsNumberedRoundByRound)
{
    // Five levels reach the line out of the final, so all four rounds of the 16 entries are
    // numbered.
    const int f = frame(16, 5);
    d.CurWaku = Integer(f);
    d.Waku[1].MatchNoShown = 0;
    everything(f);
    EXPECT_TRUE(run("Ａ１"));
    Numbers expected;
    int n = 1;
    // Round r has a match every 2^r rows: eight in round 1 down to one in round 4, 15 in all. For
    // example, round 2 row 5 is the tenth number, Ａ10.
    for (int r = 1, step = 2; r <= 4; ++r, step *= 2)
        for (int row = 1; row <= 16; row += step) expected[{r, row}] = QStringLiteral("Ａ%1").arg(n++);
    EXPECT_EQ(numbers(), expected);
    // Numbering switches match-number display on and sets the menu check, with an undo step
    // captioned 試合番号.
    EXPECT_NE(d.Waku[1].MatchNoShown, 0);
    EXPECT_TRUE(main.試合番号を表示.Checked);
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], "試合番号");
    const TextItem& t = *texts("TO").at({2, 5});
    EXPECT_EQ(t.Placement, "2");
    EXPECT_EQ(t.PairNo, 1);
    EXPECT_EQ(t.State, "0");
    EXPECT_EQ(t.Link, 5);

    // A second run over the area replaces the first, one batch higher; the
    // proposal is the selected number with the smallest element number.
    d.SelCount = 2;
    // SelList is 1-based. Elements 3 and 2 are selected, and the proposal is element 2's text, Ａ2.
    d.SelList.resize(3);
    d.SelList[1] = SelEntry{.Kind = "TO", .ElemNo = 3};
    d.SelList[2] = SelEntry{.Kind = "TO", .ElemNo = 2};
    const int before = d.Undo.UndoCount;
    // An empty answer, or the proposal unchanged, returns false and records no undo step.
    EXPECT_FALSE(run("", "Ａ2"));
    EXPECT_FALSE(run("Ａ2", "Ａ2"));
    EXPECT_EQ(d.Undo.UndoCount, before);
    // A7 onward gives A7 to A21 over the same 15 matches. The old texts are replaced rather than
    // added, and the new batch has PairNo 2.
    EXPECT_TRUE(run("A7", "Ａ2"));
    EXPECT_EQ(numbers().at({1, 1}), "A7");
    EXPECT_EQ(numbers().at({4, 1}), "A21");
    EXPECT_EQ(texts("TO").size(), 15u);
    EXPECT_EQ(texts("TO").at({1, 1})->PairNo, 2);
}

TEST_F(AreaTest, OnlyMatchesWhoseLinesLieInTheAreaAreNumbered)
{
    // With four levels no line leaves the final, so round 4 gets no number.
    const int f = frame(16, 4);   // no line leaves the final
    d.CurWaku = Integer(f);
    // The joins of rows 1 to 4 in round 1, touched only from 20 twips away.
    around(
        f, [](const LineItem& l) { return l.Kind == "L2" && l.StepCount == 1 && l.FirstRow <= 4; }, -20);
    // The outline is 20 twips inside the round-1 joins of rows 1 to 4, yet both of their matches,
    // at rows 1 and 3, are numbered.
    EXPECT_TRUE(run("1"));
    EXPECT_EQ(numbers(), (Numbers{{{1, 1}, "1"}, {{1, 3}, "2"}}));

    // The whole frame: no number for the final.
    everything(f);
    EXPECT_TRUE(run("1"));
    EXPECT_EQ(numbers().size(), 14u);
    // 8 + 4 + 2 = 14 numbers; the final is skipped.
    EXPECT_EQ(numbers().count({4, 1}), 0u);

    // Another frame under the outline is left alone.
    const int g = frame(16, 4, {}, 1, 2);
    EXPECT_TRUE(run("B1"));
    // Frame g lies under the same outline but stays without numbers.
    EXPECT_TRUE(numbers(g).empty());
}

TEST_F(AreaTest, UnjoinedFirstRoundLinesStillClearTheArea)
{
    const int f = frame(8, 1);
    d.CurWaku = Integer(f);
    everything(f);
    const ShapeRect& g = d.View.Grp;
    // A TO and a TY text are placed inside the area.
    for (const char* kind : {"TO", "TY"}) {
        TextItem& t = addText(d.ToItem, 3, kind, f, "x");
        t.X = g.Left + 10;
        t.Y = g.Top + 10;
        t.W = t.H = 100;
    }
    EXPECT_TRUE(run("1"));
    // With only unjoined lines nothing is numbered, but both texts in the area are set to State
    // "2" and an undo step is still recorded.
    EXPECT_EQ(d.Counts.KindCounts[3], 2);
    EXPECT_EQ(d.ToItem[1].State, "2");
    EXPECT_EQ(d.ToItem[2].State, "2");
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], "試合番号");
}

TEST_F(AreaTest, TheMeetingMatchOfATwoSidedFrameGetsOneNumber)
{
    const int f = twoSided(8);
    d.CurWaku = Integer(f);
    everything(f);
    EXPECT_TRUE(run("1"));
    int meeting = 0;
    for (const auto& [key, t] : texts("TO"))
        if (key.first == 3) ++meeting;
    EXPECT_EQ(meeting, 1);
    // 4 + 2 side matches plus the one meeting match make 7, and the meeting match is numbered
    // last.
    EXPECT_EQ(texts("TO").size(), 7u);
    EXPECT_EQ(texts("TO").at({3, 1})->Text, "7");
}

TEST_F(AreaTest, FirstRoundLinesAreCopied)
{
    frame(8, 1);   // lines not joined yet
    d.LnItem[2].State = "2";
    std::vector<LineItem> copy;
    Lines_CopyFirstRound(d, copy);
    ASSERT_EQ(copy.size(), 8u);   // seven first-round lines after the empty record
    EXPECT_EQ(copy[0].Kind, "");
    for (size_t i = 1; i < copy.size(); ++i) EXPECT_EQ(copy[i].Kind, "L1");
    EXPECT_EQ(copy[2].No, 3);
}

TEST_F(AreaTest, NosAreRenumberedFromTheChosenRow)
{
    const int f = frame(8, 4);
    d.CurWaku = Integer(f);
    // Row 6's No gets a non-"0" State, and the renumbering below shows it again as "2".
    d.NameItem[size_t(d.NameIndex.Get(f, 6, 1))].State = "1";
    {
        ScriptedUi ui;
        ui.ExpectInput("1", NoPrompt);
        // The chosen row, 5, is proposed. Answering 1 restarts rows 5 to 8 at 1 and leaves rows 1
        // to 4 as they were.
        EXPECT_TRUE(No振直し(d, main, 5));
        EXPECT_EQ(ui.Asked()[0].Caption, "No振り直し");
        EXPECT_EQ(ui.Asked()[0].DefaultText, "5");
    }
    EXPECT_EQ(nos(f), (QStringList{"1", "2", "3", "4", "1", "2", "3", "4"}));
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], "No振り直し");
    // The proposal itself is carried out.
    EXPECT_TRUE(renumber("3", 7));
    EXPECT_EQ(nos(f).mid(6), (QStringList{"3", "4"}));
}

TEST_F(AreaTest, AllFramesOfTheLevelContinueOneSequence)
{
    // Three 4-entry frames on pages 1 to 3, plus a 2-entry final set to Level 1.
    for (int p = 1; p <= 3; ++p) frame(4, 3, {}, p);
    const int final = frame(2, 2, {}, 4);
    d.Waku[size_t(final)].Level = 1;
    d.CurWaku = 1;
    // With Yes to the scope question, numbering runs from frame 1 row 3 through the later frames
    // of its level. The Level-1 final is untouched.
    EXPECT_TRUE(renumber("A1", 3, MsgResult::Yes));
    EXPECT_EQ(nos(1), (QStringList{"1", "2", "A1", "A2"}));
    EXPECT_EQ(nos(2), (QStringList{"A3", "A4", "A5", "A6"}));
    EXPECT_EQ(nos(3), (QStringList{"A7", "A8", "A9", "A10"}));
    EXPECT_EQ(nos(final), (QStringList{"1", "2"}));

    d.CurWaku = 2;
    // Starting at frame 2 leaves frame 1 as it was; frames 2 and 3 continue 1 to 8.
    EXPECT_TRUE(renumber("1", 1, MsgResult::Yes));
    EXPECT_EQ(nos(1), (QStringList{"1", "2", "A1", "A2"}));
    EXPECT_EQ(nos(3), (QStringList{"5", "6", "7", "8"}));
}

TEST_F(AreaTest, HiddenNosAreAskedAboutFirst)
{
    const int f = frame(4, 3);
    d.CurWaku = Integer(f);
    // Hidden Nos raise a question first. Answering No, or Yes followed by a cancelled input,
    // returns false. Display stays off and no undo step is added.
    d.Waku[1].NumbersShown = 0;
    const int before = d.Undo.UndoCount;
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("Noは非表示になっていますが、表示しますか？"), MsgResult::No);
        EXPECT_FALSE(No振直し(d, main, 1));
    }
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("Noは非表示になっていますが、表示しますか？"), MsgResult::Yes);
        ui.ExpectInput(std::nullopt, NoPrompt);
        EXPECT_FALSE(No振直し(d, main, 1));
    }
    EXPECT_EQ(d.Waku[1].NumbersShown, 0);
    EXPECT_EQ(d.Undo.UndoCount, before);
    EXPECT_EQ(nos(f), (QStringList{"1", "2", "3", "4"}));
}

TEST_F(AreaTest, AnOpenResultWindowShowsTheNewNos)
{
    const int f = frame(4, 3);
    frame(4, 3, {}, 2);
    d.CurWaku = Integer(f);
    // The open result window (form 8) is unloaded with PrevWaku 2 current and the new No already
    // set, then shown again on frame 1.
    d.PrevWaku = 2;
    d.View.FormOpen[8] = 1;
    QStringList calls;
    d.Hooks.Form8_Unload = [&] { calls << QStringLiteral("unload %1 %2").arg(d.CurWaku).arg(no(f, 1)); };
    d.Hooks.Form8_Show = [&] { calls << QStringLiteral("show %1").arg(d.CurWaku); };
    EXPECT_TRUE(renumber("9", 1, MsgResult::No));
    EXPECT_EQ(calls, (QStringList{"unload 2 9", "show 1"}));
}
