#include "app/content/game_focus.h"

#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "engine/reflect/reflect.h"
#include "save/gateway/user_save_manager.h"
#include "services/backend/backend_manager.h"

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
REFLECT(UnfocusAnalyticsSender);

bool GameFocusManager::GameIsPaused() {
    return *gameIsPaused;
}

void GameFocusManager::SetGameIsPaused(bool paused) {
    *gameIsPaused = paused;
}

void GameFocusManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && IsGameReady()) SetGameIsPaused(true);
}

void GameFocusBehaviour::OnApplicationFocus(bool hasFocus) {
    if (IsGameReady()) OnFocusChanged(hasFocus);
}

void GameFocusBehaviour::OnApplicationQuit() {
    if (IsGameReady()) OnQuitting();
}

void UnfocusSaver::OnFocusChanged(bool hasFocus) {
    // The game also counts as ready between two airports, when there is nothing to save.
    if (!hasFocus && Airport::Loaded()) UserSaveManager::ManualSave();
}

void UnfocusSaver::OnQuitting() {
    // TODO(catch-up): do not save while the catch-up runs.
    if (Airport::Loaded()) UserSaveManager::ManualSave();
}

void UnfocusAnalyticsSender::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) OnQuitting();
}

void UnfocusAnalyticsSender::OnQuitting() {
    if (BackendManager::LoggedIn().Value()) BackendClientUtils::SendDollarsStatistic();
}

}  // namespace paxhaven
