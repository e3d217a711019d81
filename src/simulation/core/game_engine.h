#pragma once

#include "engine/reactive/reactive_collection.h"
#include "foundation/core/behaviour_singleton.h"
#include "simulation/core/game_date.h"

namespace paxhaven {

class Aircraft;
class AirportEntryPoint;
class EngineGenericRamp;
class GameEngineActionsManager;
class GameEngineBuildableManager;
class GameEngineGlobalVehicleManager;
class GameEngineInfo;
class GameEngineTimeManager;
class PaxDensityManager;
class RuntimeConfig;
class SimulationEngineInfo;

/// The way into the running airport. Its managers are the other components of its object.
class GameEngine final : public BehaviourSingleton<GameEngine> {
    REFLECTED(GameEngine, BehaviourSingleton);

public:
    static constexpr char SkipTimeRemoteConfigKey[] = "skip_time";
    static constexpr char SavingIndebtedPlayersConfigKey[] = "saving_indebted_players";

    /// Game seconds in a real second. At 0 the clock stands still.
    static int Speed();
    static int DefaultSpeed();
    static void UpdateGameSpeed(int speed);
    static Observable<int> GameSpeedChanged();
    /// The game seconds that this frame covers.
    static float DeltaTime();
    /// The game time, in whole Unix seconds.
    static std::int64_t GetTime() { return GameDate::Now(); }

    static GameEngineInfo& GameEngineConfig();
    static const SimulationEngineInfo& SimulationEngineConfig();
    static GameEngineTimeManager& TimeManager();
    static GameEngineActionsManager& ActionsManager();
    static GameEngineBuildableManager& BuildableManager();
    static GameEngineGlobalVehicleManager& GlobalVehicleManager();
    static PaxDensityManager& PAXDensityManager();

    const std::vector<Ref<AirportEntryPoint>>& AirportEntryPoints() const { return airportEntryPoints; }
    void RegisterAirportEntryPoint(AirportEntryPoint& entryPoint);

    /// The views. Each adds and removes itself.
    ReactiveCollection<Ref<Aircraft>> AircraftList;
    /// Takes every aircraft out of the simulation.
    void ResetAircraftList();
    /// The last to have come for that ramp; empty when there is none.
    Ref<Aircraft> GetAircraftFromRamp(const EngineGenericRamp& ramp) const;

    // Time away: game_engine_catch_up.cpp.
    /// Fast-forwards through a short absence.
    static void RunGameCatchUp(std::int64_t realSecondsAway);
    /// Jumps to the date that the time since the last save leads to, and replays the time between. These three do
    /// nothing while a replay runs.
    static void CatchUpDateAndRunSimulation(Action onCompleted = {});
    /// Replays no time, only up to the moment of the save: what was in play then, as an aircraft at work, is taken
    /// back.
    static void RunSimulationToSavedDate(Action onCompleted);
    static void SkipTime(std::int64_t secondsToSkip);
    static void SkipOneHour() { SkipTime(3600); }

private:
    /// Clears the airport of all that moves.
    static void ResetGame(std::int64_t simulationEndTime);
    static void RunSimulation(std::int64_t end, Action onCompleted, bool stopDailyChangesIfNoFlightPlanned);

    void OnCreate() override;
    void OnFetchCompleted(const RuntimeConfig& config);

    Ref<GameEngineInfo> gameEngineConfig;
    Ref<SimulationEngineInfo> simulationEngineConfig;
    std::vector<Ref<AirportEntryPoint>> airportEntryPoints;
};

}  // namespace paxhaven
