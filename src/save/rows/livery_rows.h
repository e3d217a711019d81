#pragma once

#include <string>

#include "engine/reflect/reflected.h"

namespace paxhaven {

/// One of the liveries among which an airline's aircraft model picks while it is in random mode.
struct PlayerAircraftMultipleLiveryByAirlineRow {
    REFLECTED(PlayerAircraftMultipleLiveryByAirlineRow);

    bool IsSameLivery(std::string_view airlineId, std::string_view liveryId) const {
        return AirlineId == airlineId && LiveryId == liveryId;
    }

    std::string AirlineId;
    std::string AircraftId;
    std::string LiveryId;
};

/// The livery assigned to an airline's aircraft model. It stays assigned while random mode is on.
struct PlayerAircraftLiveryByAirlineRow {
    REFLECTED(PlayerAircraftLiveryByAirlineRow);

    std::string AirlineId;
    std::string AircraftId;
    std::string LiveryId;
    bool RandomMode = false;
};

struct LiveryObjectiveRow {
    REFLECTED(LiveryObjectiveRow);

    std::string Id;
    /// The reward.
    std::string LiveryId;
    float Progress = 0;
    bool Collected = false;
    int CollectedCount = 0;
    int SkippedCount = 0;
};

}  // namespace paxhaven
