#pragma once

#include "engine/reactive/reactive_property.h"

namespace paxhaven {

/// Replays the time for which the player was away, without the scene.
class LightSimulation {
public:
    /// While it is true, nothing may be saved, shown or driven by the frames.
    static ReactiveProperty<bool>& SimulationIsRunning();
    // TODO(catch-up): the replay itself, its progress and its result.
};

}  // namespace paxhaven
