// Numbering the matches of a selected area of the current frame: the group
// pop-ups' 試合番号 asks for a start label such as A1 and numbers every match
// whose bracket lines lie in the group's outline, round by round from the
// lowest round, replacing the match-number and schedule texts in the area.
#pragma once

#include "shell/Form1State.h"
#include "model/Document.h"

#include <QString>
#include <vector>

// A start label split into its prefix and its first number.
struct NumberLabel {
    QString Prefix;
    Integer Start = 1;
};

// 試合番号's reading of a label: the prefix runs to the last character that
// is not a digit (half- or full-width); the number after it, 1 when there
// is none or it does not fit.
NumberLabel MatchNo_SplitLabel(const QString& answer);

// The command: proposes the text of the selected match number with the
// smallest element number, asks for the start label and numbers the area.
// False when nothing changed (empty answer, Cancel, or the proposal itself).
bool MatchNoDialog(Document& d, Form1State& main);

// Numbers the matches of the current frame in the area of d.View.Grp from
// number on (advanced past the last number given), behind prefix. Texts in
// the area are marked deleted first. No redraw, no snapshot.
void MatchNo_Assign(Document& d, Integer& number, const QString& prefix);

// Copies of every first-round line (L1) not deleted, from index 1 (index 0
// is an empty record).
void Lines_CopyFirstRound(const Document& d, std::vector<LineItem>& lines);
