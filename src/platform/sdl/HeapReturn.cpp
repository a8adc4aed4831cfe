#include "platform/sdl/HeapReturn.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ff {

void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    // Blocks from 256 KiB up (a 256x256 picture) are mapped on their own.
    constexpr int kOwnMappingFrom = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
}

}  // namespace ff
