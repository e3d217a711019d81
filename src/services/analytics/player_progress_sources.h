#pragma once

#include <cstdint>
#include <string>

#include "engine/reactive/observable.h"

namespace paxhaven {

/// The player's progress as the outside services hear of it: levels, hard currency, the tutorial and the airlines.
struct PlayerProgressSources {
    /// Those of the managers of the game in play.
    static PlayerProgressSources OfTheGame();

    /// Changes only.
    Observable<int> PlayerLevel;
    /// With its current value first.
    Observable<std::int64_t> HardCurrency;
    Observable<bool> FunnelInProgress;
    Observable<std::string> CompletedFunnelIds;
    Observable<std::string> UnlockedAirlineIds;
};

}  // namespace paxhaven
