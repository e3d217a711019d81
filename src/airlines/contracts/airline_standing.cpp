/*
 * Reads the player's standing from the airline manager's data on each call and keeps nothing
 * between calls, so a result is a snapshot that does not follow later changes.
 */
#include "airlines/contracts/airline_standing.h"

#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airlines/airline.h"

namespace paxhaven {

AirlineStanding AirlineStanding::Of(const Airline& airline) {
    const auto own = PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(airline);
    // An airline without player data here gets zero for both values, the struct's defaults.
    if (!own) return {};
    return {own->Relationship().Value(), own->PassData()->PassCurrentRank().Value()};
}

std::vector<Ref<Airline>> AirlineStanding::ActiveAirlines() {
    std::vector<Ref<Airline>> airlines;
    for (const auto& own : PlayerAirlineManager::Instance()->GetAllUnlockedAndActive())
        airlines.push_back(own->GetAirline());
    return airlines;
}

}  // namespace paxhaven
