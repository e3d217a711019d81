#include "app/startup/game_master.h"

#include "airlines/contracts/player_contract_manager.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airport/builder/builder_engine.h"
#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "app/startup/first_loading_manager.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/in_game_loading.h"
#include "app/startup/scene_transition.h"
#include "app/startup/scene_utils.h"
#include "datastores/sql/database.h"
#include "economy/wallet/financial_operation_id.h"
#include "engine/art/model.h"
#include "engine/io/deferred_writes.h"
#include "engine/io/preferences.h"
#include "engine/io/system_memory.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "foundation/core/velkor_player_prefs.h"
#include "foundation/logging/logs.h"
#include "liveops/event_passengers/event_passenger_manager.h"
#include "liveops/hub/planet_hub.h"
#include "progression/missions/mission_manager.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/financial_operation_table.h"
#include "save/tables/player_statistics_table.h"
#include "services/ads/velkor_ad_manager.h"
#include "services/backend/backend_manager.h"
#include "services/remote/application_utils.h"
#include "shop/history/shop_history.h"
#include "shop/shop_manager.h"
#include "simulation/catch_up/game_catch_up.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/upgrades/global_upgrade_manager.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/shell/navigation/screen_stack_extensions.h"

namespace paxhaven {

namespace {

using Status = GameInitializationStatus;
using VelkorSceneUtils::IsSceneLoaded;

constexpr float kCovered = SceneTransition::kCovered;
constexpr const char* kOpeningAirport = "Loading/Step/LoadingAirport";

Observable<Unit> PlayTransition(float start, float end) {
    const Ref<SceneTransition> transition = SceneTransition::Instance();
    return transition ? transition->Play(start, end) : Observable<Unit>::Return();
}

void UnloadIfLoaded(const std::string& scene) {
    if (IsSceneLoaded(scene)) static_cast<void>(SceneManager::UnloadAsync(scene));
}

bool RequireAirport(const Ref<AirportData>& airport) {
    if (!airport) Logs::Loading.Error().Write("Trying to load null airport");
    return static_cast<bool>(airport);
}

/// Tells whether it is gone.
Observable<bool> DeleteCloudSave() {
    return Observable<bool>::Create([](const Observer<bool>& observer) {
               BackendClientUtils::DeleteUserSave([observer] { observer.Finish(true); },
                                                  [observer] { observer.Finish(false); });
           })
        .Timeout(TimeSpan::FromSeconds(FirstLoadingManager::LoginTimeout))
        .Catch([] { return Observable<bool>::Return(false); });
}

}  // namespace

REFLECT(GameMaster, _initialAirportId, _screenStack, _useLoadingBuffer, _loadingBuffer, _unloadAirportOnPlanetHub);

void GameMaster::OnCreate() {
    BehaviourSingleton::OnCreate();
    if (!IsAlive()) return;
    Status::GameStateLoaded()
        .AsObservable()
        .Subscribe([this](bool loaded) {
            if (loaded) _saveReadByAnAirport = UserSaveManager::UserSave();
        })
        .AddTo(this);
    LoadAll().AddTo(this);
}

void GameMaster::OnDestroy() {
    if (Instance().Get() != this) return;
    DropAll();
    UserSaveManager::Disconnect();
}

Task<> GameMaster::LoadAll() {
    // What the start writes for itself waits for its first playable frame (FirstLoadingManager): each file would wait
    // for the disk before it.
    DeferredWrites::Hold();
    const Observable<Unit> dependencies = SceneManager::LoadAsync(SceneNames::Dependencies);
    co_await SceneManager::LoadAsync(SceneNames::Loading);
    try {
        co_await dependencies;
        FirstLoadingManager::Instance()->StartLoading();
    } catch (...) {
        Status::Error().SetValue(std::current_exception());
        throw;
    }
    VelkorSceneUtils::SetActiveScene(SceneNames::Loading);
}

void GameMaster::Then(Task<> task, Action next) {
    task.AsObservable()
        .Subscribe(
            [next] {
                if (next) next();
            },
            [this](const Error& error) { Log::Exception(error, Path()); })
        .AddTo(this);
    task.AddTo(this);
}

ReadOnlyReactiveProperty<Ref<AirportData>> GameMaster::LoadedAirport() const {
    return Airport::Property();
}

Ref<AirportData> GameMaster::InitialAirport() const {
    if (!_initialAirport) _initialAirport = GameData::GetAirport(_initialAirportId);
    return _initialAirport;
}

Ref<AirportData> GameMaster::GetLastPlayedAirport() const {
    if (!Status::SaveFileLoaded().Value() || !UserSaveManager::UserSave()) return InitialAirport();
    const std::optional<int> id = Saved<PlayerStatisticsTable>().GetLastAirportVisited();
    if (!id) return InitialAirport();
    if (Ref<AirportData> airport = GameData::GetAirport(*id)) return airport;
    Logs::Loading.Error().Write("Unknown airport database id: {}", *id);
    return InitialAirport();
}

void GameMaster::SetLoadedAirport(const Ref<AirportData>& airport) {
    Airport::Property().SetValue(airport);
    if (UserSaveManager::UserSave()) Saved<PlayerStatisticsTable>().SetLastAirportVisited(airport->DatabaseId());
}

void GameMaster::LoadAirport(int databaseId) {
    LoadAirport(GameData::GetAirport(databaseId));
}

void GameMaster::LoadAirport(const Ref<AirportData>& airport) {
    if (!RequireAirport(airport)) return;
    UnloadHub();
    if (!UserSaveManager::UserSave()) {
        return Logs::Loading.Error().Write(
            "Please ensure a save file has been created and opened before loading an airport.");
    }
    EnterAirport(airport).AddTo(this);
}

Task<> GameMaster::EnterAirport(Ref<AirportData> airport) {
    // Lowered now, or whatever reacts to the change of airport would take the game for ready.
    Status::GameReady().SetValue(false);
    const Observable<Unit> loadingScene = VelkorSceneUtils::LoadSceneAsync(SceneNames::Loading);
    UnloadIfLoaded(_loadingBuffer.SceneName);
    SetLoadedAirport(airport);
    co_await loadingScene;

    // Opened anew, the save no longer listens to the last airport. Only a save just made for a new game, that no
    // airport has read yet, is kept as it is: once reopened, it no longer counts as new, and the airport entered
    // next replays its time away. A save made by a reset is new again, whatever the game before it had loaded.
    const bool readByAnAirport =
        Status::GameStateLoaded().Value() && _saveReadByAnAirport.Lock() == UserSaveManager::UserSave();
    if (!UserSaveManager::UserSave()->GetDatabase().CreatedWhenOpened() || readByAnAirport) {
        UserSaveManager::Disconnect();
        UserSaveManager::OpenUserSave();
    }
    Status::SaveFileLoaded().SetValue(true);
    VelkorSceneUtils::SetActiveScene(SceneNames::Loading);
    FirstLoadingManager::Instance()->Load(airport);
}

void GameMaster::UnloadAirport(Action onCompleted, bool fadeTransition) {
    Then(LeaveAirport(fadeTransition), std::move(onCompleted));
}

Task<> GameMaster::LeaveAirport(bool fadeTransition) {
    if (!IsSceneLoaded(SceneNames::Gameplay)) co_return;
    VelkorSceneUtils::SetActiveScene(SceneNames::Master);
    const Ref<AirportData> airport = Airport::Loaded();
    if (fadeTransition) co_await PlayTransition(0, kCovered);

    Status::AirportSceneLoaded().SetValue(false);
    if (Status::SaveFileLoaded().Value()) UserSaveManager::ManualSave();
    UnloadHangar();
    // The screen between two airports comes before the curtain goes with the interface's scene, or the bare
    // airport would show for a frame between them.
    if (_useLoadingBuffer) co_await _loadingBuffer.LoadSceneAsync(LoadSceneMode::Additive);
    co_await SceneManager::UnloadAsync(SceneNames::Gameplay);
    if (airport) co_await SceneManager::UnloadAsync(airport->SceneName());

    ScreenStackExtensions::Clear(*_screenStack);
    Airport::Property().SetValue(nullptr);
    DropAll();
    // The airport's objects are freed at the end of this frame. Its models' meshes would stay, and the next airport
    // would hold both; the heap would keep their room, and grow in steps from one airport to the next.
    co_await NextFrame();
    Model::LetGoOfUnshown();
    SystemMemory::ReturnFreeHeap();
}

void GameMaster::DropAll() {
    // A replay still running would write into the managers dropped below.
    LightSimulation::Dispose();
    GameCatchUp::Stop();
    PlayerContractManager::Drop();
    PlayerLiveryManager::Drop();
    EventPassengerManager::Drop();
    ShopManager::Drop();
    GlobalUpgradeManager::Drop();
    MissionManager::Drop();
    SimulationEngine::Drop();
    VelkorAdManager::Drop();
    BuilderEngine::Drop();
    if (const auto& save = UserSaveManager::UserSave()) save->ClearCache();
}

void GameMaster::Reload(const Ref<AirportData>& airport) {
    if (!RequireAirport(airport)) return;
    if (!Airport::Loaded()) return LoadAirport(airport);
    SceneTransition::SetHeading(kOpeningAirport);
    UnloadAirport([this, airport] { LoadAirport(airport); }, true);
}

void GameMaster::LoadLastAirportVisited(bool fadeTransition) {
    SceneTransition::SetHeading(kOpeningAirport);
    UnloadAirport([this] { LoadAirport(GetLastPlayedAirport()); }, fadeTransition);
}

void GameMaster::ResetSave(const Ref<AirportData>& airport) {
    StartOver(airport).AddTo(this);
}

Task<> GameMaster::StartOver(Ref<AirportData> airport) {
    const int boughtHardCurrency = Saved<FinancialOperationTable>().SumFinancialOperationValues(
        {ToString(FinancialOperationId::HardCurrencyShopPurchase)});
    co_await LeaveAirport(false);
    const bool cloudIsEmpty = co_await DeleteCloudSave();

    Status::SaveFileLoaded().SetValue(false);
    ApplicationUtils::DeleteLocalSaveAndCache();
    Preferences::SetInt(VelkorPlayerPrefs::HardCurrencyKey, boughtHardCurrency);
    BackendManager::Instance()->SetSaveDateTime({});
    ShopManager::History().Drop();
    if (cloudIsEmpty) {
        LoadSaveAfterConnected(airport);
    } else {
        // The usual way would download the old game again.
        UserSaveManager::CreateNewSave();
        LoadAirportOnceSaveIsOpen(airport);
    }
}

void GameMaster::LoadSaveAfterConnected(const Ref<AirportData>& airport) {
    UserSaveManager::LoadOrCreateSaveFile();
    LoadAirportOnceSaveIsOpen(airport);
}

void GameMaster::LoadAirportOnceSaveIsOpen(const Ref<AirportData>& airport) {
    const auto load = [this, airport] {
        InGameLoading::Hide(InGameLoadingIds::ResetSave);
        LoadAirport(airport ? airport : InitialAirport());
    };
    Status::ObserveSaveFileLoaded().Subscribe(load).AddTo(this);
}

void GameMaster::LoadSaveAfterImpersonate() {
    Status::SaveFileLoaded().SetValue(false);
    BackendManager::Instance()->SetSaveDateTime({});
    UserSaveManager::LoadOrCreateSaveFile();
    const auto load = [this] {
        LoadLastAirportVisited(false);
        InGameLoading::Hide(InGameLoadingIds::ResetSave);
    };
    UserSaveManager::Connected().WhereTrueOnce().Subscribe(load).AddTo(this);
}

void GameMaster::NavigateToPlanetHub(bool selectCurrentAirport, const Ref<Airline>& airline) {
    SceneTransition::SetHeading("Loading/Step/LoadingPlanetHub");
    const Action loadHub = [=, this] { LoadPlanetHub(selectCurrentAirport, airline); };
    // The screen is covered by then: a second fade would lift the curtain only to draw it again.
    const auto leave = [=, this] { _unloadAirportOnPlanetHub ? UnloadAirport(loadHub, false) : loadHub(); };
    PlayTransition(0, kCovered).Subscribe(leave).AddTo(this);
}

void GameMaster::LoadPlanetHub(bool selectCurrentAirport, const Ref<Airline>& airline) {
    const auto onLoaded = [this, selectCurrentAirport, airline] {
        if (const Ref<PlanetHubSceneController> hub = PlanetHubSceneController::Instance()) {
            hub->SetSelectCurrentAirportOnEnter(selectCurrentAirport);
            if (airline) hub->SetSelectedAirline(airline);
        }
        // The globe takes the place of the curtain that was drawn between two airports.
        UnloadIfLoaded(_loadingBuffer.SceneName);
        VelkorSceneUtils::SetActiveScene(SceneNames::PlanetHub);
        static_cast<void>(PlayTransition(kCovered, 1));
        _planetHubLoaded.SetValue(true);
    };
    VelkorSceneUtils::LoadSceneAsync(SceneNames::PlanetHub).Subscribe(onLoaded).AddTo(this);
}

void GameMaster::UnloadPlanetHub(Action onCompleted) {
    Then(LeavePlanetHub(), std::move(onCompleted));
}

Task<> GameMaster::LeavePlanetHub() {
    if (!IsSceneLoaded(SceneNames::PlanetHub)) co_return;
    // The loading screen is there before the globe goes with its curtain: the other way round, a frame went black
    // between them.
    co_await VelkorSceneUtils::LoadSceneAsync(SceneNames::Loading);
    co_await SceneManager::UnloadAsync(SceneNames::PlanetHub);
    co_await NextFrame();
    ScreenStackExtensions::Clear(*_screenStack);
    _planetHubLoaded.SetValue(false);
}

void GameMaster::LoadHub() {
    static_cast<void>(VelkorSceneUtils::LoadSceneAsync(SceneNames::DeveloperHub));
}

void GameMaster::UnloadHub() {
    UnloadIfLoaded(SceneNames::DeveloperHub);
}

void GameMaster::UnloadHangar() {
    UnloadIfLoaded(SceneNames::PlaneHangar);
}

}  // namespace paxhaven
