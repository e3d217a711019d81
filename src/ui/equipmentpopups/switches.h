#pragma once

#include "engine/scene/component.h"

namespace paxhaven {

class Equipment;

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

}  // namespace paxhaven
