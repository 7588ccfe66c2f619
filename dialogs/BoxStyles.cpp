/*
 * FormP_Load picks the box kind and frame, then copies the frame's style (or the kind's default)
 * into WorkStyle and snapshots it. controlsFromStyle then sets the controls through the same click
 * handlers the user fires, so the controls and WorkStyle always change together. FormP_CmdOK
 * interns WorkStyle into the style pool and makes it the kind's default. It then writes the style
 * index and hide flag to the chosen frames and their boxes. FormP_CmdCancel restores the snapshot;
 * FormP_CmdDefault resets the kind's default in the document at once.
 */
#include "dialogs/BoxStyles.h"

#include "bracket/BestX.h"
#include "layout/Relayout.h"
#include "model/Scope.h"
#include "model/Styles.h"
#include "model/Undo.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"
#include "render/Lines.h"

const QString NameBoxNote = QStringLiteral("名前が未入力の時は、「Boxを表示しない」にしても、Boxは表示されます。");

namespace {

bool isKind(const FormPState& s, const char* kind)
{
    return s.Kind == QLatin1String(kind);
}

// A hide flag as the check box shows it: ticked for a digit string worth 1.
bool hideTicked(const QString& flag)
{
    bool ok = false;
    // Surrounding blanks are dropped and toInt must succeed, so " 1" and "01" tick the box while
    // "1.0" and "" do not.
    const int v = flag.trimmed().toInt(&ok);
    return ok && v == 1;
}

bool liveFrame(const Document& d, int f)
{
    // A frame with state "2" counts as gone.
    return List_Has(d.Waku, d.Counts.WakuCount, f) && d.Waku[size_t(f)].State != QLatin1String("2");
}

// The controls shown from the working style, their handlers writing the
// values they stand for back into it.
void controlsFromStyle(FormPState& s)
{
    BoxStyle& b = s.WorkStyle;
    // LineKind 0 shows solid and any other value dotted; the handler rewrites the style, so a
    // stored 1 becomes 2.
    FormP_CmbLineKindClick(s, b.LineKind == 0 ? 0 : 1);
    // An out-of-range box type is corrected in WorkStyle itself, not only in the option.
    if (b.BoxType < 1 || b.BoxType > 2) b.BoxType = 1;
    s.OptBox = b.BoxType;
    // A width the options do not offer chooses none and stays in the style.
    s.枠線幅 = b.BorderWidth >= 1 && b.BorderWidth <= 3 ? b.BorderWidth : 0;
    // FillStyle 0 means filled; the handler writes back 0 or 1, so any other non-zero value
    // becomes 1.
    FormP_Chk塗潰しClick(s, b.FillStyle == 0);
    // Width 0 (none chosen) also disables the kind list.
    LineKind_EnableByWidth(s);
}

}   // namespace

BoxStyle BoxStyle_BuiltIn()
{
    BoxStyle b;
    b.BoxType = 1;
    b.LineKind = 0;
    b.BorderWidth = 1;
    b.BorderColor = 0xE0E0E0;
    b.FillStyle = 1;
    b.FillColor = 0xFFFFFF;
    return b;
}

BoxStyle& BoxKind_Default(Document& d, const QString& kind)
{
    if (kind == QLatin1String("BV")) return d.VicterBoxStyle;
    if (kind == QLatin1String("BT")) return d.BestBoxStyle;
    return d.NameBoxStyle;
}

