#include "engine/core/free_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace FreeMemory {

void MapLargeBlocksApart() {
#if defined(__GLIBC__)
    // The allocator starts at 128 KiB and raises the size as large blocks are freed; set, it stays put, and a street's
    // many middle-sized arrays above it do not outlive the street as holes in the heap. It stays above the blocks of
    // just over 64 KiB that the software renderer's driver takes and frees dozens of times a frame for its bins:
    // mapped apart, each would be faulted in afresh every time, at about a third of the frame's cost.
    constexpr int LargeBlock = 66 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
#endif
}

void GiveBack() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace FreeMemory
