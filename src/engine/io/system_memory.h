#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace paxhaven {

/// The device's memory, in bytes. A figure that the system does not give is 0.
struct SystemMemory {
    std::int64_t total = 0;
    /// What could still be used without swapping.
    std::int64_t available = 0;
    /// What this process holds.
    std::int64_t usedByGame = 0;

    static SystemMemory Read();
    /// Hands the free space that the heap keeps for later back to the system. It takes some milliseconds: call it
    /// when much has just been let go, not every frame. Where the allocator keeps a heap for each thread, the
    /// workers hand theirs back as they get to it, and from then on the allocator gives back what it frees at once.
    /// Where the C library cannot, it does nothing.
    static void ReturnFreeHeap();
    /// Has the allocator give back the pages that it frees only once they have been free for `delay`, as it next
    /// allocates: a block freed and made again within that time is not faulted in again. ReturnFreeHeap sets it to
    /// zero. Where the allocator has no such delay, it does nothing.
    static void GiveBackFreedAfter(std::chrono::milliseconds delay);
    /// Has each large block of the heap taken from the system by itself, and given back as soon as it is freed: in the
    /// heap, the room of the meshes, levels and lists that the game builds and lets go would stay held between the
    /// smaller things that it keeps. Where the C library cannot, it does nothing.
    static void GiveLargeBlocksBack();
    /// Has the system give at once the pages of a block that is about to be written whole: one by one, each page would
    /// cost a fault of some microseconds, and the meshes that a start reads are megabytes. Where the system cannot,
    /// the pages come at their faults as before.
    static void FillAtOnce(void* block, std::size_t size);

    /// The device is short of memory when less than this is available.
    std::int64_t LowThreshold() const { return total / 32; }
    bool IsLow() const { return available < LowThreshold(); }
};

}  // namespace paxhaven
