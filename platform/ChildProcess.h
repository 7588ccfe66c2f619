// Processes the program starts and keeps (the reader program, LibreOffice and
// its bridge): each in a process group of its own, with no core file, ended
// by the system when the program ends, even when the program is killed (a
// parent-death signal, set in the child before it runs), optionally with
// limits on its address space and processor time.
#pragma once

class QProcess;

struct ChildLimits {
    int MemoryMb = 0;     // address space; 0: no limit
    int CpuSeconds = 0;   // 0: no limit
};

// Call before QProcess::start.
void ChildProcess_Keep(QProcess& p, const ChildLimits& limits = ChildLimits{});
// Ends the started process and everything in its process group at once
// (by the group's id, which is the process's own), then reaps it.
void ChildProcess_KillGroup(QProcess& p);
// The state letter of a running process (/proc/<pid>/stat: 'R', 'S', 'T' for
// stopped, 'Z' for ended but not reaped...), 0 when there is no such process.
char ChildProcess_State(long long pid);
// The processor time the process has used so far, in clock ticks; -1 when
// there is no such process.
long long ChildProcess_CpuTicks(long long pid);
