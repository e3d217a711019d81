#include "save/tables/buildable_tables.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_pax_services.h"
#include "simulation/equipment/engine_service_equipment.h"

namespace paxhaven {

namespace {

using WriteStock = void (BuildableTables::*)(const std::string&, float);

void SaveIfChanged(BuildableTables& tables, WriteStock write, const std::string& uid, Stock& stock) {
    if (!stock.IsDirty().Value()) return;
    (tables.*write)(uid, stock.Value());
    stock.SetClean();
}

}  // namespace

void BuildableTables::UpdateUncollectedEarningsForTaggedShops() {
    for (const auto& shop : SimulationEngineData::Instance().EngineShops) {
        if (!shop->IsDirty()) continue;
        // A purchase counts a customer of the day as it fills the till: the two are kept together, or a game that
        // goes on from the save would find the day's customers and sales at nought with money in the till.
        UpdateShopTill(shop->UID(), shop->DailyCustomers.Value(), shop->UncollectedEarnings.Value());
        shop->SetClean();
    }
}

void BuildableTables::UpdateFuelForTaggedDepots() {
    for (const auto& depot : SimulationEngineData::Instance().EngineFuelDepots)
        SaveIfChanged(*this, &BuildableTables::UpdateFuelForDepot, depot->UID(), depot->CurrentFuel());
}

void BuildableTables::UpdateMealsForCateringBuildingsNeeded() {
    for (const auto& building : SimulationEngineData::Instance().EngineCateringBuildings)
        SaveIfChanged(*this, &BuildableTables::UpdateCurrentMeals, building->UID(), building->CurrentStock());
}

void BuildableTables::UpdateGiftsForChristmasFactoriesNeeded() {
    for (const auto& factory : SimulationEngineData::Instance().EngineChristmasFactories)
        SaveIfChanged(*this, &BuildableTables::UpdateCurrentGifts, factory->UID(), factory->CurrentStock());
}

void BuildableTables::UpdateGarbageForCabinCleaningBuildingsNeeded() {
    for (const auto& building : SimulationEngineData::Instance().EngineCabinCleaningBuildings)
        SaveIfChanged(*this, &BuildableTables::UpdateCurrentGarbage, building->UID(), building->CurrentStock());
}

}  // namespace paxhaven
