// The font and spacing dialog's logic: what it shows for each category and
// request, the fields OK refuses, the scope, what OK changes per category,
// and the question when the window closes with a change pending.
#include "FontSpacingFixture.h"

#include "model/Indexes.h"
#include "model/Styles.h"

namespace {

// NumberMessage goes with a refused number field and CheckMessage with no name column ticked, as
// the cases of RefusedFieldsChangeNothing show.
const QString NumberMessage = QStringLiteral("数字を入力してください");
const QString CheckMessage = QStringLiteral("変更する項目をチェックしてください");

FontSpec fontSpec(const QString& name, double size)
{
    // What the scripted font dialog returns: only the name and size are set.
    FontSpec f;
    f.Name = name;
    f.Size = size;
    return f;
}

}   // namespace

TEST_F(FontSpacingTest, LoadShowsTheCategoryWithTheFieldsItUses)
{
    // 113.4 twips is 2.0 mm at 56.7 twips a mm and 28.35 is 0.5 mm. These are the gaps modes 1 and
    // 14 show.
    d.Waku[1].NameGap = 113.4f;
    d.FontTable[14].ItemGap = 28.35f;
    d.Counts.CatStyle[8] = font(10, 30);   // page numbers, current times and split dates
    d.Counts.CatStyle[6] = font(10, 50);   // match numbers and schedule texts
    struct Case {
        int mode;
        QString caption, spacing, gap;
        bool spacingOn, gapOn, names;
        Single height;
    };
    // Mode 0 enables only the gap field, and modes 6 to 13 only the spacing field. Mode 14 enables
    // spacing but still shows its gap. Only mode 1 shows the name panel and is 4440 high; the rest
    // are 3000.
    const Case cases[] = {
        {0, QStringLiteral("第1枠の結果詳細フォント・文字間隔"), "", "1.0", false, true, false, 3000},
        {1, QStringLiteral("第1枠の名前欄フォント・文字間隔"), "0", "2.0", true, true, true, 4440},
        {6, QStringLiteral("第1枠の試合番号フォント・文字間隔"), "50", "", true, false, false, 3000},
        {8, QStringLiteral("第1枠のページ数フォント・文字間隔"), "30", "", true, false, false, 3000},
        {11, QStringLiteral("第1枠の現在時刻フォント・文字間隔"), "30", "", true, false, false, 3000},
        {12, QStringLiteral("第1枠の試合進行予定フォント・文字間隔"), "50", "", true, false, false, 3000},
        {13, QStringLiteral("第1枠の分割日付フォント・文字間隔"), "30", "", true, false, false, 3000},
        {14, QStringLiteral("第1枠の勝上りチーム名フォント・文字間隔"), "0", "0.5", true, false, false, 3000},
    };
    for (const Case& c : cases) {
        load(c.mode);
        EXPECT_EQ(s.Caption, c.caption) << c.mode;
        EXPECT_EQ(s.Cmb文字間, c.spacing) << c.mode;
        EXPECT_EQ(s.Text1, c.gap) << c.mode;
        EXPECT_EQ(s.Cmb文字間Enabled, c.spacingOn) << c.mode;
        EXPECT_EQ(s.Text1Enabled, c.gapOn) << c.mode;
        EXPECT_EQ(s.NameMode, c.names) << c.mode;
        EXPECT_EQ(s.CmdFont0Visible, !c.names) << c.mode;
        EXPECT_FLOAT_EQ(s.WindowHeight, c.height) << c.mode;
        // Every mode offers 21 spacing entries, the last being "200", and a fresh load marks no
        // change.
        EXPECT_EQ(s.SpacingItems.size(), 21);
        EXPECT_EQ(s.SpacingItems.last(), "200");
        EXPECT_FALSE(s.FontChanged);
    }
    // The name-column panel stands above the category panel.
    load(1);
    // With these sums, Frame1Top is 1865 and CmdOKTop is 2890.
    EXPECT_FLOAT_EQ(s.Frame1Top, 120 + 1695 + 50);
    EXPECT_FLOAT_EQ(s.CmdOKTop, s.Frame1Top + 975 + 50);
    // Check2[0] starts unticked and columns 1 to 4 start ticked.
    EXPECT_EQ(s.Check2, (std::array<bool, 5>{false, true, true, true, true}));
}

