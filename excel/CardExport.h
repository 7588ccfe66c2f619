// The match-card window's logic (FormH "対戦票"): its controls as a state
// record, the match-number list and its filters, and the export of every
// match card, or of the selected decided ones of the current frame, into the
// organiser's card template through the shared spreadsheet run.
#pragma once

#include "excel/MatchSlots.h"
#include "excel/TemplateRun.h"
#include "model/Document.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

struct FormHState {
    QString TxtPath;
    QString TxtRange;
    QStringList Label5;   // three lines of placeholders
    QString Label1;
    QString Label3;   // status
    int OptAll = 1;   // 1 全て出力, 2 対戦決定のみ
    bool OptAll2Enabled = false;
    bool Label7Visible = false;
    QStringList CmbFightItems;
    QString CmbFight;
    bool CmbFightEnabled = false;
    std::vector<ListEntry> LstNo;
    bool LstNoEnabled = false;
    QString CmdSelectCaption = QStringLiteral("全て選択");
    bool CmdSelectEnabled = false;
    bool FocusBrowse = false;   // the focus goes to 参照
};

// False (after the message) when no frame has entries: the window closes.
bool FormH_Load(Document& d, FormHState& s);
void FormH_CmbFight_Click(const Document& d, FormHState& s);
void FormH_CmdSelect_Click(Document& d, FormHState& s);
void FormH_LstNo_Click(Document& d, FormHState& s);
void FormH_OptAll_Click(Document& d, FormHState& s, int index);
// One export; `today` names the dated folder.
void FormH_CmdOpen_Click(Document& d, FormHState& s, TemplateRun& run, const QDate& today);

// The exporters, after the template was opened and scanned.
void Cards_ExportAll(const Document& d, TemplateRun& run, const TextKeyIndex& toIndex);
void Cards_ExportDecided(
    const Document& d, TemplateRun& run, const TextKeyIndex& toIndex, const std::vector<ListEntry>& lstNo);
