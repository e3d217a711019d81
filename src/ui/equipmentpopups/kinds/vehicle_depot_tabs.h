#pragma once

#include "engine/scene/behaviour.h"
#include "ui/equipmentpopups/framework/popup_bindings.h"

namespace paxhaven {

class VehicleDepot;
class VehicleInfo;

/// Asks the next catalogue that a depot's popup shows to come up on this kind, selected and in sight in its list, if
/// it offers it, as a way into the depot for that vehicle wants; the request is spent on that opening.
void AskDepotCatalogFor(const Ref<VehicleInfo>& kind);

/// One page of a depot's popup.
class VehicleDepotTab : public Behaviour {
    REFLECTED(VehicleDepotTab, Behaviour);

public:
    virtual void UpdateTabInfo(PopupBindings& bindings, const Ref<VehicleDepot>& depot) = 0;
    virtual void OnPopupClose() {}
};

}  // namespace paxhaven
