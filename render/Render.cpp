/*
 * Holds the renderer's shared lookups: the frames that own texts on a page, and font records
 * fetched by index with a blank fallback.
 */
#include "render/Render.h"

#include <algorithm>

std::vector<Integer> Page_CollectWaku(const Document& d, int page)
{
    std::vector<Integer> frames;
    const int n = d.Counts.KindCounts[1];
    for (int i = 1; i <= n && size_t(i) < d.NameItem.size(); ++i) {
        const TextItem& t = d.NameItem[size_t(i)];
        if (t.Page != page) continue;
        // A linear search keeps each frame only once.
        if (std::find(frames.begin(), frames.end(), t.Waku) == frames.end()) frames.push_back(t.Waku);
    }
    return frames;
}

const FontRec& Font_Of(const Document& d, int fontNo)
{
    static const FontRec blank;
    if (fontNo < 0 || size_t(fontNo) >= d.FontTable.size()) return blank;
    return d.FontTable[size_t(fontNo)];
}
