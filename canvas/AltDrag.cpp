/*
 * Turns a plain left press into Alt while Altドラッグ is checked.
 */
#include "canvas/AltDrag.h"

int AltDrag_Shift(const Document& d, int button, int shift)
{
    return d.View.AltDrag && button == 1 && shift == 0 ? 4 : shift;
}
