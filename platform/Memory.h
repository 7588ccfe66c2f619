// How the process's memory allocator treats freed memory.
#pragma once

// Tells the C library's allocator to keep freed memory for reuse instead of
// handing it back to the system at once. Every edit of a large bracket
// rebuilds lists of several megabytes (names, boxes, lines, the undo
// snapshot); memory handed back has to be faulted in afresh by the next edit,
// which costs more than building the lists. It also makes room at the top of
// the heap that the system may back with huge pages, so those lists are
// faulted in a few large pages at a time. The figures: no trim below 256 MB,
// no separate mapping below 32 MB, and 64 MB of room at the top of the heap
// marked for transparent huge pages (where the system allows them on
// request). Called once, first thing in
// main() (the program and the benchmark program); does nothing where the
// allocator has no such settings.
void Memory_KeepFreedForReuse();
