// The basic settings of a frame group (the window Form2): what the window
// loads, the rules between its controls, the checks of OK and the sequence
// that creates or redraws the group. The controls are plain data here; the
// window copies them onto its widgets.
#pragma once

#include "model/BlockTable.h"
#include "model/Document.h"

#include <QString>

struct BasicSettings {
    // ---- controls ----
    QString Caption;
    QString Label2;   // "(limit)まで"
    QString TxtEntry;
    QString TxtFight;
    bool TxtFightEnabled = true;
    QString LblFightMax;
    int CmbPair = 0;   // blocks across shown; 0 none
    bool CmbPairEnabled = false;
    int CmbPage = 0;   // pages shown; 0 none
    int Optype = 0;    // 1..4 shape option chosen
    int Opt重視 = 0;   // 0 seeds first, 1 match order first
    bool Opt重視Enabled = true;
    int OptAuto = 1;   // 1 names and lines, 2 names only
    int OptNew = 0;    // 0 新規, 1 再描画
    bool OptNewEnabled[2] = {false, false};
    bool CmdGyosuEnabled = false;
    QString Focus;   // control given the focus last ("TxtEntry", ...)

    // ---- the window's own state ----
    int sp = 0, ep = 0, ee = 0;   // first and last block frame at load; last after OK
    int Limit = 0;                // entry limit
    BlockTableT BlockCopy;        // GroupBlockTable as loaded
};

// The outcome of loading the window.
enum class Form2LoadResult { Loaded, Refused, ShowFormA };

// Loads the window for the current frame's group. Refused: no current frame
// (after the message). ShowFormA: the current frame is a final or placement
// frame, whose type window opens instead.
Form2LoadResult Form2_Load(Document& d, BasicSettings& s);

// Handlers of the controls.
void Form2_Optype_MouseUp(Document& d, BasicSettings& s, int index);
void Form2_CmbPair_Click(Document& d, BasicSettings& s, int pairs);
void Form2_CmbPage_Click(Document& d, BasicSettings& s, int pages);
// The entry field's text changed (typed, pasted or cut): the work record follows it.
void Form2_TxtEntry_Changed(Document& d, BasicSettings& s, const QString& text);
void Form2_Opt重視_Click(Document& d, BasicSettings& s, int index);
void Form2_OptAuto_Click(Document& d, BasicSettings& s, int index);
void Form2_OptNew_Click(Document& d, BasicSettings& s, int index);
// After the rows-per-block window closed: a changed block table forces 新規.
void Form2_AfterGyosu(Document& d, BasicSettings& s);

// The checks of OK, in their order; each shows its message when it fails.
bool Entries_Check(Document& d, BasicSettings& s);
bool Rounds_Check(Document& d, BasicSettings& s);
bool PaperWidth_Check(Document& d, BasicSettings& s);

// OK: checks, then creates or redraws the group, redraws the page and records
// one undo snapshot. True when the window is to close. When a step after the
// clearing of the group fails, the document is put back as it was before OK
// and the user is told; the window then stays open.
bool Form2_CmdOK(Document& d, BasicSettings& s);

// Helpers of the window.
void Group_CopyTables(Document& d, int first, int last);
bool Group_HasLines(const Document& d, int first, int last);
bool Group_HasNames(const Document& d, int first, int last);
bool BlockTable_Changed(const Document& d, const BasicSettings& s);
void Pages_Auto(Document& d, BasicSettings& s);
void MaxRounds_Show(Document& d, BasicSettings& s);
void OptNew_Init(Document& d, BasicSettings& s);
void NewRedraw_Update(Document& d, BasicSettings& s);
void OptAuto_Sync(Document& d, BasicSettings& s);
// The redraw of the bracket lines of a rebuilt group: reuses the lines the
// user has, moved to the new layout; rebuilds the winner texts.
void Lines_Redraw(Document& d, int first, int lastBefore, int lastAfter);
