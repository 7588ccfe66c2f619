// Creating frames: a new frame on a page takes its rectangle from the page or
// the frame marker, its options from the settings or the latest ordinary frame,
// and an empty plane in the block and coordinate tables.
#pragma once

#include "model/Delete.h"

// Appends a frame on `page` and makes it the current frame. Returns false
// (nothing added) at the frame limit.
bool Waku_New(Document& d, Integer page, WakuMap* renumbered = nullptr);
// Appends a frame on `page`; `frame` receives its number (0 when refused at
// the frame limit). The empty frames of the current page are removed first:
// the frames above them are renumbered, which `renumbered` reports (CurWaku
// and PrevWaku follow it; a removed current frame leaves CurWaku 0).
bool Waku_Add(Document& d, Integer page, Integer& frame, WakuMap* renumbered = nullptr);
// Removes the frames of the current page that have no entries and no comment.
// Returns the frame map of the renumbering (empty when nothing was removed).
WakuMap Page_DeleteEmptyWaku(Document& d);
