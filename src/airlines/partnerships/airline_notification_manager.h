#pragma once

#include "app/startup/game_ready_behaviour.h"

namespace paxhaven {

class NotificationBadgeTreeElement;
class PlayerAirline;

/// Counts, for each airline of this airport, the pass rewards that wait and whether it can be unlocked.
class AirlineNotificationManager final : public GameReadyBehaviour {
    REFLECTED(AirlineNotificationManager, GameReadyBehaviour);

public:
    /// In each of the three trees.
    static std::string BadgePathOf(const PlayerAirline& airline);

private:
    void OnGameReady() override;

    Ref<NotificationBadgeTreeElement> _airlinePassMap, _airlineUnlockMap, _airlineTotalMap;
};

}  // namespace paxhaven
