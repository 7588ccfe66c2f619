#include "dialogs/LineProperties.h"

#include "dialogs/Coordinates.h"
#include "model/Kinds.h"
#include "model/Styles.h"
#include "model/Undo.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"
#include "render/Handles.h"
#include "render/Lines.h"

#include <optional>

namespace {

constexpr double TwipsPerMm = 56.7;

bool isFreeLine(const QString& selKind)
{
    return CodeIsOneOf(selKind, {"L5", "BL"});
}

// A selection entry's kind belongs to line list 1 or 5.
bool inList(int list, const QString& kind)
{
    return list == 5 ? CodeIsOneOf(kind, {"L5", "BL"}) : CodeIsOneOf(kind, {"L1", "L2", "L3"});
}

std::vector<LineItem>& lineList(Document& d, int list)
{
    return list == 5 ? d.L5Item : d.LnItem;
}
Integer lineCount(const Document& d, int list)
{
    return d.Counts.LineCounts[size_t(list == 5 ? 5 : 1)];
}

LineItem* lineOf(Document& d, int list, int n)
{
    std::vector<LineItem>& l = lineList(d, list);
    return List_Has(l, lineCount(d, list), n) ? &l[size_t(n)] : nullptr;
}

// What the dialog edits. The openers leave the gesture that named it; a
// refresh after a new hit or a new line group finds no gesture left, and the
// selection tells instead.
QString selKindOf(const Document& d)
{
    const QString code = d.Canvas.DragMode.mid(1);
    if (CodeIsOneOf(code, {"L1", "L2", "L3", "L5", "BL", "G5", "GL", "GK", "GV", "GB"})) return code;
    if (d.SelCount != 0 && size_t(d.SelCount) < d.SelList.size()) {
        for (int i = 1; i <= d.SelCount; ++i)
            if (inList(5, d.SelList[size_t(i)].Kind)) return QStringLiteral("G5");
        return QStringLiteral("GL");
    }
    return d.CurElem.Kind;
}

void selectKind(FormTState& s, int item)
{
    s.CmbLineKind = item == 0 ? 0 : 1;
    s.EditStyle.Kind = s.CmbLineKind == 0 ? 0 : 2;
    s.Line1BorderStyle = s.EditStyle.Kind + 1;
}

// One coordinate box: the loaded value while it shows its loaded text, the
// typed millimetres in twips, or nothing for a text that is no number.
std::optional<double> boxValue(const QString& text, const QString& tag, double loaded)
{
    if (text == tag) return loaded;
    if (const auto v = rt::TryCDbl(text)) return *v * TwipsPerMm;
    return std::nullopt;
}

// One axis of the line: the start point from box 1, the extent to the end
// point from both boxes; a bad box leaves what it gives unchanged.
void setAxis(Single& start, Single& extent, const QString& text1, const QString& tag1, const QString& text2,
    const QString& tag2, Single loadStart, Single loadExtent)
{
    if (text1 == tag1 && text2 == tag2) {
        start = loadStart;
        extent = loadExtent;
        return;
    }
    const auto p1 = boxValue(text1, tag1, loadStart);
    const auto p2 = boxValue(text2, tag2, double(loadStart) + double(loadExtent));
    if (!p1) return;
    start = Single(*p1);
    if (p2) extent = Single(*p2 - *p1);
}

}   // namespace

int FormT_TargetList(const QString& selKind)
{
    return CodeIsOneOf(selKind, {"L5", "G5", "BL"}) ? 5 : 1;
}

void FormT_Load(Document& d, FormTState& s)
{
    s = FormTState{};
    s.SelKind = selKindOf(d);
    s.Target = d.CurElem;
    const int list = FormT_TargetList(s.SelKind);

    Integer style = d.Canvas.HitLine.StyleNo;
    if (d.SelCount != 0) {
        // The first member that is a line of the target list gives the style.
        for (int i = 1; i <= d.SelCount && size_t(i) < d.SelList.size(); ++i) {
            const SelEntry& e = d.SelList[size_t(i)];
            if (!inList(list, e.Kind)) continue;
            if (const LineItem* l = lineOf(d, list, e.ElemNo)) style = l->StyleNo;
            break;
        }
    }
    s.EditStyle = LineStyle_Of(d, style);
    s.EditStyle.Index = 0;
    s.PreviewColor = s.EditStyle.Color;
    s.OptWid = s.EditStyle.Width >= 1 && s.EditStyle.Width <= 4 ? s.EditStyle.Width : 0;
    selectKind(s, s.EditStyle.Kind == 0 ? 0 : 1);

    s.Frame2Visible = isFreeLine(s.SelKind);
    s.Height = s.Frame2Visible ? FormTHeightWithPoints : FormTHeightStyleOnly;
    if (!s.Frame2Visible) return;
    if (const LineItem* l = lineOf(d, 5, s.Target.ElemNo)) {
        s.LoadX = l->X;
        s.LoadY = l->Y;
        s.LoadDX = l->dX;
        s.LoadDY = l->dY;
        s.TextX[1] = Coord_MmText(l->X);
        s.TextX[2] = Coord_MmText(Single(double(l->X) + double(l->dX)));
        s.TextY[1] = Coord_MmText(l->Y);
        s.TextY[2] = Coord_MmText(Single(double(l->Y) + double(l->dY)));
    }
    s.TagX = s.TextX;
    s.TagY = s.TextY;
}

void FormT_OptWidClick(FormTState& s, int i)
{
    if (i < 1 || i > 4) return;
    s.OptWid = i;
    s.EditStyle.Width = Integer(i);
}

void FormT_CmbLineKindClick(FormTState& s, int item)
{
    selectKind(s, item);
}

bool FormT_CmdColor(FormTState& s)
{
    const auto c = UI().ColorDialog(s.EditStyle.Color);
    if (!c) return false;
    s.EditStyle.Color = *c;
    s.PreviewColor = *c;
    return true;
}

Integer Lines_SetStyle(Document& d, int list, const SelEntry& e, const LineStyle& style)
{
    const Integer n = LineStyle_Intern(d, style);
    if (n == 0) return 0;
    if (d.SelCount != 0) {
        // Members of other kinds (winner boxes of a line group) keep theirs.
        for (int i = 1; i <= d.SelCount && size_t(i) < d.SelList.size(); ++i) {
            const SelEntry& m = d.SelList[size_t(i)];
            if (!inList(list, m.Kind)) continue;
            if (LineItem* l = lineOf(d, list, m.ElemNo)) l->StyleNo = n;
        }
    } else if (inList(list, e.Kind)) {
        if (LineItem* l = lineOf(d, list, e.ElemNo)) l->StyleNo = n;
    }
    return n;
}

void FormT_CmdOK(Document& d, FormTState& s)
{
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    const int list = FormT_TargetList(s.SelKind);
    Lines_SetStyle(d, list, s.Target, s.EditStyle);
    if (isFreeLine(s.SelKind))
        if (LineItem* l = lineOf(d, 5, s.Target.ElemNo)) {
            // The line runs from the first point to the second, whichever
            // way that is.
            setAxis(l->X, l->dX, s.TextX[1], s.TagX[1], s.TextX[2], s.TagX[2], s.LoadX, s.LoadDX);
            setAxis(l->Y, l->dY, s.TextY[1], s.TagY[1], s.TextY[2], s.TagY[2], s.LoadY, s.LoadDY);
        }
    Sel_HideMarks(d);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("線種プロパティ変更"));
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
}
