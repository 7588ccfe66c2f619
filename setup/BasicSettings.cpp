/*
 * Runs the basic settings of a frame group. Loading fills the dialog state s and the working frame
 * d.WorkWaku from the current frame and its group. Handlers keep entries, pages, pairs and rounds
 * consistent and choose between a new layout and a redraw; OK checks the values and rebuilds the
 * group. Form2_Load must come first, since it sets sp, ep, the group work tables and the snapshots
 * WorkWakuBackup and BlockCopy that later handlers compare against. OK copies the whole document
 * before changing it and restores that copy when a step fails.
 */
#include "setup/BasicSettings.h"

#include "bracket/FinalWaku.h"

#include "bracket/BracketLines.h"
#include "bracket/LineRelayout.h"
#include "bracket/WakuGroup.h"
#include "bracket/WakuGroupRebuild.h"
#include "bracket/WinnerText.h"
#include "layout/Relayout.h"
#include "layout/Roster.h"
#include "layout/TextAnchor.h"
#include "layout/TextMeasure.h"
#include "model/BracketMath.h"
#include "model/Delete.h"
#include "model/Entries.h"
#include "model/Indexes.h"
#include "model/Pages.h"
#include "model/Scope.h"
#include "model/Undo.h"
#include "model/Utils.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"
#include "render/Handles.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace {

// Allowed pair counts (BlocksAcross) of a two-sided frame; any other stored value shows as 0 in
// the combo.
constexpr std::array<int, 4> PairList{1, 2, 4, 8};
// Allowed page counts, tried smallest first by Pages_Auto.
constexpr std::array<int, 8> PageList{1, 2, 4, 8, 16, 32, 64, 128};

bool holdsNumber(const QString& s)
{
    return rt::IsNumeric(s);
}

int numberOf(const QString& s)
{
    const auto v = rt::TryCInt(s);
    // Gives 0 when the text does not convert to an integer.
    return v ? int(*v) : 0;
}

bool inList(int v, const auto& list)
{
    return std::find(list.begin(), list.end(), v) != list.end();
}

// The frames that make up the group of frame sp: a frame without a group id
// stands alone.
QString groupFrames(const Document& d, int sp)
{
    const Integer g = d.Waku[size_t(sp)].GroupId;
    if (g == 0) return QString::number(sp);
    return WakuGroup_List(d, g);
}

int groupEntryCount(const Document& d, int k)
{
    const WakuRec& w = d.Waku[size_t(k)];
    // A grouped frame reports the whole group's count, taken at the frame's level.
    if (w.GroupId == 0) return w.EntryCount;
    return WakuGroup_EntryCount(d, k, w.Level);
}

void distribute(Document& d, const BasicSettings& s, int mode)
{
    Entries_Distribute(d.WorkWaku, d.GroupBlockTable, d.GroupEntryList, mode);
    (void)s;
}

int distributeMode(const BasicSettings& s)
{
    // Entries are dealt with mode 1 for a new layout (OptNew 0) and mode 2 for a redraw.
    return s.OptNew == 0 ? 1 : 2;
}

void forceNew(BasicSettings& s)
{
    // Selects the new layout and disables the redraw choice, for changes the existing lines cannot
    // follow.
    s.OptNew = 0;
    s.OptNewEnabled[0] = true;
    s.OptNewEnabled[1] = false;
    s.OptNewEnabled[0] = true;
}

void entryMessage(BasicSettings& s, const QString& text)
{
    // After the message the box is emptied and given the focus, and callers then return false.
    UI().MsgBox(text, MsgButtons::OK);
    s.TxtEntry.clear();
    s.Focus = QStringLiteral("TxtEntry");
}

void fightMessage(BasicSettings& s, const QString& text)
{
    UI().MsgBox(text, MsgButtons::OK);
    s.TxtFight.clear();
    s.Focus = QStringLiteral("TxtFight");
}

}   // namespace

// ---- loading ----------------------------------------------------------------

