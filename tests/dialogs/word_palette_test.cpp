// The word palette without its window: loading and storing the words, the
// list commands, the selection rules and the hand-over to a drop.
#include "../support/ScriptedUi.h"

#include "dialogs/WordLists.h"
#include "model/Styles.h"

#include <gtest/gtest.h>

namespace {

// The frames are set up at indexes 1 and 2 with frame 1 current; the frame type decides which
// placement the palette starts with.
class WordPaletteTest : public ::testing::Test {
protected:
    Document d;
    FormLState s;

    void SetUp() override
    {
        d.Waku.resize(3);
        d.Counts.WakuCount = 2;
        d.Waku[1].Type = "2";
        d.Waku[2].Type = "1";
        d.CurWaku = 1;
    }
    void words(std::initializer_list<std::pair<int, const char*>> list)
    {
        // Slot 0 stays empty, so the stored words run from index 1 to wdcnt, the range the unload
        // test checks.
        d.Sv.WordList.assign(1, WordRec{});
        d.Sv.wdcnt = 0;
        for (auto [col, txt] : list) {
            WordRec* r = List_Append(d.Sv.WordList, d.Sv.wdcnt);
            r->Col = Integer(col);
            r->Txt = QString::fromUtf8(txt);
        }
    }
    // Returns the words of list k, numbered 1 to 3.
    QStringList list(int k) { return FormL_Words(s, k); }
    std::vector<bool> sel(int k) { return FormL_Selected(s, k); }
};

}   // namespace

TEST_F(WordPaletteTest, LoadShowsListsOneToThreeAndUnloadStoresThemInListOrder)
{
    // Words stored under lists 0, 4 and -1 are not shown and are gone after unload, leaving 4
    // words in list order; a and a2 keep their order.
    words({{3, "c"}, {0, "zero"}, {1, "a"}, {4, "four"}, {-1, "minus"}, {2, "b"}, {1, "a2"}});
    d.Sv.Exclusive = "1";
    d.Sv.NoLf = "0";
    QString hint = QStringLiteral("単語を移動させるには、単語をドラッグ。");
    // The hook captures the hint, so the test can check that unloading sets it to an empty string.
    d.Hooks.Hint_Set = [&](const QString& h) { hint = h; };
    FormL_Load(d, s);
    EXPECT_EQ(list(1), (QStringList{"a", "a2"}));
    EXPECT_EQ(list(2), QStringList{"b"});
    EXPECT_EQ(list(3), QStringList{"c"});
    EXPECT_EQ(FormL_SelectedCount(s), 0);
    EXPECT_TRUE(s.ChkExclusive);
    EXPECT_FALSE(s.ChkNoLf);
    EXPECT_FALSE(s.CmdDragEnabled);
    // Frame 1 has type "2", which the load turns into placement option 2.
    EXPECT_EQ(s.P.Option, 2);   // "内側揃え"
    EXPECT_EQ(s.Status, QStringLiteral("単語を選択し「Drag」を押しながらで表にドロップ"));

    FormL_Unload(d, s);
    EXPECT_EQ(hint, QString());   // no hint of the palette stays behind it
    ASSERT_EQ(d.Sv.wdcnt, 4);
    const std::pair<int, QString> stored[] = {{1, "a"}, {1, "a2"}, {2, "b"}, {3, "c"}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(d.Sv.WordList[size_t(i)].Col, stored[i - 1].first);
        EXPECT_EQ(d.Sv.WordList[size_t(i)].Txt, stored[i - 1].second);
    }
}

TEST_F(WordPaletteTest, PlacementFollowsTheCurrentFrameAndLoadsWithoutOne)
{
    d.CurWaku = 2;   // frame type "1"
    FormL_Load(d, s);
    // Frame type "1" gives option 1; with no current frame the load still works and falls back to
    // option 2.
    EXPECT_EQ(s.P.Option, 1);
    d.CurWaku = 0;
    d.Sv.NoLf = "1";
    FormL_Load(d, s);
    EXPECT_EQ(s.P.Option, 2);
    EXPECT_TRUE(s.ChkNoLf);
    EXPECT_FALSE(s.Status.isEmpty());
    EXPECT_EQ(s.OpenCol, 0);
}

TEST_F(WordPaletteTest, AddKeepsTheInputAndRefusesAnEmptyOne)
{
    FormL_Load(d, s);
    // The word goes to the given list, and an empty input adds nothing.
    FormL_CmdAdd(s, 2, QStringLiteral("第1コート"));
    FormL_CmdAdd(s, 2, QString());
    EXPECT_EQ(list(2), QStringList{QStringLiteral("第1コート")});
    EXPECT_TRUE(list(1).isEmpty());
}

