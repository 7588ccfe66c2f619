// Queries over a frame group: the frames of one bracket spread over pages
// (block frames, final-match frame, placement-match frames) that share a
// group id.
#pragma once

#include "model/Document.h"

// The pages frame k's group's block frames run over: highest page − lowest
// page + 1 over the live (not deleted) level-0 frames with entries that carry
// k's group id; 0 when there is none.
Integer WakuGroup_PageSpan(const Document& d, int k);
