#pragma once

#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class CabinCleaningServiceGlobalInfo;
class FuelServiceGlobalInfo;

/// Holds the terms of the player's orders, and delivers each within a second of its time.
class OrderDeliveryManager final : public BehaviourSingleton<OrderDeliveryManager> {
    REFLECTED(OrderDeliveryManager, BehaviourSingleton);

public:
    const FuelServiceGlobalInfo& FuelSettings() const { return *_fuelSettings; }
    const CabinCleaningServiceGlobalInfo& CabinCleaningSettings() const { return *_cabinCleaningSettings; }

private:
    void OnStart() override;

    Ref<FuelServiceGlobalInfo> _fuelSettings;
    Ref<CabinCleaningServiceGlobalInfo> _cabinCleaningSettings;
};

}  // namespace paxhaven