TEST_F(FontSpacingTest, CurrentFontFollowsTheTextsOfTheCurrentFrame)
{
    const Integer small = font(8, 20), big = font(14, 40), other = font(11, 70);
    // Match numbers and schedule texts share a list: the kind code tells them apart.
    addText(d.ToItem, 3, "TY", 1, "10:00").FontNo = big;
    addText(d.ToItem, 3, "TO", 2, "1").FontNo = other;   // another frame
    addText(d.ToItem, 3, "TO", 1, "2").FontNo = small;
    load(6);
    // Mode 6 takes frame 1's TO text, giving the small font, and mode 12 its TY text, giving the
    // big one. The frame-2 text never counts.
    EXPECT_EQ(CategoryFont_Current(d, s, 6), small);
    EXPECT_EQ(CategoryFont_Current(d, s, 12), big);
    // The load shows the small font's spacing 20, and its name and size in Label6[0].
    EXPECT_EQ(s.Cmb文字間, "20");
    EXPECT_EQ(s.Label6[0], QStringLiteral("ＭＳ 明朝\nｻｲｽﾞ:8"));
    // A category without texts keeps its default font.
    d.Counts.CatStyle[7] = other;
    EXPECT_EQ(CategoryFont_Current(d, s, 7), other);

    // Name columns: the first ticked column's font in the current frame.
    d.NameItem[size_t(d.NameIndex.Get(1, 1, ColNS))].FontNo = big;
    load(1);
    s.Check2 = {false, false, false, true, true};
    EXPECT_EQ(CategoryFont_Current(d, s, 1), big);
    // The click shows the big font's spacing 40, and its size 14 in Label6[1].
    FormD_Check2Click(d, s);
    EXPECT_EQ(s.Cmb文字間, "40");
    EXPECT_EQ(s.Label6[1], QStringLiteral("ＭＳ 明朝\nｻｲｽﾞ:14"));
    // Reset unticks every column, so the current font is 0 and a click leaves the shown spacing as
    // it was.
    FormD_CmdReset(s);
    EXPECT_EQ(CategoryFont_Current(d, s, 1), 0);
    FormD_Check2Click(d, s);   // none ticked: nothing shown changes
    EXPECT_EQ(s.Cmb文字間, "40");
    FormD_CmdAll(s);
    EXPECT_EQ(s.Check2, (std::array<bool, 5>{false, true, true, true, true}));
    // Without any name text the column's default font counts.
    d.Counts.KindCounts[1] = 0;
    d.Counts.CatStyle[1] = other;
    EXPECT_EQ(CategoryFont_Current(d, s, 1), other);
}

TEST_F(FontSpacingTest, NamePopupShowsTheRowUnderTheMouse)
{
    // 56.7 twips shows as the gap "1.0". Row 3's text gets a font of size 12 and spacing 60.
    d.Waku[1].NameGap = 56.7f;
    d.NameItem[size_t(d.NameIndex.Get(1, 3, ColNN))].FontNo = font(12, 60);
    d.CurElem = {};
    d.CurElem.Row = 3;
    for (const auto& [kind, caption] : {std::pair{"NI", QStringLiteral("第1枠の名前欄フォント・文字間隔")},
             std::pair{"NN", QStringLiteral("第1枠のフォント・文字間隔")}}) {
        // With source "P", kinds NI and NN both open name mode on row 3 with that row's font. Only
        // the caption differs.
        d.CurElem.Kind = kind;
        load(1, "P");
        EXPECT_EQ(s.Caption, caption);
        EXPECT_EQ(s.Cmb文字間, "60");
        EXPECT_FLOAT_EQ(s.WorkFont.Size, 12);
        EXPECT_EQ(s.Text1, "1.0");
        EXPECT_TRUE(s.NameMode);
    }
    // A known code maps to its category name; an unknown one gives an empty string.
    EXPECT_EQ(KindName_OfCode("TY"), QStringLiteral("試合進行予定"));
    EXPECT_EQ(KindName_OfCode("ZZ"), QString());
}

