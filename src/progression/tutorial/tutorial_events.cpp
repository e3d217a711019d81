/*
 * Turns tutorial configuration into reactive streams of three kinds: a Unit when a block should
 * end, a Unit when the player is found to know a tutorial already, and a bool for whether a
 * tutorial may start. Nothing is stored here; the state comes from the save tables and the game's
 * managers. Several streams put what the save holds ahead of live news, so that a thing done in an
 * earlier session and one done a moment from now both count. Sources inside Defer are looked up at
 * subscription, the others as soon as the method is called, so those managers must exist by then.
 * The lambdas take copies of ids and references, not the event or condition object itself.
 */
#include "progression/tutorial/tutorial_events.h"

#include <map>
#include <set>

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/generation/contract_generation.h"
#include "airport/buildables/buildable.h"
#include "airport/builder/buildable_placer.h"
#include "app/config/aircraft/service.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/settings/progression_settings.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/core/log.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "foundation/reactive/collection_streams.h"
#include "foundation/reactive/dictionary_streams.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/licences/licence_screen_manager.h"
#include "progression/missions/mission.h"
#include "progression/missions/mission_manager.h"
#include "progression/tutorial/funnel_dialog.h"
#include "progression/tutorial/funnel_manager.h"
#include "progression/tutorial/funnel_ui_references.h"
#include "save/gateway/save_table.h"
#include "save/rows/objective_rows.h"
#include "save/tables/funnel_tables.h"
#include "save/tables/mission_tables.h"
#include "services/store/iap_manager.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/light_simulation.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/shell/navigation/game_screen.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(FTUESimulationEndEvent);
REFLECT(HygieneModeEnabledCompletionEvent);
REFLECT(InactiveBuildableAddedEvent);
REFLECT(OnDialogEndEvent, funnelDialog);
REFLECT(FTUEListContentLoadedEvent, list);
REFLECT(FtueOnAutocompletionEvent, autocompletionEvent);
REFLECT(FtueMissionDoneEvent, _mission);
REFLECT(FTUEOnWorksiteBeingRemovedEvent, worksite);
REFLECT(ContractSignedAutocompletionEvent);
REFLECT(MissionCompletedAutocompletionEvent, _mission);
REFLECT(AchievementCollectedAutoCompletionEvent, _achievement);
REFLECT(AchievementCompletedAutoCompletionEvent, _achievement);
REFLECT(ServiceActiveAutocompletionEvent, _service);
REFLECT(MinLevelUnlockCondition, unlockLevel);
REFLECT(FunnelCompletedUnlockCondition, funnelInfo);
REFLECT(IsInsideTerminal);
REFLECT(IsOutsideTerminal);
REFLECT(NothingBeingPlaced);
REFLECT(GameScreenIsOpenUnlockCondition, gameScreenReferences);
REFLECT(ScreenStackIsHomepageOnly, screenStack, homepageScreenElement);
REFLECT(RefreshContractAvailableUnlockCondition);
// Count is optional, so an entry without it keeps the default of 1 and asks for a single building.
REFLECT(BuildableAndCount, Buildable, OPTIONAL(Count));
REFLECT(BuildableIsBuiltUnlockCondition, buildables);
REFLECT(ContractWithServiceAvailableUnlockCondition, serviceId);
REFLECT(AchievementCompletedUnlockCondition, achievement);
REFLECT(MissionCurrentlyActiveUnlockCondition, mission);
REFLECT(MissionCollectedUnlockCondition, mission);
REFLECT(MissionCompletedUnlockCondition, mission);
REFLECT(MissionToCollectUnlockCondition, mission);
REFLECT(ShopInitializedUnlockedCondition);

