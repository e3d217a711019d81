/*
 * Drives the vehicles that are called to an aircraft's ramp, wait there, are set to work from
 * outside and are then let go. The base class holds the shared course: queue the aircraft, drive,
 * wait, work, then go on to the next aircraft or home. Frames use StartProcess and
 * EndActionAtRamp, while a catch-up uses LightSimulateCall and LightSimulateLeave, which compute
 * the same course from times. The subclasses add their booking reasons and travel estimates, the
 * belt loader's link with its aircraft, and the timing of the pushback.
 */
#include "simulation/vehicles/engine_ramp_vehicles.h"

#include "airlines/flights/flight.h"
#include "app/config/aircraft/aircraft_flow_info.h"
#include "engine/scene/transform.h"
#include "foundation/failures/debug_utils.h"
#include "foundation/failures/game_exceptions.h"
#include "simulation/aircraft/aircraft_config_data.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/utils/pathfinding.h"

namespace paxhaven {
namespace {

// Null when the ramp is not an EngineRamp or has no hook point; the callers below each have their
// own fallback for that.
Ref<Transform> PushbackHookOf(const IEngineAircraft& aircraft) {
    const Ptr<EngineRamp> ramp = aircraft.GetEngineRamp().As<EngineRamp>();
    return ramp ? ramp->PushbackHookPoint() : nullptr;
}

}  // namespace

void EngineRampVehicle::StartProcess() {
    StartGoToRampProcess();
    SetServing(true);
}

// The aircraft is queued first because StartProcess works on the current one. A busy vehicle only
// queues it, and EndActionAtRamp gets to it later.
void EngineRampVehicle::StartProcess(std::int64_t now, const Ptr<IEngineAircraft>& aircraft) {
    EnqueueAircraft(now, aircraft);
    if (!ServingAircraft().Value()) StartProcess();
}

void EngineRampVehicle::StartActionAtRamp() {
    SetStatus(VehicleStatus::ActionAtRamp);
    DoRotationAtRamp();
}

// The finished aircraft must leave the queue first, or the check for a next one would find it
// again. With another aircraft waiting, the vehicle drives straight there and stays serving.
void EngineRampVehicle::EndActionAtRamp() {
    DequeueAircraft();
    if (HasQueuedAircraft()) return StartProcess();
    GoBackToVehicleDepot();
    SetServing(false);
}

// If the aircraft is still the current one after the removal, the vehicle is on its way to it or
// at its ramp, so its turn has to be ended as well.
void EngineRampVehicle::Release(const IEngineAircraft& aircraft) {
    RemoveFromQueue(aircraft);
    if (CurrentAircraftValue().get() == &aircraft) EndActionAtRamp();
}

void EngineRampVehicle::Wait(float) {
    // Nobody else would let it go from an aircraft that has left without its service.
    const IEngineAircraft& aircraft = *CurrentAircraftValue();
    if (aircraft.Status().Value() > AircraftStatus::Pushback || aircraft.GetFlight()->IsCancelled) EndActionAtRamp();
}

void EngineRampVehicle::ActionAtRamp(float) {
    // An aircraft whose flight leaves the planning is sent away at once, with nobody left to let it go: the stairs at
    // its door or the tug pushing it would stay there for good, and the next aircraft would wait for them.
    if (CurrentAircraftValue()->GetFlight()->IsCancelled) EndActionAtRamp();
}

// The destination must be set before the arrival time is computed from it. ArrivalAtRampTime is
// stored even if the vehicle is still on its way at `now`, because the luggage cart and the
// pushback compare their own times with it.
void EngineRampVehicle::LightSimulateCall(std::int64_t now, std::int64_t requestTime,
                                          const Ptr<IEngineAircraft>& aircraft) {
    SimulationEnqueueAircraft(requestTime, aircraft, ReservationReason(*aircraft));
    SetRampAsDestination();
    SetServing(true);
    CallTime = requestTime;
    ArrivalAtRampTime = requestTime + PositionToDestinationDuration();
    if (!SimulateDrive(now, requestTime, VehicleStatus::GoingToRamp)) return;
    SetStatus(VehicleStatus::Waiting);
    PlaceAtRamp(ArrivalAtRampTime);
}

void EngineRampVehicle::LightSimulateLeave(std::int64_t now, std::int64_t endTime) {
    SetServing(false);
    DequeueAircraft();
    SimulateGoBackToParkingPosition(now, endTime);
}

std::int64_t EngineStairTruck::TimeForTheoreticalFullProcess(const IEngineAircraft& aircraft) const {
    return TimeToAttend(aircraft, GetHookPoint(aircraft));
}

// The stairs can come twice for one aircraft. An inspection start time other than 0 marks the
// second visit, for boarding.
SimulationReservationReason EngineStairTruck::ReservationReason(const IEngineAircraft& aircraft) const {
    return aircraft.InspectionStartTime != 0 ? SimulationReservationReason::StairTruckBoarding
                                             : SimulationReservationReason::StairTruckDisembark;
}

std::int64_t EngineBeltLoader::TimeForTheoreticalFullProcess(const IEngineAircraft& aircraft) const {
    return TimeToAttend(aircraft, aircraft.GetEngineRamp().As<EngineRamp>()->BeltLoaderHookPoint());
}

// The base class calls this for a queued aircraft too, so the link is made anew for each aircraft
// the loader turns to.
void EngineBeltLoader::StartProcess() {
    CommercialAircraft()->BeltLoader = Self();
    EngineRampVehicle::StartProcess();
}

// The link has to be cut before the base class dequeues the aircraft, since CommercialAircraft()
// would then be another one or none. The check covers a queue that is already empty.
void EngineBeltLoader::EndActionAtRamp() {
    if (HasQueuedAircraft()) CommercialAircraft()->BeltLoader.reset();
    EngineRampVehicle::EndActionAtRamp();
}

void EngineBeltLoader::LightSimulateCall(std::int64_t now, std::int64_t requestTime,
                                         const Ptr<IEngineAircraft>& aircraft) {
    // The aircraft is not queued yet at this point, so the link is set through the parameter and
    // not through CommercialAircraft().
    aircraft.As<CommercialEngineAircraft>()->BeltLoader = Self();
    EngineRampVehicle::LightSimulateCall(now, requestTime, aircraft);
}

// Unlike the base class, this also notes when the loader can be booked again: the time the drive
// home gives, or `now` if it gives none.
void EngineBeltLoader::LightSimulateLeave(std::int64_t now, std::int64_t endTime) {
    if (HasQueuedAircraft()) CommercialAircraft()->BeltLoader.reset();
    SetServing(false);
    DequeueAircraft();
    TheoreticalNextTimeItIsAvailable = SimulateGoBackToParkingPosition(now, endTime).value_or(now);
}

Vector3 EnginePushbackTruck::GetHookPoint(const IEngineAircraft& aircraft) const {
    const Ref<Transform> hook = PushbackHookOf(aircraft);
    return hook ? hook->Position() : aircraft.GetEngineRamp()->Position();
}

std::optional<Quaternion> EnginePushbackTruck::RotationAtRamp() const {
    const Ref<Transform> hook = PushbackHookOf(*CurrentAircraftValue());
    return hook ? std::optional(hook->Rotation()) : std::nullopt;
}

// Adds up the pushback, for a commercial aircraft the lead time of its request, and the drive from
// the parking position.
std::int64_t EnginePushbackTruck::TimeForTheoreticalFullProcess(const IEngineAircraft& aircraft) const {
    std::int64_t time = IEngineAircraft::PushbackDuration;
    if (dynamic_cast<const CommercialEngineAircraft*>(&aircraft))
        time += AircraftConfigData::FlowInfo().PushbackRequestBeforeTaxiwayOut();
    if (PushbackHookOf(aircraft)) return time + TimeToDrive(ParkingPosition(), GetHookPoint(aircraft));

    // Without a hook point the case is reported and an estimate still returned: the drive goes to
    // the ramp itself, or is left out when there is no ramp. GetHookPoint can't serve here, as it
    // needs a ramp.
    const Ptr<EngineGenericRamp>& ramp = aircraft.GetEngineRamp();
    DebugUtils::Report<PushbackHookPointCustomException>(
        (ramp ? "EngineRamp's pushback hook point is null, ramp " + ramp->UID() + ", aircraft "
              : "Aircraft has no ramp: aircraft ") +
        aircraft.GetFlight()->FlightId());
    return ramp ? time + Pathfinding::TimeToGoTo(ParkingPosition(), ramp->Position(), Speed()) : time;
}

// Needs LightSimulateCall to have set ArrivalAtRampTime and the aircraft to have set
// MinimumPushbackTime. With a minimum of 500, an arrival at 540 and a duration of 60, the pushback
// starts at 540: the result is GoingToRamp at 530, DoingPushback up to and including 600, and
// PushbackFinished from 601 with an end time of 600.
EnginePushbackTruck::SimulationResultState EnginePushbackTruck::Simulate(std::int64_t now,
                                                                         const IEngineAircraft& aircraft,
                                                                         std::int64_t duration) {
    PushbackStartTime = std::max(MinimumPushbackTime, ArrivalAtRampTime);
    AddReservation(PushbackStartTime, duration, aircraft.GetFlight()->FlightId(),
                   SimulationReservationReason::PushbackTruck);
    if (now < PushbackStartTime) return SimulationResultState::GoingToRamp;
    if (now <= PushbackStartTime + duration) return SimulationResultState::DoingPushback;
    PushbackEndTime = PushbackStartTime + duration;
    // The truck leaves at the computed end, not at `now`, so the time since then goes into its
    // drive home.
    LightSimulateLeave(now, PushbackEndTime);
    return SimulationResultState::PushbackFinished;
}

}  // namespace paxhaven
