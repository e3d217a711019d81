#pragma once

#include "app/startup/game_ready_behaviour.h"

namespace paxhaven {

struct RunwayReservation;

/// Starts each runway reservation when its time has come, one in a game second at most: it brings an arrival into the
/// world, cancels one that is too late, or lets a departure onto the runway. It rests during a catch-up.
class RunwayReservationController final : public GameReadyBehaviour {
    REFLECTED(RunwayReservationController, GameReadyBehaviour);

    void OnGameReady() override;
    void AuthorizeNextRunwayReservation();
    static void SpawnOrCancelFlight(const RunwayReservation& reservation);
    static void GrantTakeOff(const RunwayReservation& reservation);

    std::int64_t _lastAuthorizationTime = 0;
    /// The reservation whose start it waits for; none while it rests.
    Weak<RunwayReservation> _awaited;
};

}  // namespace paxhaven
