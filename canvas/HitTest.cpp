/*
 * Finds the element under a press on the page. Each test walks one text, line or picture list from
 * index 1 while List_Has accepts the index, and takes the first record of the current page that is
 * shown and whose rectangle holds the point. Texts and lines use a rectangle grown by HitTolerance
 * on every side. A hit writes the element's kind, number and press offset into CurElem, copies the
 * record into HitText or HitLine, and lays outline Unt(0) over it. selectOwner then makes the
 * element's frame current and tells the tool windows. Element_HitTest chains the tests with ||, so
 * the first list that hits ends the search.
 */
#include "canvas/HitTest.h"

#include "model/Kinds.h"
#include "model/Select.h"
#include "render/Handles.h"

#include <algorithm>
#include <utility>

namespace {

// min and max put the edges in order, so a negative width or height works too. Example: X=100,
// W=-50 accepts x from 10.31 to 139.69.
bool inGrown(Single x, Single y, Single X, Single Y, Single W, Single H)
{
    const Single x1 = X + W, y1 = Y + H;
    return std::min(X, x1) - HitTolerance <= x && x <= std::max(X, x1) + HitTolerance
        && std::min(Y, y1) - HitTolerance <= y && y <= std::max(Y, y1) + HitTolerance;
}

// The tool-window code of an element kind: its first letter, a name box "N".
QString changeCode(const QString& kind)
{
    // Any other kind passes on its first letter: "TV" gives "T", "ON" gives "N".
    const QString c = kind.left(1);
    return c == QLatin1String("O") ? QStringLiteral("N") : c;
}

// The frame of the element found becomes current (the tool windows told
// "W"); in the current frame the tool windows are told the element's kind
// when another element than the last one was found.
void selectOwner(Document& d, Integer owner, const QString& oldKind, Integer oldNo)
{
    // The current frame is compared before Waku_Select. A change of frame sends only "W", and the
    // kind code is sent only when the frame stayed.
    if (owner != d.CurWaku) {
        Waku_Select(d, owner);
        ShellHooks::Call(d.Hooks.ToolWins_Refresh, QStringLiteral("W"));
    } else if (d.CurElem.Kind != oldKind || d.CurElem.ElemNo != oldNo) {
        ShellHooks::Call(d.Hooks.ToolWins_Refresh, changeCode(d.CurElem.Kind));
    }
}

ShapeRect& outline(Document& d)
{
    // Unt is grown to one entry when empty, so that index 0 can always be written.
    if (d.View.Unt.empty()) d.View.Unt.resize(1);
    return d.View.Unt[0];
}

}   // namespace

bool Texts_HitTest(Document& d, const std::vector<TextItem>& list, int count, Single x, Single y, const QString& filter)
{
    // The old kind and number are kept before CurElem is overwritten, so selectOwner can tell
    // whether another element was found.
    const QString oldKind = d.CurElem.Kind;
    const Integer oldNo = d.CurElem.ElemNo;
    // The press point is stored before the search, so it holds even when nothing is hit.
    d.CurElem.X = x;
    d.CurElem.Y = y;
    for (int i = 1; List_Has(list, count, i); ++i) {
        const TextItem& t = list[size_t(i)];
        // Only state "0" counts as shown. Texts of other pages and hidden or deleted texts are
        // passed over.
        if (t.Page != d.CurPage || !CharIs(t.State, '0')) continue;
        if (!filter.isEmpty() && t.Kind != filter) continue;
        if (!inGrown(x, y, t.X, t.Y, t.W, t.H)) continue;

        SelEntry& c = d.CurElem;
        c.Kind = t.Kind;
        c.ElemNo = t.No;
        // The offset is measured from the left edge, which is X+W when the width is negative.
        // Example: X=200, W=-80, x=150 gives a left edge of 120 and an offset of 30.
        c.OffsetX = x - (t.W > 0 ? t.X : t.X + t.W);
        c.OffsetY = y - t.Y;
        c.Round = t.Round;
        c.FirstRow = t.Link;
        d.Canvas.HitText = t;
        // If no winner box of the same frame and first row matches, the outline keeps its previous
        // place.
        if (!KindIs(t.Kind, "TV")) {
            Shape_SetRect(t.X, t.Y, t.W, t.H, outline(d));
        } else {
            // A winner text shows the outline of its winner box.
            for (int b = 1; List_Has(d.BvItem, d.Counts.LineCounts[2], b); ++b) {
                const LineItem& box = d.BvItem[size_t(b)];
                if (box.Waku != t.Waku || box.FirstRow != t.Link) continue;
                Shape_SetRect(box.X, box.Y, box.dX, box.dY, outline(d));
                break;
            }
        }
        selectOwner(d, t.Waku, oldKind, oldNo);
        return true;
    }
    return false;
}

