// Clearing one kind of content from frames (編集 > 削除): the scope question
// and Cancel, what each kind takes and leaves, the frames outside the range,
// name boxes by their frame's option, the copied text forgotten with its menu
// item, and the result window closed before the results are cleared.
#include "CommandFixture.h"
#include "../support/ScriptedUi.h"

#include "commands/KindDeletions.h"
#include "model/Kinds.h"

#include <functional>

namespace {

using Command = void (*)(Document&, Form1State&);

class KindDeletionsTest : public CommandTest {
protected:
    // Counts texts of frame f that are not in State "2", the state of an item that has been taken
    // out but is still in the list.
    int live(const std::vector<TextItem>& list, int k, int f) const
    {
        int n = 0;
        for (int i = 1; i <= d.Counts.KindCounts[size_t(k)]; ++i)
            if (list[size_t(i)].Waku == f && list[size_t(i)].State != "2") ++n;
        return n;
    }
    // Counts every line of frame f whatever its state. A zero here therefore means the entries are
    // gone from the list, not just marked.
    int lines(const std::vector<LineItem>& list, int k, int f) const
    {
        int n = 0;
        for (int i = 1; i <= d.Counts.LineCounts[size_t(k)]; ++i)
            if (list[size_t(i)].Waku == f) ++n;
        return n;
    }
    // Counts the result records that belong to frame f.
    int results(int f) const
    {
        int n = 0;
        for (int i = 1; i <= d.Counts.KekkaCount; ++i)
            if (d.KekkaList[size_t(i)].Waku == f) ++n;
        return n;
    }
    // A decided frame with a score, a detail, an advancing name and a
    // strike-out line of its own.
    int decided(int n)
    {
        // Builds a decided frame with one score, detail, advancing-name, comment and word text,
        // plus one LJ line.
        const int f = block(n);
        decideAll(f);
        // Each text list is paired with its index in KindCounts and its kind code.
        for (auto [list, k, kind] : {std::tuple{&d.TpItem, 5, "TP"}, std::tuple{&d.TdItem, 9, "TD"},
                 std::tuple{&d.TkItem, 4, "TK"}, std::tuple{&d.CtItem, 6, "CT"}, std::tuple{&d.CwItem, 7, "CW"}})
            addText(*list, k, QString::fromLatin1(kind), f, QStringLiteral("x"));
        // The LJ line goes in line list 4. `lines(d.LjItem, 4, f)` counts it.
        LineItem* lj = List_Append(d.LjItem, d.Counts.LineCounts[4]);
        lj->No = d.Counts.LineCounts[4];
        lj->Kind = "LJ";
        lj->Waku = Integer(f);
        return f;
    }
};

}   // namespace

TEST_F(KindDeletionsTest, CancelChangesNothingAndEachCommandAsksWithItsVerbAndRecordsItsCaption)
{
    struct Case {
        Command run;
        const char* verb;
        const char* caption;
    };
    // Each command is paired with a phrase its scope question must contain and the caption it
    // records as its undo step.
    const Case cases[] = {
        {枠内名前削除_Click, "名前を削除する", "名前削除"},
        {枠内罫線削除_Click, "罫線を削除する", "枠内罫線削除"},
        {枠内結果削除_Click, "処理する", "枠内結果削除"},
        {枠内コメント削除_Click, "処理する", "コメント削除"},
        {枠内単語削除_Click, "試合場所・時間を削除する", "単語削除"},
    };
    // Two decided frames. g is selected, so g is current and f lies outside every range.
    const int f = decided(4);
    const int g = decided(4);
    select(g);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Snapshots taken before Cancel, so the check can show that nothing moved.
        const int before = d.Undo.UndoCount;
        const auto texts = d.Counts.KindCounts;
        const auto lineCounts = d.Counts.LineCounts;
        const QString name = text(g, 2, ColNN);
        {
            ScriptedUi ui;
            // Cancel at the scope question leaves the counts, the names and the undo steps as they
            // were.
            ui.ExpectMsgBox(QString::fromUtf8(c.verb), MsgResult::Cancel);
            c.run(d, s);
        }
        EXPECT_EQ(d.Undo.UndoCount, before);
        EXPECT_EQ(d.Counts.KindCounts, texts);
        EXPECT_EQ(d.Counts.LineCounts, lineCounts);
        EXPECT_EQ(text(g, 2, ColNN), name);
        {   // No: the current frame alone.
            ScriptedUi ui;
            // No runs the command on the current frame g alone and records its caption.
            ui.ExpectMsgBox(QString::fromUtf8(c.verb), MsgResult::No);
            c.run(d, s);
        }
        EXPECT_EQ(lastCaption(), QString::fromUtf8(c.caption));
        EXPECT_TRUE(s.Enabled);
    }
    // Frame f, outside every range, kept all it had.
    EXPECT_EQ(text(f, 1, ColNN), QStringLiteral("F%1-1").arg(f));
    EXPECT_GT(lines(d.LnItem, 1, f), 0);
    EXPECT_GT(results(f), 0);
    EXPECT_EQ(live(d.CtItem, 6, f), 1);
    EXPECT_EQ(live(d.CwItem, 7, f), 1);
    // After all five commands, g has lost its bracket lines, comments and words.
    EXPECT_EQ(lines(d.LnItem, 1, g), 0);
    EXPECT_EQ(live(d.CtItem, 6, g), 0);
    EXPECT_EQ(live(d.CwItem, 7, g), 0);
}

