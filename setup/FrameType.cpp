/*
 * Edits the type of a final or placement frame, working on a copy of the current frame in s.Work.
 * Load sets the caption and the layout options, and for a final frame it also sets which best
 * counts the group's entry and qualifier counts allow. OK builds the new record with
 * FormA_NewRecord and writes it. A final frame then gets a new size and is rebuilt from the old
 * record; a placement frame is built again at its level. Redraw, hiding the selection and an undo
 * snapshot follow.
 */
#include "setup/FrameType.h"

#include "bracket/BracketLines.h"
#include "bracket/FinalWaku.h"
#include "bracket/PlayoffWaku.h"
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
    // Only layout 1 shows the writing-direction choice; a stored NameDir of "1" selects vertical.
    if (s.VHShown) s.OptVH = d.Waku[size_t(d.CurWaku)].NameDir == QLatin1String("1") ? 1 : 2;
}

}   // namespace

bool FormA_Load(Document& d, FrameTypeState& s)
{
    const int k = d.CurWaku;
    // Block frames (level 0) and a missing current frame are refused.
    if (!List_Has(d.Waku, d.Counts.WakuCount, k) || d.Waku[size_t(k)].Level == 0) return false;
    s.Work = d.Waku[size_t(k)];
    s.Final = s.Work.Level == 1;
    s.Caption = QStringLiteral("第") + QString::number(k)
        + (s.Final ? QStringLiteral("\u3000決勝枠の設定") : QStringLiteral("\u3000決定枠の設定"));
    showVH(d, s);
    s.Optype = s.Work.Type.toInt();
    // Layout 3 is offered only for a final frame with at least four entries.
    s.OptypeEnabled[3] = s.Final && s.Work.EntryCount >= 4;
    if (s.Final) {
        Integer first = 0, last = 0;
        WakuGroup_Range(d, Integer(k), first, last, 0);
        const int upper = first ? WakuGroup_EntryCount(d, first, 0) : 0;
        const int lower = first ? WakuGroup_QualifierCount(d, first) : 0;
        // A best count n is offered when the group was found and lower ≤ n ≤ upper; with 16
        // entries and 4 qualifiers, 4, 8 and 16 are offered and 2 and 32 are not.
        for (int n : Bests) s.OptBestEnabled[size_t(n)] = first != 0 && lower <= n && n <= upper;
        // Going through the click handler keeps the layout-3 rule in step with the preselected
        // count.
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
    // The record starts from the stored frame, not from s.Work, so only the type, direction and
    // entry count come from the window.
    WakuRec w = d.Waku[size_t(d.CurWaku)];
    w.Type = s.Work.Type;
    w.BlocksAcross = 1;
    w.BlocksDown = w.Type == QLatin1String("3") ? 2 : 1;
    w.NameDir = w.Type == QLatin1String("1") && s.OptVH == 1 ? QStringLiteral("1") : QStringLiteral("2");
    if (s.Final) {
        w.EntryCount = s.Work.EntryCount;
        w.RoundsL = Rounds_Diff(w.EntryCount, w.BlocksAcross, 1);
        w.RoundsR = w.RoundsL;
        // Layout 3 needs no extra tree level; the other layouts add one to the rounds.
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
    // The record from before OK is kept for FinalWaku_Rebuild, which keeps the names of the old
    // frame.
    const WakuRec old = d.Waku[size_t(k)];
    const WakuRec w = FormA_NewRecord(d, s);
    d.Waku[size_t(k)] = w;
    if (w.Level == 1) {
        // The size follows the new type and name direction.
        d.Waku[size_t(k)].Width = FinalWaku_Width(d, w.EntryCount, k);
        d.Waku[size_t(k)].Height = FinalWaku_Height(d, w.EntryCount, k);
        FinalWaku_Rebuild(d, k, old);
    } else if (w.Level > 1) PlayoffWaku_Build(d, k, w.Level);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Sel_HideGroup(d);
    Undo_Save(d, QStringLiteral("枠タイプ変更"));
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
}
