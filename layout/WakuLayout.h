// Frame layout: the round count, pitches and centre line of a frame and its
// plane of the bracket coordinate table (name-area edge and round levels).
#pragma once

#include "model/Document.h"

#include <vector>

// Lays frame p out from its settings, name texts and winner texts; a frame
// without entries is left as it is. With a fixed round pitch the pitch is
// rescaled by the frame's size against d.WakuBackup.
void Waku_Layout(Document& d, int p);
// The same with frame p's live name texts (state "0", in list order) gathered
// by the caller.
void Waku_Layout(Document& d, int p, const std::vector<int>& names);

// Lays every frame out, frame by frame as Waku_Layout does, with the name
// texts gathered for all frames in one pass.
void Waku_LayoutEvery(Document& d);

// The number of rounds frame p's bracket spans (its blocks across included).
int Waku_RoundCount(const WakuRec& w);
