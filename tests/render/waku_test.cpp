// Name columns and advancing-team texts: pieces and drawing order.
#include "RenderFixture.h"
#include "render/Waku.h"

#include <gtest/gtest.h>

using rfx::RenderDoc;

namespace {

// Builds one frame with a name gap of 50, separator "・" and alignment "0", and sets a 10-point
// font. Half-width characters are therefore 100 wide and full-width ones 200.
struct Frame {
    RenderDoc r;
    Integer f;
    Frame()
    {
        f = fx::AddWaku(r.d, 1);
        WakuRec& w = r.d.Waku[size_t(f)];
        w.SyozokuGap = 50;
        w.NameSeparator = "・";
        w.SepAlign = "0";
        r.s.SetFont(FontSpec{0, "x", 10});
    }
    // Returns a 1000 × 200 text at the origin, tied to frame f, with placement "3".
    TextItem Elem(const QString& kind, const QString& text, const QString& dir = "H")
    {
        TextItem e;
        e.Kind = kind;
        e.Text = text;
        e.Dir = dir;
        e.X = 0;
        e.Y = 0;
        e.W = 1000;
        e.H = 200;
        e.FontNo = 1;
        e.Placement = "3";
        e.Waku = f;
        return e;
    }
    // Sizes go to NameText_Pieces unchanged. The tests use them as sub-column widths.
    std::vector<TextItem> Pieces(const TextItem& e, std::array<Single, 3> sizes = {})
    {
        return NameText_Pieces(r.d, e, f, r.s, sizes);
    }
};

struct P {
    QString text;
    double x;
    double w;
};

// The size check comes first, so the loop never reads past either vector.
void ExpectPieces(const std::vector<TextItem>& got, const std::vector<P>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].Text, want[i].text) << i;
        EXPECT_DOUBLE_EQ(got[i].X, want[i].x) << i;
        EXPECT_DOUBLE_EQ(got[i].W, want[i].w) << i;
    }
}

}   // namespace

TEST(NameTextPieces, ParenthesesOfANameAreDrawnUnlessTheFrameSwitchesThemOff)
{
    Frame t;
    // "(" takes 100 at 0. The name starts at 100 + gap 50 = 150 and is 800 wide, and ")" sits at
    // 900.
    const TextItem e = t.Elem("NS", "(山田)");
    auto pieces = t.Pieces(e);
    ExpectPieces(pieces, {{"(", 0, 100}, {"山田", 150, 800}, {")", 900, 100}});
    EXPECT_EQ(pieces[0].Placement, "1");
    EXPECT_EQ(pieces[1].Placement, "3");
    // Switching the option on drops both parentheses. The name keeps its 800 width but moves to X
    // 0.
    t.r.d.Waku[size_t(t.f)].KakkoOpt = 1;
    ExpectPieces(t.Pieces(e), {{"山田", 0, 800}});
}

TEST(NameTextPieces, DelimiterAlignmentSplitsIntoSubColumns)
{
    Frame t;
    // With widths 600 and 800, "山田" fills the first 600 and the 200-wide separator follows at 600.
    // "太郎" starts at 800 with width 800.
    const std::array<Single, 3> s{600, 800, 0};
    ExpectPieces(t.Pieces(t.Elem("NN", "山田・太郎"), s), {{"山田", 0, 600}, {"・", 600, 200}, {"太郎", 800, 800}});
    ExpectPieces(t.Pieces(t.Elem("NN", "山田"), s), {{"山田", 0, 600}});
    // four parts: three drawn, each followed by a separator
    ExpectPieces(t.Pieces(t.Elem("NN", "a・b・c・d"), {100, 100, 100}),
        {{"a", 0, 100}, {"・", 100, 200}, {"b", 300, 100}, {"・", 400, 200}, {"c", 600, 100}, {"・", 700, 200}});
    // two separators in a row: one separator, the next part in the third sub-column
    ExpectPieces(t.Pieces(t.Elem("NN", "a・・b"), {100, 100, 300}), {{"a", 0, 100}, {"・", 100, 200}, {"b", 300, 300}});
    // Alignment "1" stops the split, so the whole text becomes one piece in the first width.
    t.r.d.Waku[size_t(t.f)].SepAlign = "1";
    ExpectPieces(t.Pieces(t.Elem("NN", "山田・太郎"), s), {{"山田・太郎", 0, 600}});
}

