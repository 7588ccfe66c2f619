// Sending list rows to name rows: one row (ListToBox), the seeded rows to
// their seed positions (シード投下) and the whole list into the empty name
// rows of a frame group (全ドロップ).
#include "entries/list/PlayerList.h"

#include "bracket/SeedOrder.h"
#include "layout/AutoNameFont.h"
#include "layout/Relayout.h"
#include "model/Indexes.h"
#include "model/Scope.h"
#include "model/Undo.h"
#include "model/Utils.h"
#include "platform/Runtime.h"

#include <vector>

namespace {

TextItem* nameText(Document& d, int f, int row, int col)
{
    const int i = d.NameIndex.Get(f, row, col);
    return List_Has(d.NameItem, d.Counts.KindCounts[1], i) ? &d.NameItem[size_t(i)] : nullptr;
}

bool hasFrame(const Document& d, int f)
{
    return List_Has(d.Waku, d.Counts.WakuCount, f);
}

}   // namespace

bool PlayerList::nameEmpty(int f, int row) const
{
    const int i = d.NameIndex.Get(f, row, ColNN);
    return List_Has(d.NameItem, d.Counts.KindCounts[1], i) && d.NameItem[size_t(i)].Text.isEmpty();
}

bool PlayerList::ListToBox(Integer LNo, Integer BNo, Integer ix, bool noFlg)
{
    if (!rowToBox(LNo, BNo, ix, noFlg)) return false;
    NameGrid.RemoveRow(LNo);
    return true;
}

bool PlayerList::rowToBox(Integer LNo, Integer BNo, Integer ix, bool noFlg)
{
    if (LNo < 1 || LNo > NameGrid.Rows() - 2 || !hasFrame(d, ix)) return false;
    // A name row without a name text has nowhere to keep the entry: the list
    // row stays in the list.
    TextItem* nn = nameText(d, ix, BNo, ColNN);
    if (!nn) return false;
    const WakuRec& w = d.Waku[size_t(ix)];
    auto cell = [&](int k) { return NameGrid.Text(LNo, k); };

    if (TextItem* ni = nameText(d, ix, BNo, ColNI)) {
        if (noFlg || !cell(RcNo).isEmpty()) ni->Text = cell(RcNo);
        ni->State = w.NumbersShown != 0 ? QStringLiteral("0") : QStringLiteral("1");
        if (const auto seed = Roster_SeedOf(cell(RcSeed))) ni->Round = *seed;
        if (!cell(RcMember).isEmpty()) {
            if (ni->MemberNo == 0) {
                if (List_Append(d.MemberList, d.Counts.MemberCount)) ni->MemberNo = d.Counts.MemberCount;
            }
            if (List_Has(d.MemberList, d.Counts.MemberCount, ni->MemberNo))
                d.MemberList[size_t(ni->MemberNo)] = cell(RcMember);
        }
    }
    nn->Text = cell(RcName);
    nn->State = QStringLiteral("0");
    if (TextItem* ns = nameText(d, ix, BNo, ColNS)) {
        if (!cell(RcSyozoku).isEmpty()) {
            ns->Text = Kakko_Add(d, cell(RcSyozoku));
            ns->State = QStringLiteral("0");
        } else {
            ns->Text.clear();
        }
    }
    if (TextItem* no = nameText(d, ix, BNo, ColNO)) {
        no->Text = cell(RcOther);
        no->State = QStringLiteral("0");
    }
    const int box = d.NameIndex.Get(ix, BNo, ColON);
    if (List_Has(d.OnItem, d.Counts.LineCounts[3], box))
        d.OnItem[size_t(box)].State =
            w.NameBoxHidden == QLatin1String("1") && !nn->Text.isEmpty() ? QStringLiteral("1") : QStringLiteral("0");
    return true;
}

void PlayerList::setBusy(bool on)
{
    ShellHooks::Call(d.Hooks.Form_SetEnabled, !on);
    Enabled = !on;
}

