// The schedule window's OK: the settings stored in the current frame or its
// whole group, the old schedule of those frames replaced by the schedule
// texts of the assignment, and date texts with division lines when the
// schedule spans several dates; one undo snapshot covers it all.
#pragma once

#include "shell/Form1State.h"
#include "model/Document.h"
#include "schedule/ScheduleLists.h"

extern const QString MsgScheduleListsEmpty;   // the three-line message of OK with an empty list
extern const QString MsgScheduleUnpaired;     // "試合場所と時間が対応していません"
extern const QString ScheduleUndoCaption;     // "試合開始時刻自動設定"

// Normalises the list texts: CR LF to LF, a last control character dropped,
// doubled line feeds joined.
QString Schedule_NormaliseList(const QString& text);

// OK. The lists are normalised and written back first; an empty list, lists
// that do not pair up or Cancel at the scope question change nothing in the
// document (false). main gets the ticked and enabled 試合進行予定を表示.
bool FormU_CmdOK(Document& d, Form1State& main, FormUState& s);
