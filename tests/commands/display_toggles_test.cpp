// Display toggles of the View menu: the value each stores in the chosen
// frames, the elements it shows, hides or restyles (deleted ones stay
// deleted), the menu checks, Cancel, and the undo captions.
#include "../layout/LayoutFixture.h"
#include "../support/ScriptedUi.h"

#include "shell/Form1State.h"
#include "shell/MenuState.h"
#include "commands/DisplayToggles.h"
#include "layout/Relayout.h"
#include "model/Indexes.h"
#include "model/Undo.h"
#include "render/PageNumbers.h"

namespace {

// The two scope prefixes of the question a per-frame toggle asks. The tests pair AllFrames with
// Yes and CurrentFrame with No, and the results show that Yes writes every frame while No writes
// only the selected one.
const QString AllFrames = QStringLiteral("全ての枠に対して、");
const QString CurrentFrame = QStringLiteral("現在選択中の枠に対して、");

// Each test gets frame f with one entry and frame g with none. Both frames carry the same five
// distinct style numbers, so a restyled element's StyleNo shows which frame style was chosen.
class DisplayTogglesTest : public LayoutTest {
protected:
    Form1State s;
    int f = 0, g = 0;

    void SetUp() override
    {
        // Undo must be ready before the frames are added, and TearDown closes it; lastCaption and
        // every UndoCount check read this history.
        ASSERT_TRUE(Undo_Init(d));
        f = addFrame({.entries = 1});
        g = addFrame({.entries = 0});
        for (int w : {f, g}) {
            WakuRec& r = d.Waku[size_t(w)];
            // Worked values from the tests below: a winner line takes StyleNo 2 when shown and 1
            // when hidden, a BV box takes 4 and 3, and an ON box takes 5 and 3.
            r.NormalLineStyle = 1;
            r.WinLineStyle = 2;
            r.NameBoxStyle = 3;
            r.WinBoxStyle = 4;
            r.BestBoxStyle = 5;
        }
    }
    void TearDown() override { Undo_Close(d); }

    // The newest step's caption sits at index UndoCount, so this reads the caption of the command
    // just run.
    QString lastCaption() const { return d.Undo.UndoCaption[size_t(d.Undo.UndoCount)]; }
    void select(int w)
    {
        // Form_Change_by_Waku sets the menu checks from the chosen frame's stored values, so a
        // test selects a frame before it reads or relies on any check.
        d.CurWaku = Integer(w);
        Form_Change_by_Waku(d, s);
    }
    // Adds a text of the list k and returns its number.
    int text(
        std::vector<TextItem>& list, int k, const char* kind, int w, const QString& t = "x", const char* state = "0")
    {
        TextItem& e = addText(list, k, kind, w, t);
        // In every assertion below, State "0" means shown, "1" hidden and "2" deleted; the toggles
        // only move items between the first two.
        e.State = state;
        return e.No;
    }
    int line(std::vector<LineItem>& list, int k, const char* kind, int w, const char* state = "0")
    {
        // The new item's number is the list's count after the append, which is also its index, so
        // callers index the list with the returned value.
        LineItem* e = List_Append(list, d.Counts.LineCounts[size_t(k)]);
        e->No = d.Counts.LineCounts[size_t(k)];
        e->Kind = kind;
        e->Waku = Integer(w);
        e->State = state;
        // StyleNo 1 equals the frames' NormalLineStyle, so a line starts in the style that a
        // hidden winner line gets.
        e->Round = 1;
        e->WinFlag = "1";
        e->StyleNo = 1;
        return e->No;
    }
    // Runs a per-frame toggle answering the scope question with answer.
    void run(void (*cmd)(Document&, Form1State&), const QString& question, MsgResult answer)
    {
        // The scripted UI supplies answer to the expected question only while it is in scope, so
        // cmd runs before it is destroyed.
        ScriptedUi ui;
        ui.ExpectMsgBox(question, answer);
        cmd(d, s);
    }
};

}   // namespace

