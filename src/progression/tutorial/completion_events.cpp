/*
 * Turns game state into streams that signal when a tutorial block has reached its goal, or when a
 * funnel has become needless. The classes hold configured fields, registered for reflection below,
 * and their Create methods combine these with managers, scene objects or the save. Flags pass
 * through WhenIs, some conditions are polled with WaitUntil, and collections replay their present
 * items before later additions. A manager or scene object looked up while the stream is built must
 * exist by then, since a failed lookup gives a stream that never fires; work inside Defer waits
 * for the subscription.
 */
#include "progression/tutorial/completion_events.h"

#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/buildables/buildable.h"
#include "airport/buildables/services/vehicle_depot.h"
#include "airport/builder/buildable_placer.h"
#include "airport/builder/catalog/ui_builder.h"
#include "airport/vehicles/vehicle_interface.h"
#include "app/config/airlines/airline.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/equipment/upgrade_info.h"
#include "app/startup/game_initialization_status.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/input/input.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/scroll_rect.h"
#include "foundation/player/player_data.h"
#include "foundation/reactive/collection_streams.h"
#include "planning/screen/holders/flight_model_holder.h"
#include "progression/missions/mission.h"
#include "progression/missions/mission_manager.h"
#include "progression/tutorial/drag_animation.h"
#include "progression/tutorial/funnel_manager.h"
#include "progression/tutorial/funnel_ui_components.h"
#include "progression/tutorial/funnel_ui_references.h"
#include "progression/tutorial/guidance_triggers.h"
#include "save/gateway/save_table.h"
#include "save/player.h"
#include "save/tables/mission_tables.h"
#include "save/tables/upgrade_tables.h"
#include "simulation/catch_up/game_catch_up.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/game_engine_time_manager.h"
#include "simulation/core/light_simulation.h"
#include "simulation/upgrades/global_upgrade_manager.h"
#include "simulation/upgrades/upgrade.h"
#include "simulation/vehicles/engine_vehicle_interface.h"
#include "ui/equipmentpopups/management_list_toggle.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/navigation/game_screen.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

/// Once the flag holds the wanted value, at once when it does already.
Observable<Unit> WhenIs(const Observable<bool>& flag, bool wanted) {
    // The filter does not stop after its first match: a flag that leaves the wanted value and
    // returns to it signals again.
    return flag.Where([wanted](bool value) { return value == wanted; }).AsUnit();
}

// Without a UI manager this gives no value at all, rather than false. A false would pass for the
// interior and complete FTUEIsInInteriorEvent before there is a view to speak of.
Observable<bool> ExteriorView() {
    const Ref<UIManager>& ui = UIManager::Instance();
    return ui ? Observable<bool>(ui->IsExteriorView()) : Observable<bool>::Never();
}

}  // namespace

REFLECT(FTUEOnGameLoadedEvent);
REFLECT(FTUEIsInExteriorEvent);
REFLECT(FTUEIsInInteriorEvent);
REFLECT(FTUEIsOnHomePageEvent);
REFLECT(FTUEIsAtRestOnHomePageEvent);
REFLECT(FTUEManagementListIsOpenedEvent);
REFLECT(FTUEOnBuildableSelectedEvent);
REFLECT(FTUEOnFlightPlannedEvent);
REFLECT(FTUEOnTimerOverEvent, timer);
REFLECT(GameScreenRelatedCompletionEvent, gameScreenReference);
// Neither screen event lists a field of its own: gameScreenReference is declared and registered in
// their shared base.
REFLECT(FTUEGameScreenIsOpenEvent);
REFLECT(FTUEGameScreenIsClosedEvent);
REFLECT(FTUEScreenElementVisibleEvent, screenElement, mode);
REFLECT(FTUEOnPlanningSidePanelOpened, screenElement);
REFLECT(FTUEOnPlanningSidePanelClosed, screenElement);
REFLECT(FTUEOnButtonClickedEvent, funnelComponent);
REFLECT(FTUEOnSpecificBuildableSelectedEvent, buildableToSelect);
REFLECT(FTUEOnBuildableExistsEvent, buildable);
REFLECT(FTUEOnBuilderCategoryChanged, buildableCategory);
REFLECT(FTUEOnAirlineUnlockedEvent, airline);
// The names here follow the members' spelling, `uppgrade` included, so a member and its entry have
// to be renamed together.
REFLECT(ServiceVehicleLevelCompletionEvent, uppgrade, mode, level);
REFLECT(FTUEDragAnimationEndedEvent, handle);
REFLECT(FTUEOnScrollViewFinishedEvent, funnelComponent, invertDirection);
REFLECT(FunnelCompletedAutocompletionEvent, funnelInfo);
REFLECT(PlayerLevelTooHighAutocompletionEvent, maximumLevel);
REFLECT(AirlineUnlockedAutocompletionEvent, airlineId);
REFLECT(BuildableIsBuiltAutocompletionEvent, buildables);
REFLECT(VehicleBoughtAutocompletionEvent, vehicleTypes);
REFLECT(BuildableUpgradeLevelAutocompletionEvent, upgrade, level);
REFLECT(MissionCollectedAutoCompletionEvent, mission);

