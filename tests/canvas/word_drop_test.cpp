// Words from the word palette dropped on a match (fastened to its slot) or
// beside every line (standing at the drop point), and schedule texts
// exchanged by an Alt drag.
#include "../layout/AnchorFixture.h"

#include "canvas/Drop.h"
#include "canvas/Press.h"
#include "canvas/WordDrop.h"
#include "layout/TextAnchor.h"
#include "model/Undo.h"

class WordDropTest : public AnchorDoc {
protected:
    void SetUp() override
    {
        AnchorDoc::SetUp();
        d.Hooks.Page_Redraw = [this] { ++redraws; };
        d.Hooks.Text_Draw = [this](TextItem& t) { drawn << t.Text; };
        d.Counts.CatStyle[7] = 3;
    }
    void TearDown() override { Undo_Close(d); }

    static WordPalette palette(const QString& noLf = "0", int option = 2)
    {
        WordPalette p;
        p.Words = {QStringList{"w1", "", "x1"}, QStringList{"w2"}, QStringList{"w3", "w4"}};
        p.Selected = {std::vector<bool>{true, true, false}, {false}, {true}};
        p.NoLf = noLf;
        p.Option = option;
        return p;
    }
    bool drop(const WordPalette& p, Single x, Single y)
    {
        return 用紙_DragDrop(d, DragSource::CmdDrag, x, y, DropData{.Words = &p});
    }
    TextItem& schedule(Single x, Single y, const QString& text)
    {
        TextItem* t = List_Append(d.ToItem, d.Counts.KindCounts[3]);
        t->No = d.Counts.KindCounts[3];
        t->Kind = "TY";
        t->Page = 1;
        t->Waku = 1;
        t->Dir = "H";
        t->Text = text;
        t->X = x;
        t->Y = y;
        t->W = 400;
        t->H = 200;
        t->ScheduleNo = t->No;
        return *t;
    }
    int undoSteps() const { return d.Undo.UndoCount; }
    QString lastCaption() const { return d.Undo.UndoCaption[size_t(d.Undo.UndoCount)]; }

    int redraws = 0;
    QStringList drawn;
};

TEST_F(WordDropTest, TheChosenWordsJoinColumnByColumnSkippingBlanks)
{
    EXPECT_EQ(WordPalette_Text(palette("0")), "w1\nw3");
    EXPECT_EQ(WordPalette_Text(palette("1")), "w1 w3");
    WordPalette none = palette();
    none.Selected = {std::vector<bool>{false, true, false}, {}, {}};   // a blank item only
    EXPECT_EQ(WordPalette_Text(none), "");

    listBracket();
    EXPECT_FALSE(drop(none, 2500, 1700));
    EXPECT_EQ(d.Counts.KindCounts[7], 0);
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_FALSE(用紙_DragDrop(d, DragSource::CmdDrag, 2500, 1700));   // no palette: nothing
}

