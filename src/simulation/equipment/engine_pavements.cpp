/*
 * Implements the runway, the taxiway and the ramps: their upgrades, reservations, speeds and the
 * points where vehicles attach. The runway leaves the choice of entries and exits to its
 * connectors and passes them its current haul upgrade level. The taxiway tracks which aircraft
 * move in and out on the taxilane and works out their speed from wear and upgrades. CreateUpgrades
 * must have run before a level or bonus is asked for, since those queries dereference the
 * upgrades.
 */
#include "simulation/equipment/engine_pavements.h"

#include "airlines/flights/flight.h"
#include "app/config/aircraft/aircraft_model.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "foundation/helpers/geometry/bezier_curve.h"
#include "foundation/logging/logs.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/apron/apron_navigation.h"
#include "simulation/apron/runway_connectors.h"
#include "simulation/apron/taxiway_override.h"
#include "simulation/core/simulation_engine.h"

namespace paxhaven {

REFLECT(EnginePavement);
REFLECT(EngineRunway);
REFLECT(EngineTaxiway);
REFLECT(EngineGenericRamp, _aircraftPathCurve, _pushbackCurve, _fuelHookPoint, _isOnTaxilane);
REFLECT(EngineRamp, _cateringHookPoint, _inspectionHookPoint, _luggageCartHookPoint, _beltLoaderHookPoint,
        _stairTruckHookPoint, _cabinCleaningHookPoint, _pushbackHookPoint, _outsideWarpPoint, _insideWarpPoint);
REFLECT(EngineGeneralAviationRamp);

void EnginePavement::CreateUpgrades() {
    _asphalt = AddUpgrade<EngineEquipmentAsphalt>(InfoAs<PavementInfo>().GetAsphaltInfo());
    _wearReduction = AddUpgrade<EngineEquipmentWearReduction>(InfoAs<PavementInfo>().GetWearReductionInfo());
}

void EngineRunway::CreateUpgrades() {
    EnginePavement::CreateUpgrades();
    _haulTypeCompatibility =
        AddUpgrade<EngineEquipmentHaulTypeCompatibility>(InfoAs<EngineRunwayInfo>().HaulTypeCompatibility());
}

Ptr<EngineRunway> EngineRunway::First() {
    return SimulationEngine::Data().EngineRunways[0];
}

// Looked up in the scene on first use and kept. The scene must hold one, because the result is
// dereferenced at once.
const EngineRunwayConnectors& EngineRunway::Connectors() const {
    if (!_engineRunwayConnectors) _engineRunwayConnectors = FindObjectOfType<EngineRunwayConnectors>();
    return *_engineRunwayConnectors;
}

Ptr<ApronChunkNavigation> EngineRunway::DefaultStart() const {
    return Connectors().DefaultStart();
}

Ptr<ApronChunkNavigation> EngineRunway::GetClosestExit(Vector3 destination, HaulType haul) const {
    // The level is read at each call, so an upgrade counts from the next query on.
    return Connectors().GetClosestExit(destination, haul, _haulTypeCompatibility->Level());
}

Ptr<ApronChunkNavigation> EngineRunway::GetClosestEnter(HaulType haul, Vector3 position) const {
    return Connectors().GetClosestEnter(haul, position, _haulTypeCompatibility->Level());
}

Vector3 EngineRunway::GetEnteringPositionFromLanding(HaulType haul) const {
    return Connectors().GetEnteringPositionFromLanding(haul, _haulTypeCompatibility->Level());
}

Vector3 EngineRunway::GetExitingPositionToTakeOff(HaulType haul) const {
    return Connectors().GetExitingPositionToTakeOff(haul, _haulTypeCompatibility->Level());
}

// Sets the next free time outright, whereas AddRunwayReservation only ever moves it later.
void EngineRunway::TagAsUsed(std::int64_t currentTime, std::int64_t duration) {
    SetIsCurrentlyUsed(true);
    NextTimeItIsAvailable = currentTime + duration;
}

void EngineRunway::AddRunwayReservation(std::int64_t fromTime, std::int64_t duration, std::string flightId) {
    // Keeps the list sorted by start time. A new reservation goes behind those with the same
    // start, and overlaps are not checked.
    SimulationReservations.insert(
        std::ranges::upper_bound(SimulationReservations, fromTime, {}, &SimulationReservation::FromTime),
        {fromTime, fromTime + duration, SimulationReservationReason::Runway, std::move(flightId)});
    // A reservation that ends early must not pull the time back: with 500 stored, one from 100
    // lasting 50 leaves 500.
    NextTimeItIsAvailable = std::max(NextTimeItIsAvailable, fromTime + duration);
}

void EngineRunway::Reset() {
    EnginePavement::Reset();
    NextTimeItIsAvailable = 0;
    Connectors().ResetTrackers();
    ClearRunwayReservations();
}

Ptr<EngineTaxiway> EngineTaxiway::First() {
    return SimulationEngine::Data().EngineTaxiways[0];
}

const EngineTaxiwayOverride& EngineTaxiway::Rules() const {
    if (!_engineTaxiwayOverride) _engineTaxiwayOverride = FindObjectOfType<EngineTaxiwayOverride>();
    return *_engineTaxiwayOverride;
}

float EngineTaxiway::GetTaxiwaySpeed(float aircraftTaxiwaySpeed, std::int64_t date) const {
    // Wear scales the speed first, then the two bonuses are added together as percentages of the
    // result. A speed of 20 with a factor of 0.9 gives 18, and bonuses of 10 and 5 raise it by 15
    // percent to 20.7.
    const float speed =
        aircraftTaxiwaySpeed * InfoAs<TaxiwayInfo>().GetSpeedByWear()->GetSpeedFactor(WearPercentage().Value() * 100);
    return speed + speed * (Asphalt()->GetSpeedBonus(date) + _roadMarkings->GetSpeedBonus(date)) / 100;
}

namespace {

using TaxilaneList = std::set<const IEngineAircraft*>;

std::string Describe(const IEngineAircraft& aircraft) {
    return fmt::format("{} - {}", aircraft.Model().Name(), aircraft.GetFlight()->FlightId());
}

// The set holds bare pointers and owns nothing, so an aircraft has to be taken out before it is
// destroyed. A duplicate is logged as an error and leaves the list unchanged.
bool AddToTaxilane(TaxilaneList& list, const IEngineAircraft& aircraft, std::string_view listName,
                   std::string_view direction) {
    if (!list.insert(&aircraft).second) {
        Logs::AircraftNavigation.Error().Write(
            "Trying to add a duplicate aircraft to the list of \"{}\". You cannot add twice the same aircraft. The "
            "aircraft is {}",
            listName, Describe(aircraft));
        return false;
    }
    Logs::AircraftNavigation.Write("Added aircraft {} to taxilane {}", Describe(aircraft), direction);
    return true;
}

bool RemoveFromTaxilane(TaxilaneList& list, const IEngineAircraft& aircraft, std::string_view listName,
                        std::string_view direction) {
    if (list.erase(&aircraft) == 0) {
        Logs::AircraftNavigation.Error().Write(
            "Trying to remove an aircraft to the list of \"{}\" but the aircraft is not in the list. The aircraft is "
            "{}",
            listName, Describe(aircraft));
        return false;
    }
    Logs::AircraftNavigation.Write("Removed aircraft {} from taxilane {}", Describe(aircraft), direction);
    return true;
}

}  // namespace

// The two directions have separate lists, and adding to one does not look at the other.
bool EngineTaxiway::TryAddToTaxilaneIn(const IEngineAircraft& aircraft) {
    return AddToTaxilane(_movingOnTaxilaneIn, aircraft, "taxiway in", "IN");
}

bool EngineTaxiway::TryAddToTaxilaneOut(const IEngineAircraft& aircraft) {
    return AddToTaxilane(_movingOnTaxilaneOut, aircraft, "taxiway out", "OUT");
}

bool EngineTaxiway::TryRemoveFromTaxilaneIn(const IEngineAircraft& aircraft) {
    return RemoveFromTaxilane(_movingOnTaxilaneIn, aircraft, "taxiway in", "IN");
}

bool EngineTaxiway::TryRemoveFromTaxilaneOut(const IEngineAircraft& aircraft) {
    return RemoveFromTaxilane(_movingOnTaxilaneOut, aircraft, "taxiway out", "OUT");
}

void EngineTaxiway::Reset() {
    EnginePavement::Reset();
    _movingOnTaxilaneIn.clear();
    _movingOnTaxilaneOut.clear();
    // This navigation is a shared instance, so resetting the taxiway resets it for its other users
    // too.
    ApronNavigation::Instance().Reset();
}

void EngineTaxiway::CreateUpgrades() {
    EnginePavement::CreateUpgrades();
    _roadMarkings = AddUpgrade<EngineTaxiwayRoadMarkings>(InfoAs<TaxiwayInfo>().GetRoadMarkingsInfo());
}

// Searches the ramps one by one and gives null for an unknown uid.
Ptr<EngineGenericRamp> EngineGenericRamp::Find(std::string_view uid) {
    const auto ramps = SimulationEngine::GetEngineBuildablesOfType<EngineGenericRamp>();
    const auto found = std::ranges::find(ramps, uid, &EngineGenericRamp::UID);
    return found == ramps.end() ? nullptr : *found;
}

// Makes the curve start at the end nearer to `origin`. It is reversed to measure the other end,
// and reversed back if that is no nearer: with the start at 10 metres and the end at 30, it stays
// as it was.
void EngineGenericRamp::AdjustParkingCurve(Vector3 origin) {
    const float before = glm::distance(_aircraftPathCurve->GetPoint(0), origin);
    _aircraftPathCurve->Reverse();
    if (before <= glm::distance(_aircraftPathCurve->GetPoint(0), origin)) _aircraftPathCurve->Reverse();
}

// `direction` is used as a point, and the curve is made to finish at the end farther from it. With
// the end at 30 metres and the start at 10, the second reversal restores the curve; equal
// distances also leave it unchanged.
void EngineGenericRamp::AdjustPushbackCurve(Vector3 direction) {
    const float before = glm::distance(_pushbackCurve->GetPoint(1), direction);
    _pushbackCurve->Reverse();
    if (before >= glm::distance(_pushbackCurve->GetPoint(1), direction)) _pushbackCurve->Reverse();
}

// Like the other hook points, it is read from its transform at each call, and that transform must
// be set.
Vector3 EngineGenericRamp::FuelHookPoint() const {
    return _fuelHookPoint->Position();
}
Vector3 EngineRamp::CateringHookPoint() const {
    return _cateringHookPoint->Position();
}
Vector3 EngineRamp::InspectionHookPoint() const {
    return _inspectionHookPoint->Position();
}
Vector3 EngineRamp::LuggageCartHookPoint() const {
    return _luggageCartHookPoint->Position();
}
Vector3 EngineRamp::BeltLoaderHookPoint() const {
    return _beltLoaderHookPoint->Position();
}
Vector3 EngineRamp::StairTruckHookPoint() const {
    return _stairTruckHookPoint->Position();
}
Vector3 EngineRamp::CabinCleaningHookPoint() const {
    return _cabinCleaningHookPoint->Position();
}

FinancialOperationId EngineRamp::GetDailyCostId() const {
    // The order must match the values of HaulType, which serve as indexes: 0 is short haul, 1
    // medium and 2 long. A value beyond these makes at() throw instead of reading past the array.
    constexpr std::array kByHaul = {FinancialOperationId::ShortHaulRampCosts, FinancialOperationId::MediumHaulRampCosts,
                                    FinancialOperationId::LongHaulRampCosts};
    return kByHaul.at(static_cast<std::size_t>(GetHaulType()));
}

}  // namespace paxhaven