Observable<Unit> FTUEOnTimerOverEvent::CreateCompletionEvent() {
    return Timer(TimeSpan::FromSeconds(timer));
}

Observable<Unit> FTUEOnGameLoadedEvent::CreateCompletionEvent() {
    return WhenIs(GameInitializationStatus::GameReady(), true);
}

Observable<Unit> FTUEIsInExteriorEvent::CreateCompletionEvent() {
    return WhenIs(ExteriorView(), true);
}

Observable<Unit> FTUEIsInInteriorEvent::CreateCompletionEvent() {
    return WhenIs(ExteriorView(), false);
}

Observable<Unit> FTUEIsOnHomePageEvent::CreateCompletionEvent() {
    const Ref<UIManager>& ui = UIManager::Instance();
    return ui ? WhenIs(ui->IsScreenOpened(), false) : Observable<Unit>::Never();
}

// Polled, because the condition joins flags, the popup list and the touch count, which have no
// common stream. The UI manager is fetched anew at each check, so one that appears after this call
// still counts, unlike in FTUEIsOnHomePageEvent, which gives up if it is missing.
Observable<Unit> FTUEIsAtRestOnHomePageEvent::CreateCompletionEvent() {
    return WaitUntil([] {
        const Ref<UIManager>& ui = UIManager::Instance();
        // Any one of the three replays is enough to hold the event back: the light simulation, the
        // catch-up or a time skip.
        const bool replaying = LightSimulation::SimulationIsRunning().Value() ||
                               GameCatchUp::CatchUpIsRunning().Value() ||
                               GameEngine::TimeManager().SkippingTime.Value();
        // The null test has to come first, as the calls after it go through the manager.
        return ui && !ui->IsScreenOpened().Value() && ui->OpenedPopups().IsEmpty() && ui->OnlyHomepageOpened() &&
               !replaying && Input::TouchCount() == 0;
    });
}

Observable<Unit> FTUEManagementListIsOpenedEvent::CreateCompletionEvent() {
    // Inactive objects are searched too, so that a toggle whose object is switched off when the
    // block starts is still found and can be watched until it opens.
    const Ref<ManagementListToggle> toggle = FindObjectOfType<ManagementListToggle>(Inactive::Include);
    return toggle ? WhenIs(toggle->IsOpened(), true) : Observable<Unit>::Never();
}

Observable<Unit> FTUEOnBuildableSelectedEvent::CreateCompletionEvent() {
    const Ref<BuildablePlacer>& placer = BuildablePlacer::Instance();
    if (!placer) return Observable<Unit>::Never();
    // The selection can be empty, and an empty one is filtered out, so that dropping a selection
    // does not count as making one.
    return placer->CurrentBuildableSelected().Where([](const Ref<Buildable>& selected) { return selected; }).AsUnit();
}

Observable<Unit> FTUEOnSpecificBuildableSelectedEvent::CreateCompletionEvent() {
    const Ref<BuildablePlacer>& placer = BuildablePlacer::Instance();
    if (!placer) return Observable<Unit>::Never();
    return placer->CurrentBuildableSelected()
        .Where([wanted = buildableToSelect->Id()](const Ref<Buildable>& selected) {
            return selected && selected->BuildableId() == wanted;
        })
        .AsUnit();
}

