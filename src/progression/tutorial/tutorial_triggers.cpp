/*
 * Turns each kind of tutorial trigger into a stream of signals, which stays idle until something
 * subscribes. Most streams are built inside Defer, so managers, screens and the save are looked up
 * at each subscription rather than when the stream is made. Some pass on a state that already
 * holds, while others drop or merely remember the first value and so signal changes alone. Filters
 * capture copies of the configured values, not the trigger itself.
 */
#include "progression/tutorial/tutorial_triggers.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/flight_performance_row.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/generation/contract_generation.h"
#include "airport/buildables/equipment.h"
#include "app/config/airlines/airline.h"
#include "app/startup/game_initialization_status.h"
#include "economy/inventory/player_inventory.h"
#include "engine/core/date_time.h"
#include "engine/input/input.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "foundation/reactive/collection_streams.h"
#include "foundation/reactive/dictionary_streams.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/ui_planning.h"
#include "progression/tutorial/funnel_manager.h"
#include "progression/tutorial/funnel_ui_references.h"
#include "save/tables/flight_performance_queries.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/light_simulation.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/navigation/game_screen.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(SaveLoadedTrigger);
REFLECT(SimulationEndedTrigger);
REFLECT(SwitchToExteriorTrigger);
REFLECT(SwitchToInteriorTrigger);
REFLECT(HygieneModeEnabledTrigger);
REFLECT(ContractCompletedWithoutIncidentTrigger);
REFLECT(RefreshContractAvailableTrigger);
REFLECT(BlueprintCollectedTrigger);
REFLECT(ContractSlotsAllEmptyTrigger);
REFLECT(ContractSlotsAllFilledTrigger);
REFLECT(FlightFlownTrigger);
REFLECT(TestTrigger, OPTIONAL(_clickEvent));
REFLECT(FTUEFunnelCompletedTrigger, _funnelInfo);
REFLECT(GameScreenRelatedTrigger, _gameScreenReference);
REFLECT(GameScreenOpenedTrigger);
REFLECT(GameScreenClosedTrigger);
REFLECT(ExteriorBuilderOpenedTrigger);
REFLECT(InteriorBuilderOpenedTrigger);
REFLECT(ScreenElementVisibleTrigger, _screenElementReference);
REFLECT(ButtonClickedTrigger, funnelComponent);
REFLECT(ContractSignedTrigger, _airline);
// May be left empty, unlike the airline of the signing trigger: the filter of this one takes a
// null airline as a match for every contract.
REFLECT(ContractCompletedTrigger, OPTIONAL(_airline));
REFLECT(FlightCompletedTrigger, OPTIONAL(_flightAirline));
REFLECT(WearValueReachedTrigger, _wearToReach);

namespace {

/// Due-time streams give up on dates this far ahead.
const TimeSpan kLongestDelay = TimeSpan::FromDays(46);

// Deferred so that the UI manager is asked for at subscription; the four triggers built on this
// view can be created before that.
Observable<bool> ExteriorView() {
    return Observable<bool>::Defer([] { return UIManager::Instance()->IsExteriorView().AsObservable(); });
}

// Compares ids, not references. A null contract or one without an airline is no match, but the
// airline passed in is dereferenced unchecked, so callers must rule out null first.
bool OfAirline(const Ptr<PlayerContractRow>& contract, const Ref<Airline>& airline) {
    return contract && contract->GetAirline() && contract->GetAirline()->Id() == airline->Id();
}

}  // namespace

Observable<Unit> SaveLoadedTrigger::CreateTriggerEvent() {
    return GameInitializationStatus::GameStateLoaded().AsObservable().WhereTrue().AsUnit();
}

Observable<Unit> SimulationEndedTrigger::CreateTriggerEvent() {
    // The first value is the state found at subscription. Without SkipFirst, a simulation that is
    // not running would count as one that has just ended. Values false, true, false give one
    // signal, at the last.
    return LightSimulation::SimulationIsRunning().AsObservable().SkipFirst().WhereFalse().AsUnit();
}

Observable<Unit> SwitchToExteriorTrigger::CreateTriggerEvent() {
    // Pairwise stays silent until it has two values, so a view that is already outside does not
    // signal. Values true, false, true signal once, at the third.
    return ExteriorView().Pairwise().Where([](bool before, bool now) { return !before && now; }).AsUnit();
}

Observable<Unit> SwitchToInteriorTrigger::CreateTriggerEvent() {
    return ExteriorView().Pairwise().Where([](bool before, bool now) { return before && !now; }).AsUnit();
}

Observable<Unit> HygieneModeEnabledTrigger::CreateTriggerEvent() {
    // A homepage already in hygiene mode when listening starts is skipped; the mode has to be
    // entered afresh to signal.
    return Observable<HomepageMode>::Defer([] { return UIManager::Instance()->CurrentHomepageMode().AsObservable(); })
        .SkipFirst()
        .Where([](HomepageMode mode) { return mode == HomepageMode::Hygiene; })
        .AsUnit();
}

