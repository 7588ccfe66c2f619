// Rounds of a frame: the answers refused and asked again, the frame's own
// number, the whole group, a two-sided frame's winner-box lines, Cancel, and
// the tower width that follows the number.
#include "../bracket/GroupFixture.h"
#include "../support/ScriptedUi.h"

#include "shell/Form1State.h"
#include "commands/FrameRounds.h"
#include "layout/Roster.h"
#include "layout/Relayout.h"
#include "model/Undo.h"

namespace {

const QString FirstPrompt = QStringLiteral("回戦数を変更することによりやぐらの幅を\r\n変更することができます\r\n\r\n"
                                           "1から20までの数字数を入力して下さい");
const QString Refused = QStringLiteral("1から20までの数字を入力して下さい");

// Each test opens an undo store in SetUp and closes it in TearDown. `s` is the form state that the
// command writes its Enabled flag into.
class FrameRoundsTest : public GroupTest {
protected:
    Form1State s;

    void SetUp() override { ASSERT_TRUE(Undo_Init(d)); }
    void TearDown() override { Undo_Close(d); }

    // Reads the caption at the index given by the current undo count, that is, the newest recorded
    // step.
    QString lastCaption() const { return d.Undo.UndoCaption[size_t(d.Undo.UndoCount)]; }
    // Reads the frame's horizontal pitch from its metrics record. This is the tower width that a
    // new rounds number recomputes.
    Single pitch(int f) const { return d.WakuMetricsList[size_t(f)].PitchX; }
};

}   // namespace

TEST_F(FrameRoundsTest, RefusedAnswersAreAskedAgainWithThemselvesAsTheDefault)
{
    const int f = block(4);
    d.CurWaku = Integer(f);
    ASSERT_EQ(d.Waku[size_t(f)].TreeLevels, 3);
    {
        ScriptedUi ui;
        // Each answer here must be refused: 0 and 21 fall outside 1..20, "3.5" and "abc" are not
        // whole numbers, and "04" and " 4" carry a leading zero or space.
        const QStringList refused = {"0", "21", "3.5", "04", "abc", " 4"};
        ui.ExpectInput(refused[0], FirstPrompt);
        for (int i = 1; i < refused.size(); ++i) ui.ExpectInput(refused[i], Refused);
        ui.ExpectInput(QStringLiteral("6"), Refused);
        回戦数_Click(d, s);
        // Seven asks: the first one, then one more after each of the six refusals. The seventh
        // takes "6".
        ASSERT_EQ(ui.Asked().size(), 7u);
        EXPECT_EQ(ui.Asked()[0].Caption, QStringLiteral("第%1枠の回戦数").arg(f));
        // The first default is the frame's current level count, 3.
        EXPECT_EQ(ui.Asked()[0].DefaultText, "3");
        // Ask i defaults to the answer refused at ask i-1, so the user edits the bad answer
        // instead of retyping it.
        for (int i = 1; i < 7; ++i) EXPECT_EQ(ui.Asked()[size_t(i)].DefaultText, refused[i - 1]);
    }
    EXPECT_EQ(d.Waku[size_t(f)].TreeLevels, 6);
    EXPECT_EQ(lastCaption(), "回戦数変更");
    EXPECT_TRUE(s.Enabled);
    // The pitch at six rounds is kept so the next answer can be compared against it.
    const Single six = pitch(f);
    {
        ScriptedUi ui;
        ui.ExpectInput(QStringLiteral("4"));
        回戦数_Click(d, s);
    }
    // Worked example: going from 6 rounds to 4 scales the pitch by 6/4, so a pitch of 100 becomes
    // 150.
    EXPECT_NEAR(pitch(f), six * 6 / 4, kTol);   // the same tower over fewer rounds

    // Both ends of the range are accepted and stored as they are.
    for (const char* bound : {"1", "20"}) {
        ScriptedUi ui;
        ui.ExpectInput(QString::fromUtf8(bound));
        回戦数_Click(d, s);
        EXPECT_EQ(d.Waku[size_t(f)].TreeLevels, QString::fromUtf8(bound).toInt());
    }
}

TEST_F(FrameRoundsTest, TheFramesOwnNumberEndsSilentlyUnlessTheWidthWasSetByHand)
{
    const int f = block(4);
    d.CurWaku = Integer(f);
    // No answer (Cancel), an empty answer, and the frame's current count 3 each end the command
    // without recording an undo step.
    for (std::optional<QString> answer :
        {std::optional<QString>{}, std::optional<QString>{""}, std::optional<QString>{"3"}}) {
        ScriptedUi ui;
        ui.ExpectInput(answer);
        回戦数_Click(d, s);
    }
    EXPECT_EQ(d.Undo.UndoCount, 0);

    // A hand-set width: the same number lays the frame out with the automatic
    // width, and the flag stays for later.
    d.WakuMetricsList[size_t(f)].PitchX = 777;
    // PitchFixed 1 marks the width as hand-set. With it, even the unchanged count 3 lays the frame
    // out again.
    d.WakuMetricsList[size_t(f)].PitchFixed = 1;
    {
        ScriptedUi ui;
        ui.ExpectInput(QStringLiteral("3"));
        回戦数_Click(d, s);
    }
    EXPECT_EQ(d.Undo.UndoCount, 1);
    // The layout replaces the hand-set pitch but leaves the flag set.
    EXPECT_EQ(d.WakuMetricsList[size_t(f)].PitchFixed, 1);
    const Single applied = pitch(f);
    // The automatic pitch to compare against is found by clearing the flag and laying the frame
    // out again from its current record.
    d.WakuMetricsList[size_t(f)].PitchFixed = 0;
    d.WakuBackup = d.Waku[size_t(f)];
    Waku_Relayout(d, f);
    EXPECT_NEAR(applied, pitch(f), kTol);   // the automatic width, not the hand-set one
}