// At a refresh that finds more flights on the ramps than the last one did: a drop that the planning refuses refreshes
// its flights too, and plans nothing, and a past flight that leaves the planning plans nothing either.
Observable<Unit> FTUEOnFlightPlannedEvent::CreateCompletionEvent() {
    const Ref<FlightModelHolder> flights = FindObjectOfType<FlightModelHolder>(Inactive::Include);
    if (!flights) return Observable<Unit>::Never();
    // The count starts from the flights present when the stream is built, and lives behind a
    // pointer because the filter's own captures are constant. From 5 flights, a refresh that still
    // finds 5 is dropped and one that finds 6 passes. A fall back to 5 is dropped but remembered,
    // so the next rise to 6 passes again.
    return flights->FlightCountUpdated().Where([flights, last = Make<std::size_t>(flights->GetAllFlights().size())] {
        const std::size_t before = std::exchange(*last, flights->GetAllFlights().size());
        return *last > before;
    });
}

Observable<Unit> FTUEGameScreenIsOpenEvent::CreateCompletionEvent() {
    return WhenIs(gameScreenReference->Opened(), true);
}

Observable<Unit> FTUEGameScreenIsClosedEvent::CreateCompletionEvent() {
    return WhenIs(gameScreenReference->Opened(), false);
}

Observable<Unit> FTUEScreenElementVisibleEvent::CreateCompletionEvent() {
    // The mode becomes the flag value to wait for: Visible waits for true, NotVisible for false.
    return WhenIs(screenElement->IsVisible(), mode == Mode::Visible);
}

Observable<Unit> FTUEOnPlanningSidePanelOpened::CreateCompletionEvent() {
    return WhenIs(screenElement->IsInStack(), true);
}

Observable<Unit> FTUEOnPlanningSidePanelClosed::CreateCompletionEvent() {
    return WhenIs(screenElement->IsInStack(), false);
}

Observable<Unit> FTUEOnButtonClickedEvent::CreateCompletionEvent() {
    // The reference carries the click stream itself, so the control need not be looked up in the
    // scene.
    return funnelComponent->ButtonClicked;
}

Observable<Unit> FTUEOnBuildableExistsEvent::CreateCompletionEvent() {
    const std::string wanted = buildable->Id();
    // Deferred, so that the standing buildings are listed when someone subscribes and not when the
    // event is created. The id is copied beforehand, which leaves the stream independent of this
    // object.
    return Observable<Unit>::Defer([wanted] {
        const auto& standing = GameEngine::BuildableManager().Buildables();
        // Those that stand, then each that is placed later; a worksite counts once its status turns active.
        return ObserveAddStartingWithCurrentItems(standing)
            .Where([wanted](const Ref<Buildable>& each) { return each && each->BuildableId() == wanted; })
            .SelectMany([](const Ref<Buildable>& each) {
                // Each matching building adds its own status stream, and the first to turn active
                // signals. That stream ends with its building, so one that is removed while still
                // a worksite drops out and the others go on being watched.
                return each->CurrentBuilderStatus()
                    .AsObservable()
                    .Where([](BuilderStatus status) { return status == BuilderStatus::Active; })
                    .AsUnit()
                    .TakeUntilDestroy(each);
            });
    });
}

Observable<Unit> FTUEOnBuilderCategoryChanged::CreateCompletionEvent() {
    const Ref<UIManager>& ui = UIManager::Instance();
    const Ref<UIBuilder> builder = ui ? ui->Get<UIBuilder>() : nullptr;
    if (!builder) return Observable<Unit>::Never();
    return builder->CurrentCategory()
        .Where([wanted = buildableCategory](BuildableCategory category) { return category == wanted; })
        .AsUnit();
}

Observable<Unit> FTUEOnAirlineUnlockedEvent::CreateCompletionEvent() {
    const Ref<PlayerAirlineManager>& airlines = PlayerAirlineManager::Instance();
    // The lookup covers the current airport only and is made once. A missing manager and an
    // airline without player data there end alike, in a stream that never fires.
    const Ptr<PlayerAirline> playerAirline =
        airlines ? airlines->GetAirlinePlayerDataInCurrentAirport(*airline) : nullptr;
    return playerAirline ? WhenIs(playerAirline->IsUnlocked(), true) : Observable<Unit>::Never();
}

// The first entry with this id decides. An upgrade that is not in the list holds in neither mode,
// so LowerOrEqual is false for it too, and does not treat it as level 0.
bool GlobalUpgradeLevelHolds(const std::string& upgradeId, UpgradeLevelMode mode, int level) {
    for (const auto& [id, current] : GlobalUpgradeManager::GlobalUpgrades())
        if (id == upgradeId) return ServiceVehicleLevelUnlockCondition::IsValidUprade(current, mode, level);
    return false;
}

