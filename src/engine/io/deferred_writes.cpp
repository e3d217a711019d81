#include "engine/io/deferred_writes.h"

#include <chrono>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "engine/io/file.h"

namespace paxhaven {
namespace {

using Clock = std::chrono::steady_clock;

/// Longer than a start takes on a slow machine.
constexpr auto kLongestHold = std::chrono::seconds(3);

struct Kept {
    std::filesystem::path file;
    std::string bytes;
};

struct Queue {
    std::vector<Kept> waiting;
    bool held = false;
    /// Released in this frame, which is the first that the player sees: the writes begin with the next.
    bool releasedThisFrame = false;
    Clock::time_point heldSince;
};

/// Not a Static: what a reset's destructors write comes after the reset has written what waited.
Queue& TheQueue() {
    static auto* queue = new Queue;
    return *queue;
}

Kept* Find(const std::filesystem::path& file) {
    for (Kept& kept : TheQueue().waiting)
        if (kept.file == file) return &kept;
    return nullptr;
}

void Forget(const std::filesystem::path& file) {
    std::erase_if(TheQueue().waiting, [&](const Kept& kept) { return kept.file == file; });
}

void WriteFirst() {
    Queue& queue = TheQueue();
    if (queue.waiting.empty()) return;
    const Kept first = std::move(queue.waiting.front());
    queue.waiting.erase(queue.waiting.begin());
    RunGuarded([&] { WriteFileAtomically(first.file, first.bytes); }, "a deferred write");
}

/// One file a frame, after the frame's other writes: each waits for the disk.
void WriteOneAtFrameEnd() {
    Queue& queue = TheQueue();
    if (queue.held && Clock::now() - queue.heldSince >= kLongestHold) queue.held = false;
    if (!queue.held && !std::exchange(queue.releasedThisFrame, false)) WriteFirst();
}

const FrameHook writeAtFrameEnd(FramePhase::EndOfFrame, &WriteOneAtFrameEnd, 2000);
const OnStaticsReset writeAtReset([] {
    DeferredWrites::WriteAll();
    TheQueue().held = TheQueue().releasedThisFrame = false;
});

}  // namespace

void DeferredWrites::Hold() {
    Queue& queue = TheQueue();
    if (std::exchange(queue.held, true)) return;
    queue.heldSince = Clock::now();
}

void DeferredWrites::Release() {
    Queue& queue = TheQueue();
    queue.releasedThisFrame = std::exchange(queue.held, false);
}

bool DeferredWrites::IsHeld() {
    return TheQueue().held;
}

void DeferredWrites::Write(const std::filesystem::path& file, std::string bytes) {
    // Behind what waits, so that the files reach the disk in the order they were written.
    if (!TheQueue().held && TheQueue().waiting.empty()) return WriteFileAtomically(file, bytes);
    if (Kept* kept = Find(file)) {
        kept->bytes = std::move(bytes);
    } else {
        TheQueue().waiting.push_back({file, std::move(bytes)});
    }
}

void DeferredWrites::WriteNow(const std::filesystem::path& file, std::string_view bytes) {
    Forget(file);
    WriteAll();
    WriteFileAtomically(file, bytes);
}

std::optional<std::string> DeferredWrites::Read(const std::filesystem::path& file) {
    if (const Kept* kept = Find(file)) return kept->bytes;
    return TryReadFile(file);
}

std::size_t DeferredWrites::Waiting() {
    return TheQueue().waiting.size();
}

bool DeferredWrites::Waits(const std::filesystem::path& file) {
    return Find(file) != nullptr;
}

void DeferredWrites::WriteAll() {
    while (!TheQueue().waiting.empty()) WriteFirst();
}

}  // namespace paxhaven
