/*
 * Checks that Doc_InitDefaults turns a document into a fresh one: default page setup and counters,
 * per-frame and record lists cut back to slot 0, and default font and style tables. It keeps the
 * Sv settings, and it builds the indexed line and box styles from the document's style fields.
 */
#include "layout/Fonts.h"
#include "model/DocDefaults.h"
#include <gtest/gtest.h>

TEST(DocDefaults, FreshDocument)
{
    Document d;
    // This state is set before the call so the test can show it being cleared.
    d.Counts.WakuCount = 3;
    d.Waku.resize(4);
    d.Counts.KindCounts[2] = 1;
    d.TvItem.resize(2);
    d.CurPage = 4;
    Doc_InitDefaults(d);

    EXPECT_EQ(d.PageSetup.PaperWidth, 11904);
    EXPECT_EQ(d.PageSetup.PaperHeight, 16836);
    EXPECT_EQ(d.PageSetup.PaperCode, 9);
    EXPECT_EQ(d.PageSetup.Orientation, 1);
    EXPECT_EQ(d.PageSetup.FileVersion, 510);
    for (Single m : d.PageSetup.Margins) EXPECT_EQ(m, 15);

    EXPECT_EQ(d.Counts.PageCount, 1);
    EXPECT_EQ(d.Counts.Zoom, 100);
    EXPECT_EQ(d.Counts.KTKakko, 0);
    // KTSheed defaults to −1 while KTKakko is 0.
    EXPECT_EQ(d.Counts.KTSheed, -1);
    EXPECT_EQ(d.Counts.WakuCount, 0);
    EXPECT_EQ(d.Counts.KindCounts[2], 0);
    EXPECT_EQ(d.Waku.size(), 1u);
    EXPECT_EQ(d.TvItem.size(), 1u);
    EXPECT_EQ(d.ShareSettings.ShareResults, -1);
    EXPECT_EQ(d.CurPage, 1);

    EXPECT_EQ(d.Counts.FontCount, 20);
    EXPECT_EQ(d.FontTable.size(), 21u);
    // There are 20 fonts plus slot 0, and each category n starts on style n.
    for (int n = 0; n <= 20; ++n) EXPECT_EQ(d.Counts.CatStyle[size_t(n)], n);

    EXPECT_EQ(d.NormalLine.Index, 1);
    EXPECT_EQ(d.VicterLine.Index, 2);
    EXPECT_EQ(d.StrikeLineStyle.Index, 1);
    EXPECT_EQ(d.L5LineStyle.Index, 1);
    EXPECT_EQ(d.Counts.LineStyleCount, 2);
    // Style 1 comes from the normal line. Style 2 is red and one width step thicker.
    EXPECT_EQ(d.LineStyles[1].Width, TemplateLineWidth);
    EXPECT_EQ(d.LineStyles[2].Color, 0xFF0000);
    EXPECT_EQ(d.LineStyles[2].Width, TemplateLineWidth + 1);
    EXPECT_EQ(d.NameBoxStyle.Index, 1);
    EXPECT_EQ(d.Counts.BoxStyleCount, 1);
}

TEST(DocDefaults, KeepsSettingsAndStylesFromSettings)
{
    Document d;
    d.Sv.Tnmtype = "3";
    // Style fields set before the call carry over into the built tables.
    d.NormalLine.Color = 0x00FF00;
    d.NormalLine.Width = 2;
    d.NameBoxStyle.BorderWidth = 1;
    d.BestBoxStyle.FillColor = 0xFFFFFF;
    Doc_InitDefaults(d);
    EXPECT_EQ(d.Sv.Tnmtype, "3");
    EXPECT_EQ(d.LineStyles[1].Color, 0x00FF00);
    // The strike style takes its colour and width from the normal line.
    EXPECT_EQ(d.StrikeLineStyle.Color, 0x00FF00);
    EXPECT_EQ(d.StrikeLineStyle.Width, 2);
    EXPECT_EQ(d.NameBoxStyle.Index, 1);
    EXPECT_EQ(d.VicterBoxStyle.Index, 2);
    EXPECT_EQ(d.BestBoxStyle.Index, 3);
}
