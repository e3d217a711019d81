#pragma once

#include "engine/scene/behaviour.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class GameFocusManager final : public BehaviourSingleton<GameFocusManager> {
    REFLECTED(GameFocusManager, BehaviourSingleton);

public:
    /// True from a loss of the focus during play until the time away has been replayed.
    static bool GameIsPaused();
    static void SetGameIsPaused(bool paused);

private:
    void OnApplicationFocus(bool hasFocus) override;
};

/// Hears of the focus and of quitting, but only while the game is ready.
class GameFocusBehaviour : public Behaviour {
    REFLECTED(GameFocusBehaviour, Behaviour);

    void OnApplicationFocus(bool hasFocus) final;
    void OnApplicationQuit() final;

    virtual void OnFocusChanged(bool hasFocus) = 0;
    virtual void OnQuitting() {}
};

class UnfocusSaver final : public GameFocusBehaviour {
    REFLECTED(UnfocusSaver, GameFocusBehaviour);

public:
    /// Off once the save has been deleted on the way out, so that quitting does not write it again.
    static inline bool SaveTheGameOnUnfocus = true;

private:
    void OnFocusChanged(bool hasFocus) override;
    void OnQuitting() override;
};

class UnfocusAnalyticsSender final : public GameFocusBehaviour {
    REFLECTED(UnfocusAnalyticsSender, GameFocusBehaviour);

    void OnFocusChanged(bool hasFocus) override;
    void OnQuitting() override;
};

/// Makes up for the time away when the focus comes back.
class SimulationOnFocusManager final : public GameFocusBehaviour {
    REFLECTED(SimulationOnFocusManager, GameFocusBehaviour);

    void OnFocusChanged(bool hasFocus) override;
};

class LiveEventData;

/// Sends the joint event's requests once the game and its events are ready, and again at each return, while that event
/// is the main one: the link of the accounts, the collect, and the rewards still owed to the other game.
class WebRequestsOnFocusManager final : public GameFocusBehaviour {
    REFLECTED(WebRequestsOnFocusManager, GameFocusBehaviour);

    void OnStart() override;
    void OnFocusChanged(bool hasFocus) override;
    void SendRequests();

    Ref<LiveEventData> _crossEvent;
    Subscription _sendRequestsDisposable;
};

}  // namespace paxhaven