TEST_F(FontSpacingTest, RefusedFieldsChangeNothing)
{
    struct Case {
        int mode;
        QString spacing, gap;
        std::array<bool, 5> checks;
        QString message;
        int focus;
    };
    const std::array<bool, 5> all{false, true, true, true, true}, none{};
    // Mode 6 with a spacing of letters or nothing refuses with focus 1. Mode 0 with "1mm" and mode
    // 1 with an empty gap refuse with focus 2. Mode 1 with no column ticked brings CheckMessage
    // with focus 0.
    const Case cases[] = {
        {6, "abc", "", all, NumberMessage, 1},
        {6, "", "", all, NumberMessage, 1},
        {0, "", "1mm", all, NumberMessage, 2},
        {1, "10", "", all, NumberMessage, 2},
        {1, "10", "1", none, CheckMessage, 0},
    };
    const auto table = d.FontTable;
    const auto cat = d.Counts.CatStyle;
    for (const Case& c : cases) {
        load(c.mode);
        s.Cmb文字間 = c.spacing;
        s.Text1 = c.gap;
        s.Check2 = c.checks;
        ui.ExpectMsgBox(c.message, MsgResult::OK);
        EXPECT_FALSE(FormD_CmdOK(d, s)) << c.mode << " " << c.spacing.toStdString();
        EXPECT_EQ(s.Focus, c.focus);
    }
    // No refusal adds a font, rewrites a category slot, records undo, disables the form or
    // redraws.
    EXPECT_EQ(d.FontTable.size(), table.size());
    EXPECT_EQ(d.Counts.CatStyle, cat);
    EXPECT_EQ(d.Undo.UndoCount, 0);
    EXPECT_EQ(disabled, 0);
    EXPECT_EQ(redraws, 0);
}

TEST_F(FontSpacingTest, ScopeChoosesTheFramesAndCancelKeepsTheWindowOpen)
{
    addText(d.CwItem, 7, "CW", 1, QStringLiteral("単語"));
    addText(d.CwItem, 7, "CW", 2, QStringLiteral("単語"));
    for (auto [answer, changed2] :
        {std::pair{MsgResult::Cancel, false}, std::pair{MsgResult::No, false}, std::pair{MsgResult::Yes, true}}) {
        // Both texts are reset to font 2 before each answer, so every run starts alike.
        d.CwItem[1].FontNo = d.CwItem[2].FontNo = 2;
        const Integer undo = d.Undo.UndoCount;
        const auto cat = d.Counts.CatStyle;
        load(7);
        ui.ExpectFont(fontSpec(QStringLiteral("ＭＳ ゴシック"), 12));
        // The font picked in the scripted dialog appears in Label6[0], and CmdFont returns true.
        ASSERT_TRUE(FormD_CmdFont(s, 0));
        EXPECT_EQ(s.Label6[0], QStringLiteral("ＭＳ ゴシック\nｻｲｽﾞ:12"));
        s.Cmb文字間 = "20";
        ui.ExpectMsgBox(QStringLiteral("全ての枠に対して、処理する場合"), answer);
        // Cancel returns false and keeps FontChanged, so the window stays open and the document is
        // untouched.
        const bool closes = FormD_CmdOK(d, s);
        if (answer == MsgResult::Cancel) {
            EXPECT_FALSE(closes);
            EXPECT_TRUE(s.FontChanged);
            EXPECT_EQ(d.Counts.CatStyle, cat);
            EXPECT_EQ(d.CwItem[1].FontNo, 2);
            EXPECT_EQ(d.Undo.UndoCount, undo);
            EXPECT_EQ(disabled, 0);
            continue;
        }
        EXPECT_TRUE(closes);
        const Integer i = d.Counts.CatStyle[7];
        EXPECT_EQ(d.FontTable[size_t(i)].Name, QStringLiteral("ＭＳ ゴシック"));
        EXPECT_FLOAT_EQ(d.FontTable[size_t(i)].CharSpacing, 20);
        // 12 points: 240 twips a character plus 20 % of it.
        EXPECT_EQ(d.CwItem[1].FontNo, i);
        // The text has two characters, so W is 2 × 288 = 576 twips and H is 288.
        EXPECT_NEAR(d.CwItem[1].W, 2 * 288, kTol);
        EXPECT_NEAR(d.CwItem[1].H, 288, kTol);
        // Only Yes reaches the frame-2 text.
        EXPECT_EQ(d.CwItem[2].FontNo == i, changed2);
        EXPECT_EQ(d.CurWaku, 1);
        EXPECT_EQ(lastCaption(), QStringLiteral("フォント・文字間変更"));
        EXPECT_EQ(d.Undo.UndoCount, undo + 1);
        EXPECT_FALSE(s.FontChanged);
    }
    // Only the No and Yes runs apply, each disabling and enabling the form once and redrawing
    // once.
    EXPECT_EQ(disabled, 2);
    EXPECT_EQ(enabled, 2);
    EXPECT_EQ(redraws, 2);
}

