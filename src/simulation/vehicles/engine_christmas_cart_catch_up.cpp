#include "engine/reactive/combine.h"
#include "foundation/constants/service_ids.h"
#include "save/rows/flight_rows.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/core/light_simulation.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/upgrades/service_flow.h"
#include "simulation/vehicles/engine_service_trucks.h"

namespace paxhaven {

void EngineChristmasCart::SimulationAfterStart(const Replay& replay, std::int64_t start) {
    _lastAircraft = CommercialAircraft();
    _currentTask = _lastAircraft->GetChristmasServiceId() == ServiceIds::ChristmasServiceElvishId
                       ? ChristmasCartTask::Elvish
                       : ChristmasCartTask::Santa;
    // A cart that had set off before the save goes on from then.
    const std::int64_t realStart = std::max(start, CurrentSaveFlightState().ChristmasServiceProcessStartTime);
    _lastAircraft->GiftsProcessStartTime = realStart;
    if (replay.Now < realStart) return SetupVehicleAsWaitingForWaitingPointToBeFreed();
    if (_currentTask == ChristmasCartTask::Santa) return SimulateSantaAfterStart(replay, realStart);
    SimulationElvishAfterStart(replay, start);
}

void EngineChristmasCart::SimulationElvishAfterStart(const Replay& replay, std::int64_t start) {
    SetRampAsDestination();
    const auto arrival = SimulateDrive(replay.Now, start, VehicleStatus::GoingToRamp);
    if (!arrival) return;
    Record().StartTime = *arrival;
    SetStatus(VehicleStatus::ActionAtRamp);
    const auto parked = CurrentAircraftValue()->EndOfParking().Where([](std::int64_t time) { return time != 0; });
    _endOfParkingDisposable = Merge(parked.AsUnit(), LightSimulation::SimulationIsRunning().WhereFalse().AsUnit())
                                  .Take(1)
                                  .Subscribe([=, this] {
                                      if (LightSimulation::SimulationIsRunning().Value())
                                          return SimulationElvishAfterAircraftDisembarkationStart(replay, *arrival);
                                      // The game takes over at the hook point, where the cart waits for the aircraft.
                                      PlaceAtRamp(*arrival);
                                  });
}

void EngineChristmasCart::SimulationElvishAfterAircraftDisembarkationStart(const Replay& replay, std::int64_t arrival) {
    const float amount = std::min(replay.Quantity, static_cast<float>(Capacity()) - _currentLoad);
    const std::int64_t duration = TimeForRefillAtAircraft(amount);
    const std::int64_t finish = std::max(arrival, CurrentAircraftValue()->EndOfParking().Value()) + duration;
    const std::int64_t end = std::max(std::min(finish, AbortRefillTime()), arrival);
    const float fraction =
        end < replay.Now ? ShareDone(end, arrival, duration) : ShareDone(replay.Now, arrival, finish - arrival);
    Record().Percentage.SetValue(amount / replay.Quantity * fraction);
    _currentLoad += amount * fraction;
    const float alreadyGiven = CurrentSaveFlightState().GiftsWithdrawn;
    if (!SimulateEndAtRamp(replay, end, fraction)) return;

    const auto atFactory = SimulateGoBackToServiceBuilding(replay.Now, end);
    if (!atFactory) return;
    const std::int64_t emptying = BuildingFlow().GetTimeFromVolume(_currentLoad);
    const std::int64_t empty = *atFactory + emptying;
    const float emptied = _currentLoad * ShareDone(replay.Now, *atFactory, emptying);
    _currentLoad -= emptied;
    if (emptied > alreadyGiven) Factory().IncreaseGifts(emptied - alreadyGiven);
    SetPositionInSimulation(std::min(replay.Now, empty), _destination, RotationAtServiceBuilding());
    if (replay.Now < empty) {
        JoinActionPoint();
        return SetStatus(VehicleStatus::ActionAtServiceBuilding);
    }
    SetServing(false);
    SimulateGoBackToParkingPosition(replay.Now, empty);
}

void EngineChristmasCart::SimulateSantaAfterStart(const Replay& replay, std::int64_t start) {
    const auto departure = DefineServiceBuildingActionPointInSimulation(start);
    if (!departure) {
        AbortVehicleRefill(AbortRefillTime(), AircraftPopupStatus::AircraftLeft);
        return SetVehiclesAvailableAtVehicleDepot(0);
    }
    auto turn = SimulateDriveToServiceBuilding(replay.Now, *departure);
    if (turn && _waitingPoint) {
        turn = std::max(*turn, _actionPoint->OccupiedUntil);
        _actionPoint->WaitingPoints[*_waitingPoint].OccupiedUntil = *turn;
        if (replay.Now < *turn) {
            SetPositionInSimulation(replay.Now, _destination);
            JoinActionPoint();
            return SetVehicleAsWaitingAtWaitingPoint();
        }
    }
    if (turn) SimulateSantaRefill(replay, *turn);
}

void EngineChristmasCart::SimulateSantaRefill(const Replay& replay, std::int64_t start) {
    const Ptr<EngineVehicleActionPoint> point = _actionPoint;
    _destination = point->Position();
    SetPositionInSimulation(start, _destination, RotationAtServiceBuilding());
    const std::int64_t duration = BuildingFlow().GetTimeFromVolume(replay.Quantity);
    const std::int64_t end = start + duration;
    const std::int64_t abort = AbortRefillTime();
    if (abort < end && abort <= replay.Now) {
        point->OccupiedUntil = abort;
        return AbortVehicleRefill(replay.Now < end ? abort : end, AircraftPopupStatus::AircraftLeft);
    }

    // What was taken before the save has left the factory already.
    const float withdrawn = CurrentSaveFlightState().GiftsWithdrawn;
    _currentLoad = withdrawn + RefillVehicle(replay.Quantity * ShareDone(replay.Now, start, duration) - withdrawn);
    point->OccupiedUntil = end;
    if (replay.Now < end) {
        JoinActionPoint();
        return SetStatus(VehicleStatus::ActionAtServiceBuilding);
    }
    _currentLoad = static_cast<float>(RoundHalfToEven(_currentLoad));
    if (_currentLoad < 1) return AbortVehicleRefill(end, AircraftPopupStatus::NotEnoughToRefill);

    point->OccupiedUntil = abort;
    const auto parked = CurrentAircraftValue()->EndOfParking().Where([](std::int64_t time) { return time != 0; });
    _endOfParkingDisposable = Merge(parked.AsUnit(), LightSimulation::SimulationIsRunning().WhereFalse().AsUnit())
                                  .Take(1)
                                  .Subscribe([=, this] {
                                      if (LightSimulation::SimulationIsRunning().Value())
                                          return SimulationSantaAfterAircraftDisembarkationStart(replay, end);
                                      JoinActionPoint();
                                      SimulationSantaWaitForAircraftDisembarkationAndThenGoToRamp();
                                  });
}

void EngineChristmasCart::SimulationSantaAfterAircraftDisembarkationStart(const Replay& replay,
                                                                          std::int64_t refillEnd) {
    SetRampAsDestination();
    if (AbortRefillTime() < refillEnd + PositionToDestinationDuration())
        return AbortVehicleRefill(refillEnd, AircraftPopupStatus::AircraftLeft);
    const std::int64_t departure = std::max(CurrentAircraftValue()->EndOfParking().Value(), refillEnd);
    _actionPoint->OccupiedUntil = departure;
    const auto arrival = SimulateDrive(replay.Now, departure, VehicleStatus::GoingToRamp);
    if (!arrival) return;

    Record().StartTime = *arrival;
    const float amount = std::min(_currentLoad, replay.Quantity);
    const std::int64_t duration = TimeForRefillAtAircraft(amount);
    std::int64_t end = std::max(std::min(*arrival + duration, AbortRefillTime()), *arrival);
    const float fraction = ShareDone(std::min(end, replay.Now), *arrival, duration);
    Record().Percentage.SetValue(amount / replay.Quantity * fraction);
    _currentLoad -= amount * fraction;
    if (!SimulateEndAtRamp(replay, end, fraction)) return;

    SetServing(false);
    if (_currentLoad > 0) {
        const auto atFactory = SimulateGoBackToServiceBuilding(replay.Now, end);
        if (!atFactory) return;
        _currentLoad += RefillVehicle(-_currentLoad);
        end = *atFactory;
        SetPositionInSimulation(end, _actionPoint->Position(), _actionPoint->Rotation());
    }
    SimulateGoBackToParkingPosition(replay.Now, end);
}

void EngineChristmasCart::SimulationSantaWaitForAircraftDisembarkationAndThenGoToRamp() {
    SetRotation(RotationAtServiceBuilding());
    WaitForAircraftDisembarkationAndThenGoToRamp();
}

void EngineChristmasCart::AbortVehicleRefill(std::int64_t time, std::string_view failureReason) {
    EndService(time, failureReason, false);
    if (!HasQueuedAircraft()) return EmptyVehicleAndGoBackToVehicleDepot(time);
    if (Status().Value() < VehicleStatus::Waiting) {
        DefineAndSetServiceBuildingAsDestination();
        return SetServing(true);
    }
    if (_currentLoad >= static_cast<float>(CurrentAircraftValue()->GiftCount()))
        return SimulationSantaWaitForAircraftDisembarkationAndThenGoToRamp();
    SetStatus(VehicleStatus::GoingToServiceBuilding);
}

void EngineChristmasCart::EmptyVehicleAndGoBackToVehicleDepot(std::int64_t time) {
    StopServing(time);
    if (_currentLoad > 0) _currentLoad += RefillVehicle(-_currentLoad);
    GoBackToVehicleDepot();
}

}  // namespace paxhaven
