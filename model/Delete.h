// Deleting elements, entries, results and whole frames: removal closes a list
// up and numbers the survivors 1..n again; frame deletion also renumbers every
// record that names a frame. Schedule clearing only marks records deleted.
#pragma once

#include "model/Document.h"
#include <QString>
#include <vector>

// New number of each old frame, indexed by the old frame number. The map that
// Waku_Delete hands back names every surviving frame (0 = deleted); a map given
// to Waku_RemapIds may hold 0 for "unchanged". Operations that renumber frames
// hand one back so that callers can re-resolve the frame numbers they hold.
using WakuMap = std::vector<Integer>;

// Frame f after the renumbering of Waku_Delete: its new number, 0 when it was
// deleted, f itself when the map is empty (nothing was renumbered) or f lies
// outside it.
Integer WakuMap_Apply(const WakuMap& map, Integer f);

// The numeric pieces of a comma list of frame numbers ("2,5,6"); a piece that
// is not a number (the empty piece of a trailing comma included) is left out.
std::vector<double> WakuList_Numbers(const QString& frames);
bool WakuList_Contains(const std::vector<double>& numbers, int frame);

// ---- removal family: records go, the list closes up, survivors become 1..n ----
void Texts_DeleteByWaku(std::vector<TextItem>& list, Integer& count, const QString& frames);
void Lines_DeleteByWaku(std::vector<LineItem>& list, Integer& count, const QString& frames);
void Pictures_DeleteByWaku(std::vector<PictureItem>& list, Integer& count, const QString& frames);
void Entries_DeleteByWaku(Document& d, const QString& frames);
void Kekka_DeleteByWaku(Document& d, const QString& frames);
void Texts_DeleteOnPage(std::vector<TextItem>& list, Integer& count, Integer page);
void Texts_DeleteByMatch(Integer frame, Integer round, std::vector<TextItem>& list, Integer& count);
void Kekka_Delete(Document& d, Integer frame, Integer round);

// ---- composite and frame operations ----
// Clears, for the listed frames, the lists a kind list names ("N,O", "L", "TO").
// A list closed up this way forgets a text copied out of it (model/CopyBuffer.h).
void Items_DeleteByKind(Document& d, const QString& kinds, const QString& frames);
// Removes every element of the listed frames; the frames stay. Advancing-team
// texts (TK) are kept: a final frame relies on them.
void Waku_DeleteItems(Document& d, const QString& frames, bool keepResults);
// Deletes the listed frames with their elements and closes the frame arrays
// up. Returns the frame map of the renumbering (empty when nothing changed).
WakuMap Waku_Delete(Document& d, const QString& frames);
// Rewrites the frame number of every element, entry and result through a map.
void Waku_RemapIds(Document& d, const WakuMap& map);
void Texts_RemapWaku(std::vector<TextItem>& list, Integer count, const WakuMap& map);
void Lines_RemapWaku(std::vector<LineItem>& list, Integer count, const WakuMap& map);
void Pictures_RemapWaku(std::vector<PictureItem>& list, Integer count, const WakuMap& map);
void Entries_RemapWaku(Document& d, const WakuMap& map);
void Kekka_RemapWaku(Document& d, const WakuMap& map);

void Waku_Reset(Document& d, Integer w);
void Waku_ClearEntryCount(Document& d, const QString& frames);
bool Waku_HasComments(const Document& d, Integer first, Integer last);
QString Page_WakuList(const Document& d, Integer page);
// Marks deleted the schedule elements (TY, BT, BL) of the frames first..last.
void Schedule_DeleteItems(Document& d, Integer first, Integer last);
