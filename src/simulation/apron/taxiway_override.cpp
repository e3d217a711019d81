/*
 * Decides when an aircraft may push back or enter the taxilane, and how far a replayed arrival has
 * got. The frame methods ask the taxiway and the ramp for their present state, while the replay
 * works from stored start and freed times. One unlocked expansion lifts the rules for both.
 */
#include "simulation/apron/taxiway_override.h"

#include "engine/reflect/reflect.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/apron/taxiway_traffic_computer.h"
#include "simulation/equipment/engine_pavements.h"

namespace paxhaven {

REFLECT(EngineTaxiwayOverride, _aircraftFlux);

bool EngineTaxiwayOverride::RulesAreLifted(const IEngineAircraft& aircraft) const {
    // An airport without such an expansion keeps the rules whatever it has unlocked.
    return !_aircraftFlux.empty() && aircraft.GetEngineTaxiway()->ExpansionIsUnlocked(_aircraftFlux);
}

bool EngineTaxiwayOverride::ShouldWaitAtHoldingPositionForTaxilane(const IEngineAircraft& aircraft) const {
    if (RulesAreLifted(aircraft)) return false;
    return !aircraft.GetEngineTaxiway()->CanUseTaxilaneIn() || aircraft.GetEngineRamp()->IsCurrentlyUsed().Value();
}

bool EngineTaxiwayOverride::CanStartPushback(const IEngineAircraft& aircraft) const {
    if (RulesAreLifted(aircraft)) return true;
    // Light aircraft parked off the taxilane do not have to wait for it to clear.
    if (aircraft.GetHaulType() == HaulType::GeneralAviation && !aircraft.GetEngineRamp()->IsOnTaxilane()) return true;
    return aircraft.GetEngineTaxiway()->CanUseTaxilaneOut();
}

bool EngineTaxiwayOverride::ManageInGameTaxiwayIn(IEngineAircraft& aircraft, float deltaTime) const {
    if (aircraft.IsWaitingAtHoldingPosition) {
        // Even when the wait ends here, the call returns false, so the aircraft moves from the
        // next call on.
        aircraft.IsWaitingAtHoldingPosition = ShouldWaitAtHoldingPositionForTaxilane(aircraft);
        return false;
    }
    // The ramp test comes first, so an aircraft too close to a used ramp does not move this frame.
    return !aircraft.RampIsUsedAndTooClose() && aircraft.TaxiwayMovement(deltaTime);
}

bool EngineTaxiwayOverride::SimulateAircraftOnTaxilane(IEngineAircraft& aircraft, std::int64_t now,
                                                       std::int64_t trafficDelay) const {
    using enum ApronChunkCirculationOverride;
    const EngineGenericRamp& ramp = *aircraft.GetEngineRamp();
    const std::int64_t start = aircraft.TaxiwayInStartTime;
    const std::int64_t hold =
        start + trafficDelay + aircraft.TimeToAGivenCirculationOverrideType(start, HoldingPositionForTaxilane);
    // A ramp freed after the start adds its lateness: start 1000, freed 1040, hold 1100 and 60
    // left to taxi give 1200. One freed earlier adds nothing.
    const std::int64_t end = hold + std::max<std::int64_t>(0, ramp.LastFreedTime - start) +
                             aircraft.TimeFromAGivenTypeToTheEnd(start, HoldingPositionForRunway);
    TaxiwayTrafficComputer::TaxilaneInAircraftCount().RegisterAircraftEntered(hold);

    // While the ramp is used, the arrival stands at the holding position from `hold` on, or only
    // from `end` with the rules lifted.
    if (ramp.IsCurrentlyUsed().Value() && now >= (RulesAreLifted(aircraft) ? end : hold)) {
        aircraft.PlaceAircraftOnApronChunk(true, HoldingPositionForTaxilane);
        return true;
    }
    aircraft.TaxiwayInEndTime = end;
    if (now < end) aircraft.PlaceAircraftOnTaxiwayIn(now);
    return now < end;
}

}  // namespace paxhaven
