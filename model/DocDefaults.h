// The defaults of a fresh document as the main window's start-up builds them:
// counts, page setup, font table and the interned default styles.
#pragma once

#include "model/Document.h"

// The program's file version, Major * 100 + Minor * 10 + Revision.
constexpr Integer ProgramFileVersion = 510;

// The page setup of a new document: A4 portrait, margins 15 mm.
constexpr Single A4WidthTwips = 11904;
constexpr Single A4HeightTwips = 16836;
constexpr Integer PaperCodeA4 = 9;
PageSetupRec PageSetup_Default();

// Border colour and width (pixels) of the main window's template line: what
// the default line styles take when the settings leave them unset.
constexpr Long TemplateLineColor = 0;
constexpr Integer TemplateLineWidth = 1;

// Empties every stored list and derived table of d and gives it the defaults of
// a fresh document: page count 1, zoom 100, results shared, KTKakko 0,
// KTSheed -1, A4 portrait page setup, the default font table with CatStyle(n) = n,
// and the default line and box styles (as the settings left them) interned,
// NormalLine first. Settings, hooks, view and measuring surface are kept.
// The start-up then lays its stored page setup over PageSetup when valid,
// creates frame 1 on page 1 (Waku_New) and records the first undo snapshot.
void Doc_InitDefaults(Document& d);
