/*
 * Keeps the lists of simulated buildings in step by passing both adding and removing through one
 * template, which applies the same change to the typed lists, the seats and the general list. The
 * general list changes last and is also what tells whether a building is already registered.
 */
#include "simulation/core/simulation_engine_data.h"

#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_baggage_carousel.h"
#include "simulation/equipment/engine_buildings.h"
#include "simulation/equipment/engine_desks.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/equipment/engine_pax_services.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/equipment/engine_vehicle_depot.h"

namespace paxhaven {

template <class Change>
void SimulationEngineData::ChangeListsOf(const Ptr<EngineBuildable>& buildable, Change change) {
    // Deduces the kind from the element type of each list, so a typed list has to be named below
    // to be both filled and emptied. The cast gives null for a building of another kind, and that
    // list is left alone.
    const auto changeIfOfKind = [&]<class Kind>(ReactiveCollection<Ptr<Kind>>& list) {
        if (const Ptr<Kind> twin = buildable.As<Kind>()) change(list, twin);
    };
    [&](auto&... lists) { (changeIfOfKind(lists), ...); }(
        EngineAdministrativeBuildings, EngineATCList, EngineBaggageCarousels, EngineBoardingDesks,
        EngineCabinCleaningBuildings, EngineCateringBuildings, EngineCheckInDesks, EngineChristmasFactories,
        EngineFuelDepots, EngineFuelStations, EngineGeneralAviationRamps, EngineInspectionBuildings, EnginePAXServices,
        EnginePlaneHangars, EnginePoliceControls, EngineRamps, EngineRunways, EngineSeatPackages, EngineSecurityGates,
        EngineShops, EngineTaxiways, EngineVehicleDepots, EngineWorksites);
    if (const auto seats = buildable.As<EngineSeatPackage>()) {
        for (const auto& seat : seats->EngineWaitingPoints()) change(EngineWaitingPoints, seat);
    }
    change(EngineBuildables, buildable);
}

void SimulationEngineData::AddNewEngineBuildable(const Ptr<EngineBuildable>& buildable) {
    // The general list stands for the others here, so a building that is already known causes no
    // change anywhere.
    if (!EngineBuildables.Contains(buildable))
        ChangeListsOf(buildable, [](auto& list, const auto& item) { list.Add(item); });
}

// Taking the pointer by value keeps the building alive even if the caller passes an element of a
// list that is changed here.
void SimulationEngineData::RemoveEquipment(Ptr<EngineBuildable> buildable) {
    if (const auto seats = buildable.As<EngineSeatPackage>()) {
        for (const auto& seat : seats->EngineWaitingPoints()) SimulationEngine::FreeSeat(*seat);
    }
    ChangeListsOf(buildable, [](auto& list, const auto& item) { list.Remove(item); });
}

}  // namespace paxhaven
