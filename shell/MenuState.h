// Keeping the main window's page list, move buttons, zoom checks and frame
// buttons in step with the document.
#pragma once

#include "shell/Form1State.h"

struct Document;

// Refills the page list with count entries "i/count" and shows page.
void CmbPageListSet(Form1State& s, int count, int page);
// Enables the first/back/next/last buttons for page.
void CmbMoveEnabledSet(const Document& d, Form1State& s, int page);
// Checks the zoom item of zoom and unchecks the others (none for a zoom the
// menu does not hold).
void RateMenu_Set(Form1State& s, int zoom);
// The frame buttons and menus for the current frame.
void CommandButton_Enabled_Set(const Document& d, Form1State& s);

// The menu checks and captions of the current frame. Without a current
// frame the first frame becomes current; without any frame nothing is
// selected and the frame menus are left as they were.
void Form_Change_by_Waku(Document& d, Form1State& s);
// The schedule and match-number display items for frame w: enabled when the
// frame has a live text of the kind, checked when one is shown; the checks
// are stored in the frame.
void 試合進行と順番EnabledSet(Document& d, Form1State& s, Integer w);
// The result display code of the display items: -1 all, else
// 1000 advancing teams + 100 winner lines + 10 scores + 1 details.
Integer ShowFlags_Get(const Form1State& s);
// The merge menu: its item enabled while match numbers, schedules or words exist.
void 文字統合_Click(const Document& d, Form1State& s);

// The text that CommandButton_Enabled_Set shows when no frame is current.
extern const QString NoFrameStatusText;
