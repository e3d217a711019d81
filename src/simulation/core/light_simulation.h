#pragma once

#include "engine/reactive/reactive_property.h"

namespace paxhaven {

struct CurrentFlightStateRow;

/// Replays the time for which the player was away, without the scene.
class LightSimulation {
public:
    /// While it is true, nothing may be saved, shown or driven by the frames.
    static ReactiveProperty<bool>& SimulationIsRunning();
    /// What the save says of the flights that were under way.
    static std::vector<CurrentFlightStateRow>& CurrentFlightStates();
    // TODO(catch-up): fill CurrentFlightStates before a replay.
    // TODO(catch-up): the replay itself, its progress and its result.
};

}  // namespace paxhaven
