/*
 * Answers questions about an airline by joining its configuration with the player's record of it
 * in the current airport. Find and Require fetch that record: the first lets callers handle a
 * missing one, the second throws. Unlock terms pass through one function that lets an active event
 * replace the usual ones, and the other condition queries build on it. The pass queries at the end
 * go through RankOf, where an empty result means that no rank could be found. Nothing here stores
 * state, so each call reflects the moment it is made.
 */
#include "airlines/partnerships/airline_extensions.h"

#include "airlines/liveries/buildable_skin.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/scoring/score_computing.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_relationship_info.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "economy/inventory/blueprint.h"
#include "foundation/logging/logs.h"
#include "liveops/events/airline_event.h"
#include "progression/objectives/airline_objective_data.h"

namespace paxhaven {

namespace {

Ptr<PlayerAirline> Find(const Airline& airline) {
    return PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(airline.Id());
}

Ptr<PlayerAirline> Require(const Airline& airline) {
    if (Ptr<PlayerAirline> own = Find(airline)) return own;
    throw InvalidOperationError("No airline data provided for " + airline.Id() + " in IsUnlocked method");
}

// Empty in three cases: there is no airline, the player has no record of it here, or its pass does
// not offer this reward. The null test has to come before Find, which takes a reference.
std::optional<int> RankOf(const Ref<Airline>& airline, std::string_view rewardId, RewardType type) {
    const Ptr<PlayerAirline> own = airline ? Find(*airline) : nullptr;
    return own ? own->PassData()->GetUnlockRank(rewardId, type) : std::nullopt;
}

}  // namespace

namespace AirlineExtensions {

ReadOnlyReactiveProperty<bool> ObserveUnlockedInCurrentAirport(const Airline& airline) {
    return Require(airline)->IsUnlocked();
}

ReadOnlyReactiveProperty<bool> ObserveUnlockableInCurrentAirport(const Airline& airline) {
    return Require(airline)->IsUnlockable();
}

bool IsUnlockedInCurrentAirport(const Airline& airline) {
    return Require(airline)->IsUnlocked().Value();
}

bool IsUnlockableInCurrentAirport(const Airline& airline) {
    return Require(airline)->IsUnlockable().Value();
}

bool IsAvailableInCurrentAirport(const Airline& airline) {
    // Goes through Find and not Require, so a missing record does not raise the
    // InvalidOperationError that the functions above throw.
    return PlayerAirlineManager::Instance()->CurrentAirportAirlines().Contains(Find(airline));
}

bool IsDefaultAirline(const Airline& airline) {
    // Both must hold: an airline without conditions but with a price is not a default one. Event
    // terms play no part.
    return airline.UnlockConditionsFirstAirport().empty() && airline.UnlockPriceFirstAirport() == 0;
}

std::pair<AirlineUnlockConditions, AirlineUnlockConditions> GetCurrentAirlineUnlockObjectiveData(
    const Airline& airline) {
    const Ref<AirlineEventManager> events = AirlineEventManager::Instance();
    for (const AirlineEventObjectiveData& terms : airline.EventUnlockConditionsAirports()) {
        // The first active event in configured order wins, and its terms replace both halves of
        // the usual ones. The manager may be null, in which case the usual terms apply.
        if (events && events->IsAirlineEventActive(terms.AirlineEventData))
            return {terms.UnlockConditionsFirstAirport, terms.UnlockConditionsSubsequentAirports};
    }
    return {airline.UnlockConditionsFirstAirport(), airline.UnlockConditionsSubsequentAirports()};
}

AirlineUnlockConditions GetAllUnlockObjectiveData(const Airline& airline) {
    // The binding holds a copy of the pair, so appending changes no configuration. Two
    // first-airport conditions and three later ones give five, in that order.
    auto [all, subsequent] = GetCurrentAirlineUnlockObjectiveData(airline);
    all.insert(all.end(), subsequent.begin(), subsequent.end());
    return all;
}

Ref<ApplicationLinkData> TryGetApplicationLinkDataCondition(const Airline& airline) {
    // The loop binds to a member of the returned pair, which keeps the whole temporary alive until
    // the loop ends. Only the first-airport half is searched, and the first match is returned.
    for (const Ref<AirlineObjectiveData>& condition : GetCurrentAirlineUnlockObjectiveData(airline).first)
        if (const auto application = condition.As<ExternalApplicationUnlockData>())
            return application->GetApplicationLinkData();
    return {};
}

int GetAirlinePassRankByExperience(const Airline& airline, std::int64_t experience) {
    // Without a pass the rank is 0 and an error is logged, so callers can use the result without a
    // test.
    if (const auto pass = GameData::GetAirlinePass(airline.Id())) return pass->GetRankByExperience(experience);
    Logs::Airline.Error().Write("There is no airline pass for {}", airline.Id());
    return 0;
}

// The relationship is an argument and is not read from the player's record, so the factor can be
// worked out for any value of it.
double CalculateSatisfactionFactor(const Airline& airline, int relationship) {
    return ScoreComputing::SatisfactionFactor(
        static_cast<float>(airline.SatisfactionFactor()), static_cast<float>(airline.SatisfactionFactorMax()),
        PlayerAirlineManager::RelationshipInfo().RelationshipInfluence(), relationship);
}

double CalculatePenaltyFactor(const Airline& airline, int relationship) {
    return ScoreComputing::PenaltyFactor(
        static_cast<float>(airline.PenaltyFactor()), static_cast<float>(airline.PenaltyFactorMax()),
        PlayerAirlineManager::RelationshipInfo().RelationshipInfluence(), relationship);
}

bool IsHaulEligible(const Airline& airline, HaulType haul) {
    // General aviation is refused even if the airline lists it, so an airport with only that haul
    // type is never eligible.
    return haul != HaulType::GeneralAviation && airline.HasHaulType(haul);
}

bool IsHaulEligibleForAirport(const Airline& airline, int airportId) {
    return std::ranges::any_of(GameData::GetAirport(airportId)->HaulTypes(),
                               [&](HaulType haul) { return IsHaulEligible(airline, haul); });
}

bool IsHaulEligibleForCurrentAirport(const Airline& airline) {
    return IsHaulEligibleForAirport(airline, Airport::Current()->DatabaseId());
}

// Tests from the longest haul down. ShortHaul is the fallback and is returned without being
// tested.
HaulType GetHaulType(const Airline& airline) {
    if (airline.HasLongHaul()) return HaulType::LongHaul;
    return airline.HasMediumHaul() ? HaulType::MediumHaul : HaulType::ShortHaul;
}

}  // namespace AirlineExtensions

std::optional<int> AirlinePassUtils::GetUnlockRank(const BuildableSkin& skin) {
    return skin.GetAirline() ? RankOf(skin.GetAirline(), skin.Id(), RewardType::BuildableSkin) : 0;
}

std::optional<int> AirlinePassUtils::GetUnlockRank(const BuildableConfiguration& buildable) {
    // Unlike a skin, a buildable of no airline gives an empty result here and not 0.
    return RankOf(buildable.GetAirline(), buildable.Id(), RewardType::Buildable);
}

std::optional<int> AirlinePassUtils::GetBlueprintUnlockRank(const BuildableConfiguration& buildable) {
    if (!buildable.GetBlueprint()) return std::nullopt;
    // The pass lists a blueprint under its own id, so the buildable's id would not find it.
    return RankOf(buildable.GetAirline(), buildable.GetBlueprint()->Id(), RewardType::Blueprint);
}

// The order matters: no airline means no restriction, and this has to be settled before the
// airline is dereferenced. A missing or locked airline then refuses. A buildable that needs a
// blueprint passes without a rank check, and otherwise a buildable that the pass does not list is
// refused.
bool AirlinePassUtils::HasReachedUnlockRank(const BuildableConfiguration& buildable) {
    if (!buildable.GetAirline()) return true;
    const Ptr<PlayerAirline> own = Find(*buildable.GetAirline());
    if (!own || !own->IsUnlocked().Value()) return false;
    if (buildable.NeedsBlueprint()) return true;
    const std::optional<int> rank = GetUnlockRank(buildable);
    return rank && own->PassData()->HasReachedRank(*rank);
}

}  // namespace paxhaven