// Polled against the list of global upgrades. The fields are copied into the check, so it does not
// reach back into this object.
Observable<Unit> ServiceVehicleLevelCompletionEvent::CreateCompletionEvent() {
    return WaitUntil(
        [id = uppgrade->Id(), mode = mode, level = level] { return GlobalUpgradeLevelHolds(id, mode, level); });
}

// Pairwise needs two values before it gives anything, so a handle that is idle at the start does
// not finish the block. For false, true, false it gives (false, true), which is dropped, and then
// (true, false), which passes.
Observable<Unit> FTUEDragAnimationEndedEvent::CreateCompletionEvent() {
    // A fall after a rise: the end of a drag that was started.
    return handle->IsRunning()
        .Pairwise()
        .Where([](const std::pair<bool, bool>& change) { return change.first && !change.second; })
        .AsUnit();
}

Observable<Unit> FTUEOnScrollViewFinishedEvent::CreateCompletionEvent() {
    Ref<FunnelUIScrollView> wrapper;
    // The scene's wrappers are matched by the reference they carry, and the first match wins. Its
    // scroll view may sit on a child, and without one the event never fires.
    for (const Ref<FunnelUIScrollView>& each : FindObjectsOfType<FunnelUIScrollView>(Inactive::Include))
        if (each->GetComponentReference() == funnelComponent) {
            wrapper = each;
            break;
        }
    const Ref<ScrollRect> view = wrapper ? wrapper->GetComponentInChildren<ScrollRect>() : nullptr;
    if (!view) return Observable<Unit>::Never();
    return Observable<Vector2>(view->OnValueChanged())
        .Where([horizontal = view->Horizontal(), invert = invertDirection](Vector2 position) {
            // Only the axis the list scrolls along is read, horizontal before vertical. The margin
            // of 0.05 spares the player from hitting the exact end: 0.04 passes as it is, and 0.96
            // passes when the direction is inverted.
            const float along = horizontal ? position.x : position.y;
            return invert ? along >= 0.95f : along <= 0.05f;
        })
        .AsUnit();
}

// Auto-completion.

Observable<Unit> FunnelCompletedAutocompletionEvent::CreateAutoCompletionEvent() {
    const Ref<FunnelManager>& funnels = FunnelManager::Instance();
    if (!funnels) return Observable<Unit>::Never();
    const std::string wanted = funnelInfo->Id();
    const auto& completed = funnels->CompletedFunnelIds();
    // Funnels completed earlier are replayed first, so one that is already on the list signals at
    // subscription.
    return ObserveAddStartingWithCurrentItems(completed)
        .Where([wanted](const std::string& id) { return id == wanted; })
        .AsUnit();
}

Observable<Unit> PlayerLevelTooHighAutocompletionEvent::CreateAutoCompletionEvent() {
    const Ref<PlayerLevelManager>& levels = PlayerLevelManager::Instance();
    if (!levels) return Observable<Unit>::Never();
    // The maximum itself already counts as too high: with a maximum of 5, level 4 is dropped and
    // level 5 passes.
    return levels->ObserverLevel().Where([maximum = maximumLevel](int level) { return level >= maximum; }).AsUnit();
}

Observable<Unit> AirlineUnlockedAutocompletionEvent::CreateAutoCompletionEvent() {
    const Ref<PlayerAirlineManager>& airlines = PlayerAirlineManager::Instance();
    if (!airlines) return Observable<Unit>::Never();
    // Searched by id once, among all the player's airlines and not just those of the current
    // airport. An id that is not on the list when this runs gives a stream that never fires.
    for (const Ptr<PlayerAirline>& each : airlines->AllAirlines())
        if (each->AirlineId() == airlineId) return WhenIs(each->IsUnlocked(), true);
    return Observable<Unit>::Never();
}

// The entries are alternatives, and their counts are not added up. With two of A or one of B asked
// for, one A and one B are enough, through B's entry. An empty list is never built.
bool BuildableIsBuiltAutocompletionEvent::IsBuilt() const {
    const GameEngineBuildableManager& manager = GameEngine::BuildableManager();
    for (const BuildableAndCount& entry : buildables) {
        const std::string& id = entry.Buildable->Id();
        const auto ofKind = [&id](const Ref<Buildable>& each) { return each && each->BuildableId() == id; };
        const auto count = std::ranges::count_if(manager.Buildables(), ofKind) +
                           std::ranges::count_if(manager.InactiveBuildables(), ofKind);
        if (count >= entry.Count) return true;
    }
    return false;
}

