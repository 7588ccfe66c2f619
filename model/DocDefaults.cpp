/*
 * Builds the A4 page setup of a new document and resets a document to fresh-document defaults,
 * carrying over its settings, view, hooks, measuring surface and default style records.
 */
#include "model/DocDefaults.h"

#include "layout/Fonts.h"
#include "model/Styles.h"

PageSetupRec PageSetup_Default()
{
    PageSetupRec p;
    p.PaperWidth = A4WidthTwips;
    p.PaperHeight = A4HeightTwips;
    p.PaperCode = PaperCodeA4;
    p.Orientation = 1;
    p.FileVersion = ProgramFileVersion;
    p.Margins = {15, 15, 15, 15};
    return p;
}

void Doc_InitDefaults(Document& d)
{
    // A fresh document, keeping what does not belong to its contents.
    Document fresh;
    fresh.Sv = d.Sv;
    fresh.View = d.View;
    fresh.Hooks = d.Hooks;
    fresh.MeasurePic = d.MeasurePic;
    fresh.NormalLine = d.NormalLine;
    fresh.VicterLine = d.VicterLine;
    fresh.StrikeLineStyle = d.StrikeLineStyle;
    fresh.L5LineStyle = d.L5LineStyle;
    fresh.NameBoxStyle = d.NameBoxStyle;
    fresh.VicterBoxStyle = d.VicterBoxStyle;
    fresh.BestBoxStyle = d.BestBoxStyle;
    // The move empties every list and derived table; only the members copied into fresh beforehand
    // survive it.
    d = std::move(fresh);

    d.PageSetup = PageSetup_Default();
    d.ShareSettings.ShareResults = -1;
    d.Counts.PageCount = 1;
    d.Counts.Zoom = 100;
    d.Counts.KTKakko = 0;
    d.Counts.KTSheed = -1;
    d.CurPage = 1;
    // View was carried over, so its scale is reset here explicitly.
    d.View.Scale = 1.0;

    Font_TableInit(d);
    Styles_InternDefaults(d, TemplateLineColor, TemplateLineWidth);
}
