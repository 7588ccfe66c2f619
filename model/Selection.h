// The group selection of the canvas: one SelEntry per selected text, line or
// picture, the element under the mouse (CurElem) and the element handed to an
// editor dialog (EditTarget), with the builders that fill an entry.
#pragma once

#include "model/Records.h"
#include <QString>

struct Document;

struct SelEntry {
    QString Kind;   // kind code, "P " or "W " for pictures
    Integer Waku = 0;
    Integer ElemNo = 0;   // number in its list; 0 in EditTarget: insert a new element
    Single X = 0, Y = 0;
    Single OffsetX = 0, OffsetY = 0;   // group rectangle Left - X, Top - Y
    Single W = 0, H = 0;               // lines: dX, dY
    QString RowList;                   // lines only
    Integer FirstRow = 0;              // lines only
    Integer Round = 0;                 // texts: round; lines: step count
    Integer Row = 0;                   // texts and lines
};

// Fill an entry from an element; the offsets read the group rectangle d.View.Grp.
void Sel_FromText(const Document& d, const TextItem& t, SelEntry& e);
void Sel_FromLine(const Document& d, const LineItem& l, SelEntry& e);
void Sel_FromPicture(const Document& d, const PictureItem& p, SelEntry& e);
// Empties the group selection, hides its markers and the group rectangle and
// clears the canvas's mouse state.
void Sel_Clear(Document& d);