TEST_F(FrameRoundsTest, TheWholeGroupOrTheCurrentFrame)
{
    const int a = block(4, 1, 1, 3);
    const int b = block(4, 2, 1, 3);
    // Frame `other` keeps its count of 3 through every scope below, as the test's last check
    // shows.
    const int other = block(4, 2, 2);   // another group, numbered between
    const int c = block(4, 3, 1, 3);
    d.CurWaku = Integer(b);
    {
        ScriptedUi ui;
        ui.ExpectInput(QStringLiteral("5"));
        // Cancel at the scope question changes no frame and records no step.
        ui.ExpectMsgBox(QStringLiteral("連続する全ての枠に対して、回戦数を変更する"), MsgResult::Cancel);
        回戦数_Click(d, s);
    }
    for (int f : {a, b, c}) EXPECT_EQ(d.Waku[size_t(f)].TreeLevels, 3);
    EXPECT_EQ(d.Undo.UndoCount, 0);
    {
        ScriptedUi ui;
        ui.ExpectInput(QStringLiteral("5"));
        // No limits the change to the current frame b. Frame a, in the same group, keeps 3.
        ui.ExpectMsgBox(QStringLiteral("現在選択中の枠に対して、回戦数を変更する"), MsgResult::No);
        回戦数_Click(d, s);
    }
    EXPECT_EQ(d.Waku[size_t(b)].TreeLevels, 5);
    EXPECT_EQ(d.Waku[size_t(a)].TreeLevels, 3);
    {
        ScriptedUi ui;
        ui.ExpectInput(QStringLiteral("6"));
        // Yes applies the new count to a, b and c.
        ui.ExpectMsgBox(QStringLiteral("連続する全ての枠に対して"), MsgResult::Yes);
        回戦数_Click(d, s);
    }
    for (int f : {a, b, c}) EXPECT_EQ(d.Waku[size_t(f)].TreeLevels, 6);
    // Each frame laid out from its own record: the same tower, six rounds.
    EXPECT_NEAR(pitch(a), pitch(b), kTol);
    EXPECT_NEAR(pitch(c), pitch(b), kTol);
    EXPECT_EQ(d.Waku[size_t(other)].TreeLevels, 3);
}

TEST_F(FrameRoundsTest, TwoSidedFrameOpensTheLinesAtItsWinnerBoxesForMoreRounds)
{
    // A two-sided frame is built with names, lines and indexes in place, so the winner box lines
    // of both sides can be found.
    const int f = addFrame({.type = "3",
        .x = 500,
        .y = 600,
        .w = 15000,
        .h = 8000,
        .entries = 8,
        .roundsL = 2,
        .roundsR = 2,
        .levels = 3,
        .across = 1,
        .down = 2});
    // The schedule list is grown so that it has an entry at index f.
    d.WakuSchedule.resize(size_t(f) + 1);
    setBlock(f, 1, 1, 4);
    setBlock(f, 1, 2, 4);
    Roster_Redim(d, 8);
    for (int r = 1; r <= 8; ++r) d.RosterName[size_t(r)] = QStringLiteral("R%1").arg(r);
    Roster_ToWaku(d, f, f, f);
    Index_Lines(d);
    Waku_BuildLines(d, f, f);
    Index_NameItems(d);
    Index_Lines(d);
    // The two top lines closed by a winner box between them.
    std::vector<int> atBox;
    // Collects the lines of frame f that reach step 3. These are the two top lines, one per side.
    for (int i = 1; i <= d.Counts.LineCounts[1]; ++i)
        if (d.LnItem[size_t(i)].Waku == f && d.LnItem[size_t(i)].StepCount == 3) atBox.push_back(i);
    // Both are marked L3, closed by the winner box appended next.
    for (int i : atBox) d.LnItem[size_t(i)].Kind = "L3";
    // Appends a winner box over all eight rows at step 3, then indexes the lines again so the
    // command sees it.
    LineItem* box = List_Append(d.BvItem, d.Counts.LineCounts[2]);
    box->No = d.Counts.LineCounts[2];
    box->Kind = "BV";
    box->Waku = Integer(f);
    box->StepCount = 3;
    box->RowList = "1,2,3,4,5,6,7,8,";
    box->FirstRow = 1;
    Index_Lines(d);
    ASSERT_EQ(atBox.size(), 2u);
    d.CurWaku = Integer(f);
    {
        ScriptedUi ui;
        ui.ExpectInput(QStringLiteral("2"));   // not more than the left rounds: the lines stay
        回戦数_Click(d, s);
    }
    for (int i : atBox) EXPECT_EQ(d.LnItem[size_t(i)].Kind, "L3");
    {
        ScriptedUi ui;
        // 3 differs from the 2 just set, so it is a real change. It also exceeds the left rounds
        // of 2.
        ui.ExpectInput(QStringLiteral("3"));
        回戦数_Click(d, s);
    }
    // Both lines at the box are reopened as L1 lines.
    for (int i : atBox) EXPECT_EQ(d.LnItem[size_t(i)].Kind, "L1");
    EXPECT_EQ(d.Waku[size_t(f)].TreeLevels, 3);
}
