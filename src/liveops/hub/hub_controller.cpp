/*
 * Carries out the commands of the developers' hub. Loading and leaving airports goes through
 * GameMaster, while opening and closing the save goes through UserSaveManager; the selected
 * airport is the only state kept here. Commands that cannot run log why and return without
 * changing anything. The button at the end reaches the controller through its singleton and
 * decides by itself when it can be clicked.
 */
#include "liveops/hub/hub_controller.h"

#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/game_master.h"
#include "app/startup/scene_utils.h"
#include "engine/core/log.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "foundation/logging/logs.h"
#include "save/gateway/user_save_manager.h"
#include "services/backend/backend_manager.h"
#include "services/remote/application_utils.h"
#include "ui/widgets/buttons.h"

namespace paxhaven {

REFLECT(HubController, METHOD(LoadAirport), METHOD(UnloadAirport), METHOD(Close), METHOD(LoadSave),
        METHOD(DisconnectSave), METHOD(DeleteSave), METHOD(CreateNewSave));

namespace {

using Status = GameInitializationStatus;

// Returns void, so that a command can log its refusal and leave in one statement.
void Notice(std::string_view text) {
    Log::Info(fmt::format("<color=yellow>{}</color>", text));
}

void Success(std::string_view text) {
    Log::Info(fmt::format("<color=green>{}</color>", text));
}

bool IsOpen() {
    return static_cast<bool>(UserSaveManager::UserSave());
}

}  // namespace

// The selection starts as the current airport, which may be null; LoadAirport checks for that
// before using it.
void HubController::OnStart() {
    Select(Airport::Current());
}

void HubController::Select(const Ref<AirportData>& airport) {
    _selectedAirport.SetValue(airport);
}

void HubController::LoadAirport() {
    if (!_selectedAirport.Value()) return Log::Error("Trying to load null airport");
    // An announced airport has no scene of its own yet.
    if (_selectedAirport.Value()->IsPromotional())
        return Notice(fmt::format("{} is only announced: there is nothing to load", _selectedAirport.Value()->Id()));
    GameMaster::Instance()->Reload(_selectedAirport.Value());
}

void HubController::UnloadAirport() {
    // The disconnection is handed over as a callback, not done here first, so GameMaster decides
    // when the save is closed.
    GameMaster::Instance()->UnloadAirport([] { UserSaveManager::Disconnect(); }, true);
}

void HubController::Close() {
    GameMaster::Instance()->UnloadHub();
}

void HubController::LoadSave() {
    // What matters is whether the save is open: a file on the disk is what the button offers to open.
    if (IsOpen()) return Notice("[Hub] A database connection already exists");
    UserSaveManager::OpenUserSave();
    // OpenUserSave's outcome is judged by whether a save is now open; if not, the loaded flag is
    // left as it was.
    if (!IsOpen()) return;
    Status::SaveFileLoaded().SetValue(true);
    Success("[Hub] Database connection successful (UserSave.db)");
}

void HubController::DisconnectSave() {
    UserSaveManager::Disconnect();
    Status::GameStateLoaded().SetValue(false);
}

void HubController::DeleteSave() {
    // Asks for an existing save, not an open one, so a save that is disconnected can be deleted
    // too.
    if (!UserSaveManager::SaveExists()) return Notice("[Hub] No database connection found");
    if (VelkorSceneUtils::IsSceneLoaded(SceneNames::Gameplay)) return Log::Error("[Hub] Database currently in use");
    // Closed before the deletion, so that no connection stays open on a file that is gone.
    UserSaveManager::Disconnect();
    ApplicationUtils::DeleteLocalSaveAndCache();
    Success("[Hub] Database dropped successfully");
}

void HubController::CreateNewSave() {
    GameMaster::Instance()->ResetSave();
}

/// Disconnects the save, which it can do only while one is open and no airport is in play.
class DisconnectSaveButton final : public ObservableButton {
    REFLECTED(DisconnectSaveButton, ObservableButton);

    void OnClick() override {
        // Without a hub controller the click does nothing.
        if (const Ref<HubController> hub = HubController::Instance()) hub->DisconnectSave();
    }
    Observable<bool> ObserveCanClick() override {
        // Evaluated again whenever the connection or the loaded airport changes: connected with no
        // airport gives true, and loading an airport then turns it false.
        return CombineLatest(UserSaveManager::Connected(),
                             Observable<Ref<AirportData>>(GameMaster::Instance()->LoadedAirport()))
            .Select([](bool connected, const Ref<AirportData>& airport) { return connected && !airport; });
    }
};
REFLECT(DisconnectSaveButton);

}  // namespace paxhaven