TEST_F(KindDeletionsTest, ResultsGoAndTheBracketLinesLoseTheirWinners)
{
    const int f = decided(4);
    const int g = decided(4);
    select(f);
    // The chained assignment sets style 7 and keeps it for the per-line check below.
    const Integer normal = d.Waku[size_t(f)].NormalLineStyle = 7;
    // Style 5 is what the frame's winner boxes must take after the results are cleared.
    d.Waku[size_t(f)].NameBoxStyle = 5;
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("処理する"), MsgResult::No);
        枠内結果削除_Click(d, s);
    }
    for (auto [list, k] :
        {std::pair{&d.TpItem, 5}, std::pair{&d.TvItem, 2}, std::pair{&d.TdItem, 9}, std::pair{&d.TkItem, 4}})
        EXPECT_EQ(live(*list, k, f), 0) << k;
    EXPECT_EQ(lines(d.LjItem, 4, f), 0);
    EXPECT_EQ(results(f), 0);
    int seen = 0;
    // Every bracket line of f goes back to the normal style with WinFlag "0". WinRow returns to
    // the line's own row in round 1 and becomes 0 in later rounds.
    for (int i = 1; i <= d.Counts.LineCounts[1]; ++i) {
        const LineItem& l = d.LnItem[size_t(i)];
        if (l.Waku != f) continue;
        ++seen;
        EXPECT_EQ(l.StyleNo, normal);
        EXPECT_EQ(l.WinFlag, QStringLiteral("0"));
        EXPECT_EQ(l.WinRow, l.Round == 1 ? l.Row : 0) << "line " << i;
    }
    EXPECT_GT(seen, 0);
    // Winner boxes of f take the frame's name box style, 5.
    for (int i = 1; i <= d.Counts.LineCounts[2]; ++i)
        if (d.BvItem[size_t(i)].Waku == f) EXPECT_EQ(d.BvItem[size_t(i)].StyleNo, 5);
    // The other frame keeps its results and texts.
    EXPECT_GT(results(g), 0);
    EXPECT_EQ(live(d.TpItem, 5, g), 1);
    EXPECT_EQ(lines(d.LjItem, 4, g), 1);
    // Names and lines stay.
    EXPECT_EQ(text(f, 2, ColNN), QStringLiteral("F%1-2").arg(f));
    EXPECT_GT(lines(d.LnItem, 1, f), 0);
}

TEST_F(KindDeletionsTest, ResultsShowOrHideNameBoxesByEachFramesOption)
{
    const int f = decided(4);
    const int g = decided(4);
    d.Waku[size_t(f)].NameBoxHidden = "1";
    d.Waku[size_t(g)].NameBoxHidden = "0";
    // Row 3 of f holds only spaces, so it counts as a row without a name.
    setText(f, 3, ColNN, QStringLiteral("  "));   // a row without a name
    // Every name box starts hidden.
    for (int i = 1; i <= d.Counts.LineCounts[3]; ++i) d.OnItem[size_t(i)].State = "1";
    select(f);
    {
        ScriptedUi ui;
        // Yes applies the command to both frames in the range.
        ui.ExpectMsgBox(QStringLiteral("処理する"), MsgResult::Yes);
        枠内結果削除_Click(d, s);
    }
    for (int w : {f, g})
        for (int row = 1; row <= 4; ++row) {
            const LineItem& box = d.OnItem[size_t(d.NameIndex.Get(w, row, int(ColON)))];
            // Only f's option is "1", and even in f the blank row 3 shows its box. Every box in g,
            // whose option is "0", shows.
            const bool hidden = w == f && row != 3;
            EXPECT_EQ(box.State, hidden ? QStringLiteral("1") : QStringLiteral("0")) << w << "/" << row;
        }
}