TEST_F(WordPaletteTest, DeleteAsksForTheSelectedWordsOfAllLists)
{
    words({{1, "a"}, {1, "b"}, {1, "c"}, {3, "x"}});
    FormL_Load(d, s);
    ScriptedUi ui;
    // With no selection the method returns false without asking.
    EXPECT_FALSE(FormL_CmdDel(s));   // nothing selected: no question
    FormL_ListClick(s, 1, 0);
    FormL_ListClick(s, 1, 2);
    FormL_ListClick(s, 3, 0);
    // The drag button is refreshed here before its state is read.
    DragButton_Refresh(s);
    EXPECT_TRUE(s.CmdDragEnabled);
    // The count of 3 spans lists 1 and 3; No keeps every word, Yes removes a, c and x and disables
    // drag.
    ui.ExpectMsgBox(QStringLiteral("現在選択中の3件を削除しますが、よろしいですか？"), MsgResult::No);
    EXPECT_FALSE(FormL_CmdDel(s));
    EXPECT_EQ(list(1).size(), 3);
    ui.ExpectMsgBox(QStringLiteral("現在選択中の3件を削除しますが、よろしいですか？"), MsgResult::Yes);
    EXPECT_TRUE(FormL_CmdDel(s));
    EXPECT_EQ(list(1), QStringList{"b"});
    EXPECT_TRUE(list(3).isEmpty());
    EXPECT_FALSE(s.CmdDragEnabled);
}

TEST_F(WordPaletteTest, ExclusiveSelectionKeepsOnlyTheCurrentWordOfItsList)
{
    words({{1, "a"}, {1, "b"}, {2, "m"}, {3, "x"}});
    FormL_Load(d, s);
    FormL_ListClick(s, 2, 0);
    FormL_ListClick(s, 3, 0);
    FormL_ListClick(s, 1, 0);
    FormL_ListMouseUp(s, 1);
    // Turning exclusive on is also stored in the document as "1".
    FormL_ChkExclusiveClick(d, s, true);
    EXPECT_EQ(d.Sv.Exclusive, "1");
    // Under exclusive selection the new current word replaces the old selection in list 1 only;
    // lists 2 and 3 keep theirs.
    FormL_ListClick(s, 1, 1);
    FormL_ListMouseUp(s, 1);
    EXPECT_EQ(sel(1), (std::vector<bool>{false, true}));
    EXPECT_EQ(sel(2), std::vector<bool>{true});
    EXPECT_EQ(sel(3), std::vector<bool>{true});
    // Clicking the selected word again leaves the list without a selection.
    FormL_ListClick(s, 1, 1);
    FormL_ListMouseUp(s, 1);
    EXPECT_EQ(sel(1), (std::vector<bool>{false, false}));
    // Drag stays enabled because lists 2 and 3 still hold selections.
    EXPECT_TRUE(s.CmdDragEnabled);

    FormL_CmdRelease(s);
    EXPECT_EQ(FormL_SelectedCount(s), 0);
    EXPECT_FALSE(s.CmdDragEnabled);
    FormL_CmdSelect(s);
    // Select marks all 4 words in the three lists.
    EXPECT_EQ(FormL_SelectedCount(s), 4);
    EXPECT_TRUE(s.CmdDragEnabled);
}

TEST_F(WordPaletteTest, SortingIsOrdinalAndClearsTheSelection)
{
    words({{1, "b"}, {1, "B"}, {1, "a"}, {1, "ab"}, {1, "Ａ"}});
    FormL_Load(d, s);
    FormL_CmdSelect(s);
    FormL_Sort(s, 1, true);
    // Ordinal order compares code units, so B (0x42) comes before a (0x61), and the full-width Ａ
    // (U+FF21) comes last; the descending sort is the exact reverse.
    EXPECT_EQ(list(1), (QStringList{"B", "a", "ab", "b", "Ａ"}));
    EXPECT_EQ(FormL_SelectedCount(s), 0);
    EXPECT_FALSE(s.CmdDragEnabled);
    FormL_Sort(s, 1, false);
    EXPECT_EQ(list(1), (QStringList{"Ａ", "b", "ab", "a", "B"}));
}

