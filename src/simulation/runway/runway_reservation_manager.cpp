/*
 * Keeps the queue for the runway and works out when each flight may really use it. Adding,
 * starting, erasing and clearing reservations all end in UpdateReservations, which sorts the
 * queue, pushes each waiting flight behind the one before it and publishes the first that has not
 * started. Planned times are left untouched and only RealStartTime is rewritten, so the
 * calculation can be repeated at will. EngineRunway holds the other half of the state, whether the
 * runway is in use and when it is next available.
 */
#include "simulation/runway/runway_reservation_manager.h"

#include <algorithm>

#include "airlines/flights/flight.h"
#include "foundation/helpers/time/timestamps.h"
#include "foundation/logging/logs.h"
#include "simulation/aircraft/aircraft_config_data.h"
#include "simulation/equipment/engine_pavements.h"

namespace paxhaven {

namespace {

constexpr const LogBuilder& kLog = Logs::RunwayReservationManager;

void ReportMissing(std::string_view verb, const IFlight& flight) {
    kLog.Error().Write("Tried to {} reservation for flight {} but could not find it in the system", verb,
                       flight.FlightId());
}

}  // namespace

// A landing holds the runway until it taxies off; a take-off also includes the minimum gap before
// another, so the next flight in the queue waits that out too.
std::int64_t RunwayReservation::TheoreticalEndTime() const {
    if (Landing) return Flight->TheoreticalTaxiwayInStartTime;
    return Flight->TheoreticalTakeOffEndTime + AircraftConfigData::FlowInfo().MinTimeBetweenTwoTakeOffs();
}

std::int64_t RunwayReservation::MandatoryTimeBeforeReservationStarts() const {
    return Landing ? Flight->FinalApproachDuration() : 0;
}

std::string RunwayReservation::ToString() const {
    return fmt::format("Flight {} | {} | TheoreticalStartTime {} | RealStartTime {}", Flight->FlightId(),
                       Landing ? "Landing" : "Taking off", Utils::DisplayCompleteDateFromSeconds(TheoreticalStartTime),
                       Utils::DisplayCompleteDateFromSeconds(RealStartTime));
}

// Compares flight ids, not pointers, so another object for the same flight finds it as well. Null
// when there is none.
Ptr<RunwayReservation> RunwayReservationManager::FindReservation(const IFlight& flight) const {
    const auto found = std::ranges::find_if(
        _reservations, [&](const auto& each) { return each->Flight->FlightId() == flight.FlightId(); });
    return found == _reservations.end() ? nullptr : *found;
}

void RunwayReservationManager::AddReservation(const Ptr<IFlight>& flight, bool landing,
                                              std::int64_t theoreticalStartTime, bool started) {
    // A duplicate is logged and dropped, and the reservation already there stays as it was.
    if (FindReservation(*flight)) {
        return kLog.Error().Write("Trying to add flight with id {} while it's already in the system",
                                  flight->FlightId());
    }
    _reservations.push_back(Make<RunwayReservation>(flight, landing, theoreticalStartTime, started));
    if (started) EngineRunway::First()->SetIsCurrentlyUsed(true);
    // Must come before UpdateReservations, whose sort may move the new reservation away from the
    // back.
    kLog.Write("Adding reservation {}", _reservations.back()->ToString());
    UpdateReservations();
}

void RunwayReservationManager::ReserveLanding(const Ptr<IFlight>& flight) {
    // The later of the two times counts: a real start of 0 with a theoretical one of 3600 reserves
    // 3600.
    AddReservation(flight, true, std::max(flight->RealLandingStartTime, flight->TheoreticalLandingStartTime), false);
}

void RunwayReservationManager::StartReservation(const IFlight& flight, std::int64_t currentDate,
                                                std::int64_t reservationDuration) {
    const Ptr<RunwayReservation> reservation = FindReservation(flight);
    if (!reservation) return ReportMissing("start", flight);
    kLog.Write("Starting reservation {}", reservation->ToString());
    // This flag and the runway's tag are both set before UpdateReservations, which reads them to
    // hold the others back.
    reservation->Started = true;
    EngineRunway::First()->TagAsUsed(currentDate, reservationDuration);
    UpdateReservations();
}

void RunwayReservationManager::RemoveReservation(const IFlight& flight) {
    const Ptr<RunwayReservation> reservation = FindReservation(flight);
    if (!reservation) return ReportMissing("remove", flight);
    EngineRunway::First()->SetIsCurrentlyUsed(false);
    Erase(reservation);
}

void RunwayReservationManager::CancelLanding(const IFlight& flight) {
    const Ptr<RunwayReservation> reservation = FindReservation(flight);
    // Does nothing, and logs nothing, for a flight without a reservation or one that is taking
    // off.
    if (reservation && reservation->Landing && !reservation->Started) Erase(reservation);
}

void RunwayReservationManager::Withdraw(const IFlight& flight) {
    const Ptr<RunwayReservation> reservation = FindReservation(flight);
    if (!reservation) return;
    // A flight still waiting must not free the runway, as another may be on it.
    if (reservation->Started) EngineRunway::First()->SetIsCurrentlyUsed(false);
    Erase(reservation);
}

// Callers pass a pointer of their own, not a reference into the list, which std::erase would be
// changing while comparing against it.
void RunwayReservationManager::Erase(const Ptr<RunwayReservation>& reservation) {
    kLog.Write("Removing reservation {}", reservation->ToString());
    std::erase(_reservations, reservation);
    UpdateReservations();
}

void RunwayReservationManager::UpdateReservations() {
    // The sort is stable, so flights due at the same time keep their order.
    std::ranges::stable_sort(_reservations, {}, &RunwayReservation::TheoreticalStartTime);
    // Whoever is on the runway holds up all the others, even those that were due before it.
    const bool isTaken = std::ranges::any_of(_reservations, &RunwayReservation::Started);
    std::int64_t takenUntil = isTaken ? EngineRunway::First()->NextTimeItIsAvailable : 0;
    for (const Ptr<RunwayReservation>& reservation : _reservations) {
        if (reservation->Started) continue;
        // Say a take-off is planned from 100 to 190, and a landing from 150 to 210 with an
        // approach of 40. On a free runway the first starts at 100 and holds it until 190. The
        // landing moves from 150 to 190, so its approach starts at 150, and it holds the runway
        // until 210 + 190 - 150 = 250.
        const std::int64_t start = std::max(takenUntil, reservation->TheoreticalStartTime);
        reservation->RealStartTime = start - reservation->MandatoryTimeBeforeReservationStarts();
        takenUntil = reservation->TheoreticalEndTime() + start - reservation->TheoreticalStartTime;
    }
    const auto next = std::ranges::find(_reservations, false, &RunwayReservation::Started);
    _nextReservationToStart.SetValue(next == _reservations.end() ? nullptr : *next);
}

void RunwayReservationManager::ClearForSimulation(std::int64_t simulationEndTime) {
    std::erase_if(_reservations, [&](const Ptr<RunwayReservation>& each) {
        // Take-offs all go, and so do landings whose approach starts by the end time: with an end
        // of 5000, an approach at 5000 is dropped and one at 5001 stays.
        if (each->Landing && each->Flight->TheoreticalFinalApproachStartTime > simulationEndTime) return false;
        kLog.Write("Clearing reservation {} as it will be simulated", each->ToString());
        return true;
    });
    UpdateReservations();
}

}  // namespace paxhaven
