#pragma once

#include "app/startup/game_initialization_status.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

/// A component that waits for the game. If the game is ready already, OnGameReady runs during its creation.
class GameReadyBehaviour : public Behaviour {
    REFLECTED(GameReadyBehaviour, Behaviour);

protected:
    /// An override calls this.
    void OnCreate() override;
    virtual void OnGameReady() = 0;
};

/// The same for a singleton.
template <class T>
class GameReadyBehaviourSingleton : public BehaviourSingleton<T> {
protected:
    void OnCreate() override {
        BehaviourSingleton<T>::OnCreate();
        if (!this->IsAlive()) return;
        GameInitializationStatus::ObserveGameReady().Subscribe([this] { OnGameReady(); }).AddTo(this);
    }
    virtual void OnGameReady() {}
};

/// A component that waits for the store to start, once.
class IAPReadyBehaviour : public Behaviour {
    REFLECTED(IAPReadyBehaviour, Behaviour);

protected:
    /// An override calls this.
    void OnCreate() override;
    virtual void IAPReady() = 0;
};

/// Keeps its object inactive until the game is ready.
class SetActiveOnGameReady final : public GameReadyBehaviour {
    REFLECTED(SetActiveOnGameReady, GameReadyBehaviour);

private:
    void OnCreate() override;
    void OnGameReady() override { GetSceneObject().SetActive(true); }
};

}  // namespace paxhaven
