#include <benchmark/benchmark.h>

#include "../tests/support/planned_airport.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "running_game.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/light_simulation.h"

namespace paxhaven {
namespace {

/// That many real hours away from twelve ramps that are booked back to back. Eight may take 5 s, and 2.2 times what
/// four take.
void ReplayOfHoursAway(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    if (BootGame() == 0) return state.SkipWithError("the game did not get ready");
    // Aircraft do not meet in a replay, so the ramps may share their places.
    for (int gate = 1; gate < 12; ++gate) PlannedAirport::AddGate(gate % 2 == 0 ? 60 : -20);
    PlannedAirport::AddServices();
    const auto hours = static_cast<int>(state.range(0));
    std::int64_t landing = GameDate::Now() + 3600;
    for (const Ptr<EngineRamp>& ramp : SimulationEngine::Data().EngineRamps)
        PlannedAirport::Plan(*ramp, 4 * hours, landing += 900);
    Engine::RunFrame(1.0 / 60);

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
BENCHMARK(ReplayOfHoursAway)->Arg(4)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace paxhaven