TEST_F(KindDeletionsTest, NamesGoButTheNosAndLinesStayAndEveryNameBoxShows)
{
    const int f = decided(4);
    d.Waku[size_t(f)].NameBoxHidden = "1";
    for (int row = 1; row <= 4; ++row) {
        setText(f, row, ColNI, QString::number(row));
        setText(f, row, ColNS, QStringLiteral("S"));
        // Each row gets a number, an S in the NS column and a hidden name box.
        d.OnItem[size_t(d.NameIndex.Get(f, row, int(ColON)))].State = "1";
    }
    const Integer lineCount = d.Counts.LineCounts[1];
    select(f);
    枠内名前削除_Click(d, s);   // one frame: no question
    for (int row = 1; row <= 4; ++row) {
        // The number column NI keeps its text. Names and the NS column are cleared, and every name
        // box shows despite the frame's option.
        EXPECT_EQ(text(f, row, ColNI), QString::number(row));
        EXPECT_EQ(text(f, row, ColNN), QString());
        EXPECT_EQ(text(f, row, ColNS), QString());
        EXPECT_EQ(d.OnItem[size_t(d.NameIndex.Get(f, row, int(ColON)))].State, QStringLiteral("0"));
    }
    // Every winner text's Text is emptied, but the entry stays in the list.
    for (int i = 1; i <= d.Counts.KindCounts[2]; ++i) EXPECT_EQ(d.TvItem[size_t(i)].Text, QString());
    // No bracket line is removed, yet the frame's LJ line is gone.
    EXPECT_EQ(d.Counts.LineCounts[1], lineCount);
    EXPECT_EQ(lines(d.LjItem, 4, f), 0);
    EXPECT_EQ(lastCaption(), QStringLiteral("名前削除"));
}

TEST_F(KindDeletionsTest, LinesTakeWinnerBoxesAndTextsButKeepScoresAndResults)
{
    const int f = decided(4);
    ASSERT_GT(lines(d.BvItem, 2, f), 0);
    select(f);
    枠内罫線削除_Click(d, s);
    EXPECT_EQ(lines(d.LnItem, 1, f), 0);
    EXPECT_EQ(lines(d.BvItem, 2, f), 0);
    EXPECT_EQ(live(d.TvItem, 2, f), 0);
    EXPECT_EQ(live(d.TpItem, 5, f), 1);
    EXPECT_GT(results(f), 0);
    // After the rebuild, the line index holds no step line for round 1 at rows 1..4.
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(d.LineIndex.Get(f, int(LkStep), 1, r), 0);
}

TEST_F(KindDeletionsTest, ACopiedCommentOrWordIsForgottenAndItsPasteItemHiddenOrDisabled)
{
    const int f = decided(4);
    select(f);
    // A comment is placed in the copy buffer.
    d.Canvas.CopyMode = "CT";
    d.Canvas.CopyIdx = 1;
    // Word deletion does not touch a buffered comment, and its paste item stays enabled.
    枠内単語削除_Click(d, s);   // words only: the comment stays copied
    EXPECT_EQ(d.Canvas.CopyMode, QStringLiteral("CT"));
    EXPECT_TRUE(s.Menus.コメント貼付.Enabled);
    // Comment deletion forgets the buffered comment: the mode is emptied, the index becomes 0, and
    // the paste item is hidden.
    枠内コメント削除_Click(d, s);
    EXPECT_TRUE(d.Canvas.CopyMode.isEmpty());
    EXPECT_EQ(d.Canvas.CopyIdx, 0);
    EXPECT_FALSE(s.Menus.コメント貼付.Visible);

    // With a word buffered, word deletion clears the buffer and disables the paste item.
    addText(d.CwItem, 7, "CW", f, QStringLiteral("w"));
    d.Canvas.CopyMode = "CW";
    d.Canvas.CopyIdx = 1;
    枠内単語削除_Click(d, s);
    EXPECT_TRUE(d.Canvas.CopyMode.isEmpty());
    EXPECT_FALSE(s.Menus.コメント貼付.Enabled);
}

TEST_F(KindDeletionsTest, AnOpenResultWindowClosesBeforeTheResultsGoAndOpensOnTheClearedFrame)
{
    const int f = decided(4);
    select(f);
    // The result window is flagged as open.
    d.View.FormOpen[8] = 1;
    // Each hook records its name and f's result count at that moment. The order and the counts
    // show when the window closes relative to the clearing.
    std::vector<std::pair<std::string, int>> calls;   // hook, results of f at the time
    d.Hooks.Form8_Unload = [&] {
        calls.push_back({"unload", results(f)});
        d.View.FormOpen[8] = 0;
    };
    d.Hooks.Form8_Show = [&] {
        calls.push_back({"show", results(f)});
        d.View.FormOpen[8] = 1;
    };
    const int before = results(f);
    枠内結果削除_Click(d, s);
    ASSERT_EQ(calls.size(), 2u);
    // Unload still sees every result and Show sees none: the window closes before the clearing and
    // opens again after it.
    EXPECT_EQ(calls[0], (std::pair<std::string, int>{"unload", before}));
    EXPECT_EQ(calls[1], (std::pair<std::string, int>{"show", 0}));
}
