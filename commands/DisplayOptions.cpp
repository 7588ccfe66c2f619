/*
 * Implements per-frame display options. Most commands ask for a frame range, disable the window,
 * write a field on each frame record, and lay live frames out again through layOut, which sets the
 * before-change backups first. finish then redraws, saves the undo snapshot and enables the
 * window. The pop-up commands pass no Form1State and read their present state from the current
 * frame, so the menu checks are not consulted.
 */
#include "commands/DisplayOptions.h"

#include "shell/Form1State.h"
#include "bracket/BestX.h"
#include "bracket/FinalEntries.h"
#include "bracket/PlayoffWaku.h"
#include "layout/NameRows.h"
#include "layout/Relayout.h"
#include "model/Document.h"
#include "model/Indexes.h"
#include "model/Scope.h"
#include "model/Undo.h"
#include "model/Utils.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"

namespace {

bool hasWaku(const Document& d, int f)
{
    return List_Has(d.Waku, d.Counts.WakuCount, f);
}

void enable(Document& d, Form1State* s, bool on)
{
    if (s) s->Enabled = on;
    ShellHooks::Call(d.Hooks.Form_SetEnabled, on);
}

// Lays frame f out again from its present record, the record and metrics
// before the change being the ones it has now.
void layOut(Document& d, int f, void (*how)(Document&, int))
{
    // Missing frames and frames in state "2" are skipped, so nothing is laid out for them.
    if (!hasWaku(d, f) || d.Waku[size_t(f)].State == QLatin1String("2")) return;
    d.WakuBackup = d.Waku[size_t(f)];
    if (size_t(f) < d.WakuMetricsList.size()) d.MetricsBackup = d.WakuMetricsList[size_t(f)];
    how(d, f);
}

// Redraws the page, records the snapshot and gives the window back.
void finish(Document& d, Form1State* s, const QString& caption)
{
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, caption);
    enable(d, s, true);
}

void noPosition(Document& d, Form1State& s, bool lineSide)
{
    Integer answer = 0, first = 0, last = 0;
    Scope_AskWaku(d, answer, first, last, lineSide ? QStringLiteral("罫線側にする") : QStringLiteral("外側にする"));
    if (answer == ScopeCancel) return;
    enable(d, &s, false);
    // Both checks are set as a pair, and the choice is also kept document-wide in Sv.No_haiti as 1
    // (line side) or 0 (outside).
    s.罫線側.Checked = lineSide;
    s.外側.Checked = !lineSide;
    d.Sv.No_haiti = lineSide ? 1 : 0;
    for (int f = first; f <= last; ++f) {
        if (!hasWaku(d, f)) continue;
        // Only the name rows are laid out again (Waku_NameRows), not the whole frame.
        d.Waku[size_t(f)].NoPosition = lineSide ? QStringLiteral("1") : QStringLiteral("0");
        layOut(d, f, Waku_NameRows);
    }
    finish(d, &s, QStringLiteral("No配置位置"));
}

const QString DelimiterPrompt =
    QStringLiteral("名前欄を区切る文字を設定すると、\n区切り文字の前と後ろの文字で揃えることができます\n\r\n"
                   "区切り文字を1文字入力して下さい\r\n\r\n\u3000\u3000");

}   // namespace

void 右から表示_Click(Document& d, Form1State& s)
{
    const bool on = !s.右から表示.Checked;
    const QString verb = on ? QStringLiteral("右から表示する") : QStringLiteral("左から表示する");
    Integer answer = 0, first = 0, last = 0;
    Scope_AskWaku(d, answer, first, last, verb);
    if (answer == ScopeCancel) return;
    enable(d, &s, false);
    s.右から表示.Checked = on;
    for (int f = first; f <= last; ++f)
        if (hasWaku(d, f)) d.Waku[size_t(f)].RightToLeft = on ? QStringLiteral("1") : QStringLiteral(" ");
    // The relayout loop runs only after every frame in range has its new flag.
    for (int f = first; f <= last; ++f) layOut(d, f, Waku_Relayout);
    finish(d, &s, verb);
}

void 外側_Click(Document& d, Form1State& s)
{
    noPosition(d, s, false);
}

void 罫線側_Click(Document& d, Form1State& s)
{
    noPosition(d, s, true);
}

