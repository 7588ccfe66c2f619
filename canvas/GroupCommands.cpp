#include "canvas/GroupCommands.h"

#include "layout/FontDialog.h"
#include "layout/Relayout.h"
#include "model/Delete.h"
#include "model/Indexes.h"
#include "model/Kinds.h"
#include "model/Select.h"
#include "model/Selection.h"
#include "model/Undo.h"
#include "model/WakuNew.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"
#include "render/Handles.h"

#include <algorithm>

namespace {

void enableForm(Document& d, bool on)
{
    ShellHooks::Call(d.Hooks.Form_SetEnabled, on);
}

// The text record of a text member (CT, CW, TP, TO, TY, TM, BT), or nullptr.
TextItem* textMember(Document& d, const SelEntry& e)
{
    if (!CodeIsOneOf(e.Kind, {"CT", "CW", "TP", "TO", "TY", "TM", "BT"})) return nullptr;
    const int k = TextListOfKind(e.Kind);
    std::vector<TextItem>* list = d.TextList(k);
    if (!list || !List_Has(*list, d.Counts.KindCounts[size_t(k)], e.ElemNo)) return nullptr;
    return &(*list)[size_t(e.ElemNo)];
}

// A member's place and size as its record holds them now: X and Y to write,
// width and height (dX and dY of a free line) to read, the frame of a "GW".
struct Member {
    Single* X = nullptr;
    Single* Y = nullptr;
    Single W = 0, H = 0;
    int Frame = 0;
};

Member memberOf(Document& d, const SelEntry& e)
{
    Member m;
    const int n = e.ElemNo;
    if (TextItem* t = textMember(d, e)) {
        m = {&t->X, &t->Y, t->W, t->H};
    } else if (e.Kind == QLatin1String("P ")) {
        if (List_Has(d.PicItem, d.Counts.PictureCount, n)) {
            PictureItem& p = d.PicItem[size_t(n)];
            m = {&p.X, &p.Y, p.W, p.H};
        }
    } else if (e.Kind == QLatin1String("L5")) {
        if (List_Has(d.L5Item, d.Counts.LineCounts[5], n)) {
            LineItem& l = d.L5Item[size_t(n)];
            m = {&l.X, &l.Y, l.dX, l.dY};
        }
    } else if (e.Kind == QLatin1String("GW")) {
        if (List_Has(d.Waku, d.Counts.WakuCount, n)) {
            WakuRec& w = d.Waku[size_t(n)];
            m = {&w.X, &w.Y, w.Width, w.Height, n};
        }
    }
    return m;
}

// Moves a member across (X) or down (Y) to v; a frame takes its texts and
// lines along (not its pictures nor its advancing-team names).
void moveMember(Document& d, const SelEntry& e, bool across, Single v)
{
    const Member m = memberOf(d, e);
    Single* at = across ? m.X : m.Y;
    if (!at) return;
    const Single by = Single(double(v) - double(*at));
    *at = v;
    if (m.Frame) Waku_MoveItems(d, m.Frame, across ? by : 0, across ? 0 : by);
}

// The common end of the six commands: drawn, the markers placed again over
// the members' new places, one undo step.
void alignDone(Document& d, const QString& caption)
{
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Sel_ShowMarks(d);
    Undo_Save(d, caption);
    enableForm(d, true);
}

// Every member to one edge of the group box: to min X (min Y) when toStart,
// else so that its far edge lies on max X (max Y).
void alignAll(Document& d, bool across, bool toStart, const QString& caption)
{
    enableForm(d, false);
    const auto box = d.Canvas.GroupBox;   // min X, max X, min Y, max Y as the group was placed
    const Single lo = across ? box[0] : box[2], hi = across ? box[1] : box[3];
    for (int i = 1; i <= d.SelCount && size_t(i) < d.SelList.size(); ++i) {
        const SelEntry& e = d.SelList[size_t(i)];
        const Member m = memberOf(d, e);
        if (!m.X) continue;
        const Single size = across ? m.W : m.H;
        moveMember(d, e, across, toStart ? lo : Single(double(hi) - double(size)));
    }
    alignDone(d, caption);
}

// Equal gaps between neighbours, ordered by the recorded positions; the
// first and the last stay where they were recorded.
bool spread(Document& d, bool across, const QString& caption)
{
    const int n = std::min<int>(d.SelCount, int(d.SelList.size()) - 1);
    if (n < 3) return false;
    enableForm(d, false);
    std::vector<SelEntry> work(d.SelList.begin() + 1, d.SelList.begin() + 1 + n);
    auto key = [across](const SelEntry& e) { return across ? e.X : e.Y; };
    // An exchange sort, so that members at one place keep the order it gives.
    for (int i = 0; i < n - 1; ++i)
        for (int j = i + 1; j < n; ++j)
            if (key(work[size_t(i)]) > key(work[size_t(j)])) std::swap(work[size_t(i)], work[size_t(j)]);
    std::vector<Single> sizes(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        const Member m = memberOf(d, work[size_t(k)]);
        sizes[size_t(k)] = m.X ? (across ? m.W : m.H) : 0;
    }
    const Single first = key(work.front()), last = key(work.back());
    Single total = 0;
    for (int k = 0; k < n - 1; ++k) total = Single(double(total) + double(sizes[size_t(k)]));
    const Single gap = Single((double(last) - double(first) - double(total)) / (n - 1));
    Single x = first;
    for (int k = 0; k < n; ++k) {
        moveMember(d, work[size_t(k)], across, x);
        x = Single(double(x) + double(sizes[size_t(k)]));
        x = Single(double(x) + double(gap));
    }
    alignDone(d, caption);
    return true;
}

bool pageHasLiveWaku(const Document& d, Integer page)
{
    for (int i = 1; List_Has(d.Waku, d.Counts.WakuCount, i); ++i)
        if (d.Waku[size_t(i)].Page == page && d.Waku[size_t(i)].State == QLatin1String("0")) return true;
    return false;
}

}   // namespace

