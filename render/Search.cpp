/*
 * Draws a filled yellow box over the area of each matching text, one list at a time. The boxes end
 * up under the texts because Page_DrawElements calls this before it draws them.
 */
#include "render/Search.h"

void Search_HighlightList(
    Document& d, DrawSurface& surface, int count, const std::vector<TextItem>& list, const QString& search)
{
    surface.DrawStyle = 0;
    surface.SetDrawWidth(1);
    constexpr int32_t Yellow = 0x00FFFF;
    for (int i = 1; i <= count && size_t(i) < list.size(); ++i) {
        const TextItem& e = list[size_t(i)];
        if (e.Text.isEmpty() || e.Page != d.CurPage || e.State != QLatin1String("0")) continue;
        if (!e.Text.contains(search, Qt::CaseInsensitive)) continue;
        // Vertical name texts are centred on X, so their box runs half the width to each side.
        if (e.Dir == QLatin1String("V") && e.Kind.startsWith(QLatin1Char('N')))
            surface.Line(e.X - e.W / 2.0, e.Y, e.X + e.W / 2.0, double(e.Y) + e.H, Yellow, LineForm::FilledBox);
        else surface.Line(e.X, e.Y, double(e.X) + e.W, double(e.Y) + e.H, Yellow, LineForm::FilledBox);
    }
}

void Search_Highlight(Document& d, DrawSurface& surface, const QString& search)
{
    for (int k : {1, 2, 3, 5, 6, 7, 9, 10, 4})
        Search_HighlightList(d, surface, d.Counts.KindCounts[size_t(k)], *d.TextList(k), search);
}
