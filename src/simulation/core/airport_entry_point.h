#pragma once

#include "engine/scene/component.h"

namespace paxhaven {

class EngineEntry;

/// Marks where passengers come into the airport, leave it, or both.
class AirportEntryPoint final : public Component {
    REFLECTED(AirportEntryPoint, Component);

public:
    bool IsEntryPoint() const { return isEntryPoint; }
    bool IsExitPoint() const { return isExitPoint; }
    /// A new twin, at the same place.
    Ptr<EngineEntry> GetEngineObject() const;

private:
    void OnCreate() override;

    bool isEntryPoint = false;
    bool isExitPoint = false;
};

}  // namespace paxhaven
