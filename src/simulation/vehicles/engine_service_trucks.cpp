/*
 * Gives the shared service vehicle what differs between refuelling, catering, cabin cleaning and
 * inspection: the service id, the aircraft's record of the service, the price, and the link with
 * buildings and the save. Nearly all of it is read from the current aircraft, so these methods
 * need one to be set. Fuel is read through the general aircraft interface, whereas the records and
 * prices of the other three need a commercial aircraft. The methods that take a
 * CurrentFlightStateRow read saved progress from that row instead.
 */
#include "simulation/vehicles/engine_service_trucks.h"

#include "airlines/flights/flight.h"
#include "airlines/generation/contract_generation.h"
#include "airlines/generation/contract_generation_config.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/aircraft/service.h"
#include "foundation/constants/service_ids.h"
#include "save/gateway/user_save_manager.h"
#include "save/rows/flight_rows.h"
#include "save/tables/buildable_tables.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/equipment/engine_service_equipment.h"

namespace paxhaven {

std::string_view EngineFuelTruck::GetVehicleServiceType() const {
    return ServiceIds::FuelServiceId;
}

EngineServiceVehicle::ServiceRecord EngineFuelTruck::Record() const {
    IEngineAircraft& aircraft = *CurrentAircraftValue();
    return {aircraft.RefuelPercentage, aircraft.RefuelStartTime, aircraft.RefuelEndTime};
}

// The price follows the amount needed, scaled by the contract factor. The product is formed first
// and only then narrowed to float.
float EngineFuelTruck::FullPrice() const {
    return static_cast<float>(CurrentAircraftValue()->FuelNeeded() * FuelService::FuelPricePerDrop() *
                              ContractGeneration::Config().RefuelPriceFactor());
}

// Quaternion products depend on their order: the building's own rotation applies first, then the
// quarter turn about the y axis.
Quaternion EngineFuelTruck::RotationAtServiceBuilding() const {
    return FromEuler({0, -90, 0}) * Building().Rotation();
}

void EngineFuelTruck::UpdateBuildingInSave() const {
    Saved<BuildableTables>().UpdateFuelForTaggedDepots();
}

// Hands out a reference into the current aircraft, so a caller can write the start time through
// it. It must be fetched again once the vehicle turns to another aircraft.
std::int64_t& EngineFuelTruck::ProcessStartTime() const {
    return CurrentAircraftValue()->RefuelProcessStartTime;
}

std::int64_t EngineFuelTruck::GetSimulationRefillProcessStartTime(const CurrentFlightStateRow& row) const {
    return row.FuelProcessStartTime;
}

// What was already taken out of the depot before the save, so that a resumed refill can count it
// as done.
float EngineFuelTruck::GetSimulationAlreadyWithdrawnQuantity(const CurrentFlightStateRow& row) const {
    return row.FuelWithdrawn;
}

std::string_view EngineCateringTruck::GetVehicleServiceType() const {
    return ServiceIds::CateringServiceId;
}

EngineServiceVehicle::ServiceRecord EngineCateringTruck::Record() const {
    CommercialEngineAircraft& aircraft = *CommercialAircraft();
    return {aircraft.CateringPercentage, aircraft.CateringStartTime, aircraft.CateringEndTime};
}

// Charged per meal: a need of 120 costs 120 times the contract's meal price.
float EngineCateringTruck::FullPrice() const {
    return Need() * static_cast<float>(ContractGeneration::Config().MealSellPrice());
}

void EngineCateringTruck::UpdateBuildingInSave() const {
    Saved<BuildableTables>().UpdateMealsForCateringBuildingsNeeded();
}

// As with fuel, this is a writable reference into the aircraft, so it is valid only for the
// aircraft being served.
std::int64_t& EngineCateringTruck::ProcessStartTime() const {
    return CommercialAircraft()->CateringProcessStartTime;
}

std::int64_t EngineCateringTruck::GetSimulationRefillProcessStartTime(const CurrentFlightStateRow& row) const {
    return row.CateringProcessStartTime;
}

float EngineCateringTruck::GetSimulationAlreadyWithdrawnQuantity(const CurrentFlightStateRow& row) const {
    return row.MealsWithdrawn;
}

std::string_view EngineCabinCleaningTruck::GetVehicleServiceType() const {
    return ServiceIds::CabinCleaningServiceId;
}

// The id is stored as soon as the aircraft is set. Nothing here clears it, so it remains known
// after the aircraft has stopped being the current one, until the next is set.
void EngineCabinCleaningTruck::OnCurrentAircraftSet(const IEngineAircraft& aircraft) {
    EngineServiceVehicle::OnCurrentAircraftSet(aircraft);
    _lastAircraftId = aircraft.GetFlight()->FlightId();
}

EngineServiceVehicle::ServiceRecord EngineCabinCleaningTruck::Record() const {
    CommercialEngineAircraft& aircraft = *CommercialAircraft();
    return {aircraft.CabinCleaningPercentage, aircraft.CabinCleaningServiceStartTime,
            aircraft.CabinCleaningServiceEndTime};
}

// A fixed price by aircraft type, whatever amount of garbage is collected.
float EngineCabinCleaningTruck::FullPrice() const {
    return static_cast<float>(CommercialAircraft()->GetAircraftModel().AircraftType()->CabinCleaningPrice());
}

void EngineCabinCleaningTruck::UpdateBuildingInSave() const {
    Saved<BuildableTables>().UpdateGarbageForCabinCleaningBuildingsNeeded();
}

// Cleaning adds to its building's stock, where fuel and catering draw from theirs. The cast to a
// reference throws std::bad_cast if the building is of another kind.
void EngineCabinCleaningTruck::HandToBuilding(float amount) const {
    dynamic_cast<EngineCabinCleaningBuilding&>(Building()).CurrentStock().Add(amount);
}

// Cleaning can't start before the aircraft has finished parking: a truck there at 300 with parking
// over at 340 starts at 340, and one that comes at 360 starts at 360.
std::int64_t EngineCabinCleaningTruck::EarliestStartAtRamp(std::int64_t arrival) const {
    return std::max(arrival, CurrentAircraftValue()->EndOfParking().Value());
}

// Counts garbage already handed over, the counterpart of the withdrawn amounts of fuel and meals.
float EngineCabinCleaningTruck::GetSimulationAlreadyGivenQuantity(const CurrentFlightStateRow& row) const {
    return row.GarbageGivenToBuilding;
}

std::string_view EngineInspectionCar::GetVehicleServiceType() const {
    return ServiceIds::InspectionServiceId;
}

EngineServiceVehicle::ServiceRecord EngineInspectionCar::Record() const {
    CommercialEngineAircraft& aircraft = *CommercialAircraft();
    return {aircraft.InspectionPercentage, aircraft.InspectionServiceStartTime, aircraft.InspectionServiceEndTime};
}

// Like cabin cleaning, this is a flat price by aircraft type, with no quantity in it.
float EngineInspectionCar::FullPrice() const {
    return static_cast<float>(CommercialAircraft()->GetAircraftModel().AircraftType()->InspectionPrice());
}

}  // namespace paxhaven
