/*
 * Keeps a roster buffer with one row per entry (number, name, affiliation, other text, member
 * number, box style) and converts between it and a frame's name texts (kinds "NI", "NN", "NS",
 * "NO") and name boxes ("ON"). Roster_FromWaku maps each item to buffer row first entry + row - 1.
 * Roster_ToWaku resizes the buffer and lays each frame out. It then removes the frame's old name
 * items and hands rows to the four placement entry points. Those all run place(), which appends
 * four texts and one box per row. The name index is rebuilt once at the end, since items were
 * added and removed.
 */
#include "layout/Roster.h"

#include "bracket/WakuGroup.h"
#include "layout/WakuLayout.h"
#include "model/Delete.h"
#include "model/Indexes.h"
#include "model/ListCompact.h"
#include "model/Utils.h"

namespace {

bool validFrame(const Document& d, int w)
{
    // Placement reads both the frame record and its metrics, so a frame is usable only when both
    // entries exist.
    return w >= 1 && w <= d.Counts.WakuCount && size_t(w) < d.Waku.size() && size_t(w) < d.WakuMetricsList.size();
}

Integer levelOf(const Document& d, int w)
{
    // Returns level 0 for a frame number outside the list.
    return (w >= 1 && w <= d.Counts.WakuCount && size_t(w) < d.Waku.size()) ? d.Waku[size_t(w)].Level : 0;
}

// Marks in `has` (frames p, p + 1, ...) the frames that records of list
// 1..count belong to. False when the list is not closed up (a record not
// numbered by its place, or records kept past the count): deleting any
// frame's records would then change it.
template <class T> bool markFrames(const std::vector<T>& list, int count, int p, std::vector<char>& has)
{
    // Closed up means the vector holds exactly count + 1 records (slot 0 unused) and each record's
    // No equals its position. Example: count 3, size 4 and Nos 1, 2, 3 give true; a size of 5
    // gives false.
    bool closedUp = count >= 0 && list.size() == size_t(count) + 1;
    for (int i = 1; i <= count && size_t(i) < list.size(); ++i) {
        const T& r = list[size_t(i)];
        closedUp = closedUp && r.No == i;
        // Records of frames outside p..p + has.size() - 1 are not marked.
        if (r.Waku >= p && r.Waku - p < int(has.size())) has[size_t(r.Waku - p)] = 1;
    }
    return closedUp;
}

template <class T> T rowOf(const std::vector<T>& a, int i)
{
    // Row 0 or a row past the end reads as a default value (an empty string or 0).
    return (i >= 1 && size_t(i) < a.size()) ? a[size_t(i)] : T{};
}

template <class T> void setRow(std::vector<T>& a, int i, const T& v)
{
    // A write to row 0 or past the end is dropped without notice.
    if (i >= 1 && size_t(i) < a.size()) a[size_t(i)] = v;
}

// What one placement procedure needs of its frame, read once.
struct PlaceCtx {
    // These refer into d.Waku and d.WakuMetricsList, so neither vector may be resized while a
    // context is in use.
    const WakuRec& w;
    const WakuMetrics& m;
    int frame;
    int pair;
    bool shown;     // the frame shows its numbers
    QString side;   // "L" or "R"
    // g is the frame's name gap, A and B the name area's width and height, and ch and cw the
    // character height and width. w1..w4 and h1..h4 are the number, name, affiliation and other
    // columns.
    double g, A, B, ch, cw;
    double w1, w2, w3, w4, h1, h2, h3, h4;
};

PlaceCtx makeCtx(const Document& d, int w, int pair, const char* side)
{
    const WakuRec& r = d.Waku[size_t(w)];
    const WakuMetrics& m = d.WakuMetricsList[size_t(w)];
    return PlaceCtx{r, m, w, pair, r.NumbersShown != 0, QString::fromLatin1(side), r.NameGap, m.NameWidth, m.NameHeight,
        m.CharHeight, m.CharWidth, m.ColWidth[1], m.ColWidth[2], m.ColWidth[3], m.ColWidth[4], m.ColHeight[1],
        m.ColHeight[2], m.ColHeight[3], m.ColHeight[4]};
}

// The four texts of one entry, before they are placed.
struct RowTexts {
    QString no, name, aff, other;
    Integer member = 0, boxStyle = 0;
};

RowTexts rowTexts(const Document& d, int entry, bool list)
{
    RowTexts t;
    t.no = rowOf(d.RosterNo, entry);
    // An empty number falls back to the entry number, so entry 7 gets "7".
    if (t.no.isEmpty()) t.no = QString::number(entry);
    t.name = rowOf(d.RosterName, entry);
    t.aff = rowOf(d.RosterSyozoku, entry);
    // Only the list forms (left and right) pass the affiliation through Kakko_Add; slot forms keep
    // it as stored.
    if (list) t.aff = Kakko_Add(d, t.aff);
    t.other = rowOf(d.RosterOther, entry);
    t.member = rowOf(d.RosterMember, entry);
    t.boxStyle = rowOf(d.RosterBoxStyle, entry);
    return t;
}

// Appends one name text; nullptr when the name list is full.
TextItem* appendText(
    Document& d, const PlaceCtx& c, const char* kind, int row, const QString& text, const QString& dir, bool list)
{
    // Null when the list is full. The new count becomes the record's No, so the record is numbered
    // by its place.
    TextItem* t = List_Append(d.NameItem, d.Counts.KindCounts[1]);
    if (!t) return nullptr;
    const bool isNo = qstrcmp(kind, "NI") == 0;
    t->No = d.Counts.KindCounts[1];
    // The kind and number placement texts are static: no allocation per record.
    const int cat = isNo ? 1 : qstrcmp(kind, "NN") == 0 ? 2 : qstrcmp(kind, "NS") == 0 ? 3 : 4;
    static const QString kinds[] = {
        QString(), QStringLiteral("NI"), QStringLiteral("NN"), QStringLiteral("NS"), QStringLiteral("NO")};
    // A kind other than the four keeps its own text but still takes category 4's style.
    t->Kind = cat == 4 && qstrcmp(kind, "NO") != 0 ? QString::fromLatin1(kind) : kinds[cat];
    t->Page = c.w.Page;
    t->Waku = Integer(c.frame);
    // A number text gets state "1" when the frame hides numbers; every other text gets "0".
    t->State = (isNo && !c.shown) ? QStringLiteral("1") : QStringLiteral("0");
    t->Side = c.side;
    t->PairNo = Integer(c.pair);
    t->Row = Integer(row);
    t->Text = text;
    t->Dir = dir;
    // Number texts get placement "1" in lists and "3" in slots; the other texts take the frame's
    // Placement.
    t->Placement = isNo ? (list ? QStringLiteral("1") : QStringLiteral("3")) : c.w.Placement;
    t->FontNo = d.Counts.CatStyle[size_t(cat)];
    return t;
}

bool appendBox(Document& d, const PlaceCtx& c, int row, const RowTexts& rt, double x, double y, double dx, double dy,
    const QString& name)
{
    LineItem* b = List_Append(d.OnItem, d.Counts.LineCounts[3]);
    if (!b) return false;
    b->No = d.Counts.LineCounts[3];
    b->Kind = QStringLiteral("ON");
    b->Page = c.w.Page;
    b->Waku = Integer(c.frame);
    // A box is state "1" only when its entry has a name.
    b->State = name.isEmpty() ? QStringLiteral("0") : QStringLiteral("1");
    b->StepCount = 0;
    b->Row = Integer(row);
    b->X = Single(x);
    b->Y = Single(y);
    b->dX = Single(dx);
    b->dY = Single(dy);
    // An entry's own box style wins over the document default when it is nonzero.
    b->StyleNo = rt.boxStyle != 0 ? rt.boxStyle : d.NameBoxStyle.Index;
    b->Side = c.side;
    b->PairNo = Integer(c.pair);
    return true;
}

void setRect(TextItem* t, double x, double y, double w, double h)
{
    t->X = Single(x);
    t->Y = Single(y);
    t->W = Single(w);
    t->H = Single(h);
}

enum class Form { Left, Right, Vertical, Horizontal };

// Every early return below stops the whole range when a list is full, and can leave the current
// row with only some of its texts or no box.
void place(Document& d, Form form, int first, int last, double x0, double y0, int w, int pair)
{
    if (!validFrame(d, w)) return;
    const bool list = form == Form::Left || form == Form::Right;
    const double m = TextLineHeight;
    const double px = d.WakuMetricsList[size_t(w)].PitchX;
    const double py = d.WakuMetricsList[size_t(w)].PitchY;
    // Row r of the frame is entry FirstEntry + r - 1 in the buffer.
    const int firstEntry = d.Waku[size_t(w)].FirstEntry;
    const QString dir = form == Form::Vertical ? QStringLiteral("V") : QStringLiteral("H");

    const PlaceCtx c = makeCtx(d, w, pair, form == Form::Right ? "R" : "L");
    for (int r = first; r <= last; ++r) {
        const RowTexts rt = rowTexts(d, firstEntry + r - 1, list);
        // The gap after the number counts only when numbers are shown.
        const double gs = c.shown ? c.g : 0.0;
        // Numbers sit outside the name unless NoPosition is "1" for vertical rows. For the other
        // forms they sit outside only when NoPosition is "0".
        const bool outside =
            form == Form::Vertical ? c.w.NoPosition != QLatin1String("1") : c.w.NoPosition == QLatin1String("0");
        // E collects the tallest line extent of the row's texts; the box height is built from it.
        double E = 0;
        auto extent = [&](TextItem* t) {
            const double e = Text_LinesExtent(d, *t, w);
            if (e > E) E = e;
            return e;
        };

        auto add = [&](const char* kind, const QString& text) {
            TextItem* t = appendText(d, c, kind, r, text, dir, list);
            if (t && qstrcmp(kind, "NI") == 0) t->MemberNo = rt.member;
            return t;
        };

        // Left list: x0 is the left edge. Outside, the columns run number, name, affiliation,
        // other from x0. Inside, the number ends at the right edge. Example: A 3000 and w1 400 put
        // it at x0 + 2600.
        if (form == Form::Left) {
            TextItem* t = add("NI", rt.no);
            if (!t) return;
            extent(t);
            setRect(t, outside ? x0 : x0 + c.A - c.w1, y0 - c.ch / 2, c.w1, c.ch);
            if (!(t = add("NN", rt.name))) return;
            setRect(t, outside ? x0 + c.w1 + gs : x0, y0 - extent(t) / 2, c.w2, c.ch);
            if (!(t = add("NS", rt.aff))) return;
            setRect(t, outside ? x0 + c.w1 + gs + c.w2 + c.g : x0 + c.w2 + c.g, y0 - extent(t) / 2, c.w3, c.ch);
            if (!(t = add("NO", rt.other))) return;
            // The gap before the other column is added only when the affiliation column has width.
            const double xo = outside ? x0 + c.w1 + gs + c.w2 + c.g + c.w3 + (c.w3 != 0 ? c.g : 0.0)
                                      : x0 + c.A - c.w1 - c.w4 - (c.w4 != 0 ? c.g : 0.0);
            setRect(t, xo, y0 - extent(t) / 2, c.w4, c.ch);
            // The box is the name width plus margin m on each side, centred on y0. Example: E 240
            // and m 30 give a height of 300 with its top at y0 - 150.
            if (!appendBox(d, c, r, rt, x0 - m, y0 - E / 2 - m, c.A + 2 * m, E + 2 * m, rt.name)) return;
            y0 += py;
        } else if (form == Form::Right) {
            TextItem* t = add("NI", rt.no);
            if (!t) return;
            setRect(t, outside ? x0 - c.w1 : x0 - c.A, y0 - extent(t) / 2, c.w1, c.ch);
            if (!(t = add("NO", rt.other))) return;
            setRect(t, outside ? x0 - c.w1 - gs - c.w4 : x0 - c.w4, y0 - extent(t) / 2, c.w4, c.ch);
            if (!(t = add("NS", rt.aff))) return;
            const double xs = outside ? x0 - c.A + c.w2 + c.g : x0 - c.w4 - (c.w3 != 0 ? c.g : 0.0) - c.w3;
            setRect(t, xs, y0 - extent(t) / 2, c.w3, c.ch);
            if (!(t = add("NN", rt.name))) return;
            setRect(t, outside ? x0 - c.A : x0 - c.A + c.w1 + gs, y0 - extent(t) / 2, c.w2, c.ch);
            if (!appendBox(d, c, r, rt, x0 - c.A - m, y0 - E / 2 - m, c.A + 2 * m, E + 2 * m, rt.name)) return;
            y0 += py;
        } else if (form == Form::Vertical) {
            const double kNo = c.shown ? c.h1 + c.g : 0.0;
            TextItem* t = add("NI", rt.no);
            if (!t) return;
            setRect(t, x0 - c.cw / 2, outside ? y0 + c.B - c.h1 : y0, c.cw, c.h1);
            if (!(t = add("NN", rt.name))) return;
            setRect(t, x0, outside ? y0 : y0 + kNo, c.cw, c.h2);
            if (!(t = add("NS", rt.aff))) return;
            // Inside placement puts the affiliation above the other column, with no gap when the
            // other column has no height.
            setRect(t, x0, outside ? y0 + c.h2 + c.g : y0 + c.B - (c.h4 != 0 ? c.h4 + c.g : 0.0) - c.h3, c.cw, c.h3);
            if (!(t = add("NO", rt.other))) return;
            setRect(t, x0, outside ? y0 + c.B - kNo - c.h4 : y0 + c.B - c.h4, c.cw, c.h4);
            if (!appendBox(d, c, r, rt, x0 - c.cw / 2 - m, y0 - m, c.cw + 2 * m, c.B + 2 * m, rt.name)) return;
            x0 += px;
        } else {
            const double cl = x0 - c.A / 2;
            const double kNo = c.shown ? c.w1 + c.g : 0.0;
            const double kName = c.w2 != 0 ? c.w2 + c.g : 0.0;
            const double kAff = c.w3 != 0 ? c.w3 + c.g : 0.0;
            TextItem* t = add("NI", rt.no);
            if (!t) return;
            setRect(t, outside ? cl : x0 + c.A / 2 - c.w1, y0, c.w1, c.B);
            if (!(t = add("NN", rt.name))) return;
            setRect(t, outside ? cl + kNo : cl, y0, c.w2, c.B);
            if (!(t = add("NS", rt.aff))) return;
            setRect(t, outside ? cl + kNo + kName : cl + kName, y0, c.w3, c.B);
            if (!(t = add("NO", rt.other))) return;
            setRect(t, outside ? cl + kNo + kName + kAff : cl + kName + kAff, y0, c.w4, c.B);
            if (!appendBox(d, c, r, rt, x0 - c.A / 2 - m, y0 - m, c.A + 2 * m, c.B + 2 * m, rt.name)) return;
            x0 += px;
        }
    }
}

}   // namespace

