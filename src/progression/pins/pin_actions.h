#pragma once

#include "app/config/server_updatable_config.h"
#include "engine/scene/scene_object.h"

namespace paxhaven {

/// What a tapped pin does: it sends the player where the problem is solved, or solves it.
class PinAction : public ServerUpdatableConfig {
    REFLECTED(PinAction, ServerUpdatableConfig);

public:
    /// The payload is the building's id for a pin over a building, none elsewhere.
    virtual void ActionOnTap(const std::optional<std::string>& payload, const Ref<SceneObject>& pinObject) = 0;

protected:
    PinAction() = default;
};

#define PAXHAVEN_PIN_ACTION(Kind)                                                                          \
    class Kind final : public PinAction {                                                                  \
        REFLECTED(Kind, PinAction);                                                                        \
                                                                                                           \
    public:                                                                                                \
        void ActionOnTap(const std::optional<std::string>& payload, const Ref<SceneObject>& pin) override; \
    }
PAXHAVEN_PIN_ACTION(CateringBuildingTruckUnassignedButOwnedBuildablePinAction);
PAXHAVEN_PIN_ACTION(CateringBuildingTruckUnassignedButOwnedPopupPinAction);
PAXHAVEN_PIN_ACTION(CateringBuildingTruckUnassignedNoVehicleDepotBuildablePinAction);
PAXHAVEN_PIN_ACTION(CateringBuildingTruckUnassignedParkingSlotAvailableBuildablePinAction);
PAXHAVEN_PIN_ACTION(CateringBuildingTruckUnassignedParkingSlotBuyableBuildablePinAction);
PAXHAVEN_PIN_ACTION(FuelDepotEmptyBuildablePinAction);
PAXHAVEN_PIN_ACTION(FuelDepotEmptyPopupPinAction);
PAXHAVEN_PIN_ACTION(FuelDepotMissingBuildablePinAction);
PAXHAVEN_PIN_ACTION(FuelDepotMissingPopupPinAction);
PAXHAVEN_PIN_ACTION(FuelStationTruckUnassignedButOwnedBuildablePinAction);
PAXHAVEN_PIN_ACTION(FuelStationTruckUnassignedButOwnedPopupPinAction);
PAXHAVEN_PIN_ACTION(WearConditionBuildablePinAction);
PAXHAVEN_PIN_ACTION(WearConditionPopupPinAction);
#undef PAXHAVEN_PIN_ACTION

/// How much fuel a tap on the empty depot's pin orders: all that the depots can still take and the money pays for.
int FuelQuantityToOrder(int capacity, float fuel, std::int64_t money, int price);

}  // namespace paxhaven
