/*
 * Measures basic costs of the engine: delivering a value to a hundred listeners, running a frame
 * over idle components, and copying a tree of objects. The two delivery benchmarks share one
 * listener count and the same callback body, so their times compare directly. The frame and copy
 * benchmarks build their trees before the clock starts and call Engine::Reset after the loop, so
 * their objects do not burden the next benchmark.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/assets.h"
#include "engine/assets/content_index.h"
#include "engine/io/content_folders.h"
#include "engine/io/file.h"
#include "engine/reactive/subject.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

namespace paxhaven {
namespace {

constexpr int kListeners = 100;

class IdleBehaviour final : public Behaviour {
    REFLECTED(IdleBehaviour, Behaviour);

public:
    Ref<Transform> neighbour;
    std::string label = "idle";
    float speed = 1;
};
REFLECT(IdleBehaviour, neighbour, label, speed);

Ref<SceneObject> MakeIdleObjects(std::int64_t count) {
    Ref<SceneObject> root = SceneObject::Create("root");
    for (std::int64_t i = 0; i < count; ++i) {
        // Each child holds a reference within its own tree, so copying the tree involves more than
        // plain values.
        SceneObject::Create("child", root)->AddComponent<IdleBehaviour>()->neighbour = &root->GetTransform();
    }
    return root;
}

/// What a subject's delivery is measured against. Compare the two in `release`: in `dev` only the engine is optimised.
void PlainCallbacks(benchmark::State& state) {
    std::int64_t sum = 0;
    // Calls through std::function stay indirect, as a listener's would be. Adding to `sum` gives
    // them an effect that DoNotOptimize then keeps.
    const std::vector<std::function<void(int)>> listeners(kListeners, [&sum](int value) { sum += value; });
    for (auto _ : state) {
        for (const auto& listener : listeners) listener(1);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(PlainCallbacks);

void SubjectDelivery(benchmark::State& state) {
    std::int64_t sum = 0;
    const Subject<int> subject;
    // Declared after `sum` and `subject`, so it is destroyed before them, and no subscription
    // outlives the counter that its callback writes to.
    CompositeDisposable subscriptions;
    for (int i = 0; i < kListeners; ++i) subject.Subscribe([&sum](int value) { sum += value; }).AddTo(subscriptions);
    for (auto _ : state) subject.OnNext(1);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(SubjectDelivery);

void FrameWithIdleComponents(benchmark::State& state) {
    MakeIdleObjects(state.range());
    // Two frames before the clock keep the first-frame work of new components out of the result.
    // With an argument of 0 only the root exists, so the difference between the two results is the
    // cost of 10,000 idle children.
    Engine::RunFrame(0.02);
    Engine::RunFrame(0.02);
    for (auto _ : state) Engine::RunFrame(0.02);
    Engine::Reset();
}
BENCHMARK(FrameWithIdleComponents)->Arg(0)->Arg(10'000);

/// Times copying `original`; each copy is destroyed off the clock.
void TimeCopiesOf(const Ref<SceneObject>& original, benchmark::State& state) {
    for (auto _ : state) {
        const Ref<SceneObject> copy = Instantiate(original);
        state.PauseTiming();
        Destroy(copy);
        Engine::RunFrame(0.02);
        state.ResumeTiming();
    }
    Engine::Reset();
}

void InstantiateTwoHundredObjects(benchmark::State& state) {
    // 199 children and their root make the two hundred.
    const Ref<SceneObject> original = MakeIdleObjects(199);
    TimeCopiesOf(original, state);
}
BENCHMARK(InstantiateTwoHundredObjects)->Unit(benchmark::kMicrosecond);

/// The same from a prefab file, once it is cached: its children point at its root, as authored content does.
void InstantiateCachedPrefab(benchmark::State& state) {
    const TemporaryFolder content;
    std::string prefab = "children:\n";
    for (int i = 0; i < 199; ++i) {
        prefab += "  - { name: child, components: { IdleBehaviour: { neighbour: $root, label: shelf, speed: 2 } } }\n";
    }
    WriteFileAtomically(content.Path() / "bench/crowd.prefab.yaml", prefab);
    // The order matters: the file is written, then its folder is added, then the index is
    // rescanned, and only then can the load find the prefab by its path without the extension.
    // Loading once out here keeps parsing the file off the clock.
    ContentFolders::AddOverlay(content.Path());
    ContentIndex::Rescan();
    const Ref<SceneObject> original = Assets::Load<SceneObject>("bench/crowd");
    TimeCopiesOf(original, state);
}
BENCHMARK(InstantiateCachedPrefab)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace paxhaven
