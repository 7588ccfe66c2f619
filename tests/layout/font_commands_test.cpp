/*
 * Checks font commands against the fixture's fixed-metric measurer: a dialog round trip into a
 * record or a text, a category command that changes a default font and the texts in its scope, a
 * font applied to every winner text of a frame, and automatic fitting of the name font. ScriptedUi
 * answers the next font dialog with whatever ExpectFont was given, and std::nullopt stands for a
 * cancelled dialog. Tests that run commands open undo with Undo_Init first and close it with
 * Undo_Close at the end. They also call Roster_Redim before Roster_ToWaku, so the frame has name
 * texts to change.
 */
#include "LayoutFixture.h"

#include "layout/AutoNameFont.h"
#include "layout/CategoryFonts.h"
#include "layout/FontDialog.h"
#include "layout/Fonts.h"
#include "model/Styles.h"
#include "layout/Roster.h"
#include "model/Indexes.h"
#include "model/Undo.h"

#include "../support/ScriptedUi.h"

namespace {

// Compares every field a dialog could touch, plus both spacings and the item gap, so a cancelled
// dialog can be shown to leave the whole record as it was.
bool sameFont(const FontRec& a, const FontRec& b)
{
    return a.Color == b.Color && a.Name == b.Name && a.Size == b.Size && a.Underline == b.Underline && a.Bold == b.Bold
        && a.Italic == b.Italic && a.Strike == b.Strike && a.LineSpacing == b.LineSpacing
        && a.CharSpacing == b.CharSpacing && a.ItemGap == b.ItemGap;
}

}   // namespace

// Cancel returns false and changes nothing. Confirm returns true and copies in the name, size,
// bold and colour, with a true bold stored as -1. Italic stays 0 because the spec leaves it false.
TEST_F(LayoutTest, FontDialogCancelKeepsTheRecordAndConfirmReadsTheChoiceBack)
{
    ScriptedUi ui;
    FontRec rec = d.FontTable[3];
    // A non-default line spacing lets the test see that confirming keeps fields the dialog spec
    // does not carry.
    rec.LineSpacing = 5;
    const FontRec before = rec;
    ui.ExpectFont(std::nullopt);
    EXPECT_FALSE(Font_Dialog(rec));
    EXPECT_TRUE(sameFont(rec, before));

    FontSpec chosen;
    chosen.Name = QStringLiteral("ＭＳ ゴシック");
    chosen.Size = 14;
    chosen.Bold = true;
    chosen.Color = 0xff;
    ui.ExpectFont(chosen);
    EXPECT_TRUE(Font_Dialog(rec));
    EXPECT_EQ(ui.Asked().back().Font.Size, before.Size);   // the dialog opened on the record
    EXPECT_EQ(rec.Name, chosen.Name);
    EXPECT_FLOAT_EQ(rec.Size, 14);
    EXPECT_EQ(rec.Bold, -1);
    EXPECT_EQ(rec.Italic, 0);
    EXPECT_EQ(rec.Color, 0xff);
    EXPECT_FLOAT_EQ(rec.LineSpacing, 5);   // spacings stay
    EXPECT_FLOAT_EQ(rec.CharSpacing, before.CharSpacing);
}

// Changing only the size to 12 makes Font_FromDialog add one table entry with character spacing 0
// and remeasure the text. The text is 2 full-width characters × 20 twips per point × 12 = 480 wide
// and 20 × 12 = 240 high, and its position stays.
TEST_F(LayoutTest, FontFromDialogInternsAndMeasuresPlainly)
{
    TextItem t;
    t.Text = QStringLiteral("優勝");
    t.FontNo = 2;
    t.X = 123;
    t.Y = 456;
    FontSpec s;
    Font_ToDialog(d, t, s);
    EXPECT_EQ(s.Name, d.FontTable[2].Name);
    s.Size = 12;
    const int before = d.Counts.FontCount;
    Font_FromDialog(d, t, s);
    EXPECT_EQ(t.FontNo, before + 1);
    EXPECT_FLOAT_EQ(d.FontTable[size_t(t.FontNo)].CharSpacing, 0);
    EXPECT_FLOAT_EQ(t.W, 2 * 20 * 12);
    EXPECT_FLOAT_EQ(t.H, 20 * 12);
    EXPECT_FLOAT_EQ(t.X, 123);
    EXPECT_FLOAT_EQ(t.Y, 456);
    // The same choice again reuses the entry.
    Font_FromDialog(d, t, s);
    EXPECT_EQ(d.Counts.FontCount, before + 1);
}

