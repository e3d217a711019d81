/*
 * Works out how much of each service a flight needs, cancels a flight together with its
 * passengers, and sums the fuel for planned landings. Catering, luggage and gifts share one
 * lookup, which checks the kind of flight, finds the service and asks it for the aircraft model's
 * figure at the contract's recorded relationship. Fuel is asked of the commercial flight itself,
 * and garbage is read from the aircraft model. A light aircraft gets 0 from these questions, and a
 * flight of an unknown kind makes them throw.
 */
#include "simulation/utils/flight_extensions.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/scoring/flight_penalty_computer.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/aircraft/service.h"
#include "app/content/service_manager.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "foundation/constants/service_ids.h"
#include "liveops/event_passengers/event_passenger_manager.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_actions_manager.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/passengers/engine_passenger.h"
#include "simulation/passengers/pax_density_manager.h"
#include "simulation/runway/runway_reservation_manager.h"

namespace paxhaven {
namespace FlightExtensions {

namespace {

/// Empty for a light aircraft's flight. A flight of neither kind is a broken invariant, named by what was asked.
const CommercialFlight* CommercialOrLight(const IFlight& flight, std::string_view asked) {
    // The pointer form of dynamic_cast gives null on a mismatch, so the two kinds can be tried in
    // turn before the throw.
    if (const auto* commercial = dynamic_cast<const CommercialFlight*>(&flight)) return commercial;
    if (dynamic_cast<const GeneralAviationFlight*>(&flight)) return nullptr;
    throw InvalidOperationError(std::string(asked) + " - Unmanaged flight type");
}

// Zero has two meanings here: the flight is a light aircraft's, or the manager has no service of
// that id.
int ServiceRequirement(const IFlight& flight, std::string_view serviceId, std::string_view asked) {
    const CommercialFlight* commercial = CommercialOrLight(flight, asked);
    const Ref<Service> service = commercial ? ServiceManager::Instance()->Get(serviceId) : nullptr;
    if (!service) return 0;
    const auto contract = PlayerContractManager::Instance().GetContractSaveById(flight.GetContractId());
    // A service is looked up for a commercial flight only, so `commercial` cannot be null once
    // `service` has passed the test above.
    return service->GetServiceRequirement(*commercial->GetAircraftModel(), contract->PreviousRelationship());
}

}  // namespace

int ServiceRequirement(const IFlight& flight, std::string_view serviceId) {
    // The third argument selects the overload in the unnamed namespace. Its text opens the error
    // message if the flight is of neither kind.
    return ServiceRequirement(flight, serviceId, "Service needed");
}

int FuelNeeded(const IFlight& flight) {
    const CommercialFlight* commercial = CommercialOrLight(flight, "Fuel needed");
    return commercial ? commercial->GetServiceRequirement(ServiceIds::FuelServiceId) : 0;
}

int FuelNeeded(const AircraftModel& model, int relationship) {
    return ServiceManager::Instance()->Get(ServiceIds::FuelServiceId)->GetServiceRequirement(model, relationship);
}

int CateringNeeded(const IFlight& flight) {
    return ServiceRequirement(flight, ServiceIds::CateringServiceId, "Catering needed");
}

int LuggageCount(const IFlight& flight) {
    return ServiceRequirement(flight, ServiceIds::LuggageServiceId, "Luggage needed");
}

bool HasEventPassenger(const CommercialFlight& flight) {
    return EventPassengerManager::Instance().HasEventPassenger(flight);
}

int GiftCount(const IFlight& flight) {
    return ServiceRequirement(flight, ServiceIds::ChristmasServiceElvishId, "Gift needed");
}

int GarbageCount(const IFlight& flight) {
    // The cast only tells the kind of flight. The amount is the model's full capacity, whatever
    // the relationship.
    return CommercialOrLight(flight, "Garbage count") ? flight.Model().GarbageCapacity() : 0;
}

void CancelAndRemoveAssociatedPassengers(CommercialFlight& flight, std::optional<FlightCancelReason> penalizedFor) {
    Log::Info("Flight " + flight.FlightId() + " cancelled");
    // Raised before the calls below, so that whatever they reach already finds the flight
    // cancelled. EngineLuggageCart::ItIsTimeToAbort reads this flag too, and gives up whatever the
    // hour.
    flight.IsCancelled = true;
    RunwayReservationManager::Instance().CancelLanding(flight);
    // Without a reason, neither the penalty nor this update of the relationship takes place.
    if (penalizedFor) {
        FlightPenaltyComputer::Instance()->ProcessPenaltyForCancelledFlight(flight, *penalizedFor);
        PlayerAirlineManager::Instance()->UpdateRelationshipIfNeeded(flight);
    }
    for (const Ptr<EnginePassenger>& passenger : SimulationEngine::EnginePassengers().ToList()) {
        // Compares addresses, so a passenger matches only if it holds this very flight object.
        if (passenger->Flight.get() != &flight) continue;
        // The equipment is given up before the passenger is destroyed, so that nothing stays taken
        // by someone who is gone.
        passenger->ClearCurrentlyUsedEquipments(GameEngine::GetTime());
        passenger->DestroyPassenger(true);
    }
    // Each of them holds the flight: kept in its list, they would hold each other past the airport's end. A flight
    // that is planned again starts over with passengers of its own.
    flight.ClearValues();
    GameEngine::PAXDensityManager().RemovePaxDensity(flight);
    // Once its passengers have started coming there is no arrival left to take back, and nothing went wrong.
    if (GameEngine::ActionsManager().HasStartPassengersArrivalAction(flight))
        GameEngine::ActionsManager().RemoveStartPassengersArrivalAction(flight);
}

}  // namespace FlightExtensions

int GameEstimation::GetRequiredFuel(std::int64_t from, std::int64_t to) {
    int fuel = 0;
    for (const Ptr<IFlight>& each : SimulationEngineData::Instance().FlightList) {
        const Ptr<CommercialFlight> flight = each.As<CommercialFlight>();
        // The null test comes first because the rest dereferences `flight`. The window is half
        // open: with 100 and 200, a landing at 100 counts and one at 200 does not, so adjoining
        // windows never count a flight twice. A contract without the fuel service adds nothing,
        // whatever FuelNeeded would say.
        if (flight && flight->TheoreticalLandingStartTime >= from && flight->TheoreticalLandingStartTime < to &&
            flight->GetContractInfo()->HasService(ServiceType::Fuel))
            fuel += FlightExtensions::FuelNeeded(*flight);
    }
    return fuel;
}

}  // namespace paxhaven
