#include "canvas/PageMenu.h"

void PageMenu_Set(const Document& d, PageMenuState& m)
{
    const int f = d.CurWaku;
    const bool has = List_Has(d.Waku, d.Counts.WakuCount, f);
    m.枠サイズVisible = has;
    m.枠タイプVisible = has && d.Waku[size_t(f)].EntryCount > 0 && d.Waku[size_t(f)].Level != 0;
}
