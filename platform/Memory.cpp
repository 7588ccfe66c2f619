#include "platform/Memory.h"

#include <cstdlib> // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void Memory_KeepFreedForReuse()
{
#if defined(__GLIBC__)
    // Free memory at the top of the heap goes back to the system only above
    // 256 MB (default: 128 kB, raised only as large mapped blocks are freed).
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    // Blocks below 32 MB come from the heap, so they are reused once freed;
    // the default maps each block above 128 kB (up to 32 MB as the threshold
    // adapts) separately and unmaps it when it is freed.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    // The heap grows 16 MB beyond each request, so a growing list does not
    // ask the system for more memory at every step.
    mallopt(M_TOP_PAD, 16 * 1024 * 1024);
#endif
}
