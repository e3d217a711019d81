#pragma once

#include "engine/core/ptr.h"
#include "engine/tasks/task.h"

namespace paxhaven {

class SimulationResult;

/// The last step of a replay.
class SimulationSave {
public:
    /// Writes the result, one group in a frame, and then commits it together with the new date.
    static Task<> SaveGame(Ptr<SimulationResult> result);
};

}  // namespace paxhaven