namespace {

// Shared by the inside and outside conditions, which stay exact opposites because both read this
// one flag. Defer leaves the UIManager lookup to the moment of subscription.
Observable<bool> ExteriorView() {
    return Observable<bool>::Defer([] { return UIManager::Instance()->IsExteriorView().AsObservable(); });
}

/// The saved achievements whose every step passes the test, by id.
template <class StepTest>
std::set<std::string> SavedAchievements(StepTest test) {
    // One flag per achievement id, joined with "and" over its rows. With rows a/pass, a/fail and
    // b/pass the result is {b}. An id without a row never enters the map, so it is not reported as
    // passing.
    std::map<std::string, bool> all;
    for (const AchievementStepRow& row : Saved<AchievementTable>().FetchAchievements()) {
        // try_emplace leaves an existing entry alone, so true is only the seed for the first row
        // and a failure found earlier is not reset.
        const auto [entry, added] = all.try_emplace(row.Id, true);
        entry->second = entry->second && test(row);
    }
    std::set<std::string> passing;
    for (const auto& [id, passes] : all)
        if (passes) passing.insert(id);
    return passing;
}

/// The first available achievement of that id in each list the manager publishes, the present one first.
Observable<Ptr<Achievement>> AvailableAchievement(const std::string& id) {
    // The manager may be missing at subscription. The stream then stays silent instead of failing,
    // and that subscription does not look for the manager again.
    return Observable<AchievementManager::Achievements>::Defer([] {
               const Ref<AchievementManager>& manager = AchievementManager::Instance();
               return manager ? manager->AvailableAchievements().AsObservable()
                              : Observable<AchievementManager::Achievements>::Never();
           })
        .Select([id](const AchievementManager::Achievements& list) {
            // A list without the id gives a null pointer here, which the Where below drops, so
            // subscribers can use the achievement without testing it.
            const auto found =
                std::ranges::find_if(list, [&id](const Ptr<Achievement>& each) { return each && each->Id() == id; });
            return found == list.end() ? Ptr<Achievement>() : *found;
        })
        .Where([](const Ptr<Achievement>& achievement) { return static_cast<bool>(achievement); });
}

/// Its progress, each time it has reached the objective of the last step.
Observable<Unit> AchievementDone(const Ptr<Achievement>& achievement) {
    // This test must come before back(), which is undefined on an empty vector. An achievement
    // without steps therefore never counts as done here.
    if (achievement->Steps().empty()) return Observable<Unit>::Never();
    // The goal is the last step's objective, read once. With steps at 10, 50 and 100, a progress
    // of 50 gives nothing, while 100 and then 120 give one signal each, so callers must accept
    // repeats.
    const float objective = achievement->Steps().back()->Objective();
    return achievement->Progress()
        .AsObservable()
        .Where([objective](float progress) { return progress >= objective; })
        .AsUnit();
}

/// The ids of the missions done in the save, this airport's and the events', less those that run again.
std::vector<std::string> SavedMissionsDone() {
    // An id is dropped whenever it still has an active row, whatever that row's flags say. With A
    // and B completed and B active, only A is returned. A mission that is completed but still has
    // its row while its reward waits is thus left out, and callers that care about it must look at
    // the active missions too. Duplicates and the order of the save are kept.
    MissionTables& missions = Saved<MissionTables>();
    std::set<std::string> active;
    for (const MissionRow& row : missions.FetchActiveMissions()) active.insert(row.ObjectiveId);
    std::vector<std::string> done;
    for (std::string& id : missions.FetchCompletedMissions())
        if (!active.contains(id)) done.push_back(std::move(id));
    return done;
}

}  // namespace

// Completion events.

Observable<Unit> FTUESimulationEndEvent::CreateCompletionEvent() {
    // The inner lambda holds this property by reference, so it has to outlive the subscription.
    const auto& running = LightSimulation::SimulationIsRunning();
    // Waiting for true first matters: the property gives its present value on subscription, so
    // waiting for false alone would end the block at once when nothing is running. For false,
    // true, false, true, false the signal comes at the third value, and the two Take(1) calls keep
    // it to that one.
    return running.AsObservable().WhereTrue().Take(1).SelectSwitch(
        [&running] { return running.AsObservable().WhereFalse().Take(1).AsUnit(); });
}

// A homepage already in this mode when the block starts ends it at once, since the property begins
// with its present value.
Observable<Unit> HygieneModeEnabledCompletionEvent::CreateCompletionEvent() {
    return Observable<HomepageMode>::Defer([] { return UIManager::Instance()->CurrentHomepageMode().AsObservable(); })
        .Where([](HomepageMode mode) { return mode == HomepageMode::Hygiene; })
        .AsUnit();
}

// Uses the plain ObserveAdd, without the current items, so worksites that stand there already do
// not end the block.
Observable<Unit> InactiveBuildableAddedEvent::CreateCompletionEvent() {
    return Observable<Unit>::Defer(
        [] { return GameEngine::BuildableManager().InactiveBuildables().ObserveAdd().AsUnit(); });
}

