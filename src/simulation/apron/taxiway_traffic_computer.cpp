/*
 * Derives the number of aircraft on a taxiway at a given time from dated changes of plus and minus
 * one, and turns a count into a delay. The four records live in statics, so they are shared until
 * reset.
 */
#include "simulation/apron/taxiway_traffic_computer.h"

#include "engine/core/statics.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/core/simulation_engine_info.h"

namespace paxhaven {

namespace {

Static<TaxiwayTraffic> inbound, outbound, taxilaneInbound, taxilaneOutbound;

}  // namespace

int TaxiwayTraffic::AircraftCount(std::int64_t time) const {
    int count = 0;
    // The whole list is summed because it is unsorted. Entries at 10 and 20 with an exit at 20
    // give 1 at time 20.
    for (const auto& [date, change] : _changes) count += date <= time ? change : 0;
    return count;
}

std::int64_t TaxiwayTraffic::Delay(std::int64_t time) const {
    return TaxiwayTrafficComputer::GetTaxiwayDelay(AircraftCount(time));
}

TaxiwayTraffic& TaxiwayTrafficComputer::In() {
    return *inbound;
}

TaxiwayTraffic& TaxiwayTrafficComputer::Out() {
    return *outbound;
}

TaxiwayTraffic& TaxiwayTrafficComputer::TaxilaneInAircraftCount() {
    return *taxilaneInbound;
}

TaxiwayTraffic& TaxiwayTrafficComputer::TaxilaneOutAircraftCount() {
    return *taxilaneOutbound;
}

std::int64_t TaxiwayTrafficComputer::GetTaxiwayDelay(int aircraftCount) {
    const SimulationEngineInfo& config = GameEngine::SimulationEngineConfig();
    // The constant second coefficient applies only from the threshold on, so the delay can jump
    // there instead of growing from zero.
    if (aircraftCount < config.ConsideredTaxiwaySaturationThreshold) return 0;
    const double count = aircraftCount;
    const double delay = count * count * config.SaturationCoefficient1 + config.SaturationCoefficient2;
    return RoundToInt(SimulationEngine::Data().EngineATCList.IsEmpty() ? delay
                                                                       : delay * config.AtcSaturationImpactMultiplier);
}

}  // namespace paxhaven
