#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

/// Logs an error each time the device runs short of memory.
class DeviceMemoryManager final : public Behaviour {
    REFLECTED(DeviceMemoryManager, Behaviour);

    void OnStart() override;
};

}  // namespace paxhaven
