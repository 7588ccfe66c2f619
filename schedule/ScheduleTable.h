// The schedule slots that the schedule texts (TY) refer to by their schedule
// index; not stored in the tournament file.
#pragma once

#include "model/Document.h"

// Appends a slot to d.ScheduleTable and returns its number (1..), or 0 when
// the table is full (nothing changed).
Integer ScheduleTable_Append(Document& d, const ScheduleSlot& slot);
