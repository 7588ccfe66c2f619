/*
 * Keeps the current frame and its canvas marker in step. Selecting a frame moves and shows the
 * marker, recomputes the round count and the per-category fonts, and then calls the shell hook.
 * The hit tests scan the current page's shown frames from the highest number down, so the
 * highest-numbered frame wins where frames overlap. Waku_RectFromShape writes the drawn shape back
 * into a frame, and Waku_SelectFirst picks the lowest-numbered shown frame of a page.
 */
#include "model/Select.h"
#include "render/Handles.h"

namespace {

bool HasWaku(const Document& d, int f)
{
    return List_Has(d.Waku, d.Counts.WakuCount, f);
}

// The frame search shared by both hit tests: the highest-numbered shown frame
// of the current page that `hit` accepts becomes current.
template <class Hit> bool HitSearch(Document& d, Single x, Single y, Hit hit)
{
    // PrevWaku is saved first so the tool windows are refreshed only when the hit changed the
    // current frame.
    d.PrevWaku = d.CurWaku;
    for (int i = d.Counts.WakuCount; i >= 1; --i) {
        if (!HasWaku(d, i)) continue;
        const WakuRec& w = d.Waku[size_t(i)];
        if (w.Page != d.CurPage || w.State != "0") continue;
        if (!hit(w)) continue;
        Waku_Select(d, Integer(i));
        if (d.PrevWaku != d.CurWaku) ShellHooks::Call(d.Hooks.ToolWins_Refresh, QStringLiteral("W"));
        // The mouse point is stored only on a hit; a miss leaves CurElem and the current frame as
        // they were.
        d.CurElem.X = x;
        d.CurElem.Y = y;
        return true;
    }
    return false;
}

bool SegmentHit(Single x, Single y, Single x1, Single y1, Single x2, Single y2)
{
    // The segment's bounding box is widened by the tolerance on every side. For a top edge from
    // (100,200) to (500,200), y from 143.3 to 256.7 hits.
    const Single t = WakuEdgeTolerance;
    return std::min(x1, x2) - t <= x && x <= std::max(x1, x2) + t && std::min(y1, y2) - t <= y
        && y <= std::max(y1, y2) + t;
}

}   // namespace

void WakuShape_Move(Document& d, Integer f)
{
    // For f below 1 the page's first shown frame is selected instead, and Waku_Select places the
    // marker on it.
    if (f < 1) Waku_SelectFirst(d, d.CurPage);
    if (HasWaku(d, f)) {
        const WakuRec& w = d.Waku[size_t(f)];
        d.View.WakuMarker.Left = w.X;
        d.View.WakuMarker.Top = w.Y;
        d.View.WakuMarker.Width = w.Width;
        d.View.WakuMarker.Height = w.Height;
    }
    // The colour is set even when f is not a frame.
    d.View.WakuMarker.BorderColor = WakuMarkerColor;
}

void WakuShape_Show(Document& d, Integer f)
{
    WakuShape_Move(d, f);
    d.View.WakuMarker.Visible = true;
    Handle_Set(d, d.View.WakuMarker);
}

void Waku_RectFromShape(Document& d, Integer f)
{
    if (HasWaku(d, f)) {
        WakuRec& w = d.Waku[size_t(f)];
        w.X = d.View.Shape1.Left;
        w.Y = d.View.Shape1.Top;
        w.Width = d.View.Shape1.Width;
        w.Height = d.View.Shape1.Height;
        w.State = "0";
        // NoPosition takes the first character of the No_haiti setting, which is 0 for outside and
        // 1 for the line side.
        w.NoPosition = QString::number(d.Sv.No_haiti).left(1);
    }
    WakuShape_Move(d, f);
    d.View.WakuMarker.Visible = true;
    Handle_Set(d, d.View.WakuMarker);
}

bool Waku_HitTest(Document& d, Single x, Single y)
{
    // The edges are inclusive, so a point exactly on the border hits.
    return HitSearch(
        d, x, y, [&](const WakuRec& w) { return w.X <= x && x <= w.X + w.Width && w.Y <= y && y <= w.Y + w.Height; });
}

