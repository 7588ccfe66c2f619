// The final and placement-match items of the page pop-up menu: the block frame
// they are made for, and which of them show.
#pragma once

#include "model/Document.h"

#include <array>

// The placement levels of the 決定戦 items, in menu order.
constexpr std::array<int, 4> DecisionLevels{3, 5, 7, 12};

struct DecisionItemState {
    bool Visible = false;
    bool Enabled = false;
    bool Checked = false;   // the group already has a frame of this level
};

struct DecisionMenuState {
    bool Visible = false;                       // 決勝戦挿入 and the 決定戦挿入 submenu
    std::array<DecisionItemState, 4> Items{};   // by DecisionLevels
};

// The live block frame with more than one entry on page p or one of the two
// pages before it, searched from the current frame down; false when none (k
// unchanged).
bool Page_FindBlockWaku(const Document& d, int p, int& k);
// Prepares the final and placement items for page p.
void DecisionMenu_Set(const Document& d, int page, DecisionMenuState& m);
