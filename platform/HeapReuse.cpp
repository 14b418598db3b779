#include "platform/HeapReuse.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace talvoro {

void keepFreedHeapForReuse() {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
    // Blocks up to the largest size the C library allows come from the heap, and up to this much
    // free memory at its top stays there rather than going back to the system.
    constexpr int kLargestHeapBlock = 32 * 1024 * 1024;
    constexpr int kKeptFreeTop = 64 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeTop);
#endif
}

void returnFreedHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace talvoro