Observable<Unit> ContractCompletedWithoutIncidentTrigger::CreateTriggerEvent() {
    // The manager is asked for during this call, not at subscription as in the deferred triggers,
    // so the stream stays tied to the instance found here.
    return PlayerContractManager::Instance().OnContractCompletedWithoutIncident();
}

Observable<Unit> RefreshContractAvailableTrigger::CreateTriggerEvent() {
    // Both clocks are read now, when the funnel is armed, and the wait counts from each subscription.
    const TimeSpan wait = ContractGeneration::Instance()->NextContractsGenDate() - WallClock::UtcNow();
    if (wait >= kLongestDelay) return Observable<Unit>::Never();
    // An overdue refresh signals at once: due at 12:00 and read at 12:05, the wait is minus five
    // minutes and no timer is started.
    return wait <= TimeSpan::Zero() ? Observable<Unit>::Return() : Timer(wait, TimeBase::Real);
}

// Blueprints collected before the subscription are replayed first: with two held and one collected
// later, a subscriber gets three signals.
Observable<Unit> BlueprintCollectedTrigger::CreateTriggerEvent() {
    return Observable<Unit>::Defer(
        [] { return ObserveAddStartingWithCurrentItems(PlayerInventory::Get().Blueprints->Items()).AsUnit(); });
}

Observable<Unit> ContractSlotsAllEmptyTrigger::CreateTriggerEvent() {
    // The holder follows the airport only while the planning shows: it is brought up to date each time the funnel
    // listens afresh, so that a contract signed or ended with the planning closed is seen.
    return Observable<Unit>::Defer([] {
        // Never lasts as long as this subscription: a binder that appears later is noticed only by
        // subscribing again.
        if (!PlanningBinder::Instance()) return Observable<Unit>::Never();
        IContractModelHolder& contracts = PlanningBinder::Models().Contracts();
        // Must come before the subscription below, whose first news would otherwise be judged on
        // an outdated list, and an old empty one would signal wrongly.
        contracts.ForceRefresh();
        // The holder's news starts with the list it holds.
        return contracts.ContractsUpdated()
            .Select([] {
                // The binder is checked again because this runs at each later update, when the
                // planning may be gone; that counts as not empty.
                return PlanningBinder::Instance() &&
                       PlanningBinder::Models().Contracts().CurrentContractModels().empty();
            })
            .WhereTrue()
            .AsUnit();
    });
}

Observable<Unit> ContractSlotsAllFilledTrigger::CreateTriggerEvent() {
    return Observable<Unit>::Defer([] {
        // Only additions are heard, so slots that are already full at subscription do not signal.
        // The added contract itself is ignored: the planning screen is asked whether a slot is
        // left, and without that screen there is no signal.
        return PlayerContractManager::Instance()
            .SignedContracts()
            .ObserveAdd()
            .Where([](const auto&) {
                const Ref<UIPlanning> planning = UIManager::Instance()->Get<UIPlanning>();
                return planning && !planning->HasContractSlotAvailable();
            })
            .AsUnit();
    });
}

Observable<Unit> TestTrigger::CreateTriggerEvent() {
    return _clickEvent.AsObservable();
}

void TestTrigger::ActionsToPerformBeforeForcingFunnel() {
    UIManager::Instance()->SwitchGameView();
}

Task<> TestTrigger::TestRoutine() {
    // Starting from the button's present state keeps a button already held down from counting as a
    // click. Frames up, down, down, up, down then fire twice.
    bool wasDown = Input::GetMouseButton(MouseButton::Right);
    for (;;) {
        const bool down = Input::GetMouseButton(MouseButton::Right);
        if (down && !wasDown) _clickEvent.Invoke();
        wasDown = down;
        // Hands control back until the next frame; the loop has no other pause and no exit.
        co_await NextFrame();
    }
}

Observable<Unit> FTUEFunnelCompletedTrigger::CreateTriggerEvent() {
    // The id is copied now, so the funnel info must be set by this call and is not needed by the
    // filter later.
    const std::string id = _funnelInfo->Id();
    return Observable<std::string>::Defer(
               [] { return ObserveAddStartingWithCurrentItems(FunnelManager::Instance()->CompletedFunnelIds()); })
        .Where([id](const std::string& completed) { return completed == id; })
        .AsUnit();
}

// Left unfiltered for the builder triggers, which must also hear the screen close: CombineLatest
// would otherwise keep a stale "opened" and signal on a mere change of view.
Observable<bool> GameScreenOpenedTrigger::GameScreenOpened() const {
    return _gameScreenReference->Opened().AsObservable();
}

Observable<Unit> GameScreenOpenedTrigger::CreateTriggerEvent() {
    return GameScreenOpened().WhereTrue().AsUnit();
}

