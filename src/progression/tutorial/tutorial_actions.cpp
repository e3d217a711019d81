/*
 * Carries out the steps that a tutorial's blocks are made of: an action's Execute makes one change
 * to the screens, the camera, the builder, the clock or the contracts. Changes that must not
 * outlast the lesson are undone by a subscription to a completion flag, the current block's for
 * hints on controls and the funnel's for selection limits, ground marks and list orders. Those
 * subscriptions are tied to the FunnelManager and hold their own references, which they test
 * before use. Buildings and aircraft are looked up when a step runs, so a step acts on what stands
 * in the airport at that moment.
 */
#include "progression/tutorial/tutorial_actions.h"

#include <optional>
#include <utility>

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/generation/contract_generation.h"
#include "airlines/unlock/ui_airline_unlock_list.h"
#include "airport/aircraft/aircraft.h"
#include "airport/buildables/airside/pavements.h"
#include "airport/buildables/buildable.h"
#include "airport/builder/buildable_placer.h"
#include "airport/builder/builder_area.h"
#include "airport/builder/builder_engine.h"
#include "airport/camera/camera_rig.h"
#include "airport/camera/player_camera.h"
#include "airport/camera/scene_object_focuser.h"
#include "app/config/aircraft/service.h"
#include "app/config/airlines/airline.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/buildables/buildable_view_info.h"
#include "app/startup/in_game_loading.h"
#include "engine/animation/transform_tweens.h"
#include "engine/core/errors.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "foundation/logging/logs.h"
#include "planning/shop/contract_shop_model.h"
#include "progression/missions/mission.h"
#include "progression/tutorial/ftue_player_pref.h"
#include "progression/tutorial/funnel_manager.h"
#include "progression/tutorial/funnel_ui_components.h"
#include "save/gateway/save_table.h"
#include "save/tables/date_table.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/ui_manager.h"
#include "ui/simviews/paxoverview/pax_overview_window.h"
#include "ui/worlditems/ui_element_displayer.h"

