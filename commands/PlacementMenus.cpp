/*
 * Sets the checks of the two placement sub-menus from stored placement strings. The code is
 * parsed, any value that is not a number in 0..5 becomes 3, and exactly one of the six items is
 * checked.
 */
#include "commands/PlacementMenus.h"

#include "model/Indexes.h"
#include "model/Kinds.h"
#include "render/DisplayFlags.h"

namespace {

int placementCode(const QString& placement)
{
    bool ok = false;
    const int v = placement.trimmed().toInt(&ok);
    // For example " 4 " gives 4, while "7" or "" gives 3.
    return ok && v >= 0 && v <= 5 ? v : 3;
}

void checkOnly(std::array<MenuItem, 6>& items, int code)
{
    for (size_t i = 0; i < items.size(); ++i) items[i].Checked = int(i) == code;
}

}   // namespace

void NamePlacementMenu_Set(const Document& d, CanvasMenus& m)
{
    const Integer t = d.NameIndex.Get(d.CurWaku, d.Canvas.HitLine.Row, int(ColNN));
    QString placement;
    if (List_Has(d.NameItem, d.Counts.KindCounts[1], t)) placement = d.NameItem[size_t(t)].Placement;
    checkOnly(m.名前配置, placementCode(placement));
}

void TextPlacementMenu_Set(const Document& d, CanvasMenus& m)
{
    QString placement = d.Canvas.HitText.Placement;
    // For a winner box the pressed text's own code is ignored; with no winner text found, the
    // empty string checks 3.
    if (KindIs(d.CurElem.Kind, "BV")) {
        placement.clear();
        if (const auto k = Box_FindText(d, d.Canvas.HitLine))
            if (List_Has(d.TvItem, d.Counts.KindCounts[2], *k)) placement = d.TvItem[size_t(*k)].Placement;
    }
    checkOnly(m.テキスト配置, placementCode(placement));
}