// back() needs a page to exist, which CheckContent demands of the configuration.
Observable<Unit> OnDialogEndEvent::CreateCompletionEvent() {
    const Ptr<FTUEDialogPage> last = funnelDialog->Dialog.Pages.back();
    // The page's completion is subscribed only after the page has been read, which fixes the order
    // of the two. The signal is then held to the end of the frame.
    return last->Read.AsObservable()
        .WhereTrue()
        .Take(1)
        .SelectSwitch([last] { return last->GetCompletionObservable().Take(1); })
        .ThrottleToEndOfFrame();
}

// CreateCompletionEvent follows this pointer and takes the last page without a test of its own, so
// both rules are enforced here. The pointer is tested first, so that a null dialog is reported and
// not dereferenced.
void OnDialogEndEvent::CheckContent(ContentCheck& check) const {
    check.Require(funnelDialog && !funnelDialog->Dialog.Pages.empty(), "The end of a dialog needs a page");
}

// A list that is already loaded signals on subscription. There is no Take(1), so a list that goes
// back to unloaded and loads again signals again.
Observable<Unit> FTUEListContentLoadedEvent::CreateCompletionEvent() {
    return list->ContentLoaded.AsObservable().WhereTrue().AsUnit();
}

// Lets any auto-completion event serve as the end of a block. One whose condition is already met
// when subscribed may therefore end the block immediately.
Observable<Unit> FtueOnAutocompletionEvent::CreateCompletionEvent() {
    return autocompletionEvent->CreateAutoCompletionEvent();
}

Observable<Unit> FtueMissionDoneEvent::CreateCompletionEvent() {
    const std::string id = _mission->Id();
    // Deferred so that the check below describes the moment the step begins, not the moment the
    // stream was built.
    return Observable<Unit>::Defer([id] {
        const auto done = [&id](const Ptr<Mission>& mission) {
            return mission && mission->Data().Id() == id && mission->IsCompleted().Value();
        };
        const std::vector<std::string> saved = SavedMissionsDone();
        // Two sources are needed because SavedMissionsDone leaves out missions that still have an
        // active row. A completed mission waiting for its reward is found among the active ones,
        // and one already collected is found in the save.
        const bool already = std::ranges::any_of(MissionManager::GetActiveMissions(), done) ||
                             std::ranges::find(saved, id) != saved.end();
        const Observable<Unit> later =
            MissionManager::OnMissionCompleted()
                .Where([id](const Ref<MissionData>& mission) { return mission && mission->Id() == id; })
                .AsUnit();
        // StartWith gives the signal straight away for a mission already done; otherwise only a
        // matching completion from now on gives it.
        return already ? later.StartWith({}) : later;
    });
}

Observable<Unit> FTUEOnWorksiteBeingRemovedEvent::CreateCompletionEvent() {
    const std::string id = worksite->Id();
    // Begins with the worksites already present, unlike InactiveBuildableAddedEvent, so one placed
    // before the block started is watched as well.
    return Observable<Ref<Buildable>>::Defer(
               [] { return ObserveAddStartingWithCurrentItems(GameEngine::BuildableManager().InactiveBuildables()); })
        .Where([id](const Ref<Buildable>& buildable) { return buildable && buildable->BuildableId() == id; })
        .SelectMany([](const Ref<Buildable>& buildable) {
            // SelectMany keeps watching every matching worksite side by side, so a second one does
            // not stop the first from signalling. A worksite already under construction signals at
            // once.
            return buildable->CurrentBuilderStatus()
                .AsObservable()
                .Where([](BuilderStatus status) { return status == BuilderStatus::BeingConstructed; })
                .AsUnit();
        });
}

// Auto-completion events.

Observable<Unit> ContractSignedAutocompletionEvent::CreateAutoCompletionEvent() {
    // Contracts signed before the subscription are replayed one by one, so three of them give
    // three signals at once.
    return Observable<Unit>::Defer([] {
        return ObserveAddStartingWithCurrentItems(PlayerContractManager::Instance().SignedContracts()).AsUnit();
    });
}

