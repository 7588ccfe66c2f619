// Search highlight: a yellow box behind every live text of the current page
// that contains the search text, whatever the letter case.
#pragma once

#include "model/Document.h"
#include "platform/Surface.h"

// Marks the hits of the nine searched text lists (page numbers are not searched).
void Search_Highlight(Document& d, DrawSurface& surface, const QString& search);
// Marks the hits of one text list.
void Search_HighlightList(
    Document& d, DrawSurface& surface, int count, const std::vector<TextItem>& list, const QString& search);
