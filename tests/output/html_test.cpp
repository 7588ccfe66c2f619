// The HTML page export: units and colours, the element writers (text blocks,
// parenthesis pieces, pictures, lines, boxes), the page background, the
// styles a page uses and the whole page, on small documents measured with
// the fixed-metric measurer at 15 twips per pixel.
#include "output/Html.h"

#include "platform/Codec932.h"
#include "render/RenderFixture.h"

#include <gtest/gtest.h>

using rfx::RenderDoc;

namespace {

// Builds a text element carrying just a font number and a size in twips; every other field keeps
// its default.
TextItem Elem(int font, Single w = 0, Single h = 0)
{
    TextItem e;
    e.FontNo = font;
    e.W = w;
    e.H = h;
    return e;
}

// Adds a picture record on the given page through the frame fixture, then sets its kind and its
// position and size in twips; Slot is 1 for each picture. The kinds used, "P " and "W ", include a
// trailing space.
PictureItem& Picture(
    Document& d, const QString& kind, int page, Single x, Single y, Single w, Single h, const QString& state = "0")
{
    PictureItem& p = fx::AddPicture(d, 0, page, state);
    p.Kind = kind;
    p.X = x;
    p.Y = y;
    p.W = w;
    p.H = h;
    p.Slot = 1;
    return p;
}

}   // namespace

TEST(HtmlUnits, ColoursFontSizesNumbersAndTitles)
{
    // Colours are written lowest byte first: 0x123456 gives "#563412" and 0x00000A gives
    // "#0A0000".
    const std::pair<Long, const char*> colours[] = {
        {0x00000A, "#0A0000"}, {0xFFFFFF, "#FFFFFF"}, {0x123456, "#563412"}, {0, "#000000"}};
    for (const auto& [c, text] : colours) EXPECT_EQ(Html_Color(c), text) << c;

    // Point sizes become pixels at 4/3, rounded: 11 gives 14.67 and so 15, and 7.5 gives 10. A
    // size of 0 gives 12.
    const std::pair<Single, double> sizes[] = {{9, 12}, {10.5f, 14}, {11, 15}, {7.5f, 10}, {0, 12}};
    for (const auto& [pt, px] : sizes) EXPECT_EQ(Html_FontPx(pt), px) << pt;

    // Numbers are written without trailing zeros or an exponent, and negative zero is written as
    // "0". The value 99 − 21 × 0.3 / 2 must print exactly "95.85", which is the circle offset used
    // below.
    const std::pair<double, const char*> numbers[] = {{12, "12"}, {93.5, "93.5"}, {-6.5, "-6.5"}, {0.0, "0"},
        {-0.0, "0"}, {99 - 21 * 0.3 / 2, "95.85"}, {0.00001, "0.00001"}, {1234567.25, "1234567.25"}, {-3, "-3"}};
    for (const auto& [v, text] : numbers) EXPECT_EQ(Html_Num(v), text) << v;

    // The title is the file's base name with each lowercase ".tmt" removed. "CUP.TMT" keeps its
    // upper-case extension, "a.tmt.tmt" loses both, the folder is dropped, and an empty path gives
    // an empty title.
    const std::pair<const char*, const char*> titles[] = {{"", ""}, {"/x/cup.tmt", "cup"}, {"/x/CUP.TMT", "CUP.TMT"},
        {"C:\\a\\b.tmt", "b"}, {"/x/cup", "cup"}, {"/x/a.tmt.tmt", "a"}, {"/x.tmt/大会.tmt", "大会"}};
    for (const auto& [path, title] : titles) {
        Document d;
        d.Sv.FilePath[1] = QString::fromUtf8(path);
        EXPECT_EQ(Html_Title(d), QString::fromUtf8(title)) << path;
    }
}

