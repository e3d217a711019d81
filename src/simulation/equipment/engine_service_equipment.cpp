/*
 * Runs the buildings that send vehicles to aircraft, and the supplies that those vehicles draw on.
 * CreateUpgrades has to run first, because the stocks get their capacity from it and the cost
 * methods read the production upgrades. Catering, cabin cleaning and gift buildings draw on a
 * stock of their own, whereas a fuel station holds no fuel and draws on its depots. Depots record
 * stations by UID, and InitFuelDepots turns those records into the station's list of depots.
 */
#include "simulation/equipment/engine_service_equipment.h"

#include "airlines/generation/contract_generation.h"
#include "airlines/generation/contract_generation_config.h"
#include "app/config/aircraft/service.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_events.h"
#include "foundation/helpers/time/times.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/vehicles/engine_vehicle_interface.h"

namespace paxhaven {

namespace {

template <class ServiceClass>
const ServiceClass& ServiceOf(const EngineServiceEquipment& building) {
    // The cast is to a reference, so a building configured with another kind of service throws
    // std::bad_cast here.
    return dynamic_cast<const ServiceClass&>(*building.ServiceInfo().GetService());
}

}  // namespace

REFLECT(EngineServiceEquipment);
REFLECT(EngineServiceEquipmentWithStock);
REFLECT(EngineCateringBuilding);
REFLECT(EngineCabinCleaningBuilding);
REFLECT(EngineChristmasFactory);
REFLECT(EngineInspectionBuilding);
REFLECT(EngineFuelDepot);
REFLECT(EngineFuelStation);

void EngineServiceEquipment::AddVehicle(const Ptr<IEngineVehicle>& vehicle) {
    _assignedVehicles.Add(vehicle);
    Messenger::Broadcast(MessengerEvents::TruckAssigned, *vehicle);
}

// The pointer is taken by value so that the vehicle outlives its removal from the collection and
// can still be named in the broadcast.
void EngineServiceEquipment::RemoveVehicle(Ptr<IEngineVehicle> vehicle) {
    _assignedVehicles.Remove(vehicle);
    Messenger::Broadcast(MessengerEvents::TruckUnassigned, *vehicle);
}

bool EngineServiceEquipment::HasUnusedVehicles() const {
    return std::ranges::any_of(_assignedVehicles, &IEngineVehicle::IsAvailable);
}

// Buildings with a supply override this and SupplyBuildingsValue; SupplyBuildingsAreEmpty throws
// as well for the others, since it asks for the value.
float EngineServiceEquipment::RemoveFromCapacity(float) {
    throw InvalidOperationError(Id() + " has no supply");
}

float EngineServiceEquipment::SupplyBuildingsValue() const {
    throw InvalidOperationError(Id() + " has no supply");
}

void EngineServiceEquipment::Reset() {
    // The loop runs over a separate list, so a change to the assigned vehicles during a reset does
    // not upset it.
    for (const Ptr<IEngineVehicle>& vehicle : _assignedVehicles.ToList()) vehicle->Reset();
    for (const Ptr<EngineVehicleActionPoint>& point : ActionPoints) point->Reset();
}

void EngineCateringBuilding::CreateUpgrades() {
    EngineServiceEquipment::CreateUpgrades();
    CurrentStock().SetCapacityUpgrade(
        AddUpgrade<EngineEquipmentCapacity>(ServiceOf<CateringService>(*this).CateringCapacity()));
    _production = AddUpgrade<EngineEquipmentProductionSpeed>(ServiceOf<CateringService>(*this).ProductionInfo());
}

// Charges for storage by capacity, not by what is in stock, and for a full day's production at the
// present speed. With a capacity of 1000, a multiplier of 0.5, 800 meals a day and a price of 2,
// that is 500 + 1600 = 2100.
int EngineCateringBuilding::ComputeDailyOperatingServiceCosts() const {
    const float meals = Times::OneDayInSeconds * _production->GetProductionSpeed();
    return RoundToInt(ServiceOf<CateringService>(*this).StorageCostMultiplier() * CurrentStock().Capacity() +
                      meals * static_cast<float>(ContractGeneration::Config().MealBuyPrice()));
}

void EngineCabinCleaningBuilding::CreateUpgrades() {
    EngineServiceEquipment::CreateUpgrades();
    CurrentStock().SetCapacityUpgrade(
        AddUpgrade<EngineEquipmentCapacity>(ServiceOf<CabinCleaningService>(*this).GarbageCapacity()));
    _autoClean = AddUpgrade<EngineEquipmentProductionSpeed>(ServiceOf<CabinCleaningService>(*this).ProductionInfo());
}

int EngineCabinCleaningBuilding::ComputeDailyOperatingServiceCosts() const {
    const float cleaned = Times::OneDayInSeconds * _autoClean->GetProductionSpeed();
    return RoundToInt(ServiceOf<CabinCleaningService>(*this).StorageCostMultiplier() * CurrentStock().Capacity() +
                      cleaned * static_cast<float>(ContractGeneration::Config().AutoCleanPricePerUnit()));
}

void EngineChristmasFactory::CreateUpgrades() {
    EngineServiceEquipment::CreateUpgrades();
    CurrentStock().SetCapacityUpgrade(
        AddUpgrade<EngineEquipmentCapacity>(ServiceOf<ChristmasServiceElvish>(*this).GiftCapacity()));
}

int EngineChristmasFactory::ComputeDailyOperatingServiceCosts() const {
    return RoundToInt(ServiceOf<ChristmasServiceElvish>(*this).StorageCostMultiplier() * CurrentStock().Capacity());
}

void EngineFuelDepot::CreateUpgrades() {
    _aoe = AddUpgrade<EngineEquipmentAoE>(InfoAs<EngineFuelDepotInfo>().GetAoEInfo());
    _fuel.SetCapacityUpgrade(AddUpgrade<EngineEquipmentCapacity>(InfoAs<EngineFuelDepotInfo>().GetCapacityInfo()));
}

// This changes only the depot's side; the station draws on the depot once its InitFuelDepots has
// run again.
bool EngineFuelDepot::AddFuelStationIfPossible(const EngineFuelStation& station) {
    if (station.UID().empty() || SuppliedFuelStations.Contains(station.UID())) return false;
    SuppliedFuelStations.Add(station.UID());
    return true;
}

void EngineFuelStation::InitFuelDepots() {
    _fuelDepots.Clear();
    for (const Ptr<EngineFuelDepot>& depot : SimulationEngineData::Instance().EngineFuelDepots) {
        if (depot->SuppliedFuelStations.Contains(UID())) _fuelDepots.Add(depot);
    }
}

float EngineFuelStation::RemoveFromCapacity(float quantity) {
    std::vector<Ptr<EngineFuelDepot>> depots = _fuelDepots.ToList();
    // Going from the emptiest depot to the fullest lets each shortfall pass on to depots that hold
    // more. For 120 from depots with 10, 50 and 100, the shares asked are 40, 55 and 60, and 10,
    // 50 and 60 are taken.
    std::ranges::stable_sort(depots, {},
                             [](const Ptr<EngineFuelDepot>& depot) { return depot->CurrentFuel().Value(); });
    float missing = quantity;
    auto left = static_cast<float>(depots.size());
    for (const Ptr<EngineFuelDepot>& depot : depots) missing -= depot->CurrentFuel().Take(missing / left--);
    // What was really taken, which is less than asked when the depots run out, and 0 when there
    // are none.
    return quantity - missing;
}

float EngineFuelStation::SupplyBuildingsValue() const {
    float fuel = 0;
    for (const Ptr<EngineFuelDepot>& depot : _fuelDepots) fuel += depot->CurrentFuel().Value();
    return fuel;
}

}  // namespace paxhaven
