#include "airlines/contracts/player_contract_row.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(PlayerContractRow, COLUMN(ContractId, "contract_id"), COLUMN(Completed, "completed"),
        COLUMN(Cancelled, "cancelled"), COLUMN(Hidden, "hidden"), COLUMN(FlightScoreSum, "flight_score_sum"),
        COLUMN(Relationship, "relationship"), COLUMN(RelationshipChange, "relationship_change"),
        COLUMN(CompletedFlightsCount, "completed_flights_count"),
        COLUMN(CancelledFlightsCount, "cancelled_flights_count"), COLUMN(EndDate, "end_datetime"),
        COLUMN(CompletionStatus, "completion_status"), COLUMN(RewardCollected, "reward_collected"),
        COLUMN(State, "state"));

}  // namespace paxhaven
