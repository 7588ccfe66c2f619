/*
 * Implements the show/hide toggles of the main window. Most commands go through toggle, which
 * chooses the label from the item's check before flipping it, asks for the frame range, and passes
 * the new check to a lambda that writes the frame fields and re-applies the element states. The
 * four result toggles also recompute 全て表示 and write the combined checks into every frame in range.
 * Noを表示, ページ表示 and 余白枠を表示 each follow their own sequence.
 */
#include "commands/DisplayToggles.h"

#include "shell/Form1State.h"
#include "shell/MenuState.h"
#include "layout/Relayout.h"
#include "model/Document.h"
#include "model/Scope.h"
#include "model/Undo.h"
#include "render/DisplayFlags.h"

#include <functional>

namespace {

bool hasWaku(const Document& d, int f)
{
    return List_Has(d.Waku, d.Counts.WakuCount, f);
}

// "0" shown and "1" hidden are the live states; elements in any other state, such as "2" deleted,
// are never switched.
bool live(const QString& state)
{
    return state == QLatin1String("0") || state == QLatin1String("1");
}

QString shownState(bool on)
{
    return on ? QStringLiteral("0") : QStringLiteral("1");
}

Integer flag(bool on)
{
    // Frame switches store -1 for on and 0 for off; readers test them as non-zero.
    return on ? Integer(-1) : Integer(0);
}

// Sets one display switch on the live frames p..q.
void setFrames(Document& d, int p, int q, Integer WakuRec::*field, bool on)
{
    for (int f = p; f <= q; ++f)
        if (hasWaku(d, f)) d.Waku[size_t(f)].*field = flag(on);
}

void enable(Document& d, Form1State& s, bool on)
{
    s.Enabled = on;
    ShellHooks::Call(d.Hooks.Form_SetEnabled, on);
}

// The common pattern: label from the item's check, scope question, window
// disabled, check flipped, then `apply` (new check, first, last) stores the
// setting and re-applies the elements; redraw, snapshot, window enabled.
void toggle(Document& d, Form1State& s, ControlState& item, const QString& showLabel, const QString& hideLabel,
    const std::function<void(bool, int, int)>& apply)
{
    // The label is chosen from the check before the flip, so it describes what the click will do.
    const QString label = item.Checked ? hideLabel : showLabel;
    Integer answer = 0, first = 0, last = 0;
    Scope_AskWaku(d, answer, first, last, label);
    if (answer == ScopeCancel) return;
    enable(d, s, false);
    item.Checked = !item.Checked;
    // apply receives the new check.
    apply(item.Checked, first, last);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, label);
    enable(d, s, true);
}

// The four single result toggles: 全て表示 follows them, and the frames take
// the value of all four checks.
void resultToggle(Document& d, Form1State& s, ControlState& item, const QString& showLabel, const QString& hideLabel,
    const std::function<void(int, int)>& reapply)
{
    toggle(d, s, item, showLabel, hideLabel, [&](bool, int first, int last) {
        // 全て表示 is checked only when all four single result toggles are.
        s.全て表示.Checked =
            s.勝者ラインを表示.Checked && s.得点を表示.Checked && s.詳細を表示.Checked && s.勝上りチーム表示.Checked;
        const Integer v = ShowFlags_Get(s);
        // The combined value from all four checks overwrites ShowDigits on each frame in range.
        // For example, turning on winner lines while 得点を表示 is unchecked also stores hidden scores
        // for those frames, though only the winner lines are re-applied.
        for (int f = first; f <= last; ++f)
            if (hasWaku(d, f)) d.Waku[size_t(f)].ShowDigits = v;
        reapply(first, last);
    });
}

// Sets every live element of `list` of a frame in first..last that `pick`
// takes to shown or hidden as `shown` says for its frame.
template <class T>
void showElements(Document& d, std::vector<T>& list, int count, int first, int last,
    const std::function<bool(const T&)>& pick, const std::function<bool(const WakuRec&)>& shown)
{
    for (int i = 1; List_Has(list, count, i); ++i) {
        T& e = list[size_t(i)];
        if (e.Waku < first || e.Waku > last || !live(e.State) || !hasWaku(d, e.Waku) || !pick(e)) continue;
        // Each element takes the shown or hidden state its own frame's record calls for.
        e.State = shownState(shown(d.Waku[size_t(e.Waku)]));
    }
}

template <class T> std::function<bool(const T&)> ofKind(const char* kind)
{
    return [kind](const T& e) { return e.Kind == QLatin1String(kind); };
}

}   // namespace

