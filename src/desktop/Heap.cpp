#include "desktop/Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <thread>

namespace tuvo {
namespace {

constexpr int LargePage = 2 << 20;
constexpr int SurelyNeeded = 100 << 20;
// Only addresses are set aside: none of it is memory until it is used.
constexpr int Reach = 256 << 20;

// Changes no byte, so the pages may be in use meanwhile. One at a time, as other threads' mappings wait for it.
void FetchPages(std::uintptr_t start) {
    for (int done = 0; done < SurelyNeeded; done += LargePage) {
        madvise(reinterpret_cast<void*>(start + done), LargePage, MADV_POPULATE_WRITE);
    }
}

}  // namespace

void PrepareHeap() {
    if (!mallopt(M_MMAP_MAX, 0) || !mallopt(M_TRIM_THRESHOLD, 2 * Reach)) return;
    // As nothing is given back, an arena of a worker thread's own would keep what it freed where no other thread can
    // use it: the workers left some 20 MB so, and sharing the one heap costs the frames nothing that shows.
    mallopt(M_ARENA_MAX, 1);
    void* heap = std::aligned_alloc(LargePage, Reach);
    if (!heap) return;
    madvise(heap, Reach, MADV_HUGEPAGE);
    const auto start = reinterpret_cast<std::uintptr_t>(heap);
    std::free(heap);
    std::thread(FetchPages, start).detach();
}

}  // namespace tuvo
