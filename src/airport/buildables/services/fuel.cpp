/*
 * Links fuel depots to the fuel stations in their range, and shows the player how well each
 * station is supplied. The twin of a depot holds the UIDs of the stations it supplies, and a
 * station finds its depots by asking each of them. UpdateDepotsForStation rewrites these links,
 * and VerifyFuelSuppliers then decides from them whether the supply sign is shown. Depots set off
 * both steps for all owned stations through UpdateAllPotentialStations, while a station follows
 * the depots itself through FollowDepots.
 */
#include "airport/buildables/services/fuel.h"

#include "airlines/generation/contract_generation.h"
#include "airlines/generation/contract_generation_config.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/buildable_stat_extensions.h"
#include "airport/grid/grid.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/content/game_data.h"
#include "app/startup/game_initialization_status.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "foundation/constants/service_ids.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_events.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/buildable_tables.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/worlditems/controllers/buildable_controllers.h"

namespace paxhaven {
namespace {

// A stock below this share of its capacity counts as low: with a capacity of 1000, that is less
// than 200.
constexpr float kLowShare = 0.2F;

const ReactiveCollection<Ref<FuelDepot>>& Depots() {
    return GameEngine::BuildableManager().All<FuelDepot>();
}

/// Those under construction too.
std::vector<Ref<FuelStation>> PotentialStations() {
    // All<FuelStation> would leave out those still being built, so this goes through everything
    // owned and keeps what casts to a station.
    std::vector<Ref<FuelStation>> stations;
    for (const Ref<Buildable>& owned : GameEngine::BuildableManager().GetOwnedBuildables()) {
        if (const auto station = owned.As<FuelStation>()) stations.push_back(station);
    }
    return stations;
}

// Multiplies the mean tank of the models of this haul by the middle of the factor range. Tanks of
// 100 and 300 with factors from 0.5 to 0.7 give 200 * 1.2 / 2 = 120. A haul without models gives 0
// and avoids the division.
double AverageRefuel(HaulType haul) {
    double tanks = 0;
    int models = 0;
    for (const Ref<AircraftModel>& model : GameData::Get().AllAircraftModels) {
        if (model->GetHaulType() != haul) continue;
        tanks += model->FuelCapacity();
        ++models;
    }
    const FactorRange factors = ContractGeneration::Config().RefuelFactors(haul);
    return models == 0 ? 0 : tanks / models * (factors.Minimum + factors.Maximum) / 2;
}

void ShowAreasOfDepots(bool show) {
    for (const Ref<FuelDepot>& depot : Depots()) show ? depot->ShowAreaOfEffect() : depot->HideAreaOfEffect();
}

}  // namespace

REFLECT(FuelDepot);
REFLECT(FuelStation);

void FuelDepot::UpdateAllPotentialStations() {
    for (const Ref<FuelStation>& station : PotentialStations()) {
        // The links come first, since the check after them counts the depots that supply the
        // station.
        station->UpdateDepotsForStation();
        station->VerifyFuelSuppliers();
    }
}

void FuelDepot::BroadcastFuelCapacityChanged() {
    int total = 0;
    // Closure is not tested, so closed depots in the list add to the total as well.
    for (const Ref<FuelDepot>& depot : Depots()) total += depot->Capacity();
    Messenger::Broadcast(MessengerEvents::FuelCapacityChanged, total);
}

void FuelDepot::OnCreate() {
    Equipment::OnCreate();
    // Subscribing reports the current value at once. Skipping it keeps the mere creation of a
    // depot from relinking the stations.
    Twin().Closed.SkipFirst().Subscribe(&UpdateAllPotentialStations).AddTo(this);
}

int FuelDepot::Capacity() const {
    return Twin().CurrentFuel().CapacityUpgrade()->GetCapacity();
}

void FuelDepot::RefillNow() {
    Twin().CurrentFuel().Fill(GameEngine::GetTime());
    Saved<BuildableTables>().UpdateFuelForDepot(UID(), Twin().CurrentFuel().Value());
}

int FuelDepot::SuppliedFuelStations() const {
    return Twin().SuppliedFuelStations.Count();
}

bool FuelDepot::SuppliesStation(const FuelStation& station) const {
    // Closure is tested apart from the set, because a depot that has just closed holds its UIDs
    // until the stations are linked anew.
    return !IsClosed() && Twin().SuppliedFuelStations.Contains(station.UID());
}

void FuelDepot::RemoveStation(const FuelStation& station) {
    Twin().SuppliedFuelStations.Remove(station.UID());
}

bool FuelDepot::WouldSupply(const Buildable& station, Vector3 position) const {
    return !IsClosed() && Reaches(station, position);
}

bool FuelDepot::Reaches(const Buildable& station, Vector3 position) const {
    return AssociatedGrid()->FootprintInAoE(position, station.IsPerpendicular(), station.BuildableWidth(),
                                            station.BuildableDepth(), GetTransform().Position(), AoeRadius());
}

int FuelDepot::AoeRadius() const {
    // The radius from the upgrade counts once the depot is active or built. Until then the base
    // class gives the radius.
    return IsActive() || IsConstructionFinished() ? Twin().AreaOfEffect()->GetAoERadius() : Equipment::AoeRadius();
}

void FuelDepot::HideAreaOfEffect() {
    Equipment::HideAreaOfEffect();
    // Stations have outlines of their own, which must go together with the area. All owned ones
    // are cleared, linked or not.
    for (const Ref<FuelStation>& station : PotentialStations()) station->HideAoeOutline();
}

std::string FuelDepot::GetFormattedPerformanceDetail() const {
    const Stock& fuel = Twin().CurrentFuel();
    const double rounded = RoundHalfToEven(fuel.Value());
    return Format("<color={0}>{1:n0} </color> / {2:n0} {3}",
                  kLowShare * fuel.Capacity() > rounded ? "#FF0000" : "#FFFFFF", rounded, Capacity(),
                  TextIconSheetExtensions::ToSpriteTag(TextIconSheet::Fuel));
}

std::string FuelDepot::GetGreyModeBubbleInfoText() const {
    if (IsClosed()) return {};
    const Stock& fuel = Twin().CurrentFuel();
    return BuildableStatExtensions::GetStockBubble(fuel.Value(), fuel.Value() < kLowShare * fuel.Capacity(),
                                                   TextIconSheet::Fuel);
}

void FuelDepot::Initialize() {
    Equipment::Initialize();
    // A new depot starts full, and this level is saved at once. RestoreInfoFromSave sets the saved
    // level instead.
    RefillNow();
}

void FuelDepot::RestoreInfoFromSave(const BuildableRow& row) {
    Equipment::RestoreInfoFromSave(row);
    Twin().CurrentFuel().Set(static_cast<const FuelDepotRow&>(row).CurrentFuel);
}

void FuelDepot::Activate() {
    Equipment::Activate();
    UpdateAllPotentialStations();
    BroadcastFuelCapacityChanged();
}

void FuelDepot::AddToGameEngine() {
    Equipment::AddToGameEngine();
    // Cleared first, so that joining the engine again does not leave two subscriptions to the same
    // change.
    _changes.Clear();
    const Stock& fuel = Twin().CurrentFuel();
    // Fuel may change several times within a frame, and the throttle turns that into one pass over
    // the stations.
    fuel.Amount().ThrottleToEndOfFrame().Subscribe(&UpdateAllPotentialStations).AddTo(_changes);
    fuel.CapacityUpgrade()->OnUpgraded().Subscribe(&BroadcastFuelCapacityChanged).AddTo(_changes);
    Twin().AreaOfEffect()->OnUpgraded().Subscribe([this] { ShowAreaOfEffect(); }).AddTo(_changes);
}

void FuelDepot::InitializeForPlacement() {
    ShowAreasOfDepots(true);
    ShowAreaOfEffect();
    Equipment::InitializeForPlacement();
}

void FuelDepot::OnPlacementCancelled() {
    Equipment::OnPlacementCancelled();
    ShowAreasOfDepots(false);
    HideAreaOfEffect();
}

void FuelDepot::PlaceBuildable() {
    Equipment::PlaceBuildable();
    ShowAreasOfDepots(false);
    HideAreaOfEffect();
    // Comes after the base call has put the depot down, because UpdateDepotsForStation passes over
    // an open depot that is off the grid.
    UpdateAllPotentialStations();
}

bool FuelDepot::TrySetClosed(bool closed, std::int64_t toggleDate) {
    // One busy truck at a supplied station is enough to refuse, even if another depot supplies
    // that station too. Opening is not refused, since SuppliesStation is false for a depot that is
    // still closed. The base version is not called, so CanClose has no say here.
    for (const Ref<FuelStation>& station : PotentialStations()) {
        if (SuppliesStation(*station) && station->HasBusyTruck())
            return Refuse("Menus/PopupInfos/FuelDepot/CannotClose");
    }
    SetClosed(closed, toggleDate);
    return true;
}

bool FuelDepot::TrySell() {
    // If the base refuses the sale, nothing is announced and the signs stay.
    if (!Equipment::TrySell()) return false;
    BroadcastFuelCapacityChanged();
    WarningFeedback(false, Color::White());
    HideSigns();
    return true;
}

void FuelDepot::Stash() {
    Equipment::Stash();
    Saved<BuildableTables>().UpdateFuelForDepot(UID(), Twin().CurrentFuel().Value());
}

void FuelDepot::Select() {
    Equipment::Select();
    // The stock sign is kept for depots that are both open and finished. The others get the closed
    // sign, which is also told whether construction is finished.
    if (IsClosed() || !IsConstructionFinished())
        return UIWorldItemBuildableCloseController::Instance()->BuildableClosedFeedback(this, IsConstructionFinished());
    UIWorldItemFuelDepotStockController::Instance()->FuelDepotStockFeedback(this, true);
}

void FuelDepot::UnselectBuildable() {
    Equipment::UnselectBuildable();
    HideSigns();
}

void FuelDepot::HideSigns() {
    UIWorldItemFuelDepotStockController::Instance()->Remove(this);
    UIWorldItemBuildableCloseController::Instance()->Remove(this);
}

void FuelDepot::FillOwnColumns(FuelDepotRow& row) const {
    row.CurrentFuel = Twin().CurrentFuel().Value();
}

ServiceEquipment::Trade FuelStation::GetTrade() const {
    return {VehicleType::FuelTruck, ServiceIds::FuelServiceId, "Menus/PopupInfos/FuelStation/CannotClose"};
}

std::vector<Ref<FuelDepot>> FuelStation::SupplyingDepots(bool activeOnly) const {
    std::vector<Ref<FuelDepot>> depots = Depots().ToList();
    std::erase_if(depots, [&](const Ref<FuelDepot>& depot) {
        return !depot->SuppliesStation(*this) || (activeOnly && !depot->IsActive());
    });
    return depots;
}

void FuelStation::UpdateDepotsForStation() {
    // Links wait until whatever is being moved is down again.
    if (!IsOnGrid()) return;
    for (const Ref<FuelDepot>& depot : Depots()) {
        // An open depot that is off the grid keeps its links as they are. A closed one goes on to
        // the else branch and loses its link, wherever it is.
        if (!depot->IsOnGrid() && !depot->IsClosed()) continue;
        if (!depot->IsClosed() && depot->AreaOfEffectContainsBuildable(this)) {
            depot->Twin().AddFuelStationIfPossible(Twin());
        } else {
            depot->RemoveStation(*this);
        }
    }
    // Called last, when the sets of all depots are settled.
    Twin().InitFuelDepots();
}

void FuelStation::VerifyFuelSuppliers() {
    if (!GameInitializationStatus::GameReady().Value() || !IsConstructionFinished()) return;
    // A selected station shows the sign in any case. Otherwise it appears only if no active depot
    // supplies the station and a planned flight needs the service: without such a flight, a
    // station with no depots stays quiet.
    ShowSupply(Selected().Value() || (SupplyingDepots(true).empty() && FlightRequiringServicePlanned()));
}

void FuelStation::ShowSupply(bool show) {
    UIWorldItemFuelStationSupplyController::Instance()->FuelStationSupplyFeedback(
        this, show, static_cast<int>(SupplyingDepots(true).size()));
}

void FuelStation::AddWarningFuelRequirementIfNeeded() {
    const std::vector<Ref<FuelDepot>> depots = SupplyingDepots(true);
    // Without an active depot the warning is left as it is; that case belongs to the supply sign.
    if (depots.empty()) return;
    float fuel = 0;
    for (const Ref<FuelDepot>& depot : depots) fuel += depot->Twin().CurrentFuel().Value();
    // The depots are judged together, and a total under 0.1 counts as empty: 0.04 and 0.05 raise
    // the warning, while one empty depot beside a full one does not.
    WarningFeedback(std::abs(fuel) < 0.1F, Color::White());
}

// Each ramp adds the average refuel of its haul. Depots of 600 and 400 with two ramps averaging
// 100 and 300 give 1000 / 200 = 5 flights. Without ramps the sum stays 0, so neither division is
// reached.
double FuelStation::FlightCapacity() const {
    double capacity = 0, refuels = 0;
    for (const Ref<FuelDepot>& depot : SupplyingDepots(false)) capacity += depot->Capacity();
    const auto& ramps = GameEngine::BuildableManager().All<Ramp>();
    for (const Ref<Ramp>& ramp : ramps) refuels += AverageRefuel(ramp->RampHaul());
    return refuels > 0 ? capacity / (refuels / ramps.Count()) : 0;
}

std::string FuelStation::GetFormattedPerformanceDetail() const {
    return ReplaceAll(Translations::Translate("Menus/PopupInfos/FuelStation/General/FlightCapacity"), "#FLIGHTS",
                      ToText(RoundHalfToEven(FlightCapacity() * 100) / 100));
}

std::string FuelStation::GetGreyModeBubbleInfoText() const {
    return IsClosed() ? "" : fmt::format("{} links", SupplyingDepots(false).size());
}

void FuelStation::Initialize() {
    ServiceEquipment::Initialize();
    ActivateTrucks(true);
}

void FuelStation::Activate() {
    ServiceEquipment::Activate();
    UpdateDepotsForStation();
}

void FuelStation::AddToGameEngine() {
    ServiceEquipment::AddToGameEngine();
    UpdateDepotsForStation();
}

void FuelStation::SubscribeActionsOnGameReady() {
    ServiceEquipment::SubscribeActionsOnGameReady();
    Depots().ObserveCountChanged(true).Subscribe([this] { FollowDepots(); }).AddTo(_whileWorking);
}

void FuelStation::FollowDepots() {
    UpdateDepotsForStation();
    VerifyFuelSuppliers();
    // The old subscriptions go before new ones are made for the present depots, so one that has
    // left is no longer followed and none is followed twice.
    _depots.Clear();
    for (const Ref<FuelDepot>& depot : Depots()) {
        depot->Twin()
            .Closed.AsUnit()
            .Merge(depot->Twin().CurrentFuel().Amount().AsUnit())
            .Subscribe([this] {
                // Only the sign and the warning are renewed here. The links are redone by the
                // depot's own subscriptions.
                VerifyFuelSuppliers();
                AddWarningFuelRequirementIfNeeded();
            })
            .AddTo(_depots);
    }
}

void FuelStation::SubscribeActionsOnFlightListChanged() {
    ServiceEquipment::SubscribeActionsOnFlightListChanged();
    VerifyFuelSuppliers();
}

void FuelStation::InitializeForPlacement() {
    ShowAreasOfDepots(true);
    ServiceEquipment::InitializeForPlacement();
}

void FuelStation::OnPlacementCancelled() {
    ServiceEquipment::OnPlacementCancelled();
    ShowAreasOfDepots(false);
}

void FuelStation::PlaceBuildable() {
    ServiceEquipment::PlaceBuildable();
    ShowAreasOfDepots(false);
    HideAreaOfEffect();
    UpdateDepotsForStation();
}

void FuelStation::Dismantle() {
    ServiceEquipment::Dismantle();
    // Dropped first, so that a later change in a depot cannot bring back the sign and the warning
    // that are taken away below.
    _depots.Clear();
    for (const Ref<FuelDepot>& depot : Depots()) depot->RemoveStation(*this);
    ShowSupply(false);
    WarningFeedback(false, Color::White());
}

void FuelStation::Unstash() {
    ServiceEquipment::Unstash();
    VerifyFuelSuppliers();
}

void FuelStation::Select() {
    ServiceEquipment::Select();
    // Runs after the base call, so that the check sees the new selection.
    VerifyFuelSuppliers();
}

void FuelStation::UnselectBuildable() {
    ServiceEquipment::UnselectBuildable();
    // A station that is being destroyed must not get its sign back.
    if (!IsBeingDestroyed()) VerifyFuelSuppliers();
}

}  // namespace paxhaven
