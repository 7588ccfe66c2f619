#include "canvas/NameDrop.h"

#include "canvas/HitTest.h"
#include "entries/list/PlayerList.h"
#include "layout/Relayout.h"
#include "model/Indexes.h"
#include "model/Undo.h"
#include "model/Utils.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"

#include <array>

namespace {

void enableForm(Document& d, bool on)
{
    ShellHooks::Call(d.Hooks.Form_SetEnabled, on);
}

TextItem* nameText(Document& d, int f, int row, int col)
{
    const int i = d.NameIndex.Get(f, row, col);
    return List_Has(d.NameItem, d.Counts.KindCounts[1], i) ? &d.NameItem[size_t(i)] : nullptr;
}

QString textOf(const TextItem* t)
{
    return t ? t->Text : QString();
}

// The team-member string of a row's number item, nullptr when it has none.
QString* membersOf(Document& d, TextItem* ni)
{
    if (!ni || ni->MemberNo == 0 || !List_Has(d.MemberList, d.Counts.MemberCount, ni->MemberNo)) return nullptr;
    return &d.MemberList[size_t(ni->MemberNo)];
}

// The name box under (x, y) of the current page: it becomes CurElem, the
// outline lies on it and its frame is current.
bool boxAt(Document& d, Single x, Single y)
{
    return Lines_HitTest(d, d.OnItem, d.Counts.LineCounts[3], x, y);
}

// Frame f laid out again from its own rectangle, drawn and recorded.
void relayoutAndRecord(Document& d, int f)
{
    if (List_Has(d.Waku, d.Counts.WakuCount, f)) {
        if (size_t(f) >= d.WakuMetricsList.size()) d.WakuMetricsList.resize(size_t(f) + 1);
        d.WakuBackup = d.Waku[size_t(f)];
        d.MetricsBackup = d.WakuMetricsList[size_t(f)];
        Waku_Relayout(d, f);
    }
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("名前ドロップ"));
}

// A name box is hidden while its row holds a name, where its frame asks so.
void boxVisibility(Document& d, int f, int row, int box)
{
    if (!List_Has(d.OnItem, d.Counts.LineCounts[3], box) || !List_Has(d.Waku, d.Counts.WakuCount, f)) return;
    const bool named = !rt::IsBlank(textOf(nameText(d, f, row, ColNN)));
    const bool hide = d.Waku[size_t(f)].NameBoxHidden == QLatin1String("1") && named;
    d.OnItem[size_t(box)].State = hide ? QStringLiteral("1") : QStringLiteral("0");
}

}   // namespace

bool NameGrid_DragOver(Document& d, Single x, Single y)
{
    return boxAt(d, x, y);
}

bool NameGrid_DropOnBox(Document& d, PlayerList& list, Single x, Single y)
{
    if (!boxAt(d, x, y)) return false;
    const int L = list.NameGrid.Row, B = d.CurElem.Row, f = d.CurWaku;
    TextItem* nn = nameText(d, f, B, ColNN);
    if (L < 1 || L > list.NameGrid.Rows() - 2 || !nn) return false;
    enableForm(d, false);
    if (nn->Text.isEmpty()) {
        list.ListToBox(Integer(L), Integer(B), Integer(f), false);
    } else {
        // The players change places; the list row stays, holding the box's.
        std::array<QString, 7> cell;
        for (int c = RcNo; c <= RcMember; ++c) cell[size_t(c)] = list.NameGrid.Text(L, c);
        TextItem* ns = nameText(d, f, B, ColNS);
        TextItem* no = nameText(d, f, B, ColNO);
        list.NameGrid.SetText(L, RcName, nn->Text);
        list.NameGrid.SetText(L, RcSyozoku, textOf(ns));
        nn->Text = cell[RcName];
        if (ns) ns->Text = Kakko_Add(d, cell[RcSyozoku]);
        // その他 goes with its player as well; numbers and seeds stay.
        list.NameGrid.SetText(L, RcOther, textOf(no));
        if (no) no->Text = cell[RcOther];
        if (QString* members = membersOf(d, nameText(d, f, B, ColNI))) {
            list.NameGrid.SetText(L, RcMember, *members);
            *members = cell[RcMember];
        }
    }
    relayoutAndRecord(d, f);
    enableForm(d, true);
    return true;
}

void NameGrid_DropFollowUp(PlayerList& list)
{
    list.UndoNo = 0;
    list.CmdUndoEnabled = false;
    list.StatusBar_Set(0);
}

bool Name_MoveToBox(Document& d, Single x, Single y)
{
    const int SF = d.CurWaku, SR = d.CurElem.Row, SB = d.CurElem.ElemNo;
    if (!boxAt(d, x, y)) return false;
    const int TF = d.CurWaku, TR = d.CurElem.Row, TB = d.CurElem.ElemNo;
    enableForm(d, false);
    if (SF == TF) {
        for (int col : {ColNN, ColNS, ColNO}) {
            TextItem* a = nameText(d, SF, SR, col);
            TextItem* b = nameText(d, TF, TR, col);
            if (a && b) Str_Swap(a->Text, b->Text);
        }
        TextItem* a = nameText(d, SF, SR, ColNI);
        TextItem* b = nameText(d, TF, TR, ColNI);
        if (a && b) std::swap(a->MemberNo, b->MemberNo);
    } else {
        // Copied into the target frame, with its parentheses.
        const QString affiliation = Kakko_Add(d, textOf(nameText(d, SF, SR, ColNS)));
        TextItem* target = nameText(d, TF, TR, ColNN);
        if (target && !rt::IsBlank(target->Text)
            && UI().MsgBox(QStringLiteral("上書きしますか？"), MsgButtons::OKCancel) != MsgResult::OK) {
            enableForm(d, true);
            return false;
        }
        for (int col : {ColNI, ColNN, ColNS, ColNO})
            if (TextItem* t = nameText(d, TF, TR, col))
                t->Text = col == ColNS ? affiliation : textOf(nameText(d, SF, SR, col));
        if (TextItem* ni = nameText(d, TF, TR, ColNI)) {
            if (ni->MemberNo == 0 && List_Append(d.MemberList, d.Counts.MemberCount))
                ni->MemberNo = d.Counts.MemberCount;
            if (QString* to = membersOf(d, ni)) {
                // A row without team members leaves none behind in the target.
                const QString* from = membersOf(d, nameText(d, SF, SR, ColNI));
                *to = from ? *from : QString();
            }
        }
    }
    boxVisibility(d, SF, SR, SB);
    boxVisibility(d, TF, TR, TB);
    relayoutAndRecord(d, TF);
    enableForm(d, true);
    return true;
}
