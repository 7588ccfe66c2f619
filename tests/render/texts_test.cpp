// Text placement and drawing on the recording surface (fonts of 10 points:
// full-width characters 200 twips, half-width 100, lines 200 high).
#include "RenderFixture.h"
#include "render/Texts.h"

#include <gtest/gtest.h>

using rfx::RenderDoc;

namespace {

// Collects the left x of each text op in recording order, so a test can compare a whole placement
// with one vector.
std::vector<double> TextXs(const RecordingSurface& s)
{
    std::vector<double> xs;
    for (const DrawOp& o : s.Of(DrawOp::Text)) xs.push_back(o.x1);
    return xs;
}

// Height is fixed at 200, one line of 10-point text, and font 1 is used. Kind defaults to "CT" and
// side to empty, which most placement cases rely on.
TextItem Piece(const QString& placement, Single w, const QString& kind = "CT", const QString& side = "")
{
    TextItem p;
    p.Kind = kind;
    p.Placement = placement;
    p.Side = side;
    p.W = w;
    p.H = 200;
    p.FontNo = 1;
    return p;
}

}   // namespace

TEST(TextPieceDrawH, PlacesByPlacementCode)
{
    struct Case {
        QString placement;
        QString side;
        QString kind;
        QString text;
        Single w;
        std::vector<double> xs;
    };
    // Worked numbers for "山田" in a 1000-wide piece: the two full-width characters take 400. Code
    // "1" centres them, so (1000 - 400) / 2 = 300, then 500. Code "5" puts them at the right, 1000
    // - 400 = 600, then 800. Codes "2" and "4" follow the side: "L" and "R" swap them between left
    // and right. The number case "12" is two half-width characters of 100, so 200 centred gives
    // 400 and 500.
    const std::vector<Case> cases = {
        {"3", "", "CT", "山田", 1000, {0, 800}},                       // spread: last character ends at the right edge
        {"3", "", "CT", "山", 1000, {400}},                            // a single character is centred
        {"3", "", "NI", "12", 1000, {400, 500}},                       // number texts are centred
        {"3", "", "CT", "山田太郎花", 600, {0, 200, 400, 600, 800}},   // wider than the piece: gap 0
        {"0", "", "CT", "山田", 1000, {0, 200}}, {"1", "", "CT", "山田", 1000, {300, 500}},
        {"5", "", "CT", "山田", 1000, {600, 800}}, {"2", "L", "CT", "山田", 1000, {600, 800}},
        {"2", "R", "CT", "山田", 1000, {0, 200}}, {"4", "R", "CT", "山田", 1000, {600, 800}},
        {"4", "L", "CT", "山田", 1000, {0, 200}}, {"9", "", "CT", "山田", 1000, {0, 800}},   // unknown code as "3"
    };
    for (const Case& c : cases) {
        RenderDoc r;
        r.s.SetFont(FontSpec{0, "x", 10});
        // The piece is drawn at x 0, y 50 with no HTML output and mode "1". Only the x positions
        // are checked.
        TextPiece_DrawH(r.d, r.s, Piece(c.placement, c.w, c.kind, c.side), c.text, 0, 50, nullptr, "1");
        EXPECT_EQ(TextXs(r.s), c.xs) << c.placement.toStdString() << " " << c.text.toStdString();
    }
}

TEST(TextPieceDrawH, WidthRoundsToWholeTwipsBeforeAnythingIsDrawn)
{
    RenderDoc r;
    r.s.SetFont(FontSpec{0, "x", 10});
    // A width of 0.5 rounds to zero, so nothing is recorded. A width of 0.6 rounds to 1, and code
    // "1" then centres a 200-wide character in 1 twip.
    TextPiece_DrawH(r.d, r.s, Piece("0", 0.5f), "山", 0, 0, nullptr, "1");
    EXPECT_TRUE(r.s.Ops.empty());
    TextPiece_DrawH(r.d, r.s, Piece("1", 0.6f), "山", 0, 0, nullptr, "1");
    ASSERT_EQ(r.s.Ops.size(), 1u);
    EXPECT_DOUBLE_EQ(r.s.Ops[0].x1, (1 - 200) / 2.0);
}