bool Lines_HitTest(Document& d, const std::vector<LineItem>& list, int count, Single x, Single y)
{
    const QString oldKind = d.CurElem.Kind;
    const Integer oldNo = d.CurElem.ElemNo;
    for (int i = 1; List_Has(list, count, i); ++i) {
        const LineItem& l = list[size_t(i)];
        if (l.Page != d.CurPage) continue;
        // Name boxes and winner boxes are skipped only in state "2", so hidden ones (state "1")
        // are still found. Every other line kind must be in state "0".
        const bool box = KindIs(l.Kind, "ON") || KindIs(l.Kind, "BV");
        if (box ? CharIs(l.State, '2') : !CharIs(l.State, '0')) continue;
        if (!inGrown(x, y, l.X, l.Y, l.dX, l.dY)) continue;

        Shape_SetRect(l.X, l.Y, l.dX, l.dY, outline(d));
        SelEntry& c = d.CurElem;
        c.Kind = l.Kind;
        // The element is named by its place in its list (which fits the
        // entry's 16-bit number), whatever number the record carries.
        c.ElemNo = Integer(i);
        c.X = x;
        c.Y = y;
        c.OffsetX = x - (l.dX > 0 ? l.X : l.X + l.dX);
        c.OffsetY = y - l.Y;
        c.RowList = l.RowList;
        c.FirstRow = l.FirstRow;
        c.Row = l.Row;
        // The line's step count becomes CurElem's round. OneClick uses it as the round a new line
        // starts from.
        c.Round = l.StepCount;
        d.Canvas.HitLine = l;
        selectOwner(d, l.Waku, oldKind, oldNo);
        return true;
    }
    return false;
}

bool Pictures_HitTest(Document& d, Single x, Single y)
{
    // The previous frame is saved first, so the frame change after Waku_Select can be detected.
    d.PrevWaku = d.CurWaku;
    for (int i = 1; List_Has(d.PicItem, d.Counts.PictureCount, i); ++i) {
        const PictureItem& p = d.PicItem[size_t(i)];
        // The kind is compared after trimming, so a padded code such as "P " still matches.
        if (p.Kind.trimmed() != QLatin1String("P") || !CharIs(p.State, '0') || p.Page != d.CurPage) continue;
        if (!(p.X <= x && x <= p.X + p.W && p.Y <= y && y <= p.Y + p.H)) continue;

        ShapeRect& u = outline(d);
        Shape_SetRect(p.X, p.Y, p.W, p.H, u);
        Handle3_Set(d, u);
        SelEntry& c = d.CurElem;
        c.Kind = p.Kind;
        c.ElemNo = p.No;
        c.X = x;
        c.Y = y;
        c.OffsetX = x - (p.W > 0 ? p.X : p.X + p.W);
        c.OffsetY = y - p.Y;
        // A picture with frame 0 leaves the current frame and the tool windows untouched.
        if (p.Waku != 0) {
            Waku_Select(d, p.Waku);
            if (d.CurWaku != d.PrevWaku) ShellHooks::Call(d.Hooks.ToolWins_Refresh, QStringLiteral("W"));
        }
        return true;
    }
    return false;
}

bool Element_HitTest(Document& d, Single x, Single y)
{
    // The window stays disabled for the whole search and is enabled again whatever the result.
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    const auto& k = d.Counts.KindCounts;
    const auto& n = d.Counts.LineCounts;
    // An empty filter lets each text test take any kind.
    const QString any;
    const bool found = Texts_HitTest(d, d.CwItem, k[7], x, y, any) || Texts_HitTest(d, d.TmItem, k[10], x, y, any)
        || Texts_HitTest(d, d.CtItem, k[6], x, y, any) || Texts_HitTest(d, d.ToItem, k[3], x, y, any)
        || Lines_HitTest(d, d.BvItem, n[2], x, y) || Lines_HitTest(d, d.LnItem, n[1], x, y)
        || Lines_HitTest(d, d.L5Item, n[5], x, y) || Texts_HitTest(d, d.TpItem, k[5], x, y, any)
        || Texts_HitTest(d, d.TkItem, k[4], x, y, any) || Texts_HitTest(d, d.TdItem, k[9], x, y, any)
        || Lines_HitTest(d, d.OnItem, n[3], x, y) || Pictures_HitTest(d, x, y);
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
    return found;
}

void Str_Swap(QString& a, QString& b)
{
    std::swap(a, b);
}