Observable<Unit> MissionCompletedAutocompletionEvent::CreateAutoCompletionEvent() {
    const std::string id = _mission->Id();
    // The save is read when this method is called, not at subscription. Completions after that
    // reach the stream through OnMissionCompleted.
    MissionTables& missions = Saved<MissionTables>();
    std::set<std::string> active;
    for (const MissionRow& row : missions.FetchActiveMissions()) active.insert(row.ObjectiveId);
    std::vector<bool> saved;
    std::set<std::string> seen;
    // Keeps one verdict per distinct mission, so the save can give at most one signal. With A, B,
    // A completed, B active and A wanted, the list is {true}.
    for (const std::string& completed : missions.FetchCompletedMissions())
        if (!active.contains(completed) && seen.insert(completed).second) saved.push_back(completed == id);
    // ShareReplay lets a subscriber who comes late still receive a completion that has already
    // been signalled.
    return Observable<bool>::From(saved)
        .Merge(MissionManager::OnMissionCompleted().Select(
            [id](const Ref<MissionData>& mission) { return mission && mission->Id() == id; }))
        .WhereTrue()
        .AsUnit()
        .ShareReplay();
}

Observable<Unit> AchievementCollectedAutoCompletionEvent::CreateAutoCompletionEvent() {
    const std::string id = _achievement->Id();
    // The save settles the matter first and gives a single signal. Only when some saved step is
    // uncollected, or the achievement has no saved rows, are the published lists watched.
    if (SavedAchievements([](const AchievementStepRow& row) { return row.Collected; }).contains(id))
        return Observable<Unit>::Return({});
    // A step collected alone, without a new list, is seen only at the next list.
    return AvailableAchievement(id)
        .Where([](const Ptr<Achievement>& achievement) {
            return std::ranges::all_of(achievement->Steps(),
                                       [](const Ptr<AchievementStep>& step) { return step->Collected(); });
        })
        .AsUnit();
}

Observable<Unit> AchievementCompletedAutoCompletionEvent::CreateAutoCompletionEvent() {
    const std::string id = _achievement->Id();
    // Each saved row must have reached its own objective. With objectives 10 and 50, a progress of
    // 50 on both rows passes, while 20 on both fails at the second.
    if (SavedAchievements([](const AchievementStepRow& row) { return row.Objective <= row.Progress; }).contains(id))
        return Observable<Unit>::Return({});
    // The progress of each published instance is followed, so the signal can come between two
    // lists and can repeat as progress goes on rising.
    return AvailableAchievement(id).SelectMany(AchievementDone);
}

Observable<Unit> ServiceActiveAutocompletionEvent::CreateAutoCompletionEvent() {
    // Dereferenced at once, outside any Defer, so the licence screen manager must exist before
    // this event is created.
    const LicenceScreenManager& licences = *LicenceScreenManager::Instance();
    Ptr<LicenceScreenLicence> licence = licences.FindServiceLicence(_service->Id());
    if (!licence) {
        Log::Error("Could not find service licence " + _service->Id() + " for funnel autocompletion!");
        if (licences.AllLicences().Count() == 0) return Observable<Unit>::Never();
        licence = licences.AllLicences()[0];
    }
    return licence->CurrentState()
        .AsObservable()
        .Where([](LicenceState state) { return state == LicenceState::Obtained || state == LicenceState::Lost; })
        .AsUnit();
}

// Unlock conditions.

Observable<bool> MinLevelUnlockCondition::IsValid() {
    // The bound is inclusive: with an unlock level of 5, level 4 gives false and level 5 gives
    // true. Further levels repeat the true.
    const int level = unlockLevel;
    return Observable<int>::Defer([] { return PlayerLevelManager::Instance()->ObserverLevel().AsObservable(); })
        .Select([level](int current) { return current >= level; });
}

Observable<bool> FunnelCompletedUnlockCondition::IsValid() {
    const std::string id = funnelInfo->Id();
    // Only true is ever emitted. Until the funnel is completed there is no value at all, not a
    // false, which matters to code that waits for a first value. The save and the manager's list
    // may both hold the id, in which case true comes more than once.
    return Observable<bool>::Defer([id] {
               const std::vector<std::string> completed = Saved<FunnelTables>().FetchCompletedFunnelsFromSave();
               const bool saved = std::ranges::find(completed, id) != completed.end();
               const Observable<bool> live =
                   ObserveAddStartingWithCurrentItems(FunnelManager::Instance()->CompletedFunnelIds())
                       .Where([id](const std::string& completed) { return completed == id; })
                       .Select([] { return true; });
               return saved ? live.StartWith(true) : live;
           })
        .ShareReplay();
}