TEST(HtmlTextDiv, PlacesTheBlockAndEnlargesALoneCircle)
{
    RenderDoc r;
    Document& d = r.d;
    d.FontTable[2].Size = 12;
    // At 15 twips per pixel, 1500 twips are 100 px. The top is written one pixel higher, so (1500,
    // 1500) gives top 99 and left 100.
    EXPECT_EQ(
        Html_TextDiv(d, 1500, 1500, "A", Elem(1)), "    <div class=\"tx1\" style=\"top:99px; left:100px;\">A</div>");
    // A text that is only "○" is enlarged to 21px and moved up and left by 0.15 of that size, 3.15
    // px: top 99 − 3.15 = 95.85 and left 100 − 3.15 = 96.85. With any other character beside it,
    // the circle is left as it is.
    EXPECT_EQ(Html_TextDiv(d, 1500, 1500, "○", Elem(2)),
        "    <div class=\"tx2\" style=\"font-size:21px; top:95.85px; left:96.85px;\">○</div>");
    EXPECT_EQ(
        Html_TextDiv(d, 1500, 1500, "a○", Elem(2)), "    <div class=\"tx2\" style=\"top:99px; left:100px;\">a○</div>");
    // Empty text writes nothing at all, not even an empty div. At the origin, the one-pixel lift
    // gives top -1.
    EXPECT_EQ(Html_TextDiv(d, 1500, 1500, "", Elem(1)), "");
    EXPECT_EQ(Html_TextDiv(d, 0, 0, "B", Elem(0)), "    <div class=\"tx0\" style=\"top:-1px; left:0px;\">B</div>");

    // The screen's pixel size is the one set on the view.
    d.View.TwipsPerPixelX = 10;
    d.View.TwipsPerPixelY = 20;
    // With 10 twips per pixel across and 20 down, left is 1500 / 10 = 150 and top is 1500 / 20 − 1
    // = 74.
    EXPECT_EQ(
        Html_TextDiv(d, 1500, 1500, "A", Elem(1)), "    <div class=\"tx1\" style=\"top:74px; left:150px;\">A</div>");
}

TEST(HtmlTextDiv, DocumentTextCannotInjectMarkupAndKeepsCharactersOutsideTheCodePage)
{
    RenderDoc r;
    // Markup characters become entities, and a character the Shift_JIS code page cannot hold
    // becomes a decimal character reference. "髙①" is encodable and is written as it is. Every
    // written line must pass cp932::CanEncode.
    const std::pair<const char*, const char*> cases[] = {{"<b>&\"", "&lt;b&gt;&amp;&quot;"},
        {"</div><script>", "&lt;/div&gt;&lt;script&gt;"}, {"𠮷田", "&#134071;田"}, {"髙①", "髙①"}};
    for (const auto& [text, written] : cases) {
        const QString line = Html_TextDiv(r.d, 1500, 1500, QString::fromUtf8(text), Elem(1));
        EXPECT_EQ(
            line, "    <div class=\"tx1\" style=\"top:99px; left:100px;\">" + QString::fromUtf8(written) + "</div>")
            << text;
        EXPECT_TRUE(cp932::CanEncode(line)) << text;
    }
}