Form2LoadResult Form2_Load(Document& d, BasicSettings& s)
{
    const int k = d.CurWaku;
    // Refused when no frame is current or the current index is not held.
    if (k == 0 || !List_Has(d.Waku, d.Counts.WakuCount, k)) {
        UI().MsgBox(QStringLiteral("枠を選択してください"), MsgButtons::OK);
        return Form2LoadResult::Refused;
    }
    // A frame whose Level is not 0 is sent to the other form.
    if (d.Waku[size_t(k)].Level != 0) return Form2LoadResult::ShowFormA;

    if (d.Waku[size_t(k)].GroupId == 0) {
        s.sp = s.ep = k;
    } else {
        Integer first = 0, last = 0;
        // A grouped frame's settings cover the group's whole range of frames.
        WakuGroup_Range(d, Integer(k), first, last, 0);
        s.sp = first;
        s.ep = last;
    }
    // ee, the group's last frame after OK, starts equal to ep; OK recomputes it from the page
    // count.
    s.ee = s.ep;

    d.WorkWaku = d.Waku[size_t(k)];
    // The working copy holds the group total rather than the single frame's count.
    d.WorkWaku.EntryCount = Integer(groupEntryCount(d, k));

    // The limit counts every live frame but those of the group being set up,
    // so that a group can always be redrawn with its own entries.
    const QString own = groupFrames(d, s.sp);
    const std::vector<double> ownList = WakuList_Numbers(own);
    // Two other live frames with 30 and 20 entries, for example, leave a Limit of
    // MaxBracketEntries - 50.
    int used = 0;
    for (int i = 1; i <= d.Counts.WakuCount; ++i) {
        if (!List_Has(d.Waku, d.Counts.WakuCount, i)) continue;
        const WakuRec& w = d.Waku[size_t(i)];
        if (w.State != QLatin1String("0") || WakuList_Contains(ownList, i)) continue;
        used += w.EntryCount;
    }
    s.Limit = MaxBracketEntries - used;
    s.Label2 = QStringLiteral("(") + QString::number(s.Limit) + QStringLiteral(")まで");

    Group_CopyTables(d, s.sp, s.ep);
    // Group_CopyTables leaves the work tables untouched when BlockTable stops before ep, so that
    // case is handled here.
    if (d.BlockTable.UBound(0) < s.ep) {
        // No stored table for this group: the work tables are made afresh
        // rather than left as another group had them.
        d.GroupEntryList.assign(1, EntryRec{});
        d.GroupBlockTable.Redim({0, 8, 2});
        // Entries are dealt only when there are at least two.
        if (d.WorkWaku.EntryCount >= 2) Entries_Distribute(d.WorkWaku, d.GroupBlockTable, d.GroupEntryList, 2);
    }

    // Any stored value other than 2 reads as 1.
    s.OptAuto = rt::Val(d.Sv.Auto_draw) == 2 ? 2 : 1;
    OptAuto_Sync(d, s);

    s.CmbPage = inList(d.WorkWaku.Pages, PageList) ? d.WorkWaku.Pages : 0;
    s.Opt重視 = int(rt::Int(rt::Val(d.WorkWaku.Priority))) == 1 ? 1 : 0;

    if (s.sp < s.ep) s.Caption = QStringLiteral("第%1～%2枠の基本設定").arg(s.sp).arg(s.ep);
    else s.Caption = QStringLiteral("第%1枠の基本設定").arg(k);

    const bool twoSided = d.WorkWaku.Type == QLatin1String("3");
    s.CmbPairEnabled = twoSided;
    s.CmbPair = inList(d.WorkWaku.BlocksAcross, PairList) ? d.WorkWaku.BlocksAcross : 0;
    // BlocksDown follows the type: 2 for two-sided, 1 otherwise, as the type handler also sets it.
    d.WorkWaku.BlocksDown = twoSided ? 2 : 1;
    s.Optype = numberOf(d.WorkWaku.Type);

    s.TxtEntry = d.WorkWaku.EntryCount == 0 ? QString() : QString::number(d.WorkWaku.EntryCount);
    s.TxtFight = d.WorkWaku.RoundsL == 0 ? QString() : QString::number(d.WorkWaku.RoundsL);
    // The maximum is shown only for a frame that already has rounds.
    if (d.WorkWaku.RoundsL != 0) s.LblFightMax = QStringLiteral("最大回戦数：") + QString::number(d.WorkWaku.RoundsR);

    s.CmdGyosuEnabled = holdsNumber(s.TxtEntry);
    ShellHooks::Call(d.Hooks.Hint_Set, QString());
    if (s.TxtEntry.isEmpty()) s.Focus = QStringLiteral("TxtEntry");

    OptNew_Init(d, s);

    // These snapshots are taken after all defaults are applied. NewRedraw_Update and
    // BlockTable_Changed compare against them to tell whether a redraw is still possible.
    d.WorkWakuBackup = d.WorkWaku;
    s.BlockCopy = d.GroupBlockTable;
    return Form2LoadResult::Loaded;
}

