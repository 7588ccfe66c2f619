// Taking the name rows of a frame group back into the player list
// (一覧に全て戻す), one name row into one grid row, and the copy of a list
// row's seed and other text into the entry records of a name row.
#include "entries/list/PlayerList.h"

#include "bracket/FinalEntries.h"
#include "layout/Relayout.h"
#include "model/Indexes.h"
#include "model/Scope.h"
#include "model/Undo.h"
#include "model/Utils.h"

void PlayerList::BoxToList(Integer BNo, Integer LNo, Integer ix)
{
    if (!List_Has(d.Waku, d.Counts.WakuCount, ix) || LNo < 1 || LNo >= NameGrid.Rows()) return;
    TextItem* ni = nameText(d, ix, BNo, ColNI);
    TextItem* nn = nameText(d, ix, BNo, ColNN);
    TextItem* ns = nameText(d, ix, BNo, ColNS);
    TextItem* no = nameText(d, ix, BNo, ColNO);
    auto text = [](const TextItem* t) { return t ? t->Text : QString(); };
    NameGrid.SetText(LNo, RcNo, text(ni));
    NameGrid.SetText(LNo, RcName, text(nn));
    NameGrid.SetText(LNo, RcSyozoku, Kakko_Strip(text(ns)));
    if (ni && ni->Round != 0) NameGrid.SetText(LNo, RcSeed, QString::number(ni->Round));
    NameGrid.SetText(LNo, RcOther, text(no));
    // A member index that names no entry (a damaged file) is passed over.
    if (ni && ni->MemberNo != 0 && List_Has(d.MemberList, d.Counts.MemberCount, ni->MemberNo)) {
        NameGrid.SetText(LNo, RcMember, d.MemberList[size_t(ni->MemberNo)]);
        d.MemberList[size_t(ni->MemberNo)].clear();
    }
    if (ni) ni->Text = QString::number(d.Waku[size_t(ix)].FirstEntry + BNo - 1);
    for (TextItem* t : {nn, ns, no})
        if (t) t->Text.clear();
    const int box = d.NameIndex.Get(ix, BNo, ColON);
    if (List_Has(d.OnItem, d.Counts.LineCounts[3], box)) d.OnItem[size_t(box)].State = QStringLiteral("0");
    if (ni) ni->Round = 0;
}

void PlayerList::CmdAllUp_Click()
{
    CellSave();
    if (!List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) || d.Waku[size_t(d.CurWaku)].EntryCount < 1) return;
    Integer answer = 0, first = 0, last = 0;
    Scope_AskGroup(d, answer, first, last, QStringLiteral("データを戻す"));
    if (answer == ScopeCancel) return;
    // Only the frames the question counted: frames of another group lying
    // between them keep their names.
    const std::vector<Integer> frames = Scope_GroupFrames(d, first, last);
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    if (DoEvents) DoEvents();
    Enabled = false;
    Busy = true;
    Label1 = QStringLiteral("しばらくお待ち下さい");
    Redraw = false;
    bool any = false;
    for (Integer f : frames) {
        bool came = false;
        for (int b = 1; b <= d.Waku[size_t(f)].EntryCount; ++b) {
            const TextItem* nn = nameText(d, f, b, ColNN);
            if (!nn || nn->Text.isEmpty()) continue;
            BoxToList(Integer(b), Integer(NameGrid.Rows() - 1), f);
            NameGrid.AddRow();
            came = true;
        }
        if (!came) continue;
        any = true;
        Waku_RelayoutInPlace(d, f);
    }
    Redraw = true;
    if (any) {
        ShellHooks::Call(d.Hooks.Page_Redraw);
        Undo_Save(d, QStringLiteral("一覧に全て戻す"));
        StatusBar_Set(0);
        UndoNo = 0;
        CmdUndoEnabled = false;
    } else {
        StatusBar_Set(0);
    }
    NoFlg = No有無();
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
    Enabled = true;
    Busy = false;
}

void PlayerList::ListToEntry(Integer BNo, Integer LNo)
{
    for (int i = 1; List_Has(d.EntryList, d.Counts.EntryCount, i); ++i) {
        EntryRec& e = d.EntryList[size_t(i)];
        if (e.Waku != d.CurWaku || e.Row != BNo) continue;
        e.Seed = NameGrid.Text(LNo, RcSeed);
        e.Other = NameGrid.Text(LNo, RcOther);
    }
}
