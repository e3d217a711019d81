#pragma once

#include "engine/reactive/reactive_property.h"

namespace paxhaven {

/// Makes up for a short absence by running the game faster, behind the loading overlay.
class GameCatchUp {
public:
    static ReadOnlyReactiveProperty<bool> CatchUpIsRunning();
    /// It takes the place of one that is running.
    static void RunGameCatchUp(std::int64_t realSecondsAway, int speedMultiplier);
    /// Back to the default speed, if it is running.
    static void Stop();
};

/// While any process blocks it, such as an ad that takes the focus away, the time away is not made up for.
struct GameCatchUpState {
    static bool IsEnable();
    static void AddBlockingProcess(const std::string& key);
    static void RemoveBlockingProcess(const std::string& key);
    static void ClearAllBlockingProcesses();
};

}  // namespace paxhaven
