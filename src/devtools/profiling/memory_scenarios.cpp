/*
 * Builds timed walks out of reactive steps and takes a snapshot at fixed points of each. The
 * helpers attach an action to a signal or a timer, and the walks chain them with ContinueWith, so
 * that a step starts after the one before it is over. The planning walk first brings the screen
 * stack back to its base, and a separate observable reports which screen is on top.
 */
#include "devtools/profiling/memory_scenarios.h"

#include "app/startup/game_initialization_status.h"
#include "engine/assets/assets.h"
#include "engine/reactive/timers.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/light_simulation.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

const TimeSpan kSettle = TimeSpan::FromSeconds(5);
const TimeSpan kIdle = TimeSpan::FromMinutes(5);

/// Runs `step` when the signal comes, then signals.
Observable<Unit> Then(const Observable<Unit>& signal, Action step) {
    // The step runs before the signal is passed on, so whatever is chained behind it finds the
    // step's work done.
    return signal.Do([step = std::move(step)](const Unit&) { step(); });
}

// Counts unscaled time, so the wait does not follow the game's time scale. Without a step it is a
// plain pause.
Observable<Unit> After(TimeSpan wait, Action step = [] {}) {
    return Then(Timer(wait, TimeBase::Unscaled), std::move(step));
}

}  // namespace

REFLECT(MeasurementScenario, _screenStack);
REFLECT(CaptureBuilder);
REFLECT(CaptureHomepageAfterLoading);
REFLECT(CapturePlanning);
REFLECT(CaptureTrackRecord);
REFLECT(ProfilingGameReadyMarker);

Observable<bool> TopScreenIs(std::string_view screenElement) {
    // Deferred, so the stack is looked up at subscription. The name is copied because the caller's
    // view may be gone by then.
    return Observable<bool>::Defer([name = std::string(screenElement)] {
        const auto& elements = UIManager::Instance()->GetScreenStack()->Elements();
        // A count change covers opening and closing; a swap leaves the count as it was and needs
        // the replace signal. Equal answers may follow each other, as nothing filters repeats.
        return elements.ObserveCountChanged()
            .AsUnit()
            .Merge(elements.ObserveReplace().AsUnit())
            .Select([&elements, name] {
                return !elements.IsEmpty() && elements.Items().back().Screen &&
                       elements.Items().back().Screen->Name() == name;
            });
    });
}

void MeasurementScenario::OnStart() {
    DestroyImmediate(&GetSceneObject());
}

Observable<Unit> MeasurementScenario::GameReady() {
    return GameInitializationStatus::ObserveGameReady();
}

Observable<Unit> MeasurementScenario::ObserveSaveLoaded() {
    return GameInitializationStatus::ObserveGameStateLoaded();
}

Observable<Unit> MeasurementScenario::ObserveSimulationFinished() {
    // Ends at the first false, so a later simulation does not signal again.
    return LightSimulation::SimulationIsRunning().WhereFalse().Take(1).AsUnit();
}

void MeasurementScenario::AccelerateGameSpeed() {
    GameEngine::UpdateGameSpeed(60);
}

void MeasurementScenario::RestoreGameSpeed() {
    // A fixed value, not the speed in force before AccelerateGameSpeed, whose 60 is five times
    // this 12.
    GameEngine::UpdateGameSpeed(12);
}

void MeasurementScenario::PauseGame() {
    GameEngine::UpdateGameSpeed(0);
}

Observable<Unit> MeasurementScenario::MeasureIdle() const {
    return GameReady()
        .ContinueWith([] { return After(kSettle, [] { ProfilerProxy::TakeSnapshot("idle - start"); }); })
        .ContinueWith([] {
            // Set as this step begins, not when its timer ends, so that all five minutes run at
            // the higher speed.
            AccelerateGameSpeed();
            return After(kIdle, [] { ProfilerProxy::TakeSnapshot("idle - 5 min exterior"); });
        })
        .ContinueWith([] { return After(kSettle, [] { UIManager::Instance()->SwitchGameView(); }); })
        .ContinueWith([] {
            return After(kIdle, [] {
                ProfilerProxy::TakeSnapshot("idle - 5 min interior");
                RestoreGameSpeed();
            });
        });
}

Observable<Unit> MeasurementScenario::MeasurePlanning() const {
    return Observable<Unit>::Defer([this] {
        // Inside Defer, so the screen opens when someone subscribes, not when the walk is built.
        OpenPlanning();
        return After(kSettle, [] { ProfilerProxy::TakeSnapshot("planning - opened"); });
    });
}

Observable<Unit> MeasurementScenario::MeasureLoading(bool isFinalStep) const {
    return Then(ObserveSaveLoaded(), [] { ProfilerProxy::TakeSnapshot("Loading - after save loaded"); })
        .ContinueWith([] { return After(kSettle); })
        .ContinueWith([] { return ObserveSimulationFinished(); })
        .Do([isFinalStep](const Unit&) {
            isFinalStep ? ProfilerProxy::TakeFinalSnapshot("Loading - after simulation")
                        : ProfilerProxy::TakeSnapshot("Loading - after simulation");
        });
}

void MeasurementScenario::ComeBackToHomepage() const {
    UIManager& ui = *UIManager::Instance();
    ui.CloseAllUiPopups(true, false);
    ui.QuitScreenToHomepage();
    while (_screenStack->Elements().Count() >= 3) {
        // A refused pop leaves the count unchanged, so without the break the loop would not end.
        // From four elements, two pops leave two.
        if (_screenStack->PopLast() != PopLastResult::Successful) break;
    }
}

void MeasurementScenario::OpenPlanning() const {
    ComeBackToHomepage();
    UIManager::Instance()->OpenScreen(Assets::Load<ScreenElement>("PlanningScreen"), true);
}

}  // namespace paxhaven
