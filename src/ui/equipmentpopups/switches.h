#pragma once

#include "engine/core/ptr.h"
#include "engine/scene/component.h"

namespace paxhaven {

class Equipment;
class PlayerAirline;

/// Opens and closes a building with the SwitchToggle of its object.
class EquipmentOpenCloseSwitchToggle final : public Component {
    REFLECTED(EquipmentOpenCloseSwitchToggle, Component);

public:
    /// It may be called again, for another building.
    void Initialize(const Ref<Equipment>& equipment);
    /// From here on the switch acts on nothing.
    void OnPopupClosed();

private:
    /// Closes it, or tells the player why not.
    bool CanClose() const;
    void OnOpen() const;

    Ref<Equipment> _equipment;
    Subscription _serialDisposable;
};

/// Turns the partnership with an airline on and off with the SwitchToggle of its object.
class AirlinePartnershipOnOffSwitchToggle final : public Component {
    REFLECTED(AirlinePartnershipOnOffSwitchToggle, Component);

public:
    /// It may be called again, for another airline.
    void Initialize(const Ptr<PlayerAirline>& airline);

private:
    Subscription _changes;
};

}  // namespace paxhaven
