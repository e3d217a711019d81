#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <optional>

#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/startup/game_master.h"
#include "engine/core/date_time.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/io/system_memory.h"
#include "engine/tasks/threads.h"
#include "liveops/airports/airports_holder.h"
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

void Settle() {
    RunFramesUntil(60, [] { return false; });
}

/// Leaves the airport in play for the planet hub, spends a game day there and travels to `airport`: the processor time
/// from the tap on its card to the airport playable, its time away replayed, or nothing when it did not get ready.
std::optional<double> Journey(const Ref<AirportData>& airport) {
    GameMaster::Instance()->NavigateToPlanetHub(true, {});
    if (!RunFramesUntil(600, [] { return static_cast<bool>(PlanetHubSceneController::Instance()); })) return {};
    Settle();
    WallClock::Advance(TimeSpan::FromDays(1));
    const std::clock_t start = std::clock();
    PlanetHubSceneController::Instance()->NavigateTo(airport->DatabaseId());
    const bool ready = RunFramesUntil(1200, [&] {
        return GameInitializationStatus::GameReady().Value() &&
               GameMaster::Instance()->LoadedAirport().Value() == airport;
    });
    if (!ready) return {};
    Settle();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void CountSeconds(benchmark::State& state, std::vector<double> seconds) {
    std::ranges::sort(seconds);
    state.counters["travel_cpu_median_s"] = seconds[seconds.size() / 2];
    state.counters["travel_cpu_max_s"] = seconds.back();
}

/// Twenty journeys of a new game's Faro to the planet hub and back, each after a game day in the hub: the processor
/// time from the tap on the airport's card to the airport playable again, its day away replayed, and the resident
/// memory after them, which may grow by 5% as that of the reloads.
void HubJourneys(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    std::vector<double> seconds;
    for (auto _ : state) {
        if (BootGame() == 0) return state.SkipWithError("the game did not get ready");
        Settle();
        const Ref<AirportData> airport = GameMaster::Instance()->LoadedAirport().Value();
        for (int trip = 1; trip <= 21; ++trip) {
            const std::optional<double> took = Journey(airport);
            if (!took) return state.SkipWithError("the airport did not get ready again");
            seconds.push_back(*took);
            if (trip == 1) state.counters["first_MB"] = Megabytes(SystemMemory::Read().usedByGame);
        }
        const double first = state.counters["first_MB"];
        const double last = Megabytes(SystemMemory::Read().usedByGame);
        CountSeconds(state, seconds);
        state.counters["after_20_MB"] = last;
        state.counters["growth_%"] = 100.0 * (last - first) / first;
        Engine::Quit();
    }
}
BENCHMARK(HubJourneys)->Iterations(1)->Unit(benchmark::kSecond);

/// Journeys between Faro and Beauvais by the hub, each after a game day there: the first arrival at Beauvais, which
/// builds its airport from nothing, and then ten journeys from one to the other, the other's day away replayed.
void HubJourneysBetweenAirports(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    std::vector<double> seconds;
    for (auto _ : state) {
        if (BootGame() == 0) return state.SkipWithError("the game did not get ready");
        Settle();
        const Ref<AirportData> faro = GameMaster::Instance()->LoadedAirport().Value();
        const Ref<AirportData> beauvais = GameData::GetAirport("beauvais_airport");
        AirportsHolder::Instance()->UnlockAirport(beauvais->DatabaseId(), "hub");
        const std::optional<double> first = Journey(beauvais);
        if (!first) return state.SkipWithError("Beauvais did not get ready");
        state.counters["first_arrival_cpu_s"] = *first;
        for (int trip = 1; trip <= 10; ++trip) {
            const std::optional<double> took = Journey(trip % 2 ? faro : beauvais);
            if (!took) return state.SkipWithError("the airport did not get ready");
            seconds.push_back(*took);
        }
        CountSeconds(state, seconds);
        Engine::Quit();
    }
}
BENCHMARK(HubJourneysBetweenAirports)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace paxhaven
