// The result window's file commands that move results out and in: every
// result and detail of the tournament exported to a pair of files X.csv and
// X.ssv (the shared files' formats) and such a pair imported again.
#pragma once

#include "platform/Prompts.h"
#include "results/ResultGrid.h"

// The pair of a chosen name: a final ".csv" (any case) becomes ".ssv" for the
// details; a name without it gets ".csv" first. The two never coincide.
void ExportPair_Paths(const QString& chosen, QString& csv, QString& ssv);
// The details file beside a results file picked for import.
QString ImportDetail_Path(const QString& csv);

// The save or open dialog of the window's csv files ("csv|*.csv") under the
// command's title, starting from the remembered path, else from the
// tournament file.
FileDialogRequest Form8_CsvDialog(const Document& d, const QString& remembered, const QString& title);

// The records the export writes: the document's with the round shown replaced
// by the grid's, sorted by frame, round, pair number and row. The document
// is not changed.
std::vector<KekkaRec> Export_Records(const Document& d, const Form8State& s);

// ファイル > 全データエクスポート.
void Form8_全データエクスポート(Document& d, Form8State& s);
// ファイル > 全データインポート.
void Form8_全データインポート(Document& d, Form8State& s);
