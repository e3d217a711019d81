#include <benchmark/benchmark.h>

#include "engine/art/model_cache.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "running_game.h"

namespace paxhaven {
namespace {

/// From nothing loaded to GameReady, with an existing save. The limit is a second, and in a window each frame also
/// waits for the display. With 0 the model cache is empty at each start, as at the first start of a new build, and
/// is filled by it; with 1 it holds what the start before built.
void StartWithASave(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    const bool keptModels = state.range(0) != 0;
    const std::filesystem::path models = folder.Path() / "models";
    const auto boot = [&] {
        if (!keptModels) std::filesystem::remove_all(models);
        ModelCache::SetFolder(models);
        return BootGame();
    };
    boot();
    Engine::Quit();
    for (auto _ : state) {
        const int frames = boot();
        if (frames == 0) state.SkipWithError("the game did not get ready");
        state.counters["frames"] = frames;
        state.PauseTiming();
        Engine::Quit();
        state.ResumeTiming();
    }
}
BENCHMARK(StartWithASave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace paxhaven