void Roster_Redim(Document& d, int n)
{
    // A negative n still leaves row 0, so the arrays are never empty.
    const size_t rows = size_t(std::max(n, 0)) + 1;
    d.RosterNo.assign(rows, QString());
    d.RosterName.assign(rows, QString());
    d.RosterSyozoku.assign(rows, QString());
    d.RosterOther.assign(rows, QString());
    d.RosterBoxStyle.assign(rows, 0);
    d.RosterMember.assign(rows, 0);
}

void Roster_Resize(Document& d, int frame)
{
    // c is the row count before resizing.
    const int c = d.RosterNo.empty() ? 0 : int(d.RosterNo.size()) - 1;
    const int n = WakuGroup_EntryCount(d, frame, levelOf(d, frame));
    // Copies are taken because Roster_Redim clears the arrays; rows past the new count are dropped
    // and new rows start empty.
    const auto no = d.RosterNo, name = d.RosterName, aff = d.RosterSyozoku, other = d.RosterOther;
    const auto member = d.RosterMember, box = d.RosterBoxStyle;
    Roster_Redim(d, n);
    for (int i = 1; i <= c && i <= n; ++i) {
        setRow(d.RosterNo, i, rowOf(no, i));
        setRow(d.RosterName, i, rowOf(name, i));
        setRow(d.RosterSyozoku, i, rowOf(aff, i));
        setRow(d.RosterOther, i, rowOf(other, i));
        setRow(d.RosterMember, i, rowOf(member, i));
        setRow(d.RosterBoxStyle, i, rowOf(box, i));
    }
}

