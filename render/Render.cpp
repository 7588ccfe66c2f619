#include "render/Render.h"

#include "layout/Fonts.h"

#include <algorithm>

std::vector<Integer> Page_CollectWaku(const Document& d, int page)
{
    std::vector<Integer> frames;
    const int n = d.Counts.KindCounts[1];
    for (int i = 1; i <= n && size_t(i) < d.NameItem.size(); ++i) {
        const TextItem& t = d.NameItem[size_t(i)];
        if (t.Page != page) continue;
        if (std::find(frames.begin(), frames.end(), t.Waku) == frames.end())
            frames.push_back(t.Waku);
    }
    return frames;
}

const FontRec& Font_Of(const Document& d, int fontNo)
{
    static const FontRec blank;
    if (fontNo < 0 || size_t(fontNo) >= d.FontTable.size()) return blank;
    return d.FontTable[size_t(fontNo)];
}

void Font_Select(Document& d, MeasureSurface& surface, TextItem& item, double scale)
{
    int f = item.FontNo;
    if (f == d.CurFontStyle) return;
    if (f <= d.Counts.FontCount && f >= 0 && size_t(f) < d.FontTable.size() && d.FontTable[size_t(f)].Name.isEmpty())
        Font_Default(d, f);
    if (f > d.Counts.FontCount) {
        f = 1;
        item.FontNo = 1;
    }
    if (f < 0 || size_t(f) >= d.FontTable.size()) return;   // no such record: nothing to set
    const FontRec& rec = d.FontTable[size_t(f)];
    surface.SetFont(Font_Spec(rec, Single(scale)));
    if (d.MeasurePic) d.MeasurePic->SetFont(Font_Spec(rec, 1));
    d.CurFontStyle = item.FontNo;
}
