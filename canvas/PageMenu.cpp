/*
 * Chooses, for the element code that was pressed, which canvas context menu opens and which of its
 * items are shown, enabled and checked. ContextMenu_Prepare matches the code against groups of
 * kind codes, and each branch sets only the items of its own menu. A code that matches no group
 * gets the page menu. PageMenu_Set fills that menu from the current frame. DecisionMenu_Set then
 * copies the 決定戦 items into a DecisionMenuState, lets the model's DecisionMenu_Set rewrite them
 * and copies them back. This order matters, because the items PageMenu_Set has just hidden and
 * unchecked are the starting state that DecisionMenu_Set reads.
 */
#include "canvas/PageMenu.h"

#include "bracket/FinalWaku.h"
#include "canvas/DecisionMenu.h"
#include "commands/DisplayOptions.h"
#include "commands/PlacementMenus.h"
#include "model/Indexes.h"
#include "model/Kinds.h"
#include "platform/Runtime.h"
#include "render/DisplayFlags.h"
#include "schedule/NextRoundLine.h"

namespace {

// HitText holds the text found by the last hit test, so copy and delete are enabled only when that
// text is not blank.
bool hasText(const Document& d)
{
    return !rt::IsBlank(d.Canvas.HitText.Text);
}

// Texts: copy and delete for texts with something in them, placement but
// for the time and date texts.
void textRules(const Document& d, CanvasMenus& m, const QString& kind)
{
    // Copy is hidden for time and date texts (TP, TM).
    m.コメントコピー.Visible = !CodeIsOneOf(kind, {"TP", "TM"});
    m.コメントコピー.Enabled = hasText(d);
    m.テキスト文字配置.Visible = true;
    m.bar81.Visible = true;
    m.コメント削除.Visible = true;
    m.コメント削除.Enabled = hasText(d);
    m.優勝者削除.Visible = false;
    m.編集と向き.Visible = false;
    // This overrides the shown state set above: TM and BT texts get no placement submenu.
    if (CodeIsOneOf(kind, {"TM", "BT"})) {
        m.テキスト文字配置.Visible = false;
    } else {
        m.テキスト文字配置.Visible = true;
        TextPlacementMenu_Set(d, m);
    }
}

// A winner box offers placement, winner deletion and edit/orientation, but no copy or delete of
// the comment.
void winnerBoxRules(const Document& d, CanvasMenus& m)
{
    m.コメントコピー.Visible = false;
    m.テキスト文字配置.Visible = true;
    m.bar81.Visible = true;
    m.コメント削除.Visible = false;
    m.優勝者削除.Visible = true;
    m.編集と向き.Visible = true;
    TextPlacementMenu_Set(d, m);
}

// A result detail offers only delete, enabled when its text is not blank.
void detailRules(const Document& d, CanvasMenus& m)
{
    m.コメントコピー.Visible = false;
    m.テキスト文字配置.Visible = false;
    m.bar81.Visible = false;
    m.コメント削除.Visible = true;
    m.コメント削除.Enabled = hasText(d);
    m.優勝者削除.Visible = false;
    m.編集と向き.Visible = false;
}

void groupRules(const Document& d, CanvasMenus& m, const QString& k)
{
    // A "GO" group holds match numbers and schedule texts, never the bracket
    // lines the test looks at, so the numbering item stays hidden for it.
    m.コメント内試合番号.Visible = k == QLatin1String("GO") && Sel_HasNextRoundLine(d);
    // The group font command is offered only for GO and GP groups.
    m.GroupFont.Visible = CodeIsOneOf(k, {"GO", "GP"});
    // The paste copies texts only: a group of scores or pictures has none.
    m.グループコピー.Visible = k == QLatin1String("GO");
    m.追加罫線プロパティ.Visible = k == QLatin1String("G5");
    m.barA2.Visible = m.コメント内試合番号.Visible && m.追加罫線プロパティ.Visible;
}

// A winner-line group: the two top lines can be lined up when the group holds
// two winner boxes and two first-round lines of opposite sides.
void winnerLineGroupRules(const Document& d, CanvasMenus& m)
{
    // Counts the winner boxes and first-round lines in the group, keeping the element numbers of
    // the first two lines.
    int boxes = 0, lines = 0;
    std::array<int, 2> first{};
    for (int i = 1; List_Has(d.SelList, d.SelCount, i); ++i) {
        const SelEntry& e = d.SelList[size_t(i)];
        if (KindIs(e.Kind, "BV")) ++boxes;
        if (KindIs(e.Kind, "L1")) {
            if (lines < 2) first[size_t(lines)] = e.ElemNo;
            ++lines;
        }
    }
    bool opposite = false;
    // Both counts must be exactly two. Example: sides "L" and "R" enable the alignment, while "L"
    // and "L" do not.
    if (boxes == 2 && lines == 2 && List_Has(d.LnItem, d.Counts.LineCounts[1], first[0])
        && List_Has(d.LnItem, d.Counts.LineCounts[1], first[1])) {
        const QString a = d.LnItem[size_t(first[0])].Side, b = d.LnItem[size_t(first[1])].Side;
        opposite = (a == QLatin1String("L") && b == QLatin1String("R"))
            || (a == QLatin1String("R") && b == QLatin1String("L"));
    }
    m.罫線の位置を揃える.Enabled = opposite;
    m.罫線内試合番号.Enabled = Sel_HasNextRoundLine(d);
}

}   // namespace

