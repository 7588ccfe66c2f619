// Advancing-team text options: brackets put on once and taken off whatever
// the name held, texts measured again; bye texts live or deleted by the option
// and the current frame's winner-line digit; checks and undo captions.
#include "../bracket/GroupFixture.h"

#include "shell/Form1State.h"
#include "commands/AdvanceTextOptions.h"
#include "model/Undo.h"

namespace {

class AdvanceTextOptionsTest : public GroupTest {
protected:
    Form1State s;

    void SetUp() override { ASSERT_TRUE(Undo_Init(d)); }
    void TearDown() override { Undo_Close(d); }

    QString lastCaption() const { return d.Undo.UndoCaption[size_t(d.Undo.UndoCount)]; }
    TextItem& advance(int f, const QString& text, int link = 0, const QString& state = "0")
    {
        TextItem& t = addText(d.TkItem, 4, "TK", f, text);
        t.Link = Integer(link);
        t.State = state;
        return t;
    }
};

}   // namespace

TEST_F(AdvanceTextOptionsTest, BracketsGoOnOnceAndComeOffEntirely)
{
    const int f = block(2);
    const int g = block(2);
    struct Case {
        const char* text;
        const char* on;
        const char* off;
    };
    const Case cases[] = {
        {"東京", "(東京)", "東京"},
        {"(大阪)", "(大阪)", "大阪"},
        {"京都（北）", "(京都北)", "京都北"},
        {"a(b)c", "(abc)", "abc"},
        {"", "()", ""},
    };
    for (const Case& c : cases) advance(f, QString::fromUtf8(c.text));
    advance(g, QStringLiteral("神戸"), 0, "2");   // every frame and state
    d.CurWaku = Integer(f);
    d.Counts.KTKakko = 0;

    チーム名にカッコをつける_Click(d, s);
    EXPECT_EQ(d.Counts.KTKakko, -1);
    EXPECT_TRUE(s.チーム名にカッコをつける.Checked);
    EXPECT_EQ(lastCaption(), "チーム名にカッコをつける");
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(d.TkItem[i + 1].Text, QString::fromUtf8(cases[i].on)) << cases[i].text;
    EXPECT_EQ(d.TkItem[std::size(cases) + 1].Text, "(神戸)");
    // Measured again: two full-width characters and two half-width brackets.
    EXPECT_NEAR(d.TkItem[1].W, 2 * 200 + 2 * 100, kTol);

    チーム名にカッコをつける_Click(d, s);
    EXPECT_EQ(d.Counts.KTKakko, 0);
    EXPECT_FALSE(s.チーム名にカッコをつける.Checked);
    EXPECT_EQ(lastCaption(), "勝上りチームのカッコをけす");
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(d.TkItem[i + 1].Text, QString::fromUtf8(cases[i].off)) << cases[i].text;
    EXPECT_NEAR(d.TkItem[1].W, 2 * 200, kTol);
}

TEST_F(AdvanceTextOptionsTest, ByeTextsFollowTheOptionAndTheWinnerLineDigit)
{
    const int f = block(2);
    const int g = block(2);
    const int bye = advance(f, QStringLiteral("F1-1"), 1, "2").No;   // created while byes were off
    const int otherBye = advance(g, QStringLiteral("F2-1"), 1, "0").No;
    const int played = advance(f, QStringLiteral("F1-2"), 0, "0").No;
    auto state = [&](int i) { return d.TkItem[size_t(i)].State; };
    d.CurWaku = Integer(f);
    struct Case {
        Integer startOption;
        Integer digits;      // the current frame's display switches
        Integer option;      // afterwards
        const char* state;   // of the bye texts
        const char* caption;
    };
    const Case cases[] = {
        {0, 1100, -1, "1", "シードの場合表示する"},
        {-1, 1100, 0, "2", "シードは表示しない"},
        {0, 1010, -1, "2", "シードの場合表示する"},   // winner lines hidden: deleted as when off
        {0, -1, -1, "1", "シードの場合表示する"},
        {0, 0, -1, "2", "シードの場合表示する"},
        {0, 100, -1, "1", "シードの場合表示する"},
    };
    for (const Case& c : cases) {
        d.Counts.KTSheed = c.startOption;
        d.Waku[size_t(f)].ShowDigits = c.digits;
        d.Waku[size_t(g)].ShowDigits = 0;   // another frame's switches do not count
        シードの場合表示する_Click(d, s);
        EXPECT_EQ(d.Counts.KTSheed, c.option) << c.digits;
        EXPECT_EQ(s.シードの場合表示する.Checked, c.option != 0);
        EXPECT_EQ(state(bye), c.state) << c.digits;
        EXPECT_EQ(state(otherBye), c.state) << c.digits;
        EXPECT_EQ(state(played), "0");
        EXPECT_EQ(lastCaption(), QString::fromUtf8(c.caption));
    }
}
