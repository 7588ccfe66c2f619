/*
 * fieldsOf maps a selection entry (kind and element number) to pointers at that element's X and Y.
 * Text kinds go through a table of text list numbers; pictures, L5 lines and frames are handled
 * one by one. Form5_Load lists the chosen axis of the selection in millimetres. Form5_CmdOK writes
 * one value in twips through the same pointers, laying frames out again.
 */
#include "dialogs/Coordinates.h"

#include "layout/Relayout.h"
#include "model/Undo.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"
#include "render/Handles.h"

#include <vector>

namespace {

// The text list of a text kind the dialog moves, with its count.
std::vector<TextItem>* textList(Document& d, const QString& kind, Integer& count)
{
    struct K {
        const char* kind;
        int list;
    };
    // Kind code to text list number: "TM" and "BT" share list 10, "TO" and "TY" share list 3.
    static const K kinds[] = {{"CW", 7}, {"CT", 6}, {"TM", 10}, {"BT", 10}, {"TP", 5}, {"TO", 3}, {"TY", 3}};
    for (const K& k : kinds)
        if (kind == QLatin1String(k.kind)) {
            count = d.Counts.KindCounts[size_t(k.list)];
            return d.TextList(k.list);
        }
    return nullptr;
}

// The two coordinate fields of the element an entry names; null when the
// dialog does not move that kind or the element is missing.
std::pair<Single*, Single*> fieldsOf(Document& d, const SelEntry& e)
{
    const int n = e.ElemNo;
    Integer count = 0;
    if (std::vector<TextItem>* list = textList(d, e.Kind, count)) {
        // An element number outside the list's count gives null pointers, so the entry is skipped
        // by both callers.
        if (!List_Has(*list, count, n)) return {};
        TextItem& t = (*list)[size_t(n)];
        return {&t.X, &t.Y};
    }
    // The picture kind code carries a trailing blank.
    if (e.Kind == QLatin1String("P ")) {
        if (!List_Has(d.PicItem, d.Counts.PictureCount, n)) return {};
        PictureItem& p = d.PicItem[size_t(n)];
        return {&p.X, &p.Y};
    }
    if (e.Kind == QLatin1String("L5")) {
        if (!List_Has(d.L5Item, d.Counts.LineCounts[5], n)) return {};
        LineItem& l = d.L5Item[size_t(n)];
        return {&l.X, &l.Y};
    }
    if (e.Kind == QLatin1String("GW")) {
        if (!List_Has(d.Waku, d.Counts.WakuCount, n)) return {};
        WakuRec& w = d.Waku[size_t(n)];
        return {&w.X, &w.Y};
    }
    return {};
}

}   // namespace

QString Coord_MmText(Single twips)
{
    return rt::Format(double(twips) / 56.7, QStringLiteral("##0.0"));
}

std::optional<Single> Coord_Of(const Document& d, const SelEntry& e, bool x)
{
    // The cast only lets the read reuse fieldsOf; nothing is written through the pointers here.
    const auto f = fieldsOf(const_cast<Document&>(d), e);
    if (!f.first) return std::nullopt;
    return x ? *f.first : *f.second;
}

void Form5_Load(Document& d, Form5State& s)
{
    s = Form5State{};
    s.Axis = d.CoordAxis == QLatin1String("X") ? QStringLiteral("X") : QStringLiteral("Y");
    const bool x = s.Axis == QLatin1String("X");
    s.Label2 = QStringLiteral("選択中の") + s.Axis + QStringLiteral("座標(mm)");
    s.Caption = s.Axis + QStringLiteral("座標ﾌﾟﾛﾊﾟﾃｨ");

    std::vector<SelEntry> sorted;
    // SelList is used from index 1, and the loop also stops at the vector's end if SelCount runs
    // past it.
    for (int i = 1; i <= d.SelCount && size_t(i) < d.SelList.size(); ++i) sorted.push_back(d.SelList[size_t(i)]);
    auto key = [x](const SelEntry& e) { return x ? e.X : e.Y; };
    // An exchange sort on the X or Y stored in each entry, not on the element's current
    // coordinate.
    for (size_t i = 0; i + 1 < sorted.size(); ++i)
        for (size_t j = i + 1; j < sorted.size(); ++j)
            if (key(sorted[i]) > key(sorted[j])) std::swap(sorted[i], sorted[j]);
    for (const SelEntry& e : sorted)
        if (const auto v = Coord_Of(d, e, x)) s.List1 << Coord_MmText(*v);
}

void Form5_List1Click(Form5State& s, int index)
{
    if (index >= 0 && index < s.List1.size()) s.Text1 = s.List1[index];
}

bool Form5_CmdOK(Document& d, Form5State& s)
{
    s.Focus = 0;
    const auto number = rt::TryCDbl(s.Text1);
    if (!number) {
        UI().MsgBox(QStringLiteral("数字を入力して下さい"), MsgButtons::OK);
        s.Focus = 1;
        return false;
    }
    const bool x = s.Axis == QLatin1String("X");
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    // Millimetres to twips: "10" becomes 567.
    const Single v = Single(*number * 56.7);
    for (int i = 1; i <= d.SelCount && size_t(i) < d.SelList.size(); ++i) {
        const SelEntry e = d.SelList[size_t(i)];
        const auto f = fieldsOf(d, e);
        if (!f.first) continue;
        if (e.Kind == QLatin1String("GW")) {
            // The frame as it was, for the layout that moves its contents.
            d.WakuBackup = d.Waku[size_t(e.ElemNo)];
            if (size_t(e.ElemNo) < d.WakuMetricsList.size()) d.MetricsBackup = d.WakuMetricsList[size_t(e.ElemNo)];
            *(x ? f.first : f.second) = v;
            // Each frame is laid out as soon as it moves, while WakuBackup still holds its old
            // position.
            Waku_Relayout(d, e.ElemNo);
        } else {
            *(x ? f.first : f.second) = v;
        }
    }
    ShellHooks::Call(d.Hooks.Page_Redraw);
    // The undo label follows the axis: "X座標揃え" or "Y座標揃え".
    Undo_Save(d, s.Axis + QStringLiteral("座標揃え"));
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
    // The selection marks are shown again at the new positions.
    Sel_ShowMarks(d);
    return true;
}