Observable<bool> IsInsideTerminal::IsValid() {
    return ExteriorView().Not();
}

Observable<bool> IsOutsideTerminal::IsValid() {
    return ExteriorView();
}

Observable<bool> NothingBeingPlaced::IsValid() {
    return Observable<bool>::Defer([] {
        const Ref<BuildablePlacer>& placer = BuildablePlacer::Instance();
        // Without a placer nothing can be held, so the condition holds, and this subscription does
        // not look for one again.
        if (!placer) return Observable<bool>::Return(true);
        // Only the change between empty and full hands is passed on. Holding nothing, then A, then
        // B, then nothing gives true, false, true, as the swap from A to B is not repeated.
        return placer->CurrentBuildableBeingMoved()
            .AsObservable()
            .Select([](const Ref<Buildable>& held) { return !held; })
            .DistinctUntilChanged();
    });
}

Observable<bool> GameScreenIsOpenUnlockCondition::IsValid() {
    // The streams are merged, not joined with "or", so list order decides the last word at
    // subscription: with the first screen open and the second closed, it is true and then false.
    // An empty list gives no value.
    std::vector<Observable<bool>> screens;
    for (const Ref<GameScreenReference>& screen : gameScreenReferences)
        screens.push_back(screen->Opened().AsObservable());
    // Each says its present value as it is subscribed, in list order, then its changes.
    return Merge(screens);
}

Observable<bool> ScreenStackIsHomepageOnly::IsValid() {
    const Ref<ScreenStack> stack = screenStack;
    const Ref<ScreenElement> homepage = homepageScreenElement;
    // The argument true makes the present count come first, so the condition has a value at
    // subscription.
    return stack->Elements().ObserveCountChanged(true).Select([stack, homepage] {
        const auto& elements = stack->Elements();
        // The count is tested before the index, so an empty stack gives false and its first
        // element is not touched.
        return elements.Count() == 1 && elements[0].Screen == homepage;
    });
}

Observable<bool> RefreshContractAvailableUnlockCondition::IsValid() {
    return Observable<bool>::Defer([] { return ContractGeneration::CanGenerate().AsObservable(); });
}

Observable<bool> BuildableIsBuiltUnlockCondition::IsValid() {
    // Ids and counts are copied out, so the test below works without the condition object. An
    // empty list is met by any set of buildings.
    std::vector<std::pair<std::string, int>> wanted;
    for (const BuildableAndCount& each : buildables) wanted.emplace_back(each.Buildable->Id(), each.Count);
    const auto holds = [wanted] {
        const auto& present = GameEngine::BuildableManager().Buildables();
        // Recounts from scratch on each change instead of keeping totals. With two of A and one of
        // B wanted, the buildings A, A, B hold, and losing one A turns the answer to false.
        return std::ranges::all_of(wanted, [&present](const auto& entry) {
            return std::ranges::count_if(present, [&entry](const Ref<Buildable>& buildable) {
                       return buildable && buildable->BuildableId() == entry.first;
                   }) >= entry.second;
        });
    };
    return Observable<Unit>::Defer([] {
               const auto& present = GameEngine::BuildableManager().Buildables();
               // Removals are merged in because demolition can undo the condition. Each building
               // already standing triggers a recount at subscription, and with none standing there
               // is no value until the first change.
               return ObserveAddStartingWithCurrentItems(present).AsUnit().Merge(present.ObserveRemove().AsUnit());
           })
        .Select(holds);
}

Observable<bool> ContractWithServiceAvailableUnlockCondition::IsValid() {
    const std::string service = serviceId;
    // Each contract is judged alone as it arrives, and its verdict replaces the one before: one
    // that needs the service followed by one that does not gives true, then false. Whether it is
    // available is asked at that same moment.
    return Observable<std::pair<std::string, Ptr<ContractInfo>>>::Defer(
               [] { return ObserveAddStartingWithCurrentItems(ContractManager::Instance()->GeneratedContracts); })
        .Select([service](const std::string&, const Ptr<ContractInfo>& contract) {
            const auto& needed = contract->NecessaryServicesIds();
            return std::ranges::find(needed, service) != needed.end() && ContractManager::IsAvailable(*contract);
        });
}

