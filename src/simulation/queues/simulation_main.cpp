/*
 * Drives an airport through a stretch of simulated time in fixed steps and gathers the outcome
 * into one result. Each step hands the passengers who left to the per-flight departure and arrival
 * tallies; at periodic step times the areas' figures are copied into a snapshot and the airport's
 * counters are reset. The tallies take their flights from the airport before the first step, so a
 * passenger's flight must be known by then. Totals and averages are summed when asked for, while
 * the largest head count is renewed with each snapshot.
 */
#include "simulation/queues/simulation_main.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include "engine/core/errors.h"

namespace paxhaven::tarmacia {

namespace {

// StatsByFlight seeds its dictionaries from this list; a status left out here could leave Count
// looking up a key that does not exist.
constexpr PassengerArrivingStatus kStatuses[] = {PassengerArrivingStatus::Early, PassengerArrivingStatus::Normal,
                                                 PassengerArrivingStatus::Late};

// Turns a missing area into an exception, so the snapshot code can work with references and needs
// no null checks.
const WaitingArea& Required(const AirportArea& area, WaitingAreaType type) {
    const WaitingArea* found = area.GetWaitingArea(type);
    if (!found) throw InvalidOperationError("The airport lacks a waiting area that the results read");
    return *found;
}

// Makes one empty entry per flight, keyed by id. A repeated id throws, since two flights would
// otherwise share one tally.
template <class Stats>
OrderedMap<std::string, Stats> PerFlight(const Airport& airport) {
    OrderedMap<std::string, Stats> stats;
    for (const Ptr<Flight>& flight : airport.Flights()) {
        if (!stats.try_emplace(flight->Id()).second)
            throw InvalidOperationError(fmt::format("Two flights have the id {}", flight->Id()));
    }
    return stats;
}

}  // namespace

// Reads the figures at construction and holds them by value, so they stay as they were when the
// airport moves on.
WaitingAreaRelevantData::WaitingAreaRelevantData(const WaitingArea& area)
    : PassengersArrived(area.GetPassengerArrived()),
      ProcessedPassengers(area.GetPassengerProcessed()),
      PassengersCount(area.GetTotalPassengersInArea()),
      PassengersInQueue(area.GetTotalPassengersQueuing()),
      PassengersInProcessDesk(area.GetTotalPassengersInProcessDesk()),
      SystemsIds(area.QueuingSystemIds()),
      Saturations(area.GetSaturations()),
      AveragePaxInTheLines(area.GetAveragePaxPerLines()),
      AverageQueuingTimeSecs(area.GetAverageQueuingTimes()),
      PassengerInSystems(area.GetPassengersInSystems()),
      AverageSaturationCoeff(area.GetAverageSaturation()),
      AveragePaxInTheLine(area.GetAveragePaxPerLine()),
      AverageQueuingTimeSec(area.GetAverageQueuingTime()) {}

AirportRelevantData::PeriodicData::PeriodicData(std::int64_t start, std::int64_t end, const Airport& airport)
    : StartTime(start),
      EndTime(end),
      ArrivalPassengers(airport.GetArrivalPassengers()),
      DeparturePassengers(airport.GetDeparturePassengers()) {
    // Serves twice below: police control is a waiting area inside the security area, so three
    // airport areas yield four waiting areas.
    const AirportArea& security = airport.GetSecurityArea();
    WaitingAreaDataDict.emplace(WaitingAreaType::CheckIn,
                                WaitingAreaRelevantData(Required(airport.GetCheckInArea(), WaitingAreaType::CheckIn)));
    WaitingAreaDataDict.emplace(WaitingAreaType::Security,
                                WaitingAreaRelevantData(Required(security, WaitingAreaType::Security)));
    WaitingAreaDataDict.emplace(
        WaitingAreaType::BoardingGate,
        WaitingAreaRelevantData(Required(airport.GetGateArea(), WaitingAreaType::BoardingGate)));
    WaitingAreaDataDict.emplace(WaitingAreaType::PoliceControl,
                                WaitingAreaRelevantData(Required(security, WaitingAreaType::PoliceControl)));

    const auto counters = [](const AirportArea& area) {
        return AirportAreaRelevantData{area.DeparturePassengersEntered, area.ArrivalPassengersEntered};
    };
    AirportAreaDataDict.emplace(AirportAreaType::CheckIn, counters(airport.GetCheckInArea()));
    AirportAreaDataDict.emplace(AirportAreaType::Security, counters(security));
    AirportAreaDataDict.emplace(AirportAreaType::Gates, counters(airport.GetGateArea()));
}

// Takes entries to check-in as the departing passengers who came in; the Security and Gates
// counters stay out of it.
int AirportRelevantData::PeriodicData::DeparturePaxIn() const {
    return GetAirportAreaData(AirportAreaType::CheckIn).DeparturePassengersEntered;
}

int AirportRelevantData::PeriodicData::ArrivalPaxIn() const {
    return GetAirportAreaData(AirportAreaType::Gates).ArrivalPassengersEntered;
}

// Valid for CheckIn, Security and Gates, the keys that the constructor fills.
const AirportAreaRelevantData& AirportRelevantData::PeriodicData::GetAirportAreaData(AirportAreaType type) const {
    return AirportAreaDataDict.at(type);
}

const WaitingAreaRelevantData& AirportRelevantData::PeriodicData::GetWaitingAreaData(WaitingAreaType type) const {
    return WaitingAreaDataDict.at(type);
}

void AirportRelevantData::SaveSnapShot(std::int64_t start, std::int64_t end, const Airport& airport) {
    // Appending first means the maximum is never taken of an empty range, which std::ranges::max
    // does not allow. MaxPassengers thus equals the total of some snapshot, and Peak relies on
    // that to find it.
    PeriodicDataList.emplace_back(start, end, airport);
    MaxPassengers = std::ranges::max(PeriodicDataList, {}, &PeriodicData::TotalPassengers).TotalPassengers();
}

int AirportRelevantData::TotalDeparturePaxIn() const {
    int sum = 0;
    // Adding up works because Run resets the counters after each periodic snapshot, so no entry is
    // carried into the next one.
    for (const PeriodicData& data : PeriodicDataList) sum += data.DeparturePaxIn();
    return sum;
}

int AirportRelevantData::TotalArrivalPaxIn() const {
    int sum = 0;
    for (const PeriodicData& data : PeriodicDataList) sum += data.ArrivalPaxIn();
    return sum;
}

// Gives the first snapshot whose total equals the maximum: with totals of 40, 75 and 75 that is
// the second. Null before any snapshot is saved.
const AirportRelevantData::PeriodicData* AirportRelevantData::Peak() const {
    const auto found = std::ranges::find(PeriodicDataList, MaxPassengers, &PeriodicData::TotalPassengers);
    return found == PeriodicDataList.end() ? nullptr : &*found;
}

// Comes from the snapshot with the largest combined total, which need not hold the most
// departures: 30 departing with 10 arriving loses to 20 with 25, and the answer is 20.
int AirportRelevantData::DeparturePassengersOnPeak() const {
    const PeriodicData* peak = Peak();
    return peak ? peak->DeparturePassengers : 0;
}

int AirportRelevantData::ArrivalPassengersOnPeak() const {
    const PeriodicData* peak = Peak();
    return peak ? peak->ArrivalPassengers : 0;
}

// Departures.

LeftPassengersDepartureRelevantData::StatsByFlight::StatsByFlight() {
    for (const PassengerArrivingStatus status : kStatuses) {
        PassengersCountDict[status] = 0;
        MissFlightCount[status] = 0;
    }
}

int LeftPassengersDepartureRelevantData::StatsByFlight::TotalPassengers() const {
    int sum = 0;
    for (const auto& [status, count] : PassengersCountDict) sum += count;
    return sum;
}

int LeftPassengersDepartureRelevantData::StatsByFlight::TotalMissedFlight() const {
    int sum = 0;
    for (const auto& [status, count] : MissFlightCount) sum += count;
    return sum;
}

double LeftPassengersDepartureRelevantData::StatsByFlight::AverageQueuingDuration() const {
    const int passengers = TotalPassengers();
    // The division is done in integers before the cast: 125 seconds over 2 passengers give 62.
    return passengers == 0 ? 0 : static_cast<double>(TotalQueuingDuration / passengers);
}

LeftPassengersDepartureRelevantData::LeftPassengersDepartureRelevantData(const Airport& airport)
    : StatsByFlights(PerFlight<StatsByFlight>(airport)) {}

// Call it once for each passenger who has left, as a second call would count the same person
// again.
void LeftPassengersDepartureRelevantData::RefreshStatsByFlight(const TobrelPassenger& passenger) {
    StatsByFlight& stats = StatsByFlights.at(passenger.FlightId);
    ++stats.PassengersCountDict[passenger.ArrivingStatus];
    // A miss needs an exit time above 0; without one the passenger is counted in the line above
    // but not as having missed the flight.
    if (passenger.ExitTime > 0 && !passenger.TookPlane) ++stats.MissFlightCount[passenger.ArrivingStatus];
    // A passenger who never reached an area spent no time queuing there.
    for (const WaitingAreaType area :
         {WaitingAreaType::CheckIn, WaitingAreaType::Security, WaitingAreaType::BoardingGate})
        stats.TotalQueuingDuration += std::max<std::int64_t>(passenger.GetQueuingTime(area), 0);
}

std::int64_t LeftPassengersDepartureRelevantData::Passengers() const {
    std::int64_t sum = 0;
    for (const auto& [id, stats] : StatsByFlights) sum += stats.TotalPassengers();
    return sum;
}

std::int64_t LeftPassengersDepartureRelevantData::TotalMissedFlight() const {
    std::int64_t sum = 0;
    for (const auto& [id, stats] : StatsByFlights) sum += stats.TotalMissedFlight();
    return sum;
}

// The pointer to member lets one loop serve both dictionaries, those who left and those who missed
// their flight.
std::int64_t LeftPassengersDepartureRelevantData::Count(
    OrderedMap<PassengerArrivingStatus, int> StatsByFlight::* counts, PassengerArrivingStatus status) const {
    std::int64_t sum = 0;
    for (const auto& [id, stats] : StatsByFlights) sum += (stats.*counts).at(status);
    return sum;
}

// Weighs flights by their passengers instead of averaging the averages: 600 seconds for 2 people
// and 100 for 8 give 700 / 10 = 70. Dividing as doubles makes zero over zero NaN, where integers
// would be undefined.
double LeftPassengersDepartureRelevantData::AverageQueuingDuration() const {
    std::int64_t total = 0;
    for (const auto& [id, stats] : StatsByFlights) total += stats.TotalQueuingDuration;
    return static_cast<double>(total) / static_cast<double>(Passengers());
}

// Arrivals.

double LeftPassengersArrivalRelevantData::StatsByFlight::AverageTimeInAirport() const {
    return TotalPassengers == 0 ? 0 : static_cast<double>(TotalTimeInAirport / TotalPassengers);
}

LeftPassengersArrivalRelevantData::LeftPassengersArrivalRelevantData(const Airport& airport)
    : StatsByFlights(PerFlight<StatsByFlight>(airport)) {}

void LeftPassengersArrivalRelevantData::RefreshStatsByFlight(const TobrelPassenger& passenger) {
    StatsByFlight& stats = StatsByFlights.at(passenger.FlightId);
    ++stats.TotalPassengers;
    // Both times must be set by now: a spawn at 3400 and an exit at 4000 add 600 seconds.
    stats.TotalTimeInAirport += passenger.ExitTime - passenger.SpawnTime;
}

std::int64_t LeftPassengersArrivalRelevantData::TotalPassengers() const {
    std::int64_t sum = 0;
    for (const auto& [id, stats] : StatsByFlights) sum += stats.TotalPassengers;
    return sum;
}

double LeftPassengersArrivalRelevantData::AverageSpentTimeInAirportTime() const {
    std::int64_t total = 0;
    for (const auto& [id, stats] : StatsByFlights) total += stats.TotalTimeInAirport;
    return static_cast<double>(total) / static_cast<double>(TotalPassengers());
}

// The run.

SimulationResults SimulationMain::Run(const SimulationParameters& parameters, Airport& airport) {
    // Steps that do not move would never reach the end.
    if (parameters.DeltaTimeSec < 1) throw std::invalid_argument("The simulation step must be at least one second");

    SimulationResults results(airport);
    // The end is inclusive: from 0, a duration of 900 with steps of 5 runs 181 steps, the last at
    // 900, while steps of 7 stop at 896.
    const std::int64_t end = parameters.StartTime + parameters.DurationSec;
    std::int64_t lastSnapshot = 0;
    if (end < parameters.StartTime) {
        results.AirportData.SaveSnapShot(0, parameters.StartTime - parameters.DeltaTimeSec, airport);
        return results;
    }

    // Both start out equal, so the first step asks for the flows of the starting moment alone.
    std::int64_t previous = parameters.StartTime, current = parameters.StartTime;
    while (true) {
        for (const auto& [time, passenger] : airport.ProcessPassengerDepartureFlow(previous, current))
            results.LeftPassengersDepartureData.RefreshStatsByFlight(*passenger);
        for (const auto& [time, passenger] : airport.ProcessPassengerArrivalFlow(previous, current))
            results.LeftPassengersArrivalData.RefreshStatsByFlight(*passenger);

        // Multiples are counted from 0, not from the start: starting at 3 with steps of 5, no step
        // time is divisible by 1800. Zero is treated apart because a remainder by zero is
        // undefined.
        const bool periodic =
            parameters.SaveResultsStepSec == 0 ? current == 0 : current % parameters.SaveResultsStepSec == 0;
        if (periodic) {
            results.AirportData.SaveSnapShot(lastSnapshot, current, airport);
            // The reset has to follow the snapshot, which reads these counters.
            airport.ResetCounters();
            lastSnapshot = current;
        }

        // Tested before moving on, so that `current` still names the last step that was run when
        // the loop ends.
        const std::int64_t next = current + parameters.DeltaTimeSec;
        if (next > end) break;
        previous = current;
        current = next;
    }
    // Takes in what has gathered since the last periodic snapshot, so even a run too short for one
    // has a snapshot to read.
    results.AirportData.SaveSnapShot(lastSnapshot, current, airport);
    return results;
}

}  // namespace paxhaven::tarmacia