TEST_F(WordDropTest, AWordOnAMatchIsFastenedToItsSlotAndBesideEveryLineStandsAtThePoint)
{
    listBracket();   // round 2 between rows 1 and 2 at (2500, 1700)
    ASSERT_TRUE(drop(palette(), 2500, 1700));
    ASSERT_EQ(d.Counts.KindCounts[7], 1);
    const TextItem& w = d.CwItem[1];
    EXPECT_EQ(w.No, 1);
    EXPECT_EQ(w.Kind, "CW");
    EXPECT_EQ(w.Dir, "H");
    EXPECT_EQ(w.State, "0");
    EXPECT_EQ(w.Placement, "2");
    EXPECT_EQ(w.Text, "w1\nw3");
    EXPECT_EQ(w.Waku, 1);
    EXPECT_EQ(w.Page, 1);
    EXPECT_EQ(w.FontNo, 3);
    EXPECT_EQ(w.Round, 1);   // one less than the slot's round
    EXPECT_EQ(w.Side, "L");
    EXPECT_EQ(w.PairNo, 1);
    EXPECT_EQ(w.Row, 1);
    EXPECT_EQ(w.Link, 1);
    EXPECT_TRUE(w.Relative.isEmpty());
    EXPECT_GT(w.W, 0);
    TextItem anchored = w;
    anchored.X = anchored.Y = 0;
    Text_Anchor(d, anchored, 1);
    EXPECT_FLOAT_EQ(w.X, anchored.X);
    EXPECT_FLOAT_EQ(w.Y, anchored.Y);
    EXPECT_EQ(drawn, QStringList{"w1\nw3"});   // drawn at once, the page not again
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(lastCaption(), "試合場所・時間の入力");

    WordPalette free = palette("1", -1);
    ASSERT_TRUE(drop(free, 2500, 2500));   // between the matches
    const TextItem& v = d.CwItem[2];
    EXPECT_FLOAT_EQ(v.X, 2500);
    EXPECT_FLOAT_EQ(v.Y, 2500);
    EXPECT_EQ(v.Round, 0);
    EXPECT_EQ(v.Text, "w1 w3");
    EXPECT_EQ(v.Placement, "");   // no option chosen: as a new record has it
    EXPECT_EQ(undoSteps(), 2);
}

TEST_F(WordDropTest, WithoutACurrentFrameAWordStandsOnThePageShown)
{
    listBracket();
    d.Counts.PageCount = 2;
    d.CurPage = 2;
    d.CurWaku = 0;
    ASSERT_TRUE(drop(palette(), 2500, 1700));
    EXPECT_EQ(d.CwItem[1].Page, 2);
    EXPECT_EQ(d.CwItem[1].Waku, 0);
    EXPECT_FLOAT_EQ(d.CwItem[1].X, 2500);
}

TEST_F(WordDropTest, AScheduleDraggedWithAltGivesOrExchangesItsText)
{
    addWaku("2", 0, 0, 9000, 9000);
    schedule(1000, 1000, "第1コート");
    schedule(3000, 1000, "");
    schedule(3000, 3000, "第2コート");
    CanvasMenus m;
    auto altDrag = [&](Single fx, Single fy, Single tx, Single ty) {
        EXPECT_EQ(用紙_MouseDown(d, m, 1, 4, fx, fy).Drag, DragSource::Unt);
        EXPECT_EQ(d.Canvas.DragMode, "MTY");
        return 用紙_DragDrop(d, DragSource::Unt, tx, ty);
    };
    ASSERT_TRUE(altDrag(1100, 1100, 3100, 1100));   // onto the empty one: copied
    EXPECT_EQ(d.ToItem[1].Text, "第1コート");
    EXPECT_EQ(d.ToItem[2].Text, "第1コート");
    EXPECT_FLOAT_EQ(d.ToItem[1].X, 1000);   // places stay
    EXPECT_FLOAT_EQ(d.ToItem[2].X, 3000);
    EXPECT_EQ(lastCaption(), "移動");
    ASSERT_TRUE(altDrag(1100, 1100, 3100, 3100));   // onto a filled one: exchanged
    EXPECT_EQ(d.ToItem[1].Text, "第2コート");
    EXPECT_EQ(d.ToItem[3].Text, "第1コート");
    EXPECT_EQ(d.ToItem[3].ScheduleNo, 3);
    EXPECT_EQ(undoSteps(), 2);
    EXPECT_EQ(redraws, 2);
    // Onto no schedule text: nothing changes, yet the step is recorded.
    ASSERT_TRUE(altDrag(1100, 1100, 6000, 6000));
    EXPECT_EQ(d.ToItem[1].Text, "第2コート");
    EXPECT_EQ(undoSteps(), 3);
    // Let go at the press point: nothing at all.
    EXPECT_FALSE(altDrag(1100, 1100, 1100, 1100));
    EXPECT_EQ(undoSteps(), 3);
}
