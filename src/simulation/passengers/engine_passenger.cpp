/*
 * Carries a passenger of a flight through the simulation, from its ticket to its removal. After
 * construction, Prepare sets up the departure, if it is one, and the satisfaction record.
 * InGameSimulation then moves the passenger on at each call until NeedsDestroy is set. The queue
 * visits are shared state: whatever ends a passenger must also take it out of the equipment that
 * it waits for or uses.
 */
#include "simulation/passengers/engine_passenger.h"

#include <fmt/format.h>
#include "airlines/flights/commercial_flight.h"
#include "app/config/airlines/airline.h"
#include "app/config/passengers/passenger_info.h"
#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "simulation/core/game_date.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_equipment_with_queue.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/passengers/pax_satisfaction.h"
#include "simulation/utils/simulation_utils.h"

namespace paxhaven {

EnginePassenger::EnginePassenger(const PassengerInfo& info, const Ticket& ticket, bool hasLuggage, int uniqueId)
    : Flight(ticket.Flight),
      UniqueId(uniqueId),
      PassengerIndex(ticket.PassengerIndex),
      OnDeparture(ticket.OnDeparture),
      SpawnTime(ticket.SpawnTime),
      AngularSpeed(info.AngularSpeed()),
      Acceleration(info.Acceleration()),
      _randomSeedBaseString(fmt::format("{}_{}", Flight->FlightId(), PassengerIndex)) {
    HasLuggage = hasLuggage;
    SetPosition(ticket.Position);
    // Only a real place is a start that the shared paths can be laid from; the origin stands for none.
    constexpr float kOriginSquared = 1e-10F;
    if (glm::dot(ticket.Position, ticket.Position) >= kOriginSquared) _lastExactDestination = ticket.Position;
    InitializeEventPassengerStatus(ticket.IsEventPassenger);
    // Reseeds right before the draw, so that the speed hangs on the flight and the passenger's
    // index, not on earlier draws.
    UpdateRandomSeed("Speed");
    Speed = Random::Range(info.MinimumSpeed(), info.MaximumSpeed());
}

// The queues hold plain pointers to it.
EnginePassenger::~EnginePassenger() {
    LeaveEverything();
}

void EnginePassenger::Prepare() {
    if (OnDeparture) PrepareDeparture();
    _satisfaction = Make<PAXSatisfaction>(Profile(), SpawnTime, GameDate::Now(), OnDeparture);
}

void EnginePassenger::InitializeEventPassengerStatus(bool isEventPassenger) {
    _isEventPassenger = isEventPassenger;
    // Other passengers keep the status that they were made with.
    if (isEventPassenger) EventStatus.SetValue(EventPassengerStatus::BaseReward);
}

// Each use has its own key next to the base string, which for index 7 of flight F1 is "F1_7".
void EnginePassenger::UpdateRandomSeed(std::string_view key) const {
    SimulationUtils::UpdateRandomSeed(_randomSeedBaseString, key);
}

const AirlinePaxSatisfaction& EnginePassenger::Profile() const {
    return *Flight->GetAirline()->PaxSatisfaction();
}

// Matches by identifier and throws when no ramp fits, so the result is not null for a listed ramp.
Ptr<EngineRamp> EnginePassenger::FindRamp() const {
    for (const Ptr<EngineRamp>& ramp : SimulationEngine::Data().EngineRamps) {
        if (ramp->UID() == Flight->RampUID()) return ramp;
    }
    throw InvalidOperationError("No ramp stands for the passengers of flight " + Flight->FlightId());
}

void EnginePassenger::InGameSimulation(Vector3 newPosition) {
    if (NeedsDestroy) return;
    SetPosition(newPosition);
    // Shopping takes the place of the normal process for this call, whichever way the passenger
    // travels.
    if (_shopping) return ManageInGameGate();
    OnDeparture ? DepartureProcess() : ArrivalProcess();
}

void EnginePassenger::DestroyPassenger(bool flightMissed) {
    FlightMissed = flightMissed;
    NeedsDestroy = true;
    // Needs the passenger to be owned by a shared pointer, so this cannot be called from the
    // constructor or the destructor.
    SimulationEngine::RemovePassenger(shared_from_this());
}

void EnginePassenger::ClearCurrentlyUsedEquipments(std::int64_t currentDate) {
    // A departing passenger holds one desk's place at a time: only the first that it is called to is freed.
    bool freedADesk = false;
    for (QueueVisit* visit : {&CheckIn, &SecurityGate, &BoardingDesk, &PoliceControl, &Carousel}) {
        if (!visit->Equipment) continue;
        // Being on the way to the desk already counts as holding its place.
        const bool atThePlace =
            visit->Is(EquipmentProcessStatus::GoingToActionPoint) || visit->Is(EquipmentProcessStatus::InProgress);
        // A departing passenger that holds both check-in and security frees check-in alone, as it
        // comes first in the list. An arriving one frees every place it holds.
        if (atThePlace && !(OnDeparture && freedADesk)) {
            visit->Equipment->NotUsedAnymore(currentDate);
            freedADesk = true;
        }
        // Done for each visit that has equipment, whether or not a place was freed.
        visit->Equipment->RemoveWaitingPassenger(*this);
    }
}

void EnginePassenger::LeaveEverything() {
    ReinitServiceValues();
    RemoveWaitingPoint();
    for (QueueVisit* visit : {&CheckIn, &SecurityGate, &BoardingDesk, &PoliceControl, &Carousel})
        LeaveEquipment(*visit);
}

bool EnginePassenger::AircraftAlreadyLeftRamp(std::int64_t time) const {
    // The very moment of the taxiway start counts as gone.
    return time >= Flight->TheoreticalTaxiwayOutStartTime;
}

bool EnginePassenger::DestroyPassengerIfAircraftLeft(std::int64_t time) {
    if (!OnDeparture || !AircraftAlreadyLeftRamp(time)) return false;
    // The assignment is meant: it raises the flag and returns true. Unlike DestroyPassenger, it
    // neither sets FlightMissed nor removes the passenger from the simulation.
    return NeedsDestroy = true;
}

void EnginePassenger::SimulationFlightProcessed() {
    _currentRoll = nullptr;
    // The member is emptied before the call, so a second call finds nothing to report.
    if (const Ptr<PAXSatisfaction> satisfaction = std::exchange(_satisfaction, nullptr))
        satisfaction->SimulationFlightProcessed();
}

}  // namespace paxhaven
