#pragma once

#include "engine/core/ptr.h"
#include "engine/reactive/reactive_collection.h"
#include "foundation/core/singleton.h"

namespace paxhaven {

class EngineAdministrativeBuilding;
class EngineATC;
class EngineBaggageCarousel;
class EngineBoardingDesk;
class EngineCabinCleaningBuilding;
class EngineCateringBuilding;
class EngineCheckInDesk;
class EngineChristmasFactory;
class EngineFuelDepot;
class EngineFuelStation;
class EngineGeneralAviationRamp;
class EngineInspectionBuilding;
class EnginePAXService;
class EnginePlaneHangar;
class EnginePoliceControl;
class EnginePushbackTruck;
class EngineRamp;
class EngineRunway;
class EngineSeatPackage;
class EngineSecurityGate;
class EngineShop;
class EngineTaxiway;
class EngineVehicleDepot;
class EngineWorksite;
class EngineBuildable;
class EngineEntry;
class EnginePassenger;
class IEngineAircraft;
class IFlight;
struct EnginePassengerWaitingPoint;

/// Everything that takes part in the simulation of the loaded airport, in the order in which it joined.
class SimulationEngineData final : public Singleton<SimulationEngineData> {
public:
    /// These two keep EngineBuildables, the list of the twin's kind and the seats in step. Doing either twice is
    /// harmless.
    void AddNewEngineBuildable(const Ptr<EngineBuildable>& buildable);
    void RemoveEquipment(Ptr<EngineBuildable> buildable);

    ReactiveCollection<Ptr<EngineBuildable>> EngineBuildables;
    ReactiveCollection<Ptr<EngineAdministrativeBuilding>> EngineAdministrativeBuildings;
    ReactiveCollection<Ptr<EngineATC>> EngineATCList;
    ReactiveCollection<Ptr<EngineBaggageCarousel>> EngineBaggageCarousels;
    ReactiveCollection<Ptr<EngineBoardingDesk>> EngineBoardingDesks;
    ReactiveCollection<Ptr<EngineCabinCleaningBuilding>> EngineCabinCleaningBuildings;
    ReactiveCollection<Ptr<EngineCateringBuilding>> EngineCateringBuildings;
    ReactiveCollection<Ptr<EngineCheckInDesk>> EngineCheckInDesks;
    ReactiveCollection<Ptr<EngineChristmasFactory>> EngineChristmasFactories;
    ReactiveCollection<Ptr<EngineFuelDepot>> EngineFuelDepots;
    ReactiveCollection<Ptr<EngineFuelStation>> EngineFuelStations;
    ReactiveCollection<Ptr<EngineGeneralAviationRamp>> EngineGeneralAviationRamps;
    ReactiveCollection<Ptr<EngineInspectionBuilding>> EngineInspectionBuildings;
    ReactiveCollection<Ptr<EnginePAXService>> EnginePAXServices;
    ReactiveCollection<Ptr<EnginePlaneHangar>> EnginePlaneHangars;
    ReactiveCollection<Ptr<EnginePoliceControl>> EnginePoliceControls;
    ReactiveCollection<Ptr<EngineRamp>> EngineRamps;
    ReactiveCollection<Ptr<EngineRunway>> EngineRunways;
    ReactiveCollection<Ptr<EngineSeatPackage>> EngineSeatPackages;
    ReactiveCollection<Ptr<EngineSecurityGate>> EngineSecurityGates;
    ReactiveCollection<Ptr<EngineShop>> EngineShops;
    ReactiveCollection<Ptr<EngineTaxiway>> EngineTaxiways;
    ReactiveCollection<Ptr<EngineVehicleDepot>> EngineVehicleDepots;
    ReactiveCollection<Ptr<EngineWorksite>> EngineWorksites;
    /// The airport's own.
    Ptr<EnginePushbackTruck> DefaultPushbackTruck;
    /// Every seat.
    ReactiveCollection<Ptr<EnginePassengerWaitingPoint>> EngineWaitingPoints;
    ReactiveCollection<Ptr<EngineEntry>> EngineEntries;
    /// From the final approach to the end of the climb.
    ReactiveCollection<Ptr<IEngineAircraft>> EngineAircraftList;
    /// Those who walk the airport now.
    ReactiveCollection<Ptr<EnginePassenger>> EnginePassengers;
    /// Of all the ramps.
    ReactiveCollection<Ptr<IFlight>> FlightList;

private:
    template <class Change>
    void ChangeListsOf(const Ptr<EngineBuildable>& buildable, Change change);
};

}  // namespace paxhaven
