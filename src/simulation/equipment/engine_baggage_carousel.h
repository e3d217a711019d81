#pragma once

#include "simulation/equipment/engine_equipment_with_queue.h"

namespace paxhaven {

class CommercialFlight;
class SplineContainer;

class BaggageCarouselInfo final : public EquipmentInfo {
    REFLECTED(BaggageCarouselInfo, EquipmentInfo);

public:
    const Ref<SpeedInfo>& BeltSpeedUpgrade() const { return _beltSpeedUpgrade; }

private:
    Ref<SpeedInfo> _beltSpeedUpgrade;
};

/// Serves one flight at a time: a cart fills its stock, the belt takes bags from the stock, passengers from the belt.
class EngineBaggageCarousel final : public EngineEquipmentWithQueue {
    REFLECTED(EngineBaggageCarousel, EngineEquipmentWithQueue);

public:
    ReadOnlyReactiveProperty<int> AvailableBagsInStock() const { return _availableBagsInStock; }
    ReadOnlyReactiveProperty<int> AvailableBagsOnBelt() const { return _availableBagsOnBelt; }
    ReadOnlyReactiveProperty<int> BagsTakenByPassengers() const { return _bagsTakenByPassengers; }
    ReadOnlyReactiveProperty<Ptr<CommercialFlight>> Flight() const { return _flight; }
    const Ptr<IEngineVehicle>& LuggageCart() const { return _luggageCart; }
    const Ptr<EngineEquipmentSpeed>& BeltSpeed() const { return _beltSpeed; }

    void StartLoading(Ptr<CommercialFlight> flight, Ptr<IEngineVehicle> cart);
    void AddBagsInStock(int bags) { _availableBagsInStock.SetValue(_availableBagsInStock.Value() + bags); }
    void EndLoading(std::int64_t time);
    /// One frame of the belt, which moves at most one bag.
    void UpdateBagsFlow(float gameSeconds);
    void LightSimulateTransfer(std::int64_t startTime, std::int64_t now);
    void RemoveBagsFromBelt(int bags, std::int64_t time);

    /// Only while there is a bag for one more passenger.
    bool CanProceedToActionPoint() const override;
    int MaximumDailyCost() const override {
        return MinimumDailyCost() + _beltSpeed->GetAdditionalDailyCostAtMaximumLevel();
    }
    FinancialOperationId GetDailyCostId() const override { return FinancialOperationId::LuggageServiceExpenses; }
    void Reset() override;

    // For drawing the bags.
    const Ref<Transform>& LuggageEntryPoint() const { return _luggageEntryPoint; }
    const std::vector<Ref<Transform>>& LuggageWaypoints() const { return _luggageWaypoints; }
    const Ref<SplineContainer>& LuggageLoopSpline() const { return _luggageLoopSpline; }
    int LuggageMaxVisualsOnBelt() const { return _luggageMaxVisualsOnBelt; }

    /// The game time at which it last became free.
    std::int64_t NextTimeItIsAvailable = 0;

private:
    void CreateUpgrades() override;
    void MoveToBelt(int bags);
    void ClearCounters();
    void CheckIfFlightFinished(std::int64_t time);

    Ref<Transform> _luggageEntryPoint;
    std::vector<Ref<Transform>> _luggageWaypoints;
    Ref<SplineContainer> _luggageLoopSpline;
    int _luggageMaxVisualsOnBelt = 0;

    ReactiveProperty<int> _availableBagsInStock, _availableBagsOnBelt, _bagsTakenByPassengers;
    ReactiveProperty<Ptr<CommercialFlight>> _flight;
    Ptr<IEngineVehicle> _luggageCart;
    Ptr<EngineEquipmentSpeed> _beltSpeed;
    float _bagsStockToBeltProgress = 0;
};

}  // namespace paxhaven
