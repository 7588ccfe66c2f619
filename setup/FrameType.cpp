#include "setup/FrameType.h"

#include "bracket/BracketLines.h"
#include "bracket/WakuGroup.h"
#include "layout/Relayout.h"
#include "layout/Roster.h"
#include "model/BlockTable.h"
#include "model/BracketMath.h"
#include "model/Delete.h"
#include "model/Entries.h"
#include "model/Indexes.h"
#include "model/Scope.h"
#include "model/Undo.h"
#include "render/Handles.h"

namespace {

constexpr std::array<int, 5> Bests{32, 16, 8, 4, 2};

void showVH(const Document& d, FrameTypeState& s)
{
    s.VHShown = s.Work.Type == QLatin1String("1");
    if (s.VHShown) s.OptVH = d.Waku[size_t(d.CurWaku)].NameDir == QLatin1String("1") ? 1 : 2;
}

} // namespace

bool FormA_Load(Document& d, FrameTypeState& s)
{
    const int k = d.CurWaku;
    if (!List_Has(d.Waku, d.Counts.WakuCount, k) || d.Waku[size_t(k)].Level == 0) return false;
    s.Work = d.Waku[size_t(k)];
    s.Final = s.Work.Level == 1;
    s.Caption = QStringLiteral("第") + QString::number(k)
                + (s.Final ? QStringLiteral("\u3000決勝枠の設定") : QStringLiteral("\u3000決定枠の設定"));
    showVH(d, s);
    s.Optype = s.Work.Type.toInt();
    s.OptypeEnabled[3] = s.Final && s.Work.EntryCount >= 4;
    if (s.Final) {
        Integer first = 0, last = 0;
        WakuGroup_Range(d, Integer(k), first, last, 0);
        const int upper = first ? WakuGroup_EntryCount(d, first, 0) : 0;
        // Each block frame sends at least its block winners to the final.
        int lower = 0;
        for (int f = first; f >= 1 && f <= last; ++f) {
            const WakuRec& w = d.Waku[size_t(f)];
            if (w.State != QLatin1String("2") && w.Level == 0 && w.GroupId == s.Work.GroupId)
                lower += std::max(1, int(w.BlocksAcross) * int(w.BlocksDown));
        }
        for (int n : Bests) s.OptBestEnabled[size_t(n)] = first != 0 && lower <= n && n <= upper;
        if (s.Work.EntryCount > 0 && s.Work.EntryCount <= 32) FormA_OptBest_Click(d, s, s.Work.EntryCount);
    }
    return true;
}

void FormA_OptBest_Click(Document& d, FrameTypeState& s, int best)
{
    (void)d;
    s.OptBest = best;
    s.Work.EntryCount = Integer(best);
    s.OptypeEnabled[3] = best >= 4 && s.Final;
}

void FormA_Optype_MouseUp(Document& d, FrameTypeState& s, int layout)
{
    if (layout < 1 || layout > 4) return;
    s.Optype = layout;
    s.Work.Type = QString::number(layout);
    showVH(d, s);
}

WakuRec FormA_NewRecord(const Document& d, const FrameTypeState& s)
{
    WakuRec w = d.Waku[size_t(d.CurWaku)];
    w.Type = s.Work.Type;
    w.BlocksAcross = 1;
    w.BlocksDown = w.Type == QLatin1String("3") ? 2 : 1;
    w.NameDir = w.Type == QLatin1String("1") && s.OptVH == 1 ? QStringLiteral("1") : QStringLiteral("2");
    if (s.Final) {
        w.EntryCount = s.Work.EntryCount;
        w.RoundsL = Rounds_Diff(w.EntryCount, w.BlocksAcross, 1);
        w.RoundsR = w.RoundsL;
        w.TreeLevels = Integer(w.RoundsL + (w.Type == QLatin1String("3") ? 0 : 1));
    }
    w.Pages = 1;
    return w;
}

void FormA_CmdOK(Document& d, FrameTypeState& s)
{
    const int k = d.CurWaku;
    if (!List_Has(d.Waku, d.Counts.WakuCount, k)) return;
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    d.WakuBackup = d.Waku[size_t(k)];
    if (size_t(k) < d.WakuMetricsList.size()) d.MetricsBackup = d.WakuMetricsList[size_t(k)];
    const WakuRec w = FormA_NewRecord(d, s);
    d.Waku[size_t(k)] = w;

    // The frame is built again for its new shape: its names are read back,
    // its entries cut into its blocks, its name rows and lines made anew.
    if (w.EntryCount >= 2) {
        Roster_FromWaku(d, k, k);
        Roster_Resize(d, k);
        BlockTableT table;
        std::vector<EntryRec> list{1};
        if (Entries_Distribute(w, table, list, 2)) {
            BlockTable_SetWaku(d, table, k);
            Entries_Store(d, list, k, k, k);
        }
        Roster_ToWaku(d, k, k, k);
        Items_DeleteByKind(d, QStringLiteral("L"), QString::number(k));
        Index_Lines(d);
        Waku_BuildLines(d, k, k);
        Waku_Relayout(d, k);
    }
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Sel_HideGroup(d);
    Undo_Save(d, QStringLiteral("枠タイプ変更"));
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
}
