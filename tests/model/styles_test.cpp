/*
 * Checks the style interning calls. Each returns the one-based index of an equal record already in
 * the document's table, or appends a copy and returns its new index, or returns 0 when the table
 * is full. Equality covers only the fields each record type compares, and element 0 is never a
 * match. Styles_InternDefaults interns the document's default lines and boxes through the same
 * calls, so equal defaults share one index.
 */
#include "model/Styles.h"
#include <gtest/gtest.h>

TEST(Styles, FontInternReusesEqualAndAppendsNew)
{
    Document d;
    FontRec f;
    f.Name = "ＭＳ 明朝";
    f.Size = 10;
    EXPECT_EQ(Font_Intern(d, f), 1);
    EXPECT_EQ(Font_Intern(d, f), 1);
    // The second call found the first record, so nothing was appended and the count stays at 1.
    EXPECT_EQ(d.Counts.FontCount, 1);

    FontRec reserved = f;
    reserved.Reserved = 7;   // not compared
    EXPECT_EQ(Font_Intern(d, reserved), 1);

    FontRec other = f;
    other.Name = "ｍｓ 明朝";   // letter case differs: another font
    EXPECT_EQ(Font_Intern(d, other), 2);
    EXPECT_EQ(Font_Intern(d, other), 2);
    // The table holds element 0 plus the two interned fonts.
    ASSERT_EQ(d.FontTable.size(), 3u);
    EXPECT_EQ(d.FontTable[2].Name, other.Name);

    // Each compared field makes a different font.
    int expected = 3;
    // Each copy differs from f and from every earlier record in exactly one compared field, so
    // each one appends and the indexes run 3 through 11.
    for (int field = 0; field < 9; ++field) {
        FontRec g = f;
        switch (field) {
        case 0: g.Size = 11; break;
        case 1: g.Underline = -1; break;
        case 2: g.Bold = -1; break;
        case 3: g.Italic = -1; break;
        case 4: g.Strike = -1; break;
        case 5: g.Color = 255; break;
        case 6: g.LineSpacing = 5; break;
        case 7: g.CharSpacing = 10; break;
        case 8: g.ItemGap = 56.7f; break;
        }
        EXPECT_EQ(Font_Intern(d, g), expected++) << field;
    }
}

TEST(Styles, FontInternNeverSearchesElementZero)
{
    Document d;
    // Element 0 holds a font equal to f, yet the search starts at 1, so f is appended as record 1.
    d.FontTable[0].Name = "X";
    FontRec f;
    f.Name = "X";
    EXPECT_EQ(Font_Intern(d, f), 1);
}

TEST(Styles, LineAndBoxInternCompareOnlyTheirFields)
{
    Document d;
    LineStyle a;
    a.Width = 1;
    a.Color = 5;
    a.Index = 9;
    a.Reserved[0] = 3;
    EXPECT_EQ(LineStyle_Intern(d, a), 1);
    EXPECT_EQ(d.LineStyles[1].Index, 0);   // only width, colour and kind are copied
    EXPECT_EQ(d.LineStyles[1].Reserved[0], 0);
    LineStyle b = a;
    b.Index = 2;
    // b differs from a only in Index, which is not compared, so it still matches record 1.
    EXPECT_EQ(LineStyle_Intern(d, b), 1);
    b.Kind = 2;
    EXPECT_EQ(LineStyle_Intern(d, b), 2);
    EXPECT_EQ(d.Counts.LineStyleCount, 2);

    BoxStyle x;
    x.BorderWidth = 1;
    x.FillColor = 0xFFFFFF;
    x.Reserved1 = "Z";
    x.Reserved2 = 4;
    EXPECT_EQ(BoxStyle_Intern(d, x), 1);
    EXPECT_EQ(d.BoxStyles[1].Reserved1, QString());
    EXPECT_EQ(d.BoxStyles[1].FillColor, 0xFFFFFF);
    BoxStyle y = x;
    y.Reserved3 = 8;
    y.Index = 4;
    // Reserved3 and Index are not compared, so y matches record 1.
    EXPECT_EQ(BoxStyle_Intern(d, y), 1);
    for (int field = 0; field < 6; ++field) {
        BoxStyle z = x;
        switch (field) {
        case 0: z.BorderWidth = 2; break;
        case 1: z.BorderColor = 1; break;
        case 2: z.LineKind = 2; break;
        case 3: z.BoxType = 1; break;
        case 4: z.FillStyle = 1; break;
        case 5: z.FillColor = 0; break;
        }
        // Each single-field change appends a new record, giving indexes 2 through 7.
        EXPECT_EQ(BoxStyle_Intern(d, z), 2 + field) << field;
    }
}