TEST_F(DisplayTogglesTest, AllResultsShowOrHideEveryResultKindAndSetTheChecks)
{
    // Traced from the cases below, the value adds a digit per result kind: 1 for details, 10 for
    // scores, 100 for winner lines and 1000 for the advancing team, with all four stored as -1. So
    // 10 checks only 得点を表示.
    d.Waku[size_t(f)].ShowDigits = 10;   // scores only
    const int tp = text(d.TpItem, 5, "TP", f), tk = text(d.TkItem, 4, "TK", f, "x", "1");
    const int td = text(d.TdItem, 9, "TD", f, "x", "1"), tv = text(d.TvItem, 2, "TV", f, "x", "1");
    // A deleted score of f and a hidden score of g, which neither scope may touch.
    const int gone = text(d.TpItem, 5, "TP", f, "x", "2");
    const int other = text(d.TpItem, 5, "TP", g, "x", "1");
    const int lj = line(d.LjItem, 4, "LJ", f, "1"), ln = line(d.LnItem, 1, "L1", f);
    const int bv = line(d.BvItem, 2, "BV", f), on = line(d.OnItem, 3, "ON", f);
    select(f);
    ASSERT_TRUE(s.得点を表示.Checked);
    ASSERT_FALSE(s.全て表示.Checked);

    // Cancel must leave the value, the check and the undo history as they were.
    run(全て表示_Click, QStringLiteral("試合結果を全て表示する"), MsgResult::Cancel);
    EXPECT_FALSE(s.全て表示.Checked);
    EXPECT_EQ(d.Waku[size_t(f)].ShowDigits, 10);
    EXPECT_EQ(d.Undo.UndoCount, 0);

    // No restricts the change to f: its value becomes -1, every result check turns on and each
    // hidden result kind of f reappears.
    run(全て表示_Click, CurrentFrame + QStringLiteral("試合結果を全て表示する"), MsgResult::No);
    EXPECT_EQ(d.Waku[size_t(f)].ShowDigits, -1);
    EXPECT_EQ(lastCaption(), "試合結果を全て表示する");
    for (bool c : {s.全て表示.Checked, s.勝者ラインを表示.Checked, s.得点を表示.Checked, s.詳細を表示.Checked,
             s.勝上りチーム表示.Checked})
        EXPECT_TRUE(c);
    EXPECT_EQ(d.TpItem[size_t(tp)].State, "0");
    EXPECT_EQ(d.TkItem[size_t(tk)].State, "0");
    EXPECT_EQ(d.TdItem[size_t(td)].State, "0");
    EXPECT_EQ(d.TvItem[size_t(tv)].State, "0");
    EXPECT_EQ(d.LjItem[size_t(lj)].State, "0");
    EXPECT_EQ(d.LnItem[size_t(ln)].StyleNo, 2);
    EXPECT_EQ(d.BvItem[size_t(bv)].StyleNo, 4);
    EXPECT_EQ(d.OnItem[size_t(on)].StyleNo, 5);
    // Showing never revives a deleted item.
    EXPECT_EQ(d.TpItem[size_t(gone)].State, "2");
    EXPECT_EQ(d.TpItem[size_t(other)].State, "1");   // the other frame was not chosen

    // Yes applies the hiding to both frames: both values become 0, every check clears and the
    // styles fall back to 1, 3 and 3.
    run(全て表示_Click, AllFrames + QStringLiteral("試合結果を全て表示しない"), MsgResult::Yes);
    EXPECT_EQ(d.Waku[size_t(f)].ShowDigits, 0);
    EXPECT_EQ(d.Waku[size_t(g)].ShowDigits, 0);
    for (bool c : {s.全て表示.Checked, s.勝者ラインを表示.Checked, s.得点を表示.Checked, s.詳細を表示.Checked,
             s.勝上りチーム表示.Checked})
        EXPECT_FALSE(c);
    EXPECT_EQ(d.TpItem[size_t(tp)].State, "1");
    EXPECT_EQ(d.TvItem[size_t(tv)].State, "1");
    EXPECT_EQ(d.LjItem[size_t(lj)].State, "1");
    EXPECT_EQ(d.LnItem[size_t(ln)].StyleNo, 1);
    EXPECT_EQ(d.BvItem[size_t(bv)].StyleNo, 3);
    EXPECT_EQ(d.OnItem[size_t(on)].StyleNo, 3);
    EXPECT_EQ(d.TpItem[size_t(gone)].State, "2");
    EXPECT_EQ(lastCaption(), "試合結果を全て表示しない");
}

