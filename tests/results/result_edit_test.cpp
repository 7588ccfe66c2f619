// Editing the result grid: win marks by click and from the scores, the score
// editor with its keys, length check and movement, and the refused comma.
#include "ResultFixture.h"

#include "layout/StrikeLines.h"

namespace {
// Shorthand for the walkover mark in the score tables below.
const QString K = WalkoverMark;
}

TEST_F(ResultTest, ClicksSetAndDoubleClicksClearWinMarks)
{
    // A four-entrant block gives a heading row and two match rows; column 3 holds side 1's win
    // mark and column 9 side 2's.
    open(block(4));
    // Side 2 is marked first, so the click on side 1 must move the mark, not add a second one.
    s.Grid.SetText(1, 9, "*");
    Form8_GridClick(d, s, 1, 3);
    EXPECT_EQ(s.Grid.Text(1, 3), "*");
    EXPECT_EQ(s.Grid.Text(1, 9), "");
    EXPECT_TRUE(s.updtF);
    s.updtF = false;
    Form8_GridClick(d, s, 1, 3);   // already marked: nothing
    EXPECT_EQ(s.Grid.Text(1, 3), "*");
    EXPECT_FALSE(s.updtF);
    Form8_GridDblClick(s, 1, 3);
    EXPECT_EQ(s.Grid.Text(1, 3), "");
    EXPECT_TRUE(s.updtF);
    Form8_GridClick(d, s, 0, 3);   // the heading row
    EXPECT_EQ(s.Grid.Text(0, 3), "勝");

    // Three entrants: a click on a win mark clears the row's others.
    open(handFrame(3, {{1, 2, 3}}));
    // Three entrants per row: each entrant takes seven columns, with its win mark at 7k-4 (3, 10,
    // 17).
    ASSERT_EQ(s.MinP, 3);
    s.Grid.SetText(1, 3, "*");
    s.Grid.SetText(1, 17, "*");
    // Marks on entrants 1 and 3 are both cleared by one click on entrant 2.
    Form8_GridClick(d, s, 1, 10);
    EXPECT_EQ(s.Grid.Text(1, 3), "");
    EXPECT_EQ(s.Grid.Text(1, 10), "*");
    EXPECT_EQ(s.Grid.Text(1, 17), "");
    Form8_GridClick(d, s, 1, 10);
    EXPECT_EQ(s.Grid.Text(1, 10), "*");
    Form8_GridDblClick(s, 1, 10);
    EXPECT_EQ(s.Grid.Text(1, 10), "");
}

TEST_F(ResultTest, TheEditorOpensOnScoreCellsOnly)
{
    open(block(4));
    s.Grid.SetText(1, 4, "12");
    // Column 2 is not a score cell, so a typed key neither opens the editor nor sets the change
    // flag.
    Form8_SetCurrentCell(s, 1, 2);
    Form8_GridKeyPress(s, '3', "3");
    EXPECT_FALSE(s.EditOpen);
    EXPECT_FALSE(s.updtF);

    Form8_SetCurrentCell(s, 1, 4);
    // A typed character opens the editor holding that character, with the caret after it (position
    // 1).
    Form8_GridKeyPress(s, '3', "3");
    EXPECT_TRUE(s.EditOpen);
    EXPECT_EQ(s.EditText, "3");
    EXPECT_EQ(s.EditCaret, 1);
    EXPECT_TRUE(s.updtF);
    Form8_EditorKeyDown(s, GkEsc);   // Esc drops the text, the flag stays
    EXPECT_FALSE(s.EditOpen);
    EXPECT_EQ(s.Grid.Text(1, 4), "12");
    EXPECT_TRUE(s.updtF);

    // Space, F2, an IME key and a click on a score cell each open the editor on the cell's own
    // text with the caret at 0; the click picks column 8, which is empty.
    for (int how = 0; how < 4; ++how) {
        s.EditOpen = false;
        if (how == 0) Form8_GridKeyPress(s, GkSpace);
        if (how == 1) Form8_GridKeyDown(s, GkF2);
        if (how == 2) Form8_GridKeyDown(s, GkImeProcess);
        if (how == 3) Form8_GridClick(d, s, 1, 8);
        EXPECT_TRUE(s.EditOpen) << how;
        EXPECT_EQ(s.EditText, how == 3 ? "" : "12") << how;
        EXPECT_EQ(s.EditCaret, 0) << how;
    }
    s.EditOpen = false;
    // Arrow keys move the grid without opening the editor.
    Form8_GridKeyDown(s, GkUp);
    EXPECT_FALSE(s.EditOpen);
}

