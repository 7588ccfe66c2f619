// Seed placement order: the row of each seed in a knockout bracket of n
// entries, with the best seeds meeting as late as possible and taking the byes.
#pragma once

#include "model/Records.h"
#include <QString>
#include <vector>

// Fills order(1..M) (M = n for a power of two, else twice the bracket base)
// with order(k) = the row 1..n of seed k for k = 1..n. priority "1" regroups
// the preliminary matches (match order first); any other value places by seed.
// n of 0 or 1 gives order(1) = 1; n above 2048 empties order and returns false.
bool Sheed_Order(int n, std::vector<Integer>& order, const QString& priority);
