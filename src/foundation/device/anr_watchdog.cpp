/*
 * Measures the real time between successive updates and logs a gap of 2000 milliseconds or more.
 */
#include "foundation/device/anr_watchdog.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace paxhaven {

REFLECT(ANRWatchdog);

void ANRWatchdog::Update() {
    const double now = Time::RealtimeSinceStartup();
    // exchange stores this frame's time and gives back the previous one.
    const double milliseconds = (now - std::exchange(_previousFrameTime, now)) * 1000;
    if (milliseconds >= MillisecondsForANR) Log::Info(fmt::format("ANR detected -> {:.0f} milliseconds", milliseconds));
}

}  // namespace paxhaven
