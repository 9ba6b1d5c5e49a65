#include "engine/platform/heap.hpp"

#include "engine/core/workers.hpp"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

namespace engine {
namespace {

constexpr std::size_t MEGABYTE = 1 << 20;
constexpr std::size_t HUGE_PAGE = 2 * MEGABYTE;
/// Enough for the largest scene. What is never touched takes no memory.
constexpr std::size_t HEAP_BYTES = 256 * MEGABYTE;
/// The first atlas page, the window's buffers and the graphics driver's tables.
constexpr std::size_t START_UP_BYTES = 80 * MEGABYTE;

} // namespace

void PrepareHeap() {
    auto* start = static_cast<std::byte*>(sbrk(0));
    start += HUGE_PAGE - reinterpret_cast<std::uintptr_t>(start) % HUGE_PAGE;
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * HEAP_BYTES);
    // Grows the heap. Volatile, or the compiler would drop the pair.
    void* volatile room = malloc(HEAP_BYTES);
    free(room);
    // Neither advice changes a byte, so it does not matter what the heap hands out meanwhile. Failing only costs time.
    madvise(start, HEAP_BYTES - HUGE_PAGE, MADV_HUGEPAGE);
    Workers::Run([start] {
        for (std::size_t offset = 0; offset < START_UP_BYTES; offset += HUGE_PAGE) {
            madvise(start + offset, HUGE_PAGE, MADV_POPULATE_WRITE);
        }
    });
}

} // namespace engine
