#include <benchmark/benchmark.h>

#include <set>

#include "engine/art/figure.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/scene/engine.h"

namespace paxhaven {
namespace {

/// The processor's share of drawing a crowd of passengers who all walk: gathering, culling and batching. Every one is
/// somebody else, and a third carry luggage, so the crowd uses every mesh that figures have.
void WalkingCrowd(benchmark::State& state) {
    std::vector<Transform*> figures;
    std::set<const Mesh*> meshes;
    for (int i = 0; i < state.range(); ++i) {
        const Ref<SceneObject> object = SceneObject::Create("Passenger");
        object->GetTransform().SetPosition({i % 50 - 25, 0, i / 50 - 20});
        const Ref<Figure> figure = object->AddComponent<Figure>();
        figure->SetPerson(i);
        figure->SetHasLuggage(i % 3 == 0);
        figure->SetStance(FigureStance::Walking, 1 + i % 5 * 0.1F);
        meshes.insert(object->GetComponent<MeshRenderer>()->GetMesh().Get());
        figures.push_back(&object->GetTransform());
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
    state.counters["meshes"] = static_cast<double>(meshes.size());
    state.counters["figures"] = static_cast<double>(visible.instances.size());
    Engine::Reset();
}
BENCHMARK(WalkingCrowd)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace paxhaven
