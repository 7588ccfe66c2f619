// Filling a final-match frame from the blocks of its group: the qualifying
// rounds, the qualifiers in a fixed order, their rows and results copied into
// the final frame, and the final frame's own results renumbered when its
// number of rounds changed.
#pragma once

#include "model/Document.h"

#include <QString>
#include <QStringList>
#include <vector>

// The first and last qualifying rounds of the group of final frame record f
// (both 0 when none qualifies or f has no entries).
void WakuGroup_QualifyingRounds(const Document& d, const WakuRec& f, Integer& first, Integer& last);

// The qualifiers of final frame p at round q: "frame,row" per qualifier,
// block frame by block frame, each by the lowest row its line covers.
void WakuGroup_Qualifiers(const Document& d, int p, int q, QStringList& list);

// map[i] = the position in the qualifier list at round first of the entry
// that stood at position i of the list at round oldFirst (0 when it left).
// Empty when oldFirst is 0.
void FinalKekka_PositionMap(const Document& d, int p, int first, int oldFirst, std::vector<Integer>& map);

// Adjusts the entry rows of final frame p's own results (rounds above the
// copied span) after its round count changed by delta.
void FinalKekka_Renumber(Document& d, int p, int first, int oldFirst, int last, int delta);

// Fills final frame p's rows and copied results from its qualifiers, marks its
// winner lines and scores again, styles its name boxes and lays it out again.
// prev is the frame's record before the change (Page 0: a new frame).
void FinalWaku_LinkEntries(Document& d, int p, const WakuRec& prev);

// The name text of column col (NI..NO) in a row of a frame, or null.
TextItem* nameText(Document& d, int f, int row, int col);
// Its text, "" when the row has none.
QString textOf(Document& d, int f, int row, int col);
// Copies the entrant of row w of frame f into row `row` of frame p: number (only
// with a name), name, affiliation (in parentheses, or blank when not shown),
// other text and team members. Returns the name.
QString Row_CopyEntrant(Document& d, int p, int row, int f, int w, bool showAff);

// Writes the heading comment of a final or placement frame f into t (a new
// comment when t is null): the text and link given, in the name font,
// measured, standing on the frame's top edge. Null at the list limit.
TextItem* WakuHeading_Put(Document& d, TextItem* t, int f, const QString& text, Integer link);
