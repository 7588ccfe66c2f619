// Whether a process of this machine still runs, for files that record their
// owner (undo folders, the shared results' lock file): the process id and,
// where the system tells it, the moment the process started, so that an id
// taken again by a later process does not count as the owner.
#pragma once

#include <QtGlobal>

// This process's id.
qint64 Process_Id();
// The start of process pid in the system's clock ticks since boot; 0 when
// unknown (no such process, or a system that does not tell).
quint64 Process_StartTicks(qint64 pid);
// True while process pid runs (also when it belongs to another user); with
// startTicks not 0, only when it is still the process that started then.
bool Process_Running(qint64 pid, quint64 startTicks = 0);
