#pragma once

#include "app/startup/game_ready_behaviour.h"

namespace paxhaven {

class CommercialFlight;

ENUM(ActionType, TriggerPassengerArrival, TriggerPaxAircraftLanding, TriggerGeneralAviationAircraftLanding);

/// Work that is due at a game time.
struct GameEngineAction {
    /// Gives nothing when it is done, else the time at which to try again.
    using Work = Function<std::optional<std::int64_t>()>;

    ActionType Type;
    /// The id of the flight that it is about.
    std::string ActionTypeId;
    std::int64_t TimeToExecute = 0;
    Work ActionToExecute;
};

/// Runs the due actions while the clock advances. They are not saved: a restored planning adds its own again.
class GameEngineActionsManager final : public GameReadyBehaviour {
    REFLECTED(GameEngineActionsManager, GameReadyBehaviour);

public:
    const std::vector<Ptr<GameEngineAction>>& Actions() const { return _actions; }
    /// One whose time has passed is dropped.
    void AddGameEngineAction(GameEngineAction action);
    /// Removes the first action about that flight, if there is one.
    bool RemoveAction(std::string_view actionTypeId);
    /// Removes every action of that type whose id starts so.
    void RemoveActions(ActionType type, std::string_view idPrefix);
    /// Drops the due actions without running them.
    void ClearAlreadyDoneGameEngineActions();
    /// A flight that is planned too late for its first passengers gets none.
    void AddStartPassengersArrivalAction(const Ptr<CommercialFlight>& flight);
    /// Whether the flight's passengers are still to start coming.
    bool HasStartPassengersArrivalAction(const CommercialFlight& flight) const;
    void RemoveStartPassengersArrivalAction(const CommercialFlight& flight);

    void SubscribeToGameDate();
    /// Stops following the clock, and keeps the actions.
    void Dispose() { _clock.Dispose(); }

private:
    void OnGameReady() override { SubscribeToGameDate(); }
    void OnDestroy() override { Dispose(); }
    void ExecuteNextActionIfNeeded();

    std::vector<Ptr<GameEngineAction>> _actions;
    Subscription _clock;
};

}  // namespace paxhaven
