/*
 * Replays a cart's whole task up to `now` in one call, where the frames would take it step by
 * step. Unloading goes from the aircraft to a carousel and then home; loading goes from under the
 * airport to the aircraft and then home. Each step takes the time at which the one before it ended
 * and works out its own end. The first step that is not over at `now` leaves the cart with a
 * matching status, place and load, and the replay stops there. Deadlines come from
 * AbortRefillTime, and the belt loader and the carousel are moved along with the cart.
 */
#include "airlines/flights/commercial_flight.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_baggage_carousel.h"
#include "simulation/vehicles/engine_luggage_cart.h"
#include "simulation/vehicles/engine_ramp_vehicles.h"

namespace paxhaven {
namespace {

/// Of those that are free by `now`, the one that became free first.
Ptr<EngineBaggageCarousel> FirstFreeCarousel(std::int64_t now) {
    Ptr<EngineBaggageCarousel> first;
    for (const Ptr<EngineBaggageCarousel>& carousel : SimulationEngineData::Instance().EngineBaggageCarousels) {
        if (carousel->Closed.Value() || carousel->NextTimeItIsAvailable > now) continue;
        // The strict comparison keeps the earlier one in the list when two became free at the same
        // time. The result is null when each is closed or still taken.
        if (!first || carousel->NextTimeItIsAvailable < first->NextTimeItIsAvailable) first = carousel;
    }
    return first;
}

}  // namespace

// The aircraft is booked and the cart marked as serving even when the request lies after `now`, so
// the cart counts as taken until the frames start it.
void EngineLuggageCart::LightSimulate(std::int64_t now, std::int64_t requestTime, const Ptr<IEngineAircraft>& aircraft,
                                      int quantity, LuggageCartTask task) {
    _currentLoad = 0;
    SimulationEnqueueAircraft(requestTime, aircraft, SimulationReservationReason::LuggageCart);
    SetServing(true);
    // Until it has begun, the start times stay as they are: the frames tell the task by them.
    if (now < requestTime) return;
    _currentTask = task;
    OnArrivedAtRamp(requestTime);
    if (IsUnloading()) {
        SimulationAfterStartUnload(now, requestTime, static_cast<float>(quantity));
    } else {
        SimulationAfterStartLoad(now, requestTime, static_cast<float>(quantity));
    }
}

// Nothing is returned while the cart is driving, waiting for the belt loader or working; its state
// then already fits `now`, and the caller must not move it on.
std::optional<std::int64_t> EngineLuggageCart::SimulateWorkAtRamp(std::int64_t now, std::int64_t start,
                                                                  float quantity) {
    SetRampAsDestination();
    const auto arrival = SimulateDrive(now, start, VehicleStatus::GoingToRamp);
    if (!arrival) return std::nullopt;
    OnArrivedAtRamp(*arrival);

    CommercialEngineAircraft& aircraft = *CommercialAircraft();
    const Ptr<EngineBeltLoader> loader = aircraft.BeltLoader.Lock();
    if (NeedsBeltLoader() && (!loader || now < loader->ArrivalAtRampTime)) {
        SetStatus(VehicleStatus::Waiting);
        PlaceAtRamp(now);
        return std::nullopt;
    }
    // Work needs both vehicles: a cart there at 100 and a loader there at 130 begin at 130.
    const std::int64_t begin = loader ? std::max(*arrival, loader->ArrivalAtRampTime) : *arrival;
    // At least 1, so that work on an empty load still has a length to take a share of.
    const std::int64_t duration = std::max<std::int64_t>(TimeAtRate(quantity, FlowSpeedAtRamp()), 1);
    // The deadline cuts the work short, but never to before it began. With a begin of 130 and a
    // duration of 60, a deadline of 170 gives 170, and a deadline of 120 gives 130.
    const std::int64_t end = std::max(std::min(begin + duration, AbortRefillTime()), begin);
    (IsUnloading() ? aircraft.LuggageUnloadServiceEndTime : aircraft.LuggageLoadServiceEndTime) = end;
    // The share is of the full duration, not of the shortened one. Work cut at 170 in the example
    // above has done 40 of 60, and a share below 1 at the end is how the cut is recognised further
    // down.
    const float share = ShareDone(std::min(now, end), begin, duration);
    AircraftPercentage().SetValue(share);
    // Unloading fills the cart up from nothing. Loading empties it of what it took on under the
    // airport, so _currentLoad must hold that amount before this line.
    _currentLoad = IsUnloading() ? share * quantity : (1 - share) * _currentLoad;

    PlaceAtRamp(std::min(now, end));
    if (now < end) {
        SetStatus(VehicleStatus::ActionAtRamp);
        if (loader) loader->StartActionAtRamp();
        return std::nullopt;
    }
    if (share < 1) TagAircraftLeft();
    EarnMoney(end);
    if (loader) loader->LightSimulateLeave(now, end);
    return end;
}

void EngineLuggageCart::SimulationAfterStartUnload(std::int64_t now, std::int64_t start, float quantity) {
    _currentCarousel.reset();
    const auto end = SimulateWorkAtRamp(now, start, quantity);
    if (!end) return CommercialAircraft()->SetupLuggageLoad(*this);
    // The loading is requested from the end of the unloading, not from `now`, so that it gets the
    // time that has passed since. The aircraft must still be the cart's current one here.
    LightSimulation::RequestLuggageLoad(*end, CommercialAircraft());
    SetUnderAirportAsDestination();
    if (const auto arrival = SimulateDrive(now, *end, VehicleStatus::GoingToServiceBuilding))
        SimulateUnloadUnderAirport(now, *arrival);
}

// Ends in one of three ways: waiting for a carousel, giving up at the deadline, or handing the
// bags over in part or in full.
void EngineLuggageCart::SimulateUnloadUnderAirport(std::int64_t now, std::int64_t arrival) {
    const Ptr<EngineBaggageCarousel> carousel = FirstFreeCarousel(now);
    if (!carousel && now < AbortRefillTime()) {
        _waitingForCarousel.SetValue(true);
        return StayUnderAirport(now);
    }
    if (!carousel) {
        CommercialAircraft()->Flight()->SetLuggageUnloadState(CommercialFlight::LuggageUnloadStatus::Failed);
        _currentLoad = 0;
        SetPositionInSimulation(arrival, _destination);
        // The cart gave up at the deadline, or on arrival if it came later than that, so its way
        // home starts then.
        return SimulateGoBackToVehicleDepot(now, std::max(arrival, AbortRefillTime()));
    }

    TakeCarousel(carousel);
    const std::int64_t start = std::max(arrival, carousel->NextTimeItIsAvailable);
    const std::int64_t duration = TimeAtRate(_currentLoad, FlowSpeedUnderAirport());
    const std::int64_t end = start + duration;
    // One past `now` makes FirstFreeCarousel pass over it for another cart replayed up to the same
    // moment.
    carousel->NextTimeItIsAvailable = now + 1;
    TheoreticalNextTimeItIsAvailable = end;
    // Only whole bags change hands. A load of 39.6 counts as 40; at a share of 0.51 that is 20.4,
    // so 20 go to the carousel and 20 stay on the cart.
    const auto brought = static_cast<float>(RoundHalfToEven(_currentLoad));
    const int unloaded = FloorToInt(brought * ShareDone(now, start, duration));
    _currentLoad = brought - static_cast<float>(unloaded);
    carousel->AddBagsInStock(unloaded);
    carousel->LightSimulateTransfer(start, now);
    LightSimulation::CollectLuggage(start, *CommercialAircraft());
    if (now < end) return StayUnderAirport(now);

    carousel->EndLoading(end);
    _currentCarousel.reset();
    SetPositionInSimulation(end, _destination);
    SimulateGoBackToVehicleDepot(now, end);
}

// The belt loader, if there is one, is let go on both ways out: here when the time is up,
// otherwise by SimulateWorkAtRamp.
void EngineLuggageCart::SimulationAfterStartLoad(std::int64_t now, std::int64_t start, float quantity) {
    SetUnderAirportAsDestination();
    const auto arrival = SimulateDrive(now, start, VehicleStatus::GoingToServiceBuilding);
    if (!arrival) return;

    const auto bags = static_cast<float>(CurrentAircraftValue()->LuggageCount());
    const std::int64_t duration = TimeAtRate(bags, FlowSpeedUnderAirport());
    const CheckInProgress checkIn = GetCheckInProgress();
    // The cart can't hold more than has been checked in: halfway through a quantity of 100 it
    // would have 50, but with 30 bags checked in it has 30.
    _currentLoad = std::min(ShareDone(now, *arrival, duration) * quantity, static_cast<float>(checkIn.Bags));
    const bool isLoaded = now >= *arrival + duration && _currentLoad >= bags && checkIn.IsComplete;
    if (!isLoaded && now < AbortRefillTime()) return StayUnderAirport(now);

    // A full cart leaves once the last passenger is through check-in, even if its own filling time
    // ended sooner. One that is not full gets here only after the deadline, so its `ready` always
    // takes the branch below that skips the aircraft.
    const std::int64_t ready =
        isLoaded ? std::max(*arrival + duration, checkIn.LastExitTime) : std::max(*arrival, AbortRefillTime());
    SetPositionInSimulation(ready, _destination);
    if (ready >= AbortRefillTime()) {
        if (const Ptr<EngineBeltLoader> loader = CommercialAircraft()->BeltLoader.Lock())
            loader->LightSimulateLeave(now, ready);
        SimulateGoBackToVehicleDepot(now, ready);
    } else if (const auto end = SimulateWorkAtRamp(now, ready, quantity)) {
        SimulateGoBackToVehicleDepot(now, *end);
    }
}

// The aircraft stays queued and the cart stays serving, so the work under the airport can go on
// from this state.
void EngineLuggageCart::StayUnderAirport(std::int64_t now) {
    SetStatus(VehicleStatus::ActionAtServiceBuilding);
    SetPositionInSimulation(now, _destination, Quaternion(1, 0, 0, 0));
}

void EngineLuggageCart::SimulateGoBackToVehicleDepot(std::int64_t now, std::int64_t start) {
    // The cart counts as available from the end of its work, not from its return to the parking
    // position.
    TheoreticalNextTimeItIsAvailable = start;
    DequeueAircraft();
    SimulateGoBackToParkingPosition(now, start);
    SetServing(false);
}

}  // namespace paxhaven
