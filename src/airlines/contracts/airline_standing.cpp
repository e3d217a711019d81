#include "airlines/contracts/airline_standing.h"

#include "airlines/scoring/score_computing.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_relationship_info.h"
#include "app/content/game_data.h"
#include "save/player.h"

namespace paxhaven {

AirlineStanding AirlineStanding::Of([[maybe_unused]] const Airline& airline) {
    // TODO(airlines): the relationship and the pass rank of the player's airline.
    return {};
}

std::vector<Ref<Airline>> AirlineStanding::ActiveAirlines() {
    // TODO(airlines): those that the player has unlocked and keeps active, in place of those that cost nothing.
    std::vector<Ref<Airline>> airlines = GameData::Get().AllAirlines.ToList();
    std::erase_if(airlines, [](const Ref<Airline>& airline) { return airline->UnlockPriceFirstAirport() != 0; });
    return airlines;
}

bool AirlineStanding::IsModelUnlocked(const Airline& airline, const AircraftModel& model) {
    // TODO(airlines): AircraftModelExtensions::IsUnlocked, which also knows the player's inventory.
    return AircraftModelExtensions::IsDefaultModel(model, airline);
}

const AirlineRelationshipInfo& AirlineStanding::RelationshipInfo() {
    return *Player::Instance()->RelationshipInfo();
}

double AirlineStanding::SatisfactionFactor(const Airline& airline, int relationship) {
    return ScoreComputing::SatisfactionFactor(static_cast<float>(airline.SatisfactionFactor()),
                                              static_cast<float>(airline.SatisfactionFactorMax()),
                                              RelationshipInfo().RelationshipInfluence(), relationship);
}

double AirlineStanding::PenaltyFactor(const Airline& airline, int relationship) {
    return ScoreComputing::PenaltyFactor(static_cast<float>(airline.PenaltyFactor()),
                                         static_cast<float>(airline.PenaltyFactorMax()),
                                         RelationshipInfo().RelationshipInfluence(), relationship);
}

}  // namespace paxhaven