TEST_F(FontSpacingTest, CategoriesWriteTheirSlotsAndReachTheirTexts)
{
    // One text of each shared list in frame 1.
    addText(d.ToItem, 3, "TO", 1, "1");
    addText(d.ToItem, 3, "TY", 1, "10:00");
    addText(d.TmItem, 10, "TM", 1, "12:00");
    addText(d.TmItem, 10, "BT", 1, "1/1");
    addText(d.TgItem, 8, "TG", 0, "1");   // page numbers belong to no frame
    struct Case {
        int mode, slot;
        std::vector<std::pair<const TextItem*, bool>> texts;
    };
    const Case cases[] = {
        {6, 6, {{&d.ToItem[1], true}, {&d.ToItem[2], true}}},     // the whole list of the frame
        {12, 6, {{&d.ToItem[1], false}, {&d.ToItem[2], true}}},   // schedule texts alone
        {11, 8, {{&d.TmItem[1], true}, {&d.TmItem[2], false}}},   // current times alone
        {13, 8, {{&d.TmItem[1], true}, {&d.TmItem[2], true}}},
        {8, 8, {{&d.TgItem[1], true}}},
    };
    // Every text goes back to font 2 and the size grows by one per case, so each case stores a new
    // font. Only the texts the mode reaches point at it.
    Single size = 11;
    for (const Case& c : cases) {
        for (auto& list : {&d.ToItem, &d.TmItem, &d.TgItem})
            for (TextItem& t : *list) t.FontNo = 2;
        load(c.mode);
        ui.ExpectFont(fontSpec(QStringLiteral("ＭＳ 明朝"), size));
        ASSERT_TRUE(FormD_CmdFont(s, 0));
        // No keeps the change to frame 1.
        ui.ExpectMsgBox(QString(), MsgResult::No);
        ASSERT_TRUE(FormD_CmdOK(d, s));
        const Integer i = d.Counts.CatStyle[size_t(c.slot)];
        EXPECT_FLOAT_EQ(d.FontTable[size_t(i)].Size, size) << c.mode;
        for (const auto& [t, changed] : c.texts)
            EXPECT_EQ(t->FontNo == i, changed) << c.mode << " " << t->Kind.toStdString();
        size += 1;
    }
    EXPECT_EQ(d.Counts.CatStyle[11], 11);   // the slots no category uses stay
    EXPECT_EQ(d.Counts.CatStyle[12], 12);
    EXPECT_EQ(d.Counts.CatStyle[13], 13);
}

