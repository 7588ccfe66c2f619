/*
 * Applies each frame's display value to the result elements of frames p..q. Texts and line items
 * get State "0" (shown) or "1" (hidden), and winner lines and boxes get a style number. Every pass
 * walks entries 1..count, skips entries outside the frame range or in a state it leaves alone, and
 * resolves the frame through FrameOf. ShowDigit_On turns a display value and a digit position into
 * on or off. Page_HasPicture and Box_FindText are lookups that change nothing.
 */
#include "render/DisplayFlags.h"

#include <optional>

namespace {

// Frames are numbered from 1, so index 0 is never returned, and an index must lie within both the
// frame count and the vector.
const WakuRec* FrameOf(const Document& d, int f)
{
    if (f < 1 || f > d.Counts.WakuCount || size_t(f) >= d.Waku.size()) return nullptr;
    return &d.Waku[size_t(f)];
}

QString ShowState(bool shown)
{
    // The state text is the inverse of the flag: shown gives "0" and hidden gives "1".
    return shown ? QStringLiteral("0") : QStringLiteral("1");
}

// Only entries in state "0" or "1" are rewritten; any other state, such as "2", is left as it is.
bool Live01(const QString& s)
{
    return s == QLatin1String("0") || s == QLatin1String("1");
}

}   // namespace

bool ShowDigit_On(Integer v, int n)
{
    // -1 and 0 are checked before any digit is read, so they show or hide every position.
    if (v == -1) return true;
    if (v == 0) return false;
    // The digits of a positive value written with five digits ("00000"),
    // read without making the text.
    if (v > 0) {
        if (n < 1 || n > 5) return false;
        int x = v;
        // Each division drops one digit from the right, so digit n ends up in the ones place.
        // Example: v = 1010 ("01010") and n = 2 gives three divisions, x = 1, so the digit is on.
        // n = 4 gives one division, 101 % 10 = 1, also on. n = 5 gives 0, off.
        for (int k = n; k < 5; ++k) x /= 10;
        return x % 10 == 1;
    }
    // Other negative values go through the padded text, and a position counts as on only where
    // that character is '1'.
    const QString s = QStringLiteral("%1").arg(int(v), 5, 10, QLatin1Char('0'));
    return n >= 1 && n <= s.size() && s[n - 1] == QLatin1Char('1');
}

void Texts_ApplyShow(Document& d, std::vector<TextItem>& list, int count, int p, int q)
{
    for (int i = 1; i <= count && size_t(i) < list.size(); ++i) {
        TextItem& e = list[size_t(i)];
        if (e.Waku < p || e.Waku > q || !Live01(e.State)) continue;
        const WakuRec* f = FrameOf(d, e.Waku);
        if (!f) continue;
        const Integer v = f->ShowDigits;
        // Comment texts (CT, CW) follow the frame's comments flag. TV shows for any nonzero value,
        // including negatives. TP, TD and TK read digits 4, 5 and 2. Any other kind keeps its
        // state.
        if (e.Kind == QLatin1String("CT") || e.Kind == QLatin1String("CW")) e.State = ShowState(f->CommentsShown != 0);
        else if (e.Kind == QLatin1String("TV")) e.State = ShowState(v != 0);
        else if (e.Kind == QLatin1String("TP")) e.State = ShowState(ShowDigit_On(v, 4));
        else if (e.Kind == QLatin1String("TD")) e.State = ShowState(ShowDigit_On(v, 5));
        else if (e.Kind == QLatin1String("TK")) e.State = ShowState(ShowDigit_On(v, 2));
    }
}

void LjItems_ApplyShow(Document& d, std::vector<LineItem>& list, int count, int p, int q)
{
    for (int i = 1; i <= count && size_t(i) < list.size(); ++i) {
        LineItem& e = list[size_t(i)];
        // Every state except "2" is rewritten here, so states outside "0"/"1" also become "0" or
        // "1" from digit 3.
        if (e.Waku < p || e.Waku > q || e.State == QLatin1String("2")) continue;
        const WakuRec* f = FrameOf(d, e.Waku);
        if (!f) continue;
        e.State = ShowState(ShowDigit_On(f->ShowDigits, 3));
    }
}

