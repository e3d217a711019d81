#include "engine/io/system_memory.h"

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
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
    // In pages of 4 KiB: a page of 2 MiB is cleared as it is given, which took from 5 to 90 ms of a start's 20 such
    // pages, from one run to the next, where these take some microseconds each, always.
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

void SystemMemory::GiveBackFreedAfter(std::chrono::milliseconds delay) {
#if defined(PAXHAVEN_HAS_MIMALLOC)
    if (mi_option_set != nullptr) mi_option_set(mi_option_decommit_delay, static_cast<long>(delay.count()));
#else
    (void)delay;
#endif
}

}  // namespace paxhaven