TEST_F(WordPaletteTest, PressesOfferTheMenuOrTheMoveDrag)
{
    words({{1, "a"}, {1, "b"}});
    FormL_Load(d, s);
    // The fourth argument is a modifier mask in which, per the comment below, 5 adds Shift to
    // Alt's 4; pressing with button 2 on an empty list gives only the paste menu and records that
    // list in PopupCol.
    EXPECT_EQ(FormL_ListMouseDown(s, 2, 2, 0), ListPress::MenuPasteOnly);
    EXPECT_EQ(s.PopupCol, 2);
    EXPECT_EQ(FormL_ListMouseDown(s, 2, 1, 4), ListPress::None);
    EXPECT_EQ(FormL_ListMouseDown(s, 1, 2, 0), ListPress::Menu);
    FormL_ListClick(s, 1, 1);   // current and selected
    // A drag needs button 1, Alt alone and a current word that is also selected; a second click on
    // the same word clears its selection, which blocks the drag.
    EXPECT_EQ(FormL_ListMouseDown(s, 1, 1, 4), ListPress::Drag);
    EXPECT_EQ(FormL_ListMouseDown(s, 1, 1, 0), ListPress::None);
    EXPECT_EQ(FormL_ListMouseDown(s, 1, 1, 5), ListPress::None);   // Alt with Shift
    FormL_ListClick(s, 1, 1);                                      // current, not selected
    EXPECT_EQ(FormL_ListMouseDown(s, 1, 1, 4), ListPress::None);

    // Pasted text stays one word, newline included, rather than being split into lines.
    FormL_Paste(s, 2, QStringLiteral("10:00\n第2コート"));
    EXPECT_EQ(list(2), QStringList{QStringLiteral("10:00\n第2コート")});
}

TEST_F(WordPaletteTest, WordsMoveBetweenListsAndBackToTheInputBox)
{
    words({{1, "a"}, {1, "b"}, {3, "x"}});
    FormL_Load(d, s);
    FormL_ListClick(s, 1, 0);
    FormL_ListClick(s, 1, 1);
    // A move to the same list is refused; otherwise only the current word moves, to the end of the
    // target list, and a stays selected.
    EXPECT_FALSE(FormL_MoveWord(s, 1, 1));
    EXPECT_TRUE(FormL_MoveWord(s, 1, 3));   // the current word alone
    EXPECT_EQ(list(1), QStringList{"a"});
    EXPECT_EQ(list(3), (QStringList{"x", "b"}));
    EXPECT_EQ(sel(1), std::vector<bool>{true});
    EXPECT_FALSE(FormL_MoveWord(s, 1, 2));   // no current word left
    FormL_ListClick(s, 3, 0);
    // Taking a word removes the current word of list 3 and returns it.
    EXPECT_EQ(FormL_TakeWord(s, 3), std::optional<QString>("x"));
    EXPECT_EQ(list(3), QStringList{"b"});
}

TEST_F(WordPaletteTest, TheChoiceJoinsSelectedWordsByTheSetting)
{
    words({{1, "A"}, {1, "B"}, {2, ""}, {3, "C"}});
    FormL_Load(d, s);
    FormL_ListClick(s, 1, 0);
    FormL_ListClick(s, 1, 1);
    FormL_ListClick(s, 2, 0);
    FormL_ListClick(s, 3, 0);
    s.P.Option = 5;
    // Selected words are joined in list order with newlines, and the empty word from list 2 adds
    // nothing; the placement option passes through unchanged.
    EXPECT_EQ(WordPalette_Text(FormL_Choice(d, s)), QStringLiteral("A\nB\nC"));
    EXPECT_EQ(FormL_Choice(d, s).Option, 5);
    FormL_ChkNoLfClick(d, s, true);
    EXPECT_EQ(d.Sv.NoLf, "1");
    // With the no-line-feed setting, which is also stored as "1", the words are joined by spaces.
    EXPECT_EQ(WordPalette_Text(FormL_Choice(d, s)), QStringLiteral("A B C"));
    FormL_CmdRelease(s);
    FormL_ListClick(s, 2, 0);
    EXPECT_TRUE(WordPalette_Text(FormL_Choice(d, s)).isEmpty());
}

TEST_F(WordPaletteTest, FontGoesToTheWordCategoryWithoutAnUndoStep)
{
    FormL_Load(d, s);
    ScriptedUi ui;
    const auto before = d.Counts.CatStyle[7];
    ui.ExpectFont(std::nullopt);
    // A cancelled font dialog returns false and leaves CatStyle[7] as it was.
    EXPECT_FALSE(FormL_CmdFont(d, s));
    EXPECT_EQ(d.Counts.CatStyle[7], before);
    FontSpec f;
    f.Name = QStringLiteral("ＭＳ ゴシック");
    f.Size = 14;
    ui.ExpectFont(f);
    EXPECT_TRUE(FormL_CmdFont(d, s));
    const Integer n = d.Counts.CatStyle[7];
    // The chosen font becomes an entry of the font table, which CatStyle[7] then names, and
    // Modified staying 0 shows the change is not recorded as an edit.
    ASSERT_TRUE(List_Has(d.FontTable, d.Counts.FontCount, n));
    EXPECT_EQ(d.FontTable[size_t(n)].Name, f.Name);
    EXPECT_EQ(d.FontTable[size_t(n)].Size, 14);
    EXPECT_EQ(d.Modified, 0);
}
