#include "engine/core/free_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace FreeMemory {

void MapLargeBlocksApart() {
#if defined(__GLIBC__)
    // The allocator starts at 128 KiB and raises the size as large blocks are freed; set, it stays put. Below 128 KiB
    // lie a street's many middle-sized arrays, which would otherwise outlive it as holes in the heap.
    constexpr int LargeBlock = 32 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
#endif
}

void GiveBack() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace FreeMemory
