/*
 * Maps a copied element's kind code to its text list, and empties the element buffer or the frame
 * clipboard when the record they name is removed or renumbered.
 */
#include "model/CopyBuffer.h"

int CopyBuffer_List(const QString& mode)
{
    if (mode == QLatin1String("TO") || mode == QLatin1String("TY")) return 3;
    if (mode == QLatin1String("TP")) return 5;
    if (mode == QLatin1String("CT")) return 6;
    if (mode == QLatin1String("CW")) return 7;
    if (mode == QLatin1String("TM") || mode == QLatin1String("BT")) return 10;
    return 0;
}

bool CopyBuffer_HoldsElement(const Document& d)
{
    const CanvasState& c = d.Canvas;
    // A group copy keeps CopyIdx 32767 but names no single record, so it never counts as a
    // buffered element.
    if (c.CopyMode.startsWith(u'G')) return false;
    return !c.CopyMode.isEmpty() || c.CopyIdx != 0;
}

void CopyBuffer_Empty(Document& d)
{
    if (!CopyBuffer_HoldsElement(d)) return;
    d.Canvas.CopyIdx = 0;
    d.Canvas.CopyMode.clear();
}

void CopyBuffer_ListClosedUp(Document& d, int k)
{
    if (k < 1 || !CopyBuffer_HoldsElement(d)) return;
    if (CopyBuffer_List(d.Canvas.CopyMode) == k) CopyBuffer_Empty(d);
}

void CopyBuffer_ListClosedUp(Document& d, const std::vector<TextItem>& list)
{
    // The list is found by address, not by content. A vector that is none of the ten text lists
    // changes nothing.
    for (int k = 1; k <= 10; ++k)
        if (d.TextList(k) == &list) return CopyBuffer_ListClosedUp(d, k);
}

void CopyBuffer_ElementDeleted(Document& d, int k, int idx)
{
    if (!CopyBuffer_HoldsElement(d)) return;
    if (CopyBuffer_List(d.Canvas.CopyMode) == k && d.Canvas.CopyIdx == idx) CopyBuffer_Empty(d);
}

void WakuClip_Follow(Document& d, const WakuMap& map)
{
    if (d.Canvas.WakuClip == 0 || map.empty()) return;
    // A map entry of 0 marks a deleted frame, and writing it empties the clipboard.
    d.Canvas.WakuClip = WakuMap_Apply(map, d.Canvas.WakuClip);
}

void WakuClip_Empty(Document& d)
{
    d.Canvas.WakuClip = 0;
}