bool Waku_EdgeHitTest(Document& d, Single x, Single y)
{
    return HitSearch(d, x, y, [&](const WakuRec& w) {
        const Single X = w.X, Y = w.Y, R = w.X + w.Width, B = w.Y + w.Height;
        return SegmentHit(x, y, X, Y, R, Y)    // top
            || SegmentHit(x, y, R, Y, R, B)    // right
            || SegmentHit(x, y, X, B, R, B)    // bottom
            || SegmentHit(x, y, X, Y, X, B);   // left
    });
}

bool Waku_Select(Document& d, Integer f)
{
    // Reselecting the current frame returns false and refreshes neither the marker, the fonts nor
    // the hook.
    if (f == d.CurWaku) return false;
    d.CurWaku = f;
    WakuShape_Show(d, d.CurWaku);
    if (HasWaku(d, f)) {
        const WakuRec& w = d.Waku[size_t(f)];
        // Takes the larger of the left and right round counts; for example, 3 and 4 give 4.
        d.CurMaxRound = w.RoundsL < w.RoundsR ? w.RoundsR : w.RoundsL;
    }
    // CurWaku must already be set, because the font lookups read it.
    CatStyle_FromWaku(d);
    ShellHooks::Call(d.Hooks.Form_Change_by_Waku);
    return true;
}

void CatStyle_FromWaku(Document& d)
{
    const Integer w = d.CurWaku;
    auto& cat = d.Counts.CatStyle;
    for (int k = 1; k <= 4; ++k) {
        // Name items of kinds 1..4 set style categories 1..4 when the index holds a valid item.
        const Integer i = d.NameIndex.Get(w, 1, k);
        if (i != 0 && List_Has(d.NameItem, d.Counts.KindCounts[1], i)) cat[size_t(k)] = d.NameItem[size_t(i)].FontNo;
    }
    // Each text list feeds one style category, and list 9 writes category 0. A list with no shown
    // text of the current frame leaves its category unchanged.
    const struct {
        int list;
        int category;
    } order[] = {
        {5, 5},
        {3, 6},
        {7, 7},
        {8, 8},
        {2, 9},
        {6, 10},
        {9, 0},
        {4, 14},
    };
    for (const auto& o : order) {
        const Integer f = Texts_FontOfKind(d, *d.TextList(o.list), d.Counts.KindCounts[size_t(o.list)], QString());
        if (f != 0) cat[size_t(o.category)] = f;
    }
}

Integer Texts_FontOfKind(const Document& d, const std::vector<TextItem>& list, Integer count, const QString& kind)
{
    // Returns the font of the first shown text of the current frame in list order. An empty kind
    // matches any kind, and 0 means none was found.
    for (int i = 1; i <= count; ++i) {
        if (!List_Has(list, count, i)) continue;
        const TextItem& t = list[size_t(i)];
        if (t.State != "0" || t.Waku != d.CurWaku) continue;
        if (!kind.isEmpty() && t.Kind != kind) continue;
        return t.FontNo;
    }
    return 0;
}

Integer Waku_SelectFirst(Document& d, Integer page)
{
    // When the page has no shown frame, the current frame is returned unchanged.
    Integer result = d.CurWaku;
    d.PrevWaku = d.CurWaku;
    for (int i = 1; i <= d.Counts.WakuCount; ++i) {
        if (!HasWaku(d, i)) continue;
        const WakuRec& w = d.Waku[size_t(i)];
        if (w.Page != page || w.State != "0") continue;
        Waku_Select(d, Integer(i));
        if (d.PrevWaku != d.CurWaku) ShellHooks::Call(d.Hooks.ToolWins_Refresh, QStringLiteral("W"));
        // Set here as well, because Waku_Select does nothing when that frame is already current.
        d.View.WakuMarker.Visible = true;
        result = d.CurWaku;
        break;
    }
    return result;
}
