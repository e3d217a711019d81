#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

/// Vehicles are not drawn while they drive inside the box of its position and scale.
class VehiclesHidingZone final : public Component {
    REFLECTED(VehiclesHidingZone, Component);

    void OnCreate() override;
};

/// Where the luggage carts stop under the terminal.
class LuggageCartLoadPoint final : public Component {
    REFLECTED(LuggageCartLoadPoint, Component);

    void OnCreate() override;
};

/// Lets a vehicle be tapped only from outside.
class VehicleFocusable final : public Behaviour {
    REFLECTED(VehicleFocusable, Behaviour);

    void OnEnable() override;
};

}  // namespace paxhaven
