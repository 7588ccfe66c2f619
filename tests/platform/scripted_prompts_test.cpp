// Scripted dialogs: answers in order, records questions, reports surprises;
// the silent default when nothing is installed.
#include "platform/ScriptedPrompts.h"
#include "support/ScriptedUi.h"
#include <QStringList>
#include <gtest/gtest.h>

TEST(ScriptedPrompts, AnswersInOrderAndRecordsQuestions)
{
    // Constructing ScriptedUi makes it the current prompts, so the UI() calls below are answered
    // from its queue in the order the Expect calls were made.
    ScriptedUi ui;
    ui.ExpectMsgBox(QStringLiteral("保存"), MsgResult::Yes);
    // The second argument is a fragment the prompt text must contain. A nullopt answer stands for
    // a cancelled dialog.
    ui.ExpectInput(QStringLiteral("12"), QStringLiteral("人数"));
    ui.ExpectInput(std::nullopt);
    ui.ExpectOpenFile(QStringLiteral("/tmp/a.tmt"));
    ui.ExpectSaveFile(std::nullopt);
    FontSpec chosen;
    chosen.Name = QStringLiteral("ＭＳ 明朝");
    chosen.Size = 12;
    ui.ExpectFont(chosen);
    ui.ExpectFont(std::nullopt);
    ui.ExpectColor(0x0000FF);

    EXPECT_EQ(UI().MsgBox(QStringLiteral("変更を保存しますか？"), MsgButtons::YesNoCancel), MsgResult::Yes);
    EXPECT_EQ(UI().InputBox(QStringLiteral("人数を入力"), QString(), QStringLiteral("8")), QStringLiteral("12"));
    EXPECT_EQ(UI().InputBox(QStringLiteral("名前")), std::nullopt);
    EXPECT_EQ(
        UI().OpenFile({QStringLiteral("開く"), QStringLiteral("tmt|*.tmt"), QString()}), QStringLiteral("/tmp/a.tmt"));
    EXPECT_EQ(UI().SaveFile({}), std::nullopt);
    FontSpec f;
    // A scripted font fills the passed FontSpec and returns true. A nullopt answer returns false
    // and leaves the spec as it was.
    EXPECT_TRUE(UI().FontDialog(f));
    EXPECT_EQ(f, chosen);
    FontSpec kept = f;
    EXPECT_FALSE(UI().FontDialog(f));
    EXPECT_EQ(f, kept);
    EXPECT_EQ(UI().ColorDialog(0xFFFFFF), 0x0000FF);

    // Every question is recorded with its arguments: eight here, the two font dialogs included.
    ASSERT_EQ(ui.Asked().size(), 8u);
    EXPECT_EQ(ui.Asked()[0].Buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(ui.Asked()[1].DefaultText, QStringLiteral("8"));
    EXPECT_EQ(ui.Asked()[3].File.Filter, QStringLiteral("tmt|*.tmt"));
    EXPECT_EQ(ui.Asked()[7].Color, 0xFFFFFF);
    EXPECT_EQ(ui.Pending(), 0);
}

TEST(ScriptedPrompts, ReportsUnexpectedQuestionsAndLeftovers)
{
    QStringList failures;
    // Failures go to this callback instead of failing the test directly, so the test can count
    // them.
    ScriptedPrompts p([&](const QString& m) { failures << m; });
    // Nothing expected: the question is a failure and gets the safe answer.
    EXPECT_EQ(p.MsgBox(QStringLiteral("消しますか"), MsgButtons::YesNo), MsgResult::No);
    EXPECT_EQ(p.MsgBox(QStringLiteral("了解"), MsgButtons::OK), MsgResult::OK);
    ASSERT_EQ(failures.size(), 2);
    EXPECT_TRUE(failures[0].contains(QStringLiteral("消しますか")));

    // The wrong kind or text is a failure; the expectation stays for later.
    p.ExpectMsgBox(QStringLiteral("上書き"), MsgResult::OK);
    // An InputBox does not match the queued MsgBox and gets nullopt. A MsgBox whose text lacks 上書き
    // gets Cancel. Each is one failure, which makes four.
    EXPECT_EQ(p.InputBox(QStringLiteral("x")), std::nullopt);
    EXPECT_EQ(p.MsgBox(QStringLiteral("削除"), MsgButtons::OKCancel), MsgResult::Cancel);
    EXPECT_EQ(failures.size(), 4);
    // The expectation still queued now matches, because its text is a substring of the prompt.
    EXPECT_EQ(p.MsgBox(QStringLiteral("上書きしますか"), MsgButtons::OKCancel), MsgResult::OK);

    // An answer that is not a button of the box is a failure.
    p.ExpectMsgBox(QString(), MsgResult::Yes);
    // An empty text matches any prompt, but Yes is not a button of OKCancel, so Cancel is returned
    // and a fifth failure is recorded.
    EXPECT_EQ(p.MsgBox(QStringLiteral("確認"), MsgButtons::OKCancel), MsgResult::Cancel);
    EXPECT_EQ(failures.size(), 5);

    p.ExpectColor(1);
    p.ExpectInput(QStringLiteral("a"));
    // CheckDone counts each leftover expectation as a failure and drops it, so Pending falls to 0
    // and the total reaches 7.
    p.CheckDone();
    EXPECT_EQ(failures.size(), 7);
    EXPECT_EQ(p.Pending(), 0);
    EXPECT_EQ(p.Failures(), 7);
}

TEST(Prompts, SilentDefaultAnswersSafelyAndScopesRestore)
{
    // With nothing installed, each box gets its cancel-like answer. A lone OK gets OK, YesNo gets
    // No, and the other boxes get Cancel. Inputs and dialogs get nothing.
    ASSERT_EQ(CurrentPrompts(), nullptr);
    EXPECT_EQ(UI().MsgBox(QStringLiteral("a"), MsgButtons::OK), MsgResult::OK);
    EXPECT_EQ(UI().MsgBox(QStringLiteral("a"), MsgButtons::OKCancel), MsgResult::Cancel);
    EXPECT_EQ(UI().MsgBox(QStringLiteral("a"), MsgButtons::YesNo), MsgResult::No);
    EXPECT_EQ(UI().MsgBox(QStringLiteral("a"), MsgButtons::YesNoCancel), MsgResult::Cancel);
    EXPECT_EQ(UI().InputBox(QStringLiteral("a")), std::nullopt);
    EXPECT_EQ(UI().OpenFile({}), std::nullopt);
    FontSpec f;
    EXPECT_FALSE(UI().FontDialog(f));
    EXPECT_EQ(UI().ColorDialog(5), std::nullopt);
    {
        // Scripted prompts nest: when each one is destroyed, the one it replaced becomes current
        // again.
        ScriptedUi outer;
        {
            ScriptedUi inner;
            EXPECT_EQ(CurrentPrompts(), &inner);
        }
        EXPECT_EQ(CurrentPrompts(), &outer);
    }
    EXPECT_EQ(CurrentPrompts(), nullptr);
    EXPECT_EQ(AppTitle, QStringLiteral("クイロクス"));
}
