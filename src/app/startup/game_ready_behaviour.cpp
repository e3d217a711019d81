#include "app/startup/game_ready_behaviour.h"

#include "services/store/iap_manager.h"

namespace paxhaven {

REFLECT(GameReadyBehaviour);
REFLECT(SetActiveOnGameReady);
REFLECT(IAPReadyBehaviour);

void GameReadyBehaviour::OnCreate() {
    GameInitializationStatus::ObserveGameReady().Subscribe([this] { OnGameReady(); }).AddTo(this);
}

void IAPReadyBehaviour::OnCreate() {
    IAPManager::IsInitialized().AsObservable().WhereTrueOnce().Subscribe([this](bool) { IAPReady(); }).AddTo(this);
}

void SetActiveOnGameReady::OnCreate() {
    GameReadyBehaviour::OnCreate();
    // Made after the game is ready, it would otherwise stay hidden for good.
    if (!GameInitializationStatus::GameReady().Value()) GetSceneObject().SetActive(false);
}

}  // namespace paxhaven
