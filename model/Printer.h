// Printer capture and selection: copying the current printer's settings into
// a page header record, and making a record's printer current with its paper,
// orientation, bin and quality.
#pragma once

#include "model/Document.h"

// Copies the current printer's name, bin, orientation, paper code and size
// (twips, as the printer reports them for its orientation) into rec. The
// quality and the margins keep their values. Nothing changes without a printer.
void Printer_Capture(const Document& d, PageSetupRec& rec);

// Makes rec's printer current (exact name; an unknown name leaves the current
// printer) and gives it rec's bin, orientation, paper and quality, each only
// when it differs and is set; a user-defined paper takes rec's sides by
// orientation. Nothing happens while d.HasPrinter is 0.
void Printer_SelectByName(const Document& d, const PageSetupRec& rec);
