#include "render/Handles.h"

void Handle_Set(Document& d, const ShapeRect& target)
{
    const Single L = target.Left, T = target.Top, W = target.Width, H = target.Height;
    const Single s = HandleSize;
    const Single pos[9][2] = {
        {0, 0},
        {L + (W - s) / 2, T - s / 2},
        {L + (W - s) / 2, T + H - s / 2},
        {L - s / 2, T + (H - s) / 2},
        {L + W - s / 2, T + (H - s) / 2},
        {L + W - s / 2, T - s / 2},
        {L - s / 2, T + H - s / 2},
        {L - s / 2, T - s / 2},
        {L + W - s / 2, T + H - s / 2},
    };
    for (int n = 1; n <= 8; ++n) {
        ShapeRect& h = d.View.Handles[size_t(n)];
        h.Left = pos[n][0];
        h.Top = pos[n][1];
        h.Width = s;
        h.Height = s;
        h.Visible = true;
    }
}

void Handle_Hide(Document& d)
{
    for (ShapeRect& h : d.View.Handles) h.Visible = false;
}
