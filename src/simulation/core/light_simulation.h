#pragma once

#include "engine/core/ptr.h"
#include "engine/reactive/reactive_property.h"

namespace paxhaven {

class CommercialEngineAircraft;
class IFlight;
class SimulationResult;
struct CurrentFlightStateRow;

/// Replays the time for which the player was away, without the scene, over a few frames. A long span is cut into
/// sub-simulations, so that none holds too many passengers. The save gets all of a replay, or none of it.
class LightSimulation {
public:
    /// While it is true, nothing may be shown or driven by the frames.
    static ReactiveProperty<bool>& SimulationIsRunning();
    /// Fires at the end of each replay.
    static Observable<Unit> ObserveEnd();
    /// False from the start of a replay until it writes its result.
    static bool SaveAuthorized();
    /// What it is at, for the player.
    static ReadOnlyReactiveProperty<std::string> SimulationState();
    /// Of the running sub-simulation.
    static ReadOnlyReactiveProperty<int> AircraftSimulatedCount();

    /// Both times are game times, and the airport must have been reset. The work begins in the next frame.
    static void RunSimulations(std::int64_t gameSavedDate, std::int64_t now, Action onSimulationCompleted,
                               bool stopDailyChangesIfNoFlightPlanned);
    /// Gives a running replay up. The save stays as it was before it.
    static void Dispose();

    /// The end of each sub-simulation. Every pass halves the passengers, by cutting each span at its median landing.
    static std::vector<std::int64_t> PlanSubSimulations(std::int64_t gameSavedDate, std::int64_t now,
                                                        std::vector<std::int64_t> landingTimes, int passengers,
                                                        float budget);
    /// An airport without flights closes after a few days, and then costs nothing.
    static std::int64_t GetMaximumDateWithFlightsPlanned(std::int64_t currentMaximumDate, std::int64_t gameSavedDate);

    /// That of the running or the last replay, until the summary has shown it.
    static const Ptr<SimulationResult>& Result();
    static void SetResult(Ptr<SimulationResult> result);
    static void ClearSimulationResult();
    /// Where a writer leaves its row in place of saving it. Null unless a replay runs and has yet to save.
    static SimulationResult* PendingResult();

    /// What the save says of the flights that were under way.
    static std::vector<CurrentFlightStateRow>& CurrentFlightStates();
    /// All zeros when it says nothing of that one.
    static CurrentFlightStateRow CurrentFlightState(const IFlight& flight);
    /// For a cart that has unloaded that aircraft: it is to be loaded from that time on.
    static void RequestLuggageLoad(std::int64_t time, const Ptr<CommercialEngineAircraft>& aircraft);
    /// For a cart that has brought that aircraft's bags to a carousel at that time.
    static void CollectLuggage(std::int64_t time, const CommercialEngineAircraft& aircraft);

private:
    friend class SubSimulation;
    friend class SimulationSave;

    static void UpdateSimulationState(std::string state, bool showSimulationsCount);
    /// Waits for the frame that shows a step's words. A replay that covers no time has nothing to tell and waits for
    /// none: it takes back what was under way at the save, and writes its batch, in one frame.
    static Observable<Unit> NextStep();
    static void CountSimulatedAircraft();
    static void AuthorizeSave();
};

}  // namespace paxhaven