void FormP_Load(Document& d, FormPState& s)
{
    s = FormPState{};
    // Any kind other than "BV" or "BT" loads as "ON".
    s.Kind = d.BoxKind == QLatin1String("BV") || d.BoxKind == QLatin1String("BT") ? d.BoxKind : QStringLiteral("ON");
    s.Waku = d.CurWaku;
    const WakuRec blank;
    // A frame missing from the list reads as a default WakuRec: no hidden flag, style index 0, so
    // the kind's default.
    const WakuRec& f = List_Has(d.Waku, d.Counts.WakuCount, s.Waku) ? d.Waku[size_t(s.Waku)] : blank;
    const QString frame = QStringLiteral("第") + rt::CStr(s.Waku) + QStringLiteral("枠 ");
    Integer index = 0;
    QString hidden;
    if (isKind(s, "BV")) {
        s.Caption = frame + QStringLiteral("優勝者囲み枠ﾌﾟﾛﾊﾟﾃｨ");
        hidden = f.WinnerBoxHidden;
        index = f.WinBoxStyle;
        s.Height = 3600;
    } else if (isKind(s, "ON")) {
        s.Caption = frame + QStringLiteral("名前囲み枠ﾌﾟﾛﾊﾟﾃｨ");
        hidden = f.NameBoxHidden;
        index = f.NameBoxStyle;
        s.Label4Visible = true;
        s.Height = 3900;
    } else {
        // With no best level the caption carries no frame number.
        s.Caption = f.BestLevel < 1
            ? QStringLiteral("ベストX囲み枠ﾌﾟﾛﾊﾟﾃｨ")
            : frame + QStringLiteral("ベスト") + rt::CStr(f.BestLevel) + QStringLiteral("囲み枠ﾌﾟﾛﾊﾟﾃｨ");
        hidden = f.BestBoxHidden;
        index = f.BestBoxStyle;
        s.Frame3Visible = true;
        s.CmbBestItems = {QString()};
        // The list holds a blank item, then 1, 2, 4, 8 and 16.
        for (int n = 1; n <= 16; n *= 2) s.CmbBestItems << rt::CStr(n);
        s.CmbBest = f.BestLevel == 0 ? QString() : rt::CStr(f.BestLevel);
        s.Height = 3600;
    }
    s.ChkPrv = hideTicked(hidden);
    // The frame's own style; the kind's default when it names none.
    s.WorkStyle = index >= 1 && List_Has(d.BoxStyles, d.Counts.BoxStyleCount, index) ? d.BoxStyles[size_t(index)]
                                                                                     : BoxKind_Default(d, s.Kind);
    controlsFromStyle(s);
    // Taken after controlsFromStyle, so the normalised values (box type 1, line kind 0 or 2) are
    // what Cancel restores.
    s.SavedStyle = s.WorkStyle;
    s.SavedHide = s.ChkPrv;
    s.SavedBest = s.CmbBest;
}

void LineKind_EnableByWidth(FormPState& s)
{
    s.KindEnabled = s.枠線幅 == 1;
}

void FormP_OptBoxClick(FormPState& s, int i)
{
    if (i < 1 || i > 2) return;
    s.OptBox = i;
    s.WorkStyle.BoxType = Integer(i);
    LineKind_EnableByWidth(s);
}

void FormP_枠線幅Click(FormPState& s, int i)
{
    if (i < 1 || i > 3) return;
    s.枠線幅 = i;
    s.WorkStyle.BorderWidth = Integer(i);
    // A dotted kind chosen before stays in the style while the list is off.
    LineKind_EnableByWidth(s);
}

void FormP_CmbLineKindClick(FormPState& s, int item)
{
    // Any item other than 0 counts as dotted; the style stores 2 and the sample line style 3.
    s.CmbLineKind = item == 0 ? 0 : 1;
    s.WorkStyle.LineKind = s.CmbLineKind == 0 ? 0 : 2;
    s.Line1BorderStyle = s.WorkStyle.LineKind + 1;
}

void FormP_Chk塗潰しClick(FormPState& s, bool on)
{
    s.Chk塗潰し = on;
    s.WorkStyle.FillStyle = on ? 0 : 1;
}

bool FormP_枠線色Click(FormPState& s)
{
    const auto c = UI().ColorDialog(s.WorkStyle.BorderColor);
    if (!c) return false;
    s.WorkStyle.BorderColor = *c;
    return true;
}

bool FormP_箱の塗色Click(FormPState& s)
{
    const auto c = UI().ColorDialog(s.WorkStyle.FillColor);
    if (!c) return false;
    // Choosing a fill colour ticks filling too, so the colour shows.
    FormP_Chk塗潰しClick(s, true);
    s.WorkStyle.FillColor = *c;
    return true;
}

