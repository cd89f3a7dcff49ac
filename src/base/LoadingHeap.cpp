// Start-up spends most of its time touching fresh memory: the decoded images, the engine's copy of
// every texture, the renderer's copy with its mip-maps, the mesh buffers, a few tens of megabytes
// allocated once and kept. On the virtual machines this program is measured on, each 4 KiB page
// fault costs several microseconds, more than the copying itself. While the scene is built the free
// end of the heap is therefore asked to be backed by 2 MiB pages: one fault instead of 512. The
// phase ends with the scene: what the renderer allocates later (shader compilation on the first
// frame) is sparse and short-lived, and huge pages would keep it resident.
#include "base/LoadingHeap.h"

#include <cstdint>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

bool begun = false;  // the allocator's thresholds are changed
bool active = false; // and the heap's free end asked for huge pages

#ifdef __GLIBC__
const uintptr_t hugePage = 2u << 20;
// Blocks up to this size come from the heap, not mapped one by one (the C library's limit).
const int largeBlockThreshold = 32 << 20;
// Room reserved at the heap's end in one step; only the pages touched become resident.
const int loadingTopPad = 96 << 20;
// The C library's documented default, restored afterwards.
const int defaultTopPad = 128 << 10;

uintptr_t alignUp(uintptr_t value) {
    return (value + hugePage - 1) & ~(hugePage - 1);
}

uintptr_t heapEnd() {
    return reinterpret_cast<uintptr_t>(sbrk(0));
}

// Start of the unused block at the heap's end, or 0 when it cannot be told.
uintptr_t freeHeapStart() {
    struct mallinfo2 info = mallinfo2();
    uintptr_t end = heapEnd();
    if (info.keepcost == 0 || info.keepcost > end)
        return 0;
    return end - info.keepcost;
}

// Advises [from rounded up to a huge page, heap end). False when the range is empty or refused.
bool adviseHeapTail(uintptr_t from, int advice) {
    uintptr_t start = alignUp(from);
    uintptr_t end = heapEnd() & ~(hugePage - 1);
    if (from == 0 || start >= end)
        return false;
    return madvise(reinterpret_cast<void*>(start), end - start, advice) == 0;
}
#endif

} // namespace

void beginLoadingHeap() {
#ifdef __GLIBC__
    if (begun)
        return;
    begun = true;
    mallopt(M_MMAP_THRESHOLD, largeBlockThreshold);
    mallopt(M_TOP_PAD, loadingTopPad);
    // One block larger than any free space makes the heap grow by the block and the pad at once;
    // given back, it leaves the whole reserve as the heap's free end.
    const uintptr_t blockSize = 16 << 20;
    uintptr_t before = heapEnd();
    void* volatile block = malloc(blockSize);
    uintptr_t blockStart = reinterpret_cast<uintptr_t>(block);
    free(block);
    // Another allocator (a sanitizer's) hands out memory that is not the heap: leave it alone.
    uintptr_t after = heapEnd();
    bool onHeap = after > before && blockStart < after && after - blockStart >= blockSize;
    active = onHeap && adviseHeapTail(blockStart, MADV_HUGEPAGE);
    if (!active)
        endLoadingHeap();
#endif
}

void endLoadingHeap() {
#ifdef __GLIBC__
    if (!begun)
        return;
    if (active)
        adviseHeapTail(freeHeapStart(), MADV_NOHUGEPAGE);
    begun = active = false;
    // Large blocks stay on the heap: the renderer takes and gives back blocks of several megabytes
    // every frame, and as separate mappings each of their pages would be faulted in again each time
    // (a third of the frame rate). The C library raises its thresholds towards these values by
    // itself, but any setting made here turns that adjustment off for good.
    mallopt(M_MMAP_THRESHOLD, largeBlockThreshold);
    mallopt(M_TRIM_THRESHOLD, 2 * largeBlockThreshold);
    mallopt(M_TOP_PAD, defaultTopPad);
#endif
}

bool loadingHeapActive() {
    return active;
}
