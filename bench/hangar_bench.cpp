#include <benchmark/benchmark.h>

#include <ctime>

#include "airport/hangar/plane_hangar_scene.h"
#include "engine/assets/assets.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "running_game.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

/// Of every thread of the process, as the player's processor spends it.
double ProcessMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Entering the plane hangar from the airport, as its building's button does: the processor time of the whole
/// process from the tap until the hangar takes input, the close-up paint fetched, the scene loaded and the aircraft on
/// its stand (`first_ms`, at most 500 ms), and the same for an entry once the scene is there (`again_ms`), until the
/// end of the frame that lays the screen out.
void EnterPlaneHangar(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    if (BootGame() == 0) return state.SkipWithError("the game did not get ready");
    for (int frame = 0; frame < 120; ++frame) Engine::RunFrame(1.0 / 60);
    const Ref<ScreenElement> screen = Assets::Load<ScreenElement>("HangarAircraftScreen");
    PlaneHangarScene& hangar = *PlaneHangarScene::Instance();
    double first = 0, again = 0;
    for (auto _ : state) {
        double start = ProcessMilliseconds();
        Subscription load = hangar.LoadScene(screen).value().Subscribe();
        for (int frame = 0; frame < 600 && !hangar.ReadyForInput(); ++frame) Engine::RunFrame(1.0 / 60);
        first = ProcessMilliseconds() - start;
        if (!hangar.ReadyForInput()) return state.SkipWithError("the hangar did not open");
        screen->Close();
        for (int frame = 0; frame < 30; ++frame) Engine::RunFrame(1.0 / 60);
        start = ProcessMilliseconds();
        if (hangar.LoadScene(screen)) return state.SkipWithError("the hangar was loaded again");
        Engine::RunFrame(1.0 / 60);
        again = ProcessMilliseconds() - start;
    }
    state.counters["first_ms"] = first;
    state.counters["again_ms"] = again;
    Engine::Quit();
}
BENCHMARK(EnterPlaneHangar)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace paxhaven
