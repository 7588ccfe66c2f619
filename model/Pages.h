// Page moves, removal of pages not in use and round shifts: keep the page and
// round numbers of frames, elements and results right after bulk changes.
#pragma once

#include "model/Document.h"

// New number of each old page, indexed by the old page number; 0 = unchanged.
using PageMap = std::vector<Integer>;

// Moves frame w and every element of it (any state) to page p.
void Waku_SetPage(Document& d, Integer w, Integer p);
void Texts_SetPage(std::vector<TextItem>& list, Integer count, Integer w, Integer p);
void Lines_SetPage(std::vector<LineItem>& list, Integer count, Integer w, Integer p);
void Pictures_SetPage(std::vector<PictureItem>& list, Integer count, Integer w, Integer p);

// Removes the pages that are not in use and closes the others up. Elements
// left on a removed page are marked deleted, so that none of them shows up on
// the page that takes its number. Returns the page map (empty when no page
// was renumbered).
PageMap Pages_RemoveEmpty(Document& d);
// Rewrites the page of every frame and element through the map.
void Pages_Renumber(Document& d, const PageMap& map);
void Texts_RenumberPages(std::vector<TextItem>& list, Integer count, const PageMap& map);
void Lines_RenumberPages(std::vector<LineItem>& list, Integer count, const PageMap& map);
void Pictures_RenumberPages(std::vector<PictureItem>& list, Integer count, const PageMap& map);
void Waku_RenumberPages(std::vector<WakuRec>& list, Integer count, const PageMap& map);

// Adds delta to the round of frame w's texts in one list; texts that leave
// 1..rounds left + 1 are marked deleted.
void Texts_ShiftMatchNo(Document& d, std::vector<TextItem>& list, Integer count, Integer w, Integer delta);
// Adds delta to the round of frame w's results (nothing is removed).
void Kekka_ShiftMatchNo(std::vector<KekkaRec>& list, Integer count, Integer w, Integer delta);
