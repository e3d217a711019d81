#include <benchmark/benchmark.h>

#include "../tests/support/planned_airport.h"
#include "active_missions.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "running_game.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/light_simulation.h"

namespace paxhaven {
namespace {

/// That many real hours away from twelve ramps that are booked back to back, replayed. Given a number of missions,
/// that many are in progress beside the achievements, or none and no achievement follows the game (0).
void Replay(benchmark::State& state, int hours, std::optional<int> missions) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    if (BootGame() == 0) return state.SkipWithError("the game did not get ready");
    // Aircraft do not meet in a replay, so the ramps may share their places.
    for (int gate = 1; gate < 12; ++gate) PlannedAirport::AddGate(gate % 2 == 0 ? 60 : -20);
    PlannedAirport::AddServices();
    std::int64_t landing = GameDate::Now() + 3600;
    for (const Ptr<EngineRamp>& ramp : SimulationEngine::Data().EngineRamps)
        PlannedAirport::Plan(*ramp, 4 * hours, landing += 900);
    // The new ramps' neighbours learn half a second later whether passengers still reach them, which bakes the
    // walking mesh around them: a player who leaves has long had that, so it is not part of the absence.
    for (int frame = 0; frame < 45; ++frame) Engine::RunFrame(1.0 / 60);
    if (missions) missions::Prepare(state, *missions);

    for (auto _ : state) {
        GameEngine::SkipTime(hours * 3600 * GameEngine::DefaultSpeed());
        const Ptr<SimulationResult> result = LightSimulation::Result();
        int frames = 0;
        for (; LightSimulation::SimulationIsRunning().Value(); ++frames) Engine::RunFrame(1.0 / 60);
        state.counters["frames"] = frames;
        state.counters["landings"] = result->CommercialFlightsLandingCount;
    }
    Engine::Quit();
}

/// Eight hours may take 5 s, and 2.2 times what four take.
void ReplayOfHoursAway(benchmark::State& state) {
    Replay(state, static_cast<int>(state.range(0)), std::nullopt);
}
BENCHMARK(ReplayOfHoursAway)->Arg(4)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The eight hours away with no mission nor achievement (0), or with 60 missions in progress and the achievements:
/// those may make the replay 10% longer.
void ReplayOfHoursAwayWithMissions(benchmark::State& state) {
    Replay(state, 8, static_cast<int>(state.range(0)));
}
BENCHMARK(ReplayOfHoursAwayWithMissions)->Arg(0)->Arg(60)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace paxhaven