void Group_CopyTables(Document& d, int first, int last)
{
    const BlockTableT& bt = d.BlockTable;
    // An invalid range or a BlockTable that is too short leaves both work tables as they were.
    if (first < 1 || last < first || bt.UBound(0) < last) return;
    // Rows first..last become rows 1..n, keeping the other two bounds; frames 5..7, for example,
    // give rows 1..3.
    d.GroupBlockTable.Redim({last - first + 1, bt.UBound(1), bt.UBound(2)});
    for (int f = first; f <= last; ++f)
        for (int a = 0; a <= bt.UBound(1); ++a)
            for (int b = 0; b <= bt.UBound(2); ++b) d.GroupBlockTable.Set(bt.Get(f, a, b), f - first + 1, a, b);
    // Element 0 is an empty placeholder, so the group's entries start at 1.
    d.GroupEntryList.assign(1, EntryRec{});
    for (int i = 1; i <= d.Counts.EntryCount; ++i) {
        if (!List_Has(d.EntryList, d.Counts.EntryCount, i)) continue;
        const EntryRec& e = d.EntryList[size_t(i)];
        if (e.Waku >= first && e.Waku <= last) d.GroupEntryList.push_back(e);
    }
}

bool Group_HasLines(const Document& d, int first, int last)
{
    const Integer n = d.Counts.LineCounts[1];
    for (int i = 1; i <= n; ++i) {
        if (!List_Has(d.LnItem, n, i)) continue;
        const LineItem& l = d.LnItem[size_t(i)];
        // Any line of the range whose State is not "2" counts.
        if (l.Waku >= first && l.Waku <= last && l.State != QLatin1String("2")) return true;
    }
    return false;
}

bool Group_HasNames(const Document& d, int first, int last)
{
    const Integer n = d.Counts.KindCounts[1];
    for (int i = 1; i <= n; ++i) {
        if (!List_Has(d.NameItem, n, i)) continue;
        const TextItem& t = d.NameItem[size_t(i)];
        // Only NN name items with non-empty text count.
        if (t.Kind == QLatin1String("NN") && t.Waku >= first && t.Waku <= last && t.State != QLatin1String("2")
            && !t.Text.isEmpty())
            return true;
    }
    return false;
}

bool BlockTable_Changed(const Document& d, const BasicSettings& s)
{
    const BlockTableT& now = d.GroupBlockTable;
    const BlockTableT& was = s.BlockCopy;
    // Tables of a different shape are reported as unchanged.
    if (now.UBound(1) != was.UBound(1) || now.UBound(2) != was.UBound(2)) return false;
    const int pages = s.ep - s.sp + 1;
    for (int p = 1; p <= pages; ++p) {
        // A table with fewer rows than the group has frames counts as changed.
        if (now.UBound(0) < p) return true;
        // Only indexes 1..8 and 1..2 are compared; index 0 of either is ignored.
        for (int a = 1; a <= 8; ++a)
            for (int b = 1; b <= 2; ++b)
                if (now.Get(p, a, b) != was.Get(p, a, b)) return true;
    }
    return false;
}

// ---- rules between the controls ----------------------------------------------