TEST(HtmlBracket, EachKindIsOnePrintOfPixelsStrokesAndRules)
{
    RenderDoc r;
    // Font 1's colour 0x0000FF is written as "#FF0000" on the rules.
    r.d.FontTable[1].Color = 0x0000FF;
    // A one-pixel dot in font 1's parenthesis class at pixel top y and left x.
    auto px = [](int y, int x) {
        return QStringLiteral("    <div class=\"kakko2_1\" style=\"top:%1; left:%2;\"></div>\n").arg(y).arg(x);
    };
    // A vertical run h pixels high in the same class.
    auto stroke = [](int h, int y, int x) {
        return QStringLiteral("    <div class=\"kakko2_1\" style=\"height:%1; top:%2; left:%3;\"></div>\n")
            .arg(h)
            .arg(y)
            .arg(x);
    };
    // A one-pixel horizontal rule of width w in the font's colour.
    auto rule = [](int top, int left, int w) {
        return QStringLiteral("    <div style=\"top:%1; left:%2; position:absolute;\"><hr noshade width=\"%3\" "
                              "size=\"1\" color=\"#FF0000\"></div>\n")
            .arg(top)
            .arg(left)
            .arg(w);
    };
    struct Case {
        const char* kind;
        QString expected;
    };
    // The element is 300 × 450 twips at (1500, 3000), which is 20 × 30 px from left 100, top 200.
    // Kinds "1" and "2" draw a 16 px rule (20 − 4) with two dots at each end. Kinds "3" and "4"
    // draw a 26 px stroke (30 − 4) at the left edge (100) or right edge (120), with two dots at
    // each end. Kind "9" appends an empty piece.
    const Case cases[] = {
        {"1", rule(194, 102, 16) + px(201, 101) + px(202, 100) + px(201, 118) + px(202, 119)},
        {"2", px(200, 100) + px(201, 101) + px(200, 118) + px(201, 117) + rule(196, 102, 16)},
        {"3", px(200, 102) + px(201, 101) + stroke(26, 202, 100) + px(228, 101) + px(229, 102)},
        {"4", px(200, 118) + px(201, 119) + stroke(26, 202, 120) + px(228, 119) + px(229, 118)},
        {"9", QString()},
    };
    for (const Case& c : cases) {
        QStringList out{"before"};
        // Each call appends exactly one string to the list, after what is already there.
        Html_Bracket(r.d, c.kind, 1500, 3000, Elem(1, 300, 450), &out);
        ASSERT_EQ(out.size(), 2) << c.kind;
        EXPECT_EQ(out[1], c.expected) << c.kind;
    }
    QStringList out;
    // An empty kind appends nothing at all.
    Html_Bracket(r.d, "", 1500, 3000, Elem(1, 300, 450), &out);
    EXPECT_TRUE(out.isEmpty());
}

TEST(HtmlPictures, LivePicturesOfThePageOnlyWithNegativePositionsKept)
{
    RenderDoc r;
    Document& d = r.d;
    // Only the first and last pictures are live "P " pictures on page 1; the others are hidden,
    // deleted, on page 2 or of kind "W ".
    Picture(d, "P ", 1, 1500, 3000, 3000, 1500);
    Picture(d, "P ", 1, 0, 0, 150, 150, "1");
    Picture(d, "P ", 1, 0, 0, 150, 150, "2");
    Picture(d, "P ", 2, 0, 0, 150, 150);
    Picture(d, "W ", 1, 0, 0, 150, 150);
    Picture(d, "P ", 1, -100, -40, 30, 30);
    QStringList out;
    // Twips round to the nearest pixel and negatives are kept: -100 / 15 ≈ -6.7 gives -7, -40 / 15
    // ≈ -2.7 gives -3, and 30 twips give 2. The image name carries the record number, so the sixth
    // record writes no6.jpg.
    Html_Pictures(d, 1, out);
    EXPECT_EQ(out,
        QStringList({"   <div style=\"top:200; left:100; position:absolute;\"><img src=img/no1.jpg width=200 "
                     "height=100 border=\"0\"></div>",
            "   <div style=\"top:-3; left:-7; position:absolute;\"><img src=img/no6.jpg width=2 height=2 "
            "border=\"0\"></div>"}));
}