void 所属に括弧をつける_Click(Document& d, Form1State& s)
{
    const bool on = !s.所属に括弧をつける.Checked;
    const QString verb = on ? QStringLiteral("「所属」のカッコをつける") : QStringLiteral("「所属」のカッコをはずす");
    Integer answer = 0, first = 0, last = 0;
    Scope_AskWaku(d, answer, first, last, verb);
    if (answer == ScopeCancel) return;
    enable(d, &s, false);
    s.所属に括弧をつける.Checked = on;
    // Only frames that own name texts take the new switch.
    for (int i = 1; List_Has(d.NameItem, d.Counts.KindCounts[1], i); ++i) {
        TextItem& t = d.NameItem[size_t(i)];
        if (t.Waku < first || t.Waku > last || !hasWaku(d, t.Waku)) continue;
        d.Waku[size_t(t.Waku)].KakkoOpt = on ? 0 : 1;
        // Only non-empty affiliation texts (kind "NS") gain or lose their brackets; the other name
        // texts only carry the frame switch.
        if (t.Kind != QLatin1String("NS") || t.Text.isEmpty()) continue;
        t.Text = on ? Kakko_Add(d, t.Text) : Kakko_Strip(t.Text);
    }
    for (int f = first; f <= last; ++f) layOut(d, f, Waku_Relayout);
    finish(d, &s, verb);
}

void 詳細の勝を丸で囲む_Click(Document& d, Form1State& s)
{
    const bool on = !s.詳細の勝を丸で囲む.Checked;
    Integer answer = 0, first = 0, last = 0;
    Scope_AskWaku(
        d, answer, first, last, on ? QStringLiteral("詳細の勝を丸で囲む") : QStringLiteral("詳細の勝に丸をつけない"));
    if (answer == ScopeCancel) return;
    enable(d, &s, false);
    s.詳細の勝を丸で囲む.Checked = on;
    for (int f = first; f <= last; ++f)
        if (hasWaku(d, f)) d.Waku[size_t(f)].DetailCircle = on ? 0 : 1;
    finish(d, &s, QStringLiteral("詳細勝マーク表示切替"));
}

void 名前区切り文字の設定_Click(Document& d, Form1State& s)
{
    const int c = d.CurWaku;
    if (!hasWaku(d, c)) return;
    // An empty delimiter becomes "・" before the prompt, and it is stored even if the user then
    // cancels.
    if (d.Waku[size_t(c)].NameSeparator.isEmpty()) d.Waku[size_t(c)].NameSeparator = QStringLiteral("・");
    QString sep;
    for (;;) {
        const std::optional<QString> a =
            UI().InputBox(DelimiterPrompt, QStringLiteral("区切り文字の設定"), d.Waku[size_t(c)].NameSeparator);
        // Cancel or an empty answer ends the command. Any answer longer than one character brings
        // up a message and the prompt again.
        if (!a || a->isEmpty()) return;
        if (a->size() == 1) {
            sep = *a;
            break;
        }
        UI().MsgBox(QStringLiteral("1文字のみ入力して下さい"), MsgButtons::OK);
    }
    Integer answer = 0, first = 0, last = 0;
    Scope_AskGroup(d, answer, first, last, QStringLiteral("区切り文字を変更する"));
    if (answer == ScopeCancel) return;
    enable(d, &s, false);
    // Only the check and the current frame's SepAlign are switched on; the other frames of the
    // group keep their SepAlign.
    s.区切り文字で揃える.Checked = true;
    d.Waku[size_t(c)].SepAlign = QStringLiteral("0");
    // The group's frames at the current frame's level; frames of other
    // groups numbered between them keep their delimiter.
    const WakuRec cur = d.Waku[size_t(c)];
    for (int f = first; f <= last; ++f) {
        if (!hasWaku(d, f)) continue;
        const WakuRec& w = d.Waku[size_t(f)];
        // The current frame is always taken when it lies in the range, even when deleted. Other
        // frames are taken only when they are not deleted and share its group and level.
        if (f != c && (w.State == QLatin1String("2") || w.GroupId != cur.GroupId || w.Level != cur.Level)) continue;
        // The backup is taken from the record before its delimiter changes.
        d.WakuBackup = w;
        if (size_t(f) < d.WakuMetricsList.size()) d.MetricsBackup = d.WakuMetricsList[size_t(f)];
        d.Waku[size_t(f)].NameSeparator = sep;
        Waku_Relayout(d, f);
    }
    finish(d, &s, QStringLiteral("区切り文字変更"));
}

