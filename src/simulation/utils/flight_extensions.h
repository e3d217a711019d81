#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "airlines/flights/flight_completion_status.h"

namespace paxhaven {

class AircraftModel;
class CommercialFlight;
class IFlight;

/// What a flight needs of each service. A light aircraft needs nothing.
namespace FlightExtensions {

/// At the relationship that its contract recorded.
int ServiceRequirement(const IFlight& flight, std::string_view serviceId);
/// Unlike the others, it follows the present relationship.
int FuelNeeded(const IFlight& flight);
int FuelNeeded(const AircraftModel& model, int relationship);
int CateringNeeded(const IFlight& flight);
int LuggageCount(const IFlight& flight);
int GiftCount(const IFlight& flight);
int GarbageCount(const IFlight& flight);
/// Whether its passengers arriving now bring an event passenger.
bool HasEventPassenger(const CommercialFlight& flight);

/// With a reason, the airline's penalty is applied.
void CancelAndRemoveAssociatedPassengers(CommercialFlight& flight, std::optional<FlightCancelReason> penalizedFor = {});

}  // namespace FlightExtensions

namespace GameEstimation {

/// For the planned flights that land from `from` up to but not including `to`.
int GetRequiredFuel(std::int64_t from, std::int64_t to);

}  // namespace GameEstimation

}  // namespace paxhaven
