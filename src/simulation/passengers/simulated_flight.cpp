/*
 * Fills a flight record from a commercial flight or an aircraft model, builds the text ids of
 * flights and passengers, and keeps a passenger's queuing times and exit. A passenger takes what
 * it needs from its flight when it is constructed and does not follow later changes to it.
 * LeaveQueuingSystem has to come before LeaveWaitingArea, because the current area is the key
 * under which the queuing time is stored.
 */
#include "simulation/passengers/simulated_flight.h"

#include <fmt/format.h>
#include "airlines/flights/commercial_flight.h"
#include "app/config/aircraft/aircraft_model.h"
#include "engine/core/errors.h"

namespace paxhaven {

namespace tarmacia {
namespace {

constexpr std::int64_t kHour = 3600;

// The letters stand in the order of FlightType, so MediumHaul, which is 1, gives 'M'. A new type
// needs its letter here.
char Letter(FlightType type) {
    return "SML"[static_cast<int>(type)];
}

}  // namespace

Flight::Flight(const CommercialFlight& flight) : LandingTime(flight.TheoreticalLandingStartTime) {
    SetAircraftModel(*flight.GetAircraftModel());
}

void Flight::SetAircraftModel(const AircraftModel& model) {
    const Ref<CommercialAircraftTypeInfo> type = model.AircraftType();
    Aircraft = {model.Name(), model.Pax()};
    BoardingDurationSec = type->BoardingDuration();
    ParkingDurationSec = type->TotalStayDuration();
    // General aviation has no FlightType, so Type keeps its former value. For the others the cast
    // needs both enums to number their hauls alike.
    if (type->GetHaulType() != HaulType::GeneralAviation) Type = static_cast<FlightType>(type->GetHaulType());
}

std::string Flight::Id() const {
    return fmt::format("{}{}-{}P-{}H", Letter(Type), FlightNumber, Pax(), ParkingDurationSec / kHour);
}

std::string Flight::Name() const {
    // Whole hours, and a clock that drops the days: a landing at 97500 shows as 03:05:00.
    return fmt::format("{}{} - G{} - {} - {} pax - {:02}:{:02}:{:02} - {}h", Letter(Type), FlightNumber, BoardingGateId,
                       Aircraft.Name, Pax(), LandingTime / kHour % 24, LandingTime / 60 % 60, LandingTime % 60,
                       ParkingDurationSec / kHour);
}

TobrelPassenger::TobrelPassenger(const Flight& flight, std::int64_t spawnTime, bool isDeparture, int passengerIndex,
                                 PassengerArrivingStatus arrivingStatus)
    : FlightId(flight.Id()),
      Id(GetPassengerId(FlightId, isDeparture, passengerIndex)),
      IsDeparture(isDeparture),
      ArrivingStatus(arrivingStatus),
      SpawnTime(spawnTime),
      FlightEmbarkLimitTime(isDeparture ? flight.DepartureTime() : std::numeric_limits<std::int64_t>::max()),
      _boardingGateId(flight.BoardingGateId) {}

std::string TobrelPassenger::GetPassengerId(std::string_view flightId, bool isDeparture, int passengerIndex) {
    return fmt::format("{}_{}_{}", flightId, passengerIndex, isDeparture ? "True" : "False");
}

void TobrelPassenger::LeaveQueuingSystem(std::int64_t time) {
    if (_waitingArea == WaitingAreaType::None)
        throw InvalidOperationError("This passenger is not inside a waiting system");
    // The area stays set, so a second queue in the same area overwrites this time.
    _queuingTimes[_waitingArea] = time - _systemEntryTime;
}

void TobrelPassenger::LeaveWaitingArea() {
    if (std::exchange(_waitingArea, WaitingAreaType::None) == WaitingAreaType::None)
        throw InvalidOperationError("This passenger is not inside a waiting area");
}

void TobrelPassenger::MissPlane(std::int64_t time) {
    TookPlane = false;
    ExitTime = time;
}

void TobrelPassenger::EmbarkInPlane(std::int64_t time) {
    TookPlane = true;
    ExitTime = time;
}

std::int64_t TobrelPassenger::GetQueuingTime(WaitingAreaType type) const {
    const auto found = _queuingTimes.find(type);
    return found == _queuingTimes.end() ? -1 : found->second;
}

}  // namespace tarmacia

}  // namespace paxhaven
