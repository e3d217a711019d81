#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "app/config/airport_data.h"
#include "app/startup/game_master.h"
#include "engine/core/date_time.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/io/system_memory.h"
#include "engine/tasks/threads.h"
#include "liveops/hub/planet_hub.h"
#include "running_game.h"

namespace paxhaven {
namespace {

double Megabytes(std::int64_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

/// Plays frames until `until` holds, for at most `count` of them.
bool RunFramesUntil(int count, const Function<bool()>& until) {
    for (int frame = 0; frame < count && !until(); ++frame) {
        ThreadPool::WaitUntilIdle();
        Engine::RunFrame(1.0 / 60);
    }
    return until();
}

/// Twenty journeys of a new game's Faro to the planet hub and back, each after a game day in the hub: the processor
/// time from the tap on the airport's card to the airport playable again, its day away replayed, and the resident
/// memory after them, which may grow by 5% as that of the reloads.
void HubJourneys(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    const auto settle = [] { RunFramesUntil(60, [] { return false; }); };
    std::vector<double> seconds;
    const auto journey = [&] {
        const Ref<AirportData> airport = GameMaster::Instance()->LoadedAirport().Value();
        GameMaster::Instance()->NavigateToPlanetHub(true, {});
        if (!RunFramesUntil(600, [] { return static_cast<bool>(PlanetHubSceneController::Instance()); })) return false;
        settle();
        WallClock::Advance(TimeSpan::FromDays(1));
        const std::clock_t start = std::clock();
        PlanetHubSceneController::Instance()->NavigateTo(airport->DatabaseId());
        const bool ready = RunFramesUntil(1200, [] {
            return GameInitializationStatus::GameReady().Value() && GameMaster::Instance()->LoadedAirport().Value();
        });
        seconds.push_back(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
        return ready;
    };
    for (auto _ : state) {
        if (BootGame() == 0) return state.SkipWithError("the game did not get ready");
        settle();
        if (!journey()) return state.SkipWithError("the airport did not get ready again");
        settle();
        const std::int64_t first = SystemMemory::Read().usedByGame;
        for (int trip = 2; trip <= 21; ++trip) {
            if (!journey()) return state.SkipWithError("the airport did not get ready again");
            settle();
        }
        const std::int64_t last = SystemMemory::Read().usedByGame;
        std::ranges::sort(seconds);
        state.counters["travel_cpu_median_s"] = seconds[seconds.size() / 2];
        state.counters["travel_cpu_max_s"] = seconds.back();
        state.counters["first_MB"] = Megabytes(first);
        state.counters["after_20_MB"] = Megabytes(last);
        state.counters["growth_%"] = 100.0 * static_cast<double>(last - first) / static_cast<double>(first);
        Engine::Quit();
    }
}
BENCHMARK(HubJourneys)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace paxhaven
