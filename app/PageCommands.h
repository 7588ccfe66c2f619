// Adding, deleting and paging through pages, and the zoom menu.
#pragma once

#include "shell/Form1State.h"

#include <QString>

struct Document;

// Makes d.CurPage (set by the caller) the current page: clamps it, updates the
// move buttons, refills the page list when relist, and when select makes the
// page's first live frame current and redraws.
void Page_Move(Document& d, Form1State& s, bool select, bool relist);

void CmdNewPage_Click(Document& d, Form1State& s);
void CmdPageDelete_Click(Document& d, Form1State& s);
void CmdFirst_Click(Document& d, Form1State& s);
void CmdBack_Click(Document& d, Form1State& s);
void CmdNext_Click(Document& d, Form1State& s);
void CmdLast_Click(Document& d, Form1State& s);
// The page list's choice, given as its text ("2/5").
void CmbPage_Click(Document& d, Form1State& s, const QString& text);
// The zoom item of index (its percentage).
void Rate_Click(Document& d, Form1State& s, int index);

// Removes every element on page p: texts, lines, boxes and pictures.
void Page_DeleteElements(Document& d, Integer p);
