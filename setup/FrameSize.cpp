/*
 * Edits the current frame's X, Y, width and height. It keeps them in twips in s.Twips and shows
 * them in s.Txt in screen pixels or millimetres. An edit converts the text back to twips and marks
 * the field Changed. OK checks every field again, refuses a frame that leaves the paper, and then
 * writes only changed, non-zero values into the frame and its marker before relayout, redraw and
 * an undo snapshot. The chosen unit is kept in d.SizeUnit.
 */
#include "setup/FrameSize.h"

#include "layout/Relayout.h"
#include "model/Undo.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"

#include <cmath>

const QString UnitPixel = QStringLiteral("ﾋﾟｸｾﾙ");
const QString UnitMm = QStringLiteral("mm");

namespace {

// Twips per unit of field i: X and width across, Y and height down.
double factor(const FrameSizeState& s, int i)
{
    // Millimetres use one factor for all four fields; pixels use TppX across and TppY down. For
    // example, 1500 twips at 15 twips per pixel shows as 100.
    if (s.Unit != UnitPixel) return Twip1mm;
    return (i == 1 || i == 3) ? s.TppX : s.TppY;
}

void show(FrameSizeState& s)
{
    for (int i = 1; i <= 4; ++i)
        s.Txt[size_t(i)] = QString::number(rt::RoundHalfEven(s.Twips[size_t(i)] / factor(s, i)));
}

void loadValues(const Document& d, FrameSizeState& s)
{
    const WakuRec& w = d.Waku[size_t(d.CurWaku)];
    // Slot 0 is unused. Loading clears Changed, so a later OK writes nothing the user did not
    // edit.
    s.Twips = {0, w.X, w.Y, w.Width, w.Height};
    s.Changed = {};
    show(s);
}

bool refuse(FrameSizeState& s, int i, const QString& text)
{
    // Shows the message, moves focus to the failing field and returns false, which the caller
    // returns as its own result.
    UI().MsgBox(text, MsgButtons::OK);
    s.Focus = i;
    return false;
}

}   // namespace

void Form6_Load(Document& d, FrameSizeState& s, double tppX, double tppY)
{
    // A non-positive screen density falls back to 15 twips per pixel, so factor never divides by
    // zero.
    s.TppX = tppX > 0 ? tppX : 15;
    s.TppY = tppY > 0 ? tppY : 15;
    // Any stored unit other than mm is shown as pixels.
    s.Unit = d.SizeUnit == UnitMm ? UnitMm : UnitPixel;
    if (List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku)) loadValues(d, s);
}

void Form6_TxtChanged(Document& d, FrameSizeState& s, int index, const QString& text)
{
    if (index < 1 || index > 4) return;
    s.Txt[size_t(index)] = text;
    // Non-numeric text is kept as shown, but neither Twips nor Changed is updated; OK refuses it
    // again.
    if (!rt::IsNumeric(text)) {
        UI().MsgBox(QStringLiteral("数字を入力してください"), MsgButtons::OK);
        s.Focus = index;
        return;
    }
    s.Twips[size_t(index)] = rt::Val(text) * factor(s, index);
    s.Changed[size_t(index)] = true;
}

void Form6_UnitClick(Document& d, FrameSizeState& s, const QString& unit)
{
    // The same unit or an unknown caption changes nothing.
    if (unit == s.Unit || (unit != UnitPixel && unit != UnitMm)) return;
    // The working values stay in twips: switching units only shows them anew.
    s.Unit = unit;
    d.SizeUnit = unit;
    show(s);
}

void Form6_Align(Document& d, FrameSizeState& s, int where)
{
    if (!List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku)) return;
    const ShapeRect& a = d.View.Shape1;
    const double width = d.Waku[size_t(d.CurWaku)].Width;
    double x = a.Left;
    // Centre: left + (area width − frame width) / 2; with an area at 1000 that is 10000 wide and a
    // frame 4000 wide, x = 4000, and right alignment gives 7000. The frame's stored width is used,
    // not the width field.
    if (where == 1) x = (a.Width - width) / 2 + a.Left;
    else if (where == 2) x = a.Left + a.Width - width;
    s.Twips[1] = x;
    s.Txt[1] = QString::number(rt::RoundHalfEven(x / factor(s, 1)));
    s.Changed[1] = true;
}

void Form6_Back(Document& d, FrameSizeState& s)
{
    // Going back discards all edits and reloads the frame's values.
    if (List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku)) loadValues(d, s);
}

bool Form6_CmdOK(Document& d, FrameSizeState& s)
{
    const int k = d.CurWaku;
    if (!List_Has(d.Waku, d.Counts.WakuCount, k)) return false;
    const bool pixels = s.Unit == UnitPixel;
    for (int i = 1; i <= 4; ++i) {
        // A field showing no number is refused again, also when its change was
        // refused and so never counted as changed.
        const QString& t = s.Txt[size_t(i)];
        if (!rt::IsNumeric(t)) return refuse(s, i, QStringLiteral("数字を入力してください"));
        if (!s.Changed[size_t(i)]) continue;
        const double v = rt::Val(t);
        const double whole = rt::RoundHalfEven(v);
        // The rounded value is clamped to ±1e9 before the cast, so a huge entry cannot overflow
        // long long before the 16-bit range test.
        if (pixels && (whole > 4000 || !rt::FitsInt16((long long)std::max(-1e9, std::min(1e9, whole)))))
            return refuse(s, i, QStringLiteral("4000ﾋﾟｸｾﾙ以下にしてください"));
        if (!pixels && (whole > 1000 || !rt::FitsInt16((long long)std::max(-1e9, std::min(1e9, whole)))))
            return refuse(s, i, QStringLiteral("1000mm以下にしてください"));
        if (v < 0) return refuse(s, i, QStringLiteral("0より大きい数を入力してください"));
        // Only changed fields are converted again; unchanged ones keep the twips loaded from the
        // frame.
        s.Twips[size_t(i)] = v * factor(s, i);
    }
    const double x = s.Twips[1], y = s.Twips[2], w = s.Twips[3], h = s.Twips[4];
    if (x + w > d.PageSetup.PaperWidth || y + h > d.PageSetup.PaperHeight) {
        UI().MsgBox(QStringLiteral("枠が用紙サイズを超えてしまいます"), MsgButtons::OK);
        return false;
    }
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    // The frame and its metrics are saved before any write, as the backup of this change.
    d.WakuBackup = d.Waku[size_t(k)];
    if (size_t(k) < d.WakuMetricsList.size()) d.MetricsBackup = d.WakuMetricsList[size_t(k)];
    WakuRec& f = d.Waku[size_t(k)];
    ShapeRect& m = d.View.WakuMarker;
    // A field the user left alone keeps the frame's value exactly.
    if (s.Changed[1] && x != 0) m.Left = f.X = Single(x);
    if (s.Changed[2] && y != 0) m.Top = f.Y = Single(y);
    if (s.Changed[3] && w != 0) m.Width = f.Width = Single(w);
    if (s.Changed[4] && h != 0) m.Height = f.Height = Single(h);
    Waku_Relayout(d, k);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("枠位置・サイズ変更"));
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
    return true;
}

void Form6_Unload(Document& d, FrameSizeState& s)
{
    // The unit shown last becomes the document's unit for the next opening.
    d.SizeUnit = s.Unit;
}
