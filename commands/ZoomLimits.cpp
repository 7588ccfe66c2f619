/*
 * Finds the first checked zoom in RateList and scales the paper size back to 100%. For each zoom
 * it then works out the page's size in screen pixels and enables the zoom only while both sides
 * stay within ZoomPixelLimit.
 */
#include "commands/ZoomLimits.h"

#include "shell/Form1State.h"
#include "model/Document.h"
#include "render/Handles.h"

void 表示_Click(Document& d, Form1State& s, double twipsPerPixelX, double twipsPerPixelY)
{
    Sel_HideMarks(d);
    int z = 0;
    for (int r : RateList)
        if (s.RateChecked[size_t(r / 25)]) {
            z = r;
            break;
        }
    if (z == 0 || twipsPerPixelX <= 0 || twipsPerPixelY <= 0) return;
    const double width100 = d.View.用紙.Width / (z / 100.0);
    const double height100 = d.View.用紙.Height / (z / 100.0);
    // A page exactly at the limit stays allowed, whatever the last bit of the
    // arithmetic says.
    const double limit = ZoomPixelLimit * (1 + 1e-12);
    for (int r : RateList) {
        // Paper millimetres at zoom r, times 56.7 twips per millimetre, divided by twips per
        // pixel, gives pixels.
        const double px = r * width100 / 100 * 56.7 / twipsPerPixelX;
        const double py = r * height100 / 100 * 56.7 / twipsPerPixelY;
        s.RateEnabled[size_t(r / 25)] = !(px > limit || py > limit);
    }
}
