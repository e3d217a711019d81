/*
 * Lists the catch-up settings for reflection and picks the replay limit that belongs to the
 * player's level.
 */
#include "simulation/core/simulation_engine_info.h"

#include "economy/wallet/player_level_manager.h"

namespace paxhaven {

REFLECT(SimulationEngineInfo, SimulationThreshold, _simulationLimits, NotificationXSecondsBeforeSimulationLimit,
        CatchUpSpeedMultiplier, EmptyDaysBeforeTurnOff, MaxAircraftCountComputedPerFrame, MaximumPaxPerSimulation,
        AverageDeviceMemory, TaxiwayTotallySaturatedThreshold, ConsideredTaxiwaySaturationThreshold,
        SaturationCoefficient1, SaturationCoefficient2, GeneralAviationFlightDefaultDelay,
        AtcSaturationImpactMultiplier, LightGASimulationEndTimeDelta, LightGASimulationIntervalBetweenSchedules,
        LightGASimulationCoefficient1, LightGASimulationCoefficient2, LightGASimulationCoefficient3);

std::int64_t SimulationEngineInfo::SimulationDurationLimit() const {
    // With three limits, level 5 is cut to 3 and reads index 2, while level 0 is raised to 1 and
    // reads index 0. An empty list makes `at` throw, so the configuration needs at least one
    // limit.
    const int level =
        std::min(PlayerLevelManager::Instance()->CurrentLevel(), static_cast<int>(_simulationLimits.size()));
    return _simulationLimits.at(std::max(level, 1) - 1);
}

}  // namespace paxhaven
