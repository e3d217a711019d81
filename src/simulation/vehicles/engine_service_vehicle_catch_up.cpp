/*
 * Works out how far a refill service has got at `now` without stepping through frames.
 * LightSimulate queues the aircraft and calls SimulationAfterStart, where the two kinds part: one
 * loads at the ramp and empties at the service building, the other loads at the building and then
 * drives to the ramp. Stages hand on the time at which they ended, as the start of the next. An
 * empty time stops the chain, because `now` falls inside that stage or the service was aborted,
 * and the vehicle keeps the status it was left in. Vehicles compete for places at the building
 * through OccupiedUntil, so the replay of one can delay the next.
 */
#include "airlines/flights/flight.h"
#include "app/config/equipment/vehicle_info.h"
#include "engine/reactive/combine.h"
#include "save/rows/flight_rows.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/core/light_simulation.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/upgrades/service_flow.h"
#include "simulation/vehicles/engine_service_vehicle.h"

namespace paxhaven {

// All bounds are strict. With a maximum of 1000 and a margin of 60, a first availability of 939
// passes and 940 does not; a vehicle created exactly at the request time is refused too.
bool EngineServiceVehicle::VehicleIsAvailableForSimulation(const IEngineAircraft& aircraft, std::int64_t requestTime,
                                                           std::int64_t maximumTime) const {
    const auto& info = dynamic_cast<const ServiceVehicleInfo&>(GetVehicleInfo());
    return HasRequiredAgents() && CreationTime() < requestTime &&
           FirstAvailability(requestTime, aircraft) < maximumTime - info.AbortRefillXSecondsBeforeTaxiwayOut();
}

void EngineServiceVehicle::LightSimulate(std::int64_t now, std::int64_t start, const Ptr<IEngineAircraft>& aircraft,
                                         int quantity) {
    // The load must be zero before the replay, which computes the room left and the amounts
    // carried from it.
    _currentLoad = 0;
    SimulationEnqueueAircraft(start, aircraft, ReservationReason());
    SetServing(true);
    // At least 1 is asked for, since the later stages divide by the quantity to get the
    // percentage.
    SimulationAfterStart({now, static_cast<float>(std::max(quantity, 1))}, start);
}

CurrentFlightStateRow EngineServiceVehicle::CurrentSaveFlightState() const {
    return LightSimulation::CurrentFlightState(*CurrentAircraftValue()->GetFlight());
}

// Picks a place and gives the time at which the vehicle may set out for it. A free action point
// wins at once; otherwise the waiting point that frees up first is taken, and its action point
// with it. The result is empty if all action points are busy and none has a waiting point.
std::optional<std::int64_t> EngineServiceVehicle::DefineServiceBuildingActionPointInSimulation(
    std::int64_t requestTime) {
    LeaveActionPoint();
    for (const Ptr<EngineVehicleActionPoint>& point : Building().ActionPoints) {
        if (point->OccupiedUntil >= requestTime) continue;
        _actionPoint = point;
        return requestTime;
    }
    std::optional<std::int64_t> soonest;
    for (const Ptr<EngineVehicleActionPoint>& point : Building().ActionPoints) {
        for (std::size_t index = 0; index < point->WaitingPoints.size(); ++index) {
            // A place that is free already counts from the request, so on a tie the first one
            // found stays. For a request at 100 and waiting points occupied until 130, 90 and 95,
            // the times are 130, 100 and 100, and the second is chosen.
            const std::int64_t free = std::max(point->WaitingPoints[index].OccupiedUntil, requestTime);
            if (soonest && *soonest <= free) continue;
            soonest = free;
            _actionPoint = point;
            _waitingPoint = index;
        }
    }
    return soonest;
}

std::optional<std::int64_t> EngineServiceVehicle::SimulateDriveToServiceBuilding(std::int64_t now, std::int64_t start) {
    if (now < start) {
        SetupVehicleAsWaitingForWaitingPointToBeFreed();
        return std::nullopt;
    }
    SetDestination(PlaceInLine(_waitingPoint));
    EnginePoint& place = _waitingPoint ? _actionPoint->WaitingPoints[*_waitingPoint] : *_actionPoint;
    // Booked before SimulateDrive, which may move the vehicle along the path; measured afterwards,
    // the duration would cover just the rest of the way.
    place.OccupiedUntil = start + PositionToDestinationDuration();
    const auto arrival = SimulateDrive(now, start, VehicleStatus::GoingToServiceBuilding);
    if (!arrival) JoinActionPoint();
    return arrival;
}

std::optional<std::int64_t> EngineServiceVehicle::SimulateGoBackToServiceBuilding(std::int64_t now,
                                                                                  std::int64_t start) {
    // The departure can be later than `start` when the chosen waiting point is still occupied; the
    // vehicle then waits where it is until that time.
    if (const auto departure = DefineServiceBuildingActionPointInSimulation(start))
        return SimulateDriveToServiceBuilding(now, *departure);
    SetupVehicleAsWaitingForWaitingPointToBeFreed();
    return std::nullopt;
}

// Records the end even if it is still ahead, and places the vehicle at the ramp. False means that
// the work goes on at `now`, so callers must stop there; true means that the service has been
// closed, as cut short if the share is below 1.
bool EngineServiceVehicle::SimulateEndAtRamp(const Replay& replay, std::int64_t end, float fraction) {
    Record().EndTime = end;
    PlaceAtRamp(std::min(replay.Now, end));
    if (replay.Now < end) {
        SetStatus(VehicleStatus::ActionAtRamp);
        return false;
    }
    EndService(end, fraction < 1 ? AircraftPopupStatus::AircraftLeft : "");
    return true;
}

void RefillingAtAircraftEngineVehicle::SimulationAfterStart(const Replay& replay, std::int64_t start) {
    _currentMaxCapacity = Need();
    if (replay.Now < start) return SetupVehicleAsWaitingForWaitingPointToBeFreed();
    SetRampAsDestination();
    const auto arrival = SimulateDrive(replay.Now, start, VehicleStatus::GoingToRamp);
    if (!arrival) return;

    Record().StartTime = *arrival;
    SimulateRefillAtRampAndEmptyAtServiceBuilding(replay, *arrival);
}

// Covers the loading at the ramp, the drive to the building, the emptying and the drive home. It
// can stop after any of them, with the load that the vehicle has at `now`.
void EngineServiceVehicle::SimulateRefillAtRampAndEmptyAtServiceBuilding(const Replay& replay, std::int64_t arrival) {
    const float amount = std::min(replay.Quantity, static_cast<float>(Capacity()) - _currentLoad);
    const std::int64_t duration = TimeForRefillAtAircraft(amount);
    const std::int64_t begin = EarliestStartAtRamp(arrival);
    const std::int64_t finish = begin + duration;
    // The abort time cuts the work short, but the end is never put before the arrival, even if the
    // vehicle comes after the abort time.
    const std::int64_t end = std::max(std::min(finish, AbortRefillTime()), arrival);
    // While it is at work, a wait for the aircraft counts as part of the work. Once it is over, only the work
    // counts: an aircraft that leaves soon after a long wait has had only that much of its service.
    const float fraction =
        end < replay.Now ? ShareDone(end, begin, duration) : ShareDone(replay.Now, arrival, finish - arrival);
    // Take an arrival at 100, work from 160 to 260. At 180, still at work, the share is 80/160 =
    // 0.5; if the work was cut off at 180 and that is past, it is 20/100 = 0.2. The percentage
    // also counts a lack of room: 30 loaded of 40 asked, at a share of 0.5, gives 0.375.
    Record().Percentage.SetValue(amount / replay.Quantity * fraction);
    _currentLoad += amount * fraction;
    // Taken from the current aircraft, so it is read before SimulateEndAtRamp can end the service.
    const float alreadyGiven = GetSimulationAlreadyGivenQuantity(CurrentSaveFlightState());
    if (!SimulateEndAtRamp(replay, end, fraction)) return;

    const auto atBuilding = SimulateGoBackToServiceBuilding(replay.Now, end);
    if (!atBuilding) return;
    const std::int64_t emptying = BuildingFlow().GetTimeFromVolume(_currentLoad);
    const std::int64_t empty = *atBuilding + emptying;
    const float emptied = _currentLoad * ShareDone(replay.Now, *atBuilding, emptying);
    _currentLoad -= emptied;
    // The saved state already includes what was given before, so just the excess is handed over:
    // 30 emptied with 20 given before adds 10. The load itself drops by the full 30.
    if (emptied > alreadyGiven) HandToBuilding(emptied - alreadyGiven);
    // The drive home is measured from the vehicle's position, and a finished SimulateDrive does
    // not move it, so it must be put at the building first.
    SetPositionInSimulation(std::min(replay.Now, empty), _destination, RotationAtServiceBuilding());
    if (replay.Now < empty) {
        JoinActionPoint();
        return SetStatus(VehicleStatus::ActionAtServiceBuilding);
    }
    // The vehicle counts as serving until it is empty; the drive home is no longer part of the
    // service.
    SetServing(false);
    SimulateGoBackToParkingPosition(replay.Now, empty);
}

void RefillingAtServiceEngineVehicle::SimulationAfterStart(const Replay& replay, std::int64_t start) {
    // The service can't start before its refill process does, whatever start was asked for.
    start = std::max(start, GetSimulationRefillProcessStartTime(CurrentSaveFlightState()));
    ProcessStartTime() = start;
    if (replay.Now < start) return SetupVehicleAsWaitingForWaitingPointToBeFreed();
    if (const auto arrival = SimulateGoToActionPoint(replay.Now, start)) SimulateVehicleRefill(replay, *arrival);
}

// Gives the time at which loading can begin, which is the arrival or, from a waiting point, the
// vehicle's turn at the action point.
std::optional<std::int64_t> EngineServiceVehicle::SimulateGoToActionPoint(std::int64_t now, std::int64_t start) {
    const auto departure = DefineServiceBuildingActionPointInSimulation(start);
    if (!departure) {
        AbortVehicleRefill(AbortRefillTime(), AircraftPopupStatus::AircraftLeft);
        // Time 0 makes the vehicle available at its parking spot without replacing a later
        // placement that was kept for the end of the catch-up.
        SetVehiclesAvailableAtVehicleDepot(0);
        return std::nullopt;
    }
    auto turn = SimulateDriveToServiceBuilding(now, *departure);
    if (turn && _waitingPoint) {
        // With an arrival at 200 and an action point occupied until 260, the turn comes at 260,
        // and the waiting point stays taken until then. At a `now` of 230 the vehicle is left
        // waiting there.
        turn = std::max(*turn, _actionPoint->OccupiedUntil);
        _actionPoint->WaitingPoints[*_waitingPoint].OccupiedUntil = *turn;
        if (now < *turn) {
            SetPositionInSimulation(now, _destination);
            JoinActionPoint();
            SetVehicleAsWaitingAtWaitingPoint();
            return std::nullopt;
        }
    }
    return turn;
}

void EngineServiceVehicle::SimulateVehicleRefill(const Replay& replay, std::int64_t start) {
    const Ptr<EngineVehicleActionPoint> point = _actionPoint;
    // The destination may still be the waiting point, so the vehicle is moved on to the action
    // point itself.
    _destination = point->Position();
    SetPositionInSimulation(start, _destination, RotationAtServiceBuilding());
    const std::int64_t duration = BuildingFlow().GetTimeFromVolume(replay.Quantity);
    const std::int64_t end = start + duration;
    const std::int64_t abort = AbortRefillTime();
    // An abort time that is still ahead is not acted on here. As it lies before the end, `now`
    // does too, and the vehicle is left loading below.
    if (abort < end && abort <= replay.Now) {
        point->OccupiedUntil = abort;
        return AbortVehicleRefill(replay.Now < end ? abort : end, AircraftPopupStatus::AircraftLeft);
    }

    // What was taken before the save has left the supply already.
    const float withdrawn = GetSimulationAlreadyWithdrawnQuantity(CurrentSaveFlightState());
    // With 100 asked, a share of 0.6 and 40 withdrawn before, just 20 more are requested, and the
    // load is 40 plus what RefillVehicle returns.
    _currentLoad = withdrawn + RefillVehicle(replay.Quantity * ShareDone(replay.Now, start, duration) - withdrawn);
    point->OccupiedUntil = end;
    if (replay.Now < end) {
        JoinActionPoint();
        return SetStatus(VehicleStatus::ActionAtServiceBuilding);
    }
    // Rounding comes before the test, and halves go to the even number: a load of 0.5 becomes 0
    // and aborts, while 0.6 becomes 1 and goes on.
    _currentLoad = static_cast<float>(RoundHalfToEven(_currentLoad));
    if (_currentLoad < 1) return AbortVehicleRefill(end, AircraftPopupStatus::NotEnoughToRefill);

    // A provisional booking, as the vehicle stays on the point until the aircraft has parked. The
    // real departure replaces it once it is known.
    point->OccupiedUntil = abort;
    const auto parked = CurrentAircraftValue()->EndOfParking().Where([](std::int64_t time) { return time != 0; });
    // Waits for whichever comes first, the end of parking or the end of the catch-up, and reacts
    // once. The capture copies `replay`, because the callback can run after this method has
    // returned and the reference is gone.
    _endOfParkingDisposable = Merge(parked.AsUnit(), LightSimulation::SimulationIsRunning().WhereFalse().AsUnit())
                                  .Take(1)
                                  .Subscribe([=, this] {
                                      // If the catch-up is over, the aircraft's parking was not
                                      // replayed in time, and the wait continues in normal play.
                                      if (LightSimulation::SimulationIsRunning().Value())
                                          return SimulationAfterAircraftDisembarkationStart(replay, end);
                                      JoinActionPoint();
                                      SimulationWaitForAircraftDisembarkationAndThenGoToRamp();
                                  });
}

void EngineServiceVehicle::SimulationAfterAircraftDisembarkationStart(const Replay& replay, std::int64_t refillEnd) {
    // Must come before the test below, which measures the drive to this destination.
    SetRampAsDestination();
    // With loading done at 500 and a drive of 60, an abort time of 550 gives up at the building,
    // and 560 still lets the vehicle go.
    if (AbortRefillTime() < refillEnd + PositionToDestinationDuration())
        return AbortVehicleRefill(refillEnd, AircraftPopupStatus::AircraftLeft);
    const std::int64_t departure = std::max(CurrentAircraftValue()->EndOfParking().Value(), refillEnd);
    _actionPoint->OccupiedUntil = departure;
    const auto arrival = SimulateDrive(replay.Now, departure, VehicleStatus::GoingToRamp);
    if (!arrival) return;

    Record().StartTime = *arrival;
    const float amount = std::min(_currentLoad, replay.Quantity);
    const std::int64_t duration = TimeForRefillAtAircraft(amount);
    // A long wait for parking can bring the vehicle to the ramp after the abort time. The end is
    // then the arrival, and work that takes any time gets a share of 0.
    std::int64_t end = std::max(std::min(*arrival + duration, AbortRefillTime()), *arrival);
    const float fraction = ShareDone(std::min(end, replay.Now), *arrival, duration);
    // With 100 asked, 80 aboard and half the work done, the percentage is 0.4 and 40 stay aboard.
    Record().Percentage.SetValue(amount / replay.Quantity * fraction);
    _currentLoad -= amount * fraction;
    if (!SimulateEndAtRamp(replay, end, fraction)) return;

    // Unlike the kind that empties at the building, this one is free as soon as it leaves the
    // ramp, even if it still has a load to bring back.
    SetServing(false);
    if (_currentLoad > 0) {
        const auto atBuilding = SimulateGoBackToServiceBuilding(replay.Now, end);
        if (!atBuilding) return;
        // Giving back takes no time, so the drive home starts at the arrival. Until that arrival
        // the load stays aboard.
        GiveLoadBack();
        end = *atBuilding;
        SetPositionInSimulation(end, _actionPoint->Position(), _actionPoint->Rotation());
    }
    SimulateGoBackToParkingPosition(replay.Now, end);
}

}  // namespace paxhaven