TEST(HtmlLines, RulesAcrossBordersDownAndTheElementsLeftOut)
{
    RenderDoc r;
    Document& d = r.d;
    // Style 1 writes a solid black one-pixel line. Style 2 writes a dotted two-pixel line, with
    // 0x0000FF written as "#FF0000".
    const Integer thin = r.AddLineStyle(0, 0, 1);
    const Integer dotted = r.AddLineStyle(2, 0x0000FF, 2);
    struct Case {
        Single x, y, dx, dy;
        Integer style;
        const char* expected;
    };
    // A horizontal line from x 1500 to 3000 becomes a rule that starts one pixel left of 100, with
    // a width of 100 plus the pen width (101 or 102). A negative dX gives the same rule, measured
    // from its left end. Vertical and diagonal lines become ln divs, and a zero-length line
    // becomes a one-pixel rule.
    const Case cases[] = {
        {1500, 3000, 1500, 0, thin,
            "   <div style=\"top:193; left:99; position:absolute;\"><hr noshade width=\"101\" size=\"1\" "
            "color=\"#000000\" style=\"border-style:solid;\"></div>"},
        {3000, 3000, -1500, 0, thin,
            "   <div style=\"top:193; left:99; position:absolute;\"><hr noshade width=\"101\" size=\"1\" "
            "color=\"#000000\" style=\"border-style:solid;\"></div>"},
        {1500, 3000, 1500, 0, dotted,
            "   <div style=\"top:192.5; left:99; position:absolute;\"><hr noshade width=\"102\" size=\"2\" "
            "color=\"#FF0000\" style=\"border-style:dotted;\"></div>"},
        {1500, 3000, 0, 600, thin, "   <div class=\"ln1\" style=\"height:40; top:200; left:99;\"></div>"},
        {1500, 3600, 0, -600, dotted, "   <div class=\"ln2\" style=\"height:41; top:201; left:99;\"></div>"},
        {1500, 3000, 300, 300, thin, "   <div class=\"ln1\" style=\"height:1; top:199.5; left:99;\"></div>"},
        {1500, 3000, 0, 0, thin,
            "   <div style=\"top:193.5; left:99; position:absolute;\"><hr noshade width=\"1\" size=\"1\" "
            "color=\"#000000\" style=\"border-style:solid;\"></div>"},
    };
    for (const Case& c : cases) {
        // Each case resets the list to its unused slot 0, so the new line is record 1.
        d.LnItem.resize(1);
        d.Counts.LineCounts[1] = 0;
        r.Line(1, c.x, c.y, c.dx, c.dy, c.style);
        QStringList out;
        Html_Lines(d, d.LnItem, d.Counts.LineCounts[1], 1, out);
        EXPECT_EQ(out, QStringList{c.expected}) << c.x << " " << c.dx << " " << c.dy;
    }

    d.LnItem.resize(1);
    d.Counts.LineCounts[1] = 0;
    r.Line(1, 0, 0, 100, 0, 0);                 // no style
    r.Line(1, 0, 0, 100, 0, thin, 1, 0, "1");   // hidden
    r.Line(1, 0, 0, 100, 0, thin, 1, 0, "2");   // deleted
    r.Line(1, 0, 0, 100, 0, thin, 2);           // another page
    r.Line(1, 0, 0, 100, 0, 9);                 // a style the document lacks
    QStringList out;
    Html_Lines(d, d.LnItem, d.Counts.LineCounts[1], 1, out);
    EXPECT_TRUE(out.isEmpty());
    // A count of 0 writes nothing even though a page-2 record exists, so the count, not the vector
    // size, limits the scan.
    Html_Lines(d, d.LnItem, 0, 2, out);
    EXPECT_TRUE(out.isEmpty());
}

TEST(HtmlBoxes, SquareBoxesCarryTheirStyleInline)
{
    struct Case {
        Integer width, fill;
        Long fillColour;
        int background;
        const char* widths;
        const char* back;
    };
    // background: 0 none, 1 a frame colour, 2 a background picture
    const Case cases[] = {
        {1, 0, 0xFFFFFF, 0, "0.1mm 0.1mm 0.1mm 0.1mm", "background-color:#FFFFFF; "},
        {20, 0, 0x00FF00, 0, "0.4mm 0.4mm 0.4mm 0.4mm", "background-color:#00FF00; "},
        {0, 0, 0, 0, "0 0 0 0", "background-color:#000000; "},
        {0, 1, 0, 0, "0 0 0 0", ""},
        {0, 1, 0, 1, "0 0 0 0", "background-color:#FF0000; "},
        {0, 1, 0, 2, "0 0 0 0", "background-image : url(img/no1.jpg); "},
    };
    // A box of 1500 × 600 twips at (1500, 3000) is 100 × 40 px at left 100, top 200. With fill 0
    // the box is painted in its fill colour. With fill 1 it shows the page background instead:
    // nothing, frame 1's 0x0000FF as "#FF0000", or the page's background picture.
    for (const Case& c : cases) {
        RenderDoc r;
        Document& d = r.d;
        // AddWaku returns the new frame's index, used here to give that frame a background colour.
        if (c.background >= 1) d.Waku[size_t(fx::AddWaku(d, 1))].BackColor = 0x0000FF;
        if (c.background == 2) Picture(d, "W ", 1, 0, 0, 100, 100);
        // Widths 1, 20 and 0 print as 0.1mm, 0.4mm and a bare 0 on all four sides.
        const Integer s = r.AddBoxStyle(1, 0x0000FF, c.width, c.fill, c.fillColour);
        r.Line(3, 1500, 3000, 1500, 600, s);
        QStringList out;
        Html_Boxes(d, d.OnItem, d.Counts.LineCounts[3], 1, out);
        EXPECT_EQ(out,
            QStringList{QStringLiteral("   <div style=\"font-size:1px; width:100; height:40; top:200; left:100; "
                                       "position:absolute; %1border-style:solid solid solid solid; "
                                       "border-color:#FF0000 #FF0000 #FF0000 #FF0000; border-width:%2\" ></div>")
                            .arg(c.back, c.widths)})
            << c.width << " " << c.fill << " " << c.background;
    }
}

