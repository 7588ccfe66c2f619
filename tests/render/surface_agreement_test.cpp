// Texts take the room the layout gave them on every surface: a results and
// schedule page (24 entries, scores, match numbers, schedule texts) and a
// 64-entry bracket of long names with affiliations in brackets, drawn on the
// page picture at several zooms and printed through the printer's drawing
// path (the PDF printer at 300, 600 and 1200 dots per inch, and a printer
// whose printable area leaves an edge of the paper unprinted), the PDFs
// rasterised with pdftoppm. Each text's ink stays inside its layout box, and
// texts apart on the screen stay apart on paper.
#include "bench/BigBracket.h"
#include "model/DocDefaults.h"
#include "model/Undo.h"
#include "model/tmt/Tmt.h"
#include "platform/PainterSurface_qt.h"
#include "platform/Printers_qt.h"
#include "platform/QtMeasure_qt.h"
#include "platform/RecordingSurface.h"
#include "RenderFixture.h"
#include "render/Redraw.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace {

// One live text of a page: its list, its index and its layout box in twips.
struct PageText {
    int list = 0;
    int index = 0;
    QRectF box;
    QString what;
};

// The box a text's characters are placed in: a vertical name text is centred
// on its X, any other text starts there.
QRectF BoxOf(const TextItem& t)
{
    const bool centred = t.Dir == QLatin1String("V") && t.Kind.startsWith(QLatin1Char('N'));
    return QRectF(centred ? t.X - t.W / 2.0 : double(t.X), t.Y, t.W, t.H);
}

std::vector<PageText> TextsOf(Document& d, int page)
{
    std::vector<PageText> out;
    for (int list = 1; list <= 10; ++list) {
        const std::vector<TextItem>& texts = *d.TextList(list);
        for (int i = 1; i <= d.Counts.KindCounts[size_t(list)] && size_t(i) < texts.size(); ++i) {
            const TextItem& t = texts[size_t(i)];
            if (t.Page != page || t.State != QLatin1String("0") || t.Text.trimmed().isEmpty()) continue;
            if (t.W <= 0 || t.H <= 0) continue;
            out.push_back({list, i, BoxOf(t), t.Kind + " " + t.Text});
        }
    }
    return out;
}

// Groups of texts whose boxes, widened by margin, do not meet: the ink of a
// picture of one group belongs to the one text whose widened box holds it.
std::vector<std::vector<int>> Groups(const std::vector<PageText>& texts, double margin)
{
    std::vector<std::vector<int>> groups;
    for (int i = 0; i < int(texts.size()); ++i) {
        const QRectF wide = texts[size_t(i)].box.adjusted(-margin, -margin, margin, margin);
        auto fits = [&](const std::vector<int>& g) {
            for (int j : g)
                if (wide.intersects(texts[size_t(j)].box.adjusted(-margin, -margin, margin, margin))) return false;
            return true;
        };
        auto g = std::find_if(groups.begin(), groups.end(), fits);
        if (g == groups.end()) groups.push_back({i});
        else g->push_back(i);
    }
    return groups;
}

// Hides every element but the given texts (lines, boxes and pictures too)
// while it lives; the states come back afterwards.
class OnlyTexts {
public:
    OnlyTexts(Document& d, const std::vector<PageText>& texts, const std::vector<int>& shown) : d_(d)
    {
        for (int list = 1; list <= 10; ++list) {
            std::vector<TextItem>& l = *d.TextList(list);
            for (int i = 1; i <= d.Counts.KindCounts[size_t(list)] && size_t(i) < l.size(); ++i)
                keep(l[size_t(i)].State);
        }
        for (int list = 1; list <= 5; ++list) {
            std::vector<LineItem>& l = *d.LineList(list);
            for (int i = 1; i <= d.Counts.LineCounts[size_t(list)] && size_t(i) < l.size(); ++i)
                keep(l[size_t(i)].State);
        }
        for (size_t i = 1; i < d.PicItem.size(); ++i) keep(d.PicItem[i].State);
        for (auto& [state, old] : saved_)
            if (*state == QLatin1String("0")) *state = QStringLiteral("1");
        for (int k : shown) (*d.TextList(texts[size_t(k)].list))[size_t(texts[size_t(k)].index)].State = "0";
    }
    ~OnlyTexts()
    {
        for (auto& [state, old] : saved_) *state = old;
    }

private:
    void keep(QString& s) { saved_.emplace_back(&s, s); }
    Document& d_;
    std::vector<std::pair<QString*, QString>> saved_;
};