bool GroupDelete_Click(Document& d)
{
    enableForm(d, false);
    const int n = std::min<int>(d.SelCount, int(d.SelList.size()) - 1);
    const bool frames = n >= 1 && d.SelList[1].Kind == QLatin1String("GW");

    // Frames first: frame 1 is never removed, only emptied where it stands.
    QStringList list;
    for (int i = 1; i <= n; ++i) {
        const SelEntry& e = d.SelList[size_t(i)];
        if (e.Kind != QLatin1String("GW") || !List_Has(d.Waku, d.Counts.WakuCount, e.ElemNo)) continue;
        if (e.ElemNo == 1) {
            Waku_DeleteItems(d, QStringLiteral("1"), false);
            Waku_Reset(d, 1);
        } else {
            list << QString::number(e.ElemNo);
        }
    }
    if (!list.isEmpty()) {
        const WakuMap map = Waku_Delete(d, list.join(u','));
        d.CurWaku = WakuMap_Apply(map, d.CurWaku);
        d.Canvas.WakuClip = 0;   // frame numbers have changed
    }

    // Then the elements: marked deleted, kept in their lists until the save.
    for (int i = 1; i <= n; ++i) {
        const SelEntry& e = d.SelList[size_t(i)];
        if (TextItem* t = textMember(d, e)) {
            t->State = QStringLiteral("2");
        } else if (e.Kind == QLatin1String("P ")) {
            if (List_Has(d.PicItem, d.Counts.PictureCount, e.ElemNo)) d.PicItem[size_t(e.ElemNo)].State = "2";
        } else if (e.Kind == QLatin1String("L5")) {
            if (List_Has(d.L5Item, d.Counts.LineCounts[5], e.ElemNo)) d.L5Item[size_t(e.ElemNo)].State = "2";
        }
    }

    if (frames) {
        // The page keeps a live frame: its first one, or a new one.
        if (pageHasLiveWaku(d, d.CurPage)) Waku_SelectFirst(d, d.CurPage);
        else Waku_New(d, d.CurPage);
        WakuShape_Show(d, d.CurWaku);
        Index_Lines(d);
        Index_NameItems(d);
    }

    Sel_HideMarks(d);
    Sel_Clear(d);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("グループ削除"));
    enableForm(d, true);
    return frames;
}

bool GroupFont_Click(Document& d, FontSpec& dialog)
{
    const int n = std::min<int>(d.SelCount, int(d.SelList.size()) - 1);
    if (n < 1) return false;
    enableForm(d, false);
    if (const TextItem* t = textMember(d, d.SelList[1])) Font_ToDialog(d, *t, dialog);
    FontSpec chosen = dialog;
    if (!UI().FontDialog(chosen)) {
        enableForm(d, true);
        return false;
    }
    dialog = chosen;
    for (int i = 1; i <= n; ++i)
        if (TextItem* t = textMember(d, d.SelList[size_t(i)]))   // frames, pictures and free lines have no font
            Font_FromDialog(d, *t, chosen);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("フォント変更"));
    enableForm(d, true);
    return true;
}

void LeftOrder_Click(Document& d)
{
    alignAll(d, true, true, QStringLiteral("左端揃え"));
}
void RightOrder_Click(Document& d)
{
    alignAll(d, true, false, QStringLiteral("右端揃え"));
}
void TopOrder_Click(Document& d)
{
    alignAll(d, false, true, QStringLiteral("上端揃え"));
}
void UnderOrder_Click(Document& d)
{
    alignAll(d, false, false, QStringLiteral("下端揃え"));
}
bool LRKintou_Click(Document& d)
{
    return spread(d, true, QStringLiteral("左右均等配置"));
}
bool UDKintou_Click(Document& d)
{
    return spread(d, false, QStringLiteral("上下均等配置"));
}