TEST(HtmlBoxes, CurvedBoxesAreAGroupDrawnByThePageClasses)
{
    RenderDoc r;
    Document& d = r.d;
    // This style yields the curved group. The second record has state "2" and is left out, so
    // exactly one group is written.
    const Integer s = r.AddBoxStyle(2, 0, 1, 0, 0xFFFFFF);
    r.Line(2, 1500, 3000, 1500, 600, s);
    r.Line(2, 1500, 3000, 1500, 600, s, 1, 0, "2");
    QStringList out;
    Html_Boxes(d, d.BvItem, d.Counts.LineCounts[2], 1, out);
    ASSERT_EQ(out.size(), 1);
    // The group is 35 px high and its middle part 33, set between a top and a bottom of five span
    // rows each. The bottom rows run in reverse order, and every line ends in CR LF.
    const QString expected =
        "   <div style=\"font-size:1px; width:100; height:35; top:200; left:100; position:absolute;\">\r\n"
        "     <div class=\"rtop1\">\r\n"
        "       <span class=\"r1_1\"></span>\r\n"
        "       <span class=\"r1_2\"></span>\r\n"
        "       <span class=\"r1_3\"></span>\r\n"
        "       <span class=\"r1_4\"></span>\r\n"
        "       <span class=\"r1_5\"></span>\r\n"
        "     </div>\r\n"
        "     <div class=\"square1\"  style=\"font-size:1px; width:100; height:33;\"></div>\r\n"
        "     <div class=\"rbottom1\">\r\n"
        "       <span class=\"r1_5\"></span>\r\n"
        "       <span class=\"r1_4\"></span>\r\n"
        "       <span class=\"r1_3\"></span>\r\n"
        "       <span class=\"r1_2\"></span>\r\n"
        "       <span class=\"r1_1\"></span>\r\n"
        "     </div>\r\n"
        "   </div>\r\n";
    EXPECT_EQ(out[0], expected);
}

TEST(HtmlPageBackground, PictureBeforeTheFirstFramesColourWhateverItsState)
{
    RenderDoc r;
    Document& d = r.d;
    // With no frames the mode is 0 and the value is empty.
    EXPECT_EQ(Html_PageBackground(d, 1).Mode, 0);
    EXPECT_EQ(Html_PageBackground(d, 1).Value, "");
    // Frame 1 is deleted, frame 2 is also on page 1, and frame 3 is on page 2.
    const Integer gone = fx::AddWaku(d, 1, 0, "2");
    d.Waku[size_t(gone)].BackColor = 0x0000FF;
    d.Waku[size_t(fx::AddWaku(d, 1))].BackColor = 0x00FF00;
    d.Waku[size_t(fx::AddWaku(d, 2))].BackColor = 0xFF0000;
    // Page 1 takes frame 1's colour even though that frame is deleted, writing 0x0000FF as
    // "#FF0000"; page 2's 0xFF0000 is written "#0000FF".
    EXPECT_EQ(Html_PageBackground(d, 1).Mode, 1);
    EXPECT_EQ(Html_PageBackground(d, 1).Value, "#FF0000");
    EXPECT_EQ(Html_PageBackground(d, 2).Value, "#0000FF");
    // The hidden picture (record 1) and the "P " picture are skipped. A live "W " picture on the
    // page (records 4 and 3) outranks any frame colour.
    Picture(d, "W ", 1, 0, 0, 10, 10, "1");
    Picture(d, "P ", 1, 0, 0, 10, 10);
    Picture(d, "W ", 2, 0, 0, 10, 10);
    Picture(d, "W ", 1, 0, 0, 10, 10);
    EXPECT_EQ(Html_PageBackground(d, 1).Mode, 2);
    EXPECT_EQ(Html_PageBackground(d, 1).Value, "img/no4.jpg");
    EXPECT_EQ(Html_PageBackground(d, 2).Value, "img/no3.jpg");
}

