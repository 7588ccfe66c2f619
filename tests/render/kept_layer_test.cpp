// The page picture keeps what lies under the lines from one redraw to the
// next: whatever a redraw takes from what it kept (the whole layer, or the
// layer with a round's scores drawn over it), the page must be pixel for pixel
// the page drawn afresh.
#include "bench/BigBracket.h"
#include "platform/PainterSurface_qt.h"
#include "render/Redraw.h"
#include "results/ResultCommit.h"
#include "results/ResultEdit.h"
#include "results/ResultWindow.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The page drawn on a picture that keeps nothing.
QImage Afresh(Document& d)
{
    PainterSurface fresh(15);
    Page_Redraw(d, fresh, QString());
    return fresh.Image().copy();
}

// Every match of the shown round decided for its first entrant, 2 to 1.
void DecideRound(Form8State& s)
{
    for (int row = 1; row < s.Grid.Rows(); ++row) {
        if (s.RowEntrantCount[size_t(row)] < 2) continue;
        s.Grid.SetText(row, 3, QStringLiteral("*"));
        s.Grid.SetText(row, 4, QStringLiteral("2"));
        s.Grid.SetText(row, 8, QStringLiteral("1"));
    }
    s.updtF = true;
}

}   // namespace

TEST(KeptLayer, EveryRedrawLooksAsTheSamePageDrawnAfresh)
{
    BigBracket b(64, true, 1);
    Document& d = b.d;
    PainterSurface page(15);
    page.KeepBaseLayer = true;
    d.Hooks.Page_Redraw = nullptr;   // each step's redraw is the first after the change
    int step = 0;
    const auto check = [&](const char* what, PainterSurface::LayerCounts expected) {
        SCOPED_TRACE(what);
        page.Layers = {};
        Page_Redraw(d, page, QString());
        EXPECT_EQ(page.Layers.drawn, expected.drawn);
        EXPECT_EQ(page.Layers.kept, expected.kept);
        EXPECT_EQ(page.Layers.added, expected.added);
        const QImage kept = page.Image(), fresh = Afresh(d);
        ASSERT_EQ(kept.size(), fresh.size());
        if (kept != fresh) {
            kept.save(QDir::current().filePath(QString("kept_layer_%1.png").arg(step)));
            fresh.save(QDir::current().filePath(QString("kept_layer_%1_fresh.png").arg(step)));
            ADD_FAILURE() << "the page differs from the page drawn afresh";
        }
        ++step;
    };
    check("the first drawing", {1, 0, 0});
    check("drawn again unchanged", {0, 1, 0});

    // A round's results: winner lines above the layer, scores added to it.
    Form8State s;
    ASSERT_EQ(Form8_Load(d, s), Form8Open::Opened);
    DecideRound(s);
    ASSERT_TRUE(Form8_CmdOK(d, s));
    check("after the first round's results", {0, 0, 1});
    Form8_ListFight_Click(d, s, 1);
    DecideRound(s);
    ASSERT_TRUE(Form8_CmdOK(d, s));
    check("after the second round's results", {0, 0, 1});

    // Scores taken away: nothing kept can be used.
    const Integer scores = d.Counts.KindCounts[5];
    ASSERT_GT(scores, 0);
    d.Counts.KindCounts[5] = Integer(scores / 2);
    check("half the scores gone", {1, 0, 0});
    d.Counts.KindCounts[5] = scores;
    check("the scores back", {0, 0, 1});

    // A name changed in its box, then the zoom.
    for (TextItem& t : d.NameItem)
        if (!t.Text.isEmpty()) {
            t.Text = QStringLiteral("勅使河原　翔太郎");
            break;
        }
    check("a name changed", {1, 0, 0});
    d.Counts.Zoom = 150;
    check("zoomed", {1, 0, 0});
    check("zoomed, unchanged", {0, 1, 0});
}

