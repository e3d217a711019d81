#pragma once

#include "engine/scene/behaviour.h"
#include "ui/equipmentpopups/framework/popup_bindings.h"

namespace paxhaven {

class VehicleDepot;

/// One page of a depot's popup.
class VehicleDepotTab : public Behaviour {
    REFLECTED(VehicleDepotTab, Behaviour);

public:
    virtual void UpdateTabInfo(PopupBindings& bindings, const Ref<VehicleDepot>& depot) = 0;
    virtual void OnPopupClose() {}
};

}  // namespace paxhaven