TEST_F(LayoutTest, CancelledCategoryFontChangesNothing)
{
    ScriptedUi ui;
    ASSERT_TRUE(Undo_Init(d));
    const int p = addFrame({.entries = 4});
    d.CurWaku = Integer(p);
    Roster_Redim(d, 4);
    Roster_ToWaku(d, p, p, p);
    // Copies are taken before the command so the table size, category styles and every name font
    // can be compared afterwards.
    const auto table = d.FontTable;
    const auto cat = d.Counts.CatStyle;
    const auto names = d.NameItem;
    ui.ExpectFont(std::nullopt);
    EXPECT_FALSE(Font_CategoryCmd(d, 2, p));
    EXPECT_EQ(d.FontTable.size(), table.size());
    EXPECT_EQ(d.Counts.CatStyle, cat);
    // Index 0 is skipped because the name list is used from 1.
    for (size_t i = 1; i < names.size(); ++i) EXPECT_EQ(d.NameItem[i].FontNo, names[i].FontNo);
    EXPECT_EQ(d.Undo.UndoCount, 0);
    Undo_Close(d);
}

// Two page-number texts on different pages share font 8. The dialog confirms entry 8's spec at
// size 16, so category 8 moves to a new entry and one undo step is recorded.
TEST_F(LayoutTest, CategoryFontCommandSetsTheDefaultAndTheTextsOfItsScope)
{
    ScriptedUi ui;
    ASSERT_TRUE(Undo_Init(d));
    const int p = addFrame({.entries = 4});
    d.CurWaku = Integer(p);
    Roster_Redim(d, 4);
    Roster_ToWaku(d, p, p, p);
    for (int page = 1; page <= 2; ++page) {
        TextItem& t = addText(d.TgItem, 8, "TG", 0, QString::number(page));
        t.Page = Integer(page);
        t.FontNo = 8;
    }
    // HitText is a copy of the page-1 text only. The asserts show the command still reaches the
    // page-2 text.
    d.Canvas.HitText = d.TgItem[1];
    FontSpec s = Font_Spec(d.FontTable[8], 1);
    s.Size = 16;
    ui.ExpectFont(s);
    EXPECT_TRUE(Font_CategoryCmd(d, 8, p));
    const int i = d.Counts.CatStyle[8];
    EXPECT_NE(i, 8);
    EXPECT_FLOAT_EQ(d.FontTable[size_t(i)].Size, 16);
    EXPECT_EQ(d.TgItem[1].FontNo, i);   // page numbers change everywhere
    EXPECT_EQ(d.TgItem[2].FontNo, i);
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], QStringLiteral("ページ数変更"));
    Undo_Close(d);
}

// Kind "W" gives both winner texts the same font and the same width. That width is at least the
// longer text's 5 characters × 20 × 12 = 1200.
TEST_F(LayoutTest, WinnerFontGivesEveryWinnerTextOfTheFrameOneWidth)
{
    const int p = addFrame({.entries = 4});
    Roster_Redim(d, 4);
    Roster_ToWaku(d, p, p, p);
    winner(p, 100, 100);
    winner(p, 100, 100);   // the list may move: the texts are set afterwards
    d.TvItem[1].Text = QStringLiteral("山田");
    d.TvItem[2].Text = QStringLiteral("長谷川太郎");
    // PitchFixed is set to -1 before the command so the last assert can show the command leaves it
    // at -1.
    d.WakuMetricsList[size_t(p)].PitchFixed = -1;
    FontRec f = d.FontTable[9];
    f.Size = 12;
    const Integer i = Font_Intern(d, f);
    Font_ApplyToTexts(d, d.TvItem, d.Counts.KindCounts[2], i, 9, "W", "", p);
    EXPECT_EQ(d.TvItem[1].FontNo, i);
    EXPECT_FLOAT_EQ(d.TvItem[1].W, d.TvItem[2].W);
    EXPECT_GE(d.TvItem[2].W, 5 * 20 * 12);
    EXPECT_EQ(d.WakuMetricsList[size_t(p)].PitchFixed, -1);   // the manual tower width is put back
}

