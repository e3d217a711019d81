#pragma once

#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class PushbackTruck;
class ScreenElement;

/// Holds the airport still while the planet hub is over it.
class GameplaySceneController final : public Behaviour {
    REFLECTED(GameplaySceneController, Behaviour);

    void OnEnable() override;

    Ref<ScreenElement> _homepage;
};

/// Knows the airport's own pushback truck, which belongs to no depot.
class AirportSceneController final : public BehaviourSingleton<AirportSceneController> {
    REFLECTED(AirportSceneController, BehaviourSingleton);

public:
    const Ref<PushbackTruck>& DefaultPushbackTruck() const { return _defaultPushbackTruck; }

private:
    void OnCreate() override;

    Ref<PushbackTruck> _defaultPushbackTruck;
    Ref<Transform> _parkingSpot;
};

}  // namespace paxhaven