void FormP_CmdDefault(Document& d, FormPState& s)
{
    s.ChkPrv = false;
    BoxStyle& def = BoxKind_Default(d, s.Kind);
    // The built-in values replace everything but the default's own pool index. This changes the
    // document before OK, and FormP_CmdCancel, which only touches s, does not undo it.
    const Integer own = def.Index;
    def = BoxStyle_BuiltIn();
    def.Index = own;
    s.WorkStyle = def;
    s.CmbBest.clear();
    controlsFromStyle(s);
}

void FormP_CmdCancel(FormPState& s)
{
    s.WorkStyle = s.SavedStyle;
    s.ChkPrv = s.SavedHide;
    s.CmbBest = s.SavedBest;
    controlsFromStyle(s);
}

bool FormP_CmdOK(Document& d, FormPState& s)
{
    s.Focus = 0;
    const bool best = isKind(s, "BT");
    // A blank count is allowed (it clears the level below); only a non-numeric one is refused.
    if (best && !s.CmbBest.isEmpty() && !rt::IsNumeric(s.CmbBest)) {
        UI().MsgBox(QStringLiteral("ベストxxを選択して下さい"), MsgButtons::OK);
        s.Focus = 1;
        return false;
    }
    // The window shows one frame: gone since, there is nothing to restyle.
    if (!liveFrame(d, s.Waku)) return true;
    Integer answer = 0, first = 0, last = 0;
    Scope_AskWaku(d, answer, first, last, QString());
    if (answer == ScopeCancel) return false;
    // Any answer other than ScopeYes restricts the change to the frame the window loaded.
    if (answer != ScopeYes) first = last = s.Waku;

    // The form is disabled for the update and enabled again at the end; no path between returns
    // early.
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    const Integer idx = BoxStyle_Intern(d, s.WorkStyle);
    // A full pool gives no index: the frames keep the styles they have.
    if (idx != 0) {
        BoxStyle& def = BoxKind_Default(d, s.Kind);
        def = s.WorkStyle;
        def.Index = idx;
        const QString hide = s.ChkPrv ? QStringLiteral("1") : QStringLiteral("0");
        for (int i = first; i <= last; ++i) {
            if (!List_Has(d.Waku, d.Counts.WakuCount, i)) continue;
            WakuRec& w = d.Waku[size_t(i)];
            if (isKind(s, "BV")) {
                // For the winner box, the frame and its metrics are kept in WakuBackup and
                // MetricsBackup before the change, and Waku_Relayout follows once the boxes are
                // restyled.
                d.WakuBackup = w;
                if (size_t(i) < d.WakuMetricsList.size()) d.MetricsBackup = d.WakuMetricsList[size_t(i)];
                w.WinBoxStyle = idx;
                w.WinnerBoxHidden = hide;
                for (int b = 1; List_Has(d.BvItem, d.Counts.LineCounts[2], b); ++b) {
                    LineItem& box = d.BvItem[size_t(b)];
                    if (box.Waku != i) continue;
                    box.StyleNo = idx;
                    // Deleted boxes (state "2") stay deleted; the others take "1" to hide or "0"
                    // to show.
                    if (box.State != QLatin1String("2")) box.State = hide;
                }
                Waku_Relayout(d, i);
            } else if (isKind(s, "ON")) {
                w.NameBoxHidden = hide;
                w.NameBoxStyle = idx;
                NameBoxes_Apply(d, w.BestBoxStyle, w.BestBoxHidden, i);
            } else {
                // A count that does not convert to an integer leaves the frame's level as it was.
                if (s.CmbBest.isEmpty()) w.BestLevel = 0;
                else if (const auto n = rt::TryCInt(s.CmbBest)) w.BestLevel = *n;
                w.BestBoxHidden = hide;
                w.BestBoxStyle = idx;
                NameBoxes_Apply(d, idx, hide, i);
            }
        }
    }
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("箱のﾌﾟﾛﾊﾟﾃｨ"));
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
    return true;
}

void BoxPreview_Draw(const FormPState& s, DrawSurface& square, DrawSurface& round)
{
    BoxStyle b = s.WorkStyle;
    square.Cls();
    // The same fixed rectangle on both surfaces, so the two shapes can be compared side by side.
    Box_DrawSquare(220, 150, 735, 350, square, b);
    round.Cls();
    Box_DrawRound(220, 150, 735, 350, round, b, round.BackColor());
}