void WinLines_ApplyStyle(Document& d, std::vector<LineItem>& list, int count, int p, int q)
{
    for (int i = 1; i <= count && size_t(i) < list.size(); ++i) {
        LineItem& e = list[size_t(i)];
        if (e.Waku < p || e.Waku > q || !Live01(e.State)) continue;
        const WakuRec* f = FrameOf(d, e.Waku);
        if (!f) continue;
        // Digit 3 chooses between the frame's winner line style and its normal line style.
        const Integer style = ShowDigit_On(f->ShowDigits, 3) ? f->WinLineStyle : f->NormalLineStyle;
        // First-round lines, "L2" lines and, in a type "3" frame, lines whose step count equals
        // RoundsL are tested on their own WinFlag. All other lines are tested on WinRow. A line
        // that fails its test keeps its current StyleNo.
        const bool ownFlag = (f->Type == QLatin1String("3") && e.StepCount == f->RoundsL) || e.Round == 1
            || e.Kind == QLatin1String("L2");
        if (ownFlag ? e.WinFlag == QLatin1String("1") : e.WinRow != 0) e.StyleNo = style;
    }
}

void Boxes_ApplyStyle(Document& d, std::vector<LineItem>& list, int count, int p, int q)
{
    for (int i = 1; i <= count && size_t(i) < list.size(); ++i) {
        LineItem& e = list[size_t(i)];
        if (e.Waku < p || e.Waku > q || e.State == QLatin1String("2")) continue;
        const WakuRec* f = FrameOf(d, e.Waku);
        if (!f) continue;
        // Only the value -1 (everything shown) selects the winner box style; every other value,
        // including 0, gives the name box style.
        e.StyleNo = f->ShowDigits == -1 ? f->WinBoxStyle : f->NameBoxStyle;
    }
}

void NameBoxes_ApplyStyle(Document& d, std::vector<LineItem>& list, int count, int p, int q)
{
    for (int i = 1; i <= count && size_t(i) < list.size(); ++i) {
        LineItem& e = list[size_t(i)];
        if (e.Waku < p || e.Waku > q || !Live01(e.State)) continue;
        const WakuRec* f = FrameOf(d, e.Waku);
        if (!f) continue;
        // As in Boxes_ApplyStyle, but -1 selects the best box style, and only live "0"/"1" entries
        // change.
        e.StyleNo = f->ShowDigits == -1 ? f->BestBoxStyle : f->NameBoxStyle;
    }
}

bool Page_HasPicture(const Document& d, int page, const QString& kind)
{
    // Pictures match on the first character of their kind alone, whatever their state.
    auto anyPicture = [&](QChar first) {
        for (int i = 1; i <= d.Counts.PictureCount && size_t(i) < d.PicItem.size(); ++i) {
            const PictureItem& e = d.PicItem[size_t(i)];
            if (e.Page == page && e.Kind.startsWith(first)) return true;
        }
        return false;
    };
    if (kind == QLatin1String("W")) {
        for (int f = 1; f <= d.Counts.WakuCount && size_t(f) < d.Waku.size(); ++f) {
            const WakuRec& w = d.Waku[size_t(f)];
            // A frame counts as background only when it is live ("0") on this page and its back
            // colour is not 0xFFFFFF.
            if (w.Page == page && w.State == QLatin1String("0") && w.BackColor != 0xFFFFFF) return true;
        }
        return anyPicture(QLatin1Char('W'));
    }
    if (kind == QLatin1String("P")) return anyPicture(QLatin1Char('P'));
    // Kinds other than "W" and "P" never match.
    return false;
}

std::optional<int> Box_FindText(const Document& d, const LineItem& box)
{
    // Searches the TV texts up to KindCounts[2] and returns the index of the first match, not the
    // text itself.
    for (int i = 1; i <= d.Counts.KindCounts[2] && size_t(i) < d.TvItem.size(); ++i) {
        const TextItem& t = d.TvItem[size_t(i)];
        if (t.State != QLatin1String("2") && t.Waku == box.Waku && t.Link == box.FirstRow) return i;
    }
    return std::nullopt;
}