void 全て表示_Click(Document& d, Form1State& s)
{
    toggle(d, s, s.全て表示, QStringLiteral("試合結果を全て表示する"), QStringLiteral("試合結果を全て表示しない"),
        [&](bool on, int p, int q) {
            for (ControlState* c : {&s.勝者ラインを表示, &s.得点を表示, &s.詳細を表示, &s.勝上りチーム表示})
                c->Checked = on;
            for (int f = p; f <= q; ++f)
                if (hasWaku(d, f)) d.Waku[size_t(f)].ShowDigits = on ? -1 : 0;
            Texts_ApplyShow(d, d.TpItem, d.Counts.KindCounts[5], p, q);
            Texts_ApplyShow(d, d.TkItem, d.Counts.KindCounts[4], p, q);
            LjItems_ApplyShow(d, d.LjItem, d.Counts.LineCounts[4], p, q);
            Texts_ApplyShow(d, d.TdItem, d.Counts.KindCounts[9], p, q);
            Texts_ApplyShow(d, d.TvItem, d.Counts.KindCounts[2], p, q);
            Boxes_ApplyStyle(d, d.BvItem, d.Counts.LineCounts[2], p, q);
            WinLines_ApplyStyle(d, d.LnItem, d.Counts.LineCounts[1], p, q);
            NameBoxes_ApplyStyle(d, d.OnItem, d.Counts.LineCounts[3], p, q);
        });
}

void 勝者ラインを表示_Click(Document& d, Form1State& s)
{
    resultToggle(d, s, s.勝者ラインを表示, QStringLiteral("勝者ラインを表示"), QStringLiteral("勝者ラインを表示しない"),
        [&](int p, int q) { WinLines_ApplyStyle(d, d.LnItem, d.Counts.LineCounts[1], p, q); });
}

void 得点を表示_Click(Document& d, Form1State& s)
{
    resultToggle(d, s, s.得点を表示, QStringLiteral("得点を表示"), QStringLiteral("得点を表示しない"),
        [&](int p, int q) { Texts_ApplyShow(d, d.TpItem, d.Counts.KindCounts[5], p, q); });
}

void 詳細を表示_Click(Document& d, Form1State& s)
{
    resultToggle(d, s, s.詳細を表示, QStringLiteral("詳細を表示"), QStringLiteral("詳細を表示しない"),
        [&](int p, int q) { Texts_ApplyShow(d, d.TdItem, d.Counts.KindCounts[9], p, q); });
}

void 勝上りチーム表示_Click(Document& d, Form1State& s)
{
    resultToggle(d, s, s.勝上りチーム表示, QStringLiteral("勝上りチームを表示"),
        QStringLiteral("勝上りチームを表示しない"),
        [&](int p, int q) { Texts_ApplyShow(d, d.TkItem, d.Counts.KindCounts[4], p, q); });
}

void キ表示_Click(Document& d, Form1State& s)
{
    toggle(d, s, s.キ表示, QStringLiteral("「キ」を表示する"), QStringLiteral("「キ」を表示しない"),
        [&](bool on, int p, int q) {
            setFrames(d, p, q, &WakuRec::KikenShown, on);
            showElements<TextItem>(
                d, d.TpItem, d.Counts.KindCounts[5], p, q,
                [](const TextItem& t) { return t.Text == QStringLiteral("ｷ"); },
                [](const WakuRec& w) { return w.KikenShown != 0; });
        });
}

void 棄権者の字消_Click(Document& d, Form1State& s)
{
    toggle(d, s, s.棄権者の字消, QStringLiteral("棄権者を字消する"), QStringLiteral("棄権者を字消しない"),
        [&](bool on, int p, int q) {
            setFrames(d, p, q, &WakuRec::StrikeShown, on);
            showElements<LineItem>(
                d, d.LjItem, d.Counts.LineCounts[4], p, q, [](const LineItem&) { return true; },
                [](const WakuRec& w) { return w.StrikeShown != 0; });
        });
}

void コメントを表示_Click(Document& d, Form1State& s)
{
    toggle(d, s, s.コメントを表示, QStringLiteral("コメントを表示する"), QStringLiteral("コメントを表示しない"),
        [&](bool on, int p, int q) {
            setFrames(d, p, q, &WakuRec::CommentsShown, on);
            Texts_ApplyShow(d, d.CtItem, d.Counts.KindCounts[6], p, q);
        });
}

