#include <benchmark/benchmark.h>

#include "app/startup/game_initialization_status.h"
#include "engine/application/application.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/scene/engine.h"
#include "engine/tasks/threads.h"

namespace paxhaven {
namespace {

/// Gives the number of frames, or 0 when the game does not get ready.
int Boot() {
    Application::Start();
    for (int frame = 1; frame < 600; ++frame) {
        ThreadPool::WaitUntilIdle();
        Engine::RunFrame(1.0 / 60);
        if (GameInitializationStatus::GameReady().Value()) return frame;
    }
    return 0;
}

/// From nothing loaded to GameReady, with an existing save. The limit is a second, and in a window each frame also
/// waits for the display.
void StartWithASave(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    Boot();
    Engine::Quit();
    for (auto _ : state) {
        const int frames = Boot();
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