void Roster_FromWaku(Document& d, int p, int q)
{
    // The buffer is sized by frame p's group; frames p..q are expected to fill rows of that one
    // group.
    Roster_Redim(d, WakuGroup_EntryCount(d, p, levelOf(d, p)));
    auto firstOf = [&](int w) -> int {
        return (w >= 1 && w <= d.Counts.WakuCount && size_t(w) < d.Waku.size()) ? d.Waku[size_t(w)].FirstEntry : 0;
    };
    for (int i = 1; i <= d.Counts.KindCounts[1] && size_t(i) < d.NameItem.size(); ++i) {
        TextItem& t = d.NameItem[size_t(i)];
        // Records with state "2" and records of frames outside p..q are skipped.
        if (t.State == QLatin1String("2") || t.Waku < p || t.Waku > q) continue;
        const int b = firstOf(t.Waku) + t.Row - 1;
        if (t.Kind == QLatin1String("NI")) {
            // An empty number text is filled with its entry number in the document item itself.
            if (t.Text.isEmpty()) t.Text = QString::number(b);
            setRow(d.RosterNo, b, t.Text);
            // A member number of 0 leaves the row's member number unchanged.
            if (t.MemberNo != 0) setRow(d.RosterMember, b, t.MemberNo);
        } else if (t.Kind == QLatin1String("NN")) {
            setRow(d.RosterName, b, t.Text);
        } else if (t.Kind == QLatin1String("NS")) {
            setRow(d.RosterSyozoku, b, t.Text);
        } else if (t.Kind == QLatin1String("NO")) {
            setRow(d.RosterOther, b, t.Text);
        }
    }
    for (int i = 1; i <= d.Counts.LineCounts[3] && size_t(i) < d.OnItem.size(); ++i) {
        const LineItem& b = d.OnItem[size_t(i)];
        if (b.State == QLatin1String("2") || b.Waku < p || b.Waku > q) continue;
        // Box styles land on the same row as the texts of their entry.
        setRow(d.RosterBoxStyle, firstOf(b.Waku) + b.Row - 1, b.StyleNo);
    }
}

