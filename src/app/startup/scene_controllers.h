#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

class ScreenElement;

/// Holds the airport still while the planet hub is over it.
class GameplaySceneController final : public Behaviour {
    REFLECTED(GameplaySceneController, Behaviour);

    void OnEnable() override;

    Ref<ScreenElement> _homepage;
};

// TODO(simulation): AirportSceneController, which finds the scene's default pushback truck and places its twin.

}  // namespace paxhaven
