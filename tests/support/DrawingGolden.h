// Test helper: what the chart draws as readable text, one drawing operation a
// line (kind, places, pen width and style, colour, font, text), and its
// comparison with a golden file under tests/data/. With QX_UPDATE_GOLDEN=1 in
// the environment the golden file is written instead of compared.
#pragma once

#include "model/Document.h"
#include "platform/RecordingSurface.h"

#include <QString>
#include <QStringList>
#include <vector>

// One recorded operation as one line: "line 1200,3400 1200,3800 w1 s0 c000000",
// "text 1500,3300 \"山田\" ＭＳ 明朝 10.5 B c000000" … Places are in twips with
// at most two decimals.
QString DrawOp_Line(const DrawOp& o);
QStringList DrawOps_Lines(const std::vector<DrawOp>& ops);

// Every page of the document as the page picture draws it ("page n" before
// each), measured with the fixed-metric measurer.
QStringList Chart_ScreenLines(Document& d);
// The print job of the print settings onto a recording printer of twipsPerPixel.
QStringList Chart_PrintLines(Document& d, double twipsPerPixel);

// True while QX_UPDATE_GOLDEN=1: goldens are written, not compared.
bool Golden_Updating();

// Compares lines with the golden file tests/data/<relative> (its first line
// "# <title>"), or writes it while updating. A difference adds a test failure
// naming the step, the file, the first line that differs with both texts and
// how many lines differ; the whole drawing is then written beside the
// temporary folder's copy named in the message, for a diff.
void Golden_Check(const QString& title, const QString& relative, const QStringList& lines);
