/*
 * Empties the drag mode and trims the marker list to Unt(0).
 */
#include "canvas/ShowForm.h"

void Unt_Unload(Document& d)
{
    if (d.View.Unt.size() > 1) d.View.Unt.resize(1);
}

void ShowForm_Prepare(Document& d)
{
    d.Canvas.DragMode.clear();
    Unt_Unload(d);
}