void Pages_Auto(Document& d, BasicSettings& s)
{
    if (s.TxtEntry.isEmpty()) return;
    // Text that is not a number counts as 0 entries.
    const double n = holdsNumber(s.TxtEntry) ? rt::Val(s.TxtEntry) : 0;
    const WakuRec& cur = d.Waku[size_t(d.CurWaku)];
    const QString& type = d.WorkWaku.Type;
    double c = 0;
    // Capacity c is width/200 for type 1 and height/200 for types 2 and 4. For type 3 it is
    // height/200 times twice the pairs, and any other type gives 0.
    if (type == QLatin1String("1")) c = rt::RoundHalfEven(cur.Width / 200.0);
    else if (type == QLatin1String("2") || type == QLatin1String("4")) c = rt::RoundHalfEven(cur.Height / 200.0);
    else if (type == QLatin1String("3")) c = rt::RoundHalfEven(cur.Height / 200.0 * d.WorkWaku.BlocksAcross * 2);
    // The first page count whose per-page entries fit within c is chosen. With width 3200, c = 16,
    // so 40 entries skip 1 page (40) and 2 pages (20) and take 4 (10). When none fits, the pages
    // are left unchanged.
    for (int p : PageList) {
        if (rt::RoundHalfEven(n / p) <= c) {
            s.CmbPage = p;
            d.WorkWaku.Pages = Integer(p);
            break;
        }
    }
    if (s.OptNew != 0) s.Focus = QStringLiteral("CmbPage");
}

void MaxRounds_Show(Document& d, BasicSettings& s)
{
    if (!holdsNumber(s.TxtEntry)) return;
    const int n = int(rt::Val(s.TxtEntry));
    // The computed maximum becomes the left rounds, the right rounds and the typed rounds.
    const int m = Rounds_Diff(n, d.WorkWaku.BlocksAcross, d.WorkWaku.Pages);
    s.LblFightMax = QStringLiteral("最大回戦数：") + QString::number(m);
    s.TxtFight = QString::number(m);
    d.WorkWaku.RoundsR = Integer(m);
    d.WorkWaku.RoundsL = Integer(m);
}

void OptAuto_Sync(Document& d, BasicSettings& s)
{
    // The priority choice is enabled only when auto draw is "1".
    s.Opt重視Enabled = d.Sv.Auto_draw == QLatin1String("1");
}

void OptNew_Init(Document& d, BasicSettings& s)
{
    s.OptNewEnabled[0] = s.OptNewEnabled[1] = false;
    // With no entries only new is possible. When the group has lines, both choices are enabled
    // with redraw selected. Otherwise only new is possible.
    if (d.WorkWaku.EntryCount == 0) {
        s.OptNewEnabled[0] = true;
        s.OptNew = 0;
    } else if (Group_HasLines(d, s.sp, s.ep)) {
        s.OptNewEnabled[0] = s.OptNewEnabled[1] = true;
        s.OptNew = 1;
    } else {
        s.OptNewEnabled[0] = true;
        s.OptNew = 0;
    }
}

void NewRedraw_Update(Document& d, BasicSettings& s)
{
    const WakuRec& w = d.WorkWaku;
    const WakuRec& b = d.WorkWakuBackup;
    // A changed entry count, block table or priority, or a frame that had no entries, rules out a
    // redraw.
    if (b.EntryCount == 0 || w.EntryCount != b.EntryCount || BlockTable_Changed(d, s) || w.Priority != b.Priority) {
        forceNew(s);
        return;
    }
    // When type, rounds and pairs are all unchanged, the choices stay as they are.
    if (w.Type == b.Type && w.RoundsL == b.RoundsL && w.BlocksAcross == b.BlocksAcross) return;
    s.OptNewEnabled[0] = s.OptNewEnabled[1] = true;
    // Otherwise both choices open, and redraw is selected only when the group already has lines or
    // names; if not, the current choice is kept.
    if (Group_HasLines(d, s.sp, s.ep) || Group_HasNames(d, s.sp, s.ep)) s.OptNew = 1;
}

// ---- handlers -----------------------------------------------------------------