void PageMenu_Set(const Document& d, CanvasMenus& m)
{
    // f is null when no frame is current or its number lies outside the frame list. Every item
    // below that depends on f checks for this.
    const WakuRec* f =
        d.CurWaku != 0 && List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) ? &d.Waku[size_t(d.CurWaku)] : nullptr;
    const bool entries = f && f->EntryCount > 0;
    // With n frames on the page, 枠削除 shows for two frames or more, or for a single frame that
    // holds entries.
    const int n = Page_WakuCount(d, d.CurPage, 0);

    m.枠挿入.Visible = true;
    m.bar53_1.Visible = m.枠挿入.Visible;
    m.単語挿入.Visible = entries;
    m.罫線挿入.Visible = f != nullptr;
    // A time text and a picture belong to the current frame: none, no insertion.
    m.現在時刻挿入.Enabled = m.画像の挿入.Enabled = f != nullptr;
    m.bar52_2.Visible = m.罫線挿入.Visible;
    m.枠切取.Visible = entries;
    m.枠コピー.Visible = m.枠切取.Visible;
    m.枠削除.Visible = n > 1 || (n == 1 && entries);
    m.枠貼付.Visible = d.Canvas.WakuClip != 0;
    m.bar52_1.Visible = m.枠切取.Visible || m.枠削除.Visible || m.枠貼付.Visible;
    // The clipboard hook may be unset, so it is tested before it is called.
    m.図貼付.Visible = d.Hooks.Clipboard_HasPicture && d.Hooks.Clipboard_HasPicture();
    m.背景削除1.Enabled = Page_HasPicture(d, d.CurPage, QStringLiteral("W"));
    m.背景削除2.Visible = m.背景削除1.Enabled;
    // Paste is offered while a copy mode is set or a copy index is held.
    m.コメント貼付.Visible = !d.Canvas.CopyMode.isEmpty() || d.Canvas.CopyIdx != 0;
    m.bar70.Visible = m.コメント貼付.Visible || m.背景削除2.Visible;
    m.枠タイプ.Visible = entries && f->Level != 0;
    m.枠サイズ.Visible = f != nullptr;
    // Both are hidden here. DecisionMenu_Set shows them afterwards from its own result.
    m.決定戦挿入.Visible = false;
    m.決勝戦挿入.Visible = false;
    m.選手一覧へ送る.Visible = entries && f->Level == 0;
    m.枠内ベストX塗り.Visible = m.選手一覧へ送る.Visible;
    m.bar74.Visible = m.選手一覧へ送る.Visible || m.枠内ベストX塗り.Visible;
    m.決勝の所属を表示.Visible = f && f->Level == 1;
    m.決定戦の所属を表示.Visible = f && f->Level > 1;
    m.bar72_1.Visible = m.決勝の所属を表示.Visible || m.決定戦の所属を表示.Visible;
    const bool shown = f && CharIs(f->FinalSyozoku, '1');
    m.決勝の所属を表示.Checked = shown && f->Level == 1;
    m.決定戦の所属を表示.Checked = shown && f->Level > 1;
    // The checks are set afresh each time, so that a check found for another
    // frame group never stays.
    for (MenuItem& it : m.決定戦) {
        it.Checked = false;
        // For a frame with entries every 決定戦 item is hidden; otherwise its previous visibility is
        // kept.
        if (f && f->EntryCount >= 1) it.Visible = false;
    }
    m.右から表示.Checked = f && CharIs(f->RightToLeft, '1');
    m.チーム名にカッコをつける.Checked = d.Counts.KTKakko != 0;
    m.シードの場合表示する.Checked = d.Counts.KTSheed != 0;
    // Each best-X fill and send item shows only when the frame has at least that many entries.
    // Example: with 6 entries an index of 8 stays hidden.
    for (size_t j = 0; j < BestFillIndexes.size(); ++j) {
        const int i = BestFillIndexes[j];
        MenuItem& fill = m.ベストX塗り[j];
        MenuItem& send = m.ベストを送る[j];
        fill.Visible = send.Visible = false;
        if (f && f->EntryCount >= i) {
            fill.Visible = send.Visible = true;
            fill.Checked = BestX_Checked(d, i);
        }
    }
}