// The return value is the length of the longest line, and the out parameter counts the non-empty
// lines. "A\r\nBC" gives 2 and 2, while an empty text and one of only line breaks give 0 and 0.
TEST(AutoNameFont, LongestLineCountsNonEmptyLines)
{
    int lines = 0;
    EXPECT_EQ(Text_LongestLine(QStringLiteral("A\r\nBC"), lines), 2);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(Text_LongestLine(QString(), lines), 0);
    EXPECT_EQ(lines, 0);
    EXPECT_EQ(Text_LongestLine(QStringLiteral("\n\n"), lines), 0);
    EXPECT_EQ(lines, 0);
}

TEST_F(LayoutTest, NameFontIsTheLargestWholeSizeThatFitsTheFirstFrame)
{
    // Type "2", 10000 wide, one block of 16 rows 8000 high: a name line may
    // be 7500 long and 500 high; "織" is 20 × size twips either way.
    const int p = addFrame({.w = 10000, .h = 8000, .entries = 16});
    struct Case {
        int longest, lines;
        Single start;
        int size;
    };
    // Each case is {longest, lines, start, expected}. With 41 characters, 41 × 20 × s ≤ 7500 gives
    // s = 9. With 10 characters the height rules instead: 20 × s ≤ 500 gives 25, and two lines
    // give 40 × s ≤ 500, so 12. With 400 characters even size 1 needs 8000 > 7500, so the start of
    // 10 is kept. A start of 10.5 or 11.5 yields 10 or 12.
    for (const Case& c : {Case{41, 1, 10, 9}, Case{10, 1, 30, 25}, Case{10, 2, 30, 12}, Case{0, 1, 30, 25},
             Case{400, 1, 10, 10}, Case{1, 1, 10.5f, 10}, Case{1, 1, 11.5f, 12}}) {
        // The surface starts at size 7.4 so the asserts can show it comes back at 7 with its name
        // unchanged.
        fm.SetFont(FontSpec{.Name = "x", .Size = 7.4});
        EXPECT_EQ(Font_FitNames(d, p, c.longest, c.lines, c.start, fm), c.size) << c.longest << " " << c.lines;
        EXPECT_EQ(fm.Font().Size, 7);   // the surface's size is put back, whole
        EXPECT_EQ(fm.Font().Name, "x");
    }
    d.BlockRows[size_t(p)] = 0;   // no name cell: nothing fits, the size stays
    EXPECT_EQ(Font_FitNames(d, p, 1, 1, 10, fm), 10);
}

TEST_F(LayoutTest, AutoNamesGiveEveryNameTextOfTheRangeTheFittedFont)
{
    const int p = addFrame({.w = 10000, .h = 8000, .entries = 16});
    d.CurWaku = Integer(p);
    Roster_Redim(d, 16);
    // This 41-character line is the longest, so by the first case above the fitted size is 9.
    d.RosterName[3] = QString(40, QChar(u'名'));   // with its number "3": 41 characters
    Roster_ToWaku(d, p, p, p);
    const int base = d.NameItem[size_t(d.NameIndex.Get(p, 3, ColNN))].FontNo;
    Font_AutoNames(d, p, p);
    const int n = d.NameItem[size_t(d.NameIndex.Get(p, 3, ColNN))].FontNo;
    EXPECT_NE(n, base);
    EXPECT_FLOAT_EQ(d.FontTable[size_t(n)].Size, 9);
    // KindCounts[1] counts the name texts, and every one of them shares the single new entry.
    for (int i = 1; i <= d.Counts.KindCounts[1]; ++i) EXPECT_EQ(d.NameItem[size_t(i)].FontNo, n) << i;

    // Fitting again finds the same size: nothing changes.
    const int count = d.Counts.FontCount;
    Font_AutoNames(d, p, p);
    EXPECT_EQ(d.Counts.FontCount, count);
}
