#include "app/startup/first_loading_manager.h"

#include "airlines/generation/contract_generation.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/content/game_data_initializer.h"
#include "app/content/language_methods.h"
#include "app/content/remote_assets_initializer.h"
#include "app/content/service_manager.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/game_master.h"
#include "app/startup/scene_utils.h"
#include "datastores/sql/database.h"
#include "devtools/profiler/embedded_profiler.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/application/application.h"
#include "engine/assets/content_index.h"
#include "engine/core/date_time.h"
#include "engine/core/errors.h"
#include "engine/core/statics.h"
#include "engine/io/deferred_writes.h"
#include "engine/io/preferences.h"
#include "engine/io/system_memory.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/layout/ui_layout.h"
#include "foundation/core/developer_mode.h"
#include "foundation/core/velkor_player_prefs.h"
#include "foundation/device/app_version.h"
#include "foundation/failures/startup_exceptions.h"
#include "foundation/helpers/text/text_builders.h"
#include "foundation/logging/logs.h"
#include "liveops/daily_rewards/daily_reward_manager.h"
#include "liveops/word_of_the_day/word_of_the_day_loader.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/licences/licence_screen_manager.h"
#include "progression/tutorial/funnel_manager.h"
#include "save/gateway/save_table.h"
#include "save/gateway/user_save_manager.h"
#include "save/loading/load_save.h"
#include "services/analytics/crash_report_custom_keys.h"
#include "services/analytics/events/loading_events.h"
#include "services/analytics/velkor_analytics.h"
#include "services/backend/backend_manager.h"
#include "services/remote/remote_config_manager.h"
#include "services/signin/facebook_manager.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_actions_manager.h"
#include "ui/feedback/popups/generic_popup_models.h"
#include "ui/framework/navigation/relayn.h"

