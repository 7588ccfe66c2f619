// A real render of a two-block bracket onto a QImage (offscreen): its lines
// stand at the coordinates of the layout, and a picture of the page is
// written beside the test program for inspection.
#include "tests/support/MainWindowRig.h"
#include "RenderFixture.h"
#include "platform/PainterSurface_qt.h"
#include "render/Redraw.h"

#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Four entries in two blocks of two, with their names, boxes, the bracket
// lines of both rounds and a winner box on page 1 of A4 paper.
struct BracketDoc {
    rfx::RenderDoc r;
    Integer f;
    BracketDoc()
    {
        Document& d = r.d;
        d.MeasurePic = nullptr;
        f = fx::AddWaku(d, 1);
        WakuRec& w = d.Waku[size_t(f)];
        w.X = 900;
        w.Y = 1500;
        w.Width = 6000;
        w.Height = 3000;
        w.BackColor = 0xFFFFFF;
        w.EntryCount = 4;
        d.NameIndex.Redim({f, 4, 5});
        const Integer line = r.AddLineStyle(0, 0x000000, 1);
        const Integer box = r.AddBoxStyle(1, 0x000000, 1, 1, 0);
        const QString names[] = {"山田", "川口", "林", "森"};
        for (int row = 1; row <= 4; ++row) {
            const Single y = Single(1800 + (row - 1) * 600);
            r.Line(3, 1000, y, 1500, 400, box, 1, f);
            TextItem& t = r.Text(1, "NN", names[row - 1], 1050, y + 100, 1400, 200, 1, 1, f);
            d.NameIndex.Set(t.No, f, row, 2);
            r.Line(1, 2500, y + 200, 1000, 0, line, 1, f);   // first round
        }
        r.Line(1, 3500, 2000, 0, 600, line, 1, f);   // block 1
        r.Line(1, 3500, 3200, 0, 600, line, 1, f);   // block 2
        r.Line(1, 3500, 2300, 1000, 0, line, 1, f);
        r.Line(1, 3500, 3500, 1000, 0, line, 1, f);
        r.Line(1, 4500, 2300, 0, 1200, line, 1, f);
        r.Line(1, 4500, 2900, 1000, 0, line, 1, f);   // final
        r.Line(2, 5500, 2700, 1200, 400, box, 1, f);
        r.Text(2, "TV", "優勝", 5550, 2800, 1100, 200, 1, 1, f);
        // elsewhere on the page: a filled rounded box, a vertical comment in
        // parentheses, a two-line advancing team in tall brackets, a detail
        const Integer round = r.AddBoxStyle(2, 0x000000, 1, 0, 0xFFE0C0);
        r.Line(2, 1000, 6000, 3000, 800, round, 1, f);
        TextItem& v = r.Text(6, "CT", "(第一)", 5000, 6000, 300, 1200, 1, 1, f);
        v.Dir = "V";
        d.Counts.KTKakko = 1;
        r.Text(4, "TK", "(東京\n大阪)", 1000, 7500, 1500, 500, 1, 1, f).Placement = "0";
        r.Text(9, "TD", "1#$A#$*#$3#$2#$B#$#$1#$山田#$川口#$先鋒#$#%", 1000, 8500, 0, 0, 1, 1, f);
    }
};

bool Dark(const QImage& img, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy) {
        const QColor c = img.pixelColor(x, y + dy);
        if (c.red() < 128 && c.green() < 128 && c.blue() < 128) return true;
    }
    return false;
}

}   // namespace

TEST(SmokeRender, BracketLinesStandAtTheirCoordinatesOnTheImage)
{
    BracketDoc b;
    PainterSurface page(15);
    Page_Redraw(b.r.d, page, QString());
    const QImage img = page.Image();
    ASSERT_EQ(img.width(), 794);   // 11904 twips at 15 twips a pixel
    ASSERT_EQ(img.height(), 1122);
    const double k = 1.0 / 15;
    // first-round lines at their rows' centres, the block joins, the final
    for (double y : {2000.0, 2600.0, 3200.0, 3800.0}) EXPECT_TRUE(Dark(img, int(3000 * k), int(y * k))) << y;
    EXPECT_TRUE(Dark(img, int(4000 * k), int(2300 * k)));
    EXPECT_TRUE(Dark(img, int(5000 * k), int(2900 * k)));
    EXPECT_FALSE(Dark(img, int(3000 * k), int(2300 * k)));   // between two lines
    EXPECT_FALSE(Dark(img, int(8000 * k), int(8000 * k)));   // empty paper
    // the name texts left ink inside their boxes
    bool ink = false;
    for (int x = int(1050 * k); x < int(2450 * k) && !ink; ++x)
        for (int y = int(1900 * k); y < int(2100 * k) && !ink; ++y) ink = Dark(img, x, y);
    EXPECT_TRUE(ink);
    img.save(QDir::current().filePath("render_smoke_page.png"));
}

TEST(SmokeRender, ZoomedPageAndAPrintedPdf)
{
    BracketDoc b;
    b.r.d.Counts.Zoom = 200;
    PainterSurface page(15);
    Page_Redraw(b.r.d, page, QString());
    EXPECT_EQ(page.Image().width(), 1587);
    EXPECT_TRUE(Dark(page.Image(), int(3000 * 2 / 15.0), int(2000 * 2 / 15.0)));

    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = dir.filePath("page.pdf");
    printer.setOutputFileName(path);
    PainterSurface prn(&printer);
    b.r.d.PrintRangeOpt = 1;
    b.r.d.PrintCopies = 2;
    EXPECT_EQ(Pages_Print(b.r.d, prn), 2);
    EXPECT_TRUE(prn.IsPrinter());
    EXPECT_GT(QFileInfo(path).size(), 1000);
}

#include "app/Form1.h"

#include <QSettings>

TEST(SmokeRender, MainWindowPagePictureShowsTheRenderedPage)
{
    MainWindowRig rig;
    Form1& w = *rig.w;
    w.resize(1000, 800);
    Document& d = w.d;
    LineStyle* ls = List_Append(d.LineStyles, d.Counts.LineStyleCount);
    ls->Width = 3;
    ls->Color = 0x0000FF;   // red
    LineItem* l = List_Append(d.L5Item, d.Counts.LineCounts[5]);
    l->Kind = "L5";
    l->Page = d.CurPage;
    l->X = 1500;
    l->Y = 3000;
    l->dX = 6000;
    l->StyleNo = d.Counts.LineStyleCount;
    ShellHooks::Call(d.Hooks.Page_Redraw);
    QWidget* page = w.用紙;
    ASSERT_NE(page, nullptr);
    ASSERT_GT(page->width(), 0);
    const QImage shot = page->grab().toImage();
    shot.save(QDir::current().filePath("render_smoke_window_page.png"));
    const double kx = shot.width() / double(d.PageSetup.PaperWidth);
    const double ky = shot.height() / double(d.PageSetup.PaperHeight);
    bool red = false;
    for (int dy = -3; dy <= 3 && !red; ++dy) {
        const QColor c = shot.pixelColor(int(4500 * kx), int(3000 * ky) + dy);
        red = c.red() > 200 && c.green() < 80 && c.blue() < 80;
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(w.close());
}