TEST_F(ResultTest, TwoEntrantWinMarksFromTheScores)
{
    open(block(4));
    struct Case {
        QString s1, s2, mark3, mark9;
    };
    // Cases: a walkover side loses to the other, even when that side has no score; equal scores,
    // non-numeric text and 40000 against 1 set no mark; 0 beats -1.
    for (const Case& c :
        {Case{K, "", "", "*"}, Case{"", K, "*", ""}, Case{K, K, "", ""}, Case{"3", "3", "", ""},
            Case{"0", "-1", "*", ""}, Case{"2", "5", "", "*"}, Case{"6", "一本", "", ""}, Case{"40000", "1", "", ""}}) {
        // A click mark is left in column 3 first, so each case checks that the score rule replaces
        // or clears it.
        s.Grid.SetText(1, 3, "*");   // a mark set by click before
        s.Grid.SetText(1, 4, c.s1);
        s.Grid.SetText(1, 8, c.s2);
        Form8_SetCurrentCell(s, 1, 8);
        Form8_WinMarkFromScore(s);
        EXPECT_EQ(s.Grid.Text(1, 3), c.mark3) << c.s1.toStdString() << " " << c.s2.toStdString();
        EXPECT_EQ(s.Grid.Text(1, 9), c.mark9) << c.s1.toStdString() << " " << c.s2.toStdString();
        // The rule writes only the marks and never rewrites the score text.
        EXPECT_EQ(s.Grid.Text(1, 4), c.s1);
    }
}

TEST_F(ResultTest, MultiEntrantWinMarksFromTheScores)
{
    open(handFrame(3, {{1, 2, 3}}));
    struct Case {
        QString a, b, c;
        int winner;   // 0 nobody
    };
    // A walked-over entrant is ruled out, so K, K, "" gives entrant 3; an empty score beside two
    // numbers (5, "", 3) decides nothing.
    for (const Case& t : {Case{K, K, "", 3}, Case{K, "", K, 2}, Case{K, K, "2", 3}, Case{"3", "03", "1", 1},
             Case{"5", "", "3", 0}, Case{"0", "-2", "-1", 0}, Case{"2", "2", "2", 0}, Case{"1", "4", "4", 2}}) {
        s.Grid.SetText(1, 4, t.a);
        s.Grid.SetText(1, 11, t.b);
        s.Grid.SetText(1, 18, t.c);
        Form8_SetCurrentCell(s, 1, 11);
        Form8_WinMarkFromScore(s);
        // Each entrant's mark column is 7k-4, so k = 2 checks column 10.
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(s.Grid.Text(1, 7 * k - 4), k == t.winner ? "*" : "")
                << t.a.toStdString() << "," << t.b.toStdString() << "," << t.c.toStdString() << " entrant " << k;
    }
}

TEST_F(ResultTest, TheTwentyFirstCharacterIsTheLast)
{
    open(block(4));
    Form8_SetCurrentCell(s, 1, 4);
    Form8_GridKeyPress(s, GkSpace);
    // Twenty-one characters are put into the editor directly, so the length check can be seen at
    // Enter.
    s.EditText = QString(21, u'9');
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("文字数が多すぎます", MsgResult::OK);
        // Enter is refused with the message: the text is emptied, the editor stays open and the
        // cell does not move.
        EXPECT_TRUE(Form8_EditorKeyDown(s, GkEnter));
    }
    EXPECT_TRUE(s.EditOpen);
    EXPECT_EQ(s.EditText, "");
    EXPECT_EQ(s.Grid.Col, 4);
    s.EditText = QString(20, u'9');
    EXPECT_FALSE(Form8_EditorKeyDown(s, 0));   // a 21st character goes in
}

