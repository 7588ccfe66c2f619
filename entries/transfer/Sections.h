// The sections of the current frame's bracket (its shown first-round and
// upper-round lines): the round with a given number of sections, and the
// balancing of a table of items over the sections of one round until each
// holds as many items as it joins rows. Nothing in the program calls them yet.
#pragma once

#include "model/Document.h"

#include <vector>

// One cell of the item table: mark ≠ 0 the item stands in the section,
// fixed ≠ 0 the cell takes no part in the balancing.
struct SectionCell {
    Integer Mark = 0;
    Integer Fixed = 0;
};

// The item table T(k, i), section k = 1..Sections, item i = 1..Items. A
// cell outside the table reads as empty and fixed and is never written.
struct SectionTable {
    int Sections = 0, Items = 0;
    std::vector<SectionCell> Cells;   // (k - 1) × Items + (i - 1)

    void Resize(int sections, int items);
    bool Has(int k, int i) const { return k >= 1 && k <= Sections && i >= 1 && i <= Items; }
    SectionCell Get(int k, int i) const;
    void Set(int k, int i, SectionCell c);
};

// The round in which the current frame has `count` sections: (round,
// sections), or (3, 1) when none fits.
void Sections_FindRound(const Document& d, Integer count, Integer& round, Integer& sections);
// Balances T over the sections of round R (R from N when N is 1 to 4); C
// comes back raised to the number of sections and to N.
void Sections_Balance(const Document& d, Integer N, SectionTable& T, Integer& C, Integer& R);
// As Sections_Balance, with the round chosen from N by the section sizes.
void Sections_BalanceAuto(const Document& d, Integer N, SectionTable& T);
