#include "engine/core/free_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace FreeMemory {

void MapLargeBlocksApart() {
#if defined(__GLIBC__)
    // The allocator's own starting size. Setting it keeps it there, where a freed block would otherwise raise it.
    constexpr int LargeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
#endif
}

void GiveBack() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace FreeMemory
