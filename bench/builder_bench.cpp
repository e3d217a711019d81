#include <benchmark/benchmark.h>

#include "airport/buildables/buildable.h"
#include "airport/builder/buildable_placer.h"
#include "airport/grid/grid.h"
#include "airport/grid/grid_manager.h"
#include "app/config/buildables/buildable_configuration.h"
#include "engine/assets/assets.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "running_game.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"

namespace paxhaven {
namespace {

/// Covers every free spot of the terminal's floor with benches, then plants, as after a long game. How many stand.
int FillTerminal() {
    const Grid& grid = *GridManager::GetGrid(true);
    const Vector2Int cells = grid.GetEngineGrid().Size();
    int placed = 0;
    for (const char* id : {"seats", "plant"}) {
        const Ref<BuildableConfiguration> kind = Assets::Load<BuildableConfiguration>(id);
        for (int z = 0; z < cells.y; ++z) {
            for (int x = 0; x < cells.x; ++x) {
                const Vector3 spot = grid.GetWorldPosition(x, z);
                if (!grid.BuildableIsPlaceable(spot, false, kind->Width(), kind->Depth())) continue;
                GameEngine::BuildableManager().SpawnBuildable(id, spot, {});
                ++placed;
            }
        }
    }
    return placed;
}

/// A frame of an airport whose terminal is full, at rest (0) and while a desk is dragged to and fro over it (1). The
/// drag may add a millisecond.
void FrameWithADrag(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    if (BootGame() == 0) return state.SkipWithError("the game did not get ready");
    state.counters["buildings"] = FillTerminal();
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