TEST(HtmlUsedStyles, OnlyLiveElementsOfThePageMarkTheirStyles)
{
    RenderDoc r;
    Document& d = r.d;
    // After the text come x, y, width and height in twips, then the font number and, where given,
    // the page.
    r.Text(1, "NN", "abc", 0, 0, 10, 10, 2);
    r.Text(7, "CW", "（abc", 0, 0, 10, 10, 1);
    r.Text(6, "CT", "(x)", 0, 0, 10, 10, 0);
    r.Text(4, "TK", "x)", 0, 0, 10, 10, 3, 2);
    r.Text(2, "TV", "(x", 0, 0, 10, 10, 3).State = "1";
    r.Text(9, "TD", "x）", 0, 0, 10, 10, 3).State = "2";
    // There is one flag per font, 0 to 3, and font 0's flags stay false here. Font 1's "（abc"
    // opens with a full-width parenthesis and so also sets Kakko. The hidden and deleted font-3
    // texts on page 1 mark nothing.
    const HtmlUsedFonts fonts = Html_UsedFonts(d, 1);
    EXPECT_EQ(fonts.Used, std::vector<bool>({false, true, true, false}));
    EXPECT_EQ(fonts.Kakko, std::vector<bool>({false, true, false, false}));
    const HtmlUsedFonts page2 = Html_UsedFonts(d, 2);
    // On page 2 the "x)" text marks font 3 as both used and enclosed; a closing parenthesis alone
    // is enough.
    EXPECT_EQ(page2.Used, std::vector<bool>({false, false, false, true}));
    EXPECT_EQ(page2.Kakko, std::vector<bool>({false, false, false, true}));

    for (int i = 0; i < 3; ++i) r.AddLineStyle(0, 0, 1);
    r.Line(1, 0, 0, 10, 0, 1);
    r.Line(4, 0, 0, 10, 0, 2, 1, 0, "1");
    r.Line(5, 0, 0, 10, 0, 3);
    r.Line(5, 0, 0, 10, 0, 2, 2);
    // Lines in lists 1 and 5 both count. Style 2 is marked by neither its hidden page-1 line nor
    // its page-2 line.
    EXPECT_EQ(Html_UsedLineStyles(d, 1), std::vector<bool>({false, true, false, true}));

    const Integer square = r.AddBoxStyle(1, 0, 1, 0, 0);
    const Integer curved = r.AddBoxStyle(2, 0, 1, 0, 0);
    const Integer curvedGone = r.AddBoxStyle(2, 0, 1, 0, 0);
    r.Line(3, 0, 0, 10, 10, square);
    r.Line(2, 0, 0, 10, 10, curved);
    r.Line(3, 0, 0, 10, 10, curvedGone, 1, 0, "2");
    // Only the live curved style is marked. The square style is not, since square boxes carry
    // their style inline, and the deleted curved box marks nothing.
    EXPECT_EQ(Html_UsedBoxStyles(d, 1), std::vector<bool>({false, false, true, false}));
}

