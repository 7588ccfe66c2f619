// Purging records marked deleted (state "2") before a save: the purged lists
// close up and number their survivors 1..n; purging the match-number list also
// compacts the schedule table that its schedule texts refer to.
#pragma once

#include "model/Document.h"

// Purges the text lists 1, 2, 3, 5, 6, 7 and 9, the line lists 1, 2 and 4 and
// the pictures. TK, TG, TM/BT, ON and L5/BL keep their marked records.
void Items_PurgeDeleted(Document& d);
void Texts_Purge(Document& d, std::vector<TextItem>& list, Integer& count);
void Lines_Purge(std::vector<LineItem>& list, Integer& count);
void Pictures_Purge(Document& d);
// Keeps the schedule slots that live texts of the list refer to, numbered in
// list order, and points those texts at them; deleted texts lose their slot.
void ScheduleTable_Purge(Document& d, std::vector<TextItem>& list, Integer count);
