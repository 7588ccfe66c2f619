/*
 * Checks the text dialog procedures that insert and edit the texts of a document: a request names
 * the target, FormF_Load fills the dialog state s and the editor, the test changes s or the editor
 * as a user would, and FormF_CmdOK writes the text, its position from the millimetre boxes and its
 * font into the document. Refused input must leave the document, the undo count and the font table
 * as they were, and closing without OK must change nothing. Further tests cover the stored text
 * form, comment file names and folder, roster names sent to the editor, and which hits open the
 * dialog.
 */
#include "TextDialogFixture.h"

#include "shell/ToolWin.h"
#include "layout/Roster.h"
#include "model/Styles.h"

#include "support/ScriptedUi.h"

namespace {

// Takes the font by value so the table entry it copies stays unchanged.
FontRec sized(FontRec f, Single size)
{
    f.Size = size;
    return f;
}

}   // namespace

TEST_F(TextDialogTest, InsertPutsANewCommentAtTheClickedPointInTheCommentFont)
{
    // A 14 point comment font is made the default of category slot 10 so the load can be seen to
    // use it.
    const Integer cat = Font_Intern(d, sized(d.FontTable[10], 14));
    d.Counts.CatStyle[10] = cat;
    requestInsert(1000, 2000);
    FormF_Load(d, s, editor);

    EXPECT_EQ(s.Caption, QStringLiteral("コメント挿入"));
    EXPECT_EQ(s.CmdOKCaption, CmdOKInsert);
    EXPECT_EQ(s.SoroeOpt, 0);
    EXPECT_FALSE(s.SoroeEnabled[2]);   // 内側 and 外側 mean nothing for a comment
    EXPECT_FALSE(s.SoroeEnabled[4]);
    EXPECT_EQ(s.Cmb文字間, "10");
    EXPECT_EQ(s.Cmb行間, "10");
    EXPECT_EQ(s.SpacingItems.size(), 21);
    EXPECT_EQ(s.SpacingItems.back(), "200");
    EXPECT_EQ(s.TxtX, "18");   // 1000 twips = 17.64 mm
    // 2000 twips is 35.27 mm, shown as 35.
    EXPECT_EQ(s.TxtY, "35");
    EXPECT_FLOAT_EQ(editor.font.Size, 14);   // the editor previews the comment font
    EXPECT_EQ(editor.fontSelLength, 0);

    // The editor gives CRLF line ends and a final break; the stored text drops both.
    editor.text = QStringLiteral("A\r\nB\r\n");
    EXPECT_TRUE(FormF_CmdOK(d, s, editor));

    ASSERT_EQ(d.Counts.KindCounts[6], 1);
    const TextItem& t = d.CtItem[1];
    EXPECT_EQ(t.No, 1);
    EXPECT_EQ(t.Kind, "CT");
    EXPECT_EQ(t.State, "0");
    EXPECT_EQ(t.Text, "A\nB");
    EXPECT_FLOAT_EQ(t.X, 1000);   // the box kept its loaded text: the point exactly
    EXPECT_FLOAT_EQ(t.Y, 2000);
    EXPECT_EQ(t.Page, 2);
    EXPECT_EQ(t.Waku, 0);   // a comment belongs to no frame
    EXPECT_EQ(t.Dir, "H");
    EXPECT_EQ(t.Placement, "0");
    EXPECT_EQ(t.PosCode, " ");
    EXPECT_EQ(t.Relative, "1");
    // The comment font with the spacings of the boxes, made the category default.
    const FontRec& f = d.FontTable[size_t(t.FontNo)];
    EXPECT_FLOAT_EQ(f.Size, 14);
    EXPECT_FLOAT_EQ(f.LineSpacing, 10);
    EXPECT_FLOAT_EQ(f.CharSpacing, 10);
    EXPECT_EQ(d.Counts.CatStyle[10], t.FontNo);
    // Measured at 14 points with 10 % character spacing: "A" 140 + 28, two lines of 280 + 28.
    EXPECT_NEAR(t.W, 168, kTol);
    EXPECT_NEAR(t.H, 616, kTol);

    EXPECT_EQ(lastCaption(), QStringLiteral("コメント追加"));
    // After the commit the edit target is cleared.
    EXPECT_EQ(d.EditTarget.ElemNo, 0);
    EXPECT_EQ(d.EditTarget.Kind.trimmed(), "");
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(enabledCalls, 2);
}

