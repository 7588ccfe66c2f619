// Result details: the bout-by-bout table of a match drawn as columns that line
// up from row to row, its column widths, and the circle around a winning score.
#pragma once

#include "render/Render.h"

#include <array>

// Column widths of a result detail, indexes 1..10 (0 unused): 1 and 2 the parts
// of the first side's player, 3 and 4 the two scores, 5 and 6 the parts of the
// second side's player, 10 the match-order label; 7 to 9 stay 0.
using DetailWidths = std::array<Single, 11>;

// The name of a player cut at the frame's delimiter: part 0 before the first
// delimiter, part 1 the rest with its delimiters (empty when there is none).
struct DetailNameParts {
    QString Part0;
    QString Part1;
    bool HasPart1 = false;
};
DetailNameParts Detail_SplitName(const QString& cell, const QString& delimiter);

// The rows of a detail text (every piece before the last "#%") and the cells of a row.
QStringList Detail_Rows(const QString& text);
QStringList Detail_Cells(const QString& row);

// Draws every live result detail of the page (or of the current frame for
// page -1), or writes it as HTML in mode "3".
void Details_Draw(Document& d, std::vector<TextItem>& list, int count, int page, DrawSurface& surface, HtmlLines* html,
    const QString& mode);

// Draws the winner circle around the text of rec (its box X, Y, W, H, font, text).
void Text_Circle(Document& d, DrawSurface& surface, const TextItem& rec);
