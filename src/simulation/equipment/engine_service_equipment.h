#pragma once

#include "app/config/equipment/airside_infos.h"
#include "simulation/equipment/engine_equipment.h"
#include "simulation/equipment/stock.h"

namespace paxhaven {

class EngineFuelStation;

/// A building whose vehicles serve aircraft.
class EngineServiceEquipment : public EngineEquipment {
    REFLECTED(EngineServiceEquipment, EngineEquipment);

public:
    const ServiceEquipmentInfo& ServiceInfo() const { return InfoAs<ServiceEquipmentInfo>(); }
    const Ptr<EngineServiceFlow>& Flow() const { return _flow; }
    /// Empty for a building whose number of vehicles is fixed.
    const Ptr<EngineTruckCount>& TruckCount() const { return _truckCount; }
    /// The most vehicles that it may have now: its level's, or its kind's where it has no levels of them.
    int MaxVehicles() const { return _truckCount ? _truckCount->GetTruckCount() : ServiceInfo().MaxVehicles(); }

    const ReactiveCollection<Ptr<IEngineVehicle>>& AssignedVehicles() const { return _assignedVehicles; }
    void AddVehicle(const Ptr<IEngineVehicle>& vehicle);
    void RemoveVehicle(Ptr<IEngineVehicle> vehicle);
    bool HasUnusedVehicles() const;

    /// What its vehicles draw on. Both throw for a building that has no supply.
    virtual float RemoveFromCapacity(float quantity);
    virtual float SupplyBuildingsValue() const;
    bool SupplyBuildingsAreEmpty() const { return SupplyBuildingsValue() <= 0; }

    virtual int ComputeDailyOperatingServiceCosts() const { return 0; }
    int TruckMaintenanceCost() const { return _assignedVehicles.Count() * ServiceInfo().VehicleMaintenanceCost(); }
    int DailyCost() const final {
        return EngineEquipment::DailyCost() + ComputeDailyOperatingServiceCosts() + TruckMaintenanceCost();
    }
    int MaximumDailyCost() const final { return MinimumDailyCost(); }
    void Reset() final;

    /// The building's component fills them.
    std::vector<Ptr<EngineVehicleActionPoint>> ActionPoints;

protected:
    void CreateUpgrades() override {
        _flow = AddUpgrade<EngineServiceFlow>(ServiceInfo().Flow());
        _truckCount = AddUpgrade<EngineTruckCount>(ServiceInfo().TruckCount());
    }

private:
    ReactiveCollection<Ptr<IEngineVehicle>> _assignedVehicles;
    Ptr<EngineServiceFlow> _flow;
    Ptr<EngineTruckCount> _truckCount;
};

class EngineServiceEquipmentWithStock : public EngineServiceEquipment {
    REFLECTED(EngineServiceEquipmentWithStock, EngineServiceEquipment);

public:
    Stock& CurrentStock() { return _stock; }
    const Stock& CurrentStock() const { return _stock; }
    float RemoveFromCapacity(float quantity) final { return _stock.Take(quantity); }
    float SupplyBuildingsValue() const final { return _stock.Value(); }

private:
    Stock _stock;
};

/// Its stock is meals.
class EngineCateringBuilding final : public EngineServiceEquipmentWithStock {
    REFLECTED(EngineCateringBuilding, EngineServiceEquipmentWithStock);

public:
    const Ptr<EngineEquipmentProductionSpeed>& EngineCateringProductionSpeed() const { return _production; }
    /// Adds the meals of that many game seconds.
    void Refill(float seconds) { CurrentStock().Add(_production->GetProductionSpeed() * seconds); }
    int ComputeDailyOperatingServiceCosts() const override;
    FinancialOperationId GetDailyCostId() const override { return FinancialOperationId::CateringServiceExpenses; }

private:
    void CreateUpgrades() override;

    Ptr<EngineEquipmentProductionSpeed> _production;
};

/// Its stock is the garbage that its trucks bring back.
class EngineCabinCleaningBuilding final : public EngineServiceEquipmentWithStock {
    REFLECTED(EngineCabinCleaningBuilding, EngineServiceEquipmentWithStock);

public:
    const Ptr<EngineEquipmentProductionSpeed>& EngineCabinCleaningBuildingAutoCleanSpeed() const { return _autoClean; }
    float AvailableRoom(std::int64_t time) const { return CurrentStock().Capacity(time) - CurrentStock().Value(); }
    /// Disposes of the garbage of that many game seconds.
    void AutoClean(float seconds) { CurrentStock().Reduce(_autoClean->GetProductionSpeed() * seconds); }
    int ComputeDailyOperatingServiceCosts() const override;
    FinancialOperationId GetDailyCostId() const override { return FinancialOperationId::CabinCleaningServiceExpenses; }

private:
    void CreateUpgrades() override;

    Ptr<EngineEquipmentProductionSpeed> _autoClean;
};

/// Its stock is gifts.
class EngineChristmasFactory final : public EngineServiceEquipmentWithStock {
    REFLECTED(EngineChristmasFactory, EngineServiceEquipmentWithStock);

public:
    /// The gifts that its carts bring back, up to its capacity.
    void IncreaseGifts(float gifts) { CurrentStock().Add(gifts); }
    int ComputeDailyOperatingServiceCosts() const override;
    FinancialOperationId GetDailyCostId() const override { return FinancialOperationId::ChristmasServiceExpenses; }

private:
    void CreateUpgrades() override;
};

class EngineInspectionBuilding final : public EngineServiceEquipment {
    REFLECTED(EngineInspectionBuilding, EngineServiceEquipment);

public:
    FinancialOperationId GetDailyCostId() const override { return FinancialOperationId::InspectionServiceExpenses; }
};

/// Stores the fuel of the stations within its reach.
class EngineFuelDepot final : public EngineEquipment {
    REFLECTED(EngineFuelDepot, EngineEquipment);

public:
    Stock& CurrentFuel() { return _fuel; }
    const Stock& CurrentFuel() const { return _fuel; }
    const Ptr<EngineEquipmentAoE>& AreaOfEffect() const { return _aoe; }
    /// False for a station that has no UID yet or is supplied already.
    bool AddFuelStationIfPossible(const EngineFuelStation& station);
    FinancialOperationId GetDailyCostId() const override { return FinancialOperationId::FuelServiceExpenses; }

    /// Their UIDs.
    ReactiveCollection<std::string> SuppliedFuelStations;

private:
    void CreateUpgrades() override;

    Stock _fuel;
    Ptr<EngineEquipmentAoE> _aoe;
};

class EngineFuelStation final : public EngineServiceEquipment {
    REFLECTED(EngineFuelStation, EngineServiceEquipment);

public:
    const ReactiveCollection<Ptr<EngineFuelDepot>>& FuelDepots() const { return _fuelDepots; }
    /// Finds again the depots that supply it.
    void InitFuelDepots();
    /// The depots give equal shares, and the fuller ones make up for those that cannot.
    float RemoveFromCapacity(float quantity) override;
    float SupplyBuildingsValue() const override;
    FinancialOperationId GetDailyCostId() const override { return FinancialOperationId::FuelServiceExpenses; }

private:
    ReactiveCollection<Ptr<EngineFuelDepot>> _fuelDepots;
};

}  // namespace paxhaven
