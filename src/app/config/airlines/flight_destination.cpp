/*
 * Chooses where a flight comes from and goes to, and tells which of those places counts at a given
 * aircraft status. A generator seeded from the caller's key draws the pair from a list, and
 * general aviation uses the same draw with its own configured list. The commercial lists are kept
 * by haul and checked as content before they serve such a draw.
 */
#include "app/config/airlines/flight_destination.h"

#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "simulation/aircraft/aircraft_status.h"

namespace paxhaven {

REFLECT(FlightDestination, _name, _iata, _icao, _coordinates);
REFLECT(FlightDestinationListVariable, _shortHaulDestinations, _mediumHaulDestinations, _longHaulDestinations);
REFLECT(GameGeneralAviationFlightDestinations, _generalAviationDestinations);
REFLECT(FlightDestinationConfig, _generalAviationList, _roundTripChance);
REFLECT(FlightDestinationConfigHolder, _config);

bool FlightDestinationExtensions::IsInRange(const FlightDestination& from, const FlightDestination& to,
                                            int kilometres) {
    // The limit is inclusive: at exactly that distance the destination is still in range.
    return WorldCoordinatesExtensions::DistanceTo(from.Coordinates(), to.Coordinates()) <= kilometres;
}

DestinationTable FlightDestinationListVariable::Table() const {
    return {{HaulType::ShortHaul, _shortHaulDestinations},
            {HaulType::MediumHaul, _mediumHaulDestinations},
            {HaulType::LongHaul, _longHaulDestinations}};
}

void FlightDestinationListVariable::CheckContent(ContentCheck& check) const {
    for (const auto& [haul, destinations] : Table()) {
        // An empty list passes, and so does one of two or more. A single entry fails because it
        // could only give round trips.
        check.Require(destinations.size() != 1, ToString(haul) + " needs a second destination");
    }
}

bool FlightDestinationData::IsGoingBack(AircraftStatus status) {
    // Compares positions in the enumeration, so the order in which AircraftStatus declares its
    // values matters. Disembarking itself still counts as arriving.
    return status > AircraftStatus::Disembarking;
}

Ref<FlightDestination> FlightDestinationData::CurrentAirportDestination() {
    return Airport::Current()->Location();
}

FlightDestinationData FlightDestinationConfig::GetFlightDestination(std::string_view key,
                                                                    const FlightDestinations& destinations) const {
    // The order of the draws is part of the result: adding, removing or swapping one changes the
    // pairs of existing keys, as does a change to the list or the chance.
    RandomGenerator random(StableHash(key));
    const int count = static_cast<int>(destinations.size());
    // The chance is drawn before the size is tested, so the start is the second draw whatever the
    // size.
    const bool isRoundTrip = random.NextDouble() <= _roundTripChance || count < 2;
    const int from = random.Range(0, count);
    if (isRoundTrip) return {destinations.at(from), destinations.at(from)};
    const int other = random.Range(0, count - 1);
    // The second draw has one place fewer, and places from the start upwards move up by one, which
    // rules out the start without drawing again. With four destinations and from = 1, the draws 0,
    // 1 and 2 give 0, 2 and 3.
    return {destinations[from], destinations[other < from ? other : other + 1]};
}

FlightDestinationData FlightDestinationConfig::GetFlightDestinationForGeneralAviation(std::string_view key) const {
    return GetFlightDestination(key, _generalAviationList->GeneralAviationDestinations());
}

}  // namespace paxhaven
