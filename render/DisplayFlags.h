// Display flags: the result elements of frames p..q are shown or hidden, and
// winner lines and boxes restyled, as each frame's display value says.
#pragma once

#include "model/Document.h"

#include <optional>

// Digit n (1..5) of a display value: -1 shows everything, 0 nothing, any other
// value is read as five decimal digits and digit n "1" shows.
bool ShowDigit_On(Integer showDigits, int n);

void Texts_ApplyShow(Document& d, std::vector<TextItem>& list, int count, int p, int q);
void LjItems_ApplyShow(Document& d, std::vector<LineItem>& list, int count, int p, int q);
void WinLines_ApplyStyle(Document& d, std::vector<LineItem>& list, int count, int p, int q);
void Boxes_ApplyStyle(Document& d, std::vector<LineItem>& list, int count, int p, int q);
void NameBoxes_ApplyStyle(Document& d, std::vector<LineItem>& list, int count, int p, int q);

// Whether a page has a background (a coloured live frame or a background
// picture, "W") or a picture ("P"); pictures count whatever their state.
bool Page_HasPicture(const Document& d, int page, const QString& kind);
// The first winner text (not deleted) of the box's frame linked to the box's
// first row; nullopt when none.
std::optional<int> Box_FindText(const Document& d, const LineItem& box);
