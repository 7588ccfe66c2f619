#include "schedule/ScheduleTable.h"

Integer ScheduleTable_Append(Document& d, const ScheduleSlot& slot)
{
    ScheduleSlot* s = List_Append(d.ScheduleTable, d.Counts.ScheduleCount);
    if (!s) return 0;
    *s = slot;
    return d.Counts.ScheduleCount;
}