void Roster_ToWaku(Document& d, int p, int /*x*/, int q)
{
    Roster_Resize(d, p);
    // Four name texts at most per entry of the frames.
    long entries = 0;
    for (int w = p; w <= q; ++w)
        if (validFrame(d, w)) entries += std::max<int>(d.Waku[size_t(w)].EntryCount, 0);
    // Reserves room for up to four name texts per entry of frames p..q.
    List_Reserve(d.NameItem, d.Counts.KindCounts[1], 4 * entries);
    // Placing a frame adds to that frame only, so what holds now for a frame
    // holds when its turn comes. A frame without name texts is laid out as
    // having none instead of looking through every name; and deleting the
    // names of a frame that has none, in lists already closed up, would only
    // close up the whole name and box lists to the same records and renew
    // the unused record 0.
    std::vector<char> hasTexts(size_t(std::max(q - p + 1, 0)), 0);
    std::vector<char> hasBoxes(hasTexts.size(), 0);
    // Marks are taken once, before any frame is processed.
    const bool textsClosedUp = markFrames(d.NameItem, d.Counts.KindCounts[1], p, hasTexts);
    const bool closedUp = markFrames(d.OnItem, d.Counts.LineCounts[3], p, hasBoxes) && textsClosedUp;
    static const std::vector<int> noNames;
    for (int w = p; w <= q; ++w) {
        if (!validFrame(d, w)) continue;
        {
            const WakuRec& f = d.Waku[size_t(w)];
            for (int r = 1; r <= f.EntryCount; ++r) {
                const int k = f.FirstEntry + r - 1;
                // Empty numbers of this frame's entries get their entry number before layout
                // measures them.
                if (k >= 1 && size_t(k) < d.RosterNo.size() && d.RosterNo[size_t(k)].isEmpty())
                    d.RosterNo[size_t(k)] = QString::number(k);
            }
        }
        // A frame known to have no name texts is laid out with an empty name list.
        if (hasTexts[size_t(w - p)]) Waku_Layout(d, w);
        else Waku_Layout(d, w, noNames);
        // Old name texts and boxes of frame w are removed, unless both lists are closed up and the
        // frame has none. In that case only the unused slot 0 of each list is reset.
        if (!closedUp || hasTexts[size_t(w - p)] || hasBoxes[size_t(w - p)]) {
            Items_DeleteByKind(d, QStringLiteral("N,O"), QString::number(w));
        } else {
            d.NameItem[0] = TextItem{};
            d.OnItem[0] = LineItem{};
        }

        const WakuRec f = d.Waku[size_t(w)];
        const WakuMetrics& m = d.WakuMetricsList[size_t(w)];
        // startX is the centre of the first slot; startY is the centre of the first list row, and
        // it is not allowed below 0.
        const double startX = double(f.X) + double(m.PitchX) / 2;
        double startY = double(ListYOffset) + double(f.Y) + double(m.PitchY) / 2;
        if (startY < 0) startY = 0;
        const int n = f.EntryCount;

        // Type "1" takes rows across the top of the round-0 line: horizontal texts when NameDir is
        // "2", vertical otherwise.
        if (f.Type == QLatin1String("1")) {
            const Single top = d.BracketCoords.Get(1, 0, 1, w);
            if (f.NameDir == QLatin1String("2")) Roster_PlaceHorizontal(d, 1, n, Single(startX), top, w, 1);
            else Roster_PlaceVertical(d, 1, n, Single(startX), top, w, 1);
        } else if (f.Type == QLatin1String("2")) {
            Roster_PlaceLeft(d, 1, n, d.BracketCoords.Get(1, 0, 1, w), Single(startY), w, 1);
        } else if (f.Type == QLatin1String("3")) {
            // Type "3" walks its blocks and gives each block's left rows, then its right rows,
            // consecutive row numbers. Example: 4 left and 4 right rows give rows 1..4 and 5..8,
            // and the next block starts at 9.
            int s = 1;
            for (int b = 1; b <= f.BlocksAcross; ++b) {
                const int left = d.BlockTable.Get(w, b, 1);
                Roster_PlaceLeft(d, s, s + left - 1, d.BracketCoords.Get(b, 0, 1, w), Single(startY), w, b);
                s += left;
                const int right = d.BlockTable.Get(w, b, 2);
                Roster_PlaceRight(d, s, s + right - 1, d.BracketCoords.Get(b, 0, 2, w), Single(startY), w, b);
                s += right;
            }
        } else if (f.Type == QLatin1String("4")) {
            // Type "4" is a single right-hand list on the side-2 coordinate; other types get no
            // names.
            Roster_PlaceRight(d, 1, n, d.BracketCoords.Get(1, 0, 2, w), Single(startY), w, 1);
        }
    }
    // Rebuilt once here because name items were removed and appended for every frame.
    Index_NameItems(d);
}

// The four placement entry points differ only in the form they pass to place().
void Roster_PlaceLeft(Document& d, int first, int last, Single x0, Single y0, int w, int pair)
{
    place(d, Form::Left, first, last, x0, y0, w, pair);
}

void Roster_PlaceRight(Document& d, int first, int last, Single x0, Single y0, int w, int pair)
{
    place(d, Form::Right, first, last, x0, y0, w, pair);
}

void Roster_PlaceVertical(Document& d, int first, int last, Single x0, Single y0, int w, int pair)
{
    place(d, Form::Vertical, first, last, x0, y0, w, pair);
}

void Roster_PlaceHorizontal(Document& d, int first, int last, Single x0, Single y0, int w, int pair)
{
    place(d, Form::Horizontal, first, last, x0, y0, w, pair);
}