TEST_F(DisplayTogglesTest, SingleResultTogglesStoreTheValueOfAllFourChecks)
{
    // One toggle per case: start is f's value before the toggle, stored is the value expected in
    // both frames after it, and all is the expected 全て表示 check.
    struct Case {
        const char* name;
        Integer start;   // current frame's value
        void (*cmd)(Document&, Form1State&);
        const char* label;
        Integer stored;
        bool all;   // 全て表示 checked afterwards
    };
    const std::vector<Case> cases = {
        {"scores on beside details", 1, 得点を表示_Click, "得点を表示", 11, false},
        {"scores off", 11, 得点を表示_Click, "得点を表示しない", 1, false},
        {"the last of four makes all", 1110, 詳細を表示_Click, "詳細を表示", -1, true},
        {"one off from all", -1, 勝上りチーム表示_Click, "勝上りチームを表示しない", 111, false},
        {"winner lines on", 0, 勝者ラインを表示_Click, "勝者ラインを表示", 100, false},
    };
    // Traces: 1 plus scores is 11; 11 minus scores is 1; 1110 plus details completes all four
    // kinds and stores -1; -1 minus the advancing team is 111; 0 plus winner lines is 100.
    for (const Case& c : cases) {
        d.Waku[size_t(f)].ShowDigits = c.start;
        // g starts at 1000, unlike f. In the first case f goes from 1 to 11 and g also ends at 11,
        // so g takes f's settings instead of toggling its own 1000.
        d.Waku[size_t(g)].ShowDigits = 1000;
        select(f);
        // Applied to all frames: every frame takes the current frame's other settings.
        run(c.cmd, AllFrames + QString::fromUtf8(c.label), MsgResult::Yes);
        EXPECT_EQ(d.Waku[size_t(f)].ShowDigits, c.stored) << c.name;
        EXPECT_EQ(d.Waku[size_t(g)].ShowDigits, c.stored) << c.name;
        EXPECT_EQ(s.全て表示.Checked, c.all) << c.name;
        EXPECT_EQ(lastCaption(), QString::fromUtf8(c.label)) << c.name;
        // The form is enabled again after each command.
        EXPECT_TRUE(s.Enabled);
    }
}

TEST_F(DisplayTogglesTest, SingleResultTogglesReapplyTheirOwnKindOnly)
{
    // A value of 0 hides every result, so each show toggle below can be seen touching only its own
    // kind.
    d.Waku[size_t(f)].ShowDigits = 0;
    // The score text "3" is a plain score, unlike the walkover marks of the next test.
    const int tp = text(d.TpItem, 5, "TP", f, "3", "1"), td = text(d.TdItem, 9, "TD", f, "x", "1");
    const int tk = text(d.TkItem, 4, "TK", f, "x", "1");
    const int ln = line(d.LnItem, 1, "L1", f);
    select(f);
    run(得点を表示_Click, QStringLiteral("得点を表示"), MsgResult::No);
    EXPECT_EQ(d.TpItem[size_t(tp)].State, "0");
    // Showing scores leaves the hidden detail hidden.
    EXPECT_EQ(d.TdItem[size_t(td)].State, "1");
    run(勝上りチーム表示_Click, QStringLiteral("勝上りチームを表示"), MsgResult::No);
    EXPECT_EQ(d.TkItem[size_t(tk)].State, "0");
    run(詳細を表示_Click, QStringLiteral("詳細を表示"), MsgResult::No);
    EXPECT_EQ(d.TdItem[size_t(td)].State, "0");
    // Showing details leaves the line in style 1; only the winner-line toggle restyles it, to 2.
    EXPECT_EQ(d.LnItem[size_t(ln)].StyleNo, 1);
    run(勝者ラインを表示_Click, QStringLiteral("勝者ラインを表示"), MsgResult::No);
    EXPECT_EQ(d.LnItem[size_t(ln)].StyleNo, 2);
    // With all four kinds on, the stored value collapses to -1.
    EXPECT_EQ(d.Waku[size_t(f)].ShowDigits, -1);
}

