/*
 * Turns a flight into a simulated aircraft and puts a view of it in the scene. The two halves meet
 * only through the simulation's aircraft list: the static functions build an aircraft and add it,
 * and a subscription made at creation answers each addition with a view. An aircraft that other
 * code adds gets its view in the same way.
 */
#include "airport/aircraft/aircraft_generator.h"

#include "airlines/flights/commercial_flight.h"
#include "airport/aircraft/aircraft.h"
#include "engine/scene/scene.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/aircraft/general_aviation_engine_aircraft.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/simulation_engine.h"

namespace paxhaven {

REFLECT(AircraftGenerator, _aircraftParent, _inGameAircraft, _inGameAircraftGA);

Ptr<IEngineAircraft> AircraftGenerator::CreateEngineAircraft(const Ptr<IFlight>& flight) {
    if (const auto light = flight.As<GeneralAviationFlight>()) return Make<GeneralAviationEngineAircraft>(light);
    return Make<CommercialEngineAircraft>(flight.As<CommercialFlight>());
}

void AircraftGenerator::CreateAircraftAndStartFinalApproach(const Ptr<IFlight>& flight) {
    const Ptr<IEngineAircraft> aircraft = CreateEngineAircraft(flight);
    // This comes before the aircraft joins the list, since joining makes CreateView read its
    // position and rotation.
    aircraft->StartFinalApproach(GameEngine::GetTime());
    SimulationEngine::AddAircraft(aircraft);
}

void AircraftGenerator::OnCreate() {
    BehaviourSingleton::OnCreate();
    // An object that is no longer alive after the base call must not subscribe, or its handler
    // would add another view.
    if (!IsAlive()) return;
    SimulationEngine::EngineAircraftList()
        .ObserveAdd()
        .Subscribe([this](const CollectionItemEvent<Ptr<IEngineAircraft>>& added) { CreateView(added.Value); })
        .AddTo(this);
}

void AircraftGenerator::CreateView(const Ptr<IEngineAircraft>& twin) {
    const Ref<Aircraft> view =
        Instantiate(twin.Is<GeneralAviationEngineAircraft>() ? _inGameAircraftGA : _inGameAircraft, twin->Position(),
                    twin->Rotation(), _aircraftParent);
    view->Init(twin);
    view->GetSceneObject().SetActive(true);
}

}  // namespace paxhaven
