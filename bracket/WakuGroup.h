// Queries over a frame group: the frames of one bracket spread over pages
// (block frames, final-match frame, placement-match frames) that share a
// group id.
#pragma once

#include "model/Document.h"

// Level key that stands for every placement-match level (above 1).
constexpr int LevelPlacement = 99;

// The pages frame k's group's block frames run over: highest page − lowest
// page + 1 over the live (not deleted) level-0 frames with entries that carry
// k's group id; 0 when there is none.
Integer WakuGroup_PageSpan(const Document& d, int k);

// The sum of the entry counts of the live frames of frame k's group whose level
// matches key (99: any level above 1). Frame k outside the list means group 0.
Integer WakuGroup_EntryCount(const Document& d, int k, int key);

// The first live frame of frame k's group whose level matches key (99: any
// level above 1) and that has entries; 0 when there is none.
Integer WakuGroup_Find(const Document& d, int k, int key);
