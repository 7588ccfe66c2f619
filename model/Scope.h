// Scope questions (all frames / the current frame, all pages / the page shown,
// the whole frame group / the current frame) and the frame-group queries.
#pragma once

#include "model/Document.h"

#include <vector>

// Answer codes of the questions, as the message box gives them.
constexpr Integer ScopeYes = 6;
constexpr Integer ScopeNo = 7;
constexpr Integer ScopeCancel = 2;

void Scope_AskWaku(Document& d, Integer& answer, Integer& first, Integer& last, const QString& verb);
void Scope_AskPage(Document& d, Integer& answer, Integer& first, Integer& last, const QString& verb);
void Scope_AskGroup(Document& d, Integer& answer, Integer& first, Integer& last, const QString& verb);

// Frames of frame k's group whose level fits key (99 any, 98 placement
// matches 2..97, up to 97 that level): their number; first and last of them.
Integer WakuGroup_Range(const Document& d, Integer k, Integer& first, Integer& last, Integer key);
// The frames WakuGroup_Range counts, in number order.
std::vector<Integer> WakuGroup_Frames(const Document& d, Integer k, Integer key);
// The frames a group scope question answered with first..last stands for:
// the current frame alone, or its group's frames at its level (frames of
// other groups lying between them and deleted frames left out).
std::vector<Integer> Scope_GroupFrames(const Document& d, Integer first, Integer last);
// Highest step count of the shown bracket lines of the frames first..last of
// k's group at k's level.
Integer WakuGroup_MaxRound(const Document& d, Integer k);
// Gives the lines at the outer rows of each winner box of a two-sided frame
// the kind code `code`.
void Waku_BoxSlots(Document& d, Integer f, const QString& code);
