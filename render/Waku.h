// Frame and name-column drawing: the number, name, affiliation and other texts
// of the frames on a page, and the advancing-team texts, cut into pieces at
// parentheses, lines and the frame's name separator.
#pragma once

#include "render/Render.h"

#include <array>

// Draws the name texts of the listed frames: all numbers, then all names,
// all affiliations and all other texts; mode "3" writes HTML lines instead.
void Waku_Draw(
    Document& d, DrawSurface& surface, const std::vector<Integer>& frames, HtmlLines* html, const QString& mode);

// Draws the advancing-team texts of the page (page -1: of the current frame).
void AdvanceTexts_Draw(Document& d, std::vector<TextItem>& list, int count, int page, DrawSurface& surface,
    HtmlLines* html, const QString& mode);

// Cuts a name or advancing-team text into pieces in drawing order: opening
// parenthesis, the parts of each line with their separators, closing
// parenthesis. The element's font must be selected on the surface and its
// text be in its final form. sizes are the column's three sub-column sizes.
std::vector<TextItem> NameText_Pieces(
    const Document& d, const TextItem& e, int frame, MeasureSurface& surface, const std::array<Single, 3>& sizes);