void DecisionMenu_Set(const Document& d, int page, CanvasMenus& m)
{
    // The items' current state is copied in, because the model's DecisionMenu_Set works on that
    // state.
    DecisionMenuState s;
    for (size_t j = 0; j < s.Items.size(); ++j)
        s.Items[j] = {m.決定戦[j].Visible, m.決定戦[j].Enabled, m.決定戦[j].Checked};
    DecisionMenu_Set(d, page, s);
    m.決勝戦挿入.Visible = m.決定戦挿入.Visible = s.Visible;
    for (size_t j = 0; j < s.Items.size(); ++j) {
        m.決定戦[j].Visible = s.Items[j].Visible;
        m.決定戦[j].Enabled = s.Items[j].Enabled;
        m.決定戦[j].Checked = s.Items[j].Checked;
    }
}

CanvasMenu ContextMenu_Prepare(const Document& d, CanvasMenus& m, const QString& code)
{
    if (code == QLatin1String("ON")) {
        NamePlacementMenu_Set(d, m);
        // The check marks a name box whose style differs from the default name-box style.
        m.名前欄ベストX塗り.Checked = d.Canvas.HitLine.StyleNo != d.NameBoxStyle.Index;
        return CanvasMenu::名前編集;
    }
    if (CodeIsOneOf(code, {"L1", "L2", "L3"})) {
        // Offered for a line that no joining line continues.
        const LineItem& l = d.Canvas.HitLine;
        // A zero in the joined-step index at the line's round and first row means no joining line
        // continues it, so the winner display is offered.
        m.優勝者表示.Visible = d.LineIndex.Get(d.CurWaku, int(LkJoinedStep), l.StepCount, l.FirstRow) == 0;
        return CanvasMenu::罫線右ボタン;
    }
    if (CodeIsOneOf(code, {"L5", "BL"})) {
        m.優勝者表示.Visible = false;
        return CanvasMenu::罫線右ボタン;
    }
    if (CodeIsOneOf(code, {"CT", "CW", "TP", "TO", "TY", "TM", "BT"})) {
        textRules(d, m, code);
        return CanvasMenu::テキストコメント編集;
    }
    if (code == QLatin1String("BV")) {
        winnerBoxRules(d, m);
        return CanvasMenu::テキストコメント編集;
    }
    if (code == QLatin1String("TD")) {
        detailRules(d, m);
        return CanvasMenu::テキストコメント編集;
    }
    if (CodeIsOneOf(code, {"GC", "GO", "GP", "GW", "GT", "G5"})) {
        groupRules(d, m, code);
        return CanvasMenu::グループ編集;
    }
    if (code == QLatin1String("GV")) {
        winnerLineGroupRules(d, m);
        return CanvasMenu::罫線グループ編集;
    }
    if (CodeIsOneOf(code, {"GL", "GK", "GB"})) {
        m.罫線の位置を揃える.Enabled = false;
        m.罫線内試合番号.Enabled = code != QLatin1String("GB") && Sel_HasNextRoundLine(d);
        return CanvasMenu::罫線グループ編集;
    }
    // The picture code carries a trailing space. Delete is shown only while the current page holds
    // a picture of kind "P".
    if (code == QLatin1String("P ")) {
        m.画像削除.Visible = Page_HasPicture(d, d.CurPage, QStringLiteral("P"));
        return CanvasMenu::画像編集;
    }
    // Every code not matched above, an empty one included, opens the page menu.
    PageMenu_Set(d, m);
    DecisionMenu_Set(d, d.CurPage, m);
    return CanvasMenu::用紙編集;
}
