/*
 * Speeds the game up until its clock reaches a target, with the overlay shown and a running flag
 * set, then restores all of it in one place. A separate set of keys tells whether catching up is
 * enabled.
 */
#include "simulation/catch_up/game_catch_up.h"

#include "app/content/game_focus.h"
#include "app/startup/in_game_loading.h"
#include "engine/core/statics.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "save/tables/date_table.h"
#include "simulation/core/game_engine.h"

namespace paxhaven {
namespace {

Static<ReactiveProperty<bool>> isRunning;
Static<Subscription> routine;
Static<std::set<std::string>> blockingKeys;

}  // namespace

ReadOnlyReactiveProperty<bool> GameCatchUp::CatchUpIsRunning() {
    return *isRunning;
}

void GameCatchUp::RunGameCatchUp(std::int64_t realSecondsAway, int speedMultiplier) {
    InGameLoading::Show(InGameLoadingIds::CatchUp, Translations::Translate("Simulation/CatchUpIsRunning"));
    isRunning->SetValue(true);
    // The target uses the default speed alone: 30 seconds away at a default speed of 2 means 60
    // game seconds. The multiplier only shortens the wait.
    const std::int64_t target = Saved<DateTable>().GameSavedDate() + realSecondsAway * GameEngine::DefaultSpeed();
    GameEngine::UpdateGameSpeed(speedMultiplier * GameEngine::DefaultSpeed());
    *routine = WaitUntil([target] { return GameEngine::GetTime() >= target; }).Subscribe([] { Stop(); });
}

void GameCatchUp::Stop() {
    // Without this check, a stray call would reset the speed and unpause the game.
    if (!isRunning->Value()) return;
    routine->Dispose();
    if (GameEngine::Instance()) GameEngine::UpdateGameSpeed(GameEngine::DefaultSpeed());
    InGameLoading::Hide(InGameLoadingIds::CatchUp);
    isRunning->SetValue(false);
    GameFocusManager::SetGameIsPaused(false);
}

bool GameCatchUpState::IsEnable() {
    return blockingKeys->empty();
}

void GameCatchUpState::AddBlockingProcess(const std::string& key) {
    // Keys are not counted, so one removal undoes repeated additions of the same key.
    blockingKeys->insert(key);
}

void GameCatchUpState::RemoveBlockingProcess(const std::string& key) {
    blockingKeys->erase(key);
}

void GameCatchUpState::ClearAllBlockingProcesses() {
    blockingKeys->clear();
}

}  // namespace paxhaven