void Form2_Optype_MouseUp(Document& d, BasicSettings& s, int index)
{
    if (index < 1 || index > 4) return;
    WakuRec& w = d.WorkWaku;
    s.Optype = index;
    w.Type = QString::number(index);
    // Two-sided takes its pairs from the combo when one is chosen, with two blocks down and names
    // direction 2. Other types are one block by one, with names direction 1 only for type 1.
    if (index == 3) {
        s.CmbPairEnabled = true;
        if (s.CmbPair != 0) w.BlocksAcross = Integer(s.CmbPair);
        w.BlocksDown = 2;
        w.NameDir = QStringLiteral("2");
    } else {
        s.CmbPairEnabled = false;
        w.BlocksDown = 1;
        w.BlocksAcross = 1;
        w.NameDir = index == 1 ? QStringLiteral("1") : QStringLiteral("2");
    }
    s.TxtFightEnabled = true;
    // Pages, rounds and distribution are recomputed only when the type differs from the one
    // loaded.
    if (w.Type != d.WorkWakuBackup.Type) {
        Pages_Auto(d, s);
        MaxRounds_Show(d, s);
        distribute(d, s, distributeMode(s));
    }
}

void Form2_CmbPair_Click(Document& d, BasicSettings& s, int pairs)
{
    if (!inList(pairs, PairList)) return;
    s.CmbPair = pairs;
    d.WorkWaku.BlocksAcross = Integer(pairs);
    if (pairs != d.WorkWakuBackup.BlocksAcross) {
        Pages_Auto(d, s);
        MaxRounds_Show(d, s);
        distribute(d, s, distributeMode(s));
    }
}

void Form2_CmbPage_Click(Document& d, BasicSettings& s, int pages)
{
    if (!inList(pages, PageList)) return;
    s.CmbPage = pages;
    if (holdsNumber(s.TxtEntry) && pages != d.WorkWaku.Pages) {
        const int n = int(rt::Val(s.TxtEntry));
        // A page count that leaves fewer than one round is refused, and the combo goes back to the
        // stored pages.
        if (Rounds_Diff(n, d.WorkWaku.BlocksAcross, pages) < 1) {
            UI().MsgBox(QStringLiteral("エントリー数に対するページ数がおかしいです"), MsgButtons::OK);
            // The list shows the pages that OK will use.
            s.CmbPage = inList(d.WorkWaku.Pages, PageList) ? d.WorkWaku.Pages : 0;
            s.Focus = QStringLiteral("CmbPage");
        } else {
            d.WorkWaku.Pages = Integer(pages);
            MaxRounds_Show(d, s);
            distribute(d, s, distributeMode(s));
        }
    }
    s.CmdGyosuEnabled = holdsNumber(s.TxtFight);
}

void Form2_TxtEntry_Changed(Document& d, BasicSettings& s, const QString& text)
{
    s.TxtEntry = text;
    const auto v = rt::TryCInt(text);
    // Text that is numeric but not an integer leaves the stored count alone.
    if (holdsNumber(text) && v) {
        const Integer before = d.WorkWaku.EntryCount;
        d.WorkWaku.EntryCount = *v;
        if (*v != before) {
            Pages_Auto(d, s);
            MaxRounds_Show(d, s);
            // A changed count is always dealt with mode 2, and then the new/redraw choice is
            // re-evaluated.
            distribute(d, s, 2);
            NewRedraw_Update(d, s);
        }
    }
    s.CmdGyosuEnabled = holdsNumber(text);
}

void Form2_Opt重視_Click(Document& d, BasicSettings& s, int index)
{
    if (index != 0 && index != 1) return;
    s.Opt重視 = index;
    d.WorkWaku.Priority = QString::number(index);
    // The priority is compared with the current frame's stored priority; no change means no
    // redistribution.
    if (d.WorkWaku.Priority == d.Waku[size_t(d.CurWaku)].Priority) return;
    distribute(d, s, 2);
    NewRedraw_Update(d, s);
}