TEST_F(ResultTest, EnterAndTabWalkTheScoreCells)
{
    open(block(4));
    ASSERT_EQ(s.Grid.Rows(), 3);
    Form8_SetCurrentCell(s, 1, 4);
    Form8_GridKeyPress(s, '6', "6");
    // Tab stores the score and moves from side 1's score (column 4) to side 2's (column 8).
    Form8_EditorKeyDown(s, GkTab);
    EXPECT_EQ(s.Grid.Text(1, 4), "6");
    EXPECT_EQ(s.Grid.Col, 8);
    Form8_GridKeyPress(s, '2', "2");
    // Enter applies the score rule (6 beats 2, so column 3 is marked) and then moves to the next
    // row's column 4.
    Form8_EditorKeyDown(s, GkEnter);
    EXPECT_EQ(s.Grid.Text(1, 3), "*");
    EXPECT_EQ(s.Grid.Row, 2);
    EXPECT_EQ(s.Grid.Col, 4);
    Form8_SetCurrentCell(s, 2, 8);
    Form8_GridKeyPress(s, GkSpace);
    Form8_EditorKeyDown(s, GkEnter);
    EXPECT_EQ(s.Grid.Row, 2);
    EXPECT_EQ(s.Grid.Col, 7);   // the last row ends on a hidden column
    Form8_GridKeyPress(s, '5', "5");
    // Column 7 is not a score cell, so the typed key opens nothing.
    EXPECT_FALSE(s.EditOpen);
    // Up and Down move a row; a scroll stores without the score rule.
    Form8_SetCurrentCell(s, 2, 4);
    Form8_GridKeyPress(s, '9', "9");
    Form8_EditorKeyDown(s, GkUp);
    EXPECT_EQ(s.Grid.Row, 1);
    // Up on the first row stays on row 1.
    Form8_EditorKeyDown(s, GkUp);
    EXPECT_EQ(s.Grid.Row, 1);
    Form8_GridKeyPress(s, '0', "0");
    s.Grid.SetText(1, 3, "");
    // A scroll stores the editor's "0" but sets no mark, though 0 against row 1's "2" would
    // otherwise mark side 2.
    Form8_Scroll(s);
    EXPECT_EQ(s.Grid.Text(1, 4), "0");
    EXPECT_EQ(s.Grid.Text(1, 3), "");
    // The focus catcher: from side 1's score to side 2's, then down.
    Form8_SetCurrentCell(s, 1, 4);
    // The focus catcher steps from side 1's score to side 2's; a second call wraps to the next
    // row.
    Form8_Text3_GotFocus(s);
    EXPECT_EQ(s.Grid.Col, 8);
    Form8_Text3_GotFocus(s);
    EXPECT_EQ(s.Grid.Row, 2);
    EXPECT_EQ(s.Grid.Col, 4);

    // Three entrants: score to score, then the next row, then column 3.
    open(handFrame(6, {{1, 2, 3}, {4, 5, 6}}));
    Form8_SetCurrentCell(s, 1, 11);
    Form8_GridKeyPress(s, GkSpace);
    Form8_EditorKeyDown(s, GkTab);
    // With three entrants Tab goes from score to score (11 to 18), and from the last score to the
    // next row's column 4.
    EXPECT_EQ(s.Grid.Col, 18);
    Form8_GridKeyPress(s, GkSpace);
    Form8_EditorKeyDown(s, GkTab);
    EXPECT_EQ(s.Grid.Row, 2);
    EXPECT_EQ(s.Grid.Col, 4);
    Form8_SetCurrentCell(s, 2, 18);
    Form8_GridKeyPress(s, GkSpace);
    Form8_EditorKeyDown(s, GkEnter);
    // Enter on the last row's last score ends on column 3.
    EXPECT_EQ(s.Grid.Col, 3);
    Form8_SetCurrentCell(s, 1, 9);   // the focus catcher goes to that entrant's score
    Form8_Text3_GotFocus(s);
    EXPECT_EQ(s.Grid.Col, 11);
}

TEST_F(ResultTest, AScoreWithACommaIsRefusedAndStaysForCorrection)
{
    open(block(4));
    Form8_SetCurrentCell(s, 1, 4);
    // The editor opens holding the whole text "6,2".
    Form8_GridKeyPress(s, '6', "6,2");
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("「,」は入力できません", MsgResult::OK);
        // Tab with a comma shows the message and keeps both the text and the cell, so the score
        // can be corrected in place.
        Form8_EditorKeyDown(s, GkTab);
    }
    EXPECT_TRUE(s.EditOpen);
    EXPECT_EQ(s.EditText, "6,2");
    EXPECT_EQ(s.Grid.Col, 4);
    EXPECT_EQ(s.Grid.Text(1, 4), "");
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("「,」は入力できません", MsgResult::OK);
        // OK runs the same check, so no record is written while the comma remains.
        EXPECT_FALSE(Form8_CmdOK(d, s));
    }
    EXPECT_EQ(d.Counts.KekkaCount, 0);
    s.EditText = "6";
    // Once the text is corrected, OK stores it in the cell and succeeds.
    EXPECT_TRUE(Form8_CmdOK(d, s));
    EXPECT_EQ(s.Grid.Text(1, 4), "6");
}
