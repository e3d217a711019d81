#include "app/startup/game_ready_behaviour.h"

namespace paxhaven {

REFLECT(GameReadyBehaviour);
REFLECT(SetActiveOnGameReady);

void GameReadyBehaviour::OnCreate() {
    GameInitializationStatus::ObserveGameReady().Subscribe([this] { OnGameReady(); }).AddTo(this);
}

void SetActiveOnGameReady::OnCreate() {
    GameReadyBehaviour::OnCreate();
    // Made after the game is ready, it would otherwise stay hidden for good.
    if (!GameInitializationStatus::GameReady().Value()) GetSceneObject().SetActive(false);
}

}  // namespace paxhaven
