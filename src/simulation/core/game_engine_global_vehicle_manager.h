#pragma once

#include <optional>

#include "engine/core/ptr.h"
#include "engine/scene/component.h"

namespace paxhaven {

class EnginePushbackTruck;
class PushbackTruck;

/// What the vehicles need of the airport, apart from their depots. The airport's scene fills it.
class GameEngineGlobalVehicleManager final : public Component {
    REFLECTED(GameEngineGlobalVehicleManager, Component);

public:
    /// The airport's own, then those of the depots.
    std::vector<Ref<PushbackTruck>> PushbackTrucks() const;
    /// In the same order.
    std::vector<Ptr<EnginePushbackTruck>> GetAllUsablePushbackTrucks() const;

    Ref<Transform> LuggageCartLoadPoint;
    std::optional<Bounds> VehiclesHidingZone;

private:
    void OnCreate() override;
    void RegisterDefaultPushbackTruck();

    Ref<PushbackTruck> _defaultPushbackTruck;
};

}  // namespace paxhaven
