// Texts drawn on the picture and printer surfaces as glyph runs: every glyph
// stands where its character was printed one by one, a page looks the same as
// when printed character by character, and a PDF keeps its texts as text.
#include "RenderFixture.h"
#include "platform/PainterSurface_qt.h"
#include "platform/QtMeasure_qt.h"
#include "render/Redraw.h"
#include "render/Texts.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using rfx::RenderDoc;

namespace {

void SetA4(DrawSurface& s, double zoom = 1)
{
    s.SetOuterSize(11904 * zoom, 16836 * zoom);
    s.SetScale(0, 0, 11904, 16836);
}

struct Glyph {
    QRawFont font;
    quint32 index;
    QPointF at;
};

std::vector<Glyph> Logged(const std::vector<QGlyphRun>& runs)
{
    std::vector<Glyph> out;
    for (const QGlyphRun& r : runs)
        for (qsizetype k = 0; k < r.glyphIndexes().size(); ++k)
            out.push_back({r.rawFont(), r.glyphIndexes()[k], r.positions()[k]});
    return out;
}

}   // namespace

TEST(GlyphRuns, EachGlyphStandsWhereItsCharacterWasPrinted)
{
    struct Case {
        const char* what;
        FontSpec font;
        QString text;
        double gap;   // twips after each character
        bool vertical;
        QString family;   // the font the glyphs come from ("" any)
    };
    const std::vector<Case> cases = {
        {"character spacing", {0, "ＭＳ 明朝", 10}, "山田太郎", 37.5, false, "IPAMincho"},
        {"mixed widths", {0, "ＭＳ Ｐゴシック", 9}, "Abc山田ｱｲ 123ー", 0, false, "IPAPGothic"},
        {"uninstalled name, fractional gap", {0, "Arial", 11}, "Smith, John", 12.3, false, "IPAPGothic"},
        {"bold, mapped from the English name", {0xFF, "MS Gothic", 12, false, true}, "佐々木　ＡＢ", 20, false,
            "IPAGothic"},
        {"Japanese in a Latin font (fallback)", {0, "DejaVu Sans", 10}, "Ken田中", 5, false, ""},
        {"outside the basic plane", {0, "ＭＳ 明朝", 10}, QString::fromUtf8("\xF0\xA0\xAE\xB7野家"), 10, false, ""},
        {"vertical with brackets and a bar", {0, "ＭＳ 明朝", 10}, "（山田ー一）", 30, true, "IPAMincho"},
        {"vertical half-width", {0, "ＭＳ Ｐ明朝", 10}, "ｱ1山", 0, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RenderDoc r;
        TextItem piece;
        piece.Kind = "CT";
        piece.W = 300;
        piece.H = 2000;
        piece.FontNo = 1;
        // the old way: one print per character, recorded with the picture's measures
        PainterSurface measure(15);
        SetA4(measure);
        measure.SetFont(c.font);
        RecordingSurface old(&measure);
        old.SetFont(c.font);
        // the new way: glyph runs on the picture
        PainterSurface page(15);
        SetA4(page);
        page.SetFont(c.font);
        std::vector<QGlyphRun> log;
        page.GlyphLog = &log;
        for (DrawSurface* s : {static_cast<DrawSurface*>(&old), static_cast<DrawSurface*>(&page)}) {
            if (c.vertical) TextChars_DrawV(r.d, *s, 1003.3, 2000, c.text, c.gap, piece, nullptr, "1");
            else TextChars_DrawH(r.d, *s, 1003.3, 2000, c.text, c.gap, piece, nullptr, "1");
        }
        const QImage& img = page.Image();   // the texts are drawn
        EXPECT_DOUBLE_EQ(page.CurrentX, old.CurrentX);
        EXPECT_DOUBLE_EQ(page.CurrentY, old.CurrentY);
        const std::vector<DrawOp> chars = old.Of(DrawOp::Text);
        const std::vector<Glyph> glyphs = Logged(log);
        ASSERT_FALSE(chars.empty());
        ASSERT_EQ(glyphs.size(), chars.size());
        // the point where the old drawText put each character's baseline, in
        // pixels: the cell's top plus the ascent of the font as the layout
        // measures it (the page's user scale is the paper: twips)
        QtMeasure layout;
        layout.SetFont(c.font);
        const double kx = img.width() / 11904.0, ky = img.height() / 16836.0;
        const double ascent = layout.Ascent() * ky;
        for (const DrawOp& ch : chars) {
            const QPointF origin(ch.x1 * kx, ch.y1 * ky + ascent);
            // exactly one glyph stands on that character's baseline, and it is that character's glyph
            int found = 0;
            for (const Glyph& g : glyphs) {
                if (std::abs(g.at.x() - origin.x()) > 1e-6 || std::abs(g.at.y() - origin.y()) > 1e-6) continue;
                ++found;
                EXPECT_EQ(g.font.glyphIndexesForString(ch.text), QList<quint32>{g.index}) << ch.text.toStdString();
                if (!c.family.isEmpty()) EXPECT_EQ(g.font.familyName(), c.family) << ch.text.toStdString();
            }
            EXPECT_EQ(found, 1) << ch.text.toStdString() << " at " << ch.x1 << ", " << ch.y1;
        }
    }
}

namespace {

// A page of texts in three fonts: entry numbers, names spread across their
// boxes, names with character spacing, mixed widths, vertical texts with
// brackets and bars, a two-line text in tall brackets and a frame's detail table.
struct TextsPage {
    RenderDoc r;
    TextsPage()
    {
        Document& d = r.d;
        d.MeasurePic = nullptr;
        d.FontTable[2].Name = "ＭＳ Ｐゴシック";
        d.FontTable[2].Bold = true;
        d.FontTable[2].CharSpacing = 30;
        d.FontTable[3].Name = "Arial";
        d.FontTable[3].Size = 11;
        d.FontTable[3].Color = 0x0000C0;
        const Integer f = fx::AddWaku(d, 1);
        d.Waku[size_t(f)].X = 900;
        d.Waku[size_t(f)].Width = 9000;
        d.Waku[size_t(f)].Height = 14000;
        d.Waku[size_t(f)].BackColor = 0xFFFFFF;
        d.Waku[size_t(f)].EntryCount = 24;
        d.NameIndex.Redim({f, 24, 5});
        const QString names[] = {"山田太郎", "佐々木　健", "Smith, John", "ｻﾄｳ ABC 123", "林", "高橋（東京）"};
        for (int row = 0; row < 12; ++row) {
            const Single y = Single(1000 + row * 500);
            TextItem& a = r.Text(1, "NN", names[row % 6], 1000, y, 2000, 250, 1 + row % 3, 1, f);
            d.NameIndex.Set(a.No, f, 2 * row + 1, 2);
            TextItem& b = r.Text(1, "NN", names[(row + 3) % 6], 4000, y, 1500, 250, 1 + (row + 1) % 3, 1, f);
            b.Placement = QString::number(row % 6);
            d.NameIndex.Set(b.No, f, 2 * row + 2, 2);
            TextItem& no = r.Text(1, "NI", QString::number(row * 17 + 1), 500, y, 400, 250, 1 + row % 3, 1, f);
            d.NameIndex.Set(no.No, f, 2 * row + 1, 1);
        }
        TextItem& v = r.Text(6, "CT", "(第一試合)", 7000, 1000, 300, 2000, 1, 1, f);
        v.Dir = "V";
        TextItem& v2 = r.Text(6, "CT", "ベスト-8ー", 7600, 1000, 300, 2400, 2, 1, f);
        v2.Dir = "V";
        d.Counts.KTKakko = 1;
        r.Text(4, "TK", "(東京\n大阪)", 1000, 8000, 1500, 500, 1, 1, f).Placement = "0";
        r.Text(9, "TD", "1#$A#$*#$3#$2#$B#$#$1#$山田#$川口#$先鋒#$#%", 1000, 9000, 0, 0, 3, 1, f);
    }
};

// Pixels that differ between two pictures where neither is an antialiased
// edge (a tone between the paper and the darkest ink of the picture).
int SolidDifferences(const QImage& a, const QImage& b, int& differing)
{
    differing = 0;
    int solid = 0;
    auto edge = [](QRgb p) { return p != qRgb(255, 255, 255) && qGray(p) > 40; };
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = a.pixel(x, y), pb = b.pixel(x, y);
            if (pa == pb) continue;
            ++differing;
            if (!edge(pa) && !edge(pb)) ++solid;
        }
    return solid;
}

}   // namespace

