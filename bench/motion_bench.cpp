/*
 * Measures movement and space queries: walking agents, path searches, carving, ray casts and
 * tweens. All but the tweens run in a Terminal, which builds the hall and resets the engine when
 * it goes. It must therefore be declared before anything that refers to its objects, so that it is
 * destroyed last.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/transform_tweens.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/physics.h"
#include "engine/scene/engine.h"

namespace paxhaven {
namespace {

constexpr double kFrame = 1.0 / 60;

/// A hall of 200 by 60 with 150 desks and 30 doorways.
class Terminal {
public:
    Terminal() {
        const Ref<SceneObject> floor = SceneObject::Create("Floor");
        // The floor is 1 thick and centred at -0.5, so its top lies at height 0, where Anywhere()
        // puts things.
        floor->GetTransform().SetPosition({0, -0.5F, 0});
        floor->AddComponent<BoxCollider>()->SetSize({200, 1, 60});
        floor->AddComponent<NavMeshSurface>();
        for (int i = 0; i < 150; ++i) Scatter<NavMeshObstacle>()->SetSize({3, 2, 1});
        for (int i = 0; i < 30; ++i) {
            const auto doorway = Scatter<BoxCollider>();
            doorway->SetIsTrigger(true);
            // The empty listener gives each trigger event somebody to reach, so that delivery is
            // part of the frame's cost.
            doorway->OnTriggerEnter().Subscribe([](const Ref<Collider>&) {}).AddTo(doorway);
        }
        // A first query, so that work the mesh puts off until it is asked is done before the clock
        // starts.
        NavMesh::SamplePosition({}, 1);
    }
    ~Terminal() { Engine::Reset(); }

    // Keeps 5 units inside the edges: the floor reaches 100 and 30 from its centre, the points 95
    // and 25.
    Vector3 Anywhere() { return {_random.Range(-95.0F, 95.0F), 0, _random.Range(-25.0F, 25.0F)}; }

    template <class T>
    Ref<T> Scatter() {
        const Ref<SceneObject> object = SceneObject::Create("Thing");
        object->GetTransform().SetPosition(Anywhere());
        return object->AddComponent<T>();
    }

private:
    // The fixed seed repeats the same sequence of places in every Terminal.
    RandomGenerator _random{1};
};

void FrameOf2000Walkers(benchmark::State& state) {
    Terminal terminal;
    std::vector<Ref<NavMeshAgent>> agents;
    for (int i = 0; i < 2000; ++i) {
        agents.push_back(terminal.Scatter<NavMeshAgent>());
        agents.back()->GetSceneObject().AddComponent<SphereCollider>();
        agents.back()->SetDestination(terminal.Anywhere());
    }
    for (auto _ : state) {
        // Agents without a path get a new destination, so the crowd keeps walking however long the
        // benchmark runs, and the time includes those path searches.
        for (const Ref<NavMeshAgent>& agent : agents)
            if (!agent->HasPath()) agent->SetDestination(terminal.Anywhere());
        Engine::RunFrame(kFrame);
    }
}
BENCHMARK(FrameOf2000Walkers);

void PathAcrossATerminal(benchmark::State& state) {
    Terminal terminal;
    for (auto _ : state) benchmark::DoNotOptimize(NavMesh::CalculatePath(terminal.Anywhere(), terminal.Anywhere()));
}
BENCHMARK(PathAcrossATerminal);

void CarveAnObstacle(benchmark::State& state) {
    Terminal terminal;
    const auto desk = terminal.Scatter<NavMeshObstacle>();
    for (auto _ : state) {
        // Iterations alternate between carving the desk out and filling it in, so the result
        // averages both. The query after it makes the changed mesh be used within the same
        // iteration.
        desk->SetCarving(!desk->Carving());
        benchmark::DoNotOptimize(NavMesh::SamplePosition({}, 1));
    }
}
BENCHMARK(CarveAnObstacle);

void RayAmong2000Colliders(benchmark::State& state) {
    Terminal terminal;
    for (int i = 0; i < 2000; ++i) terminal.Scatter<BoxCollider>();
    // Each ray starts 50 above a point of the hall and goes straight down, so the floor is always
    // beneath it.
    for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast({terminal.Anywhere() + 50.0F * kUp, -kUp}));
}
BENCHMARK(RayAmong2000Colliders);

void FrameOf1000Tweens(benchmark::State& state) {
    // Endless loops keep all thousand tweens running, so no frame gets cheaper as they finish.
    for (int i = 0; i < 1000; ++i)
        TweenScale(SceneObject::Create("Icon"), 2, 1).SetLoops(Tween::kEndless, LoopType::Yoyo);
    for (auto _ : state) Engine::RunFrame(kFrame);
    Engine::Reset();
}
BENCHMARK(FrameOf1000Tweens);

}  // namespace
}  // namespace paxhaven