TEST(TextPieceDrawH, CharacterSpacingAddsAGapAfterEachCharacter)
{
    RenderDoc r;
    // Character spacing 50 on font 1 moves the second character to 300 after a start at 0. The
    // centred run starts at 250 and the right-aligned run at 500, so both are placed as if 500
    // wide.
    r.d.FontTable[1].CharSpacing = 50;
    r.s.SetFont(FontSpec{0, "x", 10});
    TextPiece_DrawH(r.d, r.s, Piece("0", 1000), "山田", 0, 0, nullptr, "1");
    TextPiece_DrawH(r.d, r.s, Piece("1", 1000), "山田", 0, 0, nullptr, "1");
    TextPiece_DrawH(r.d, r.s, Piece("5", 1000), "山田", 0, 0, nullptr, "1");
    EXPECT_EQ(TextXs(r.s), (std::vector<double>{0, 300, 250, 550, 500, 800}));
}

TEST(TextCharsDrawH, TallBracketOnlyForParenthesisPiecesOfSeveralLines)
{
    RenderDoc r;
    r.s.SetFont(FontSpec{0, "x", 10});
    TextItem p = Piece("1", 100);
    p.Text = "(";
    p.X = 1000;
    p.H = 600;
    p.LineCount = 1;
    // With one line, the parenthesis is drawn as an ordinary text character.
    TextChars_DrawH(r.d, r.s, 1000, 0, "(", 0, p, nullptr, "1");
    ASSERT_EQ(r.s.Of(DrawOp::Text).size(), 1u);
    r.s.Ops.clear();
    // With two lines on the 600-high piece, the parenthesis becomes one line stroke and no text.
    p.LineCount = 2;
    TextChars_DrawH(r.d, r.s, 1000, 0, "(", 0, p, nullptr, "1");
    EXPECT_TRUE(r.s.Of(DrawOp::Text).empty());
    auto lines = r.s.Of(DrawOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].x1, 1025);   // kind 3 at X + width / 4, its stroke on the left edge
    // The stroke runs from y 50 to 550, 50 inside each end of the 600 height.
    EXPECT_DOUBLE_EQ(lines[0].y1, 50);
    EXPECT_DOUBLE_EQ(lines[0].y2, 550);
}

TEST(TextDraw, VerticalTextIsStoredFullWidthAndDrawnWithTurnedParentheses)
{
    RenderDoc r;
    // Vertical direction rewrites the stored text to full width in place. The parentheses become
    // two strokes, so "ａ" is the only text drawn.
    TextItem& t = r.Text(6, "CT", "(a)", 1000, 0, 200, 600);
    t.Dir = "V";
    Texts_Draw(r.d, r.d.CtItem, 1, 1, r.s, nullptr, "1");
    EXPECT_EQ(t.Text, QStringLiteral("（ａ）"));
    auto texts = r.s.Of(DrawOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("ａ"));
    // "ａ" sits at X 1000 in the second 200-high cell, so y is 200.
    EXPECT_DOUBLE_EQ(texts[0].x1, 1000);
    EXPECT_DOUBLE_EQ(texts[0].y1, 200);
    auto strokes = r.s.Of(DrawOp::Line);
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_DOUBLE_EQ(strokes[0].y1, 100);   // arch: box (y 0, height A/2), stroke on its bottom edge
    EXPECT_DOUBLE_EQ(strokes[1].y1, 500);   // cup two cells further down
}

