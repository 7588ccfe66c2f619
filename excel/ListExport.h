// The match-list window's logic (Form12 "対戦一覧"): its boxes as a state
// record and the export of every match as one row of the organiser's list
// template, one sheet per bracket and per final or placement frame, through
// the shared spreadsheet run.
#pragma once

#include "excel/MatchSlots.h"
#include "excel/TemplateRun.h"
#include "model/Document.h"

#include <QDate>
#include <QString>

struct Form12State {
    QString TxtPath;
    QString TxtRange;
    QString Label5;
    QString Label3;   // status
};

// False when the window closes: after the message when no frame has
// entries, silently when no live frame has two rounds.
bool Form12_Load(Document& d, Form12State& s);
// One export; `today` names the dated folder.
void Form12_CmdOK_Click(Document& d, Form12State& s, TemplateRun& run, const QDate& today);
// Writes the rows from the template row on; false when there was no match
// (after the message; nothing is saved).
bool List_Export(const Document& d, TemplateRun& run, int templateRow, const QString& range);
