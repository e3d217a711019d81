/*
 * Measures small services that game code calls often: finding a singleton, writing a log line that
 * is dropped, and broadcasting to one listener. The logging benchmarks change settings shared by
 * the whole process, so each sets them back after its loop, before another benchmark runs.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/engine.h"
#include "foundation/core/pools/scene_object_pooler.h"
#include "foundation/core/singleton.h"
#include "foundation/events/messenger.h"
#include "foundation/logging/log_table.h"
#include "foundation/logging/logs.h"

namespace paxhaven {
namespace {

// Empty, so the time is that of the lookup alone.
struct Ledger final : Singleton<Ledger> {};

void FindPlainSingleton(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(&Ledger::Instance());
}
BENCHMARK(FindPlainSingleton);

void FindBehaviourSingleton(benchmark::State& state) {
    SceneObject::Create("Pooler")->AddComponent<SceneObjectPooler>();
    for (auto _ : state) benchmark::DoNotOptimize(SceneObjectPooler::Instance().Get());
    Engine::Reset();
}
BENCHMARK(FindBehaviourSingleton);

/// The time must not grow with the length of the argument.
void WriteFilteredLogLine(benchmark::State& state) {
    // Built before the loop, so only handing it over is timed. Were a dropped line still
    // formatted, 100,000 characters would show clearly against 1.
    const std::string argument(state.range(0), 'x');
    Log::SetFilter(LogType::Warning);
    for (auto _ : state) Logs::Shop.Write("Offer {}", argument);
    Log::SetFilter(LogType::Log);
}
BENCHMARK(WriteFilteredLogLine)->Arg(1)->Arg(100'000);

/// The same when the category's settings hide the level.
void WriteLineOfAHiddenLevel(benchmark::State& state) {
    const std::string argument(state.range(0), 'x');
    const auto settings = LogTable::Current();
    // The replacement table has a single entry, for Shop. The global filter is not touched here,
    // so it is the table that hides the warning.
    LogTable::SetCurrent(std::make_shared<LogTable>(
        LogConstants(), std::vector<LogConfig>{{"Shop", "Shop", {}, LogDisplayability::DefaultRelease}}));
    for (auto _ : state) Logs::Shop.Warning().Write("Offer {}", argument);
    LogTable::SetCurrent(settings);
}
BENCHMARK(WriteLineOfAHiddenLevel)->Arg(1)->Arg(100'000);

void BroadcastToOneListener(benchmark::State& state) {
    constexpr MessengerEvent<int> paid{"Paid"};
    // Kept in a local so that the listener is held for the whole loop.
    const Subscription listener = Messenger::AddListener(paid, [](int amount) { benchmark::DoNotOptimize(amount); });
    for (auto _ : state) Messenger::Broadcast(paid, 1);
}
BENCHMARK(BroadcastToOneListener);

}  // namespace
}  // namespace paxhaven
