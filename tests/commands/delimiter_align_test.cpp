// Alignment on the name delimiter: the explanation and the question with the
// current frame's delimiter, each frame split on its own, the check following
// the current frame, Cancel and No at both questions, the undo captions.
#include "CommandFixture.h"
#include "../support/ScriptedUi.h"

#include "shell/Form1State.h"
#include "shell/MenuState.h"
#include "commands/DelimiterAlign.h"
#include "model/Undo.h"

namespace {

// Frames are built with alignment off (SepAlign "1"). The tests show that aligning sets "0".
class DelimiterAlignTest : public CommandTest {
protected:
    // A frame of two rows whose names are cut by delim.
    int frame(const QString& delim, const QString& name)
    {
        const int f = block(2);
        d.Waku[size_t(f)].NameSeparator = delim;
        d.Waku[size_t(f)].SepAlign = "1";
        for (int r = 1; r <= 2; ++r) setText(f, r, ColNN, name);
        return f;
    }
    // The widths of a name's parts: [0] is before the delimiter, [1] is after it. Half-width
    // letters are 100 wide, so "ab・cde" gives 200 and 300.
    const std::array<Single, 3>& parts(int f) { return d.WakuColumnsList[size_t(f)].NnParts; }
};

// The whole explanation text is compared, including its carriage returns and tabs.
const QString Explanation =
    QStringLiteral("文字中の ・ で文字を揃える事ができます\r\r例)\r　　aaaa・bbbb　 \t⇒ 　aaaa ・bbbb   \r"
                   "    cccccc・ddddd\t⇒ 　ccccc・ddddd  ");

}   // namespace

TEST_F(DelimiterAlignTest, EveryFrameAlignsOnItsOwnDelimiterAndTheCheckFollowsTheFrame)
{
    const int f = frame(QStringLiteral("・"), QStringLiteral("ab・cde"));
    const int g = frame(QStringLiteral("|"), QStringLiteral("abc|d"));
    select(f);
    ASSERT_FALSE(s.区切り文字で揃える.Checked);
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(Explanation, MsgResult::OK);
        // The answer Yes aligns every frame. Each frame still cuts names at its own delimiter, so
        // g splits "abc|d" into 300 and 100.
        ui.ExpectMsgBox(QStringLiteral("全ての枠に対して、「 ・ 」で揃える場合は「Y」を"), MsgResult::Yes);
        区切り文字で揃える_Click(d, s);
        ASSERT_EQ(ui.Asked().size(), 2u);
        EXPECT_EQ(ui.Asked()[0].Text, Explanation);
        EXPECT_EQ(ui.Asked()[0].Caption, "「・」文字揃え");
        EXPECT_EQ(ui.Asked()[0].Buttons, MsgButtons::OKCancel);
    }
    EXPECT_TRUE(s.区切り文字で揃える.Checked);
    EXPECT_EQ(lastCaption(), "中央文字揃え");
    for (int w : {f, g}) EXPECT_EQ(d.Waku[size_t(w)].SepAlign, "0");
    // Each frame's names are cut at its own delimiter (half-width letters 100 wide).
    EXPECT_NEAR(parts(f)[0], 200, kTol);
    EXPECT_NEAR(parts(f)[1], 300, kTol);
    EXPECT_NEAR(parts(g)[0], 300, kTol);
    EXPECT_NEAR(parts(g)[1], 100, kTol);

    // Off for the current frame only; the other frame still shows the check.
    select(g);
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("文字中の | 揃えを解除しますか？"), MsgResult::Yes);
        // The answer No turns alignment off only for g. After that g's after-delimiter part
        // measures 0, and f stays aligned.
        ui.ExpectMsgBox(QStringLiteral("現在選択中の枠に対して、「 | 」揃えを解除する"), MsgResult::No);
        区切り文字で揃える_Click(d, s);
        EXPECT_EQ(ui.Asked()[0].Caption, "文字揃え解除");
        EXPECT_EQ(ui.Asked()[0].Buttons, MsgButtons::YesNo);
    }
    EXPECT_FALSE(s.区切り文字で揃える.Checked);
    EXPECT_EQ(lastCaption(), "文字揃え解除");
    EXPECT_EQ(d.Waku[size_t(g)].SepAlign, "1");
    EXPECT_NEAR(parts(g)[1], 0, kTol);
    EXPECT_EQ(d.Waku[size_t(f)].SepAlign, "0");
    select(f);
    EXPECT_TRUE(s.区切り文字で揃える.Checked);
    EXPECT_TRUE(s.Enabled);
}

TEST_F(DelimiterAlignTest, CancelOrNoAtEitherQuestionChangesNothing)
{
    const int f = frame(QStringLiteral("・"), QStringLiteral("ab・cde"));
    frame(QStringLiteral("・"), QStringLiteral("ab・cde"));
    select(f);
    struct Case {
        bool checked;
        MsgResult first;
        std::optional<MsgResult> scope;
    };
    // An unchecked item starts with an OK/Cancel explanation, and a checked one with a Yes/No
    // question. Each case stops the command at the first question or at the scope question.
    const Case cases[] = {{false, MsgResult::Cancel, std::nullopt}, {false, MsgResult::OK, MsgResult::Cancel},
        {true, MsgResult::No, std::nullopt}, {true, MsgResult::Yes, MsgResult::Cancel}};
    for (const Case& c : cases) {
        // "0" stands for aligned, so a checked item starts from "0" and an unchecked one from "1".
        const QString before = c.checked ? "0" : "1";
        d.Waku[size_t(f)].SepAlign = before;
        s.区切り文字で揃える.Checked = c.checked;
        {
            ScriptedUi ui;
            ui.ExpectMsgBox(QString(), c.first);
            if (c.scope) ui.ExpectMsgBox(QStringLiteral("取りやめる場合"), *c.scope);
            区切り文字で揃える_Click(d, s);
        }
        EXPECT_EQ(d.Waku[size_t(f)].SepAlign, before);
        EXPECT_EQ(s.区切り文字で揃える.Checked, c.checked);
        // A stopped command records no undo step.
        EXPECT_EQ(d.Undo.UndoCount, 0);
    }
}

TEST_F(DelimiterAlignTest, OneLiveFrameStillExplainsButAsksNoScope)
{
    const int f = frame(QStringLiteral("・"), QStringLiteral("ab・cde"));
    select(f);
    {
        ScriptedUi ui;
        // With only one live frame there is no scope question: the explanation alone comes before
        // the frame is aligned.
        ui.ExpectMsgBox(QStringLiteral("で文字を揃える事ができます"), MsgResult::OK);
        区切り文字で揃える_Click(d, s);
    }
    EXPECT_EQ(d.Waku[size_t(f)].SepAlign, "0");
    EXPECT_EQ(lastCaption(), "中央文字揃え");
}
