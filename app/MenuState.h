// Keeping the main window's page list, move buttons, zoom checks and frame
// buttons in step with the document.
#pragma once

#include "app/Form1State.h"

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

// The text that CommandButton_Enabled_Set shows when no frame is current.
extern const QString NoFrameStatusText;
