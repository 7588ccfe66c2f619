// Ordering the match results before the full export: by frame, round, pair
// number and entry row, compared as one zero-padded key text.
#pragma once

#include "model/Document.h"

// The key of a result: frame "0000", round "00", pair "0000", entry row "00000".
QString Kekka_SortKey(const KekkaRec& k);

// Sorts KekkaList 1..KekkaCount in place by key, with the exchange rule that
// fixes where records of equal keys end.
void Kekka_Sort(Document& d);

// The same order for a copy of result records 1..count (element 0 unused),
// records of equal keys keeping their order.
void Kekka_SortList(std::vector<KekkaRec>& list, int count);
