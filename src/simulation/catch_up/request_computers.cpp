/*
 * Replays the service requests of airliners during a catch-up. Init must set the shared clocks
 * first. A service method wraps its arguments in a Request, brings stocks and orders up to the
 * time of the request where the service has them, and picks the vehicle with the least rank. The
 * vehicle then serves at once or when it is freed, and a request that finds no building, vehicle
 * or room tags the aircraft with a reason.
 */
#include "simulation/catch_up/request_computers.h"

#include "airlines/flights/commercial_flight.h"
#include "app/config/aircraft/aircraft_model.h"
#include "engine/core/statics.h"
#include "engine/reactive/combine.h"
#include "foundation/constants/service_ids.h"
#include "save/rows/flight_rows.h"
#include "save/tables/date_table.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/core/simulation_engine_info.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/orders/player_order_data.h"
#include "simulation/vehicles/engine_luggage_cart.h"
#include "simulation/vehicles/engine_ramp_vehicles.h"
#include "simulation/vehicles/engine_service_vehicle.h"

namespace paxhaven {
namespace {

using Airliner = Ptr<CommercialEngineAircraft>;
using Truck = Ptr<EngineServiceVehicle>;
using Reason = AircraftPopupStatus;

/// Game times.
struct Clocks {
    // Production and cleaning have been run up to these times, which only move forward between
    // calls to Init.
    std::int64_t lastMealsRequest = 0, lastAutoCleanRequest = 0;
    // Init sets these only for a pending order, and they are read only while there is one.
    std::int64_t fuelOrderCompleted = 0, garbageOrderCompleted = 0;
};
Static<Clocks> clocks;

// Waiting callbacks keep a copy, so a request outlives the call that made it. `now` is the time
// the replay has reached, and `time` is when the service is wanted.
struct Request {
    std::int64_t now;
    Airliner aircraft;
    std::int64_t time;
    std::string serviceId;

