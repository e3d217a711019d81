/*
 * Works out where a gift cart stands at the replay's present, and what it has done by then, from a
 * start time and the saved flight state. A Santa cart is taken to its action point and on through
 * its refill. An Elvish cart is driven to the ramp, where its collecting is replayed once the end
 * of parking is known, or left to the running game if the simulation stops first. After an aborted
 * refill, the queue, the status and the load decide where the cart goes next.
 */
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
    // The later of the two times counts: a start of 100 with a saved 140 gives 140, and a saved 0
    // leaves 100.
    _lastAircraft->GiftsProcessStartTime = realStart;
    // The start still lies ahead of the replay's present, so there is no drive to simulate yet.
    if (replay.Now < realStart) return SetupVehicleAsWaitingForWaitingPointToBeFreed();
    if (_currentTask == ChristmasCartTask::Elvish) return SimulationElvishAfterStart(replay, start);
    if (const auto arrival = SimulateGoToActionPoint(replay.Now, realStart)) SimulateVehicleRefill(replay, *arrival);
}

void EngineChristmasCart::SimulationElvishAfterStart(const Replay& replay, std::int64_t start) {
    SetRampAsDestination();
    const auto arrival = SimulateDrive(replay.Now, start, VehicleStatus::GoingToRamp);
    // Without an arrival time the cart is still on its way, and nothing at the ramp can be
    // replayed.
    if (!arrival) return;
    Record().StartTime = *arrival;
    SetStatus(VehicleStatus::ActionAtRamp);
    // Zero stands for an end of parking that is not known yet, so it must not set off the refill.
    const auto parked = CurrentAircraftValue()->EndOfParking().Where([](std::int64_t time) { return time != 0; });
    // Whichever comes first, the parking time or the end of the simulation, runs the callback, and
    // Take(1) keeps the other from running it again. The callback may run after this method has
    // returned, so it captures `replay` and `arrival` by value.
    _endOfParkingDisposable = Merge(parked.AsUnit(), LightSimulation::SimulationIsRunning().WhereFalse().AsUnit())
                                  .Take(1)
                                  .Subscribe([=, this] {
                                      if (LightSimulation::SimulationIsRunning().Value())
                                          return SimulateRefillAtRampAndEmptyAtServiceBuilding(replay, *arrival);
                                      // The game takes over at the hook point, where the cart waits for the aircraft.
                                      PlaceAtRamp(*arrival);
                                  });
}

std::int64_t EngineChristmasCart::EarliestStartAtRamp(std::int64_t arrival) const {
    // A cart that arrives at 500 for an aircraft parked at 530 starts at 530. An unknown end of
    // parking is 0 and leaves the arrival.
    return std::max(arrival, CurrentAircraftValue()->EndOfParking().Value());
}

float EngineChristmasCart::GetSimulationAlreadyGivenQuantity(const CurrentFlightStateRow& row) const {
    // One saved figure serves both directions, so this gives the same answer as
    // GetSimulationAlreadyWithdrawnQuantity.
    return row.GiftsWithdrawn;
}

void EngineChristmasCart::HandToBuilding(float amount) const {
    Factory().IncreaseGifts(amount);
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
    // Relies on the order of the VehicleStatus values: those before Waiting set the factory as
    // destination anew.
    if (Status().Value() < VehicleStatus::Waiting) {
        DefineAndSetServiceBuildingAsDestination();
        return SetServing(true);
    }
    // What is on board may cover the next aircraft: 10 for 8 gifts can go to the ramp, while 6
    // sends the cart back to the factory.
    if (_currentLoad >= static_cast<float>(CurrentAircraftValue()->GiftCount()))
        return SimulationWaitForAircraftDisembarkationAndThenGoToRamp();
    SetStatus(VehicleStatus::GoingToServiceBuilding);
}

}  // namespace paxhaven