void Form2_OptAuto_Click(Document& d, BasicSettings& s, int index)
{
    if (index != 1 && index != 2) return;
    s.OptAuto = index;
    if (int(rt::Val(d.Sv.Auto_draw)) == index) return;
    // The auto draw setting is written to the document at once, not on OK.
    d.Sv.Auto_draw = QString::number(index);
    OptAuto_Sync(d, s);
    // Names only (2) always forces a new layout.
    if (index == 1) NewRedraw_Update(d, s);
    else forceNew(s);
}

void Form2_OptNew_Click(Document& d, BasicSettings& s, int index)
{
    if (index != 0 && index != 1) return;
    // A click on a disabled choice changes nothing.
    if (!s.OptNewEnabled[index]) return;
    s.OptNew = index;
    d.WorkWaku.SetupMode = QString::number(index);
}

void Form2_AfterGyosu(Document& d, BasicSettings& s)
{
    // After the rows dialog edits the block table, any change forces a new layout.
    if (BlockTable_Changed(d, s)) forceNew(s);
}

// ---- the checks of OK -----------------------------------------------------------

bool Entries_Check(Document& d, BasicSettings& s)
{
    // Checks run in order: a number, at most Limit, at least 2, and at least 4 for two-sided. The
    // first failure empties the box.
    if (!holdsNumber(s.TxtEntry)) {
        entryMessage(s, QStringLiteral("エントリー数には数字を入力して下さい。"));
        return false;
    }
    const double n = rt::Val(s.TxtEntry);
    if (n > s.Limit) {
        entryMessage(
            s, QStringLiteral("エントリー数が多すぎます\r") + QString::number(s.Limit) + QStringLiteral("までです。"));
        return false;
    }
    if (n <= 1) {
        entryMessage(s, QStringLiteral("エントリー数には2以上を入力して下さい。"));
        return false;
    }
    if (d.WorkWaku.Type == QLatin1String("3") && n <= 3) {
        entryMessage(s, QStringLiteral("4より少ないエントリー数の場合は両やぐらは選択できません。"));
        return false;
    }
    return true;
}

bool Rounds_Check(Document& d, BasicSettings& s)
{
    if (!Str_IsInteger(s.TxtFight)) {
        fightMessage(s, QStringLiteral("回戦数には数字を入力して下さい"));
        return false;
    }
    const int r = s.TxtFight.toInt();
    if (r <= 0) {
        fightMessage(s, QStringLiteral("回戦数には1以上の数字を入力して下さい"));
        return false;
    }
    // The typed rounds are what is stored; the maximum only bounds them, and
    // never fewer than one round is accepted.
    int m = d.WorkWaku.RoundsR;
    // With no stored maximum, it is computed now from entries, pairs and pages.
    if (m == 0 && holdsNumber(s.TxtEntry)) {
        m = Rounds_Diff(int(rt::Val(s.TxtEntry)), d.WorkWaku.BlocksAcross, d.WorkWaku.Pages);
        d.WorkWaku.RoundsR = Integer(m);
        s.LblFightMax = QStringLiteral("最大回戦数：") + QString::number(m);
    }
    // A maximum of 4, for example, accepts 1..7, and a maximum of 6 accepts 3..9.
    const int lo = std::max(1, m - 3);
    const int hi = m + 3;
    if (r < lo || r > hi) {
        fightMessage(s,
            QStringLiteral("回戦数には ") + QString::number(lo) + QStringLiteral("以上 ") + QString::number(hi)
                + QStringLiteral("以下の数字を入力して下さい"));
        return false;
    }
    d.WorkWaku.RoundsL = Integer(r);
    return true;
}

bool PaperWidth_Check(Document& d, BasicSettings& s)
{
    const int blocks = int(d.WorkWaku.BlocksAcross) * int(d.WorkWaku.BlocksDown);
    // Each block needs at least 2000 of paper width. Width 8000 over 2 pairs by 2 down (4 blocks)
    // passes at 2000, but over 4 pairs (8 blocks) it fails; zero blocks also fail.
    if (blocks > 0 && d.View.Shape1.Width / blocks >= 2000) return true;
    UI().MsgBox(QStringLiteral("用紙幅がたりません\r用紙設定で用紙幅を広げてください"), MsgButtons::OK);
    (void)s;
    return false;
}