namespace paxhaven {

// The field names are those of the classes in the header, so a field renamed there has to be
// renamed here as well.
REFLECT(CheckpointAction, actionsOnReload);
REFLECT(UIElementRelatedAction, isAListElementAction, listSelectionType, positionInList, elementIdInList);
REFLECT(FTUEComponentAction, funnelComponent);
REFLECT(FTUEShowHintAction, OPTIONAL(behaviours));
REFLECT(FTUEOpenScreenAction, _screen, OPTIONAL(_inNewFlow));
// The four kinds from here to FTUEOpenManagementListAction add no fields: `_screen` and
// `_inNewFlow` are registered with their base above.
REFLECT(FTUEOpenContractShopAction);
REFLECT(FTUEOpenMissionScreenAction);
REFLECT(FTUEOpenPlanningAction);
REFLECT(FTUEOpenManagementListAction);
REFLECT(FTUECloseBuilderAction);
REFLECT(FTUECloseScreenElementAction, screenElement);
REFLECT(FTUEShowInGameLoadingAction);
REFLECT(FTUEHideInGameLoadingAction);
REFLECT(FTUESkipTimeAction::TimeOfDay, Hours, Minutes, Seconds);
REFLECT(FTUESkipTimeAction, mode, OPTIONAL(duration), OPTIONAL(targetTime));
REFLECT(FTUEGenerateContractAction, contractInfo);
REFLECT(FTUEForceClosePaxOverviewSidePanel);
REFLECT(FTUEMoveToGeneralAviation);
REFLECT(FTUEMoveToBuilderArea, areaTag);
REFLECT(FtueMoveToPosition, position);
REFLECT(FtueMoveToLandedAirliner, position);
REFLECT(FtueSayOfLandedAirliner, onItsWay, atItsRamp, OPTIONAL(gone));
REFLECT(FtueMoveCurrentBuildableToPosition, position, OPTIONAL(rotation));
REFLECT(FTUEForceSpeedUpAction, buildableType);
REFLECT(FTUESelectBuildableAction, comparisonMode, buildableId, OPTIONAL(isLastConstructed), OPTIONAL(needsToBeActive),
        OPTIONAL(needsToBeInConstruction));
REFLECT(FTUEShowBuildableHintAction, comparisonMode, buildableId);
REFLECT(FTUEShowBuildableConstructionZoneAction, zone, position, OPTIONAL(rotation), OPTIONAL(scale));
REFLECT(FTUEShowBuildableFocusCameraHintAction, buildableConfig);
REFLECT(FTUEMoveHintBetweenComponents, elementsRoute, hintTemplate, OPTIONAL(timeBetweenEachMove),
        OPTIONAL(delayAfterEachMove), OPTIONAL(delayAfterEachLoop), OPTIONAL(loopCount));
REFLECT(FTUEMoveToLastBuildableAction);
REFLECT(FTUEMoveToLastActiveBuildableAction);
REFLECT(FTUEMoveToLastInactiveBuildableAction);
REFLECT(FTUEFreeInsideWorker);
REFLECT(FTUEFreeOutsideWorker);
REFLECT(FTUEForceCollectMission, missionType);
REFLECT(FTUEPutAirlineOrderInAirlineUnlockAction, airline, order);
REFLECT(FTUEForceContractToFirstPositionInListAction, contractId, list);
REFLECT(FTUEForceContractWithServiceToFirstPositionInListAction, service, list);

namespace {

/// Runs `undo` once, when the funnel ends.
void UndoWhenFunnelCompletes(Funnel& funnel, Action undo) {
    // Call this after the change is made. A flag that is up already fires at once, and an undo
    // that ran before its change would leave that change standing. Take(1) drops the subscription
    // after the first completion.
    funnel.Completed.AsObservable().WhereTrue().Take(1).Subscribe(std::move(undo)).AddTo(FunnelManager::Instance());
}

// Compares as written, upper and lower case apart. With Contains, `id` is the longer text:
// "ramp_large" passes for a wanted "ramp", but "ramp" does not pass for "ramp_large". An empty
// `wanted` passes every id in that mode.
bool Matches(BuildableComparisonMode mode, const std::string& id, const std::string& wanted) {
    switch (mode) {
        case BuildableComparisonMode::ExactId: return id == wanted;
        case BuildableComparisonMode::Contains: return id.find(wanted) != std::string::npos;
    }
    return false;
}

/// The worksite of that test whose construction started last, the first of equals.
Ref<Buildable> NewestInactive(const Function<bool(const Buildable&)>& test) {
    Ref<Buildable> newest;
    for (const Ref<Buildable>& buildable : GameEngine::BuildableManager().InactiveBuildables()) {
        // Empty entries are dropped before the test, which takes a reference and so needs a real
        // building.
        if (!buildable || !test(*buildable)) continue;
        // The comparison is strict: of worksites begun at 10:00, 10:05 and 10:05, the second is
        // kept.
        if (!newest || buildable->ConstructionIrlStartTime() > newest->ConstructionIrlStartTime()) newest = buildable;
    }
    return newest;
}

// `compare` answers as a three-way comparison does, below zero when `a` goes first and zero for
// equals. The sort is stable, so equals keep the order in which the list came. The list is taken
// by value, and callers move theirs in.
template <class Compare>
std::vector<contract_shop::ContractModel> SortBy(std::vector<contract_shop::ContractModel> list, Compare compare) {
    std::ranges::stable_sort(list, [&](const auto& a, const auto& b) { return compare(a, b) < 0; });
    return list;
}

}  // namespace

// Only one of the two happens in a run: a replay does not save again. The reload actions run in
// their listed order on the same funnel, and each entry must be set, since it is called without a
// test.
void CheckpointAction::Execute(Funnel& funnel) {
    if (!FunnelManager::Instance()->GoingBackToCheckpoint) return FTUEPlayerPref::SetCurrentFunnelPlayerPrefs(funnel);
    for (const Ref<FTUEAction>& action : actionsOnReload) action->Execute(funnel);
}

void FTUEComponentAction::Execute(Funnel&) {
    SetComponentListPositionIfNeeded();
}

// Writes all four fields on every run, since the reference may still hold the row of an earlier
// action. The way of choosing that is not in use gets a neutral value: row 2 by index gives
// position 2 and an empty id, a row by id gives position -1 and that id, and a control outside a
// list gives -1 and an empty id.
void FTUEComponentAction::SetComponentListPositionIfNeeded() {
    FunnelUIComponentReference& reference = *funnelComponent;
    reference.IsAListElement = isAListElementAction;
    reference.ListSelectionType = listSelectionType;
    reference.PositionInList = ListSelectionIsByIndex() ? static_cast<int>(positionInList) : -1;
    reference.ElementIdInList = ListSelectionIsById() ? elementIdInList : std::string();
}

// Asks whether the reference still means this action's row. An action on a control outside a list
// has no row to compare and passes.
bool FTUEComponentAction::ElementIsValid() const {
    return !isAListElementAction || ListElementIsValid();
}

// Compares this action's settings with what the reference holds now, which another action on the
// same reference may have overwritten. Right after SetComponentListPositionIfNeeded the two agree.
bool FTUEComponentAction::ListElementIsValid() const {
    switch (listSelectionType) {
        case ListSelectionType::Index: return static_cast<int>(positionInList) == funnelComponent->PositionInList;
        case ListSelectionType::ExactId: return elementIdInList == funnelComponent->ElementIdInList;
        case ListSelectionType::IdContains:
            return elementIdInList.find(funnelComponent->ElementIdInList) != std::string::npos;
    }
    // Reached only by a value outside the enum's three cases.
    throw std::out_of_range("listSelectionType");
}

// The order matters: the row is written first, then the behaviours, and the hint is raised last,
// so that whoever listens to `Hint` finds the other fields already set. It needs a current block,
// whose completion lowers the hint.
void FTUEShowHintAction::Execute(Funnel& funnel) {
    FTUEComponentAction::Execute(funnel);
    // A copy of the reference goes into the subscription, so lowering the hint does not depend on
    // this action still being there.
    const Ref<FunnelUIComponentReference> reference = funnelComponent;
    reference->Behaviours = behaviours;
    reference->Hint.SetValue(true);
    // In a replayed block the flag is up already: the hint goes on and off at once.
    funnel.CurrentBlock()
        ->BlockIsCompleted.AsObservable()
        .WhereTrue()
        .Take(1)
        .Subscribe([reference] {
            if (reference) reference->Hint.SetValue(false);
        })
        .AddTo(FunnelManager::Instance());
}

void FTUEShowHintAction::CheckContent(ContentCheck& check) const {
    check.Require(static_cast<bool>(funnelComponent), "A hint needs the control that it points at");
    // An empty list of behaviours passes, as none_of holds for no entries; an entry left at type
    // None fails.
    check.Require(
        std::ranges::none_of(behaviours, [](const auto& each) { return each.type == ShowHintBehaviourType::None; }),
        "Invalid or duplicate behaviour definition.");
}

void FTUEOpenScreenAction::Execute(Funnel&) {
    UIManager::Instance()->OpenScreen(_screen, _inNewFlow);
}

void FTUEOpenManagementListAction::Execute(Funnel& funnel) {
    // A screen that is in the stack already is left as it is, so a replay does not open it a
    // second time.
    if (!_screen->IsInStack().Value()) FTUEOpenScreenAction::Execute(funnel);
}

void FTUECloseBuilderAction::Execute(Funnel&) {
    UIManager::Instance()->CloseBuilderScreen();
}

void FTUECloseScreenElementAction::Execute(Funnel&) {
    screenElement->Close();
}

// Shown under the same id that FTUEHideInGameLoadingAction hides. No completion flag is watched
// here, so the end of the block or the funnel does not take it down by itself.
void FTUEShowInGameLoadingAction::Execute(Funnel&) {
    InGameLoading::Show(InGameLoadingIds::FTUE, {}, false);
}

void FTUEHideInGameLoadingAction::Execute(Funnel&) {
    InGameLoading::Hide(InGameLoadingIds::FTUE);
}

// Finds the midnight before `now`, adds the target's time of day, and goes to the next day if that
// moment is not ahead. With `now` at 90000, which is 01:00 on the second day, a target of 06:30
// gives 109800 - 90000 = 19800 seconds. A target of 01:00 gives 86400, so for a valid time of day
// the result is never zero.
std::int64_t FTUESkipTimeAction::SecondsToNext(std::int64_t now, const TimeOfDay& target) {
    constexpr std::int64_t kDay = 24 * 3600;
    // The remainder takes the sign of `now`, so it is shifted into 0 to 86399 for times before
    // zero. For -3600 it becomes 82800 and midnight is -86400; a target of 23:30 is then 1800
    // seconds away. With the bare remainder midnight would be 0, and the answer more than a day.
    const std::int64_t midnight = now - ((now % kDay) + kDay) % kDay;
    std::int64_t next = midnight + target.Hours * 3600 + target.Minutes * 60 + target.Seconds;
    if (now >= next) next += kDay;
    return next - now;
}

void FTUESkipTimeAction::Execute(Funnel&) {
    // The date is updated before the clock is read or moved, so that the span to a time of day is
    // counted from the updated time.
    Saved<DateTable>().UpdateEngineDate();
    switch (mode) {
        case SkipTimeMode::FixedDuration: return GameEngine::SkipTime(duration);
        case SkipTimeMode::TimeOfDay: return GameEngine::SkipTime(SecondsToNext(GameEngine::GetTime(), targetTime));
    }
    throw std::out_of_range("mode");
}

void FTUEGenerateContractAction::Execute(Funnel& funnel) {
    // A replayed block before the checkpoint has offered it already.
    if (funnel.CurrentBlock() && funnel.CurrentBlock()->BlockIsCompleted.Value()) return;
    // This test knows only the contracts in the list now. One that was offered and has since left
    // the list would be offered again, which is why the block's flag is asked first.
    if (ContractManager::Instance()->GeneratedContracts.ContainsKey(contractInfo->Id())) return;
    ContractGeneration::Instance()->GenerateContract(*contractInfo);
}

void FTUEForceClosePaxOverviewSidePanel::Execute(Funnel&) {
    if (const Ref<PaxOverviewWindow> window = UIManager::Instance()->Get<PaxOverviewWindow>())
        window->ForceCloseSidePanel();
}

Vector3 FTUEMoveToGeneralAviation::NearestPlace(const std::vector<Vector3>& places, Vector3 from) {
    // min_element of an empty list returns its end, which must not be read.
    if (places.empty()) return Vector3(0);
    // The distance is the full one in three dimensions, height included. From the origin, (3, 0,
    // 4) and (0, 0, 5) are both 5 away, and the one listed first is taken.
    const auto nearest = std::ranges::min_element(
        places, [from](Vector3 a, Vector3 b) { return glm::distance(a, from) < glm::distance(b, from); });
    return *nearest;
}

void FTUEMoveToGeneralAviation::Execute(Funnel&) {
    std::vector<Vector3> places;
    // Only the first taxiway is asked. Without one, or when it has no such snap points, the list
    // stays empty and the camera goes to the origin.
    if (const Ref<Taxiway> taxiway = Taxiway::First())
        for (const Taxiway::SnapPoint& point : taxiway->GetGeneralAviationSnapPoints())
            places.push_back(point.Position);
    PlayerCamera& camera = *PlayerCamera::Instance();
    // Nearest is measured from the camera's own position, not from the point on the ground that it
    // looks at.
    camera.MoveCameraToTarget(NearestPlace(places, camera.GetTransform().Position()));
}

void FTUEMoveToBuilderArea::Execute(Funnel&) {
    const Ref<BuilderArea> area = BuilderArea::Find(areaTag);
    // An unknown tag is logged and the camera stays where it is; the funnel goes on.
    if (!area) {
        Logs::Funnel.Error().Write("No builder area is tagged {}", areaTag);
        return;
    }
    PlayerCamera::Instance()->MoveCameraToTarget(area->CenterPoint().Position());
}

void FtueMoveToPosition::Execute(Funnel&) {
    const Ref<BuildablePlacer>& placer = BuildablePlacer::Instance();
    // A building in the player's hand is moved to the same spot, so that it does not stay behind
    // when the view leaves.
    if (placer && placer->BuildableBeingPlaced()) placer->SetBuildablePlacePosition(position);
    PlayerCamera::Instance()->MoveCameraToTarget(position);
}

namespace {

/// The first airliner on the ground, from its touchdown to its take-off run, and where it is in its turnaround.
std::optional<std::pair<Ref<Aircraft>, AircraftStatus>> LandedAirliner() {
    // Takes the first match in the order of the engine's list, which need not be the one that
    // landed last. Aircraft whose engine side is not a commercial one are passed over.
    for (const Ref<Aircraft>& aircraft : GameEngine::Instance()->AircraftList) {
        const auto airliner = aircraft->EngineAircraft().As<CommercialEngineAircraft>();
        if (!airliner) continue;
        const AircraftStatus status = airliner->Status().Value();
        // Relies on the order of AircraftStatus: everything from LandingOnRunway to TaxiwayOut
        // counts as on the ground. A status added to the enum between those two would count as
        // well.
        if (status < AircraftStatus::LandingOnRunway || status > AircraftStatus::TaxiwayOut) continue;
        return std::pair(aircraft, status);
    }
    return std::nullopt;
}

}  // namespace

// Static and given its fallback by value, so it can run after a view switch without needing the
// action. The airliner is looked up here rather than in Execute, to get its place at the time of
// the move.
void FtueMoveToLandedAirliner::GoToAirliner(Vector3 fallback) {
    const Ref<PlayerCamera>& camera = PlayerCamera::Instance();
    if (!camera) return;
    const auto landed = LandedAirliner();
    const Ptr<IEngineAircraft> engine = landed ? landed->first->EngineAircraft() : nullptr;
    const Ref<FocusableSceneObject> focusable = landed ? landed->first->Focusable() : nullptr;
    // It rolls on at tens of metres a second, and a slow frame sees it hundreds of metres on: aimed at where it was,
    // the camera would show the runway empty while she speaks of it.
    if (focusable && landed->second <= AircraftStatus::Parking && !engine->StandsAtItsRamp()) {
        camera->Accompany(*focusable);
        engine->Status()
            .Where([](AircraftStatus status) { return status > AircraftStatus::Parking; })
            .Take(1)
            .Subscribe([camera, focusable](AircraftStatus) {
                // The camera may have been released or given another target meanwhile; only an
                // escort of this same aircraft is ended. The subscription is tied to the aircraft
                // and goes with it.
                if (camera && camera->Accompanied() == focusable) camera->StopAccompanying();
            })
            .AddTo(landed->first);
        return;
    }
    // A single move serves the rest: an airliner that stands at its ramp, is past Parking or
    // cannot be followed is shown where it is now, and without an airliner the view goes to the
    // fallback.
    camera->MoveCameraToTarget(landed ? landed->first->GetTransform().Position() : fallback);
}

void FtueSayOfLandedAirliner::Execute(Funnel& funnel) {
    const auto landed = LandedAirliner();
    // Rolling onto the stand it is still on its way; after a skip it may stand there in its parking already.
    // Past its take-off run it is gone: she would speak of a touchdown over an empty ramp.
    const bool parked = landed && landed->first->EngineAircraft()->StandsAtItsRamp();
    // `gone` is optional. Without an airliner and without that action, `parked` is false and the
    // choice falls to `onItsWay`. A chosen action that is not set says nothing.
    const Ref<FTUEAction>& say = !landed && gone ? gone : parked ? atItsRamp : onItsWay;
    if (say) say->Execute(funnel);
}

void FtueMoveToLandedAirliner::Execute(Funnel&) {
    // Where it is once the view is outside: it rolls on meanwhile.
    if (!CameraRig::IsExterior()) {
        // The position is copied into the callback, which runs when the switch of view has ended,
        // perhaps after this action is gone.
        UIManager::Instance()->SwitchGameView().OnComplete([fallback = position] { GoToAirliner(fallback); });
        return;
    }
    GoToAirliner(position);
}

void FtueMoveCurrentBuildableToPosition::Execute(Funnel&) {
    const Ref<BuildablePlacer>& placer = BuildablePlacer::Instance();
    // A rotation of 0 leaves the building turned as it is. Turning and placing come before the
    // camera's call, which is given the same position. Unlike FtueMoveToPosition, this step needs
    // a placer to be there.
    if (rotation != 0) placer->RotateBuildableFromFTUE(rotation);
    placer->SetBuildablePlacePosition(position);
    PlayerCamera::Instance()->SpawnCurrentBuildableFromFTUE(position);
}

void FTUEForceSpeedUpAction::Execute(Funnel&) {
    const std::string& id = buildableType->Id();
    const Ref<Buildable> worksite = NewestInactive([&id](const Buildable& each) {
        // Matches on the id of the view info, not on BuildableId as the selection and hint actions
        // do. A worksite without a configuration or view info is passed over.
        return each.Configuration() && each.Configuration()->ViewInfo() && each.Configuration()->ViewInfo()->Id() == id;
    });
    if (!worksite) {
        Logs::Funnel.Error().Write("No worksite of {} to finish", id);
        return;
    }
    worksite->SpeedUp();
}

void FTUESelectBuildableAction::Execute(Funnel& funnel) {
    // The settings are copied into locals because the placer keeps the test after this call; using
    // the members inside the lambda would capture `this` instead.
    const BuildableComparisonMode mode = comparisonMode;
    const std::string id = buildableId;
    const bool active = needsToBeActive, inConstruction = needsToBeInConstruction;
    BuildablePlacer::Instance()->RestrictBuildableSelection(
        [=](const Buildable& buildable) {
            if (!Matches(mode, buildable.BuildableId(), id)) return false;
            if (active && !buildable.IsActive()) return false;
            // The conditions add up: the id must match, and each flag that is set must hold too.
            // With both flags off, the id alone decides.
            return !inConstruction || buildable.CurrentBuilderStatus().Value() == BuilderStatus::BeingConstructed;
        },
        isLastConstructed);
    UndoWhenFunnelCompletes(funnel, [] {
        if (const Ref<BuildablePlacer>& placer = BuildablePlacer::Instance()) placer->UnrestrictedBuildableSelection();
    });
}

void FTUEShowBuildableHintAction::Execute(Funnel& funnel) {
    const BuildableComparisonMode mode = comparisonMode;
    const std::string id = buildableId;
    const Ref<Buildable> worksite =
        NewestInactive([&](const Buildable& each) { return Matches(mode, each.BuildableId(), id); });
    // Without a worksite there is no hint and so nothing to undo.
    if (!worksite) return;
    UIElementDisplayer::Instance()->ShowBuildableFocusHint(worksite);
    // The worksite is captured rather than looked up again, so the hint is taken off the same
    // building even if a newer worksite has begun since.
    UndoWhenFunnelCompletes(funnel, [worksite] {
        if (const auto& displayer = UIElementDisplayer::Instance()) displayer->HideBuildableFocusHint(worksite);
    });
}

void FTUEShowBuildableConstructionZoneAction::Execute(Funnel& funnel) {
    const Ref<FTUEShowBuildableConstructionZoneAction> self(this);
    // The one that it replaces would stay on the ground for good: only the latest is taken away.
    if (zoneInstance) Destroy(zoneInstance);
    const Ref<SceneObject> shown = Instantiate(zone, position, FromEuler(rotation));
    shown->GetTransform().SetLocalScale(scale);
    PunchScale(shown, Vector3(1.2f, 1, 1.2f), 0.75f, 10, 1).SetLoops(Tween::kEndless, LoopType::Yoyo);
    zoneInstance = shown;
    // After two runs both undos fire when the funnel ends: the first destroys the latest zone and
    // clears the field, and the second finds it empty.
    UndoWhenFunnelCompletes(funnel, [self] {
        if (!self) return;
        if (self->zoneInstance) Destroy(self->zoneInstance);
        self->zoneInstance = nullptr;
    });
}

void FTUEShowBuildableFocusCameraHintAction::Execute(Funnel& funnel) {
    const std::string& wanted = buildableConfig->Id();
    const auto& working = GameEngine::BuildableManager().Buildables();
    const auto found = std::ranges::find_if(
        working, [&wanted](const Ref<Buildable>& each) { return each && each->BuildableId() == wanted; });
    // Without a current block nothing happens at all, since no flag would then take the ring away.
    if (found == working.end() || !funnel.CurrentBlock()) return;
    const Ref<Buildable> buildable = *found;
    if (const Ref<PlayerCamera>& camera = PlayerCamera::Instance())
        camera->MoveToBuildable(buildable->GetTransform().Position(), buildable->IsInterior());
    if (const auto& displayer = UIElementDisplayer::Instance()) displayer->ShowBuildableFocusHint(buildable);
    funnel.CurrentBlock()
        ->BlockIsCompleted.AsObservable()
        .WhereTrue()
        .Take(1)
        .Subscribe([buildable] {
            if (const auto& displayer = UIElementDisplayer::Instance()) displayer->HideBuildableFocusHint(buildable);
        })
        .AddTo(FunnelManager::Instance());
}

void FTUEMoveHintBetweenComponents::Execute(Funnel& funnel) {
    struct Stop {
        Ref<FunnelUIComponentReference> reference;
        Ref<FunnelUIComponent> control;
    };
    // The controls in the order of the route, each reference's in the order the scene lists them. One that is not
    // there yet, as a block that the same lesson adds to a row, or that has gone, is looked for again until it is.
    const auto route = std::make_shared<std::vector<Stop>>();
    const std::vector<Ref<FunnelUIComponent>> wrappers = FindObjectsOfType<FunnelUIComponent>();
    // Wrappers are matched by the id of their reference, not by the object itself.
    const auto standsFor = [](const Ref<FunnelUIComponent>& wrapper, const FunnelUIComponentReference& reference) {
        return wrapper && wrapper->GetComponentReference() && wrapper->GetComponentReference()->Id() == reference.Id();
    };
    for (const Ref<FunnelUIComponentReference>& reference : elementsRoute) {
        if (!reference) continue;
        // Comparing sizes shows whether the reference found any control. If A has two wrappers and
        // B none yet, the route is A1, A2 and an empty stop for B, which keeps its place until B
        // appears.
        const std::size_t before = route->size();
        for (const Ref<FunnelUIComponent>& wrapper : wrappers)
            if (standsFor(wrapper, *reference)) route->push_back({reference, wrapper});
        if (route->size() == before) route->push_back({reference, nullptr});
    }
    // At least one control must be there now, as the hint takes its parent and its starting point
    // from it. If there is none, an earlier hint is left as it was.
    const auto first = std::ranges::find_if(*route, [](const Stop& stop) { return static_cast<bool>(stop.control); });
    if (first == route->end()) {
        Logs::Funnel.Error().Write("[Funnel] Could not find any corresponding elements!");
        return;
    }
    Restore();
    // The hint hangs from the top of the first control's tree, so hiding a panel in between does
    // not hide the hint with it.
    SceneObject* root = &first->control->GetSceneObject();
    while (root->Parent()) root = root->Parent();
    currentHint = Instantiate(hintTemplate, root);
    // It sets off from the first control of the route, wherever its template stands.
    currentHint->GetTransform().SetPosition(first->control->GetTransform().Position());
    // Gives a stop's present position, or nothing while it has no control. The scene is searched
    // again only when the known control is missing or inactive. What is found is written into the
    // shared route, so the moves on both sides of the stop use it.
    const auto at = [route, standsFor](std::size_t stop) -> std::optional<Vector3> {
        Stop& each = (*route)[stop];
        if (!each.control || !each.control->GetSceneObject().ActiveInHierarchy()) {
            const std::vector<Ref<FunnelUIComponent>> found = FindObjectsOfType<FunnelUIComponent>();
            const auto match = std::ranges::find_if(
                found, [&](const Ref<FunnelUIComponent>& wrapper) { return standsFor(wrapper, *each.reference); });
            if (match == found.end()) return std::nullopt;
            each.control = *match;
        }
        return each.control->GetTransform().Position();
    };
    // Each move reads where its two controls stand in every frame: the hint follows them as a panel slides, the
    // screen is resized or a row moves the block that the route ends on.
    Sequence moves = Sequence::Create(currentHint);
    // There is one move per pair of neighbours: three stops give two moves, and a single stop
    // gives none, so the hint stands still on it.
    for (std::size_t next = 1; next < route->size(); ++next)
        moves =
            moves.Append(Tween::Value(currentHint, 0, 1, timeBetweenEachMove, [hint = currentHint, at, next](float t) {
                const std::optional<Vector3> from = at(next - 1), to = at(next);
                // A plain linear step: from 0 to 100, a `t` of 0.25 puts the hint at 25. While
                // either end has no position the hint stays where it is.
                if (hint && from && to) hint->GetTransform().SetPosition(*from + (*to - *from) * t);
            }));
    sequence = moves.SetLoops(loopCount, LoopType::Restart).SetDelay(delayAfterEachMove);
    const Ptr<FunnelBlock> block = funnel.CurrentBlock();
    // Without a block the hint is not taken down by a flag; it stays until the next run calls
    // Restore.
    if (!block) return;
    block->BlockIsCompleted.AsObservable()
        .WhereTrue()
        .Take(1)
        .Subscribe([self = Ref<FTUEMoveHintBetweenComponents>(this)] {
            if (self) self->Restore();
        })
        .AddTo(FunnelManager::Instance());
}

void FTUEMoveHintBetweenComponents::Restore() {
    // The tween is stopped before its target is destroyed. This also runs before the first hint,
    // when the tween is a default one and there is nothing to destroy.
    sequence.Kill();
    sequence = {};
    if (currentHint) Destroy(currentHint);
    currentHint = nullptr;
}

std::vector<Ref<Buildable>> FTUEMoveToLastBuildableAction::GetBuildables() const {
    const GameEngineBuildableManager& manager = GameEngine::BuildableManager();
    std::vector<Ref<Buildable>> all = manager.Buildables().ToList();
    // Worksites come after the working buildings, which settles ties in Latest: at equal times the
    // worksite wins.
    std::ranges::copy(manager.InactiveBuildables().ToList(), std::back_inserter(all));
    return all;
}

DateTime FTUEMoveToLastBuildableAction::TimeToCompare(const Buildable& buildable) const {
    // DateTime::MinValue stands for an end that is not set. Sorted by it, such a building would
    // come before all the others, so its start is used.
    return buildable.ConstructionIrlEndTime() == DateTime::MinValue() ? buildable.ConstructionIrlStartTime()
                                                                      : buildable.ConstructionIrlEndTime();
}

std::vector<Ref<Buildable>> FTUEMoveToLastActiveBuildableAction::GetBuildables() const {
    return GameEngine::BuildableManager().Buildables().ToList();
}

DateTime FTUEMoveToLastActiveBuildableAction::TimeToCompare(const Buildable& buildable) const {
    return buildable.ConstructionIrlEndTime();
}

std::vector<Ref<Buildable>> FTUEMoveToLastInactiveBuildableAction::GetBuildables() const {
    return GameEngine::BuildableManager().InactiveBuildables().ToList();
}

DateTime FTUEMoveToLastInactiveBuildableAction::TimeToCompare(const Buildable& buildable) const {
    return buildable.ConstructionIrlStartTime();
}

Ref<Buildable> FTUEMoveToLastBuildableAction::Latest() const {
    std::vector<Ref<Buildable>> candidates = GetBuildables();
    // Empty entries have to go first, since the sort reads each building's time.
    std::erase(candidates, nullptr);
    // Sorted from earliest to latest. The sort is stable, so for times of 3, 5 and 5 the last
    // element is the later listed of the two fives. The subclasses change only the candidates and
    // the time compared.
    std::ranges::stable_sort(candidates, {}, [this](const Ref<Buildable>& each) { return TimeToCompare(*each); });
    return candidates.empty() ? nullptr : candidates.back();
}

void FTUEMoveToLastBuildableAction::Execute(Funnel&) {
    // The building is chosen when this runs, not when the step starts, so one added during a
    // switch of view is considered as well.
    const auto go = [self = Ref<FTUEMoveToLastBuildableAction>(this)] {
        const Ref<Buildable> latest = self ? self->Latest() : nullptr;
        if (const Ref<PlayerCamera>& camera = PlayerCamera::Instance(); camera && latest)
            camera->MoveToBuildable(latest->GetTransform().Position(), latest->IsInterior());
    };
    const Ref<PlayerCamera>& camera = PlayerCamera::Instance();
    if (!camera || !camera->IsSwitchingView().Value()) return go();
    // Waits for the first report that the switch has ended and moves once. The wait is tied to the
    // camera, so it ends if the camera goes.
    camera->IsSwitchingView().AsObservable().WhereFalse().Take(1).Subscribe([go](bool) { go(); }).AddTo(camera);
}

namespace {

/// Finishes the works furthest along, the first of equals.
void FinishFurthestAlong(const BuilderEngine::Constructions& works) {
    Ref<Buildable> furthest;
    // The greatest fill wins by a strict comparison: of 0.2, 0.7 and 0.7 the second is finished.
    // Without any works nothing is done.
    for (const Ref<Buildable>& each : works)
        if (each && (!furthest || each->ConstructionTimeLeftAsFill() > furthest->ConstructionTimeLeftAsFill()))
            furthest = each;
    if (!furthest) return;
    Logs::Funnel.Write("The tutorial finishes {} to free its workers", furthest->BuildableId());
    furthest->SpeedUp();
}

}  // namespace

void FTUEFreeInsideWorker::Execute(Funnel&) {
    // With two workers in all, one busy ends the step here, while two busy go on to finish one of
    // the works.
    if (BuilderEngine::TotalInteriorWorkersBusy() < BuilderEngine::TotalInsideWorkers()) return;
    FinishFurthestAlong(BuilderEngine::InteriorBuildablesInConstruction());
}

// Counts the workers that the works ask for in total. Works that need 2 and 1 leave one of four
// workers free and nothing is done; with three workers in all, one of the works is finished.
void FTUEFreeOutsideWorker::Execute(Funnel&) {
    int needed = 0;
    for (const Ref<Buildable>& each : BuilderEngine::ExteriorBuildablesInConstruction())
        if (each) needed += each->WorkersNeeded();
    if (needed < BuilderEngine::TotalOutsideWorkers()) return;
    FinishFurthestAlong(BuilderEngine::ExteriorBuildablesInConstruction());
}

void FTUEForceCollectMission::Execute(Funnel&) {}

void FTUEPutAirlineOrderInAirlineUnlockAction::Execute(Funnel&) {
    // If the list is not there the order is not kept for later. Nor is it undone when the funnel
    // ends, unlike the list orders below.
    if (const auto list = UIManager::Instance()->Get<UIAirlineUnlockList>())
        list->SetAirlineOrder(airline->Id(), order);
}

void FTUEForceContractToFirstPositionInListAction::Execute(Funnel& funnel) {
    const Ref<FunnelUIListReference> reference = list;
    // The list holds one sorting method at a time: a later action on the same list replaces this
    // one, and the undo clears whichever is set.
    reference->OverrideSortingMethod.SetValue(this);
    UndoWhenFunnelCompletes(funnel, [reference] {
        if (reference) reference->OverrideSortingMethod.SetValue(nullptr);
    });
}

std::vector<contract_shop::ContractModel> FTUEForceContractToFirstPositionInListAction::OverrideSort(
    std::vector<contract_shop::ContractModel> models) const {
    // Two lines of the same contract are equals: each must not come before the other.
    return SortBy(std::move(models), [this](const auto& a, const auto& b) {
        // With contractId A, the list B, A, C, A becomes A, A, B, C: the matches move to the front
        // and the others keep their order.
        const bool aFirst = a.Info->Id() == contractId, bFirst = b.Info->Id() == contractId;
        // Must be zero when both or neither match. Answering -1 for two matches would put each
        // before the other, which breaks the ordering that stable_sort requires.
        if (aFirst == bFirst) return 0;
        return aFirst ? -1 : 1;
    });
}

void FTUEForceContractWithServiceToFirstPositionInListAction::Execute(Funnel& funnel) {
    const Ref<FunnelUIListReference> reference = list;
    reference->OverrideSortingMethod.SetValue(this);
    UndoWhenFunnelCompletes(funnel, [reference] {
        if (reference) reference->OverrideSortingMethod.SetValue(nullptr);
    });
}

std::vector<contract_shop::ContractModel> FTUEForceContractWithServiceToFirstPositionInListAction::OverrideSort(
    std::vector<contract_shop::ContractModel> models) const {
    const std::string& id = service->Id();
    const auto needs = [&id](const contract_shop::ContractModel& model) {
        // The found position is compared with the end from a separate call, so
        // NecessaryServicesIds has to give the same container both times.
        return std::ranges::find(model.Info->NecessaryServicesIds(), id) != model.Info->NecessaryServicesIds().end();
    };
    // All contracts that need the service form the front group, in the order in which they came;
    // the rest follow in theirs.
    return SortBy(std::move(models), [&needs](const auto& a, const auto& b) {
        if (needs(a) == needs(b)) return 0;
        return needs(a) ? -1 : 1;
    });
}

}  // namespace paxhaven
