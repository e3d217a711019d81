/*
 * Makes the passengers of the simulation and, separately, their views. CreateEnginePassenger only
 * returns the new passenger; once the caller has added it to the simulation's list, the
 * subscription made in OnCreate takes a view from the pool and binds it with Init.
 */
#include "airport/passengers/passenger_generator.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/flights/commercial_flight.h"
#include "airport/passengers/passenger.h"
#include "app/config/aircraft/service.h"
#include "app/config/passengers/passenger_info.h"
#include "engine/core/statics.h"
#include "engine/reflect/reflect.h"
#include "foundation/core/pools/scene_object_pooler.h"
#include "simulation/core/simulation_engine.h"

namespace paxhaven {

REFLECT(PassengerGenerator, _passengerInfo, _passengerTemplate);

namespace {

/// Counts on while the game runs, across airports and loads, so that no two passengers of a session share one.
Static<int> nextUniquePassengerId;

}  // namespace

Ptr<EnginePassenger> PassengerGenerator::CreateEnginePassenger(const EnginePassenger::Ticket& ticket) {
    PassengerGenerator& self = *Instance();
    CommercialFlight& flight = *ticket.Flight;
    // The flight is asked only if its contract includes the luggage service. The one answer goes
    // both to the passenger and to the flight's count, so the two agree.
    const bool hasLuggage = flight.GetContractInfo()->HasService(ServiceType::Luggage) &&
                            flight.ShouldGiveLuggageToPassenger(ticket.OnDeparture);
    const auto passenger = Make<EnginePassenger>(*self._passengerInfo, ticket, hasLuggage, (*nextUniquePassengerId)++);
    passenger->Prepare();
    flight.PassengerAdded(ticket.OnDeparture, hasLuggage);
    return passenger;
}

void PassengerGenerator::OnCreate() {
    BehaviourSingleton::OnCreate();
    // The base class may have ended this instance. Subscribing all the same would give each new
    // passenger a second view.
    if (!IsAlive()) return;
    SimulationEngine::EnginePassengers()
        .ObserveAdd()
        .Subscribe(
            [this](const CollectionItemEvent<Ptr<EnginePassenger>>& added) { PoolAndInitPassengerObject(added.Value); })
        .AddTo(this);
}

void PassengerGenerator::PoolAndInitPassengerObject(const Ptr<EnginePassenger>& passenger) const {
    SceneObjectPooler::Instance()->GetPooledObject(_passengerTemplate)->GetComponent<Passenger>()->Init(passenger);
}

}  // namespace paxhaven
