// The page redraw, the frame image and printing by page list and copies.
#include "RenderFixture.h"
#include "render/Redraw.h"
#include "render/ViewSize.h"

#include <gtest/gtest.h>

using rfx::RenderDoc;

namespace {

// One frame on page 1 with a name box, a name, a comment, a bracket line, a
// winner box and text; a comment on page 2.
struct PageDoc {
    // r.d is the document the tests change and r.s the surface whose recorded Ops, scales and
    // printer settings they inspect afterwards.
    RenderDoc r;
    // Index of the single frame, added on page 1; the redraw test expects it to become d.CurWaku.
    Integer f;
    // Collects every key the status-bar hook receives, in order; one redraw of page 1 is expected
    // to leave exactly {"1"}.
    QStringList status;
    PageDoc()
    {
        Document& d = r.d;
        d.Counts.PageCount = 2;
        f = fx::AddWaku(d, 1);
        WakuRec& w = d.Waku[size_t(f)];
        w.X = 1000;
        w.Y = 1000;
        w.Width = 4000;
        w.Height = 3000;
        w.BackColor = 0xFFFFFF;
        w.EntryCount = 1;
        // The name index must be sized for frame f's one entry before the Set below stores text 1
        // as that entry's name.
        d.NameIndex.Redim({f, 1, 5});
        const Integer line = r.AddLineStyle(0, 0, 1);
        const Integer box = r.AddBoxStyle(1, 0, 1, 1, 0);
        r.Line(3, 1000, 1000, 800, 300, box, 1, f);
        r.Text(1, "NN", "山田", 1000, 1050, 800, 200, 1, 1, f);
        d.NameIndex.Set(Integer(1), f, 1, 2);
        r.Text(6, "CT", "Cup", 1000, 4500, 600, 200, 1, 1, f);
        // This comment is on page 2, so the page redraw must leave it out while the frame picture,
        // which draws the frame's texts of every page, shows it.
        r.Text(6, "CT", "P2", 0, 0, 600, 200, 1, 2, f);
        r.Line(1, 1800, 1150, 600, 0, line, 1, f);
        r.Line(2, 2400, 1000, 800, 300, box, 1, f);
        r.Text(2, "TV", "優", 2400, 1050, 800, 200, 1, 1, f);
        // The hook captures this, so a PageDoc must stay where it was built; a copy would still
        // send keys to the original's list.
        d.Hooks.StatusBar_Set = [this](const QString& k) { status << k; };
    }
    // Index of the first recorded operation of a kind whose text is t (or any).
    int IndexOf(DrawOp::Kind k, const QString& t = QString()) const
    {
        // Returns the first match, so the ordering checks compare where each kind first appears;
        // -1 when absent, which is why the marker index is asserted before use.
        for (size_t i = 0; i < r.s.Ops.size(); ++i)
            if (r.s.Ops[i].kind == k && (t.isEmpty() || r.s.Ops[i].text == t)) return int(i);
        return -1;
    }
};

}   // namespace

TEST(PageRedraw, DrawsTheListsInOrderAndPutsTheMarkerOnTheCurrentFrame)
{
    PageDoc t;
    Document& d = t.r.d;
    d.View.ContainerHeight = 100;
    d.View.ContainerWidth = 100;
    // With a 100 × 100 container the page is larger than the view, so the vertical scroll value of
    // 30 can stand; the redraw keeps it, and the paper's Top of -30 follows from it.
    View_SetSize(d);
    d.View.VScroll1.Value = 30;
    // A non-empty search text makes the redraw draw a filled yellow-cyan marker first; the next
    // test shows that an empty one draws none.
    Page_Redraw(d, t.r.s, "cup");
    EXPECT_EQ(t.r.s.Ops.front().kind, DrawOp::Cls);
    const int mark = t.IndexOf(DrawOp::FilledBox);
    const int nameBox = t.IndexOf(DrawOp::Box);
    const int name = t.IndexOf(DrawOp::Text, "山");
    const int comment = t.IndexOf(DrawOp::Text, "C");
    const int line = t.IndexOf(DrawOp::Line);
    const int winner = t.IndexOf(DrawOp::Text, "優");
    ASSERT_GE(mark, 0);
    EXPECT_EQ(t.r.s.Ops[size_t(mark)].color, 0x00FFFF);
    EXPECT_LT(mark, nameBox);
    EXPECT_LT(nameBox, name);
    EXPECT_LT(name, comment);
    EXPECT_LT(comment, line);
    EXPECT_LT(line, winner);
    EXPECT_EQ(t.IndexOf(DrawOp::Text, "P"), -1);   // page 2 is not drawn
    EXPECT_EQ(d.CurWaku, t.f);                     // the first live frame became current
    EXPECT_TRUE(d.View.WakuMarker.Visible);
    EXPECT_FLOAT_EQ(d.View.WakuMarker.Left, 1000);
    EXPECT_TRUE(d.View.Handles[8].Visible);
    // 4950 lies 50 twips left of the frame's right edge at 1000 + 4000.
    EXPECT_FLOAT_EQ(d.View.Handles[8].Left, 4950);
    EXPECT_EQ(d.View.VScroll1.Value, 30);   // the vertical position is kept
    EXPECT_DOUBLE_EQ(d.View.用紙.Top, -30);
    // One page-number text for each of the two pages.
    EXPECT_EQ(d.Counts.KindCounts[8], 2);   // page numbers made again
    EXPECT_EQ(t.status, QStringList{"1"});
    EXPECT_TRUE(t.r.s.FontTransparent);
}

