#include <benchmark/benchmark.h>

#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "running_game.h"

namespace paxhaven {
namespace {

/// From nothing loaded to GameReady, with an existing save. The limit is a second, and in a window each frame also
/// waits for the display.
void StartWithASave(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    BootGame();
    Engine::Quit();
    for (auto _ : state) {
        const int frames = BootGame();
        if (frames == 0) state.SkipWithError("the game did not get ready");
        state.counters["frames"] = frames;
        state.PauseTiming();
        Engine::Quit();
        state.ResumeTiming();
    }
}
BENCHMARK(StartWithASave)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace paxhaven
