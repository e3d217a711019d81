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
    if (_currentTask == ChristmasCartTask::Elvish) return SimulationElvishAfterStart(replay, start);
    if (const auto arrival = SimulateGoToActionPoint(replay.Now, realStart)) SimulateVehicleRefill(replay, *arrival);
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

float EngineChristmasCart::GetSimulationAlreadyWithdrawnQuantity(const CurrentFlightStateRow& row) const {
    // What was taken before the save has left the factory already.
    return row.GiftsWithdrawn;
}

void EngineChristmasCart::SimulationWaitForAircraftDisembarkationAndThenGoToRamp() {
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
        return SimulationWaitForAircraftDisembarkationAndThenGoToRamp();
    SetStatus(VehicleStatus::GoingToServiceBuilding);
}

}  // namespace paxhaven