// ---- OK ----------------------------------------------------------------------------

void Lines_Redraw(Document& d, int first, int lastBefore, int lastAfter)
{
    (void)lastBefore;
    const Integer n = d.Counts.LineCounts[1];
    for (int i = 1; i <= n; ++i) {
        if (!List_Has(d.LnItem, n, i)) continue;
        LineItem& l = d.LnItem[size_t(i)];
        // Lines of first..lastAfter not in State "2" are set to "1", while every BvItem and TvItem
        // of the range is set to "2".
        if (l.Waku >= first && l.Waku <= lastAfter && l.State != QLatin1String("2")) l.State = QStringLiteral("1");
    }
    const Integer nb = d.Counts.LineCounts[2];
    for (int i = 1; i <= nb; ++i) {
        if (!List_Has(d.BvItem, nb, i)) continue;
        LineItem& l = d.BvItem[size_t(i)];
        if (l.Waku >= first && l.Waku <= lastAfter) l.State = QStringLiteral("2");
    }
    const Integer nt = d.Counts.KindCounts[2];
    for (int i = 1; i <= nt; ++i) {
        if (!List_Has(d.TvItem, nt, i)) continue;
        TextItem& t = d.TvItem[size_t(i)];
        if (t.Waku >= first && t.Waku <= lastAfter) t.State = QStringLiteral("2");
    }
    for (int f = first; f <= lastAfter; ++f) {
        Lines_RelayoutFirstRound(d, f);
        Lines_RelayoutTree(d, f);
    }
    // The line index is rebuilt after the relayout and before the winner texts and frame relayout
    // run on each frame.
    Index_Lines(d);
    for (int f = first; f <= lastAfter; ++f) {
        if (!List_Has(d.Waku, d.Counts.WakuCount, f)) continue;
        Waku_RefreshWinnerTexts(d, f, d.Waku[size_t(f)].RoundsL);
        Waku_Relayout(d, f);
    }
}

