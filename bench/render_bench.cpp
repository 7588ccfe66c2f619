// Redrawing a full A3 page holding a 256-entry bracket (names, numbers, boxes,
// lines, scores and match numbers) through the renderer onto a QImage, beside
// a baseline that draws the same number of lines and texts straight with
// QPainter. The ratio of the two is the figure to keep low.
#include "bench/BenchFrame.h"
#include "model/Document.h"
#include "platform/PainterSurface_qt.h"
#include "render/Redraw.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

void EnsureApp()
{
    // Only one application object is made. If one already exists, the function returns at once.
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // argc and argv are static because QGuiApplication keeps references to them for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

void AddLine(Document& d, int list, Single x, Single y, Single dx, Single dy, Integer style)
{
    // No is copied from Counts.LineCounts[list] after the append. List 3 gets kind "ON", and any
    // other list gets "L1".
    LineItem* l = List_Append(*d.LineList(list), *d.LineCountRef(list));
    l->No = d.Counts.LineCounts[size_t(list)];
    l->Kind = list == 3 ? "ON" : "L1";
    l->Page = 1;
    l->Waku = 1;
    l->X = x;
    l->Y = y;
    l->dX = dx;
    l->dY = dy;
    l->StyleNo = style;
}

// A two-sided 256-entry bracket on A3 portrait: 128 rows a side.
Document MakeBracket()
{
    // A two-sided bracket is built at 128 rows a side. Each side has 7 rounds (n = 128, 64, …, 2),
    // so each side adds 254 horizontal lines, 127 joining verticals, 254 TP scores and 127 TO
    // match numbers.
    Document d;
    d.Counts.Zoom = 100;
    d.PageSetup.PaperWidth = 16838;
    d.PageSetup.PaperHeight = 23811;
    d.Counts.PageCount = 1;
    d.Counts.FontCount = 2;
    // FontTable gets three entries while FontCount is 2. The loop gives all three entries the same
    // name and size 6.
    d.FontTable.resize(3);
    for (FontRec& f : d.FontTable) {
        f.Name = QStringLiteral("ＭＳ 明朝");
        f.Size = 6;
    }
    d.Counts.WakuCount = 1;
    d.Waku.resize(2);
    d.Waku[1].No = 1;
    d.Waku[1].Page = 1;
    d.Waku[1].EntryCount = 256;
    d.Waku[1].X = 600;
    d.Waku[1].Y = 800;
    d.Waku[1].Width = 15600;
    d.Waku[1].Height = 22400;
    d.Waku[1].BackColor = 0xFFFFFF;
    // Only columns 1 (NI) and 2 (NN) of NameIndex are filled below.
    d.NameIndex.Redim({1, 256, 5});
    LineStyle* ls = List_Append(d.LineStyles, d.Counts.LineStyleCount);
    ls->Width = 1;
    BoxStyle* bs = List_Append(d.BoxStyles, d.Counts.BoxStyleCount);
    bs->BorderWidth = 1;
    bs->FillStyle = 1;
    bs->BoxType = 1;
    // 128 rows at a pitch of 170 span 21,760, which runs from top 900 to 22,660.
    const Single pitch = 170, top = 900, nameW = 1800, numW = 300, roundW = 700;
    int match = 0;
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        // The right side starts at 16138 − 300 − 1800 = 14038. There its names come before the
        // numbers, which sit at x0 + nameW = 15838.
        const Single x0 = left ? 700 : 16138 - numW - nameW;
        for (int r = 0; r < 128; ++r) {
            // Rows are numbered 1..128 on the left side and 129..256 on the right.
            const int row = side * 128 + r + 1;
            const Single y = top + r * pitch;
            TextItem& ni = Bench_AddText(d, 1, "NI", QString::number(row), left ? x0 : x0 + nameW, y, numW, pitch);
            d.NameIndex.Set(ni.No, 1, row, 1);
            TextItem& nn =
                Bench_AddText(d, 1, "NN", QStringLiteral("選手%1").arg(row), left ? x0 + numW : x0, y, nameW, pitch);
            d.NameIndex.Set(nn.No, 1, row, 2);
            AddLine(d, 3, left ? x0 + numW : x0, y, nameW, pitch, 1);
        }
        // rounds: lines joining pairs, each round half as many
        int n = 128;
        Single pos[128];
        // pos holds the vertical middle of each live slot, starting at the middle of each name
        // row.
        for (int r = 0; r < 128; ++r) pos[r] = top + r * pitch + pitch / 2;
        Single xEdge = left ? x0 + numW + nameW : x0;
        for (int round = 1; n > 1; ++round, n /= 2) {
            const Single xNext = left ? xEdge + roundW : xEdge - roundW;
            for (int k = 0; k < n; ++k) AddLine(d, 1, xEdge, pos[k], xNext - xEdge, 0, 1);
            for (int k = 0; k < n / 2; ++k) {
                // A vertical line joins slots 2k and 2k+1. A score sits above each end, and a
                // match number sits beside the middle.
                const Single a = pos[2 * k], b = pos[2 * k + 1];
                AddLine(d, 1, xNext, a, 0, b - a, 1);
                Bench_AddText(d, 5, "TP", QString::number((k * 7) % 10), left ? xNext - 200 : xNext, a - 150, 200, 150);
                Bench_AddText(d, 5, "TP", QString::number((k * 3) % 10), left ? xNext - 200 : xNext, b - 150, 200, 150);
                Bench_AddText(
                    d, 3, "TO", QString::number(++match), left ? xNext + 20 : xNext - 320, (a + b) / 2 - 75, 300, 150);
                // Overwriting pos in place works because pos[k] is written only after pos[2k] and
                // pos[2k+1] are read. Earlier writes touched indices below k, which is at most 2k.
                pos[k] = (a + b) / 2;
            }
            // Each round moves one roundW (700) further from the names, rightward on the left side
            // and leftward on the right.
            xEdge = xNext;
        }
    }
    return d;
}