TEST_F(TextDialogTest, InsertWithoutAPointStartsAtTheCurrentFrame)
{
    requestInsert(0, 0);
    FormF_Load(d, s, editor);
    // With no clicked point the edit point is expected at the current frame's corner, 1000, 2000.
    EXPECT_FLOAT_EQ(s.EditX, 1000);
    EXPECT_FLOAT_EQ(s.EditY, 2000);
}

TEST_F(TextDialogTest, PositionFromTheBoxesAndTheFrame)
{
    // Frame 1000..11000; the comment "AB" at 10 points is 2 × (100 + 20) = 240 wide.
    struct Case {
        QString x, y;
        int where;   // 0 none, 1 left, 2 centre, 3 right of the frame
        Single wantX, wantY;
    };
    // Traced: 18.0 × 56.7 = 1020.6; 12.5 × 56.7 = 708.75 and 10 × 56.7 = 567; left puts X on the
    // frame's left edge 1000; centre gives 1000 + 9760 / 2 = 5880; right gives 11000 − 240 =
    // 10760. The frame choice sets only X, so Y still comes from its box, as 20 × 56.7 = 1134
    // shows.
    const Case cases[] = {
        {"18", "35", 0, 1000, 2000},        // untouched boxes keep the loaded point
        {"18.0", "35", 0, 1020.6f, 2000},   // a typed value is millimetres × 56.7
        {"12.5", "10", 0, 708.75f, 567},
        {"0", "0", 1, 1000, 0},
        {"100", "20", 2, 1000 + (10000 - 240) / 2.0f, 1134},
        {"100", "20", 3, 11000 - 240, 1134},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x.toStdString() + " " + std::to_string(c.where));
        requestInsert(1000, 2000);
        // The state is reset each round so no box value carries over between cases.
        s = {};
        FormF_Load(d, s, editor);
        editor.text = "AB";
        s.TxtX = c.x;
        s.TxtY = c.y;
        s.Opt位置 = c.where;
        ASSERT_TRUE(FormF_CmdOK(d, s, editor));
        const TextItem& t = d.CtItem[size_t(d.Counts.KindCounts[6])];
        EXPECT_NEAR(t.X, c.wantX, kTol);
        EXPECT_NEAR(t.Y, c.wantY, kTol);
        // The position choice is stored as its digit, or a space when none is chosen.
        EXPECT_EQ(t.PosCode, c.where ? QString::number(c.where) : QStringLiteral(" "));
    }
}

TEST_F(TextDialogTest, PositionOutsideThePaperIsRefusedWithNothingChanged)
{
    d.PageSetup.PaperWidth = 11904;    // A4 portrait: 209.95 mm
    d.PageSetup.PaperHeight = 16838;   // 296.97 mm
    struct Case {
        QString x, y;
        QString message;   // "" accepted
        int focus;
    };
    // The limits are the paper size in millimetres as shown in the message: 11904 / 56.7 ≈ 209.95
    // shows as 210 and 16838 / 56.7 ≈ 296.97 as 297.
    const QString range210 = QStringLiteral("0 以上210より小さい数字を入れて下さい");
    // A non-number, a value below 0 or one at or above the shown limit is refused, and the focus
    // goes to the refused box: 1 for X, 2 for Y.
    const Case cases[] = {
        {"abc", "10", QStringLiteral("数字を入れて下さい"), 1},
        {"-1", "10", range210, 1},
        {"210", "10", range210, 1},
        {"10", "", QStringLiteral("数字を入れて下さい"), 2},
        {"10", "297.1", QStringLiteral("0 以上297より小さい数字を入れて下さい"), 2},
        {"209.9", "296.9", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x.toStdString() + " " + c.y.toStdString());
        ScriptedUi ui;
        requestInsert(1000, 2000);
        s = {};
        FormF_Load(d, s, editor);
        const Integer count = d.Counts.KindCounts[6];
        const Integer undo = d.Undo.UndoCount;
        const size_t fonts = d.FontTable.size();
        // Reset so that only calls made by this commit are counted.
        enabledCalls = 0;
        s.TxtX = c.x;
        s.TxtY = c.y;
        if (!c.message.isEmpty()) ui.ExpectMsgBox(c.message, MsgResult::OK);
        EXPECT_EQ(FormF_CmdOK(d, s, editor), c.message.isEmpty());
        // An accepted case commits and has nothing left to check.
        if (c.message.isEmpty()) continue;
        EXPECT_EQ(ui.Asked().back().Text, c.message);
        EXPECT_EQ(ui.Asked().back().Buttons, MsgButtons::OK);
        EXPECT_EQ(s.Focus, c.focus);
        EXPECT_EQ(d.Counts.KindCounts[6], count);
        EXPECT_EQ(d.Undo.UndoCount, undo);
        EXPECT_EQ(d.FontTable.size(), fonts);
        EXPECT_EQ(enabledCalls, 0);   // the main window was never disabled
    }
}