TEST_F(DisplayTogglesTest, WalkoverMarksAndStrikeOutsFollowTheirOwnSwitch)
{
    // A value of 1 keeps details only, so scores are hidden and the mark toggle's effect on mixed
    // texts can be seen.
    d.Waku[size_t(f)].ShowDigits = 1;   // scores hidden
    // The score list holds a bare mark, a mark followed by a digit, a plain score and a deleted
    // mark.
    const int mark = text(d.TpItem, 5, "TP", f, "ｷ", "1"), mixed = text(d.TpItem, 5, "TP", f, "ｷ2", "1");
    const int score = text(d.TpItem, 5, "TP", f, "6", "1"), gone = text(d.TpItem, 5, "TP", f, "ｷ", "2");
    const int lj = line(d.LjItem, 4, "LJ", f, "1"), ljGone = line(d.LjItem, 4, "LJ", f, "2");
    select(f);
    ASSERT_FALSE(s.キ表示.Checked);

    run(キ表示_Click, QStringLiteral("「キ」を表示する"), MsgResult::No);
    EXPECT_TRUE(s.キ表示.Checked);
    EXPECT_NE(d.Waku[size_t(f)].KikenShown, 0);
    // Only the text that is the mark alone is shown. The mixed text and the score follow the
    // hidden score setting, and the deleted one stays deleted.
    EXPECT_EQ(d.TpItem[size_t(mark)].State, "0");
    EXPECT_EQ(d.TpItem[size_t(mixed)].State, "1");
    EXPECT_EQ(d.TpItem[size_t(score)].State, "1");
    EXPECT_EQ(d.TpItem[size_t(gone)].State, "2");
    EXPECT_EQ(lastCaption(), "「キ」を表示する");
    // The score setting, applied again, covers the walkover marks too.
    run(得点を表示_Click, QStringLiteral("得点を表示"), MsgResult::No);
    run(得点を表示_Click, QStringLiteral("得点を表示しない"), MsgResult::No);
    // Hiding scores hides the bare mark again, even though the mark switch is still on.
    EXPECT_EQ(d.TpItem[size_t(mark)].State, "1");

    // The strike-out switch shows f's LJ lines and leaves the deleted one deleted; switching it
    // off hides them and clears StrikeShown.
    run(棄権者の字消_Click, QStringLiteral("棄権者を字消する"), MsgResult::No);
    EXPECT_NE(d.Waku[size_t(f)].StrikeShown, 0);
    EXPECT_EQ(d.LjItem[size_t(lj)].State, "0");
    EXPECT_EQ(d.LjItem[size_t(ljGone)].State, "2");
    EXPECT_EQ(lastCaption(), "棄権者を字消する");
    run(棄権者の字消_Click, QStringLiteral("棄権者を字消しない"), MsgResult::No);
    EXPECT_EQ(d.LjItem[size_t(lj)].State, "1");
    EXPECT_EQ(d.Waku[size_t(f)].StrikeShown, 0);
}

