// One font size for all name texts of a range of frames: the largest whole
// size, not above the current name font's, at which the longest name row and
// the name with the most lines fit one name cell of the first frame.
#pragma once

#include "model/Document.h"
#include "platform/Measure.h"

#include <QString>

// Gives the name texts of frames p..q the fitted name font (nothing changes
// when it is the current frame's name font already).
void Font_AutoNames(Document& d, int p, int q);
// The largest whole size from the start size down at which longest row R and
// most lines M fit frame w's name cell; the whole start size when none fits.
// The surface's font size is put back (as a whole number).
int Font_FitNames(const Document& d, int w, int longest, int lines, Single start, MeasureSurface& surface);
// The length of the longest non-empty line; lines gets the non-empty lines
// (a carriage return also breaks a line).
int Text_LongestLine(const QString& text, int& lines);
