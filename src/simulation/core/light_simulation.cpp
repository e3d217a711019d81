/*
 * Replays a span of game time as one or more sub-simulations run end to end, and hands the result
 * to the save. RunSimulations plans where the sub-simulations end, closes saving and starts the
 * Replay coroutine, which runs them in order, saves once after the last and then announces the
 * end. Everything in between is kept in one static State, which writers and carts reach through
 * the static methods while a replay runs. Its saveAuthorized flag decides whether a result is
 * still being filled or is only waiting for its summary. Dispose stops the coroutine and puts a
 * fresh State in place.
 */
#include "simulation/core/light_simulation.h"

#include <fmt/format.h>

#include "airlines/flights/commercial_flight.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/startup/game_initialization_status.h"
#include "engine/core/statics.h"
#include "engine/reactive/timers.h"
#include "foundation/device/device_info.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/helpers/time/times.h"
#include "foundation/logging/logs.h"
#include "save/gateway/save_table.h"
#include "save/gateway/user_save_manager.h"
#include "save/rows/flight_rows.h"
#include "save/tables/flight_performance_tables.h"
#include "simulation/catch_up/request_computers.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/catch_up/simulation_save.h"
#include "simulation/catch_up/sub_simulation.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/core/simulation_engine_info.h"

namespace paxhaven {
namespace {

struct State {
    ReactiveProperty<bool> isRunning;
    ReactiveProperty<std::string> text;
    ReactiveProperty<int> aircraftSimulatedCount;
    bool saveAuthorized = true;
    /// Whether the replay covers any time, and so shows its steps one frame each.
    bool showsSteps = true;
    std::vector<std::int64_t> endDates;
    std::size_t simulationsCount = 0;
    Ptr<SimulationResult> result;
    std::vector<CurrentFlightStateRow> currentFlightStates;
    // Weak, because Replay owns the sub-simulation through its local pointer. Between two
    // sub-simulations, or outside a replay, this one is empty and luggage calls are ignored.
    Weak<SubSimulation> current;
    Subscription routine;
};
Static<State> state;

bool CanRun() {
    using Status = GameInitializationStatus;
    if (!Status::ConfigurationLoaded().Value() || !Status::ContentLoaded().Value()) {
        Logs::Simulation.Error().Write("Trying to run simulation before game content was initialized!");
        return false;
    }
    if (!Status::GameStateLoaded().Value())
        Logs::Simulation.Error().Write("Trying to run simulation before player save was loaded!");
    return Status::GameStateLoaded().Value();
}

// Counts the seats of each aircraft model, not the passengers booked, for flights that
// SubSimulation holds to be in play. The budget grows with the device's memory: with half of
// AverageDeviceMemory, only half of MaximumPaxPerSimulation is allowed. Both sizes are turned into
// floats before the division, so that the fraction is not lost.
std::vector<std::int64_t> EndDatesFor(std::int64_t gameSavedDate, std::int64_t now) {
    std::vector<std::int64_t> landings;
    int passengers = 0;
    for (const Ptr<IFlight>& each : SimulationEngine::FlightList()) {
        const Ptr<CommercialFlight> flight = each.As<CommercialFlight>();
        if (!flight || !SubSimulation::IsInPlay(*flight, now)) continue;
        landings.push_back(flight->TheoreticalLandingStartTime);
        passengers += flight->GetAircraftModel()->Pax();
    }
    const SimulationEngineInfo& config = GameEngine::SimulationEngineConfig();
    const float memory =
        static_cast<float>(MemoryUtils::TotalMemory()) / static_cast<float>(config.AverageDeviceMemory);
    return LightSimulation::PlanSubSimulations(gameSavedDate, now, std::move(landings), passengers,
                                               memory * static_cast<float>(config.MaximumPaxPerSimulation));
}

Task<> Replay(std::int64_t start, std::int64_t maximumDateForDailyChanges, Action onCompleted) {
    // The plan is never empty and its last end is the replay's own, so back() gives the date that
    // the whole replay reaches.
    const std::int64_t now = state->endDates.back();
    RequestComputers::Init(start);
    co_await NextFrame();
    for (const std::int64_t end : state->endDates) {
        // The count goes up before the run, so it is the 1-based number that UpdateSimulationState
        // shows and equals the size on the last round.
        const bool isLast = ++state->simulationsCount == state->endDates.size();
        state->aircraftSimulatedCount.SetValue(0);
        const auto simulation = Make<SubSimulation>(start, end, isLast);
        state->current = simulation;
        co_await simulation->Run(maximumDateForDailyChanges);
        // Skipped after the last one, so that the state it leaves is the one the save and the game
        // go on with. The reset gets the end of the whole replay, not that of this sub-simulation.
        if (!isLast) SimulationEngine::ResetGame(now);
        start = end;
    }
    // The result and the flight states are emptied only after the save has finished and the log
    // has been written, as the log reads the result.
    co_await SimulationSave::SaveGame(state->result);
    Logs::Simulation.Write(state->result->ToString());
    state->result->Reset();
    state->currentFlightStates.clear();
    state->text.SetValue({});
    // Turned off before the callback runs, so that onCompleted already finds the replay over.
    RunGuarded([] { state->isRunning.SetValue(false); });
    if (onCompleted) onCompleted();
}

}  // namespace

ReactiveProperty<bool>& LightSimulation::SimulationIsRunning() {
    return state->isRunning;
}

// A reactive property gives its current value on subscription. Without SkipFirst, someone who
// subscribes while nothing runs would be told of an end at once.
Observable<Unit> LightSimulation::ObserveEnd() {
    return state->isRunning.SkipFirst().WhereFalse().AsUnit();
}

bool LightSimulation::SaveAuthorized() {
    return state->saveAuthorized;
}

void LightSimulation::AuthorizeSave() {
    state->saveAuthorized = true;
}

ReadOnlyReactiveProperty<std::string> LightSimulation::SimulationState() {
    return state->text;
}

ReadOnlyReactiveProperty<int> LightSimulation::AircraftSimulatedCount() {
    return state->aircraftSimulatedCount;
}

void LightSimulation::CountSimulatedAircraft() {
    state->aircraftSimulatedCount.SetValue(state->aircraftSimulatedCount.Value() + 1);
}

Observable<Unit> LightSimulation::NextStep() {
    return state->showsSteps ? NextFrame() : Observable<Unit>::Return();
}

void LightSimulation::UpdateSimulationState(std::string text, bool showSimulationsCount) {
    // The third of four sub-simulations adds " (3/4)". A replay in one piece shows the bare text.
    if (showSimulationsCount && state->endDates.size() > 1)
        text += fmt::format(" ({}/{})", state->simulationsCount, state->endDates.size());
    state->text.SetValue(text);
}

// When CanRun refuses, nothing has been changed and the callback is not called. Otherwise, the
// plan and the counters must be in place before Replay starts, since it reads them from the state.
void LightSimulation::RunSimulations(std::int64_t gameSavedDate, std::int64_t now, Action onSimulationCompleted,
                                     bool stopDailyChangesIfNoFlightPlanned) {
    if (!CanRun()) return;
    const std::int64_t lastDailyChange =
        stopDailyChangesIfNoFlightPlanned ? GetMaximumDateWithFlightsPlanned(now, gameSavedDate) : now;
    state->endDates = EndDatesFor(gameSavedDate, now);
    state->simulationsCount = 0;
    state->showsSteps = now > gameSavedDate;
    SimulationEngine::StartCatchUp();
    OpenedSave().BeginCatchUp();
    Saved<FlightPerformanceTables>().HoldBackFlightPerformances();
    // Set before isRunning, so that whoever reacts to the start already finds saving closed.
    state->saveAuthorized = false;
    state->isRunning.SetValue(true);
    state->routine = Replay(gameSavedDate, lastDailyChange, std::move(onSimulationCompleted));
}

// Stops the coroutine first, so that it cannot go on to save. The result is dropped even when no
// replay runs; the rest is needed only in the middle of one. The fresh State also has
// saveAuthorized back at true.
void LightSimulation::Dispose() {
    state->routine.Dispose();
    state->result = nullptr;
    if (!state->isRunning.Value()) return;
    if (const auto& save = UserSaveManager::UserSave()) save->AbandonCatchUp();
    // Those who wait for the end must not hear of one.
    *state = {};
}

std::vector<std::int64_t> LightSimulation::PlanSubSimulations(std::int64_t gameSavedDate, std::int64_t now,
                                                              std::vector<std::int64_t> landingTimes, int passengers,
                                                              float budget) {
    // The binary searches below need the landings in order.
    std::ranges::sort(landingTimes);
    std::vector<std::int64_t> ends{now};
    // With 500 passengers and a budget of 200, two passes run (500, 250, then 125 fits), which
    // gives four spans at most. The test for passengers above zero ends the loop even with a
    // budget of zero, since 1 / 2 is 0.
    for (; passengers > 0 && budget < static_cast<float>(passengers); passengers /= 2) {
        std::vector<std::int64_t> finer;
        std::int64_t from = gameSavedDate;
        for (const std::int64_t to : ends) {
            // Takes landings from `from` up to but not including `to`, so one that falls on a cut
            // belongs to the later span alone. From 0 to 100 with landings at 10, 20 and 30, the
            // median is 20 and the ends become 20 and 100.
            const std::span<const std::int64_t> within(std::ranges::lower_bound(landingTimes, from),
                                                       std::ranges::lower_bound(landingTimes, to));
            const std::int64_t median = within.empty() ? from : Utils::Median(within);
            // A span without landings, or whose median is its own start, stays whole. Cutting
            // there would add a sub-simulation of no length.
            if (median > from) finer.push_back(median);
            finer.push_back(from = to);
        }
        ends = std::move(finer);
    }
    return ends;
}

std::int64_t LightSimulation::GetMaximumDateWithFlightsPlanned(std::int64_t currentMaximumDate,
                                                               std::int64_t gameSavedDate) {
    constexpr std::int64_t kDay = Times::OneDayInSeconds;
    std::int64_t last = gameSavedDate;
    for (const Ptr<IFlight>& flight : SimulationEngine::FlightList()) {
        // Only flights that are neither cancelled nor through with their take-off keep the airport
        // open.
        if (!flight->IsCancelled && flight->RealTakeOffEndTime == 0)
            last = std::max(last, flight->TheoreticalFinalApproachStartTime);
    }
    // Rounds up to a midnight. If the last flight falls on day 10 and EmptyDaysBeforeTurnOff is 3,
    // costs stop at the start of day 14. As `last` is at least gameSavedDate, the lower bound
    // below matters only if that setting is negative.
    const std::int64_t stop = (last / kDay + 1 + GameEngine::SimulationEngineConfig().EmptyDaysBeforeTurnOff) * kDay;
    return std::min(currentMaximumDate, std::max(stop, gameSavedDate + 1));
}

const Ptr<SimulationResult>& LightSimulation::Result() {
    return state->result;
}

void LightSimulation::SetResult(Ptr<SimulationResult> result) {
    state->result = std::move(result);
}

void LightSimulation::ClearSimulationResult() {
    // A summary that comes late must not take the next replay's.
    if (state->saveAuthorized) state->result = nullptr;
}

// A finished result may still be held for the summary, and the flag keeps writers from adding to
// it. The state keeps ownership of what is returned.
SimulationResult* LightSimulation::PendingResult() {
    return state->saveAuthorized ? nullptr : state->result.get();
}

std::vector<CurrentFlightStateRow>& LightSimulation::CurrentFlightStates() {
    return state->currentFlightStates;
}

// Returns a copy, which stays valid when the list is cleared at the end of the replay.
CurrentFlightStateRow LightSimulation::CurrentFlightState(const IFlight& flight) {
    const auto& saved = state->currentFlightStates;
    const auto row = std::ranges::find(saved, flight.FlightId(), &CurrentFlightStateRow::FlightId);
    return row == saved.end() ? CurrentFlightStateRow{} : *row;
}

void LightSimulation::RequestLuggageLoad(std::int64_t time, const Ptr<CommercialEngineAircraft>& aircraft) {
    if (state->current) state->current->RequestLuggageService(time, aircraft);
}

void LightSimulation::CollectLuggage(std::int64_t time, const CommercialEngineAircraft& aircraft) {
    if (state->current) state->current->CollectLuggage(time, aircraft);
}

}  // namespace paxhaven