TEST_F(DisplayTogglesTest, ElementTogglesHideTheirKindsInTheChosenFramesOnly)
{
    // Each case names a toggle, its menu check as a member pointer, the hide label and the frame
    // field the toggle writes.
    struct Case {
        const char* name;
        void (*cmd)(Document&, Form1State&);
        ControlState Form1State::*item;
        const char* hideLabel;
        Integer WakuRec::*field;
    };
    const std::vector<Case> cases = {
        {"comments", コメントを表示_Click, &Form1State::コメントを表示, "コメントを表示しない",
            &WakuRec::CommentsShown},
        {"words", 単語を表示_Click, &Form1State::単語を表示, "試合場所・時間を表示しない", &WakuRec::WordsShown},
        {"match numbers", 試合番号を表示_Click, &Form1State::試合番号を表示, "試合番号を表示しない",
            &WakuRec::MatchNoShown},
        {"schedule", 試合進行予定を表示_Click, &Form1State::試合進行予定を表示, "試合進行予定を表示しない",
            &WakuRec::ScheduleShown},
    };
    // Comments and words start shown in both frames, so their checks are on when each case begins.
    for (int w : {f, g}) {
        d.Waku[size_t(w)].CommentsShown = -1;
        d.Waku[size_t(w)].WordsShown = -1;
    }
    // One created element: its list (a text list or a line list, with the other pointer null), its
    // number, and the case expected to hide it. The elements of g carry "", so no case hides them.
    struct El {
        std::vector<TextItem>* texts;
        std::vector<LineItem>* lines;
        int no;
        const char* group;   // the case that hides it; "" none
    };
    std::vector<El> els;
    for (int w : {f, g}) {
        auto add = [&](std::vector<TextItem>& l, int k, const char* kind, const char* group) {
            els.push_back({&l, nullptr, text(l, k, kind, w), w == f ? group : ""});
        };
        add(d.CtItem, 6, "CT", "comments");
        add(d.CwItem, 7, "CW", "words");
        add(d.ToItem, 3, "TO", "match numbers");
        // TY sits in the match-number list but belongs to the schedule case, so the kind, not the
        // list, decides which toggle hides it.
        add(d.ToItem, 3, "TY", "schedule");
        // BT and the BL line follow the schedule toggle, while TM and L5 in the same lists follow
        // none.
        add(d.TmItem, 10, "BT", "schedule");
        add(d.TmItem, 10, "TM", "");
        els.push_back({nullptr, &d.L5Item, line(d.L5Item, 5, "BL", w), w == f ? "schedule" : ""});
        els.push_back({nullptr, &d.L5Item, line(d.L5Item, 5, "L5", w), ""});
    }
    const int deleted = text(d.ToItem, 3, "TO", f, "x", "2");
    // Reads State from whichever list pointer is set.
    auto state = [](const El& e) { return e.texts ? (*e.texts)[size_t(e.no)].State : (*e.lines)[size_t(e.no)].State; };

    for (const Case& c : cases) {
        select(f);
        ASSERT_TRUE((s.*c.item).Checked) << c.name;
        run(c.cmd, CurrentFrame + QString::fromUtf8(c.hideLabel), MsgResult::No);
        EXPECT_FALSE((s.*c.item).Checked) << c.name;
        EXPECT_EQ(d.Waku[size_t(f)].*c.field, 0) << c.name;
        EXPECT_EQ(lastCaption(), QString::fromUtf8(c.hideLabel)) << c.name;
        // An element is hidden only when its group is this case's name; everything else, including
        // g's copies, stays shown.
        for (const El& e : els)
            EXPECT_EQ(state(e), QString::fromUtf8(e.group) == QString::fromUtf8(c.name) ? "1" : "0")
                << c.name << " / " << e.group;
        EXPECT_EQ(d.ToItem[size_t(deleted)].State, "2");
        // The other frame keeps its own check.
        select(g);
        EXPECT_TRUE((s.*c.item).Checked) << c.name;
        // Shown again, for the next case.
        select(f);
        (s.*c.item).Checked = false;
        // Answering No again applies the show to f alone, restoring its field and every element
        // before the next case.
        run(c.cmd, CurrentFrame, MsgResult::No);
        EXPECT_NE(d.Waku[size_t(f)].*c.field, 0) << c.name;
        for (const El& e : els) EXPECT_EQ(state(e), "0") << c.name;
    }
}

