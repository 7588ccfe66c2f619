// Copying a frame's elements, entries and results to the current frame on the
// current page, shifted by the distance between the two frames.
#pragma once

#include "model/Document.h"

void Waku_CopyTexts(Document& d, std::vector<TextItem>& list, Integer src, Integer& count, Single dx, Single dy);
void Waku_CopyLines(Document& d, std::vector<LineItem>& list, Integer src, Integer& count, Single dx, Single dy);
void Waku_CopyEntries(Document& d, std::vector<EntryRec>& list, Integer src, Integer& count);
void Waku_CopyKekka(Document& d, std::vector<KekkaRec>& list, Integer src, Integer& count);
