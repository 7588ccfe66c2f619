// The coordinates dialog's logic: the sorted list of the selection's
// coordinates, the refused entry, and one coordinate given to texts,
// pictures, added lines and frames.
#include "layout/LayoutFixture.h"

#include "dialogs/Coordinates.h"
#include "layout/Roster.h"
#include "model/Indexes.h"
#include "model/Undo.h"

#include "../support/ScriptedUi.h"

namespace {

// Each test opens an undo history, counts redraws and closes the history on teardown.
class CoordinatesTest : public LayoutTest {
protected:
    ScriptedUi ui;
    Form5State s;
    int redraws = 0;

    CoordinatesTest()
    {
        EXPECT_TRUE(Undo_Init(d));
        d.Hooks.Page_Redraw = [this] { ++redraws; };
    }
    ~CoordinatesTest() override { Undo_Close(d); }

    // Selects an element; the entry holds the position given (the element's
    // own may have moved since).
    void select(const QString& kind, int n, Single x, Single y)
    {
        // List_Append grows SelList together with SelCount. X and Y here order the list; they are
        // not the element's own position.
        SelEntry* e = List_Append(d.SelList, d.SelCount);
        e->Kind = kind;
        e->ElemNo = Integer(n);
        e->X = x;
        e->Y = y;
    }

    TextItem& text(std::vector<TextItem>& list, int k, const QString& kind, Single x, Single y)
    {
        // The position is set after addText so that each test picks it.
        TextItem& t = addText(list, k, kind, 0, QStringLiteral("字"));
        t.X = x;
        t.Y = y;
        return t;
    }

    QString lastCaption() const { return d.Undo.UndoCaption[size_t(d.Undo.UndoCount)]; }
};

}   // namespace

TEST_F(CoordinatesTest, ListShowsTheElementsSortedByTheirSelectedPositions)
{
    text(d.CwItem, 7, "CW", 567, 100);        // 10 mm
    text(d.CtItem, 6, "CT", 564.732f, 200);   // 9.96 mm
    text(d.ToItem, 3, "TY", 1134, 300);
    text(d.TmItem, 10, "BT", 1134, 400);   // the same X: both listed
    select("TY", 1, 3000, 30);
    select("CW", 1, 1000, 10);
    select("BT", 1, 3000, 40);
    select("CT", 1, 2000, 20);
    select("LJ", 1, 0, 0);   // a kind the dialog does not move

    // The list shows each element's own X in mm to one decimal, ordered by the selected X. CW at
    // 567 twips shows 10.0 and CT at 564.732 twips (9.96 mm) also 10.0. TY and BT at 1134 show
    // 20.0, and LJ is left out.
    d.CoordAxis = "X";
    Form5_Load(d, s);
    EXPECT_EQ(s.Caption, QStringLiteral("X座標ﾌﾟﾛﾊﾟﾃｨ"));
    EXPECT_EQ(s.Label2, QStringLiteral("選択中のX座標(mm)"));
    EXPECT_EQ(s.List1, (QStringList{"10.0", "10.0", "20.0", "20.0"}));
    EXPECT_TRUE(s.Text1.isEmpty());
    // Clicking list row 1 copies that entry into Text1.
    Form5_List1Click(s, 1);
    EXPECT_EQ(s.Text1, "10.0");

    d.CoordAxis = "y";   // anything but "X" is the Y axis
    Form5_Load(d, s);
    EXPECT_EQ(s.Caption, QStringLiteral("Y座標ﾌﾟﾛﾊﾟﾃｨ"));
    // On Y the order is again by selected position, 10 to 40. The elements' 100, 200, 300 and 400
    // twips show as 1.8, 3.5, 5.3 and 7.1 mm.
    EXPECT_EQ(s.List1, (QStringList{"1.8", "3.5", "5.3", "7.1"}));
}

TEST_F(CoordinatesTest, PickingAListedCoordinateLeavesItsElementInPlace)
{
    text(d.CwItem, 7, "CW", 567, 100);
    text(d.CtItem, 6, "CT", 1134, 200);
    select("CW", 1, 567, 100);
    select("CT", 1, 1134, 200);
    d.CoordAxis = "X";
    Form5_Load(d, s);
    // Row 0 reads 10.0, which OK turns back into 567 twips. The CW text stays at 567 and the CT
    // text moves from 1134 to 567.
    Form5_List1Click(s, 0);
    ASSERT_EQ(s.Text1, "10.0");
    ASSERT_TRUE(Form5_CmdOK(d, s));
    EXPECT_FLOAT_EQ(d.CwItem[1].X, 567);
    EXPECT_FLOAT_EQ(d.CtItem[1].X, 567);
}

TEST_F(CoordinatesTest, OKWithoutANumberChangesNothing)
{
    text(d.CwItem, 7, "CW", 567, 100);
    select("CW", 1, 567, 100);
    d.CoordAxis = "X";
    // Empty, letters and a number with a unit are all refused. Each brings the message, puts focus
    // on field 1 and returns false, with no move, no undo step and no redraw.
    for (const char* typed : {"", "abc", "1mm"}) {
        Form5_Load(d, s);
        s.Text1 = QString::fromUtf8(typed);
        ui.ExpectMsgBox(QStringLiteral("数字を入力して下さい"), MsgResult::OK);
        EXPECT_FALSE(Form5_CmdOK(d, s)) << typed;
        EXPECT_EQ(s.Focus, 1);
    }
    EXPECT_FLOAT_EQ(d.CwItem[1].X, 567);
    EXPECT_EQ(d.Undo.UndoCount, 0);
    EXPECT_EQ(redraws, 0);
}

