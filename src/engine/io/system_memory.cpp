#include "engine/io/system_memory.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/io/file.h"

namespace paxhaven {
namespace {

/// Reads a line such as "MemTotal:  16384 kB".
std::int64_t BytesAfter(const std::string& report, std::string_view label) {
    const std::size_t at = report.find(label);
    return at == std::string::npos ? 0 : std::strtoll(report.c_str() + at + label.size(), nullptr, 10) * 1024;
}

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

void SystemMemory::ReturnFreeHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace paxhaven
