/*
 * Calls the service trucks for this airliner, both in the live game and when a replay catches up,
 * and works out what a save must record about them. Fuel, catering and the Santa gifts are asked
 * for together; luggage and the elvish gifts wait for the parking, and inspection and cabin
 * cleaning for the end of disembarkation. SimulationEngine picks the vehicle, and the share
 * properties and process start times link these calls to Save. The waits for fuel and for the
 * luggage unloading live in _disposables.
 */
#include "airlines/flights/commercial_flight.h"
#include "app/config/aircraft/aircraft_model.h"
#include "foundation/constants/service_ids.h"
#include "foundation/events/messenger_events.h"
#include "foundation/logging/logs.h"
#include "save/rows/flight_rows.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/catch_up/request_computers.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/orders/player_order_data.h"
#include "simulation/vehicles/engine_luggage_cart.h"
#include "simulation/vehicles/engine_ramp_vehicles.h"
#include "simulation/vehicles/engine_service_trucks.h"

namespace paxhaven {

namespace {

/// What the trucks of that kind that pass the test have aboard.
float LoadOf(VehicleType type, const Function<bool(const EngineServiceVehicle&)>& counts) {
    // Adds up loads over the vehicles of one kind; those that fail the test add 0, so no match
    // gives 0.
    float load = 0;
    for (const Ptr<EngineServiceVehicle>& truck : SimulationEngine::GetServiceVehicles(type))
        load += counts(*truck) ? truck->CurrentLoad() : 0;
    return load;
}

}  // namespace

// Whether the contract lists the service is passed along, so callers here ask without checking
// first. The final true lets the search start the vehicle's process itself; the callers that pass
// false do that on their own.
void CommercialEngineAircraft::AskFor(std::string_view serviceId, VehicleType type, std::int64_t currentDate) {
    SimulationEngine::FindVehicleForAircraftService(Self(), currentDate, ServiceContains(serviceId),
                                                    SimulationEngine::GetServiceVehicles(type), serviceId, true);
}

void CommercialEngineAircraft::AskForServices(std::int64_t currentDate) {
    TryToAskForFuel(currentDate);
    CateringProcessStartTime = currentDate;
    AskFor(ServiceIds::CateringServiceId, VehicleType::CateringTruck, currentDate);
    AskForChristmasService(ServiceIds::ChristmasServiceSantaId, currentDate);
}

void CommercialEngineAircraft::AskForServicesAtRamp(std::int64_t currentDate) {
    if (const Ptr<EngineLuggageCart> cart = CallLuggageCart(currentDate)) {
        SetupLuggageLoad(*cart);
    } else {
        // Without a cart, or without the belt loader that the model needs, there is no unloading
        // to wait for, so no loading is set up either.
        Flight()->SetLuggageUnloadState(CommercialFlight::LuggageUnloadStatus::Failed);
    }
    AskForChristmasService(ServiceIds::ChristmasServiceElvishId, currentDate);
}

// Runs when the last passenger has left. The reported duration is the one that PlanDisembarkation
// set, from the start to the last passenger's time.
void CommercialEngineAircraft::StartInspection(std::int64_t currentDate) {
    IEngineAircraft::StartInspection(currentDate);
    Messenger::Broadcast(MessengerEvents::DisembarkationDurationUpdated, *Flight(),
                         static_cast<float>(DisembarkationEndTime - DisembarkationStartTime));
    Messenger::Broadcast(MessengerEvents::PaxChangedStage, PaxStage::Disembarking, GetAircraftModel().Pax());
    AskFor(ServiceIds::InspectionServiceId, VehicleType::InspectionCar, currentDate);
    AskFor(ServiceIds::CabinCleaningServiceId, VehicleType::CabinCleaningTruck, currentDate);
}

// Checks the depots once. If one holds fuel, the truck is called now; if not, a single later call
// is set up for whichever comes first, fuel in a known depot or a delivered order.
void CommercialEngineAircraft::TryToAskForFuel(std::int64_t currentDate) {
    Observable<float> amounts = Observable<float>::Empty();
    bool hasFuel = false;
    for (const Ptr<EngineFuelDepot>& depot : SimulationEngine::Data().EngineFuelDepots) {
        hasFuel |= depot->CurrentFuel().Value() > 0;
        amounts = amounts.Merge(depot->CurrentFuel().Amount());
    }
    if (hasFuel) return AskForFuel(currentDate);
    Logs::Simulation.Write("No fuel available");
    // A depot that is built meanwhile is filled by an order too.
    const auto delivered = PlayerOrderData::CurrentFuelOrder()
                               .Select(&PlayerOrderData::FuelIsNullEmpty)
                               .DistinctUntilChanged()
                               .Skip(1)
                               .WhereTrue();
    // Either signal ends the wait. Take comes before the status test, so a first delivery that
    // arrives after boarding uses the wait up and calls no truck. The time is read when the signal
    // comes, as currentDate is long past by then. Skip above drops the state of the order at the
    // time of subscribing, so that an order that is empty already does not count as a delivery.
    amounts.Where([](float amount) { return amount > 0; })
        .AsUnit()
        .Merge(delivered.AsUnit())
        .Take(1)
        .Where([this] { return Status().Value() <= AircraftStatus::Boarding; })
        .Subscribe([this] { AskForFuel(GameEngine::GetTime()); })
        .AddTo(_disposables);
}

// The process start is stamped here and not in TryToAskForFuel, so time spent waiting for a
// delivery is not part of it.
void CommercialEngineAircraft::AskForFuel(std::int64_t currentDate) {
    RefuelProcessStartTime = currentDate;
    AskFor(ServiceIds::FuelServiceId, VehicleType::FuelTruck, currentDate);
}

void CommercialEngineAircraft::AskForChristmasService(std::string_view serviceId, std::int64_t currentDate) {
    // Callers try their own id at their own moment; this lets through just the one that the
    // contract resolves to.
    if (GetChristmasServiceId() != serviceId) return;
    GiftsProcessStartTime = currentDate;
    // A busy cart takes it on too, and starts its cycle again for the head of its queue.
    const Ptr<EngineServiceVehicle> cart = SimulationEngine::FindVehicleForAircraftService(
        Self(), currentDate, NeedsChristmasService(), SimulationEngine::GetServiceVehicles(VehicleType::ChristmasCart),
        serviceId, false);
    // The search was told not to start the cart, so it is queued and started by hand, in that
    // order: StartProcess needs this aircraft in the queue.
    if (!cart) return;
    cart->EnqueueAircraft(currentDate, Self());
    cart->StartProcess();
}

// Serves the unloading and, through SetupLuggageLoad, the loading. The cart is looked up without
// being started, because it may still turn out that no belt loader can come.
Ptr<EngineLuggageCart> CommercialEngineAircraft::CallLuggageCart(std::int64_t currentDate) {
    const auto find = [&](const auto& vehicles, bool beginProcess) {
        return SimulationEngine::FindVehicleForAircraftService(Self(), currentDate, NeedsLuggageService(), vehicles,
                                                               ServiceIds::LuggageServiceId, beginProcess);
    };
    const Ptr<EngineLuggageCart> cart = find(SimulationEngine::GetAllUsableLuggageCarts(), false);
    // The cart is tested first, so a belt loader, which the search starts at once, is not sent out
    // when there is no cart for it.
    if (!cart || (GetAircraftModel().NeedsBeltLoader() && !find(SimulationEngine::GetAllUsableBeltLoaders(), true)))
        return nullptr;
    cart->StartProcessWithTask(currentDate, Self());
    return cart;
}

// The cart may finish other flights too, hence the test on the flight id. Take(1) keeps it to one
// loading, and the cart called for it gets no follow-up of its own.
void CommercialEngineAircraft::SetupLuggageLoad(EngineLuggageCart& luggageCartUnload) {
    luggageCartUnload.UnloadAtRampFinishedSubject()
        .Where([this](const std::string& flightId) { return flightId == GetFlight()->FlightId(); })
        .Take(1)
        .Subscribe([this] { CallLuggageCart(GameEngine::GetTime()); })
        .AddTo(_disposables);
}

bool CommercialEngineAircraft::SimulateLandingOnRunway(std::int64_t saveTime, std::int64_t now) {
    // While the landing is still going on at `now`, the services are left alone, since
    // LandingEndTime is their starting point.
    if (IEngineAircraft::SimulateLandingOnRunway(saveTime, now)) return true;
    if (NeedsRefuel()) FuelRequestComputer::LightSimulateFuelService(now, Self(), LandingEndTime);
    if (NeedsCatering()) MealsRequestComputer::LightSimulateCateringService(now, Self(), LandingEndTime);
    if (ServiceContains(ServiceIds::ChristmasServiceSantaId))
        GiftsRequestComputer::LightSimulateChristmasService(now, Self(), LandingEndTime);
    return false;
}

bool CommercialEngineAircraft::LightSimulateParking(std::int64_t saveTime, std::int64_t now) {
    const bool isParking = IEngineAircraft::LightSimulateParking(saveTime, now);
    // An aircraft found parking needs its stair truck even if the planned request time is still
    // ahead, so the time is capped just before `now`. With now 1000 and a planned request at 1200,
    // the call is made for 999.
    if (isParking)
        LightSimulationCallStairTruckIfNeeded(now, std::min(StairTruckForDisembarkationRequestTime(), now - 1), true);
    if (ServiceContains(ServiceIds::ChristmasServiceElvishId))
        GiftsRequestComputer::LightSimulateChristmasService(now, Self(), LandingEndTime);
    return isParking;
}

// Records the net amounts taken from or given to the buildings, counting what is still in the
// trucks. With 1000 fuel needed, a share of 0.4 and 600 left in the truck, 400 + 600 = 1000 was
// withdrawn. For garbage the load is subtracted: 10 collected and still aboard gives 0 handed
// over.
CurrentFlightStateRow CommercialEngineAircraft::Save() const {
    const auto isServing = [this](const EngineServiceVehicle& truck) {
        return truck.CurrentAircraftValue().get() == this;
    };
    // The cast is unchecked, so this test may only be used with cabin cleaning trucks; the same
    // goes for hasCollected and Christmas carts.
    const auto hasCleaned = [this](const EngineServiceVehicle& truck) {
        return static_cast<const EngineCabinCleaningTruck&>(truck).LastAircraftId() == GetFlight()->FlightId();
    };
    const auto served = [](const ReactiveProperty<float>& share, int need) {
        return share.Value() * static_cast<float>(need);
    };
    const auto hasCollected = [this](const EngineServiceVehicle& cart) {
        return static_cast<const EngineChristmasCart&>(cart).LastAircraft().get() == this;
    };
    // Gifts for the aircraft have left the factory with the cart; those from it reach the factory once unloaded.
    const float giftsInCarts = GetChristmasServiceId() == ServiceIds::ChristmasServiceSantaId
                                   ? LoadOf(VehicleType::ChristmasCart, isServing)
                                   : -LoadOf(VehicleType::ChristmasCart, hasCollected);
    return {
        .FlightId = GetFlight()->FlightId(),
        .FuelProcessStartTime = RefuelProcessStartTime,
        .CateringProcessStartTime = CateringProcessStartTime,
        .ChristmasServiceProcessStartTime = GiftsProcessStartTime,
        .FuelWithdrawn = served(RefuelPercentage, FuelNeeded()) + LoadOf(VehicleType::FuelTruck, isServing),
        .MealsWithdrawn = served(CateringPercentage, CateringNeeded()) + LoadOf(VehicleType::CateringTruck, isServing),
        .GiftsWithdrawn = served(GiftsPercentage, GiftCount()) + giftsInCarts,
        .GarbageGivenToBuilding =
            served(CabinCleaningPercentage, GarbageCount()) - LoadOf(VehicleType::CabinCleaningTruck, hasCleaned)};
}

}  // namespace paxhaven