void PlayerList::CmdSheedDown_Click()
{
    ListCommit();
    if (NameGrid.Rows() <= 2 || !hasFrame(d, d.CurWaku) || d.Waku[size_t(d.CurWaku)].EntryCount <= 0) return;
    Integer answer = 0, first = 0, last = 0;
    Scope_AskGroup(d, answer, first, last, QStringLiteral("シードを設定する"));
    if (answer == ScopeCancel) return;
    // Only the frames the question counted: frames of another group lying
    // between them keep their names.
    const std::vector<Integer> frames = Scope_GroupFrames(d, first, last);
    setBusy(true);
    int n = 0;
    for (Integer f : frames)
        if (d.Waku[size_t(f)].State == QLatin1String("0")) n += d.Waku[size_t(f)].EntryCount;
    std::vector<Integer> table;
    Sheed_Order(n, table, d.Waku[size_t(d.CurWaku)].Priority);

    bool moved = false;
    const int rows = DataRows();
    int r = 0;
    for (int k = 0; k < rows; ++k) {
        ++r;
        const auto s = Roster_SeedOf(NameGrid.Text(r, RcSeed));
        if (!s || *s < 1 || *s > n || size_t(*s) >= table.size()) continue;
        const int p = table[size_t(*s)];
        for (Integer f : frames) {
            const WakuRec& w = d.Waku[size_t(f)];
            if (p < w.FirstEntry || p > w.FirstEntry + w.EntryCount - 1) continue;
            const int row = p - w.FirstEntry + 1;
            if (nameEmpty(f, row) && ListToBox(Integer(r), Integer(row), Integer(f), NoFlg)) {
                moved = true;
                --r;   // the next row has moved up into row r
            }
            break;
        }
    }
    if (moved) finishDrop(frames, first, last, QStringLiteral("シード投下"));
    setBusy(false);
}

void PlayerList::CmdDownAll_Click()
{
    // A name still in the editor, or typed into the last row, is dropped too.
    ListCommit();
    if (NameGrid.Rows() < 3 || !hasFrame(d, d.CurWaku) || d.Waku[size_t(d.CurWaku)].EntryCount < 1) return;
    Integer answer = 0, first = 0, last = 0;
    Scope_AskGroup(d, answer, first, last, QStringLiteral("設定する"));
    if (answer == ScopeCancel || !hasFrame(d, first)) return;
    const std::vector<Integer> frames = Scope_GroupFrames(d, first, last);
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    Label1 = QStringLiteral("しばらくお待ち下さい");
    if (DoEvents) DoEvents();
    Enabled = false;
    Busy = true;

    int t = 0;
    for (int f = 1; f <= d.Counts.WakuCount; ++f)
        if (hasFrame(d, f) && d.Waku[size_t(f)].State == QLatin1String("0")) t += d.Waku[size_t(f)].EntryCount;
    int e = d.Waku[size_t(first)].FirstEntry;
    Redraw = false;
    bool moved = false;
    // The list rows go from the top in order; the ones sent are removed
    // together at the end: row `next` is the first one still to send.
    int next = 1;
    while (NameGrid.Rows() - 1 - next > 0) {
        int found = 0, frame = 0, row = 0;
        for (int n = e; n <= t && !found; ++n) {
            for (Integer f : frames) {
                const WakuRec& w = d.Waku[size_t(f)];
                if (n < w.FirstEntry || n > w.FirstEntry + w.EntryCount - 1) continue;
                if (nameEmpty(f, n - w.FirstEntry + 1)) {
                    found = n;
                    frame = f;
                    row = n - w.FirstEntry + 1;
                }
                break;
            }
        }
        if (!found) break;
        if (rowToBox(Integer(next), Integer(row), Integer(frame), NoFlg)) {
            moved = true;
            ++next;
        }
        e = found + 1;
    }
    NameGrid.RemoveRows(1, next - 1);
    Redraw = true;
    if (moved) finishDrop(frames, first, last, QStringLiteral("全ドロップ"));
    else StatusBar_Set(0);
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
    Enabled = true;
    Busy = false;
    if (MainToFront) MainToFront();
}

void PlayerList::finishDrop(const std::vector<Integer>& frames, Integer first, Integer last, const QString& caption)
{
    Font_AutoNames(d, first, last);
    // One name index, built before the first frame, serves every frame of
    // the group (see Waku_RelayoutIndexed).
    bool indexed = false;
    for (Integer f : frames) {
        if (d.Waku[size_t(f)].State != QLatin1String("0")) continue;
        if (size_t(f) >= d.WakuMetricsList.size()) d.WakuMetricsList.resize(size_t(f) + 1);
        d.WakuBackup = d.Waku[size_t(f)];
        d.MetricsBackup = d.WakuMetricsList[size_t(f)];
        const Integer manual = d.WakuMetricsList[size_t(f)].PitchFixed;
        d.WakuMetricsList[size_t(f)].PitchFixed = 0;
        if (!indexed) Index_NameItems(d);
        indexed = true;
        Waku_RelayoutIndexed(d, f);
        if (size_t(f) < d.WakuMetricsList.size()) d.WakuMetricsList[size_t(f)].PitchFixed = manual;
    }
    ShellHooks::Call(d.Hooks.Page_Redraw);
    StatusBar_Set(0);
    Undo_Save(d, caption);
    UndoNo = 0;
    CmdUndoEnabled = false;
}