TEST(TextDraw, VerticalLongVowelIsABarAtTheLeftEdge)
{
    RenderDoc r;
    // With code "0", "ア" is centred in the 600 width: 1000 + (600 - 200) / 2 = 1200. The long
    // vowel mark becomes a full-width bar at X itself in the next cell, y 200.
    TextItem& t = r.Text(6, "CT", "アー", 1000, 0, 600, 400);
    t.Dir = "V";
    t.Placement = "0";
    Texts_Draw(r.d, r.d.CtItem, 1, 1, r.s, nullptr, "1");
    auto texts = r.s.Of(DrawOp::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_DOUBLE_EQ(texts[0].x1, 1200);   // centred in the width
    EXPECT_EQ(texts[1].text, QStringLiteral("｜"));
    EXPECT_DOUBLE_EQ(texts[1].x1, 1000);
    EXPECT_DOUBLE_EQ(texts[1].y1, 200);
}

TEST(TextDraw, HorizontalLinesStackByLineSpacing)
{
    // Line spacing 0 gives a pitch equal to the 200 line height. Spacing 100 gives 400, so the
    // expected step is chosen per pass.
    for (Single ls : {0.0f, 100.0f}) {
        RenderDoc r;
        r.d.FontTable[1].LineSpacing = ls;
        TextItem& t = r.Text(6, "CT", "A\nB\nC", 0, 1000, 1000, 600);
        t.Placement = "0";
        Texts_Draw(r.d, r.d.CtItem, 1, 1, r.s, nullptr, "1");
        auto texts = r.s.Of(DrawOp::Text);
        ASSERT_EQ(texts.size(), 3u);
        const double pitch = ls == 0 ? 200 : 400;
        EXPECT_DOUBLE_EQ(texts[1].y1 - texts[0].y1, pitch);
        EXPECT_DOUBLE_EQ(texts[2].y1 - texts[1].y1, pitch);
    }
}

TEST(TextDraw, VerticalLinesRunRightToLeftInSuchFrames)
{
    RenderDoc r;
    // The frame's RightToLeft flag makes vertical lines run from right to left. The text's last
    // argument ties it to that frame.
    const Integer f = fx::AddWaku(r.d, 1);
    r.d.Waku[size_t(f)].RightToLeft = "1";
    TextItem& t = r.Text(6, "CT", "山\n田", 1000, 0, 400, 200, 1, 1, f);
    t.Dir = "V";
    Texts_Draw(r.d, r.d.CtItem, 1, 1, r.s, nullptr, "1");
    auto texts = r.s.Of(DrawOp::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QStringLiteral("田"));
    EXPECT_DOUBLE_EQ(texts[0].x1, 1100);   // second line at X, centred in the 400 wide piece
    EXPECT_EQ(texts[1].text, QStringLiteral("山"));
    EXPECT_DOUBLE_EQ(texts[1].x1, 1300);   // first line one column to the right
}

TEST(TextsDraw, PageFilterAndStates)
{
    RenderDoc r;
    r.d.CurWaku = 2;
    r.Text(6, "CT", "A", 0, 0, 100, 200, 1, 1, 2);
    r.Text(6, "CT", "B", 0, 0, 100, 200, 1, 3, 2);
    r.Text(6, "CT", "C", 0, 0, 100, 200, 1, 1, 1);
    r.Text(6, "CT", "D", 0, 0, 100, 200, 1, 1, 1).State = "1";
    r.Text(6, "CT", "E", 0, 0, 100, 200, 1, 1, 1).State = "2";
    // Filter 1 draws only A and C. B is on page 3, and D and E carry states "1" and "2".
    Texts_Draw(r.d, r.d.CtItem, 5, 1, r.s, nullptr, "1");
    EXPECT_EQ(r.s.AllText(), "AC");
    r.s.Ops.clear();
    // Filter -1 draws the texts of frame 2, the current frame, on any page, so A and B. Frame 1's
    // texts are left out.
    Texts_Draw(r.d, r.d.CtItem, 5, -1, r.s, nullptr, "1");
    EXPECT_EQ(r.s.AllText(), "AB");
}

TEST(TextsDraw, HtmlModeWritesOneLinePerCharacterAndDrawsNothing)
{
    RenderDoc r;
    // Mode "3" with an HTML list records no draw ops and writes one div per character. X 1500 and
    // Y 3000 come out as left 100px and top 199px. The "<" is escaped.
    TextItem& t = r.Text(6, "CT", "A<B", 1500, 3000, 1000, 200);
    t.Placement = "0";
    HtmlLines html;
    Texts_Draw(r.d, r.d.CtItem, 1, 1, r.s, &html, "3");
    EXPECT_TRUE(r.s.Of(DrawOp::Text).empty());
    ASSERT_EQ(html.size(), 3);
    EXPECT_EQ(html[0], QStringLiteral("    <div class=\"tx1\" style=\"top:199px; left:100px;\">A</div>"));
    EXPECT_TRUE(html[1].contains("&lt;"));
}

TEST(TextsDrawPlain, LineFeedsAreNotInterpreted)
{
    RenderDoc r;
    // The plain drawer treats the line feed as a character. Three text ops result, and the third
    // still at y 0 shows no line break.
    TextItem& t = r.Text(5, "TP", "1\n2", 0, 0, 1000, 200);
    t.Placement = "0";
    Texts_DrawPlain(r.d, r.d.TpItem, 1, 1, r.s, nullptr, "1");
    auto texts = r.s.Of(DrawOp::Text);
    ASSERT_EQ(texts.size(), 3u);   // "1", line feed, "2" on one line
    EXPECT_DOUBLE_EQ(texts[2].y1, 0);
}