TEST_F(CoordinatesTest, EveryElementTakesTheCoordinateOnItsAxisAlone)
{
    struct Case {
        const char* axis;
        const char* typed;
        Single twips;
    };
    for (const Case& c :
        {Case{"X", "0", 0}, Case{"Y", "-5", Single(-5 * 56.7)}, Case{"X", "12.5", Single(12.5 * 56.7)}}) {
        // Each case rebuilds the document so that no case sees another's moves. The undo history
        // is closed before the rebuild and reopened after it.
        Undo_Close(d);
        d = Document{};
        Doc_InitDefaults(d);
        d.MeasurePic = &fm;
        ASSERT_TRUE(Undo_Init(d));
        d.Hooks.Page_Redraw = [this] { ++redraws; };
        text(d.CwItem, 7, "CW", 100, 200);
        text(d.TpItem, 5, "TP", 300, 400);
        PictureItem* p = List_Append(d.PicItem, d.Counts.PictureCount);
        *p = PictureItem{.No = 1, .Kind = "P ", .X = 500, .Y = 600, .W = 700, .H = 800};
        LineItem* l = List_Append(d.L5Item, d.Counts.LineCounts[5]);
        l->X = 900;
        l->Y = 1000;
        l->dX = 1100;
        l->dY = -1200;
        // One element each of CW text, TP text, picture and added line. Their selected positions
        // are zero, since OK uses only the typed value.
        select("CW", 1, 0, 0);
        select("TP", 1, 0, 0);
        select("P ", 1, 0, 0);
        select("L5", 1, 0, 0);
        d.CoordAxis = c.axis;
        Form5_Load(d, s);
        s.Text1 = c.typed;
        // Typed mm are multiplied by 56.7, so "-5" gives -283.5 twips and "12.5" gives 708.75.
        // Only the chosen axis changes; the picture keeps W and H, and the line keeps dX and dY.
        ASSERT_TRUE(Form5_CmdOK(d, s));
        const bool x = QString(c.axis) == "X";
        EXPECT_NEAR(d.CwItem[1].X, x ? c.twips : 100, kTol);
        EXPECT_NEAR(d.CwItem[1].Y, x ? 200 : c.twips, kTol);
        EXPECT_NEAR(d.TpItem[1].X, x ? c.twips : 300, kTol);
        EXPECT_NEAR(d.PicItem[1].X, x ? c.twips : 500, kTol);
        EXPECT_NEAR(d.PicItem[1].Y, x ? 600 : c.twips, kTol);
        EXPECT_FLOAT_EQ(d.PicItem[1].W, 700);   // sizes and extents stay
        EXPECT_FLOAT_EQ(d.PicItem[1].H, 800);
        EXPECT_NEAR(d.L5Item[1].X, x ? c.twips : 900, kTol);
        EXPECT_NEAR(d.L5Item[1].Y, x ? 1000 : c.twips, kTol);
        EXPECT_FLOAT_EQ(d.L5Item[1].dX, 1100);
        EXPECT_FLOAT_EQ(d.L5Item[1].dY, -1200);
        // The undo caption is the axis letter followed by a fixed text.
        EXPECT_EQ(lastCaption(), QString(c.axis) + QStringLiteral("座標揃え"));
    }
}

TEST_F(CoordinatesTest, AFrameMovesWithItsNames)
{
    const int w = addFrame({.x = 1000, .y = 2000, .w = 10000, .h = 8000, .entries = 4});
    d.CurWaku = Integer(w);
    Roster_Redim(d, 4);
    Roster_ToWaku(d, w, w, w);
    const TextItem& name = d.NameItem[size_t(d.NameIndex.Get(w, 2, ColNN))];
    const Single nameX = name.X, nameY = name.Y;
    select("GW", w, 1000, 2000);
    d.CoordAxis = "X";
    Form5_Load(d, s);
    // The frame's X of 1000 twips is listed as 17.6 mm (1000 / 56.7 = 17.64).
    EXPECT_EQ(s.List1, QStringList{"17.6"});
    s.Text1 = "40";   // 2268 twips
    ASSERT_TRUE(Form5_CmdOK(d, s));
    EXPECT_NEAR(d.Waku[size_t(w)].X, 2268, kTol);
    EXPECT_NEAR(d.Waku[size_t(w)].Y, 2000, kTol);
    const TextItem& moved = d.NameItem[size_t(d.NameIndex.Get(w, 2, ColNN))];
    // The frame moves by 2268 − 1000 = 1268 twips, and its name text moves by the same amount with
    // Y unchanged; one redraw.
    EXPECT_NEAR(moved.X, nameX + 1268, kTol);
    EXPECT_NEAR(moved.Y, nameY, kTol);
    EXPECT_EQ(redraws, 1);
}
