// Test helper: a comment "表彰式" of the size given appended to the document,
// on page 1 in frame 1, at page point (x, y) in twips.
#pragma once

#include "model/Document.h"

inline TextItem& PageComment(Document& d, Single x, Single y, Single width, Single height)
{
    TextItem* t = List_Append(d.CtItem, d.Counts.KindCounts[6]);
    t->No = d.Counts.KindCounts[6];
    t->Kind = "CT";
    t->Page = 1;
    t->Waku = 1;
    t->Text = QStringLiteral("表彰式");
    t->X = x;
    t->Y = y;
    t->W = width;
    t->H = height;
    return *t;
}