TEST_F(FontSpacingTest, SpacingIsAWholeNumberAndTheItemGapGoesIntoTheResultDetailFont)
{
    struct Case {
        QString typed;
        Single stored;
    };
    // "40000" is too large and keeps the font's 0. "12.5" stores 12 and "13.5" stores 14, each
    // going to the even neighbour, and "-10" is kept as typed.
    for (const Case& c : {Case{"40000", 0}, Case{"12.5", 12}, Case{"13.5", 14}, Case{"-10", -10}}) {
        load(5);
        s.Cmb文字間 = c.typed;
        ui.ExpectMsgBox(QString(), MsgResult::No);
        ASSERT_TRUE(FormD_CmdOK(d, s));
        // A spacing too large to hold leaves the font's own.
        EXPECT_FLOAT_EQ(d.FontTable[size_t(d.Counts.CatStyle[5])].CharSpacing, c.stored) << c.typed.toStdString();
    }

    // Result details: the spacing box is greyed, the gap goes into the font.
    d.FontTable[0].CharSpacing = 30;
    load(0);
    s.Text1 = "2";
    ui.ExpectMsgBox(QString(), MsgResult::No);
    ASSERT_TRUE(FormD_CmdOK(d, s));
    const FontRec& f = d.FontTable[size_t(d.Counts.CatStyle[0])];
    // "2" mm becomes ItemGap 2 × 56.7 = 113.4 in the mode 0 font. Spacing 30 comes from
    // FontTable[0] untouched, and the frame's NameGap stays 0.
    EXPECT_FLOAT_EQ(f.ItemGap, 113.4f);
    EXPECT_FLOAT_EQ(f.CharSpacing, 30);
    EXPECT_FLOAT_EQ(d.Waku[1].NameGap, 0);

    // The advancing-team names show their gap but do not apply it.
    load(14);
    s.Text1 = "5";
    ui.ExpectMsgBox(QString(), MsgResult::No);
    ASSERT_TRUE(FormD_CmdOK(d, s));
    // ItemGap stays 0 even though 5 was typed.
    EXPECT_FLOAT_EQ(d.FontTable[size_t(d.Counts.CatStyle[14])].ItemGap, 0);
}

TEST_F(FontSpacingTest, NameColumnsTakeTheFontAndTheFramesTheNameSpacing)
{
    load(1);
    ui.ExpectFont(fontSpec(QStringLiteral("ＭＳ ゴシック"), 12));
    ASSERT_TRUE(FormD_CmdFont(s, 1));
    EXPECT_EQ(s.Label6[1], QStringLiteral("ＭＳ ゴシック\nｻｲｽﾞ:12"));
    // Only columns 2 and 3 are ticked, and Yes applies the change to both frames.
    s.Check2 = {false, false, true, true, false};
    s.Cmb文字間 = "20";
    s.Text1 = "2";
    ui.ExpectMsgBox(QString(), MsgResult::Yes);
    ASSERT_TRUE(FormD_CmdOK(d, s));
    const Integer i = d.Counts.CatStyle[2];
    // Slots 2 and 3 share the new font while slots 1 and 4 keep their own indexes.
    EXPECT_EQ(d.Counts.CatStyle[3], i);
    EXPECT_EQ(d.Counts.CatStyle[1], 1);
    EXPECT_EQ(d.Counts.CatStyle[4], 4);
    EXPECT_FLOAT_EQ(d.FontTable[size_t(i)].CharSpacing, 20);
    EXPECT_FLOAT_EQ(d.FontTable[size_t(i)].ItemGap, 0);   // the gap is the frames'
    // Both frames get NameGap 113.4 (2 mm). In all 4 rows the NN and NS texts take the font; NI
    // does not.
    for (int w = 1; w <= 2; ++w) {
        EXPECT_FLOAT_EQ(d.Waku[size_t(w)].NameGap, 113.4f);
        for (int r = 1; r <= 4; ++r) {
            EXPECT_EQ(name(w, r, ColNN).FontNo, i);
            EXPECT_EQ(name(w, r, ColNS).FontNo, i);
            EXPECT_NE(name(w, r, ColNI).FontNo, i);
        }
    }
    EXPECT_EQ(lastCaption(), QStringLiteral("フォント・文字間変更"));
}

