/*
 * Ties the airline rows' fields to the column names under which they are saved. The two need not
 * match: PassExperience is stored as airline_pass_experience and Favorite as favorite_airline.
 */
#include "save/rows/airline_rows.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

// A field can be renamed freely as long as its quoted column stays the same. Changing the quoted
// name would cut the field off from existing saves.
REFLECT(PlayerAirlineRow, COLUMN(AirlineId, "airline_id"), COLUMN(Relationship, "relationship"),
        COLUMN(RelationshipAllTimeHigh, "relationship_all_time_high"), COLUMN(Active, "active"),
        COLUMN(ContractCount, "contract_count"), COLUMN(SuccessfulContractCount, "successful_contract_count"),
        COLUMN(FailedContractCount, "failed_contract_count"), COLUMN(Unlocked, "unlocked"),
        COLUMN(PassExperience, "airline_pass_experience"), COLUMN(TotalPax, "total_pax"),
        COLUMN(AveragePaxSatisfaction, "average_pax_satisfaction"), COLUMN(TotalFlights, "total_flights"),
        COLUMN(Favorite, "favorite_airline"), COLUMN(AirportId, "airport_id"), COLUMN(ExtraSegments, "extra_segments"));
// Both ids and the reward type are plain text here, so nothing in the row checks that the pass or
// the reward still exists.
REFLECT(AirlinePassRewardRow, COLUMN(AirlinePassId, "airline_pass_id"), COLUMN(RewardId, "reward_id"),
        COLUMN(RewardType, "reward_type"));

}  // namespace paxhaven