void 決勝の所属を表示_Click(Document& d)
{
    const int c = d.CurWaku;
    if (!hasWaku(d, c) || d.Waku[size_t(c)].Level != 1) return;
    enable(d, nullptr, false);
    WakuRec& w = d.Waku[size_t(c)];
    // "1" becomes "0"; any other value, blank included, becomes "1".
    w.FinalSyozoku = w.FinalSyozoku == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
    const WakuRec prev = w;
    FinalWaku_LinkEntries(d, c, prev);
    finish(d, nullptr, QStringLiteral("決勝の所属表示"));
}

void 決定戦の所属を表示_Click(Document& d)
{
    const int c = d.CurWaku;
    // Only frames above level 1 pass, while 決勝の所属を表示 takes only level 1, so each command acts on
    // the other's frames never.
    if (!hasWaku(d, c) || d.Waku[size_t(c)].Level <= 1) return;
    enable(d, nullptr, false);
    {
        WakuRec& w = d.Waku[size_t(c)];
        w.FinalSyozoku = w.FinalSyozoku == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
    }
    // The size is computed after the switch and stored before the losers are filled in.
    const Single width = PlayoffWaku_Width(d, c), height = PlayoffWaku_Height(d, c);
    d.Waku[size_t(c)].Width = width;
    d.Waku[size_t(c)].Height = height;
    PlayoffWaku_FillLosers(d, c);
    finish(d, nullptr, QStringLiteral("決定戦の所属変更"));
}

bool BestX_Checked(const Document& d, int index)
{
    return hasWaku(d, d.CurWaku) && d.Waku[size_t(d.CurWaku)].BestLevel == index;
}

void ベストX塗り_Click(Document& d, int index)
{
    // Any other index returns at once, with no question and no snapshot.
    if (index != 1 && index != 2 && index != 4 && index != 8 && index != 16 && index != 32) return;
    // On whenever the current frame's best level differs from index. For example, a frame at best
    // level 4 choosing 8 switches the fill on at level 8.
    const bool on = !BestX_Checked(d, index);
    Integer answer = 0, first = 0, last = 0;
    Scope_AskWaku(d, answer, first, last, on ? QStringLiteral("設定") : QStringLiteral("解除"));
    if (answer == ScopeCancel) return;
    enable(d, nullptr, false);
    for (int f = first; f <= last; ++f) {
        if (!hasWaku(d, f)) continue;
        WakuRec& w = d.Waku[size_t(f)];
        w.BestLevel = Integer(index);
        w.BestBoxHidden = on ? QStringLiteral("0") : QStringLiteral("1");
        NameBoxes_Apply(d, w.BestBoxStyle, w.BestBoxHidden, f);
    }
    finish(d, nullptr, QStringLiteral("ベストX塗り"));
}

void 名前欄ベストX塗り_Click(Document& d)
{
    const int b = d.CurElem.ElemNo;
    if (!List_Has(d.OnItem, d.Counts.LineCounts[3], b)) return;
    const int f = d.OnItem[size_t(b)].Waku;
    if (!hasWaku(d, f)) return;
    // On when the box has the name-box style; a box of any other style goes back to the name-box
    // style.
    const bool on = d.OnItem[size_t(b)].StyleNo == d.NameBoxStyle.Index;
    // The question comes only when turning the fill on in a frame whose BestBoxHidden is not "0";
    // No leaves everything unchanged.
    if (on && d.Waku[size_t(f)].BestBoxHidden != QLatin1String("0")
        && UI().MsgBox(QStringLiteral("ベストXの囲み枠を表示しないにチェックがついていますが、\n表示しますか？"),
               MsgButtons::YesNo)
            != MsgResult::Yes)
        return;
    enable(d, nullptr, false);
    LineItem& box = d.OnItem[size_t(b)];
    if (on) {
        box.StyleNo = d.BestBoxStyle.Index;
        box.State = QStringLiteral("0");
    } else {
        box.StyleNo = d.NameBoxStyle.Index;
        // Going back, the box's state follows the same rule as NameBox_State: hidden when the
        // frame hides named boxes and the row's name is not blank.
        const int n = d.NameIndex.Get(f, box.Row, int(ColNN));
        const bool named = List_Has(d.NameItem, d.Counts.KindCounts[1], n) && !rt::IsBlank(d.NameItem[size_t(n)].Text);
        box.State = rt::Val(d.Waku[size_t(f)].NameBoxHidden) == 1 && named ? QStringLiteral("1") : QStringLiteral("0");
    }
    finish(d, nullptr, QStringLiteral("名前欄ベストX塗り"));
}
