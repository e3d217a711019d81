#pragma once

#include <string>

#include "save/gateway/database_row.h"

namespace paxhaven {

/// One of the liveries among which an airline's aircraft model picks while it is in random mode.
struct PlayerAircraftMultipleLiveryByAirlineRow : DatabaseRow {
    REFLECTED(PlayerAircraftMultipleLiveryByAirlineRow, DatabaseRow);

    bool IsSameLivery(std::string_view airlineId, std::string_view liveryId) const {
        return AirlineId == airlineId && LiveryId == liveryId;
    }

    std::string AirlineId;
    std::string AircraftId;
    std::string LiveryId;
    // TODO(hangar): in both directory rows, the Livery that the id names, with Restore and Copy.
};

/// The livery assigned to an airline's aircraft model. It stays assigned while random mode is on.
struct PlayerAircraftLiveryByAirlineRow : DatabaseRow {
    REFLECTED(PlayerAircraftLiveryByAirlineRow, DatabaseRow);

    std::string AirlineId;
    std::string AircraftId;
    std::string LiveryId;
    bool RandomMode = false;
};

struct LiveryObjectiveRow : DatabaseRow {
    REFLECTED(LiveryObjectiveRow, DatabaseRow);

    std::string Id;
    /// The reward.
    std::string LiveryId;
    float Progress = 0;
    bool Collected = false;
    int CollectedCount = 0;
    int SkippedCount = 0;
};

}  // namespace paxhaven