bool Form2_CmdOK(Document& d, BasicSettings& s)
{
    // OK works on the entry count shown.
    if (holdsNumber(s.TxtEntry) && d.WorkWaku.EntryCount != int(rt::Val(s.TxtEntry)))
        Form2_TxtEntry_Changed(d, s, s.TxtEntry);
    // Evaluation short-circuits, so only the first failing check shows its message.
    if (!Entries_Check(d, s) || !Rounds_Check(d, s) || !PaperWidth_Check(d, s)) return false;
    if (d.WorkWaku.Pages < 1) {
        UI().MsgBox(QStringLiteral("エントリー数に対するページ数がおかしいです"), MsgButtons::OK);
        s.Focus = QStringLiteral("CmbPage");
        return false;
    }
    WakuRec& w = d.WorkWaku;
    // Tree levels are the left rounds plus one, except for two-sided frames: 4 rounds give 5
    // levels, or 4 when two-sided.
    const Integer levels = Integer(w.RoundsL + (w.Type == QLatin1String("3") ? 0 : 1));
    const bool redraw = s.OptNew == 1;
    const bool lines = s.OptAuto == 1;
    // The question is asked only when a redraw with lines would grow the tree.
    if (redraw && lines && d.WorkWakuBackup.TreeLevels < levels) {
        const MsgResult a = UI().MsgBox(
            QStringLiteral(
                "やぐらの山の数が増えたため、\n罫線が繋がらない部分があります。\n\nこのまま再描画を続けますか？"),
            MsgButtons::YesNo);
        if (a != MsgResult::Yes) return false;
    }

    // The form stays disabled until success or fail enables it again.
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    const QString caption = s.OptAuto == 1 ? QStringLiteral("罫線まで自動描画") : QStringLiteral("名前欄のみ作成");
    const int sp = s.sp, ep = s.ep;
    w.TreeLevels = levels;
    w.No = Integer(sp);
    // ee is the group's last frame after the rebuild: sp 3 with 4 pages gives 6.
    s.ee = sp + w.Pages - 1;
    const int ee = s.ee;

    // Everything below changes the document; a failing step puts it back.
    const Document before = d;
    auto fail = [&](const QString& why) {
        d = before;
        UI().MsgBox(why + QStringLiteral("\r枠は元の状態に戻しました。"), MsgButtons::OK);
        ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
        return false;
    };

    // A new layout clears the items and entry counts of the group's frames and sizes the roster to
    // the group. A redraw reads the roster back from frames sp..ep.
    if (!redraw) {
        const QString list = groupFrames(d, sp);
        Waku_DeleteItems(d, list, false);
        Waku_ClearEntryCount(d, list);
        Roster_Redim(d, groupEntryCount(d, sp));
    } else {
        Roster_FromWaku(d, sp, ep);
    }
    const WakuRec work = w;
    WakuGroup_Rebuild(d, work, d.GroupBlockTable, sp, ep, ee);
    // Fails when frame ee does not exist or carries no group id after the rebuild.
    if (d.Counts.WakuCount < ee || d.Waku[size_t(ee)].GroupId == 0)
        return fail(QStringLiteral("枠の数が上限に達するため、枠を作成できません。"));
    BlockTable_SetWaku(d, d.GroupBlockTable, sp);
    // Frames after a shrunk group have moved down to ee + 1: only the group's
    // own frames sp..ee are rewritten from here on.
    const int own = std::min(ep, ee);
    Entries_Store(d, d.GroupEntryList, sp, own, ee);
    Roster_ToWaku(d, sp, ep, ee);

    const Integer nk = d.Counts.KindCounts[4];
    // Each kind-4 text of the group's own frames gets its direction from the frame type (V for
    // type 1). It is then measured and anchored, and takes the side of the NN name on its row.
    for (int i = 1; i <= nk; ++i) {
        if (!List_Has(d.TkItem, nk, i)) continue;
        TextItem& t = d.TkItem[size_t(i)];
        if (t.Waku < sp || t.Waku > own || !List_Has(d.Waku, d.Counts.WakuCount, t.Waku)) continue;
        t.Dir = d.Waku[size_t(t.Waku)].Type == QLatin1String("1") ? QStringLiteral("V") : QStringLiteral("H");
        Text_Measure(d, t);
        Text_Anchor(d, t, t.Waku);
        const int name = d.NameIndex.Get(t.Waku, t.Row, ColNN);
        if (List_Has(d.NameItem, d.Counts.KindCounts[1], name)) t.Side = d.NameItem[size_t(name)].Side;
    }

    // With names only, the line items of the frames that have entries are deleted.
    if (!lines) Items_DeleteByKind(d, QStringLiteral("L"), WakuList_WithEntries(d, sp, ee));
    Index_Lines(d);
    // When lines are drawn, a redraw relays out the existing lines, while a new layout builds
    // them; a build that fails restores the document.
    if (lines) {
        if (redraw) Lines_Redraw(d, sp, ep, ee);
        else if (!Waku_BuildLines(d, sp, ee)) return fail(LinesFullMessage);
    }
    FinalWaku_Update(d, sp);
    Pages_RemoveEmpty(d);

    // The current frame, page and maximum round move to the group's first frame.
    d.CurWaku = Integer(sp);
    d.CurPage = d.Waku[size_t(sp)].Page;
    d.CurMaxRound = std::max(d.Waku[size_t(sp)].RoundsR, d.Waku[size_t(sp)].RoundsL);
    ShellHooks::Call(d.Hooks.初期フォーム設定);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Sel_HideGroup(d);
    if (d.Sv.Navi == 1) {
        ShellHooks::Call(d.Hooks.Hint_Set,
            rt::Val(d.Sv.Auto_draw) == 1
                ? QStringLiteral("選手名を直接入れるには「名前欄」をﾀﾞﾌﾞﾙｸﾘｯｸ。名簿を読み込むときは、「選手入力」から")
                : QStringLiteral("「名前欄」をクリックして罫線を描画。\u3000詳細はヘルプ参照"));
    }
    // The undo step is saved last, named after the draw mode.
    Undo_Save(d, caption);
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
    return true;
}
