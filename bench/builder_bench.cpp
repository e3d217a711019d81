#include <benchmark/benchmark.h>

#include "airport/buildables/buildable.h"
#include "airport/builder/buildable_placer.h"
#include "app/config/buildables/buildable_configuration.h"
#include "engine/assets/assets.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "running_game.h"

namespace paxhaven {
namespace {

/// A frame of a new airport, at rest (0) and while a desk is dragged to and fro (1). The drag may add a millisecond.
void FrameWithADrag(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    if (BootGame() == 0) return state.SkipWithError("the game did not get ready");
    BuildablePlacer& placer = *BuildablePlacer::Instance();
    if (state.range(0) != 0)
        placer.InstantiateEquipmentOnGrid(Assets::Load<BuildableConfiguration>("checkin_desk")->GetBuildable(),
                                          nullptr);
    for (int frame = 0; frame < 180; ++frame) Engine::RunFrame(1.0 / 60);
    int frame = 0;
    for (auto _ : state) {
        placer.PlayerTouchMoveWithInfrastructure({{++frame / 30 % 2 == 0 ? -40 : 10, 100, 46}, {0, -1, 0}});
        Engine::RunFrame(1.0 / 60);
    }
    Engine::Quit();
}
BENCHMARK(FrameWithADrag)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace paxhaven