// Where a picture's pixels lie on the page, in twips: the pixel (x, y) covers
// (Left + x × Kx, Top + y × Ky) to one pixel further.
struct PixelMap {
    double Left = 0, Top = 0, Kx = 1, Ky = 1;
};

// The extent of each shown text's ink in twips (null where it left none), and
// whether ink lay outside every widened box.
struct Ink {
    std::vector<std::optional<QRectF>> extent;   // by position in the page's texts
    int stray = 0;
};

Ink InkOf(const QImage& img, const PixelMap& m, const std::vector<PageText>& texts, const std::vector<int>& shown,
    double margin, Ink ink)
{
    const QImage gray = img.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* row = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x) {
            if (row[x] >= 128) continue;
            const QRectF px(m.Left + x * m.Kx, m.Top + y * m.Ky, m.Kx, m.Ky);
            bool owned = false;
            for (int k : shown) {
                if (!texts[size_t(k)].box.adjusted(-margin, -margin, margin, margin).contains(px.center())) continue;
                std::optional<QRectF>& e = ink.extent[size_t(k)];
                e = e ? e->united(px) : px;
                owned = true;
                break;
            }
            if (!owned) ++ink.stray;
        }
    }
    return ink;
}

// How far a text's ink leaves its box, in twips (0 inside).
double Overrun(const QRectF& ink, const QRectF& box)
{
    return std::max(
        {box.left() - ink.left(), ink.right() - box.right(), box.top() - ink.top(), ink.bottom() - box.bottom(), 0.0});
}

bool Apart(const QRectF& a, const QRectF& b)
{
    return a.right() <= b.left() || b.right() <= a.left() || a.bottom() <= b.top() || b.bottom() <= a.top();
}

// Where the renderer puts each text when it measures as the layout does (a
// recording surface over the layout's measuring): the cells of its
// characters and the strokes of its bracket pieces. They lie inside the box
// the layout gave the text, or reach past it where the layout made the box
// too small (a schedule text's box leaves out its character spacing); that
// is where the text stands on every surface.
std::vector<std::optional<QRectF>> PlacesOf(Document& d, int page, const std::vector<PageText>& texts,
    const std::vector<std::vector<int>>& groups, double margin)
{
    std::vector<std::optional<QRectF>> places(texts.size());
    QtMeasure m;
    const Integer zoom = d.Counts.Zoom;
    d.Counts.Zoom = 100;
    d.CurPage = Integer(page);
    for (const std::vector<int>& g : groups) {
        OnlyTexts only(d, texts, g);
        RecordingSurface rec(&m);
        Page_Redraw(d, rec, QString());
        for (const DrawOp& o : rec.Ops) {
            QRectF at;
            if (o.kind == DrawOp::Text) {
                m.SetFont(o.font);
                at = QRectF(o.x1, o.y1, m.TextWidth(o.text), m.TextHeight(o.text));
            } else if (o.kind == DrawOp::Arc) {
                at = QRectF(o.x1 - o.r, o.y1 - o.r, 2 * o.r, 2 * o.r);
            } else if (o.kind == DrawOp::Line) {
                at = QRectF(QPointF(o.x1, o.y1), QPointF(o.x2, o.y2)).normalized();
            } else {
                continue;
            }
            for (int k : g) {
                if (!texts[size_t(k)].box.adjusted(-margin, -margin, margin, margin).contains(at.center())) continue;
                std::optional<QRectF>& p = places[size_t(k)];
                p = p ? p->united(at) : at;
                break;
            }
        }
    }
    d.Counts.Zoom = zoom;
    return places;
}

// The widening of boxes that keeps the texts of one picture apart.
constexpr double Margin = 120;
// The resolution the PDFs are rasterised at (4.8 twips a pixel).
constexpr int RasterDpi = 300;

// Every group of a page drawn on the page picture at a zoom.
Ink ScreenInk(
    Document& d, int page, int zoom, const std::vector<PageText>& texts, const std::vector<std::vector<int>>& groups)
{
    d.Counts.Zoom = Integer(zoom);
    d.CurPage = Integer(page);
    Ink ink;
    ink.extent.resize(texts.size());
    PainterSurface pic(15);
    for (const std::vector<int>& g : groups) {
        OnlyTexts only(d, texts, g);
        Page_Redraw(d, pic, QString());
        const QImage& img = pic.Image();
        const PixelMap m{0, 0, d.PageSetup.PaperWidth / img.width(), d.PageSetup.PaperHeight / img.height()};
        ink = InkOf(img, m, texts, g, Margin, ink);
    }
    return ink;
}