int CountOps(const Document& d)
{
    // For MakeBracket the total is 762 lines, 256 boxes, 512 names, 254 match numbers and 508
    // scores, which is 2,292.
    return d.Counts.LineCounts[1] + d.Counts.LineCounts[3] + d.Counts.KindCounts[1] + d.Counts.KindCounts[3]
        + d.Counts.KindCounts[5];
}

void BM_PageRedraw_256Bracket(benchmark::State& state)
{
    EnsureApp();
    Document d = MakeBracket();
    PainterSurface page(15);
    for (auto _ : state) {
        // The same document is redrawn each pass, and the image is handed to DoNotOptimize after
        // each redraw.
        Page_Redraw(d, page, QString());
        benchmark::DoNotOptimize(page.Image().constBits());
    }
    state.counters["elements"] = CountOps(d);
}
BENCHMARK(BM_PageRedraw_256Bracket)->Unit(benchmark::kMillisecond);

// The same number of lines and boxes, and of texts character by character,
// straight onto a QImage of the page's size.
void BM_PageRedraw_PainterBaseline(benchmark::State& state)
{
    EnsureApp();
    const Document d = MakeBracket();
    // The image is sized from the paper at the same 15 passed to PainterSurface: 16838 / 15 + 0.5
    // truncates to 1123, and 23811 / 15 + 0.5 truncates to 1587.
    QImage img(int(16838 / 15.0 + 0.5), int(23811 / 15.0 + 0.5), QImage::Format_ARGB32_Premultiplied);
    // 3780 dots per metre is about 96 per inch. This resolution sets how many pixels the 6-point
    // font takes.
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    QFont font(QStringLiteral("IPAMincho"));
    font.setPointSizeF(6);
    const double k = 1 / 15.0;
    for (auto _ : state) {
        // The image is cleared to white each pass, so each pass paints the same full page.
        img.fill(Qt::white);
        QPainter p(&img);
        QPen pen(Qt::black);
        // A cosmetic pen stays one pixel wide whatever transform applies.
        pen.setCosmetic(true);
        p.setPen(pen);
        p.setFont(font);
        for (int i = 1; i <= d.Counts.LineCounts[1]; ++i) {
            const LineItem& l = d.LnItem[size_t(i)];
            p.drawLine(QPointF(l.X * k, l.Y * k), QPointF((l.X + l.dX) * k, (l.Y + l.dY) * k));
        }
        for (int i = 1; i <= d.Counts.LineCounts[3]; ++i) {
            const LineItem& l = d.OnItem[size_t(i)];
            p.drawRect(QRectF(l.X * k, l.Y * k, l.dX * k, l.dY * k));
        }
        for (int list : {1, 3, 5}) {
            // Lists 1, 3 and 5 are NameItem, ToItem and TpItem, the same text counts that CountOps
            // sums.
            const std::vector<TextItem>& texts = list == 1 ? d.NameItem : list == 3 ? d.ToItem : d.TpItem;
            for (int i = 1; i <= d.Counts.KindCounts[size_t(list)]; ++i) {
                const TextItem& t = texts[size_t(i)];
                double x = t.X * k;
                for (QChar c : t.Text) {
                    // Each character is drawn on its own and advanced a fixed 8 pixels, with the
                    // baseline 8 pixels below the item's top.
                    p.drawText(QPointF(x, t.Y * k + 8), QString(c));
                    x += 8;
                }
            }
        }
        // Painting is ended before the image is read, so the timed work includes finishing the
        // page.
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
    state.counters["elements"] = CountOps(d);
}
BENCHMARK(BM_PageRedraw_PainterBaseline)->Unit(benchmark::kMillisecond);

}   // namespace
