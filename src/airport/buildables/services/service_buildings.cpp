/*
 * Runs the service buildings, of which catering, cabin cleaning and the Christmas factory keep a
 * stock in their twins. ServiceEquipmentWithStock decides when the stock is set or written:
 * StartingStock fills it on Initialize, SavedStock on loading, and SaveStock writes it on
 * stashing. The derived classes supply these values and the save columns behind them. Catering and
 * cleaning also change their stock over time in Update, while the inspection building supplies
 * just its trade.
 */
#include "airport/buildables/services/service_buildings.h"

#include "airport/buildables/buildable_stat_extensions.h"
#include "app/config/aircraft/service.h"
#include "engine/locale/format.h"
#include "foundation/constants/service_ids.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_events.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/buildable_tables.h"
#include "simulation/core/game_engine.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "ui/shell/assets/text_icon_sheet.h"

namespace paxhaven {

REFLECT(ServiceEquipmentWithStock);
REFLECT(CateringBuilding);
REFLECT(CabinCleaningBuilding);
REFLECT(ChristmasFactory);
REFLECT(InspectionBuilding);

// The result of the cast is used without a test, so a class derived from this one needs a twin
// that is an EngineServiceEquipmentWithStock.
Stock& ServiceEquipmentWithStock::CurrentStock() const {
    return GetEngineBuildable().As<EngineServiceEquipmentWithStock>()->CurrentStock();
}

int ServiceEquipmentWithStock::Capacity() const {
    return CurrentStock().CapacityUpgrade()->GetCapacity();
}

// The list holds buildings with the same table name, this one included, which is why the cast is
// used untested. Capacities of 100, 100 and 150 give 350, and closed buildings are not left out.
int ServiceEquipmentWithStock::TotalCapacity() const {
    int total = 0;
    for (const Ref<Equipment>& building : GetListOfSameEquipments())
        total += building.As<ServiceEquipmentWithStock>()->Capacity();
    return total;
}

std::string ServiceEquipmentWithStock::GetFormattedPerformanceDetail() const {
    // The stock is rounded down before it gets its one decimal, so 7.9 out of 10 reads "7.0 / 10"
    // and a part of a unit is not shown as available.
    return Format("{0:F1} / {1}", std::floor(CurrentStock().Value()), Capacity());
}

void ServiceEquipmentWithStock::Initialize() {
    ServiceEquipment::Initialize();
    // Set after the base call, which prepares the upgrades that the capacity comes from.
    CurrentStock().Set(StartingStock());
    ActivateTrucks(true);
}

void ServiceEquipmentWithStock::RestoreInfoFromSave(const BuildableRow& row) {
    ServiceEquipment::RestoreInfoFromSave(row);
    CurrentStock().Set(SavedStock(row));
}

void ServiceEquipmentWithStock::Stash() {
    ServiceEquipment::Stash();
    SaveStock();
}

ServiceEquipment::Trade CateringBuilding::GetTrade() const {
    return {VehicleType::CateringTruck, ServiceIds::CateringServiceId, "Menus/PopupInfos/CateringBuilding/CannotClose"};
}

void CateringBuilding::Update() {
    // The refill depends on the time passed since the last call, and stands still while the
    // building is not working.
    if (IsWorking()) Twin().Refill(GameEngine::DeltaTime());
}

void CateringBuilding::Activate() {
    ServiceEquipmentWithStock::Activate();
    BroadcastCapacity();
}

void CateringBuilding::AddToGameEngine() {
    ServiceEquipmentWithStock::AddToGameEngine();
    // Upgrades change the total as well, so it is sent again after each one, besides the broadcast
    // on activation.
    CurrentStock().CapacityUpgrade()->OnUpgraded().Subscribe([this] { BroadcastCapacity(); }).AddTo(_whileWorking);
}

void CateringBuilding::BroadcastCapacity() const {
    Messenger::Broadcast(MessengerEvents::MealsCapacityChanged, TotalCapacity());
}

std::string CateringBuilding::GetGreyModeBubbleInfoText() const {
    if (IsClosed()) return {};
    const Stock& meals = CurrentStock();
    // Running out is the trouble here, so the mark is for a low stock: with a capacity of 50, 9
    // meals are marked and 11 are not.
    return BuildableStatExtensions::GetStockBubble(meals.Value(), meals.Value() < 0.2F * meals.Capacity(),
                                                   TextIconSheet::Catering);
}

float CateringBuilding::StartingStock() const {
    // The starting level comes from the service and not from the capacity, so a new building need
    // not be full.
    return static_cast<float>(GetService().As<CateringService>()->StartingMeals());
}

float CateringBuilding::SavedStock(const BuildableRow& row) const {
    // The cast is not checked: the row has to come from the table of this kind.
    return static_cast<const CateringBuildingRow&>(row).CurrentMeals;
}

void CateringBuilding::SaveStock() const {
    Saved<BuildableTables>().UpdateCurrentMeals(UID(), CurrentStock().Value());
}

void CateringBuilding::FillOwnColumns(CateringBuildingRow& row) const {
    // Has to be the column that SavedStock reads, or the stock would be lost on loading.
    row.CurrentMeals = CurrentStock().Value();
}

ServiceEquipment::Trade CabinCleaningBuilding::GetTrade() const {
    return {VehicleType::CabinCleaningTruck, ServiceIds::CabinCleaningServiceId,
            "Menus/PopupInfos/CabinCleaningBuilding/CannotClose"};
}

void CabinCleaningBuilding::Update() {
    if (IsWorking()) Twin().AutoClean(GameEngine::DeltaTime());
}

std::string CabinCleaningBuilding::GetGreyModeBubbleInfoText() const {
    if (IsClosed()) return {};
    const Stock& garbage = CurrentStock();
    // This stock is waste, so the test is the other way round from catering: with a capacity of
    // 50, 41 is marked and 39 is not.
    return BuildableStatExtensions::GetStockBubble(garbage.Value(), garbage.Value() > 0.8F * garbage.Capacity(),
                                                   TextIconSheet::Garbage);
}

float CabinCleaningBuilding::SavedStock(const BuildableRow& row) const {
    return static_cast<const CabinCleaningBuildingRow&>(row).CurrentGarbage;
}

void CabinCleaningBuilding::SaveStock() const {
    Saved<BuildableTables>().UpdateCurrentGarbage(UID(), CurrentStock().Value());
}

ServiceEquipment::Trade ChristmasFactory::GetTrade() const {
    return {VehicleType::ChristmasCart, ServiceIds::ChristmasServiceElvishId,
            "Menus/PopupInfos/ChristmasFactory/CannotClose"};
}

void ChristmasFactory::AddToGameEngine() {
    ServiceEquipmentWithStock::AddToGameEngine();
    CurrentStock()
        .CapacityUpgrade()
        ->OnUpgraded()
        .Subscribe([this] { Messenger::Broadcast(MessengerEvents::GiftsCapacityChanged, TotalCapacity()); })
        .AddTo(_whileWorking);
}

std::string ChristmasFactory::GetGreyModeBubbleInfoText() const {
    return IsClosed() ? ""
                      : Format("{0:n0} <sprite={1}>", FloorToInt(CurrentStock().Value()),
                               int{TextIconSheet::ChristmasFactory});
}

float ChristmasFactory::StartingStock() const {
    return static_cast<float>(GetService().As<ChristmasServiceElvish>()->StartingGifts());
}

float ChristmasFactory::SavedStock(const BuildableRow& row) const {
    return static_cast<const ChristmasFactoryRow&>(row).CurrentGifts;
}

void ChristmasFactory::SaveStock() const {
    Saved<BuildableTables>().UpdateCurrentGifts(UID(), CurrentStock().Value());
}

void ChristmasFactory::FillOwnColumns(ChristmasFactoryRow& row) const {
    // Pairs with SavedStock, which reads the same column back on loading.
    row.CurrentGifts = CurrentStock().Value();
}

ServiceEquipment::Trade InspectionBuilding::GetTrade() const {
    return {VehicleType::InspectionCar, ServiceIds::InspectionServiceId, "Menus/PopupInfos/Inspection/CannotClose"};
}

}  // namespace paxhaven
