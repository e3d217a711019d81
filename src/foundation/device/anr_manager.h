#pragma once

#include "engine/tasks/task.h"

namespace paxhaven {

/// The stopwatch that long loading loops consult between their steps.
class ANRManager {
public:
    static constexpr int MaximumAllowedMilliseconds = 4000;

    static void RestartTimer();
    static void StopTimer();
    /// 0 while it is stopped.
    static double ElapsedMilliseconds();
    /// Restarts a stopwatch that has run out. No frame passes: a save must not be seen half loaded.
    static Task<> CheckAndWaitIfNeeded();
};

}  // namespace paxhaven