void 単語を表示_Click(Document& d, Form1State& s)
{
    toggle(d, s, s.単語を表示, QStringLiteral("試合場所・時間を表示する"), QStringLiteral("試合場所・時間を表示しない"),
        [&](bool on, int p, int q) {
            setFrames(d, p, q, &WakuRec::WordsShown, on);
            showElements<TextItem>(
                d, d.CwItem, d.Counts.KindCounts[7], p, q, [](const TextItem&) { return true; },
                [](const WakuRec& w) { return w.WordsShown != 0; });
        });
}

void 試合番号を表示_Click(Document& d, Form1State& s)
{
    toggle(d, s, s.試合番号を表示, QStringLiteral("試合番号を表示する"), QStringLiteral("試合番号を表示しない"),
        [&](bool on, int p, int q) {
            setFrames(d, p, q, &WakuRec::MatchNoShown, on);
            // Match numbers follow the new check directly; the frame field just set holds the same
            // value.
            showElements<TextItem>(
                d, d.ToItem, d.Counts.KindCounts[3], p, q, ofKind<TextItem>("TO"), [on](const WakuRec&) { return on; });
        });
}

void 試合進行予定を表示_Click(Document& d, Form1State& s)
{
    toggle(d, s, s.試合進行予定を表示, QStringLiteral("試合進行予定を表示する"),
        QStringLiteral("試合進行予定を表示しない"), [&](bool on, int p, int q) {
            setFrames(d, p, q, &WakuRec::ScheduleShown, on);
            auto byCheck = [on](const WakuRec&) { return on; };
            // The schedule spans three lists: "TY" texts among the match-number texts, "BT" texts
            // and "BL" lines.
            showElements<TextItem>(d, d.ToItem, d.Counts.KindCounts[3], p, q, ofKind<TextItem>("TY"), byCheck);
            showElements<TextItem>(d, d.TmItem, d.Counts.KindCounts[10], p, q, ofKind<TextItem>("BT"), byCheck);
            showElements<LineItem>(d, d.L5Item, d.Counts.LineCounts[5], p, q, ofKind<LineItem>("BL"), byCheck);
        });
}

void Noを表示_Click(Document& d, Form1State& s)
{
    const bool on = !s.Noを表示.Checked;
    const QString label = on ? QStringLiteral("Noを表示する") : QStringLiteral("Noを表示しない");
    Integer answer = 0, first = 0, last = 0;
    Scope_AskWaku(d, answer, first, last, label);
    // Cancelled: the check keeps showing the current frame's state.
    if (answer == ScopeCancel) return;
    // The check is set before the window is disabled, so it changes only when the question was
    // answered.
    s.Noを表示.Checked = on;
    enable(d, s, false);
    // Only frames that own name texts take the new setting.
    for (int i = 1; List_Has(d.NameItem, d.Counts.KindCounts[1], i); ++i) {
        TextItem& t = d.NameItem[size_t(i)];
        if (t.Waku < first || t.Waku > last || !hasWaku(d, t.Waku)) continue;
        d.Waku[size_t(t.Waku)].NumbersShown = flag(on);
        if (t.Kind == QLatin1String("NI") && live(t.State)) t.State = shownState(on);
    }
    for (int f = first; f <= last; ++f) {
        if (!hasWaku(d, f) || d.Waku[size_t(f)].State == QLatin1String("2")) continue;
        d.WakuBackup = d.Waku[size_t(f)];
        if (size_t(f) < d.WakuMetricsList.size()) d.MetricsBackup = d.WakuMetricsList[size_t(f)];
        Waku_Relayout(d, f);
    }
    // The outside and line-side items are enabled only while the current frame shows its numbers.
    s.外側.Enabled = s.罫線側.Enabled = hasWaku(d, d.CurWaku) && d.Waku[size_t(d.CurWaku)].NumbersShown != 0;
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("「No」切替"));
    enable(d, s, true);
}

void ページ表示_Click(Document& d, Form1State& s)
{
    // No scope question: the page switch is document-wide and is stored in PagePrv as -1 or 0.
    enable(d, s, false);
    s.ページ表示.Checked = !s.ページ表示.Checked;
    d.Counts.PagePrv = flag(s.ページ表示.Checked);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("ページ表示切替"));
    enable(d, s, true);
}

// Only the view changes: there is no redraw, no disabled window and no undo snapshot.
void 余白枠を表示_Click(Document& d, Form1State& s)
{
    s.余白枠を表示.Checked = !s.余白枠を表示.Checked;
    d.Counts.YohakuPrv = flag(s.余白枠を表示.Checked);
    d.View.Shape1.Visible = s.余白枠を表示.Checked;
}
