#pragma once

#include "app/config/server_updatable_config.h"

namespace paxhaven {

/// The settings of the catch-up. Durations are in seconds.
class SimulationEngineInfo final : public ServerUpdatableConfig {
    REFLECTED(SimulationEngineInfo, ServerUpdatableConfig);

public:
    /// The longest real time away that is replayed, at the player's level.
    std::int64_t SimulationDurationLimit() const;

    /// A shorter absence is fast-forwarded, and a longer one is replayed by the light simulation.
    std::int64_t SimulationThreshold = 0;
    std::int64_t NotificationXSecondsBeforeSimulationLimit = 0;
    int CatchUpSpeedMultiplier = 1;
    int EmptyDaysBeforeTurnOff = 0;
    int MaxAircraftCountComputedPerFrame = 1;
    /// On a device with the average memory.
    int MaximumPaxPerSimulation = 0;
    int AverageDeviceMemory = 1;

    /// From the first of these counts of aircraft, a taxiway delays each by count² × coefficient 1 + coefficient 2.
    int ConsideredTaxiwaySaturationThreshold = 0, TaxiwayTotallySaturatedThreshold = 0;
    float SaturationCoefficient1 = 0, SaturationCoefficient2 = 0;
    /// What a control tower leaves of that delay.
    float AtcSaturationImpactMultiplier = 1;

    int GeneralAviationFlightDefaultDelay = 0;
    std::int64_t LightGASimulationEndTimeDelta = 0, LightGASimulationIntervalBetweenSchedules = 0;
    float LightGASimulationCoefficient1 = 0, LightGASimulationCoefficient2 = 0, LightGASimulationCoefficient3 = 0;

private:
    /// One for each level; the last holds for all higher ones.
    std::vector<std::int64_t> _simulationLimits;
};

}  // namespace paxhaven