TEST(HtmlWritePage, HeadHoldsTheClassesOfTheStylesThePageUses)
{
    RenderDoc r;
    Document& d = r.d;
    d.Sv.FilePath[1] = "/t/cup.tmt";
    // Frame 1's white background sets the body colour and the background of the curved boxes'
    // corners.
    d.Waku[size_t(fx::AddWaku(d, 1))].BackColor = 0xFFFFFF;
    d.FontTable[1] = {0x0000FF, "ＭＳ ゴシック", 10.5f};
    d.FontTable[1].Bold = 1;
    d.FontTable[2].Size = 9;
    // Font 1 is bold at 10.5 pt and written as 14px. Font 2 at 9 pt becomes 12px, and its enclosed
    // text also brings in the kakko classes for font 2. Font 3 appears only on page 2, so it gets
    // no class.
    r.Text(6, "CT", "A", 1500, 3000, 1000, 200, 1).Placement = "0";
    r.Text(7, "CW", "(B)", 1500, 4500, 1000, 200, 2).Placement = "0";
    r.Text(6, "CT", "unused font", 0, 0, 1000, 200, 3, 2);
    const Integer line = r.AddLineStyle(2, 0x00FF00, 2);
    r.Line(1, 1500, 3000, 1500, 0, line);
    const Integer box = r.AddBoxStyle(2, 0x000000, 1, 0, 0x00FFFF);
    // A fill of 1 leaves this box's middle in the page colour #FFFFFF rather than in its own fill
    // colour.
    const Integer clear = r.AddBoxStyle(2, 0x000000, 2, 1, 0);
    r.Line(3, 1500, 3000, 1500, 600, box);
    r.Line(2, 1500, 3000, 1500, 600, clear);

    QStringList out;
    // The first entry holds the whole head as CR LF-joined lines, ending at the body tag. Each
    // later entry is one element, and the last entry is the closing tail.
    Html_WritePage(d, 1, out);
    ASSERT_GE(out.size(), 5);
    const QStringList head = out[0].split("\r\n");
    const QStringList expected = {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">", "<html>",
        "  <head>", "    <meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">",
        "    <meta http-equiv=\"Content-style-Type\" content=\"text/css\">", "    <title>cup</title>",
        "    <style type=\"text/css\">", "      <!--", "      .tx1 {", "        position:absolute;",
        "        font-size:14px;", "        color:#FF0000;", "        font-family:ＭＳ ゴシック;",
        "        font-weight:bold;", "      }", "      .tx2 {", "        position:absolute;", "        font-size:12px;",
        "        color:#000000;", "        font-family:ＭＳ 明朝;", "      }", "      .ln1 {",
        "        position : absolute;", "        font-size:0.1mm;", "        margin : 0;",
        "        border-right : 2px dotted #00FF00;", "      }", "       .square1{",
        "         background-color:#FFFF00;", "         border-style:solid;",
        "         border-color:#FFFF00 #000000 #FFFF00 #000000;", "         border-width:1;", "       }",
        "       .rtop1, .rbottom1{", "         background:#FFFFFF;", "       }", "       .rtop1 span,.rbottom1 span{",
        "         display:block;", "         height:1px;", "         overflow:hidden;", "       }",
        "       .r1_1{margin: 0px 5px;border-style:solid; border-color:#000000; border-width:1px;}",
        "       .r1_2{margin: 0px 4px;background-color:#FFFF00;border-style:solid; border-color:#FFFF00 #000000 "
        "#FFFF00 #000000; border-width:0px 1px 0px 1px;}",
        "       .r1_3{margin: 0px 3px;background-color:#FFFF00;border-style:solid; border-color:#FFFF00 #000000 "
        "#FFFF00 #000000; border-width:0px 1px 0px 1px;}",
        "       .r1_4{margin: 0px 2px;background-color:#FFFF00;border-style:solid; border-color:#FFFF00 #000000 "
        "#FFFF00 #000000; border-width:0px 1px 0px 1px;}",
        "       .r1_5{margin: 0px 1px;background-color:#FFFF00;border-style:solid; border-color:#FFFF00 #000000 "
        "#FFFF00 #000000; border-width:0px 1px 0px 1px;}",
        "       .square2{", "         background-color:#FFFFFF;", "         border-style:solid;",
        "         border-color:#FFFFFF #000000 #FFFFFF #000000;", "         border-width:2;", "       }",
        "       .rtop2, .rbottom2{", "         background:#FFFFFF;", "       }", "       .rtop2 span,.rbottom2 span{",
        "         display:block;", "         height:1px;", "         overflow:hidden;", "       }",
        "       .r2_1{margin: 0px 5px;border-style:solid; border-color:#000000; border-width:1px;}",
        "       .r2_2{margin: 0px 4px;background-color:#FFFFFF;border-style:solid; border-color:#FFFFFF #000000 "
        "#FFFFFF #000000; border-width:0px 1px 0px 1px;}",
        "       .r2_3{margin: 0px 3px;background-color:#FFFFFF;border-style:solid; border-color:#FFFFFF #000000 "
        "#FFFFFF #000000; border-width:0px 1px 0px 1px;}",
        "       .r2_4{margin: 0px 2px;background-color:#FFFFFF;border-style:solid; border-color:#FFFFFF #000000 "
        "#FFFFFF #000000; border-width:0px 1px 0px 1px;}",
        "       .r2_5{margin: 0px 1px;background-color:#FFFFFF;border-style:solid; border-color:#FFFFFF #000000 "
        "#FFFFFF #000000; border-width:0px 1px 0px 1px;}",
        "       .kakko1_2 {", "           position:absolute;", "           font-size:0.1mm;",
        "           background-color:#000000;", "           width:1px;", "       }", "       .kakko2_2 {",
        "           position:absolute;", "           font-size:0.1mm;", "           background-color:#000000;",
        "           width:1px;", "           height:1px;", "       }", "      -->", "    </style>", "  </head>",
        "  <body style=\"background-color:#FFFFFF;\">"};
    EXPECT_EQ(head, expected);

    // Then name boxes, winner boxes, lines, texts in their order, and the tail.
    EXPECT_TRUE(out[1].contains("rtop1"));
    EXPECT_TRUE(out[2].contains("rtop2"));
    EXPECT_TRUE(out[3].contains("<hr noshade width=\"102\" size=\"2\" color=\"#00FF00\""));
    const QStringList texts = out.mid(4, out.size() - 5);
    EXPECT_EQ(texts.front(), "    <div class=\"tx1\" style=\"top:199px; left:100px;\">A</div>");
    EXPECT_EQ(texts.size(), 4);   // "A", then "(", "B", ")"
    EXPECT_EQ(out.back(), "  </body>\r\n</html>\r\n");
}

