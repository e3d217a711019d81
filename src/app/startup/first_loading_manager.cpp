#include "app/startup/first_loading_manager.h"

#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/content/game_data_initializer.h"
#include "app/content/remote_assets_initializer.h"
#include "app/content/service_manager.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/game_master.h"
#include "app/startup/scene_utils.h"
#include "engine/core/date_time.h"
#include "engine/io/preferences.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "foundation/core/velkor_player_prefs.h"
#include "foundation/failures/startup_exceptions.h"
#include "foundation/logging/logs.h"
#include "save/loading/load_save.h"

namespace paxhaven {

namespace {

using Status = GameInitializationStatus;

constexpr float kLoggedInProgress = 1.25F, kRestoringProgress = 1.5F, kRestoredProgress = 1.75F;

void StopWith(const Error& error) {
    Log::Exception(error, "Start-up");
    Status::Error().SetValue(error);
}

void NoteTime(std::string_view key) {
    Preferences::SetString(key, std::to_string(WallClock::UtcNow().ToUnixMilliseconds()));
}

void OnFirstLoadingStart() {
    // TODO(ui): clear the queue of notices that follow a load.
    Status::AirportSceneLoaded().SetValue(false);
    Status::GameStateLoaded().SetValue(false);
    Status::GameReady().SetValue(false);
    Status::AirlineEventReadyToLoad().SetValue(false);
    NoteTime(VelkorPlayerPrefs::LoadingStartTime);
    // TODO(analytics): send "loading_started".
}

Task<> LoadScene(std::string name) {
    try {
        co_await SceneManager::LoadAsync(name);
    } catch (...) {
        throw SceneLoadFailedException(name, std::current_exception());
    }
}

void TagGameAsReady() {
    // TODO(analytics): send the daily events that are due.
    // TODO(simulation): clear the engine's actions that are done.
    // TODO(live-events): queue the notice of the word of the day.
    Status::GameReady().SetValue(true);
}

void OnSimulationCompleted() {
    const auto onFailure = [](const Error& error) {
        StopWith(std::make_exception_ptr(SceneUnloadFailedException(SceneNames::Loading, error)));
    };
    // The loading manager goes with its scene, so the master waits.
    SceneManager::UnloadAsync(SceneNames::Loading).Subscribe([] { TagGameAsReady(); }, onFailure).AddTo(GameMaster::Instance());
    // TODO(analytics): send "loading_completed" and "game_started".
}

}  // namespace

Observable<Unit> ToLoadingStep(const Observable<Unit>& work, LoadingStep step) {
    return work.DoOnSubscribe([step] { FirstLoadingManager::Instance()->StartLoadingStep(step); })
        .DoOnTerminate([step] { FirstLoadingManager::Instance()->EndLoadingStep(step); });
}

REFLECT(FirstLoadingManager);

void FirstLoadingManager::StartLoadingStep(LoadingStep step) {
    if (!_state.Contains(step)) _state.Add(step);
}

void FirstLoadingManager::Run(Task<> chain) {
    chain.AsObservable().Subscribe([] {}, &StopWith).AddTo(this);
    chain.AddTo(this);
}

void FirstLoadingManager::StartLoading() {
    // TODO(services): log in, and fetch the remote configuration and the translations.
    OnBackendLoginCompleted();
    Run(GameDataInitializer::Instance()->Initialize());
    Run(LoadSaveFile());
    Run(LoadLastAirport());
    Run(LoadGameFromSave());
    Run(FinishLoading());
}

void FirstLoadingManager::Load(const Ref<AirportData>& airport) {
    Run(LoadAirport(airport));
    Run(LoadGameFromSave());
    Run(FinishLoading());
}

void FirstLoadingManager::RetryBackendLogin() {
    // TODO(services): log in again.
}

void FirstLoadingManager::OnBackendLoginCompleted() {
    EndLoadingStep(LoadingStep::ConnectingToBackend);
    _loadingProgress.Report(kLoggedInProgress);
    // TODO(services): ask for the user's data.
    _loginCompleted.SetValue(true);
}

Task<> FirstLoadingManager::LoadSaveFile() {
    co_await Status::ObserveContentLoaded();
    // TODO(save): open or create the save.
    Status::SaveFileLoaded().SetValue(true);
}

Task<> FirstLoadingManager::LoadLastAirport() {
    co_await RemoteAssetsInitializer::Instance()->ObserveInitialized();
    co_await Status::ObserveContentLoaded();
    co_await Status::ObserveSaveFileLoaded();
    const Ref<AirportData> airport = GameMaster::Instance()->GetLastPlayedAirport();
    GameMaster::Instance()->SetLoadedAirport(airport);
    if (VelkorSceneUtils::IsSceneLoaded(airport->SceneName())) {
        Status::AirportSceneLoaded().SetValue(true);
    } else {
        co_await LoadAirport(airport);
    }
}

Task<> FirstLoadingManager::LoadAirport(Ref<AirportData> airport) {
    const std::string scene = airport->SceneName();
    OnFirstLoadingStart();
    StartLoadingStep(LoadingStep::LoadingAirport);
    try {
        // TODO(services): fetch the airport's remote configuration.
        co_await LoadScene(SceneNames::Gameplay);
        // TODO(analytics): send "scene_loading_start" and, once it is loaded, "scene_loading_end".
        if (scene.empty()) Logs::Loading.Error().Write("Invalid airport scene name");
        co_await SceneManager::LoadAsync(scene);
    } catch (...) {
        EndLoadingStep(LoadingStep::LoadingAirport);
        throw SceneLoadFailedException(scene, std::current_exception());
    }
    EndLoadingStep(LoadingStep::LoadingAirport);
    VelkorSceneUtils::SetActiveScene(scene);
    Status::AirportSceneLoaded().SetValue(true);
}

Task<> FirstLoadingManager::LoadGameFromSave() {
    co_await Status::ObserveContentLoaded();
    co_await Status::ObserveAirportLoaded();
    _loadingProgress.Report(kRestoringProgress);
    co_await NextFrame();
    try {
        LoadSave::Instance()->Load();
    } catch (...) {
        throw SaveLoadFailedException(std::current_exception());
    }
}

Task<> FirstLoadingManager::FinishLoading() {
    co_await Status::ObserveGameStateLoaded();
    OnGameStateLoaded();
}

void FirstLoadingManager::OnGameStateLoaded() {
    // TODO(airlines): initialise the player's airlines.
    // TODO(rewards): initialise the daily rewards.
    ServiceManager::Instance()->Initialize(*Airport::Current(), GameData::Get().AllServices);
    // TODO(airlines): initialise the contract generation.
    // TODO(analytics): give the crash reporter the player's level.
    // TODO(achievements): start the listeners of the achievements, then of the livery objectives and the licences.
    NoteTime(VelkorPlayerPrefs::LoadingEndTime);
    NoteTime(VelkorPlayerPrefs::SimulationStartTime);
    Status::AirlineEventReadyToLoad().SetValue(true);
    _loadingProgress.Report(kRestoredProgress);
    RunSimulation();
}

void FirstLoadingManager::RunSimulation() {
    // TODO(simulation): unless the save is new or a mandatory funnel is unfinished, start the RunningSimulation step,
    // set the date, clear the runway reservations and run the catch-up, which ends with OnSimulationCompleted and the
    // wallet publishing its amounts again.
    OnSimulationCompleted();
}

}  // namespace paxhaven
