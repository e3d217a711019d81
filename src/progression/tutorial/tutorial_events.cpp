#include "progression/tutorial/tutorial_events.h"

#include <set>

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/generation/contract_generation.h"
#include "airport/buildables/buildable.h"
#include "app/config/buildables/buildable_configuration.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "foundation/reactive/collection_streams.h"
#include "foundation/reactive/dictionary_streams.h"
#include "progression/missions/mission.h"
#include "progression/missions/mission_manager.h"
#include "progression/tutorial/funnel_dialog.h"
#include "progression/tutorial/funnel_manager.h"
#include "progression/tutorial/funnel_ui_references.h"
#include "save/gateway/save_table.h"
#include "save/rows/objective_rows.h"
#include "save/tables/funnel_tables.h"
#include "save/tables/mission_tables.h"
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
REFLECT(FTUEOnWorksiteBeingRemovedEvent, worksite);
REFLECT(ContractSignedAutocompletionEvent);
REFLECT(MissionCompletedAutocompletionEvent, _mission);
REFLECT(MinLevelUnlockCondition, unlockLevel);
REFLECT(FunnelCompletedUnlockCondition, funnelInfo);
REFLECT(IsInsideTerminal);
REFLECT(IsOutsideTerminal);
REFLECT(GameScreenIsOpenUnlockCondition, gameScreenReferences);
REFLECT(ScreenStackIsHomepageOnly, screenStack, homepageScreenElement);
REFLECT(RefreshContractAvailableUnlockCondition);
REFLECT(BuildableAndCount, Buildable, OPTIONAL(Count));
REFLECT(BuildableIsBuiltUnlockCondition, buildables);
REFLECT(ContractWithServiceAvailableUnlockCondition, serviceId);

namespace {

Observable<bool> ExteriorView() {
    return Observable<bool>::Defer([] { return UIManager::Instance()->IsExteriorView().AsObservable(); });
}

}  // namespace

// Completion events.

Observable<Unit> FTUESimulationEndEvent::CreateCompletionEvent() {
    const auto& running = LightSimulation::SimulationIsRunning();
    return running.AsObservable().WhereTrue().Take(1).SelectSwitch(
        [&running] { return running.AsObservable().WhereFalse().Take(1).AsUnit(); });
}

Observable<Unit> HygieneModeEnabledCompletionEvent::CreateCompletionEvent() {
    return Observable<HomepageMode>::Defer([] { return UIManager::Instance()->CurrentHomepageMode().AsObservable(); })
        .Where([](HomepageMode mode) { return mode == HomepageMode::Hygiene; })
        .AsUnit();
}

Observable<Unit> InactiveBuildableAddedEvent::CreateCompletionEvent() {
    return Observable<Unit>::Defer(
        [] { return GameEngine::BuildableManager().InactiveBuildables().ObserveAdd().AsUnit(); });
}

Observable<Unit> OnDialogEndEvent::CreateCompletionEvent() {
    const Ptr<FTUEDialogPage> last = funnelDialog->Dialog.Pages.back();
    return last->Read.AsObservable()
        .WhereTrue()
        .Take(1)
        .SelectSwitch([last] { return last->GetCompletionObservable().Take(1); })
        .ThrottleToEndOfFrame();
}

void OnDialogEndEvent::CheckContent(ContentCheck& check) const {
    check.Require(funnelDialog && !funnelDialog->Dialog.Pages.empty(), "The end of a dialog needs a page");
}

Observable<Unit> FTUEListContentLoadedEvent::CreateCompletionEvent() {
    return list->ContentLoaded.AsObservable().WhereTrue().AsUnit();
}

Observable<Unit> FtueOnAutocompletionEvent::CreateCompletionEvent() {
    return autocompletionEvent->CreateAutoCompletionEvent();
}

Observable<Unit> FTUEOnWorksiteBeingRemovedEvent::CreateCompletionEvent() {
    const std::string id = worksite->Id();
    return Observable<Ref<Buildable>>::Defer(
               [] { return ObserveAddStartingWithCurrentItems(GameEngine::BuildableManager().InactiveBuildables()); })
        .Where([id](const Ref<Buildable>& buildable) { return buildable && buildable->BuildableId() == id; })
        .SelectMany([](const Ref<Buildable>& buildable) {
            return buildable->CurrentBuilderStatus()
                .AsObservable()
                .Where([](BuilderStatus status) { return status == BuilderStatus::BeingConstructed; })
                .AsUnit();
        });
}