TEST(HtmlWritePage, BarePageFileEndsWithAnEmptyLineInCodePage932)
{
    RenderDoc r;
    Document& d = r.d;
    d.Sv.FilePath[1] = "/t/a&b<c>大会.tmt";
    // Font names lose ';', '}', '<' and '>', so "x;}</style><script>" becomes "x/stylescript"; the
    // title is escaped as text.
    d.FontTable[1].Name = "x;}</style><script>";
    d.Counts.PageCount = 2;
    const Integer s = r.AddBoxStyle(2, 0, 1, 1, 0);
    // The only box sits on page 2, where no frame exists, so its fill-1 background is empty and
    // the body tag has no style.
    r.Line(3, 1500, 3000, 1500, 600, s, 2);
    r.Text(6, "CT", "大", 1500, 3000, 1000, 200, 1, 2).Placement = "0";

    QStringList out;
    Html_WritePage(d, 2, out);
    const QString head = out[0];
    EXPECT_TRUE(head.contains("\r\n    <title>a&amp;b&lt;c&gt;大会</title>\r\n"));
    EXPECT_TRUE(head.contains("\r\n        font-family:x/stylescript;\r\n"));
    EXPECT_TRUE(head.contains("\r\n         background:;\r\n"));
    EXPECT_TRUE(head.endsWith("\r\n  </head>\r\n  <body>"));

    // Html_Encode adds CR LF after each entry and leaves line feeds inside an entry alone. The
    // tail entry, which already ends in CR LF, therefore yields an empty last line, and the
    // Japanese text is written in code page 932.
    const QByteArray bytes = Html_Encode(out);
    EXPECT_TRUE(bytes.startsWith("<!DOCTYPE HTML PUBLIC"));
    EXPECT_TRUE(bytes.endsWith("  </body>\r\n</html>\r\n\r\n"));
    EXPECT_TRUE(bytes.contains(cp932::Encode("\">大</div>\r\n")));
    EXPECT_TRUE(bytes.contains("   </div>\r\n\r\n"));   // a curved box group, then the print's line end
    EXPECT_EQ(Html_Encode({"a\n", "b"}), QByteArray("a\n\r\nb\r\n"));
}
