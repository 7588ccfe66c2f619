// The spacing of a frame's schedule texts beyond its match spacing (設定 >
// 位置調整 > 進行予定), so that they can stand clear of the match numbers
// anchored at the same match. It lives in the first four of the frame
// record's reserved bytes (a Single in twips, little-endian), which files
// that do not use it hold as zero: the schedule texts then stand where the
// match numbers do.
#pragma once

#include "model/Records.h"

// The frame's schedule spacing in twips: 0 unless the bytes hold a number
// from 0 to the largest spacing the window takes.
Single Waku_ScheduleGap(const WakuRec& w);
// Stores the schedule spacing (twips); a value outside that range stores 0.
void Waku_SetScheduleGap(WakuRec& w, Single twips);