// A printer set-up: the program's PDF printer at a resolution, or a printer
// whose printable area leaves an edge of the paper unprinted.
struct PrinterCase {
    const char* name;
    int dpi;
    double edgeMm;   // 0: the PDF printer of the program
};

// The rasterised first page of a PDF (at dpi, only the crop when one is
// given, without smoothing when asked); a null image when pdftoppm failed.
QImage Rasterise(const QString& pdf, int dpi = RasterDpi, const QRect& crop = QRect(), bool smooth = true)
{
    const QString out = pdf + QStringLiteral(".r");
    QStringList args{QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-png"),
        QStringLiteral("-singlefile")};
    if (!crop.isNull())
        args << QStringLiteral("-x") << QString::number(crop.x()) << QStringLiteral("-y") << QString::number(crop.y())
             << QStringLiteral("-W") << QString::number(crop.width()) << QStringLiteral("-H")
             << QString::number(crop.height());
    if (!smooth)
        args << QStringLiteral("-aa") << QStringLiteral("no") << QStringLiteral("-aaVector") << QStringLiteral("no");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), args << pdf << out);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QImage();
    return QImage(out + QStringLiteral(".png"));
}

// Every group of a page printed through the printer's drawing path to a PDF
// and rasterised.
Ink PaperInk(Document& d, int page, const PrinterCase& c, const std::vector<PageText>& texts,
    const std::vector<std::vector<int>>& groups, const QTemporaryDir& dir, QString* firstPdf)
{
    Ink ink;
    ink.extent.resize(texts.size());
    d.PrintRangeOpt = 2;
    d.PrintPages = QString::number(page);
    d.PrintCopies = 1;
    int n = 0;
    for (const std::vector<int>& g : groups) {
        const QString pdf = dir.filePath(QStringLiteral("%1-%2-%3.pdf").arg(c.name).arg(page).arg(n++));
        std::unique_ptr<QtPrinters> program;
        std::unique_ptr<QPrinter> own;
        QPrinter* printer = nullptr;
        if (c.edgeMm == 0) {
            program = std::make_unique<QtPrinters>();
            program->SetPrintQuality(c.dpi);
            program->SetOutputFile(pdf);
            printer = program->Device();
        } else {
            own = std::make_unique<QPrinter>(QPrinter::HighResolution);
            own->setOutputFormat(QPrinter::PdfFormat);
            own->setResolution(c.dpi);
            own->setPageSize(QPageSize(QPageSize::A4));
            own->setPageMargins(QMarginsF(c.edgeMm, c.edgeMm, c.edgeMm, c.edgeMm), QPageLayout::Millimeter);
            own->setOutputFileName(pdf);
            printer = own.get();
        }
        const QRectF area = printer->pageRect(QPrinter::DevicePixel);
        {
            OnlyTexts only(d, texts, g);
            PainterSurface prn(printer);
            if (Pages_Print(d, prn) != 1) return {};
        }
        if (firstPdf && firstPdf->isEmpty()) *firstPdf = pdf;
        const QImage img = Rasterise(pdf);
        if (img.isNull()) return {};
        // raster pixels → printer pixels → the user scale of the printed page
        const double k = double(c.dpi) / RasterDpi;
        const double ux = d.PageSetup.PaperWidth / area.width(), uy = (d.PageSetup.PaperHeight + 10.0) / area.height();
        const PixelMap m{-area.x() * ux, -area.y() * uy, k * ux, k * uy};
        ink = InkOf(img, m, texts, g, Margin, ink);
    }
    return ink;
}

// The document as the program starts it, measuring with real fonts.
struct RealDoc {
    QtMeasure measure;
    Document d;
    RealDoc()
    {
        Doc_InitDefaults(d);
        d.MeasurePic = &measure;
        Undo_Init(d);
    }
    ~RealDoc() { Undo_Close(d); }
};

