/*
 * Reacts when the application loses or regains the focus, or quits. A loss during play raises a
 * shared pause flag, saves the game and sends a statistic; a return replays the time away and
 * repeats the joint event's requests. GameFocusBehaviour is the common gate that drops these
 * signals until the game is ready. The return depends on the loss: it looks at the pause flag, and
 * measures the absence from the date of the last save.
 */
#include "app/content/game_focus.h"

#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/helpers/time/times.h"
#include "liveops/cross_event/cross_event.h"
#include "liveops/events/live_event_manager.h"
#include "progression/tutorial/funnel_manager.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/date_table.h"
#include "services/backend/backend_manager.h"
#include "simulation/catch_up/game_catch_up.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine_info.h"

namespace paxhaven {

namespace {

Static<bool> gameIsPaused;

bool IsGameReady() {
    return GameInitializationStatus::GameReady().Value();
}

}  // namespace

REFLECT(GameFocusManager);
REFLECT(GameFocusBehaviour);
REFLECT(UnfocusSaver);
REFLECT(SimulationOnFocusManager);
REFLECT(UnfocusAnalyticsSender);
// The event may be left unset; SendRequests then does nothing.
REFLECT(WebRequestsOnFocusManager, OPTIONAL(_crossEvent));

bool GameFocusManager::GameIsPaused() {
    return *gameIsPaused;
}

void GameFocusManager::SetGameIsPaused(bool paused) {
    *gameIsPaused = paused;
}

// A return leaves the flag up on purpose: the handlers of the return read it to tell a real
// absence from a first focus.
void GameFocusManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && IsGameReady()) SetGameIsPaused(true);
}

// A signal that comes too early is dropped, not kept for later.
void GameFocusBehaviour::OnApplicationFocus(bool hasFocus) {
    if (IsGameReady()) OnFocusChanged(hasFocus);
}

void GameFocusBehaviour::OnApplicationQuit() {
    if (IsGameReady()) OnQuitting();
}

// A loss of focus is treated like quitting, since a system may end an application in the
// background without a quit signal.
void UnfocusSaver::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) OnQuitting();
}

void UnfocusSaver::OnQuitting() {
    // The game also counts as ready between two airports, when there is nothing to save. A fast-forward that is still
    // making up for the last absence keeps that absence's save, or the time it has not reached yet would be lost.
    if (SaveTheGameOnUnfocus && Airport::Loaded() && !LightSimulation::SimulationIsRunning().Value() &&
        !GameCatchUp::CatchUpIsRunning().Value())
        UserSaveManager::ManualSave();
}

void SimulationOnFocusManager::OnFocusChanged(bool hasFocus) {
    constexpr std::int64_t kDefaultSecondsAway = 300;
    if (!hasFocus || !GameFocusManager::GameIsPaused() || !Airport::Loaded() ||
        LightSimulation::SimulationIsRunning().Value())
        return;
    // Counted in seconds from the last save: saved at 10000 and back at 10450 gives 450. If the
    // loss of focus wrote no save, the count runs from an older one.
    std::int64_t away = Times::GetCurrentIrlTimestamp() - Saved<DateTable>().IrlSavedDate();
    // A clock set back while away makes this negative: saved at 1000 and back at 940 gives -60. It
    // is reported, then taken as 300 so that play can go on.
    if (away < 0) {
        DebugUtils::Report<TimeIssueException>(fmt::format("SimulationAfterPause gives a negative time of {}", away));
        away = kDefaultSecondsAway;
    }
    // The time spent away during a tutorial step is not replayed; the next absence is measured from its own save.
    if (FunnelManager::IsInProgress() || !GameCatchUpState::IsEnable()) return;
    // An absence equal to the threshold already takes the second way: with a threshold of 600, 599
    // runs the catch-up and 600 the simulation.
    away < GameEngine::SimulationEngineConfig().SimulationThreshold ? GameEngine::RunGameCatchUp(away)
                                                                    : GameEngine::CatchUpDateAndRunSimulation();
}

void UnfocusAnalyticsSender::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) OnQuitting();
}

// Without a login nothing is sent, and nothing is kept to send later.
void UnfocusAnalyticsSender::OnQuitting() {
    if (BackendManager::LoggedIn().Value()) BackendClientUtils::SendDollarsStatistic();
}

// The two flags may rise in either order. Take(1) makes this the single send of the start; later
// ones come from OnFocusChanged.
void WebRequestsOnFocusManager::OnStart() {
    CombineLatest(GameInitializationStatus::GameReady().AsObservable(),
                  GameInitializationStatus::LiveEventInitialized().AsObservable())
        .Where([](const auto& flags) { return std::get<0>(flags) && std::get<1>(flags); })
        .Take(1)
        .Subscribe([this](bool, bool) { SendRequests(); })
        .AddTo(this);
}

void WebRequestsOnFocusManager::OnFocusChanged(bool hasFocus) {
    if (hasFocus && GameFocusManager::GameIsPaused()) SendRequests();
}

void WebRequestsOnFocusManager::SendRequests() {
    const Ref<LiveEventManager> events = LiveEventManager::Instance();
    // The order of the tests matters: the main event is dereferenced once it is known to be in
    // progress.
    if (!_crossEvent || !events || !events->MainEventInProgress() ||
        events->MainEvent().Value()->Data()->Id() != _crossEvent->Id())
        return;
    // Drops a send that is still waiting, so that two quick returns do not lead to two rounds of
    // requests.
    _sendRequestsDisposable.Dispose();
    // Holds the requests until neither the simulation nor the catch-up is running.
    _sendRequestsDisposable =
        CombineLatest(LightSimulation::SimulationIsRunning().AsObservable(),
                      GameCatchUp::CatchUpIsRunning().AsObservable())
            .Where([](const auto& running) { return !std::get<0>(running) && !std::get<1>(running); })
            .Take(1)
            .Subscribe([](bool, bool) {
                // Looked up when the wait ends, as the requester may have gone by then.
                const Ref<CrossEventRequester> requester = CrossEventRequester::Instance();
                if (!requester) return;
                requester->Register();
                requester->CollectRewards();
                requester->RetryNotYetValidatedRewards();
            });
    // Ties the wait to this component, so it ends when the component does.
    _sendRequestsDisposable.Share().AddTo(this);
}

}  // namespace paxhaven
