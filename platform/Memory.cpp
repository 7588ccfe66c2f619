#include "platform/Memory.h"

#include <cstdlib>   // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <cstdint>
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace {

#if defined(__GLIBC__)
// Room made at the top of the heap at start; below the mapping threshold, so it
// comes from the heap and stays there once freed.
constexpr size_t HeapRoom = 64 * 1024 * 1024;
// The size of a huge page on the machines the program runs on.
constexpr uintptr_t HugePage = 2 * 1024 * 1024;

// Grows the heap by HeapRoom and asks the system to back its whole huge-page
// sized pieces with huge pages where it allows that for asking regions
// (transparent huge pages in "madvise" or "always" mode). The block is freed
// at once: the allocator keeps it as free room at the top of the heap, and the
// lists built next are carved from it. A 2048-entry bracket's lists then take
// a few page faults instead of a couple of thousand; nothing changes where the
// system refuses.
void backHeapWithHugePages()
{
    void* block = std::malloc(HeapRoom);
    if (!block) return;
    const auto from = (reinterpret_cast<uintptr_t>(block) + HugePage - 1) & ~(HugePage - 1);
    const auto to = (reinterpret_cast<uintptr_t>(block) + HeapRoom) & ~(HugePage - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    std::free(block);
}
#endif

}   // namespace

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
    backHeapWithHugePages();
#endif
}