TEST(GlyphRuns, APageLooksAsWhenPrintedCharacterByCharacter)
{
    for (int zoom : {100, 200}) {
        SCOPED_TRACE(zoom);
        TextsPage t, old;
        t.r.d.Counts.Zoom = zoom;
        old.r.d.Counts.Zoom = zoom;
        PainterSurface runs(15);
        PainterSurface chars(15);
        chars.GlyphRuns = false;   // drawText, one per character of a spaced text
        Page_Redraw(t.r.d, runs, QString());
        Page_Redraw(old.r.d, chars, QString());
        const QImage a = runs.Image(), b = chars.Image();
        ASSERT_EQ(a.size(), b.size());
        int ink = 0;
        for (int y = 0; y < a.height(); y += 2)
            for (int x = 0; x < a.width(); x += 2) ink += qGray(a.pixel(x, y)) < 128;
        EXPECT_GT(ink, 200);
        int differing = 0;
        EXPECT_EQ(SolidDifferences(a, b, differing), 0);
        if (differing) {
            a.save(QDir::current().filePath(QString("glyph_runs_%1.png").arg(zoom)));
            b.save(QDir::current().filePath(QString("glyph_runs_%1_chars.png").arg(zoom)));
        }
        RecordProperty(QString("differing_%1").arg(zoom).toStdString(), differing);
    }
}

TEST(GlyphRuns, APrintedPdfKeepsItsTextsAsText)
{
    TextsPage t;
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("page.pdf"));
    {
        PainterSurface prn(&printer);
        std::vector<QGlyphRun> log;
        prn.GlyphLog = &log;
        t.r.d.PrintRangeOpt = 1;
        EXPECT_EQ(Pages_Print(t.r.d, prn), 1);
        EXPECT_FALSE(log.empty());
    }
    QFile f(printer.outputFileName());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    // the fonts of the texts are embedded: the names were written as text, not as shapes
    EXPECT_TRUE(pdf.contains("/FontDescriptor"));
    EXPECT_TRUE(pdf.contains("IPAMincho"));
    EXPECT_TRUE(pdf.contains("IPAPGothic"));
}
