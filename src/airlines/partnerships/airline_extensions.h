#pragma once

#include <optional>

#include "app/config/aircraft/haul_type.h"
#include "app/config/airlines/airline_event_objective_data.h"
#include "engine/reactive/reactive_property.h"

namespace paxhaven {

class Airline;
class ApplicationLinkData;
class BuildableConfiguration;
class BuildableSkin;

/// Questions about an airline in the current airport.
namespace AirlineExtensions {

/// These four throw for an airline that the player does not have here.
ReadOnlyReactiveProperty<bool> ObserveUnlockedInCurrentAirport(const Airline& airline);
ReadOnlyReactiveProperty<bool> ObserveUnlockableInCurrentAirport(const Airline& airline);
bool IsUnlockedInCurrentAirport(const Airline& airline);
bool IsUnlockableInCurrentAirport(const Airline& airline);

bool IsAvailableInCurrentAirport(const Airline& airline);
/// It is open from the start.
bool IsDefaultAirline(const Airline& airline);

/// Those of the first airport, and those of later ones.
std::pair<AirlineUnlockConditions, AirlineUnlockConditions> GetCurrentAirlineUnlockObjectiveData(
    const Airline& airline);
AirlineUnlockConditions GetAllUnlockObjectiveData(const Airline& airline);
/// The application that must be installed for its first unlock, if any.
Ref<ApplicationLinkData> TryGetApplicationLinkDataCondition(const Airline& airline);

int GetAirlinePassRankByExperience(const Airline& airline, std::int64_t experience);

/// The shares of a flight's score that satisfy the airline, and under which its contract is in danger.
double CalculateSatisfactionFactor(const Airline& airline, int relationship);
double CalculatePenaltyFactor(const Airline& airline, int relationship);

bool IsHaulEligible(const Airline& airline, HaulType haul);
bool IsHaulEligibleForAirport(const Airline& airline, int airportId);
bool IsHaulEligibleForCurrentAirport(const Airline& airline);
/// The longest that it flies.
HaulType GetHaulType(const Airline& airline);

}  // namespace AirlineExtensions

/// The rank at which an airline's pass gives something. There is none for an airline that is not in this airport.
namespace AirlinePassUtils {

/// 0 for a skin of no airline.
std::optional<int> GetUnlockRank(const BuildableSkin& skin);
std::optional<int> GetUnlockRank(const BuildableConfiguration& buildable);
std::optional<int> GetBlueprintUnlockRank(const BuildableConfiguration& buildable);
bool HasReachedUnlockRank(const BuildableConfiguration& buildable);

}  // namespace AirlinePassUtils

}  // namespace paxhaven
