// Resolving a point on the page to a match slot of the current frame's
// bracket or to a winner box of the current page, and re-attaching the texts
// of a frame to their slots after the frame changed.
#pragma once

#include "model/Document.h"

// The result of a slot or box hit test.
struct SlotHit {
    Long Line = 0;        // upper line of the hit match in LnItem, or the box in BvItem; 0 nothing
    Integer Round = 0;    // the upper line's round; for a box the frame's round count + 1
    Integer PairNo = 0;   // pair (block) number of the slot
    QString Side;         // "L" or "R"; "" when nothing was hit
    Integer Row = 0;      // first row of the hit line's or box's row list
};

// Tolerance on the names' side of a round's band, in twips.
constexpr Single SlotTolerance = 200.0f;

// The match slot of the current frame under (x, y): the last round pitch of a
// match's two lines before they meet, between the two lines, with 200 twips
// of tolerance on the names' side.
SlotHit Slot_HitTest(const Document& d, Single x, Single y);
// The same against the bracket of frame w.
SlotHit Slot_HitTestWaku(const Document& d, Single x, Single y, int w);

// The first winner box of the current page whose band around its bottom edge
// (200 twips above to 400 below, 200 beyond each side) holds (x, y).
SlotHit Box_HitTest(const Document& d, Single x, Single y);
// The same over the winner boxes of the page, a hit giving frame w's round count + 1.
SlotHit Box_HitTestOn(const Document& d, Single x, Single y, int page, int w);

// Re-attaches every text of the list (items 1..count) of frame w, whatever its
// state: relative texts follow the frame's rectangle from d.WakuBackup, texts
// with a round and a row are anchored again, the others snap to the slot under
// the middle of their top edge.
void Texts_Reattach(Document& d, int count, int w, std::vector<TextItem>& list);

// Blanks the relative flag of every text of the list of frame w, so that the
// next re-attachment places it by its slot.
void Texts_ClearRelative(Document& d, int count, int w, std::vector<TextItem>& list);

// Attaches t to the slot of its own frame under (x, y) (of the current frame
// when t names no frame), or, in a two-sided frame when no slot is there, to
// the winner box of its frame's page under it; then measures and anchors it.
// Nothing is hit: t stays as it was.
void Text_SnapToSlot(Document& d, TextItem& t, Single x, Single y);