// Auto-completion events.

Observable<Unit> ContractSignedAutocompletionEvent::CreateAutoCompletionEvent() {
    return Observable<Unit>::Defer([] {
        return ObserveAddStartingWithCurrentItems(PlayerContractManager::Instance().SignedContracts()).AsUnit();
    });
}

Observable<Unit> MissionCompletedAutocompletionEvent::CreateAutoCompletionEvent() {
    const std::string id = _mission->Id();
    MissionTables& missions = Saved<MissionTables>();
    std::set<std::string> active;
    for (const MissionRow& row : missions.FetchActiveMissions()) active.insert(row.ObjectiveId);
    std::vector<bool> saved;
    std::set<std::string> seen;
    for (const std::string& completed : missions.FetchCompletedMissions())
        if (!active.contains(completed) && seen.insert(completed).second) saved.push_back(completed == id);
    return Observable<bool>::From(saved)
        .Merge(MissionManager::OnMissionCompleted().Select(
            [id](const Ref<MissionData>& mission) { return mission && mission->Id() == id; }))
        .WhereTrue()
        .AsUnit()
        .ShareReplay();
}

// Unlock conditions.

Observable<bool> MinLevelUnlockCondition::IsValid() {
    const int level = unlockLevel;
    return Observable<int>::Defer([] { return PlayerLevelManager::Instance()->ObserverLevel().AsObservable(); })
        .Select([level](int current) { return current >= level; });
}

Observable<bool> FunnelCompletedUnlockCondition::IsValid() {
    const std::string id = funnelInfo->Id();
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

Observable<bool> GameScreenIsOpenUnlockCondition::IsValid() {
    std::vector<Observable<bool>> screens;
    for (const Ref<GameScreenReference>& screen : gameScreenReferences)
        screens.push_back(screen->Opened().AsObservable());
    // Each says its present value as it is subscribed, in list order, then its changes.
    return Merge(screens);
}

Observable<bool> ScreenStackIsHomepageOnly::IsValid() {
    const Ref<ScreenStack> stack = screenStack;
    const Ref<ScreenElement> homepage = homepageScreenElement;
    return stack->Elements().ObserveCountChanged(true).Select([stack, homepage] {
        const auto& elements = stack->Elements();
        return elements.Count() == 1 && elements[0].Screen == homepage;
    });
}

Observable<bool> RefreshContractAvailableUnlockCondition::IsValid() {
    return Observable<bool>::Defer([] { return ContractGeneration::CanGenerate().AsObservable(); });
}

Observable<bool> BuildableIsBuiltUnlockCondition::IsValid() {
    std::vector<std::pair<std::string, int>> wanted;
    for (const BuildableAndCount& each : buildables) wanted.emplace_back(each.Buildable->Id(), each.Count);
    const auto holds = [wanted] {
        const auto& present = GameEngine::BuildableManager().Buildables();
        return std::ranges::all_of(wanted, [&present](const auto& entry) {
            return std::ranges::count_if(present, [&entry](const Ref<Buildable>& buildable) {
                       return buildable && buildable->BuildableId() == entry.first;
                   }) >= entry.second;
        });
    };
    return Observable<Unit>::Defer([] {
               const auto& present = GameEngine::BuildableManager().Buildables();
               return ObserveAddStartingWithCurrentItems(present).AsUnit().Merge(present.ObserveRemove().AsUnit());
           })
        .Select(holds);
}

Observable<bool> ContractWithServiceAvailableUnlockCondition::IsValid() {
    const std::string service = serviceId;
    return Observable<std::pair<std::string, Ptr<ContractInfo>>>::Defer(
               [] { return ObserveAddStartingWithCurrentItems(ContractManager::Instance()->GeneratedContracts); })
        .Select([service](const std::string&, const Ptr<ContractInfo>& contract) {
            const auto& needed = contract->NecessaryServicesIds();
            return std::ranges::find(needed, service) != needed.end() && ContractManager::IsAvailable(*contract);
        });
}

}  // namespace paxhaven