Observable<bool> AchievementCompletedUnlockCondition::IsValid() {
    const std::string id = achievement->Id();
    return Observable<bool>::Defer([id] {
               const bool saved = SavedAchievements([](const AchievementStepRow& row) {
                                      return row.Progress >= row.Objective;
                                  }).contains(id);
               // StartWith gives a definite first answer, false included, before any list has been
               // seen. Later values can only be true, and DistinctUntilChanged drops the repeats,
               // so a subscriber sees at most false and then true.
               return AvailableAchievement(id).SelectMany(AchievementDone).Select([] { return true; }).StartWith(saved);
           })
        .DistinctUntilChanged();
}

Observable<bool> MissionCurrentlyActiveUnlockCondition::IsValid() {
    const std::string id = mission->Id();
    const MissionType type = mission->Type();
    return Observable<bool>::Defer([id, type] {
        // Stays null for a type outside the four cases, and the stream is then silent instead of
        // following a wrong collection.
        const ReactiveCollection<Ptr<Mission>>* current = nullptr;
        switch (type) {
            case MissionType::Main: current = &MissionManager::CurrentMainMissions(); break;
            case MissionType::Secondary: current = &MissionManager::CurrentSecondaryMissions(); break;
            case MissionType::Daily: current = &MissionManager::CurrentDailyMissions(); break;
            case MissionType::Event: current = &MissionManager::CurrentEventMissions(); break;
        }
        if (!current) return Observable<bool>::Never();
        // Each mission of the collection gives its own verdict in order, so the last one stands:
        // with this mission followed by another the values are true, then false. A removal gives
        // no new value.
        return ObserveAddStartingWithCurrentItems(*current).Select(
            [id](const Ptr<Mission>& each) { return each && each->Data().Id() == id; });
    });
}

Observable<bool> MissionCollectedUnlockCondition::IsValid() {
    const std::string id = mission->Id();
    return Observable<bool>::Defer([id] {
        // One verdict per saved mission, in the order of the save. With A and B saved and A
        // wanted, this gives true, then false. A save without finished missions gives nothing, so
        // the first value then waits for a collection.
        std::vector<bool> saved;
        for (const std::string& done : SavedMissionsDone()) saved.push_back(done == id);
        // Concat puts all saved verdicts ahead of the live ones, so old news cannot override a
        // collection made now.
        return Observable<bool>::From(saved).Concat(MissionManager::OnMissionCollected().Select(
            [id](const Ptr<Mission>& each) { return each && each->Data().Id() == id; }));
    });
}

Observable<bool> MissionCompletedUnlockCondition::IsValid() {
    const std::string id = mission->Id();
    return Observable<bool>::Defer([id] {
        const std::vector<std::string> done = SavedMissionsDone();
        // The save is boiled down to one first value, so there is an answer at once even when it
        // is empty. After that each completion gives a verdict, and that of another mission gives
        // false.
        return MissionManager::OnMissionCompleted()
            .Select([id](const Ref<MissionData>& each) { return each && each->Id() == id; })
            .StartWith(std::ranges::find(done, id) != done.end());
    });
}

Observable<bool> MissionToCollectUnlockCondition::IsValid() {
    const std::string id = mission->Id();
    return Observable<bool>::Defer([id] {
               std::vector<bool> saved;
               // Reads the active rows because they carry the reward flag: only a completed row
               // whose reward is uncollected counts as waiting.
               for (const MissionRow& row : Saved<MissionTables>().FetchActiveMissions())
                   if (row.Completed && !row.RewardCollected) saved.push_back(row.ObjectiveId == id);
               // Verdicts on other missions are produced as false and removed by WhereTrue below,
               // so the answer never falls back. ShareReplay passes the true on to later
               // subscribers.
               return Observable<bool>::From(saved).Concat(MissionManager::OnMissionCompleted().Select(
                   [id](const Ref<MissionData>& each) { return each && each->Id() == id; }));
           })
        .WhereTrue()
        .ShareReplay();
}

Observable<bool> ShopInitializedUnlockedCondition::IsValid() {
    // Begins with the present state, so a store that started before the subscription holds at
    // once.
    return Observable<bool>::Defer([] { return IAPManager::IsInitialized().AsObservable(); });
}

}  // namespace paxhaven