Observable<Unit> GameScreenClosedTrigger::CreateTriggerEvent() {
    // Skips the state at subscription, so a screen that was never open does not count as closed.
    return _gameScreenReference->Opened().AsObservable().SkipFirst().WhereFalse().AsUnit();
}

Observable<Unit> ExteriorBuilderOpenedTrigger::CreateTriggerEvent() {
    // Either input can complete the condition: opening the screen while outside, or switching to
    // the outside while the screen is open.
    return CombineLatest(GameScreenOpened(), ExteriorView())
        .Where([](bool opened, bool exterior) { return opened && exterior; })
        .AsUnit();
}

Observable<Unit> InteriorBuilderOpenedTrigger::CreateTriggerEvent() {
    return CombineLatest(GameScreenOpened(), ExteriorView())
        .Where([](bool opened, bool exterior) { return opened && !exterior; })
        .AsUnit();
}

Observable<bool> ScreenElementVisibleTrigger::ScreenElementVisible() const {
    return _screenElementReference->IsVisible().AsObservable();
}

Observable<Unit> ScreenElementVisibleTrigger::CreateTriggerEvent() {
    return ScreenElementVisible().WhereTrue().AsUnit();
}

Observable<Unit> ButtonClickedTrigger::CreateTriggerEvent() {
    return funnelComponent->ButtonClicked.AsObservable();
}

Observable<Unit> ContractSignedTrigger::CreateTriggerEvent() {
    const Ref<Airline> airline = _airline;
    return Observable<Unit>::Defer([airline] {
        // Contracts signed before the subscription are not replayed.
        return PlayerContractManager::Instance()
            .SignedContracts()
            .ObserveAdd()
            .Where([airline](const auto& added) { return OfAirline(added.Value, airline); })
            .AsUnit();
    });
}

void ContractSignedTrigger::CheckContent(ContentCheck& check) const {
    // OfAirline dereferences the airline for any contract that has one, so an empty field cannot
    // be allowed here.
    check.Require(static_cast<bool>(_airline), "A contract signed trigger needs its airline");
}

Observable<Unit> ContractCompletedTrigger::CreateTriggerEvent() {
    const Ref<Airline> airline = _airline;
    return Observable<Unit>::Defer([airline] {
        return PlayerContractManager::Instance()
            .CompletedContracts()
            .ObserveAdd()
            .Where([airline](const auto& added) { return !airline || OfAirline(added.Value, airline); })
            .AsUnit();
    });
}

Observable<Unit> FlightCompletedTrigger::CreateTriggerEvent() {
    const Ref<Airline> airline = _flightAirline;
    return Observable<Unit>::Defer([airline] {
        return PlayerContractManager::Instance()
            .OnNewFlightPerformance.AsObservable()
            .Where([airline](const Ptr<FlightPerformanceRow>& row) {
                // A flown flight passes whatever its airline, even when one is set. With airline A
                // set, a flown flight of B signals, a cancelled one of B does not, and a cancelled
                // one of A does.
                if (!row->IsCancelled()) return true;
                // The row carries only a contract id, so the airline is found through the
                // contract; if that is not found, the cancelled flight is ignored.
                const Ptr<ContractInfo> contract = ContractManager::GetContract(row->ContractId);
                return airline && contract && contract->GetAirline() && contract->GetAirline()->Id() == airline->Id();
            })
            .AsUnit();
    });
}

Observable<Unit> FlightFlownTrigger::CreateTriggerEvent() {
    return Observable<Unit>::Defer([] {
        FlightPerformanceQueries& flights = Saved<FlightPerformanceQueries>();
        // The save is read once per subscription, and the search stops at the first flight that
        // was not cancelled. A flight flown afterwards is seen only by a new subscription.
        const bool flown =
            std::ranges::any_of(flights.DistinctFlightPerformanceContracts(), [&](const std::string& id) {
                return std::ranges::any_of(flights.GetFlightPerformances(id, false),
                                           [](const FlightPerformanceRow& row) { return !row.IsCancelled(); });
            });
        return flown ? Observable<Unit>::Return() : Observable<Unit>::Never();
    });
}

Observable<Unit> WearValueReachedTrigger::CreateTriggerEvent() {
    // The field is the life left, while WearPercentage grows with use, hence the inversion: 0.25
    // gives a threshold of 0.75.
    const float threshold = 1 - _wearToReach;
    // Watches one yes-or-no answer for all equipment together. A second item passing the threshold
    // while the first is still beyond it changes nothing; the answer must fall back to false
    // before another signal.
    return ObserveEveryValueChanged([threshold] {
               return std::ranges::any_of(GameEngine::BuildableManager().Buildables(), [threshold](const auto& each) {
                   const auto* equipment = dynamic_cast<const Equipment*>(each.Get());
                   return equipment && equipment->CanWearOut() && equipment->WearPercentage() >= threshold;
               });
           })
        .WhereTrue()
        .AsUnit();
}

}  // namespace paxhaven
