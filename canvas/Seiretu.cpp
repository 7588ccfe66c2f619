/*
 * Sets the six group-command flags, clearing both distribute flags below three members.
 */
#include "canvas/Seiretu.h"

void Seiretu_Check(Document& d)
{
    CanvasState& c = d.Canvas;
    c.LeftOrder = c.RightOrder = c.TopOrder = c.UnderOrder = c.LRKintou = c.UDKintou = true;
    if (d.SelCount <= 2) c.LRKintou = c.UDKintou = false;
}