TEST(Styles, InternRefusesPastSixteenBits)
{
    Document d;
    // The count is already at the limit and slots 1 to MaxListCount exist, so a record that
    // matches none of them would need a new slot. The call returns 0 instead and leaves the count
    // as it was.
    d.Counts.LineStyleCount = MaxListCount;
    d.LineStyles.resize(size_t(MaxListCount) + 1);
    LineStyle s;
    s.Width = 99;
    EXPECT_EQ(LineStyle_Intern(d, s), 0);
    EXPECT_EQ(d.Counts.LineStyleCount, MaxListCount);
}

TEST(Styles, DefaultsFromTemplateLine)
{
    Document d;
    Styles_InternDefaults(d, 0x000000, 1);
    // Black template line: colour 0 stays 0 (below 1 takes the template's 0).
    EXPECT_EQ(d.NormalLine.Index, 1);
    EXPECT_EQ(d.NormalLine.Width, 1);
    // The winner line differs from the ordinary line in colour and width, so it takes index 2.
    EXPECT_EQ(d.VicterLine.Index, 2);
    EXPECT_EQ(d.VicterLine.Color, 0xFF0000);
    EXPECT_EQ(d.VicterLine.Width, 2);
    EXPECT_EQ(d.StrikeLineStyle.Index, 1);   // same width, colour and kind as the ordinary line
    EXPECT_EQ(d.L5LineStyle.Index, 1);
    EXPECT_EQ(d.Counts.LineStyleCount, 2);
    EXPECT_EQ(d.NameBoxStyle.Index, 1);   // three equal zero records share one index
    EXPECT_EQ(d.VicterBoxStyle.Index, 1);
    EXPECT_EQ(d.BestBoxStyle.Index, 1);
}

TEST(Styles, DefaultsKeepSettingsValues)
{
    Document d;
    d.NormalLine.Color = 0x0000FF;
    d.NormalLine.Width = 3;
    d.NormalLine.Kind = 2;
    d.VicterLine = d.NormalLine;   // equal to the ordinary line
    d.VicterBoxStyle.BoxType = 1;
    Styles_InternDefaults(d, 0x123456, 1);
    EXPECT_EQ(d.NormalLine.Index, 1);
    EXPECT_EQ(d.VicterLine.Index, 1);
    // The strike style takes the ordinary line's colour and width with kind 0. That differs from
    // the kind-2 ordinary line, so it appends as index 2, and L5 then matches it.
    EXPECT_EQ(d.StrikeLineStyle.Kind, 0);
    EXPECT_EQ(d.StrikeLineStyle.Color, 0x0000FF);
    EXPECT_EQ(d.StrikeLineStyle.Width, 3);
    EXPECT_EQ(d.StrikeLineStyle.Index, 2);
    EXPECT_EQ(d.L5LineStyle.Index, 2);
    EXPECT_EQ(d.NameBoxStyle.Index, 1);
    // BoxType 1 makes this box differ from the other two boxes, which share index 1.
    EXPECT_EQ(d.VicterBoxStyle.Index, 2);
    EXPECT_EQ(d.BestBoxStyle.Index, 1);
}
