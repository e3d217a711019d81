#pragma once

#include "engine/core/math.h"
#include "progression/pins/pin_flows.h"

namespace paxhaven {

// Which buildings a pin flow applies to now, each by its engine id.

#define PAXHAVEN_PIN_ACTIVATOR(Kind)                                     \
    class Kind final : public PinFlowActivator {                         \
        REFLECTED(Kind, PinFlowActivator);                               \
                                                                         \
    public:                                                              \
        Observable<std::pair<bool, std::string>> BuildEvents() override; \
    }
/// A catering building without a truck, while some depot has a truck to spare.
PAXHAVEN_PIN_ACTIVATOR(CateringBuildingTruckUnassignedButOwnedPinFlowActivator);
/// A catering building without a truck, while there is neither a truck, nor a place for one, nor a depot coming.
PAXHAVEN_PIN_ACTIVATOR(CateringBuildingTruckUnassignedNoVehicleDepotPinFlowActivator);
/// A catering building without a truck, while a depot has room for one.
PAXHAVEN_PIN_ACTIVATOR(CateringBuildingTruckUnassignedParkingSlotAvailablePinFlowActivator);
/// A catering building without a truck, while a depot could open room for one.
PAXHAVEN_PIN_ACTIVATOR(CateringBuildingTruckUnassignedParkingSlotBuyablePinFlowActivator);
/// A fuel station that no depot supplies.
PAXHAVEN_PIN_ACTIVATOR(FuelDepotMissingPinFlowActivator);
/// Every fuel depot, while fuel is on order.
PAXHAVEN_PIN_ACTIVATOR(FuelOrderPinFlowActivator);
/// A fuel station without a truck, while some depot has a truck to spare.
PAXHAVEN_PIN_ACTIVATOR(FuelStationTruckUnassignedButOwnedPinFlowActivator);
#undef PAXHAVEN_PIN_ACTIVATOR

/// A fuel depot whose fill lies within the range, both ends included, while no fuel is on order.
class FuelDepotCapacityPinFlowActivator final : public PinFlowActivator {
    REFLECTED(FuelDepotCapacityPinFlowActivator, PinFlowActivator);

public:
    Observable<std::pair<bool, std::string>> BuildEvents() override;

private:
    Vector2 _range{0, 0};
};

/// A pavement worn to a fifth of its life or more.
class WearConditionPinFlowActivator : public PinFlowActivator {
    REFLECTED(WearConditionPinFlowActivator, PinFlowActivator);

public:
    static constexpr float MinimumWear = 0.2F;

protected:
    WearConditionPinFlowActivator() = default;
    template <class T>
    Observable<std::pair<bool, std::string>> WearEvents(const ReactiveCollection<Ptr<T>>& collection);
};

#define PAXHAVEN_WEAR_ACTIVATOR(Kind)                                    \
    class Kind final : public WearConditionPinFlowActivator {            \
        REFLECTED(Kind, WearConditionPinFlowActivator);                  \
                                                                         \
    public:                                                              \
        Observable<std::pair<bool, std::string>> BuildEvents() override; \
    }
PAXHAVEN_WEAR_ACTIVATOR(GARampWearPinFlowActivator);
PAXHAVEN_WEAR_ACTIVATOR(RampWearFlowActivator);
PAXHAVEN_WEAR_ACTIVATOR(RunwayWearPinFlowActivator);
PAXHAVEN_WEAR_ACTIVATOR(TaxiwayWearPinFlowActivator);
#undef PAXHAVEN_WEAR_ACTIVATOR

}  // namespace paxhaven