TEST_F(DisplayTogglesTest, EntryNumbersHideAndTheNameColumnsCloseUp)
{
    // Frame f gets a laid-out name row; g has no name texts.
    auto& ni = addText(d.NameItem, 1, "NI", f, "1");
    // Both name texts and the ON line share row 1, so the relayout puts them in one name row.
    ni.Row = 1;
    ni.State = "0";
    auto& nn = addText(d.NameItem, 1, "NN", f, QStringLiteral("山田"));
    nn.Row = 1;
    nn.State = "0";
    const int on = line(d.OnItem, 3, "ON", f);
    d.OnItem[size_t(on)].Row = 1;
    // g claims its numbers are shown but has no name texts, so the all-frames hide leaves its
    // value alone.
    d.Waku[size_t(g)].NumbersShown = -1;
    Index_NameItems(d);
    d.WakuBackup = d.Waku[size_t(f)];
    // f is laid out once with the No column, so nameX records the name's position with that column
    // present.
    Waku_Relayout(d, f);
    select(f);
    ASSERT_TRUE(s.Noを表示.Checked);
    ASSERT_TRUE(s.外側.Enabled);
    // NameItem[2] is the name text, added after the NI text.
    const Single nameX = d.NameItem[2].X;

    {   // Cancel: nothing changes, the check included.
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("Noを表示しない"), MsgResult::Cancel);
        Noを表示_Click(d, s);
    }
    EXPECT_TRUE(s.Noを表示.Checked);
    EXPECT_EQ(d.Undo.UndoCount, 0);

    // Yes hides the numbers of f, which has name texts. Its NI text goes hidden, the name moves by
    // more than one unit and both alignment menu items are disabled.
    run(Noを表示_Click, AllFrames + QStringLiteral("Noを表示しない"), MsgResult::Yes);
    EXPECT_FALSE(s.Noを表示.Checked);
    EXPECT_EQ(d.Waku[size_t(f)].NumbersShown, 0);
    EXPECT_NE(d.Waku[size_t(g)].NumbersShown, 0);   // no name texts: kept
    EXPECT_EQ(d.NameItem[1].State, "1");
    EXPECT_GT(std::abs(d.NameItem[2].X - nameX), 1);   // laid out again without the No column
    EXPECT_FALSE(s.外側.Enabled);
    EXPECT_FALSE(s.罫線側.Enabled);
    // The caption differs from the label in the question.
    EXPECT_EQ(lastCaption(), "「No」切替");

    // Showing again brings the NI text back, and the name returns to nameX within kTol.
    run(Noを表示_Click, AllFrames + QStringLiteral("Noを表示する"), MsgResult::Yes);
    EXPECT_EQ(d.NameItem[1].State, "0");
    EXPECT_NEAR(d.NameItem[2].X, nameX, kTol);
    EXPECT_TRUE(s.外側.Enabled);
}

TEST_F(DisplayTogglesTest, PageNumbersRecordAStepAndTheMarginDoesNot)
{
    // With two pages, ページ座標セット makes one page-number text per page, two in all.
    d.Counts.PageCount = 2;
    {
        ScriptedUi ui;   // no question
        ページ表示_Click(d, s);
    }
    EXPECT_TRUE(s.ページ表示.Checked);
    EXPECT_NE(d.Counts.PagePrv, 0);
    EXPECT_EQ(lastCaption(), "ページ表示切替");
    // ページ座標セット places the page numbers by PagePrv: the texts are shown while it is nonzero and
    // hidden once it is 0.
    ページ座標セット(d);
    ASSERT_EQ(d.Counts.KindCounts[8], 2);
    EXPECT_EQ(d.TgItem[1].State, "0");
    ページ表示_Click(d, s);
    EXPECT_EQ(d.Counts.PagePrv, 0);
    ページ座標セット(d);
    EXPECT_EQ(d.TgItem[2].State, "1");

    const Integer steps = d.Undo.UndoCount;
    const bool shown = s.余白枠を表示.Checked;
    // The margin toggle flips its check, the margin shape and YohakuPrv together, but adds no undo
    // step.
    余白枠を表示_Click(d, s);
    EXPECT_NE(s.余白枠を表示.Checked, shown);
    EXPECT_EQ(d.View.Shape1.Visible, s.余白枠を表示.Checked);
    EXPECT_EQ(d.Counts.YohakuPrv != 0, s.余白枠を表示.Checked);
    EXPECT_EQ(d.Undo.UndoCount, steps);
}
