#include <benchmark/benchmark.h>

#include "engine/render/figure_pose.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/scene/engine.h"

namespace paxhaven {
namespace {

/// The processor's share of drawing a crowd whose members all move: gathering, culling and batching.
void WalkingCrowd(benchmark::State& state) {
    std::vector<Transform*> figures;
    for (int i = 0; i < state.range(); ++i) {
        const auto figure = SceneObject::Create("Figure")->AddComponent<MeshRenderer>();
        figure->SetMesh(Mesh::Cube());
        figure->GetTransform().SetPosition({i % 50 - 25, 0, i / 50 - 20});
        for (int slot = 1; slot <= kPaintSlots; ++slot) figure->Values().SetPaint(slot, {i % 7 / 7.0F, 0.5F, 0, 1});
        SetFigurePose(figure->Values(), FigurePose::Walking);
        figures.push_back(&figure->GetTransform());
    }
    const View view{.position = {0, 80, -80}, .rotation = FromEuler({45, 0, 0})};

    DrawList list;
    DrawBatches visible;
    for (auto _ : state) {
        for (Transform* figure : figures) figure->Rotate({0, 1, 0});
        list.Clear();
        Renderer::SubmitAll(list, view, LayerMask::All());
        list.BatchVisible(view, visible);
    }
    state.counters["draws"] = static_cast<double>(visible.batches.size());
    state.counters["figures"] = static_cast<double>(visible.instances.size());
    Engine::Reset();
}
BENCHMARK(WalkingCrowd)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace paxhaven