// The 64-entry bracket the basic settings make on a fresh A4 page (as the
// big-bracket benchmarks make theirs), filled from a player list of long
// names with their schools.
struct Bracket64 {
    BigBracket b{64, false};
    Bracket64()
    {
        const QString family[] = {"山崎", "長谷川", "佐々木", "小林", "五十嵐", "渡辺", "勅使河原", "林"};
        const QString given[] = {"ひなた", "凛", "颯太", "美咲", "翔太郎", "陽菜", "健一", "さくら"};
        const QString school[] = {"北原中学校", "緑ヶ丘中学校", "東山", "桜台第二中学校", "Ｓ学園", "西ノ宮中"};
        PlayerList& L = *b.list;
        L.NameGrid.SetRows(64 + 2);
        for (int r = 1; r <= 64; ++r) {
            L.NameGrid.SetText(r, RcName, family[r % 8] + QStringLiteral("　") + given[(r / 8 + r) % 8]);
            L.NameGrid.SetText(r, RcSyozoku, school[r % 6]);
        }
        L.ReNumber();
        Bench_DropAll(L);
    }
};

// Draws the page on every surface and checks the texts' ink against their
// boxes and against each other; the pictures of the first surfaces are left
// beside the test program.
void CheckPage(Document& d, int page, const char* name)
{
    const std::vector<PageText> texts = TextsOf(d, page);
    ASSERT_GT(texts.size(), 20u);
    const std::vector<std::vector<int>> groups = Groups(texts, Margin);
    // where the layout places each text (inside its box, or past it where
    // the box is too small)
    std::vector<QRectF> boxes;
    const std::vector<std::optional<QRectF>> places = PlacesOf(d, page, texts, groups, Margin);
    for (size_t k = 0; k < texts.size(); ++k) boxes.push_back(places[k] ? *places[k] : texts[k].box);
    const int fileZoom = d.Counts.Zoom;

    struct Surface {
        QString what;
        Ink ink;
        double tolerance;   // twips
    };
    std::vector<Surface> surfaces;
    for (int zoom : {100, 150, 200}) {
        // a pixel of the picture, and one more for the edge of antialiased ink
        const double px = 15.0 * 100 / zoom;
        surfaces.push_back({QStringLiteral("screen %1 %").arg(zoom), ScreenInk(d, page, zoom, texts, groups), 2 * px});
    }
    d.Counts.Zoom = Integer(fileZoom);   // printing does not follow the zoom
    QTemporaryDir dir;
    QString pdf;
    const PrinterCase printers[] = {
        {"pdf300", 300, 0}, {"pdf600", 600, 0}, {"pdf1200", 1200, 0}, {"edge600", 600, 6.35}, {"edge1200", 1200, 6.35}};
    for (const PrinterCase& c : printers) {
        if (c.edgeMm == 0 && !QtPrinters().PrintsToFile()) continue;   // a printer is installed
        Ink ink = PaperInk(d, page, c, texts, groups, dir, &pdf);
        ASSERT_FALSE(ink.extent.empty()) << c.name << ": not printed or not rasterised";
        // a pixel of the raster and one more
        surfaces.push_back({QString::fromLatin1(c.name), std::move(ink), 2 * 1440.0 / RasterDpi});
    }
    if (!pdf.isEmpty()) {
        // the whole page as the PDF printer prints it, for a look
        QtPrinters whole;
        whole.SetOutputFile(QDir::current().filePath(QStringLiteral("surface_agreement_%1.pdf").arg(name)));
        PainterSurface prn(whole.Device());
        EXPECT_EQ(Pages_Print(d, prn), 1);
    }

    const Surface& screen = surfaces.front();
    for (const Surface& s : surfaces) {
        SCOPED_TRACE(s.what.toStdString());
        EXPECT_EQ(s.ink.stray, 0);
        double worst = 0;
        for (size_t k = 0; k < texts.size(); ++k) {
            if (!s.ink.extent[k]) continue;
            const double over = Overrun(*s.ink.extent[k], boxes[k]);
            worst = std::max(worst, over);
            const QRectF& i = *s.ink.extent[k];
            const QRectF& b = boxes[k];
            EXPECT_LE(over, s.tolerance) << texts[k].what.toStdString() << " leaves its box by " << over << " twips"
                                         << " ink " << i.left() << "," << i.top() << "-" << i.right() << ","
                                         << i.bottom() << " box " << b.left() << "," << b.top() << "-" << b.right()
                                         << "," << b.bottom();
        }
        ::testing::Test::RecordProperty(
            QStringLiteral("%1_%2_worst_overrun").arg(name, s.what).toStdString(), int(std::lround(worst)));
        // texts whose ink is apart on the screen at 100 % stay apart
        for (size_t a = 0; a < texts.size(); ++a)
            for (size_t b = a + 1; b < texts.size(); ++b) {
                if (!screen.ink.extent[a] || !screen.ink.extent[b] || !s.ink.extent[a] || !s.ink.extent[b]) continue;
                if (!Apart(*screen.ink.extent[a], *screen.ink.extent[b])) continue;
                EXPECT_TRUE(Apart(*s.ink.extent[a], *s.ink.extent[b]))
                    << texts[a].what.toStdString() << " runs into " << texts[b].what.toStdString();
            }
    }
}