namespace paxhaven {

namespace {

using Status = GameInitializationStatus;
namespace Measures = ProfilerSampleNames;

constexpr float kLoggedInProgress = 1.25F, kRestoringProgress = 1.5F, kRestoredProgress = 1.75F;
/// Set once the run's first airport has been loaded and caught up.
Static<bool> startUpMeasured;
/// Once in a run: a later airport's is a journey's.
Static<bool> firstFrameTold;
const TimeSpan kLongestSaveTransfer = TimeSpan::FromSeconds(60);
/// The airport's first frame, drawn, and one more; and how long the heap keeps what they free.
constexpr int kFirstFrames = 3;
constexpr std::chrono::milliseconds kFirstFramesGiveBackDelay{1};
/// How long the heap keeps what it frees once the first frames are over. Each frame frees and makes again the
/// renderer's buffers: given back at once, they were faulted in again by the next frame, some thousand times a second
/// in a window. Kept for a few frames, even slow ones, they are used again where they lie; 50 ms still let some go
/// between two frames, and this holds only some megabytes more while the game runs.
constexpr std::chrono::milliseconds kRunningGiveBackDelay{100};

const StartHook appRuntimeInitializer([] {
    VelkorAnalytics::LogEvent(AppStartedEvent(), false);
    // A developer reads every line in the terminal.
    Log::SetFilter(DeveloperMode::IsOn() ? LogType::Log : LogType::Error);
});

void StopWith(const Error& error) {
    Log::Exception(error, "Start-up");
    // The game never played on what the loading wrote into the save.
    UserSaveManager::EndLoading(false);
    Status::Error().SetValue(error);
}

/// No answer of a server is waited for longer than the login's.
Observable<Unit> InTime(const Observable<Unit>& request) {
    return request.Timeout(TimeSpan::FromSeconds(FirstLoadingManager::LoginTimeout));
}

bool IsTimeout(const Error& error) {
    return ErrorIs<TimeoutError>(error);
}

Observable<Unit> GetBackendUserDataObservable() {
    if (!BackendManager::LoggedIn().Value()) return Observable<Unit>::Return();
    BackendManager::PlayerData().RequestPlayerData();
    BackendClientUtils::GetExperiments();
    BackendClientUtils::SetStatistic("ClientVersion", Utils::ApplicationVersionAsInteger());
    return BackendManager::PlayerData()
        .UserDataCallFinished()
        .Where([](bool finished, bool) { return finished; })
        .Take(1)
        .AsUnit();
}

/// It is over, or it waits for the player.
bool HasSaveStepAnswered() {
    return Status::SaveFileLoaded().Value() || Status::Error().Value() ||
           BackendManager::Instance()->SaveConflict().Value() ||
           GenericPopupScriptablesCollection::Instance()->WarningPopup()->Value();
}

void NoteTime(std::string_view key) {
    Preferences::SetString(key, std::to_string(WallClock::UtcNow().ToUnixMilliseconds()));
}

void OnFirstLoadingStart() {
    RelaynScheduler::Instance().Clear();
    Status::AirportSceneLoaded().SetValue(false);
    Status::GameStateLoaded().SetValue(false);
    Status::GameReady().SetValue(false);
    Status::AirlineEventReadyToLoad().SetValue(false);
    NoteTime(VelkorPlayerPrefs::LoadingStartTime);
    VelkorAnalytics::LogEvent(LoadingStartedEvent());
}

Task<> LoadScene(std::string name) {
    try {
        co_await SceneManager::LoadAsync(name);
    } catch (...) {
        throw SceneLoadFailedException(name, std::current_exception());
    }
}

void TagGameAsReady() {
    EmbeddedProfiler::StopMeasure(Measures::FirstLoading);
    VelkorAnalytics::LogDailyAnalyticsEventsIfNeeded();
    GameEngine::ActionsManager().ClearAlreadyDoneGameEngineActions();
    RelaynScheduler::Instance().Register(WordOfTheDayParser::GetEventNotification());
    // The airport is loaded: its content's values and what its load freed go back before the arrival's far levels
    // are made, where the start's memory is at its highest.
    ContentIndex::LetGoOfLoadedValues();
    SystemMemory::ReturnFreeHeap();
    // The airport's first frame frees and makes much again and again (the frame's targets, the renderer's buffers):
    // given back at once, each block was faulted in again by the next, some tens of milliseconds on the main thread
    // before the player first sees the game. A millisecond is enough for most, and keeps the peak as it was; a
    // longer delay held some 30 MiB more at that peak in some starts.
    SystemMemory::GiveBackFreedAfter(kFirstFramesGiveBackDelay);
    TimerFrame(kFirstFrames)
        .Subscribe([] { SystemMemory::GiveBackFreedAfter(kRunningGiveBackDelay); })
        .AddTo(GameMaster::Instance());
    Status::GameReady().SetValue(true);
    // The one line that a start writes on its standard output, whatever the log shows: the moment the window first
    // shows a game the player can play, by which anyone can time a start in a window.
    if (!std::exchange(*firstFrameTold, true)) {
        Application::AfterNextShownFrame([] {
            fmt::print("First playable frame shown\n");
            std::fflush(stdout);
        });
    }
    // The windows that wait unseen were left for the frames after the first one that the player sees, and so were
    // the files that the start wrote for itself.
    UiLayout::LayOutHiddenOverFrames();
    DeferredWrites::Release();
}

void OnSimulationCompleted() {
    *startUpMeasured = true;
    const auto onFailure = [](const Error& error) {
        StopWith(std::make_exception_ptr(SceneUnloadFailedException(SceneNames::Loading, error)));
    };
    // The loading manager goes with its scene, so the master waits.
    SceneManager::UnloadAsync(SceneNames::Loading)
        .Subscribe([] { TagGameAsReady(); }, onFailure)
        .AddTo(GameMaster::Instance());
    VelkorAnalytics::LogEvent(LoadingCompletedEvent());
    VelkorAnalytics::LogEvent(GameStartedEvent());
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
    EmbeddedProfiler::StartMeasure(Measures::FirstLoading);
    LoginToBackend(FacebookManager::Instance().Initialized().WhereTrueOnce().AsUnit());
    Run(InitializeEngineServicesAndRemoteConfig());
    ApplyRemoteTranslations();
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
    LoginToBackend(Observable<Unit>::Return());
}

void FirstLoadingManager::LoginToBackend(const Observable<Unit>& start) {
    BackendLogin& backend = BackendManager::LoginManager();
    const auto login = Observable<Unit>::Create([this, &backend](const Observer<Unit>& observer) {
        const auto onRefused = [this, observer](const Error& error) {
            if (Utils::HasNoInternet(MessageOf(error))) return observer.OnError(error);
            // The QuickSignInErrorManager takes it from here.
            Logs::Backend.Error().Write("OnLoginError: {}", Describe(error));
            EndLoadingStep(LoadingStep::ConnectingToBackend);
            observer.OnCompleted();
        };
        Subscription outcome =
            backend.LoginSubject().GetObservable().Subscribe([observer] { observer.Finish({}); }, onRefused);
        StartLoadingStep(LoadingStep::ConnectingToBackend);
        EmbeddedProfiler::StartMeasure(Measures::LoadingManagerBackendLogin);
        try {
            backend.Login();
        } catch (...) {
            observer.OnError(std::current_exception());
        }
        return outcome;
    });
    InTime(start.ContinueWith(login))
        .Subscribe([this] { OnBackendLoginCompleted(); }, [this](const Error& error) { OnLoginError(error); })
        .AddTo(this);
}

void FirstLoadingManager::OnLoginError(const Error& error) {
    EmbeddedProfiler::StopMeasure(Measures::LoadingManagerBackendLogin, true);
    Logs::Backend.Error().Write("OnLoginError: {}", Describe(error));
    EndLoadingStep(LoadingStep::ConnectingToBackend);
    if (IsTimeout(error) || Utils::HasNoInternet(MessageOf(error))) return OnBackendLoginCompleted();
    Status::Error().SetValue(std::make_exception_ptr(BackendLoginFailedException(error)));
}

void FirstLoadingManager::OnBackendLoginCompleted() {
    EmbeddedProfiler::StopMeasure(Measures::LoadingManagerBackendLogin);
    EndLoadingStep(LoadingStep::ConnectingToBackend);
    StartLoadingStep(LoadingStep::RetrievingUserData);
    EmbeddedProfiler::StartMeasure(Measures::LoadingManagerBackendGetUserData);
    _loadingProgress.Report(kLoggedInProgress);
    CrashReportCustomKeys::SendBasicUserInfoToTelemetry();

    const auto failed = Make<bool>(false);
    const auto onFinished = [this, failed] {
        EmbeddedProfiler::StopMeasure(Measures::LoadingManagerBackendGetUserData, *failed);
        EndLoadingStep(LoadingStep::RetrievingUserData);
        _userDataSettled.SetValue(true);
    };
    InTime(GetBackendUserDataObservable())
        .CatchIgnore([failed](const Error&) { *failed = true; })
        .Subscribe([] {}, onFinished)
        .AddTo(this);
    _loginCompleted.SetValue(true);
}

Task<> FirstLoadingManager::InitializeEngineServicesAndRemoteConfig() {
    // A first start has nothing to go on offline. Held back here, the content waits with it for the player's retry.
    if (!UserSaveManager::SaveExists()) co_await BackendManager::LoggedIn().WhereTrueOnce();
    StartLoadingStep(LoadingStep::ConnectingToGameServices);
    EmbeddedProfiler::StartMeasure(Measures::GameServicesInitialization);
    try {
        co_await InTime(GameServicesInitialization::Initialize().ToObservable().ContinueWith(
            [] { return GameServiceAuthentication::Authenticate(); }));
        EmbeddedProfiler::StopMeasure(Measures::GameServicesInitialization);
    } catch (const std::exception& error) {
        EmbeddedProfiler::StopMeasure(Measures::GameServicesInitialization, true);
        Log::Error(fmt::format("The game services are out of reach: {}", error.what()));
    }
    EmbeddedProfiler::StartMeasure(Measures::RemoteConfigManagerRetrieveRemoteConfig);
    co_await InTime(RemoteConfigManager::RetrieveRemoteConfig().ToObservable());
    EmbeddedProfiler::StopMeasure(Measures::RemoteConfigManagerRetrieveRemoteConfig);
    EndLoadingStep(LoadingStep::ConnectingToGameServices);
}

void FirstLoadingManager::ApplyRemoteTranslations() {
    const auto onFailure = [](const Error& error) {
        Logs::Localization.Error().Write("Download localization csv failed. Error: {} ", MessageOf(error));
    };
    RemoteConfigManager::LocalizationUrlSubject()
        .Where([](const std::string& url) { return !url.empty(); })
        .SelectMany(&LocalizationLoader::DownloadLocalizationCsvObservable)
        .Subscribe(&LocalizationLoader::ApplyLocalizationFromCsv, onFailure)
        .AddTo(this);
}

Task<> FirstLoadingManager::LoadSaveFile() {
    const auto onError = [](const Error& error) {
        Status::Error().SetValue(std::make_exception_ptr(SaveLoadFailedException(error)));
    };
    co_await _userDataSettled.WhereTrueOnce();
    while (!BackendManager::LoggedIn().Value() && !UserSaveManager::SaveExists()) {
        // A new game would later overwrite whatever the cloud holds of this player.
        _userDataSettled.SetValue(false);
        OfferLoginRetry();
        co_await _userDataSettled.WhereTrueOnce();
    }
    co_await Status::ObserveContentLoaded();
    EmbeddedProfiler::StartMeasure(Measures::UserSaveManagerOpenUserSave);
    if (!BackendManager::LoggedIn().Value()) {
        UserSaveManager::OpenWithoutCloudComparison(onError);
    } else {
        UserSaveManager::LoadOrCreateSaveFile(onError);
        co_await WaitUntil(&HasSaveStepAnswered).Timeout(kLongestSaveTransfer).CatchIgnore(onError);
    }
    EmbeddedProfiler::StopMeasure(Measures::UserSaveManagerOpenUserSave, static_cast<bool>(Status::Error().Value()));
}

void FirstLoadingManager::OfferLoginRetry() {
    const auto popup = GenericPopupScriptablesCollection::Instance()->BlockingPopup();
    const Action retry = [popup, self = Ref(this)] {
        popup->Close();
        self->RetryBackendLogin();
    };
    popup->SetValue(Make<GenericBlockingPopupModel>(
        Translations::Translate("Loading/Offline/Title"), Translations::Translate("Loading/Offline/Description"),
        Translations::Translate("BaseTranslation/Retry"), retry, AssetReference<Sprite>(), true));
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

bool FirstLoadingManager::MeasuresStartUp() {
    return !*startUpMeasured;
}

Task<> FirstLoadingManager::LoadAirport(Ref<AirportData> airport) {
    const std::string scene = airport->SceneName();
    OnFirstLoadingStart();
    StartLoadingStep(LoadingStep::LoadingAirport);
    try {
        co_await InTime(RemoteConfigManager::RetrieveAirportRemoteConfig(airport->Id()).ToObservable());
        const bool measured = MeasuresStartUp();
        if (measured) EmbeddedProfiler::StartMeasure(Measures::SceneManagerLoadGameplaySceneAsync);
        co_await LoadScene(SceneNames::Gameplay);
        if (measured) EmbeddedProfiler::StopMeasure(Measures::SceneManagerLoadGameplaySceneAsync);
        VelkorAnalytics::LogEvent(SceneCrashReportEvent("scene_loading_start", scene));
        if (scene.empty()) Logs::Loading.Error().Write("Invalid airport scene name");
        if (measured) EmbeddedProfiler::StartMeasure(Measures::SceneManagerLoadAirportSceneAsync);
        co_await SceneManager::LoadAsync(scene);
        if (measured) EmbeddedProfiler::StopMeasure(Measures::SceneManagerLoadAirportSceneAsync);
    } catch (...) {
        EndLoadingStep(LoadingStep::LoadingAirport);
        throw SceneLoadFailedException(scene, std::current_exception());
    }
    EndLoadingStep(LoadingStep::LoadingAirport);
    VelkorAnalytics::LogEvent(SceneCrashReportEvent("scene_loading_end", scene));
    VelkorSceneUtils::SetActiveScene(scene);
    Status::AirportSceneLoaded().SetValue(true);
}

Task<> FirstLoadingManager::LoadGameFromSave() {
    co_await Status::ObserveAirportLoaded();
    _loadingProgress.Report(kRestoringProgress);
    co_await NextFrame();
    try {
        // The game is not restored until the managers below have read the save too.
        UserSaveManager::KeepCopyAfterLoading();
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
    PlayerAirlineManager::Instance()->Initialize();
    DailyRewardManager::Instance()->Initialize();
    ServiceManager::Instance()->Initialize(*Airport::Current(), GameData::Get().AllServices);
    ContractGeneration::Instance()->Initialize();
    CrashReportCustomKeys::SetPlayerLevelKey();
    const auto sendLevel = [level = PlayerLevelManager::Instance()->CurrentLevel()] {
        BackendClientUtils::SetStatistic("ClientLevel", level);
    };
    BackendManager::LoggedIn().WhereTrueOnce().Subscribe(sendLevel).AddTo(this);
    AchievementManager::Instance()->StartListening();
    PlayerLiveryManager::StartListeningLiveryObjectives();
    LicenceScreenManager::Instance()->StartListening();
    NoteTime(VelkorPlayerPrefs::LoadingEndTime);
    NoteTime(VelkorPlayerPrefs::SimulationStartTime);
    UserSaveManager::EndLoading(true);
    Status::AirlineEventReadyToLoad().SetValue(true);
    _loadingProgress.Report(kRestoredProgress);
    RunSimulation();
}

void FirstLoadingManager::RunSimulation() {
    if (OpenedSave().GetDatabase().CreatedWhenOpened()) return OnSimulationCompleted();
    if (!FunnelManager::Instance()->MandatoryFunnelsDone) {
        // The tutorial holds the clock where the save left it: no time away is replayed, but the replay still runs up
        // to that moment, as it alone takes back the aircraft that were at work then.
        StartLoadingStep(LoadingStep::RunningSimulation);
        GameEngine::RunSimulationToSavedDate([] { OnSimulationCompleted(); });
        return;
    }
    StartLoadingStep(LoadingStep::RunningSimulation);
    const bool measured = MeasuresStartUp();
    if (measured) EmbeddedProfiler::StartMeasure(Measures::GameDataInitializerRunningSimulation);
    GameEngine::CatchUpDateAndRunSimulation([measured] {
        if (measured) EmbeddedProfiler::StopMeasure(Measures::GameDataInitializerRunningSimulation);
        OnSimulationCompleted();
    });
}

}  // namespace paxhaven