TEST_F(FontSpacingTest, NamePopupChangesTheRowUnderTheMouseWithoutAskingTheScope)
{
    d.CurElem = {};
    d.CurElem.Kind = "NN";
    d.CurElem.Row = 2;
    load(1, "P");
    ui.ExpectFont(fontSpec(QStringLiteral("ＭＳ ゴシック"), 14));
    ASSERT_TRUE(FormD_CmdFont(s, 1));
    s.Check2 = {false, false, true, false, false};
    s.Text1 = "1.5";
    ASSERT_TRUE(FormD_CmdOK(d, s));   // no question although two frames exist
    const Integer i = d.Counts.CatStyle[2];
    EXPECT_FLOAT_EQ(d.FontTable[size_t(i)].Size, 14);
    // Only row 2 of frame 1 takes the font. Frame 1 alone gets NameGap 1.5 × 56.7 = 85.05 twips.
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(name(1, r, ColNN).FontNo == i, r == 2) << r;
    EXPECT_NE(name(2, 2, ColNN).FontNo, i);
    EXPECT_FLOAT_EQ(d.Waku[1].NameGap, Single(1.5 * 56.7));
    EXPECT_FLOAT_EQ(d.Waku[2].NameGap, 0);
}

TEST_F(FontSpacingTest, ClosingAsksOnlyAboutAPendingChange)
{
    addText(d.CwItem, 7, "CW", 1, QStringLiteral("単語"));
    // Nothing clicked, or the font dialog cancelled: no question.
    load(7);
    ui.ExpectFont(std::nullopt);
    EXPECT_FALSE(FormD_CmdFont(s, 0));
    // No change is pending and no message is queued, so Unload asks nothing.
    FormD_Unload(d, s);

    // Picking the spacing already shown, or typing the gap already held, is no change.
    load(7);
    FormD_Cmb文字間Click(s);
    FormD_Text1Click(s);
    EXPECT_FALSE(s.FontChanged);
    // Spacing "30" differs from the shown one and marks a change. In mode 0, "1.0" equals the held
    // gap, but "1.5" does not.
    s.Cmb文字間 = "30";
    FormD_Cmb文字間Click(s);
    EXPECT_TRUE(s.FontChanged);
    load(0);
    s.Text1 = "1.0";
    FormD_Text1Click(s);
    EXPECT_FALSE(s.FontChanged);
    s.Text1 = "1.5";
    FormD_Text1Click(s);
    EXPECT_TRUE(s.FontChanged);

    // No leaves the document as it was.
    const auto cat = d.Counts.CatStyle;
    load(7);
    ui.ExpectFont(fontSpec(QStringLiteral("ＭＳ ゴシック"), 12));
    ASSERT_TRUE(FormD_CmdFont(s, 0));
    // Answering No to the closing question leaves the slots, the text's font and the undo count
    // unchanged.
    ui.ExpectMsgBox(QStringLiteral("更新をﾄｰﾅﾒﾝﾄ表に反映しますか？"), MsgResult::No);
    FormD_Unload(d, s);
    EXPECT_EQ(d.Counts.CatStyle, cat);
    EXPECT_EQ(d.CwItem[1].FontNo, 2);
    EXPECT_EQ(d.Undo.UndoCount, 0);

    // Yes applies as OK would, its checks and scope question included.
    load(7);
    ui.ExpectFont(fontSpec(QStringLiteral("ＭＳ ゴシック"), 12));
    ASSERT_TRUE(FormD_CmdFont(s, 0));
    ui.ExpectMsgBox(QStringLiteral("反映しますか"), MsgResult::Yes);
    ui.ExpectMsgBox(QStringLiteral("全ての枠"), MsgResult::No);
    FormD_Unload(d, s);
    // Yes applied through OK's path: the scope question came next and was answered No. Frame 1's
    // CW text now uses the category-7 font, with the usual undo caption.
    EXPECT_EQ(d.CwItem[1].FontNo, d.Counts.CatStyle[7]);
    EXPECT_EQ(lastCaption(), QStringLiteral("フォント・文字間変更"));

    // A refused field on Yes: the message, and the window closes unapplied.
    const Integer undo = d.Undo.UndoCount;
    load(7);
    // "x" is marked as a pending change. Yes brings the number message, and Unload completes with
    // no undo step.
    s.Cmb文字間 = "x";
    FormD_Cmb文字間Click(s);
    ui.ExpectMsgBox(QStringLiteral("反映しますか"), MsgResult::Yes);
    ui.ExpectMsgBox(NumberMessage, MsgResult::OK);
    FormD_Unload(d, s);
    EXPECT_EQ(d.Undo.UndoCount, undo);
}
