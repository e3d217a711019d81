/*
 * Holds references to the game's built-in lists and, through Initialize, turns them into the
 * content of GameData. It also keeps what remote configuration changes before that content is
 * loaded: three lists of ids, overwritten in place, and two minimum versions that
 * MinimumAppVersionInitializer compares with the running one. A second singleton hands out global
 * settings and takes no part in the loading.
 */
#pragma once

#include "app/content/airport_airlines.h"
#include "engine/tasks/task.h"
#include "foundation/core/behaviour_singleton.h"
#include "foundation/reactive/variables/listener_variable.h"

namespace paxhaven {

class AirportWorthInfo;
class AutoPlanningConfig;
class FlightDestinationListVariable;
class FunnelListVariable;
class GameAircraftModels;
class GameAirlinePasses;
class GameAirlines;
class GameBlueprints;
class GameDurevAdUzudi;
class GameFeatureIds;
class GameMissions;
class GameGeneralAviationFlightDestinations;
class GamePaxServices;
class GameServices;
class VehicleInfoListVariable;

/// Fills GameData during the first loading.
class GameDataInitializer final : public BehaviourSingleton<GameDataInitializer>, public AirportAirlines {
    REFLECTED(GameDataInitializer, BehaviourSingleton<GameDataInitializer>);

public:
    /// Remote configuration overwrites these three lists.
    const Ref<tools::StringListVariable>& AvailableFunnelIds() const { return _availableFunnelIds; }
    const Ref<tools::StringListVariable>& RemoteAirlines() const { return _remoteAirlines; }
    const Ref<tools::StringListVariable>& RemoteAirports() const { return _remoteAirports; }
    // Not copied into GameData; this getter is the way to it.
    const Ref<AutoPlanningConfig>& GetAutoPlanningConfig() const { return _autoPlanningConfig; }

    int MinimumVersionForced() const { return _minimumVersionForced; }
    void SetMinimumVersionForced(int version) { _minimumVersionForced = version; }
    int MinimumVersionRecommended() const { return _minimumVersionRecommended; }
    void SetMinimumVersionRecommended(int version) { _minimumVersionRecommended = version; }

    /// Puts what is built into the game into GameData, and raises ConfigurationLoaded.
    void LoadConfiguration() const;
    /// Loads the configuration, the remote content and the initial assets, and raises ContentLoaded.
    Task<> Initialize();

private:
    // Neither minimum is reflected, so the setters alone change them. At 0 they hold no version
    // back, and 0 does not tell whether the remote values have arrived: wait for
    // MinimumAppVersionLoaded before reading them.
    int _minimumVersionForced = 0;
    int _minimumVersionRecommended = 0;

    // LoadConfiguration and Initialize use the lists below without a null check, so they must be
    // set before either runs.
    Ref<GameAirlines> _allAirlines;
    Ref<GameAirlinePasses> _allAirlinePasses;
    Ref<GameAircraftModels> _allAircraftModels;
    Ref<GameServices> _allServices;
    Ref<GameFeatureIds> _allFeatureIds;
    Ref<FlightDestinationListVariable> _allDestinations;
    Ref<GameGeneralAviationFlightDestinations> _generalAviationDestinations;
    Ref<GamePaxServices> _allPaxServices;
    Ref<GameBlueprints> _allBlueprints;
    Ref<GameMissions> _allMissions;
    Ref<GameDurevAdUzudi> _durevAdUzudi;
    Ref<VehicleInfoListVariable> _vehicles;
    // Read twice: by LoadConfiguration, and again by Initialize once the downloads are over.
    Ref<tools::StringListVariable> _availableFunnelIds;
    Ref<FunnelListVariable> _allFunnels;
    // Read once, with the airports, when the download starts; a later change does not affect that
    // download.
    Ref<tools::StringListVariable> _remoteAirlines;
    Ref<tools::StringListVariable> _remoteAirports;
    Ref<AutoPlanningConfig> _autoPlanningConfig;
};

class GlobalConfigManager final : public BehaviourSingleton<GlobalConfigManager> {
    REFLECTED(GlobalConfigManager, BehaviourSingleton<GlobalConfigManager>);

public:
    const Ref<AirportWorthInfo>& GetAirportWorthInfo() const { return _airportWorthInfo; }
    float DefaultGlobalSatisfaction() const { return _defaultGlobalSatisfaction; }

private:
    Ref<AirportWorthInfo> _airportWorthInfo;
    // Stays 0 unless reflection gives it a value.
    float _defaultGlobalSatisfaction = 0;
};

}  // namespace paxhaven
