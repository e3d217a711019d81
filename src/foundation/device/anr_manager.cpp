#include "foundation/device/anr_manager.h"

#include "engine/core/date_time.h"
#include "engine/core/statics.h"

namespace paxhaven {
namespace {

// On the wall clock, because the frame clock stands still within a frame.
Static<std::optional<DateTime>> startedAt;

}  // namespace

void ANRManager::RestartTimer() {
    *startedAt = WallClock::UtcNow();
}

void ANRManager::StopTimer() {
    startedAt->reset();
}

double ANRManager::ElapsedMilliseconds() {
    return *startedAt ? (WallClock::UtcNow() - **startedAt).TotalMilliseconds() : 0;
}

Task<> ANRManager::CheckAndWaitIfNeeded() {
    if (ElapsedMilliseconds() > MaximumAllowedMilliseconds) RestartTimer();
    co_return;
}

}  // namespace paxhaven