    void Fail(const char* reason) const { aircraft->TagVehicleFailure({serviceId, reason}); }
    /// False, and it has failed, without any building.
    bool Require(const auto& buildings) const {
        if (buildings.IsEmpty()) Fail(Reason::NoEquipment);
        return !buildings.IsEmpty();
    }
    std::int64_t FreeTime(const EngineVehicle& vehicle) const { return vehicle.FirstAvailability(time, *aircraft); }
    CurrentFlightStateRow SavedState() const { return LightSimulation::CurrentFlightState(*aircraft->GetFlight()); }
};

/// The first with the least rank, of those that can begin in time; empty when none can.
template <class Rank>
Truck ChooseTruck(const Request& request, VehicleType type, Rank rank) {
    std::vector<Truck> trucks = SimulationEngine::GetServiceVehicles(type);
    std::erase_if(trucks, [&](const Truck& truck) {
        return !truck->VehicleIsAvailableForSimulation(*request.aircraft, request.time,
                                                       request.aircraft->ServicesEndTime());
    });
    // The minimum of an empty range is undefined, hence the check before it.
    return trucks.empty() ? nullptr : std::ranges::min(trucks, {}, [&](const Truck& truck) { return rank(*truck); });
}

// Pairs compare from the left: the earliest free vehicle wins, and the number of waiting aircraft
// only breaks ties. (500, 2) comes before (600, 0).
std::pair<std::int64_t, int> Readiness(const EngineVehicle& vehicle) {
    return {vehicle.TheoreticalNextTimeItIsAvailable, vehicle.SimulationSubscribedAircraftCount};
}

template <class Vehicle>
Ptr<Vehicle> FirstFreeBefore(std::int64_t deadline, std::vector<Ptr<Vehicle>> vehicles) {
    // A vehicle that becomes free exactly at the deadline is already too late.
    std::erase_if(vehicles, [&](const auto& vehicle) { return vehicle->TheoreticalNextTimeItIsAvailable >= deadline; });
    return vehicles.empty() ? nullptr
                            : std::ranges::min(vehicles, {}, [](const auto& each) { return Readiness(*each); });
}

/// Serves at once, or when the vehicle has become free.
void WhenFree(EngineVehicle& vehicle, const Request& request, const Action& serve) {
    if (!vehicle.ServingAircraft().Value()) return serve();
    // The count feeds the ranks, so later requests lean towards vehicles with fewer aircraft
    // waiting.
    ++vehicle.SimulationSubscribedAircraftCount;
    // One that waits in front of this request may take the vehicle first.
    const auto freed = vehicle.ServingAircraft().Where([&vehicle] { return !vehicle.ServingAircraft().Value(); });
    // Whichever comes first settles the request, the vehicle being freed or the end of the
    // simulation. Taking one event keeps it from being served twice.
    Merge(freed.AsUnit(), LightSimulation::ObserveEnd())
        .Take(1)
        .Subscribe([&vehicle, request, serve] {
            // During the replay the vehicle serves now and the wait is uncounted. Once the replay
            // is over, the aircraft joins the vehicle's ordinary queue instead, unless its status
            // is already past boarding.
            if (LightSimulation::SimulationIsRunning().Value()) {
                --vehicle.SimulationSubscribedAircraftCount;
                serve();
            } else if (request.aircraft->Status().Value() <= AircraftStatus::Boarding) {
                vehicle.EnqueueAircraft(request.now, request.aircraft);
            }
        })
        .AddTo(vehicle.EnqueueDisposable);
}

void Serve(const Truck& truck, const Request& request, int quantity) {
    if (!truck) return request.Fail(Reason::NoTruck);
    // The start is fixed before any wait and kept for the callback. A request at 900 for a truck
    // free at 1000 starts at 1000.
    const std::int64_t start = std::max(request.time, request.FreeTime(*truck));
    WhenFree(*truck, request, [&truck = *truck, request, start, quantity] {
        truck.LightSimulate(request.now, start, request.aircraft, quantity);
    });
}

float SupplyOf(const EngineServiceVehicle& truck) {
    return truck.AssociatedServiceEquipment()->SupplyBuildingsValue();
}

/// False when the aircraft needs one and none is free in time.
bool CallBeltLoader(const Request& request) {
    if (!request.aircraft->GetAircraftModel().NeedsBeltLoader()) return true;
    const auto loader =
        FirstFreeBefore(request.aircraft->ServicesEndTime(), SimulationEngine::GetAllUsableBeltLoaders());
    if (!loader) return false;
    const std::int64_t start = std::max(request.time, loader->TheoreticalNextTimeItIsAvailable);
    // A loader that starts later or is still serving gets the aircraft in its queue. Otherwise the
    // call is simulated right away.
    if (request.now < start || loader->ServingAircraft().Value()) {
        loader->SimulationEnqueueAircraft(start, request.aircraft, std::nullopt);
    } else {
        loader->LightSimulateCall(request.now, start, request.aircraft);
    }
    return true;
}

}  // namespace

// Production spans start at the saved date. Without this call, the first one would start at
// whatever the clocks last held.
void RequestComputers::Init(std::int64_t gameSavedDate) {
    const auto gameTimeOf = [=](std::int64_t deliveryTime) {
        // The delay counts real seconds from the save and is scaled to game time: a delivery 60
        // seconds after it at speed 2 lands 120 game seconds after the saved date. A delivery
        // before the save gives a negative delay, which the simulation limit bounds.
        const std::int64_t delay = std::max(deliveryTime - Saved<DateTable>().IrlSavedDate(),
                                            -GameEngine::SimulationEngineConfig().SimulationDurationLimit());
        return gameSavedDate + delay * GameEngine::Speed();
    };
    using Orders = PlayerOrderData;
    *clocks = {.lastMealsRequest = gameSavedDate, .lastAutoCleanRequest = gameSavedDate};
    if (!Orders::FuelIsNullEmpty())
        clocks->fuelOrderCompleted = gameTimeOf(Orders::CurrentFuelOrder().Value()->DeliveryTime());
    if (!Orders::GarbageCleanIsNullEmpty())
        clocks->garbageOrderCompleted = gameTimeOf(Orders::CurrentGarbageCleanOrder().Value()->DeliveryTime());
}

void FuelRequestComputer::LightSimulateFuelService(std::int64_t now, const Airliner& aircraft,
                                                   std::int64_t requestTime) {
    const Request request{now, aircraft, requestTime, ServiceIds::FuelServiceId};
    if (!request.Require(SimulationEngine::Data().EngineFuelStations)) return;
    // An order due by the request is delivered before the trucks are ranked, as the rank reads the
    // supply of their buildings.
    if (!PlayerOrderData::FuelIsNullEmpty() && requestTime >= clocks->fuelOrderCompleted)
        PlayerOrderData::DeliverFuelOrder(clocks->fuelOrderCompleted, true);
    // The number of waiting aircraft leads here, ahead of the free time: a truck with none waiting
    // and free at 700 beats one with one waiting and free at 600. Supply is negated because the
    // least rank wins.
    const Truck truck = ChooseTruck(request, VehicleType::FuelTruck, [&](const EngineServiceVehicle& each) {
        return std::tuple(each.SimulationSubscribedAircraftCount, request.FreeTime(each), -SupplyOf(each));
    });
    // Without a truck, fuel withdrawn before the save still counts: 300 of 1200 sets 0.25, and no
    // failure is tagged. With nothing withdrawn, Serve tags the failure.
    if (const float withdrawn = request.SavedState().FuelWithdrawn; !truck && withdrawn > 0)
        return aircraft->RefuelPercentage.SetValue(withdrawn / static_cast<float>(aircraft->FuelNeeded()));
    Serve(truck, request, aircraft->FuelNeeded());
}

// The exchange hands over the old time and stores the new one, so no span is produced twice. After
// 100, a request at 160 refills for 100 to 160, and a later one at 130 does nothing.
void MealsRequestComputer::ProduceUntil(std::int64_t time) {
    if (time > clocks->lastMealsRequest)
        SimulationEngine::RefillCateringBuildings(std::exchange(clocks->lastMealsRequest, time), time);
}

void MealsRequestComputer::LightSimulateCateringService(std::int64_t now, const Airliner& aircraft,
                                                        std::int64_t requestTime) {
    const Request request{now, aircraft, requestTime, ServiceIds::CateringServiceId};
    if (!request.Require(SimulationEngine::Data().EngineCateringBuildings)) return;
    // Meals up to the request are made first, so that the supply in the rank includes them.
    ProduceUntil(requestTime);
    const Truck truck = ChooseTruck(request, VehicleType::CateringTruck, [&](const EngineServiceVehicle& each) {
        return std::tuple(request.FreeTime(each), each.SimulationSubscribedAircraftCount, -SupplyOf(each));
    });
    Serve(truck, request, aircraft->CateringNeeded());
}

void InspectionRequestComputer::LightSimulateInspectionService(std::int64_t now, const Airliner& aircraft,
                                                               std::int64_t requestTime) {
    const Request request{now, aircraft, requestTime, ServiceIds::InspectionServiceId};
    if (!request.Require(SimulationEngine::Data().EngineInspectionBuildings)) return;
    // Supply plays no part for inspection cars, only the free time and then the number waiting.
    const Truck car = ChooseTruck(request, VehicleType::InspectionCar, [&](const EngineServiceVehicle& each) {
        return std::pair(request.FreeTime(each), each.SimulationSubscribedAircraftCount);
    });
    Serve(car, request, aircraft->GetAircraftModel().AircraftType()->InspectionDataAmount());
}

// It advances its clock as ProduceUntil does, but empties buildings over the span instead of
// filling them.
void CabinCleaningRequestComputer::AutoCleanUntil(std::int64_t time) {
    if (time > clocks->lastAutoCleanRequest)
        SimulationEngine::EmptyCabinCleaningBuildings(std::exchange(clocks->lastAutoCleanRequest, time), time);
}

void CabinCleaningRequestComputer::LightSimulateCabinCleaningService(std::int64_t now, const Airliner& aircraft,
                                                                     std::int64_t requestTime) {
    const Request request{now, aircraft, requestTime, ServiceIds::CabinCleaningServiceId};
    const auto& buildings = SimulationEngine::Data().EngineCabinCleaningBuildings;
    if (!request.Require(buildings)) return;
    // Automatic cleaning and a due order come before the room is measured, since both can make
    // room for this garbage.
    AutoCleanUntil(requestTime);
    if (!PlayerOrderData::GarbageCleanIsNullEmpty() && requestTime >= clocks->garbageOrderCompleted)
        PlayerOrderData::DeliverGarbageCleanOrder(true);

    float room = 0;
    for (const auto& building : buildings) room += building->AvailableRoom(GameEngine::GetTime());
    // Garbage handed over before the save needs no room again: 80 with 30 already given needs 50.
    // The room is that of all buildings together.
    const int garbage = aircraft->GarbageCount() - RoundToInt(request.SavedState().GarbageGivenToBuilding);
    if (room < static_cast<float>(garbage)) return request.Fail(Reason::TooMuchGarbage);

    // Between trucks equal in free time and waiting aircraft, the one whose building has the most
    // room wins. Each truck must belong to a cabin cleaning building, as the cast is used
    // unchecked.
    const Truck truck = ChooseTruck(request, VehicleType::CabinCleaningTruck, [&](const EngineServiceVehicle& each) {
        const auto building = each.AssociatedServiceEquipment().As<EngineCabinCleaningBuilding>();
        return std::tuple(request.FreeTime(each), each.SimulationSubscribedAircraftCount,
                          -building->AvailableRoom(requestTime));
    });
    Serve(truck, request, aircraft->GarbageCount());
}

void GiftsRequestComputer::LightSimulateChristmasService(std::int64_t now, const Airliner& aircraft,
                                                         std::int64_t requestTime) {
    const Request request{now, aircraft, requestTime, aircraft->GetChristmasServiceId()};
    if (!request.Require(SimulationEngine::Data().EngineChristmasFactories)) return;
    const Truck cart = ChooseTruck(request, VehicleType::ChristmasCart, Readiness);
    if (!cart) return request.Fail(Reason::NoTruck);
    WhenFree(*cart, request, [&cart = *cart, request] {
        // Unlike in Serve, the start is worked out when the cart is really free, so it takes in
        // changes to its schedule during the wait.
        const std::int64_t start = std::max(request.time, cart.TheoreticalNextTimeItIsAvailable);
        cart.LightSimulate(request.now, start, request.aircraft, request.aircraft->GiftCount());
    });
}

void LuggageRequestComputer::LightSimulateLuggageService(std::int64_t now, const Airliner& aircraft,
                                                         std::int64_t requestTime) {
    const Request request{now, aircraft, requestTime, ServiceIds::LuggageServiceId};
    // A start time of 0 means that unloading has not begun, so one method handles both halves of
    // the service.
    const auto task = aircraft->LuggageUnloadServiceStartTime == 0 ? LuggageCartTask::Unload : LuggageCartTask::Load;
    const auto cart = FirstFreeBefore(aircraft->ServicesEndTime(), SimulationEngine::GetAllUsableLuggageCarts());
    // The cart is checked first, so that no belt loader is called for an aircraft without a cart.
    if (!cart || !CallBeltLoader(request)) {
        // A failed unloading is also recorded on the flight, while a failed loading only tags the
        // aircraft.
        if (task == LuggageCartTask::Unload)
            aircraft->Flight()->SetLuggageUnloadState(CommercialFlight::LuggageUnloadStatus::Failed);
        return request.Fail(Reason::NoTruck);
    }
    WhenFree(*cart, request, [&cart = *cart, request, task] {
        // As with gifts, the start is read after the wait, from the cart's updated schedule.
        const std::int64_t start = std::max(request.time, cart.TheoreticalNextTimeItIsAvailable);
        cart.LightSimulate(request.now, start, request.aircraft, request.aircraft->LuggageCount(), task);
    });
    // Its unloading is left to the frames, and so is the call for its loading.
    if (aircraft->LuggageUnloadServiceStartTime == 0) aircraft->SetupLuggageLoad(*cart);
}

}  // namespace paxhaven
