#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/reflected.h"

namespace paxhaven {

/// The player's standing with one airline in one airport.
struct PlayerAirlineRow {
    REFLECTED(PlayerAirlineRow);

    /// A fresh standing, as a reset or a conversion of an older save gives it: locked, inactive, all counts 0.
    static PlayerAirlineRow CreateForMigration(std::string airlineId, int airportId) {
        PlayerAirlineRow row;
        row.AirlineId = std::move(airlineId);
        row.AirportId = airportId;
        return row;
    }

    std::string AirlineId;
    int Relationship = 0;
    int RelationshipAllTimeHigh = 0;
    bool Active = false;
    int ContractCount = 0;
    int SuccessfulContractCount = 0;
    int FailedContractCount = 0;
    bool Unlocked = false;
    /// The same in all of the airline's rows, as ExtraSegments is.
    std::int64_t PassExperience = 0;
    std::int64_t TotalPax = 0;
    float AveragePaxSatisfaction = 0;
    int TotalFlights = 0;
    bool Favorite = false;
    int AirportId = 0;
    int ExtraSegments = 0;
};

/// A reward of an airline pass that has been collected.
struct AirlinePassRewardRow {
    REFLECTED(AirlinePassRewardRow);

    std::string AirlinePassId;
    /// The pass's id, "_RANK_" and the rank.
    std::string RewardId;
    /// The name of a RewardType.
    std::string RewardType;
};

}  // namespace paxhaven