bool HavePdftoppm()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

}   // namespace

TEST(SurfaceAgreement, TheResultsAndSchedulePageOnScreenAndPaper)
{
    if (!HavePdftoppm()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    RealDoc r;
    const TmtResult opened = Tmt_Open(r.d, TestData("repro/print-24-entries-results-schedule.tmt"));
    ASSERT_TRUE(opened.Ok) << opened.Error.toStdString();
    ASSERT_EQ(r.d.Counts.Zoom, 125);   // saved at 125 %: the printout must not grow with it
    CheckPage(r.d, 1, "results");
}

TEST(SurfaceAgreement, A64EntryBracketOnScreenAndPaper)
{
    if (!HavePdftoppm()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    Bracket64 t;
    ASSERT_EQ(t.b.d.Counts.KindCounts[1] > 64, true);
    CheckPage(t.b.d, 1, "bracket64");
}

TEST(SurfaceAgreement, PrintedLinesHaveTheirWidthOnPaper)
{
    if (!HavePdftoppm()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    // a solid line of width 1, one of width 2 and a dotted one of width 1,
    // across the page at 2000, 3000 and 4000 twips
    rfx::RenderDoc r;
    const Integer solid1 = r.AddLineStyle(0, 0, 1), solid2 = r.AddLineStyle(0, 0, 2), dotted = r.AddLineStyle(2, 0, 1);
    r.Line(5, 1000, 2000, 8000, 0, solid1);
    r.Line(5, 1000, 3000, 8000, 0, solid2);
    r.Line(5, 1000, 4000, 8000, 0, dotted);
    r.d.PrintRangeOpt = 1;
    QTemporaryDir dir;
    // pixels of the printer: solid lines twice their width below 360 dots
    // per inch, four times from there on; dotted lines keep theirs
    struct Case {
        int dpi;
        int solid1, solid2, dotted;
    };
    for (const Case& c : {Case{300, 2, 4, 1}, Case{600, 4, 8, 1}, Case{1200, 4, 8, 1}}) {
        SCOPED_TRACE(c.dpi);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(c.dpi);
        printer.setFullPage(true);
        printer.setOutputFileName(dir.filePath(QStringLiteral("lines%1.pdf").arg(c.dpi)));
        {
            PainterSurface prn(&printer);
            ASSERT_EQ(Pages_Print(r.d, prn), 1);
        }
        const double k = c.dpi / 1440.0;
        const QRect crop(int(4000 * k), int(1500 * k), 40, int(3000 * k));
        const QImage img = Rasterise(printer.outputFileName(), c.dpi, crop, false);
        ASSERT_FALSE(img.isNull());
        // the thickest run of ink down the columns of the crop, at each line
        auto thickness = [&](double yTwips) {
            int most = 0;
            for (int x = 0; x < img.width(); ++x) {
                int run = 0;
                for (int y = int(yTwips * k) - crop.y() - 20; y < int(yTwips * k) - crop.y() + 20; ++y) {
                    run = qGray(img.pixel(x, y)) < 128 ? run + 1 : 0;
                    most = std::max(most, run);
                }
            }
            return most;
        };
        for (auto [y, want] : {std::pair{2000.0, c.solid1}, {3000.0, c.solid2}, {4000.0, c.dotted}}) {
            const int got = thickness(y);
            EXPECT_TRUE(got == want || got == want + 1) << "line at " << y << ": " << got << " pixels, not " << want;
        }
    }
}

namespace {

// The thickest run of ink across a horizontal line of an image, down the
// columns of a window of the line's middle (pixel x, y).
int InkThickness(const QImage& img, int x, int y)
{
    int most = 0;
    for (int cx = x - 10; cx <= x + 10; ++cx) {
        int run = 0;
        for (int cy = y - 20; cy <= y + 20; ++cy) {
            const bool ink =
                cx >= 0 && cy >= 0 && cx < img.width() && cy < img.height() && qGray(img.pixel(cx, cy)) < 128;
            run = ink ? run + 1 : 0;
            most = std::max(most, run);
        }
    }
    return most;
}

}   // namespace

// Winner lines stand out on paper as on the screen: printed through the
// program's PDF printer at 300, 600 and 1200 dots per inch, a winner line of
// the results page (style width 2) is twice as thick as an ordinary line
// (width 1), each by the printer's pixel rule (twice the screen width below
// 360 dots per inch, four times from there on), on the rasterised PDF.
TEST(SurfaceAgreement, WinnerLinesPrintTwiceAsThickAsOrdinaryLines)
{
    if (!HavePdftoppm()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    if (!QtPrinters().PrintsToFile()) GTEST_SKIP() << "a printer is installed: the PDF printer is not the default";
    RealDoc r;
    Document& d = r.d;
    ASSERT_TRUE(Tmt_Open(d, TestData("repro/print-24-entries-results-schedule.tmt")).Ok);
    // A long live horizontal bracket line of page 1 in each of the frame's styles.
    const WakuRec& f = d.Waku[1];
    auto lineOf = [&](Integer style) -> const LineItem* {
        for (int i = 1; i <= d.Counts.LineCounts[1]; ++i) {
            const LineItem& l = d.LnItem[size_t(i)];
            if (l.Page == 1 && l.State == "0" && l.dY == 0 && std::abs(l.dX) >= 400 && l.StyleNo == style) return &l;
        }
        return nullptr;
    };
    const LineItem* winner = lineOf(f.WinLineStyle);
    const LineItem* ordinary = lineOf(f.NormalLineStyle);
    ASSERT_TRUE(winner && ordinary);
    ASSERT_EQ(d.LineStyles[size_t(f.WinLineStyle)].Width, 2);
    ASSERT_EQ(d.LineStyles[size_t(f.NormalLineStyle)].Width, 1);

    // On the screen at 100 %: 2 pixels against 1.
    d.Counts.Zoom = 100;
    d.CurPage = 1;
    PainterSurface pic(15);
    Page_Redraw(d, pic, QString());
    const QImage& screen = pic.Image();
    auto onScreen = [&](const LineItem& l) {
        return InkThickness(screen, int((l.X + l.dX / 2) * screen.width() / d.PageSetup.PaperWidth),
            int(l.Y * screen.height() / d.PageSetup.PaperHeight));
    };
    EXPECT_EQ(onScreen(*ordinary), 1);
    EXPECT_EQ(onScreen(*winner), 2);

    d.PrintRangeOpt = 2;
    d.PrintPages = QStringLiteral("1");
    d.PrintCopies = 1;
    QTemporaryDir dir;
    struct Case {
        int dpi;
        int ordinary;   // printer pixels of a line of width 1
    };
    for (const Case c : {Case{300, 2}, Case{600, 4}, Case{1200, 4}}) {
        SCOPED_TRACE(c.dpi);
        QtPrinters printer;
        printer.SetPrintQuality(c.dpi);
        const QString pdf = dir.filePath(QStringLiteral("winners%1.pdf").arg(c.dpi));
        printer.SetOutputFile(pdf);
        const QRectF area = printer.Device()->pageRect(QPrinter::DevicePixel);
        {
            PainterSurface prn(printer.Device());
            ASSERT_EQ(Pages_Print(d, prn), 1);
        }
        // Each line's middle rasterised at the printer's resolution, unsmoothed.
        auto printed = [&](const LineItem& l) {
            const int x = int(area.x() + (l.X + l.dX / 2) * area.width() / d.PageSetup.PaperWidth);
            const int y = int(area.y() + l.Y * area.height() / (d.PageSetup.PaperHeight + 10.0));
            const QImage img = Rasterise(pdf, c.dpi, QRect(x - 20, y - 30, 41, 61), false);
            return img.isNull() ? -1 : InkThickness(img, 20, 30);
        };
        const int thin = printed(*ordinary), thick = printed(*winner);
        EXPECT_TRUE(thin == c.ordinary || thin == c.ordinary + 1) << "ordinary line: " << thin << " pixels";
        EXPECT_TRUE(thick == 2 * c.ordinary || thick == 2 * c.ordinary + 1) << "winner line: " << thick << " pixels";
    }
}