TEST(NameTextPieces, VerticalNameIsCentredOnItsColumnAndRunsRightToLeftWhenAsked)
{
    // Right to left, the second line "田" comes first at X 800, one 200-wide column left of "山" at
    // 1000. Each piece keeps the 800 height.
    Frame t;
    t.r.d.Waku[size_t(t.f)].RightToLeft = "1";
    TextItem e = t.Elem("NN", "山\n田", "V");
    e.X = 1000;
    e.H = 800;
    auto pieces = t.Pieces(e);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].Text, "田");
    EXPECT_DOUBLE_EQ(pieces[0].X, 800);
    EXPECT_EQ(pieces[1].Text, "山");
    EXPECT_DOUBLE_EQ(pieces[1].X, 1000);
    EXPECT_DOUBLE_EQ(pieces[1].H, 800);
}

TEST(WakuDraw, NumbersFirstThenNamesCentredNumbersAndFullWidthVerticalNames)
{
    Frame t;
    Document& d = t.r.d;
    d.Waku[size_t(t.f)].EntryCount = 1;
    d.NameIndex.Redim({t.f, 1, 5});
    t.r.Text(1, "NN", "ab", 2000, 0, 200, 800, 1, 1, t.f);
    t.r.Text(1, "NI", "1", 1000, 1000, 600, 400, 1, 1, t.f);
    TextItem& nn = d.NameItem[1];
    nn.Dir = "V";
    nn.Placement = "0";
    d.NameItem[2].Placement = "0";
    d.NameItem[2].Dir = "V";
    // Position 1 holds item 2, the number, and position 2 holds item 1, the name, so the number is
    // drawn first.
    d.NameIndex.Set(Integer(2), t.f, 1, 1);
    d.NameIndex.Set(Integer(1), t.f, 1, 2);
    Waku_Draw(d, t.r.s, {t.f}, nullptr, "1");
    auto texts = t.r.s.Of(DrawOp::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "1");
    // The half-width "1" is centred in 600 × 400 at 1000, 1000: 1000 + (600 - 100) / 2 = 1250 and
    // 1000 + (400 - 200) / 2 = 1100.
    EXPECT_DOUBLE_EQ(texts[0].x1, 1250);
    EXPECT_DOUBLE_EQ(texts[0].y1, 1100);
    EXPECT_EQ(nn.Text, QStringLiteral("ａｂ"));
    EXPECT_EQ(nn.LineCount, 1);
    EXPECT_DOUBLE_EQ(texts[1].x1, 1900);   // column block centred on X
    EXPECT_DOUBLE_EQ(texts[2].y1, 200);
}

TEST(AdvanceTexts, ParenthesesBecomeTallBracketsOnlyWithTheOptionAndSeveralLines)
{
    for (Integer kakko : {0, 1}) {
        RenderDoc r;
        // With the option on, the two-line text draws its parentheses as strokes and only "AB" as
        // text. With it off, all four characters are drawn and there are no strokes.
        r.d.Counts.KTKakko = kakko;
        const Integer f = fx::AddWaku(r.d, 1);
        TextItem& t = r.Text(4, "TK", "(A\nB)", 0, 0, 400, 400, 1, 1, f);
        t.Placement = "0";
        AdvanceTexts_Draw(r.d, r.d.TkItem, 1, 1, r.s, nullptr, "1");
        if (kakko) {
            EXPECT_EQ(r.s.AllText(), "AB");
            EXPECT_EQ(t.LineCount, 2);
            EXPECT_EQ(r.s.Of(DrawOp::Line).size(), 2u);   // the two tall brackets
        } else {
            EXPECT_EQ(r.s.AllText(), "(AB)");
            EXPECT_TRUE(r.s.Of(DrawOp::Line).empty());
        }
    }
}

TEST(WakuDraw, HtmlModeWritesLinesAndBracketsInsteadOfDrawing)
{
    Frame t;
    Document& d = t.r.d;
    d.Waku[size_t(t.f)].EntryCount = 1;
    d.NameIndex.Redim({t.f, 1, 5});
    t.r.Text(1, "NI", "1", 1500, 3000, 600, 400, 1, 1, t.f);
    t.r.Text(1, "NS", "(東京\n大阪)", 3000, 3000, 1000, 400, 1, 1, t.f);
    // The number goes to position 1 and the two-line name with parentheses to position 3.
    d.NameIndex.Set(Integer(1), t.f, 1, 1);
    d.NameIndex.Set(Integer(2), t.f, 1, 3);
    HtmlLines html;
    // In mode "3" with an HTML list, neither text nor arcs are recorded on the surface.
    Waku_Draw(d, t.r.s, {t.f}, &html, "3");
    EXPECT_TRUE(t.r.s.Of(DrawOp::Text).empty());
    EXPECT_TRUE(t.r.s.Of(DrawOp::Arc).empty());
    // the number, two brackets (one line each) and four characters
    ASSERT_EQ(html.size(), 7);
    EXPECT_TRUE(html[0].endsWith(">1</div>"));
    // The two bracket lines are the ones carrying "kakko2_".
    EXPECT_EQ(html.filter("kakko2_").size(), 2);
}