TEST_F(TextDialogTest, EditKeepsTheElementNumberAndSetsItsKindsDefaultFont)
{
    // kind, list, KindCounts entry, caption word, CatStyle slot, 内側/外側 enabled
    struct Case {
        QString kind;
        std::vector<TextItem>* list;
        int k;
        QString word;
        int slot;
        bool inner;
    };
    const Case cases[] = {
        {"CT", &d.CtItem, 6, QStringLiteral("コメント"), 10, false},
        {"CW", &d.CwItem, 7, QStringLiteral("場所・時間"), 7, true},
        {"TO", &d.ToItem, 3, QStringLiteral("試合番号"), 6, true},
        {"TY", &d.ToItem, 3, QStringLiteral("試合進行予定"), 6, true},
        {"TM", &d.TmItem, 10, QStringLiteral("現在時刻"), 8, false},
        {"BT", &d.TmItem, 10, QStringLiteral("分割日付"), 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        // A first text sits before the edited one so the commit can be seen to touch only the
        // element with the loaded number.
        addText(*c.list, c.k, c.kind, frame, "first");
        TextItem& t = addText(*c.list, c.k, c.kind, frame, "old");
        t.X = 3000;
        t.Y = 4000;
        // Placement "5" and direction "V" should load as SoroeOpt 5 and vertical direction 2,
        // which relabels the spacing boxes.
        t.Placement = "5";
        t.Dir = "V";
        FontRec f = d.FontTable[2];
        f.LineSpacing = 30;
        f.CharSpacing = 20;
        // A font with line spacing 30 and character spacing 20, interned so the text refers to its
        // own entry.
        t.FontNo = Font_Intern(d, f);
        const Integer no = t.No, count = d.Counts.KindCounts[size_t(c.k)];
        requestEdit(t);
        s = {};
        FormF_Load(d, s, editor);
        EXPECT_EQ(s.Caption, c.word + QStringLiteral("更新"));
        EXPECT_EQ(s.CmdOKCaption, CmdOKUpdate);
        EXPECT_EQ(s.SoroeOpt, 5);
        EXPECT_EQ(s.SoroeEnabled[2], c.inner);
        EXPECT_EQ(s.Opt縦横, 2);
        EXPECT_EQ(s.Label6[0], QStringLiteral("文字高の"));
        EXPECT_EQ(s.Cmb行間, "30");
        EXPECT_EQ(s.Cmb文字間, "20");
        EXPECT_EQ(s.TxtX, "53");   // 3000 twips = 52.91 mm
        EXPECT_EQ(editor.text, "old");
        // The position choice is offered only for comments.
        EXPECT_EQ(s.Opt位置Enabled[1], c.kind == "CT");

        editor.text = QStringLiteral("new\r\n");
        s.Cmb行間 = "15";
        s.Cmb文字間 = "abc";   // not a number: the spacing stays
        s.SoroeOpt = 1;
        ASSERT_TRUE(FormF_CmdOK(d, s, editor));
        // The edited element keeps its number and its kind's count does not grow; position and
        // direction stay because their boxes were left as loaded.
        const TextItem& e = (*c.list)[size_t(no)];
        EXPECT_EQ(d.Counts.KindCounts[size_t(c.k)], count);
        EXPECT_EQ(e.No, no);
        EXPECT_EQ(e.Text, "new");
        EXPECT_FLOAT_EQ(e.X, 3000);
        EXPECT_FLOAT_EQ(e.Y, 4000);
        EXPECT_EQ(e.Dir, "V");
        EXPECT_EQ(e.Placement, "1");
        // Only the typed line spacing 15 is taken; the character spacing keeps 20 from the loaded
        // font.
        EXPECT_FLOAT_EQ(d.FontTable[size_t(e.FontNo)].LineSpacing, 15);
        EXPECT_FLOAT_EQ(d.FontTable[size_t(e.FontNo)].CharSpacing, 20);
        // The edited font becomes the default of the kind's category slot.
        EXPECT_EQ(d.Counts.CatStyle[size_t(c.slot)], e.FontNo);
        EXPECT_EQ((*c.list)[size_t(no - 1)].Text, "first");
        // Every kind records the same undo caption.
        EXPECT_EQ(lastCaption(), QStringLiteral("コメント更新"));
    }
}

TEST_F(TextDialogTest, AnAdvancingTeamTextIsShownButNotChanged)
{
    TextItem& t = addText(d.TkItem, 4, "TK", frame, "team");
    requestEdit(t);
    FormF_Load(d, s, editor);
    // An advancing team text opens with the comment caption.
    EXPECT_EQ(s.Caption, QStringLiteral("コメント更新"));
    const auto cat = d.Counts.CatStyle;
    editor.text = "other";
    ASSERT_TRUE(FormF_CmdOK(d, s, editor));
    // OK returns true yet leaves the text and the category defaults as they were.
    EXPECT_EQ(d.TkItem[1].Text, "team");
    EXPECT_EQ(d.Counts.CatStyle, cat);
    EXPECT_EQ(lastCaption(), QStringLiteral("コメント更新"));
}

TEST_F(TextDialogTest, WinnerTextEditGivesEveryWinnerOfTheFrameTheFont)
{
    addText(d.TvItem, 2, "TV", frame, QStringLiteral("　　　　　　"));
    addText(d.TvItem, 2, "TV", frame, QStringLiteral("長谷川"));
    requestEdit(d.TvItem[1]);
    FormF_Load(d, s, editor);
    EXPECT_EQ(editor.text, "");   // the placeholder opens as an empty editor
    EXPECT_FALSE(s.SoroeEnabled[4]);
    s.EditFont.Size = 12;
    editor.text = QStringLiteral("山田");
    ASSERT_TRUE(FormF_CmdOK(d, s, editor));
    const Integer f = d.TvItem[1].FontNo;
    EXPECT_FLOAT_EQ(d.FontTable[size_t(f)].Size, 12);
    // Both winner texts of the frame take the new font, which also becomes category 9's default.
    EXPECT_EQ(d.TvItem[2].FontNo, f);
    EXPECT_EQ(d.Counts.CatStyle[9], f);
    EXPECT_FLOAT_EQ(d.TvItem[1].W, d.TvItem[2].W);   // all winner texts one width
    EXPECT_EQ(d.TvItem[1].Text, QStringLiteral("山田"));
}

TEST_F(TextDialogTest, CancelledFontAndClosingWithoutOKChangeNothing)
{
    ScriptedUi ui;
    TextItem& t = addText(d.CtItem, 6, "CT", 0, "memo");
    requestEdit(t);
    FormF_Load(d, s, editor);
    // A full copy of the document to compare against after closing.
    const Document before = d;
    const FontRec font = s.EditFont;
    const int calls = editor.calls;

    ui.ExpectFont(std::nullopt);
    // A cancelled font dialog returns false and makes no call on the editor.
    EXPECT_FALSE(FormF_CmdFont(s, editor));
    EXPECT_EQ(s.EditFont.Size, font.Size);
    EXPECT_EQ(s.EditFont.Name, font.Name);
    EXPECT_EQ(editor.calls, calls);

    editor.text = "changed";
    // Closing without OK, with an empty set of tool windows; the typed text is dropped.
    FormF_Unload(d, ToolWinSet{});
    EXPECT_EQ(d.CtItem[1].Text, before.CtItem[1].Text);
    EXPECT_EQ(d.Counts.CatStyle, before.Counts.CatStyle);
    EXPECT_EQ(d.FontTable.size(), before.FontTable.size());
    EXPECT_EQ(d.Undo.UndoCount, before.Undo.UndoCount);
    // The edit target still names the text after closing.
    EXPECT_EQ(d.EditTarget.ElemNo, t.No);
}

TEST_F(TextDialogTest, FontButtonShowsTheChoiceAndOKStoresItWithTheBoxSpacings)
{
    ScriptedUi ui;
    requestInsert(1000, 2000);
    FormF_Load(d, s, editor);
    editor.text = "AB";
    FontSpec chosen;
    chosen.Name = QStringLiteral("ＭＳ ゴシック");
    chosen.Size = 16;
    chosen.Italic = true;
    chosen.Color = 0x0000FF;
    ui.ExpectFont(chosen);
    EXPECT_TRUE(FormF_CmdFont(s, editor));
    EXPECT_EQ(editor.font.Name, chosen.Name);
    EXPECT_FLOAT_EQ(editor.font.Size, 16);
    // The chosen italic comes back as -1 in the editor's font record.
    EXPECT_EQ(editor.font.Italic, -1);
    EXPECT_EQ(editor.font.Color, 0x0000FF);
    EXPECT_EQ(editor.fontSelLength, 2);   // the whole text

    s.Cmb行間 = "40";
    ASSERT_TRUE(FormF_CmdOK(d, s, editor));
    const FontRec& f = d.FontTable[size_t(d.CtItem[1].FontNo)];
    EXPECT_EQ(f.Name, chosen.Name);
    EXPECT_EQ(f.Italic, -1);
    EXPECT_FLOAT_EQ(f.LineSpacing, 40);
    // The character spacing stays at the 10 loaded into its box.
    EXPECT_FLOAT_EQ(f.CharSpacing, 10);
}

TEST(TextDialog, DirectionRelabelsTheSpacingBoxes)
{
    FormFState s;
    // Vertical (2) puts character height in the first label and width in the second; horizontal
    // swaps them back.
    FormF_Opt縦横Click(s, 2);
    EXPECT_EQ(s.Label6[0], QStringLiteral("文字高の"));
    EXPECT_EQ(s.Label6[1], QStringLiteral("文字幅の"));
    FormF_Opt縦横Click(s, 1);
    EXPECT_EQ(s.Label6[0], QStringLiteral("文字幅の"));
    EXPECT_EQ(s.Label6[1], QStringLiteral("文字高の"));
}

TEST(TextDialog, StoredTextDropsCarriageReturnsAndOneFinalLineFeed)
{
    // Carriage returns go first and then one final line feed: "A\r\n\r\n" becomes "A\n\n" and then
    // "A\n", and "\r\n" becomes empty.
    const std::pair<QString, QString> cases[] = {
        {"A\r\nB\r\n", "A\nB"},
        {"A\r\n\r\n", "A\n"},
        {"A\nB", "A\nB"},
        {"", ""},
        {"\r\n", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(TextDialog_StoredText(in), out) << in.toStdString();
}

TEST_F(TextDialogTest, ClosingOnAMatchNumberReopensTheMatchCardWindow)
{
    std::vector<QString> calls;
    ToolWinSet w;
    // Window slot 17 is tracked through callbacks; showing it marks it open again.
    w.Unload[17] = [&calls] { calls.push_back("unload"); };
    w.Show[17] = [&calls, this] {
        calls.push_back("show");
        d.View.FormOpen[17] = 1;
    };
    TextItem& t = addText(d.ToItem, 3, "TO", frame, "12");
    requestEdit(t);
    d.View.FormOpen[17] = 1;
    FormF_Unload(d, w);
    // A match number target closes the open window and then shows it again, and it stays marked
    // open.
    EXPECT_EQ(calls, (std::vector<QString>{"unload", "show"}));
    EXPECT_EQ(d.View.FormOpen[17], 1);

    calls.clear();
    d.CurElem.Kind = "CT";   // any other kind leaves the window alone
    FormF_Unload(d, w);
    EXPECT_TRUE(calls.empty());
}

TEST(CommentFile, SaveNameAndFormat)
{
    struct Case {
        QString chosen, name;
        bool rtf;
    };
    // A name without an extension gets .txt; only a lower-case .rtf selects rich text, so .RTF
    // stays plain under its own name; the name under a dotted folder is left without .txt.
    const Case cases[] = {
        {"/tmp/memo", "/tmp/memo.txt", false},
        {"/tmp/memo.rtf", "/tmp/memo.rtf", true},
        {"/tmp/memo.RTF", "/tmp/memo.RTF", false},
        {"/tmp/a.b/memo", "/tmp/a.b/memo", false},
        {"/tmp/memo.txt", "/tmp/memo.txt", false},
    };
    for (const Case& c : cases) {
        // Starts opposite to the expected flag so the call must write it.
        bool rtf = !c.rtf;
        EXPECT_EQ(CommentFile_SaveName(c.chosen, &rtf), c.name);
        EXPECT_EQ(rtf, c.rtf) << c.chosen.toStdString();
    }
}

TEST_F(TextDialogTest, CommentFileRemembersItsFolderAndTellsAFailure)
{
    ScriptedUi ui;
    // Slot 3 holds the last comment file, used as the file dialogs' starting path.
    d.Sv.FilePath[3] = "/old/path.txt";

    ui.ExpectOpenFile(std::nullopt);   // cancelled: nothing happens
    EXPECT_FALSE(FormF_コメントを開く(d, editor));
    EXPECT_EQ(d.Sv.FilePath[3], "/old/path.txt");

    ui.ExpectOpenFile(QStringLiteral("/c/memo.rtf"));
    EXPECT_TRUE(FormF_コメントを開く(d, editor));
    // The open dialog starts at the remembered path and offers rich text and text files together.
    EXPECT_EQ(ui.Asked().back().File.InitialPath, "/old/path.txt");
    EXPECT_EQ(ui.Asked().back().File.Filter, QStringLiteral("テキスト|*.rtf;*.txt"));
    EXPECT_EQ(editor.loaded, "/c/memo.rtf");
    EXPECT_EQ(d.Sv.FilePath[3], "/c/memo.rtf");

    ui.ExpectSaveFile(QStringLiteral("/c/memo"));
    EXPECT_TRUE(FormF_コメントを保存(d, editor));
    // The chosen name without extension is saved as text under .txt, and that name is remembered.
    EXPECT_EQ(editor.saved, "/c/memo.txt");
    EXPECT_FALSE(editor.savedRtf);
    EXPECT_EQ(d.Sv.FilePath[3], "/c/memo.txt");

    editor.failFiles = true;
    editor.text = "kept";
    ui.ExpectSaveFile(QStringLiteral("/ro/memo.rtf"));
    // A failed save is reported in a message box naming the file.
    ui.ExpectMsgBox(QStringLiteral("/ro/memo.rtf"), MsgResult::OK);
    EXPECT_FALSE(FormF_コメントを保存(d, editor));
    EXPECT_EQ(d.Sv.FilePath[3], "/c/memo.txt");   // a failed save remembers nothing
    ui.ExpectOpenFile(QStringLiteral("/c/gone.txt"));
    ui.ExpectMsgBox(QStringLiteral("/c/gone.txt"), MsgResult::OK);
    EXPECT_FALSE(FormF_コメントを開く(d, editor));
    // A failed open keeps the editor's text.
    EXPECT_EQ(editor.text, "kept");
    EXPECT_EQ(d.Sv.FilePath[3], "/c/memo.txt");   // nor does a file that could not be read
}

TEST_F(TextDialogTest, NamesOfTheHitRowGoToTheEditorInTheCommentFont)
{
    const int p = addFrame({.entries = 4});
    d.CurWaku = Integer(p);
    Roster_Redim(d, 4);
    d.RosterName[2] = QStringLiteral("山田");
    d.RosterSyozoku[2] = QStringLiteral("東京");
    Roster_ToWaku(d, p, p, p);
    // Row 2 of the hit line carries the names copied from the roster.
    d.Canvas.HitLine.Row = 2;
    const QString names = コメントへ送る_Text(d);
    EXPECT_EQ(names, QStringLiteral("2 山田 (東京) "));   // the empty "other" column is left out
    // Row 0 gives no text.
    d.Canvas.HitLine.Row = 0;
    EXPECT_EQ(コメントへ送る_Text(d), "");

    FontRec big = d.FontTable[10];
    big.Size = 18;
    d.Counts.CatStyle[10] = Font_Intern(d, big);
    FormF_AppendText(d, editor, names);
    // Trailing spaces are trimmed and each appended text goes on a new line.
    EXPECT_EQ(editor.text, QStringLiteral("2 山田 (東京)"));
    FormF_AppendText(d, editor, QStringLiteral("3 鈴木  "));
    EXPECT_EQ(editor.text, QStringLiteral("2 山田 (東京)\n3 鈴木"));
    EXPECT_FLOAT_EQ(editor.font.Size, 18);
    // The comment category font, 18 points, is laid over the whole text.
    EXPECT_EQ(editor.fontSelLength, int(editor.text.size()));
}

TEST_F(TextDialogTest, ATextWithAFontPastTheTableIsEditedInTheFontItIsDrawnWith)
{
    d.FontTable[1].Size = 11;
    TextItem& t = addText(d.CtItem, 6, "CT", 0, "memo");
    // An index past the font table.
    t.FontNo = 999;
    requestEdit(t);
    FormF_Load(d, s, editor);
    // The load falls back to font 1, size 11, which is the font the text is drawn with.
    EXPECT_FLOAT_EQ(s.EditFont.Size, 11);
    EXPECT_FLOAT_EQ(editor.font.Size, 11);
    ASSERT_TRUE(FormF_CmdOK(d, s, editor));
    const Integer f = d.CtItem[1].FontNo;
    // OK stores an index inside the table whose font matches font 1's name and size.
    ASSERT_TRUE(f >= 1 && f <= d.Counts.FontCount);
    EXPECT_EQ(d.FontTable[size_t(f)].Name, d.FontTable[1].Name);
    EXPECT_FLOAT_EQ(d.FontTable[size_t(f)].Size, 11);
}

TEST_F(TextDialogTest, AWinnerBoxHandsOverTheWinnerTextUnderThePoint)
{
    d.CurPage = 2;
    TextItem& t = addText(d.TvItem, 2, "TV", frame, QStringLiteral("優勝"));
    t.Page = 2;
    t.X = 4000;
    t.Y = 5000;
    t.W = 800;
    t.H = 200;
    const SelEntry before = d.EditTarget;
    struct Case {
        QString kind;
        Single x, y;
        bool opens;
    };
    // The winner text covers 4000..4800 by 5000..5200, so 4100, 5100 is inside it and 9000, 9000
    // is not.
    const Case cases[] = {
        {"BV", 4100, 5100, true},    // on the winner text
        {"BV", 9000, 9000, false},   // a winner box with no winner text there
        {"ON", 4100, 5100, false},   // a name box has its own editor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.toStdString() + " " + std::to_string(c.x));
        // Each case starts from the same target so a refused request can be seen to leave it.
        d.EditTarget = before;
        d.CurElem = {};
        d.CurElem.Kind = c.kind;
        d.CurElem.ElemNo = 7;
        d.CurElem.X = c.x;
        d.CurElem.Y = c.y;
        EXPECT_EQ(TextDialog_RequestEdit(d, c.kind, c.x, c.y), c.opens);
        if (c.opens) {
            // A hit winner box hands over winner text 1 and puts its content in the hit text.
            EXPECT_EQ(d.EditTarget.Kind, "TV");
            EXPECT_EQ(d.EditTarget.ElemNo, 1);
            EXPECT_EQ(d.Canvas.HitText.Text, QStringLiteral("優勝"));
        } else {
            EXPECT_EQ(d.EditTarget.ElemNo, before.ElemNo);
        }
    }
    // A double-clicked comment is handed over as it was hit.
    d.CurElem = {};
    d.CurElem.Kind = "CT";
    d.CurElem.ElemNo = 3;
    // A comment hit passes through with the element number it had, even with no point given.
    EXPECT_TRUE(TextDialog_RequestEdit(d, "CT", 0, 0));
    EXPECT_EQ(d.EditTarget.ElemNo, 3);
}