TEST(KeptLayer, TheSurfaceLeavesTheLayerAsDrawingItWouldHave)
{
    // Drawn on a keeping picture and on one that keeps nothing: the same
    // pixels, and the same position, colour and font after the layer.
    // Something drawn after the layer is not kept, and reading the picture in
    // the middle of the layer draws it as it came.
    const FontSpec font{0xFF, QStringLiteral("ＭＳ 明朝"), 10};
    const auto layer = [&](PainterSurface& p, bool readInside, int width = 2) {
        DrawSurface& s = p;
        s.Cls();
        s.BeginBaseLayer();
        s.SetDrawWidth(width);
        s.Line(100, 100, 3000, 100, 0xFF0000);
        s.FillStyle = 0;
        s.FillColor = 0x00FF00;
        s.Line(200, 200, 900, 700, 0, LineForm::Box);
        s.Circle(2000, 2000, 400, 0x0000FF);
        s.SetFont(font);
        s.CurrentX = 500;
        s.CurrentY = 1000;
        s.Print(QStringLiteral("山田 太郎"));
        if (readInside) (void)p.Image();
        s.PrintChars(QStringLiteral("佐々木"), {{500, 1500}, {700, 1500}, {900, 1600}});
        s.ForeColor = 0x123456;
        s.EndBaseLayer();
    };
    // The layer, a line after it in other settings, the layer again (put
    // back: the settings left over are not those it draws with), with a wider
    // pen (drawn) and once more (put back).
    const auto sequence = [&](PainterSurface& p) {
        p.SetOuterSize(4000, 4000);
        p.SetScale(0, 0, 4000, 4000);
        layer(p, false);
        p.SetDrawWidth(5);
        p.ForeColor = 0xABCDEF;
        p.CurrentX = 77;
        static_cast<DrawSurface&>(p).Line(0, 3500, 4000, 3500, 0);
        p.SetDrawWidth(2);
        layer(p, false);
        layer(p, false, 3);
        layer(p, false, 3);
    };
    PainterSurface fresh(15), keeping(15), reading(15);
    keeping.KeepBaseLayer = reading.KeepBaseLayer = true;
    sequence(fresh);
    sequence(keeping);
    EXPECT_EQ(keeping.Layers.drawn, 2);
    EXPECT_EQ(keeping.Layers.kept, 2);
    EXPECT_EQ(keeping.Image(), fresh.Image());
    EXPECT_EQ(keeping.CurrentX, fresh.CurrentX);
    EXPECT_EQ(keeping.CurrentY, fresh.CurrentY);
    EXPECT_EQ(keeping.ForeColor, 0x123456);
    EXPECT_EQ(keeping.Font(), fresh.Font());
    EXPECT_EQ(keeping.DrawWidth(), 3);

    reading.SetOuterSize(4000, 4000);
    reading.SetScale(0, 0, 4000, 4000);
    PainterSurface once(15);
    once.SetOuterSize(4000, 4000);
    once.SetScale(0, 0, 4000, 4000);
    layer(once, false);
    layer(reading, true);
    EXPECT_EQ(reading.Layers.kept + reading.Layers.added + reading.Layers.drawn, 0);
    EXPECT_EQ(reading.Image(), once.Image());
    EXPECT_EQ(reading.CurrentX, once.CurrentX);
}

TEST(KeptLayer, AnAddedOperationUnderAKeptOneIsNotDrawnOverIt)
{
    // A red line added under a later filled box must stay hidden under it;
    // a line added after everything may be drawn over what was kept.
    const auto layer = [](PainterSurface& p, bool under, bool after) {
        DrawSurface& s = p;
        s.Cls();
        s.BeginBaseLayer();
        s.Line(100, 100, 500, 500, 0, LineForm::Box);
        if (under) s.Line(1000, 1200, 3000, 1200, 0x0000FF);
        s.Line(900, 900, 1500, 1500, 0xFF0000, LineForm::FilledBox);
        if (after) s.Line(100, 3000, 3000, 3000, 0x00FF00);
        s.EndBaseLayer();
    };
    PainterSurface keeping(15);
    keeping.KeepBaseLayer = true;
    keeping.SetOuterSize(4000, 4000);
    keeping.SetScale(0, 0, 4000, 4000);
    struct Step {
        bool under, after;
        int drawn, added;
    };
    for (const Step& st : {Step{false, false, 1, 0}, Step{true, false, 1, 0}, Step{true, true, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << st.under << st.after);
        keeping.Layers = {};
        layer(keeping, st.under, st.after);
        EXPECT_EQ(keeping.Layers.drawn, st.drawn);
        EXPECT_EQ(keeping.Layers.added, st.added);
        PainterSurface fresh(15);
        fresh.SetOuterSize(4000, 4000);
        fresh.SetScale(0, 0, 4000, 4000);
        layer(fresh, st.under, st.after);
        EXPECT_EQ(keeping.Image(), fresh.Image());
    }
}
