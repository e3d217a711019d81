#include "engine/io/system_memory.h"

#include <cstdlib>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/io/file.h"
#include "engine/tasks/threads.h"

// The allocator that the game is linked with in the builds made for playing, when it is there (the tests and the
// builds under the sanitizers keep the C library's, and its functions are null).
#if __has_include(<mimalloc.h>)
#include <mimalloc.h>
#pragma weak mi_collect
#pragma weak mi_option_set
#pragma weak mi_manage_os_memory_ex
#pragma weak mi_heap_new_in_arena
#pragma weak mi_heap_set_default
#define PAXHAVEN_HAS_MIMALLOC 1
#endif

namespace paxhaven {
namespace {

/// Reads a line such as "MemTotal:  16384 kB".
std::int64_t BytesAfter(const std::string& report, std::string_view label) {
    const std::size_t at = report.find(label);
    return at == std::string::npos ? 0 : std::strtoll(report.c_str() + at + label.size(), nullptr, 10) * 1024;
}

#if defined(__linux__)
constexpr std::uintptr_t kPage = 4096;
constexpr std::uintptr_t kHugePage = 2U * 1024 * 1024;
/// Older headers do not name it; older systems refuse it.
constexpr int kPopulateWrite = 23;

std::uintptr_t Up(std::uintptr_t at, std::uintptr_t step) {
    return (at + step - 1) & ~(step - 1);
}
std::uintptr_t Down(std::uintptr_t at, std::uintptr_t step) {
    return at & ~(step - 1);
}
void* At(std::uintptr_t at) {
    return reinterpret_cast<void*>(at);  // NOLINT(performance-no-int-to-ptr): a page's address
}
#endif

#if defined(PAXHAVEN_HAS_MIMALLOC) && defined(__linux__)
/// The part of the main thread's heap that the start writes nearly whole, and the room in which it lies until the
/// start ends; empty when the main thread allocates as the other threads do.
std::uintptr_t startHeapFrom = 0;
std::size_t startHeapSize = 0;

/// The main thread allocates from a room of its own, which it takes in pages of 2 MiB in the part that a start writes
/// nearly whole: a page of 4 KiB costs a fault of some microseconds as it is first written, and a start writes some
/// 20,000 of them, most on the main thread. The first 40 MiB of its heap are written all but a few percent (the
/// content's values, the scene's objects); further on, the free room between what it keeps is more, and
/// would be held in those larger pages. The workers write little, and keep their heaps as they come.
///
/// The room is address space only, twice the device's memory, so that it is never full; only what is written is held,
/// and what the heap frees goes back from it as from any other. Where the system refuses so much, the main thread keeps
/// the heap that it has. Runs before the program's own static objects are made, so that they are in the room too.
__attribute__((constructor(101))) void GiveTheMainThreadARoomOfItsOwn() {
    if (mi_manage_os_memory_ex == nullptr || mi_heap_new_in_arena == nullptr || mi_heap_set_default == nullptr) return;
    // The allocator takes its room in blocks of its segments' size, each aligned to it.
    constexpr std::size_t kSegment = 32U * 1024 * 1024;
    constexpr std::size_t kWrittenByTheStart = 40U * 1024 * 1024;
    const long pages = sysconf(_SC_PHYS_PAGES);
    if (pages <= 0) return;
    const std::size_t room = Up(2 * static_cast<std::size_t>(pages) * kPage, kSegment);
    void* mapped =
        mmap(nullptr, room + kSegment, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapped == MAP_FAILED) return;
    const std::uintptr_t from = Up(reinterpret_cast<std::uintptr_t>(mapped), kSegment);
    mi_arena_id_t arena{};
    // Not committed: the allocator then hands back the blocks of its room that it no longer uses, as it does the
    // system's. Exclusive: only the heap made in it allocates there.
    if (!mi_manage_os_memory_ex(At(from), room, false, false, true, -1, true, &arena)) {
        munmap(mapped, room + kSegment);
        return;
    }
    mi_heap_t* heap = mi_heap_new_in_arena(arena);
    if (heap == nullptr) return;
    madvise(At(from), kWrittenByTheStart, MADV_HUGEPAGE);
    startHeapFrom = from;
    startHeapSize = kWrittenByTheStart;
    mi_heap_set_default(heap);
}
#endif

}  // namespace

SystemMemory SystemMemory::Read() {
    const std::string system = TryReadFile("/proc/meminfo").value_or("");
    const std::string process = TryReadFile("/proc/self/status").value_or("");
    return {.total = BytesAfter(system, "MemTotal:"),
            .available = BytesAfter(system, "MemAvailable:"),
            .usedByGame = BytesAfter(process, "VmRSS:")};
}

void SystemMemory::GiveLargeBlocksBack() {
#if defined(__GLIBC__)
    // Fixed, where the C library would raise it to the largest block freed so far and keep those in the heap.
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

void SystemMemory::FillAtOnce(void* block, std::size_t size) {
#if defined(__linux__)
    // Only pages that lie wholly in the block: the others may hold what is in use beside it, or nothing at all.
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t from = Up(begin, kPage);
    const std::uintptr_t to = Down(begin + size, kPage);
    if (to <= from) return;
    const std::uintptr_t hugeFrom = Up(from, kHugePage);
    const std::uintptr_t hugeTo = Down(to, kHugePage);
    if (hugeTo > hugeFrom) madvise(At(hugeFrom), hugeTo - hugeFrom, MADV_HUGEPAGE);
    madvise(At(from), to - from, kPopulateWrite);
#else
    (void)block;
    (void)size;
#endif
}

void SystemMemory::ReturnFreeHeap() {
#if defined(PAXHAVEN_HAS_MIMALLOC)
    if (mi_collect != nullptr) {
        // That allocator keeps the pages that it frees for some milliseconds before it gives them back, and does it
        // only as it allocates again, so what an airport left stayed held, more or less from run to run. From now on
        // it gives them back as it frees them; the start, before this, keeps them and faults less.
        mi_option_set(mi_option_decommit_delay, 0);
        mi_option_set(mi_option_segment_decommit_delay, 0);
#if defined(__linux__)
        // What is written from now on comes in pages of 4 KiB, where a larger page would hold the free room around it.
        if (startHeapSize > 0) madvise(At(startHeapFrom), std::exchange(startHeapSize, 0), MADV_NOHUGEPAGE);
#endif
        // Each thread has a heap of its own, and a block that another thread frees goes back to its page only when
        // the thread that made it allocates or collects: an idle worker would keep the room of what it made and the
        // main thread let go, such as decoded pictures and files read.
        mi_collect(true);
        ThreadPool::RunOnEachWorker([] { mi_collect(true); });
        return;
    }
#endif
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace paxhaven