// IsBuilt is asked once for each building already present, then again at each addition to either
// list. With nothing present, the first check waits for the first addition. Once the goal is met,
// later checks signal again. The filter calls back into this object, which must therefore outlive
// the subscription.
Observable<Unit> BuildableIsBuiltAutocompletionEvent::CreateAutoCompletionEvent() {
    return Observable<Unit>::Defer([this] {
        const GameEngineBuildableManager& manager = GameEngine::BuildableManager();
        const int present = manager.Buildables().Count() + manager.InactiveBuildables().Count();
        return Observable<Unit>::From(std::vector<Unit>(static_cast<std::size_t>(present)))
            .Concat(
                manager.Buildables().ObserveAdd().AsUnit().Merge(manager.InactiveBuildables().ObserveAdd().AsUnit()))
            .Where([this](Unit) { return IsBuilt(); });
    });
}

Observable<Unit> VehicleBoughtAutocompletionEvent::CreateAutoCompletionEvent() {
    return Observable<Unit>::Defer([types = vehicleTypes] {
        return ObserveAddStartingWithCurrentItems(GameEngine::BuildableManager().Buildables())
            .SelectMany([types](const Ref<Buildable>& buildable) {
                // Buildings that are not depots contribute nothing. A depot contributes its
                // present trucks and then each new one, until it is destroyed.
                const Ref<VehicleDepot> depot = buildable.As<VehicleDepot>();
                if (!depot) return Observable<Unit>::Never();
                return ObserveAddStartingWithCurrentItems(depot->AllTrucks())
                    .Where([types](const auto& truck) {
                        // The type is known only through the truck's counterpart in the engine, so
                        // a truck without one does not count.
                        const Ptr<IEngineVehicle> twin = truck ? truck->GetEngineVehicle() : nullptr;
                        return twin && std::ranges::find(types, twin->GetVehicleType()) != types.end();
                    })
                    .AsUnit()
                    .TakeUntilDestroy(depot);
            });
    });
}

Observable<Unit> BuildableUpgradeLevelAutocompletionEvent::CreateAutoCompletionEvent() {
    return Observable<Unit>::Defer([id = upgrade->Id(), wanted = level] {
        // Read at subscription, through the deferral. Any row returned for this upgrade and level
        // makes the stream start with true.
        const bool saved = !Saved<UpgradeTables>().RequestEquipmentUpgrades(wanted, {id}).empty();
        return Player::Data()
            .OnUpgradePurchased()
            .Where([id](const UpgradePurchaseInfo& purchase) {
                // Purchases of other upgrades are dropped here. For this one the level decides:
                // with level 3 wanted, buying level 2 gives false and is filtered out below, and
                // buying level 3 or 4 signals.
                return purchase.upgradeInfo && purchase.upgradeInfo->Id() == id;
            })
            .Select([wanted](const UpgradePurchaseInfo& purchase) { return purchase.level >= wanted; })
            .StartWith(saved)
            .WhereTrue()
            .AsUnit();
    });
}

// Joins what the save already tells with the collections still to come, so that a mission
// collected in an earlier session counts as well.
Observable<Unit> MissionCollectedAutoCompletionEvent::CreateAutoCompletionEvent() {
    const std::string wanted = mission->Id();
    return Observable<Unit>::Defer([wanted] {
        bool collectedBefore = false;
        std::vector<std::string> done = Saved<MissionTables>().FetchCompletedMissions();
        const std::vector<MissionRow> active = Saved<MissionTables>().FetchActiveMissions();
        // A completed mission that still has an active row is finished but not yet collected. It
        // counts as collected only once it stands among the completed ones and no active row
        // carries its id.
        for (const std::string& id : done)
            if (id == wanted &&
                std::ranges::none_of(active, [&](const MissionRow& row) { return row.ObjectiveId == id; }))
                collectedBefore = true;
        const Observable<Unit> later =
            MissionManager::OnMissionCollected()
                .Where([wanted](const Ptr<Mission>& each) { return each->Data().Id() == wanted; })
                .AsUnit();
        // The added first value signals at subscription. Otherwise the stream stays silent until
        // this mission is collected.
        return collectedBefore ? later.StartWith({}) : later;
    });
}

}  // namespace paxhaven