TEST(PageRedraw, WithoutSearchTextNoMarks)
{
    PageDoc t;
    Page_Redraw(t.r.d, t.r.s, "");
    EXPECT_EQ(t.IndexOf(DrawOp::FilledBox), -1);
}

TEST(RenderToPicture, DrawsTheCurrentFramesElementsInItsRectangle)
{
    PageDoc t;
    Document& d = t.r.d;
    d.CurWaku = t.f;
    d.Counts.Zoom = 200;
    d.View.用紙.BackColor = 0xEEEEEE;
    Page_RenderToPicture(d, t.r.s);
    EXPECT_DOUBLE_EQ(t.r.s.ScaleLeft(), 1000);
    EXPECT_DOUBLE_EQ(t.r.s.ScaleWidth(), 4000);
    // 8000 is the frame width 4000 at the 200 % zoom, while the scale stays on the frame's own
    // rectangle.
    EXPECT_DOUBLE_EQ(t.r.s.OuterWidth(), 8000);
    EXPECT_EQ(t.r.s.BackColor(), 0xEEEEEE);
    EXPECT_NE(t.IndexOf(DrawOp::Text, "P"), -1);   // the frame's texts of every page
    EXPECT_EQ(t.IndexOf(DrawOp::Picture), -1);
}

TEST(PrintSelectPages, PageListGrammar)
{
    struct Case {
        QString list;
        int pages;
        std::vector<int> want;
    };
    // "5-3" selects nothing, "3-" and "-3" select just 3, "2-4-6" spans 2 to 6, "2-9" stops at the
    // page count 3, "0-1" has no page 0, and empty pieces between commas are skipped.
    const std::vector<Case> cases = {
        {"1,3-5", 6, {1, 3, 4, 5}},
        {"5-3", 6, {}},
        {"4,2", 6, {2, 4}},
        {"3-", 6, {3}},
        {"-3", 6, {3}},
        {"2-4-6", 6, {2, 3, 4, 5, 6}},
        {"2-9", 3, {2, 3}},
        {",,2,", 3, {2}},
        {"0-1", 3, {1}},
        {"", 3, {}},
    };
    for (const Case& c : cases) {
        Document d;
        d.Counts.PageCount = Integer(c.pages);
        d.PrintRangeOpt = 2;
        d.PrintPages = c.list;
        const std::vector<bool> sel = Print_SelectPages(d);
        std::vector<int> got;
        // Index 0 of the selection is never a page; the vector holds page count + 1 flags.
        for (size_t p = 1; p < sel.size(); ++p)
            if (sel[p]) got.push_back(int(p));
        EXPECT_EQ(got, c.want) << c.list.toStdString();
    }
    Document d;
    d.Counts.PageCount = 3;
    // Range option 1 selects all pages and ignores the list.
    d.PrintRangeOpt = 1;
    d.PrintPages = "2";
    EXPECT_EQ(Print_SelectPages(d), (std::vector<bool>{false, true, true, true}));
}

TEST(PagesPrint, CopiesRepeatThePagesCollatedAndTheColourModeIsRestored)
{
    PageDoc t;
    Document& d = t.r.d;
    t.r.s.Printer = true;
    t.r.s.Colour = 2;
    d.PrintRangeOpt = 1;
    d.PrintCopies = 3;
    d.PrintColorOpt = 1;
    // Six pages: two pages times three copies, collated, with five page breaks between them in one
    // job.
    EXPECT_EQ(Pages_Print(d, t.r.s), 6);
    EXPECT_EQ(t.r.s.Of(DrawOp::NewPage).size(), 5u);
    EXPECT_EQ(t.r.s.Of(DrawOp::EndDoc).size(), 1u);
    EXPECT_EQ(t.r.s.ColourModesSet, (std::vector<int>{1, 2}));   // the job in monochrome, then restored
    EXPECT_EQ(t.r.s.Copies, 1);
    EXPECT_DOUBLE_EQ(t.r.s.ScaleHeight(), 16836 + 10);
    // pages in order: page 1's comment before page 2's, three times
    QString order;
    for (const DrawOp& o : t.r.s.Ops)
        if (o.kind == DrawOp::Text && (o.text == "C" || o.text == "P")) order += o.text;
    EXPECT_EQ(order, "CPCPCP");
}

TEST(PagesPrint, AListWithoutAnExistingPageStartsNoJob)
{
    PageDoc t;
    t.r.s.Printer = true;
    t.r.d.PrintRangeOpt = 2;
    t.r.d.PrintPages = "7-9";
    // "7-9" names no page of a two-page document, so nothing is drawn at all.
    EXPECT_EQ(Pages_Print(t.r.d, t.r.s), 0);
    EXPECT_TRUE(t.r.s.Ops.empty());
}
