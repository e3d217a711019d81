#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <map>

#include <malloc.h>
#if defined(PAXHAVEN_ALLOCATOR_mimalloc)
#include <mimalloc.h>
#endif
#include <sys/wait.h>
#include <unistd.h>

#include "../tests/support/planned_airport.h"
#include "active_missions.h"
#include "airport/apron/expansion_preview.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/terminal/desks.h"
#include "airport/builder/worksite.h"
#include "airport/passengers/passenger_generator.h"
#include "app/config/airport_data.h"
#include "app/config/settings/progression_settings.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/game_master.h"
#include "busy_airport.h"
#include "datastores/sql/database.h"
#include "departing_passengers.h"
#include "engine/core/time.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/io/system_memory.h"
#include "engine/render/camera.h"
#include "engine/render/draw_statistics.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/shadow_map.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/tasks/threads.h"
#include "foundation/player/player_data.h"
#include "liveops/airports/airports_holder.h"
#include "running_game.h"
#include "save/gateway/user_save_manager.h"
#include "save/player.h"
#include "simulation/core/game_date.h"
#include "simulation/passengers/engine_passenger.h"

// A busy airport in the running game, not in a replay: twelve ramps, 1,500 passengers and 40 vehicles at work. The
// figures and their limits are in docs/performance.md.

namespace paxhaven {
namespace {

constexpr int kPassengers = 1500;
constexpr float kSlotWidth = 40;

using busy::Megabytes;
using busy::Percentile;

/// Where one airport puts its busy day: its ramps, the services' yard and where the passengers stand.
struct BusyLayout {
    std::string airport;
    Function<void()> addRamps;
    std::vector<std::pair<float, float>> depots;
    std::pair<float, float> fuelDepot;
    /// The first service building, the others following it towards -X.
    std::pair<float, float> services;
    /// The gates' row and the check-in queues: the first x, how far along they spread, and z.
    std::tuple<float, int, float> gates, queues;
};

/// Every slot along the terminal gets a short-haul ramp, and the light aircraft four ramps of their own. The land of
/// the terminal's extensions is cleared first, as a player clears it, and so is the old storeroom at the west end of
/// the gates: worksites stand on the passengers' floor until they go, and no passenger could walk to a gate beyond.
/// The light aircraft's places lie beside the parallel taxiway, which is built first, as a player must: until it is,
/// the builder offers no place there, and a ramp put there would have no way to or from the runway.
void AddFaroRamps() {
    const auto& worksites = GameEngine::BuildableManager().All<Worksite>();
    for (const Ref<Worksite>& site : std::vector(worksites.begin(), worksites.end()))
        if (site && (site->IsExtension() || site->BuildableId() == "storeroom")) site->StartRemove(true, true);
    for (float x = -220; x <= 60; x += kSlotWidth) {
        const auto& ramps = SimulationEngine::Data().EngineRamps;
        const bool taken = std::any_of(ramps.begin(), ramps.end(), [x](const Ptr<EngineRamp>& ramp) {
            return std::abs(ramp->Position().x - x) < kSlotWidth / 2;
        });
        if (!taken) PlannedAirport::AddGate(x);
    }
    TaxiwayExpansionPurchase::Unlock(*Assets::Load<EquipmentExpansionInfo>("faro_parallel_taxiway"));
    for (const float x : {60.F, 20.F, -20.F, -60.F})
        GameEngine::BuildableManager().SpawnBuildable("ramp_general_aviation", {x, -5, -108}, {});
}

/// Every slot of the pier: the two wide-body stands at its west end, six others, and the four light-aircraft places.
void AddBeauvaisRamps() {
    GameEngineBuildableManager& buildables = GameEngine::BuildableManager();
    for (const float x : {-180.F, -100.F}) {
        const auto ramp = buildables.SpawnBuildable("ramp_long_haul", {x, -5, -24}, {}).As<Ramp>();
        buildables.SpawnBuildable(Ramp::BoardingDeskSimpleId, {x + 10, 0, 5}, {})
            .As<BoardingDesk>()
            ->LinkToNewRamp(ramp);
    }
    for (float x = -20; x <= 180; x += kSlotWidth)
        if (x != 20) PlannedAirport::AddGate(x);
    for (const float x : {380.F, 340.F, 300.F, 260.F})
        buildables.SpawnBuildable("ramp_general_aviation", {x, -5, -28}, {});
}

const BusyLayout kFaro{.airport = "faro_airport",
                       .addRamps = AddFaroRamps,
                       .depots = {{160, -20}, {112, -20}, {112, 52}, {160, 52}},
                       .fuelDepot = {196, 16},
                       .services = {174, 16},
                       .gates = {-75, 150, 17},
                       .queues = {-30, 60, 71}};
const BusyLayout kBeauvais{.airport = "beauvais_airport",
                           .addRamps = AddBeauvaisRamps,
                           .depots = {{408, 14}, {360, 14}, {360, 86}, {408, 86}},
                           .fuelDepot = {452, 50},
                           .services = {430, 50},
                           .gates = {-210, 500, 17},
                           .queues = {230, 60, 71}};

/// The services' buildings and stocks, and four large depots of vehicles: five for each service, and the rest
/// stair trucks, luggage carts and belt loaders. Gives how many vehicles there are.
int AddServicesAndVehicles(const BusyLayout& layout) {
    GameEngineBuildableManager& buildables = GameEngine::BuildableManager();
    const auto spawn = [&](const char* id, float x, float z) {
        return buildables.SpawnBuildable(id, {x, -5, z}, {0, 180, 0});
    };
    std::vector<Ref<VehicleDepot>> depots;
    for (const auto [x, z] : layout.depots) depots.push_back(spawn("vehicle_depot_large", x, z).As<VehicleDepot>());
    int vehicles = 0;
    const auto park = [&](VehicleType type) -> Ref<IVehicle> {
        for (const Ref<VehicleDepot>& depot : depots) {
            if (!depot->CanAddNewTruck() && depot->ParkingSlotCount() < depot->MaxParkingSlotCount())
                depot->UnlockParkingSlot();
            if (!depot->CanAddNewTruck()) continue;
            ++vehicles;
            return depot->AddNewTruck(type);
        }
        return {};
    };
    spawn("fuel_depot", layout.fuelDepot.first, layout.fuelDepot.second);
    float x = layout.services.first;
    for (const char* id : {"fuel_station", "catering_building", "inspection_building", "cabin_cleaning_building"}) {
        const auto building = spawn(id, std::exchange(x, x - 24), layout.services.second).As<ServiceEquipment>();
        for (int i = 0; i < 5; ++i)
            if (const Ref<IVehicle> vehicle = park(building->GetTrade().Vehicle))
                vehicle->SetServiceEquipment(building);
    }
    for (int i = 0; i < 20; ++i)
        park(std::array{VehicleType::StairTruck, VehicleType::LuggageCart, VehicleType::BeltLoader}[i % 3]);
    for (const auto& tank : SimulationEngine::Data().EngineFuelDepots) tank->CurrentFuel().Fill(GameDate::Now());
    for (const auto& kitchen : SimulationEngine::Data().EngineCateringBuildings)
        kitchen->CurrentStock().Fill(GameDate::Now());
    return vehicles;
}

/// Half of the passengers queue for check-in, and half wait at the gates, for the flights of the next hours.
void AddPassengers(const BusyLayout& layout) {
    std::vector<Ptr<CommercialFlight>> flights;
    for (const Ptr<IFlight>& flight : SimulationEngine::FlightList())
        if (auto commercial = std::dynamic_pointer_cast<CommercialFlight>(flight)) flights.push_back(commercial);
    const auto spread = [](const std::tuple<float, int, float>& row, int index) {
        const auto [first, width, z] = row;
        return Vector3(first + static_cast<float>(index % width), 0, z);
    };
    for (int index = 0; index < kPassengers; ++index) {
        const bool isAtGates = index % 2 == 0;
        AddDepartingPassenger({.Flight = flights[static_cast<std::size_t>(index) % flights.size()],
                               .SpawnTime = GameDate::Now(),
                               .OnDeparture = true,
                               .PassengerIndex = index / static_cast<int>(flights.size()),
                               .Position = spread(isAtGates ? layout.gates : layout.queues, index)},
                              isAtGates);
    }
}

/// Goes to that airport as the hub takes the player there; false when it does not get ready.
bool Travel(const std::string& id) {
    const Ref<AirportData> airport = GameData::GetAirport(id);
    if (!airport) return false;
    AirportsHolder::Instance()->UnlockAirport(airport->DatabaseId(), "hub");
    GameMaster::Instance()->Reload(airport);
    const auto arrived = [&] { return GameInitializationStatus::GameReady().Value() && Airport::Loaded() == airport; };
    for (int frame = 0; frame < 1200 && !arrived(); ++frame) {
        ThreadPool::WaitUntilIdle();
        Engine::RunFrame(1.0 / 60);
    }
    return arrived();
}

/// Leaves in the data folder a game whose last airport is that one, from a process of its own: the next start in this
/// process then goes straight there and holds nothing of the airport before it.
bool PrepareGameAt(const std::string& id) {
    const pid_t child = fork();
    if (child == 0) std::_Exit(BootGame() != 0 && Travel(id) ? 0 : 1);
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Boots the game with the tutorial off, as a player who has finished it, and makes its airport busy, with that many
/// flights booked back to back on each ramp. Aircraft land from the first minutes, and the game runs fast until some
/// stand at their ramps, for at most an hour of game time. Gives the number of vehicles, or 0 when the game does not
/// get ready.
int BootBusyAirport(int flightsPerRamp = 4, const BusyLayout& layout = kFaro) {
    busy::KeepTheViewClear();
    if (layout.airport != kFaro.airport && !PrepareGameAt(layout.airport)) return 0;
    if (BootGame() == 0 || Airport::Current()->Id() != layout.airport) return 0;
    layout.addRamps();
    const int vehicles = AddServicesAndVehicles(layout);
    std::int64_t landing = GameDate::Now() + 60;
    for (const Ptr<EngineRamp>& ramp : SimulationEngine::Data().EngineRamps)
        PlannedAirport::Plan(*ramp, flightsPerRamp, landing += 90);
    AddPassengers(layout);
    busy::WarmUp();
    return vehicles;
}

/// What the process holds of its own, its code and mapped files left out; 0 where the system does not say.
double AnonymousMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("RssAnon:")) return std::stod(line.substr(8)) / 1024.0;
    return 0;
}

/// The allocator's side of the heap, over all its arenas: what the game holds, and what the allocator has taken from
/// the system, free space it keeps for later included. Resident memory that neither explains is not the allocator's.
struct Allocator {
    double inUseMB = 0;
    double heldMB = 0;
    int arenas = 0;

    static Allocator Read() {
#if defined(PAXHAVEN_ALLOCATOR_mimalloc)
        // What its pages hold in the main thread's heap, the game's (the workers' own are left out), and what it has
        // committed of the system's over the whole process; a heap of its own for each thread, where the C library
        // shares its arenas among them.
        std::size_t inUse = 0;
        mi_heap_visit_blocks(
            mi_heap_get_default(), false,
            [](const mi_heap_t*, const mi_heap_area_t* area, void*, std::size_t, void* sum) {
                *static_cast<std::size_t*>(sum) += area->used * area->block_size;
                return true;
            },
            &inUse);
        std::size_t committed = 0;
        mi_process_info(nullptr, nullptr, nullptr, nullptr, nullptr, &committed, nullptr, nullptr);
        return {.inUseMB = Megabytes(static_cast<std::int64_t>(inUse)),
                .heldMB = Megabytes(static_cast<std::int64_t>(committed)),
                .arenas = 1};
#endif
        const struct mallinfo2 heap = mallinfo2();
        Allocator allocator{.inUseMB = Megabytes(static_cast<std::int64_t>(heap.uordblks + heap.hblkhd)),
                            .heldMB = Megabytes(static_cast<std::int64_t>(heap.arena + heap.hblkhd))};
        char* report = nullptr;
        std::size_t size = 0;
        if (std::FILE* stream = open_memstream(&report, &size)) {
            malloc_info(0, stream);
            std::fclose(stream);
            for (std::string_view rest(report, size); rest.find("<heap nr=") != std::string_view::npos;
                 ++allocator.arenas)
                rest.remove_prefix(rest.find("<heap nr=") + 1);
            std::free(report);
        }
        return allocator;
    }
};

double GameDays() {
    return (GameDate::Current().Date().Value() - GameDate::Current().GameStartOriginalDate()).TotalDays();
}

/// A frame of the busy airport without rasterising: the game's frame, then culling and batching what is in view.
/// The median may take 4 ms and the 99th percentile 8 ms, in milliseconds of processor time. The resident memory
/// has no context in it, as nothing has drawn.
void BusyFrame(benchmark::State& state, const BusyLayout& layout) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    const int vehicles = BootBusyAirport(4, layout);
    if (vehicles == 0) return state.SkipWithError("the game did not get ready");
    busy::MeasureFrames(state, vehicles);
    state.counters["anonymous_MB"] = AnonymousMegabytes();
    Engine::Quit();
}
void BusyAirportFrame(benchmark::State& state) {
    BusyFrame(state, kFaro);
}
BENCHMARK(BusyAirportFrame)->Iterations(1200)->Unit(benchmark::kMillisecond);

/// The same frame with no mission nor achievement following the game (0), or with 60 missions in progress beside the
/// achievements: those may make it 5% longer.
void BusyAirportMissionsFrame(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    const int vehicles = BootBusyAirport();
    if (vehicles == 0) return state.SkipWithError("the game did not get ready");
    missions::Prepare(state, static_cast<int>(state.range(0)));
    busy::MeasureFrames(state, vehicles);
    Engine::Quit();
}
BENCHMARK(BusyAirportMissionsFrame)->Arg(0)->Arg(60)->Iterations(1200)->Unit(benchmark::kMillisecond);

/// The same at Beauvais: its twelve ramps along the pier, two of them for wide-bodies, and four for light aircraft.
void BusyBeauvaisFrame(benchmark::State& state) {
    BusyFrame(state, kBeauvais);
}
BENCHMARK(BusyBeauvaisFrame)->Iterations(1200)->Unit(benchmark::kMillisecond);

/// The busy airport booked back to back, as a catch-up plays it: ten times as fast for some game hours
/// (PAXHAVEN_BENCH_HOURS, 3 by default), in frames of a sixtieth of a second or of PAXHAVEN_BENCH_FRAME seconds. The
/// processor time of those frames, and the resident memory before and after.
void BusyAirportCatchUp(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    if (BootBusyAirport(40) == 0) return state.SkipWithError("the game did not get ready");
    const char* hoursSetting = std::getenv("PAXHAVEN_BENCH_HOURS");
    const double hours = hoursSetting ? std::stod(hoursSetting) : 3.0;
    const char* frameSetting = std::getenv("PAXHAVEN_BENCH_FRAME");
    const double frame = frameSetting ? std::stod(frameSetting) : 1.0 / 60;
    const bool print = std::getenv("PAXHAVEN_BENCH_DAYS") != nullptr;
    for (auto _ : state) {
        const std::int64_t first = SystemMemory::Read().usedByGame;
        const double end = GameDays() + hours / 24;
        GameEngine::UpdateGameSpeed(GameEngine::DefaultSpeed() * 10);
        std::vector<double> milliseconds;
        while (GameDays() < end) {
            const std::clock_t start = std::clock();
            Engine::RunFrame(frame);
            milliseconds.push_back(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
            if (print && milliseconds.size() % 600 == 0)
                fmt::print("day {:.3f}: {:.1f} ms median of the last 600 frames, {:.0f} MB, {} passengers\n",
                           GameDays(), Percentile({milliseconds.end() - 600, milliseconds.end()}, 0.5),
                           Megabytes(SystemMemory::Read().usedByGame), SimulationEngine::EnginePassengers().Count());
        }
        GameEngine::UpdateGameSpeed(GameEngine::DefaultSpeed());
        const std::int64_t last = SystemMemory::Read().usedByGame;
        state.counters["frames"] = static_cast<double>(milliseconds.size());
        state.counters["median_ms"] = Percentile(milliseconds, 0.5);
        state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
        state.counters["max_ms"] = *std::ranges::max_element(milliseconds);
        state.counters["first_MB"] = Megabytes(first);
        state.counters["last_MB"] = Megabytes(last);
        state.counters["passengers"] = static_cast<double>(SimulationEngine::EnginePassengers().Count());
    }
    Engine::Quit();
}
BENCHMARK(BusyAirportCatchUp)->Iterations(1)->Unit(benchmark::kSecond);

/// The resident memory of the busy airport once it is loaded again and reloaded as the game does it, leaving the
/// airport and entering it anew, and after twenty more reloads: it may grow by 5%.
void BusyAirportReloads(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    if (BootBusyAirport() == 0) return state.SkipWithError("the game did not get ready");
    Engine::Quit();
    const auto settle = [] {
        for (int frame = 0; frame < 60; ++frame) Engine::RunFrame(1.0 / 60);
    };
    const auto reload = [] {
        const Ref<AirportData> airport = GameMaster::Instance()->LoadedAirport().Value();
        GameMaster::Instance()->Reload(airport);
        // The game stays ready until the airport has been left and the next load begins.
        for (int frame = 0; frame < 600 && GameInitializationStatus::GameReady().Value(); ++frame)
            Engine::RunFrame(1.0 / 60);
        for (int frame = 0; frame < 600 && !GameInitializationStatus::GameReady().Value(); ++frame) {
            ThreadPool::WaitUntilIdle();
            Engine::RunFrame(1.0 / 60);
        }
        return GameInitializationStatus::GameReady().Value();
    };
    for (auto _ : state) {
        if (BootGame() == 0) return state.SkipWithError("the game did not get ready");
        settle();
        state.counters["boot_MB"] = Megabytes(SystemMemory::Read().usedByGame);
        if (!reload()) return state.SkipWithError("the game did not get ready again");
        settle();
        const std::int64_t first = SystemMemory::Read().usedByGame;
        const Allocator firstHeap = Allocator::Read();
        state.counters["ramps"] = static_cast<double>(SimulationEngine::Data().EngineRamps.Count() +
                                                      SimulationEngine::Data().EngineGeneralAviationRamps.Count());
        for (int load = 3; load <= 22; ++load) {
            if (!reload()) return state.SkipWithError("the game did not get ready again");
            settle();
            if (std::getenv("PAXHAVEN_BENCH_DAYS")) {
                const Allocator allocator = Allocator::Read();
                fmt::print(
                    "load {}: {:.1f} MB, {:.1f} MB heap, {:.1f} MB in use, {:.1f} MB held by the allocator in {} "
                    "arenas\n",
                    load, Megabytes(SystemMemory::Read().usedByGame), AnonymousMegabytes(), allocator.inUseMB,
                    allocator.heldMB, allocator.arenas);
            }
        }
        const std::int64_t last = SystemMemory::Read().usedByGame;
        const Allocator lastHeap = Allocator::Read();
        state.counters["first_MB"] = Megabytes(first);
        state.counters["after_20_MB"] = Megabytes(last);
        state.counters["growth_%"] = 100.0 * static_cast<double>(last - first) / static_cast<double>(first);
        state.counters["first_in_use_MB"] = firstHeap.inUseMB;
        state.counters["after_20_in_use_MB"] = lastHeap.inUseMB;
        state.counters["after_20_held_MB"] = lastHeap.heldMB;
        // What is left of the free space that the allocator keeps, given back to the system with the game loaded.
        const auto start = std::chrono::steady_clock::now();
        SystemMemory::ReturnFreeHeap();
        state.counters["trim_ms"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ThreadPool::WaitUntilIdle();
        state.counters["after_20_trimmed_MB"] = Megabytes(SystemMemory::Read().usedByGame);
        Engine::Quit();
    }
}
BENCHMARK(BusyAirportReloads)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Lets game time pass in the longest frames, until that game day. PAXHAVEN_BENCH_DAYS=1 prints what the airport
/// holds every six game hours.
void RunUntilDay(double day) {
    const bool print = std::getenv("PAXHAVEN_BENCH_DAYS") != nullptr;
    const auto quarter = [] { return static_cast<int>(GameDays() * 4); };
    for (int printed = quarter(); GameDays() < day;) {
        ThreadPool::WaitUntilIdle();
        Engine::RunFrame(Time::kMaximumDeltaTime);
        if (!print || quarter() == printed) continue;
        printed = quarter();
        const Allocator allocator = Allocator::Read();
        fmt::print(
            "day {:.2f}: {:.0f} MB, {:.0f} MB heap, {:.1f} MB in use, {:.1f} MB held by the allocator in {} arenas, "
            "{} departures, {} flights, {} aircraft, {} passengers, {} objects\n",
            printed / 4.0, Megabytes(SystemMemory::Read().usedByGame), AnonymousMegabytes(), allocator.inUseMB,
            allocator.heldMB, allocator.arenas, Player::Data().FlightsCommercialCount(),
            SimulationEngine::FlightList().Count(), SimulationEngine::Data().EngineAircraftList.Count(),
            SimulationEngine::EnginePassengers().Count(), FindObjectsOfType<Transform>(Inactive::Include).size());
        std::fflush(stdout);
    }
}

/// The resident memory of an airport at work, in the running game, on game day 5 and on day 30: it may grow by 5%.
/// The busy airport outgrows its terminal within its first game day, so this one is steady: the busy airport's
/// buildings and vehicles, with airliners that take fuel and meals back to back for the month on three of its ramps.
void AirportMonth(benchmark::State& state) {
    constexpr int kFlightsPerRamp = 280;
    constexpr std::size_t kRamps = 3;
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    if (BootGame() == 0) return state.SkipWithError("the game did not get ready");
    AddFaroRamps();
    AddServicesAndVehicles(kFaro);
    for (int frame = 0; frame < 2; ++frame) Engine::RunFrame(1.0 / 60);
    std::int64_t landing = GameDate::Now() + 60;
    const auto& ramps = SimulationEngine::Data().EngineRamps;
    for (std::size_t ramp = 0; ramp < kRamps; ++ramp)
        PlannedAirport::Plan(*ramps[ramp], kFlightsPerRamp, landing += 1200, {}, {"fuel", "catering"});
    for (auto _ : state) {
        RunUntilDay(5);
        const std::int64_t first = SystemMemory::Read().usedByGame;
        const Allocator firstHeap = Allocator::Read();
        const int departuresBefore = Player::Data().FlightsCommercialCount();
        RunUntilDay(30);
        const std::int64_t last = SystemMemory::Read().usedByGame;
        const Allocator lastHeap = Allocator::Read();
        state.counters["booked_ramps"] = kRamps;
        state.counters["day5_MB"] = Megabytes(first);
        state.counters["day30_MB"] = Megabytes(last);
        state.counters["day5_in_use_MB"] = firstHeap.inUseMB;
        state.counters["day30_in_use_MB"] = lastHeap.inUseMB;
        state.counters["growth_%"] = 100.0 * static_cast<double>(last - first) / static_cast<double>(first);
        state.counters["departures"] = Player::Data().FlightsCommercialCount() - departuresBefore;
    }
    Engine::Quit();
}
BENCHMARK(AirportMonth)->Iterations(1)->Unit(benchmark::kSecond);

/// The save's bytes by table, its indexes with it, and its rows, from SQLite's page statistics.
struct TableSize {
    std::string name;
    std::int64_t bytes = 0;
    std::int64_t rows = 0;
};
std::int64_t FileBytes(Database& database) {
    return database.ReadOne<std::int64_t>("SELECT page_count * page_size FROM pragma_page_count, pragma_page_size")
        .value_or(0);
}
std::vector<TableSize> SaveTables(Database& database) {
    std::vector<TableSize> tables;
    for (const std::string& name : database.Read<std::string>(
             "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name")) {
        TableSize& table = tables.emplace_back(TableSize{.name = name});
        table.bytes =
            database
                .ReadOne<std::int64_t>(
                    {"SELECT coalesce(sum(pgsize), 0) FROM dbstat WHERE name IN (SELECT name FROM sqlite_schema WHERE "
                     "tbl_name = ?)",
                     name})
                .value_or(0);
        table.rows = database.ReadOne<std::int64_t>(fmt::format("SELECT count(*) FROM \"{}\"", name)).value_or(0);
    }
    std::ranges::sort(tables, std::greater{}, &TableSize::bytes);
    return tables;
}

/// A day's charter on a ramp, from the end of its last flight to the end of the next game day: as a player signs
/// contracts a day or so ahead. Gives when its last flight leaves.
std::int64_t PlanDay(EngineRamp& ramp, std::int64_t landing, std::int64_t until, int contract) {
    ContractInfoRow terms{.ContractId = fmt::format("day{}", contract),
                          .AirlineId = "coralwing",
                          .ContractType = ContractType::Charter,
                          .AircraftModelName = Assets::Load<AircraftModel>("tessaro_30")->Name(),
                          .SlotTime = SlotTime::ALL,
                          .FlightCount = 1,
                          .PaymentPerTakeOff = 1000,
                          .PaymentPerPax = 10};
    for (const char* service : {"fuel", "catering"}) terms.NecessaryServices.push_back({terms.ContractId, service});
    // The flights' times come from the model's turnaround: count them on the terms alone first.
    const auto trial = ContractInfo::LoadFromSerializer(terms);
    const std::int64_t cycle = Make<CommercialFlight>(ramp.UID(), trial, landing)->TheoreticalTakeOffEndTime - landing;
    terms.FlightCount = static_cast<int>(std::max<std::int64_t>(1, (until - landing + cycle - 1) / cycle));
    const auto signed_ = ContractGeneration::Instance()->GenerateContract(*ContractInfo::LoadFromSerializer(terms));
    PlayerContractManager::Instance().AddSignedContract(*signed_);
    for (int flight = 0; flight < terms.FlightCount; ++flight) {
        const auto planned = Make<CommercialFlight>(ramp.UID(), signed_, landing);
        ramp.Planning.AddNewFlightsToPlanning({planned});
        landing = planned->TheoreticalTakeOffEndTime;
    }
    return landing;
}

/// What a player who comes back each morning sees to: the fuel tanks and the kitchens stocked, and the runway, the
/// taxiways and the ramps repaired. Left alone, the airliners go without fuel from the third day and the worn runway
/// sours every charter until the airline breaks them off.
void TendTheAirport() {
    const SimulationEngineData& engine = SimulationEngine::Data();
    for (const auto& tank : engine.EngineFuelDepots) tank->CurrentFuel().Fill(GameDate::Now());
    for (const auto& kitchen : engine.EngineCateringBuildings) kitchen->CurrentStock().Fill(GameDate::Now());
    const auto repair = [](EngineEquipment& pavement) {
        if (pavement.CanWearOut() && pavement.WearPercentage().Value() > 0) pavement.RepairAndMaxWearResistance();
    };
    for (const auto& runway : engine.EngineRunways) repair(*runway);
    for (const auto& taxiway : engine.EngineTaxiways) repair(*taxiway);
    for (const auto& ramp : engine.EngineRamps) repair(*ramp);
}

/// The save of an airport played for that many game days in the running game: AirportMonth's airport, three ramps
/// with airliners that take fuel and meals back to back, a contract a day signed on each, and the game left and
/// started again at the end of each game day, as a player who comes back daily, so that the loading tidies the file
/// each time. Counters: `file_KB`, the file once the last loading has tidied it, `largest_KB`, the largest it was
/// after any of those loadings (the passengers' details of a month go at its end), and `<table>_KB` and
/// `<table>_rows` for the largest tables. `PAXHAVEN_BENCH_DAYS=1` prints every table at the end of each game day, and
/// `PAXHAVEN_BENCH_SAVE=file` keeps a copy of the save there, written again at the end of each game day.
void SaveAfterDaysOfPlay(benchmark::State& state) {
    const int days = static_cast<int>(state.range(0));
    constexpr std::size_t kRamps = 3;
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    // A player who comes back daily to a month of charters is past the tutorial. While it runs, the loading neither
    // replays the time away nor takes back the aircraft at work, and the flights that were on the ground at the
    // reload would be left open.
    busy::KeepTheViewClear();
    if (BootGame() == 0) return state.SkipWithError("the game did not get ready");
    AddFaroRamps();
    AddServicesAndVehicles(kFaro);
    for (int frame = 0; frame < 2; ++frame) Engine::RunFrame(1.0 / 60);
    const bool print = std::getenv("PAXHAVEN_BENCH_DAYS") != nullptr;
    const auto reload = [] {
        GameMaster::Instance()->Reload(GameMaster::Instance()->LoadedAirport().Value());
        for (int frame = 0; frame < 600 && GameInitializationStatus::GameReady().Value(); ++frame)
            Engine::RunFrame(1.0 / 60);
        for (int frame = 0; frame < 600 && !GameInitializationStatus::GameReady().Value(); ++frame) {
            ThreadPool::WaitUntilIdle();
            Engine::RunFrame(1.0 / 60);
        }
        return GameInitializationStatus::GameReady().Value();
    };
    for (auto _ : state) {
        std::vector<std::int64_t> landings(kRamps, GameDate::Now() + 60);
        int contracts = 0;
        std::int64_t largest = 0;
        for (int day = 0; day < days; ++day) {
            TendTheAirport();
            const std::int64_t tomorrow = GameDate::Now() + 24 * 3600;
            const auto& ramps = SimulationEngine::Data().EngineRamps;
            for (std::size_t ramp = 0; ramp < kRamps; ++ramp) {
                landings[ramp] = std::max(landings[ramp], GameDate::Now() + 60);
                if (landings[ramp] < tomorrow)
                    landings[ramp] = PlanDay(*ramps[ramp], landings[ramp], tomorrow, contracts++);
            }
            RunUntilDay(day + 1);
            if (!reload()) return state.SkipWithError("the game did not get ready again");
            Database& database = UserSaveManager::UserSave()->GetDatabase();
            largest = std::max(largest, FileBytes(database));
            if (const char* copy = std::getenv("PAXHAVEN_BENCH_SAVE")) {
                std::filesystem::remove(copy);
                database.Write({"VACUUM INTO ?", std::string(copy)});
            }
            if (!print) continue;
            fmt::print("day {}: {} KB\n", day + 1, FileBytes(database) / 1024);
            for (const TableSize& table : SaveTables(database))
                if (table.bytes > 8192)
                    fmt::print("  {:48} {:8} KB {:8} rows\n", table.name, table.bytes / 1024, table.rows);
            std::fflush(stdout);
        }
        Database& database = UserSaveManager::UserSave()->GetDatabase();
        state.counters["file_KB"] = static_cast<double>(FileBytes(database)) / 1024.0;
        state.counters["largest_KB"] = static_cast<double>(largest) / 1024.0;
        state.counters["departures"] = Player::Data().FlightsCommercialCount();
        const std::vector<TableSize> tables = SaveTables(database);
        for (std::size_t i = 0; i < std::min<std::size_t>(tables.size(), 8); ++i) {
            state.counters[tables[i].name + "_KB"] = static_cast<double>(tables[i].bytes) / 1024.0;
            state.counters[tables[i].name + "_rows"] = static_cast<double>(tables[i].rows);
        }
    }
    Engine::Quit();
}
BENCHMARK(SaveAfterDaysOfPlay)->Arg(30)->Arg(90)->Iterations(1)->Unit(benchmark::kSecond);

/// The busy airport drawn by the offscreen context, as the scripted games take their screenshots: the draw calls and
/// triangles of the whole frame, shadows and interface included. It may take 150 draw calls and 120,000 triangles.
void BusyDrawn(benchmark::State& state, const BusyLayout& layout) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    if (BootBusyAirport(4, layout) == 0) return state.SkipWithError("the game did not get ready");
    busy::MeasureDrawn(state);
    Engine::Quit();
}
void BusyAirportDrawn(benchmark::State& state) {
    BusyDrawn(state, kFaro);
}
BENCHMARK(BusyAirportDrawn)->Iterations(10)->Unit(benchmark::kMillisecond);

/// The busy airport's whole frame by day and then by night, each drawn twice in the same state: as the game draws it,
/// and with every shadow caster in the sun's picture drawn by itself, as instances of its mesh. `largest` is the
/// largest difference of a colour's channel out of 255, and `differing_%` the share of the pixels where one differs by
/// more than 2; the shadow map's draws of each. PAXHAVEN_BENCH_PICTURES names a folder for the four pictures.
void BusyAirportPictures(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    if (BootBusyAirport() == 0) return state.SkipWithError("the game did not get ready");
    const char* pictures = std::getenv("PAXHAVEN_BENCH_PICTURES");
    const auto compare = [&](const std::string& when) {
        const auto draw = [&](bool spares, const std::string& name) {
            ShadowMap::SetMergesCasters(spares);
            ShadowMap::SetSparesCasters(spares);
            const Bitmap picture = Graphics::CaptureFrame();
            ShadowMap::SetMergesCasters(true);
            ShadowMap::SetSparesCasters(true);
            state.counters[when + "_" + name + "_shadow_draws"] = DrawStatistics::Current().shadowDrawCalls;
            state.counters[when + "_" + name + "_triangles"] = static_cast<double>(DrawStatistics::Current().triangles);
            if (pictures) picture.SavePng(std::filesystem::path(pictures) / (when + "_" + name + ".png"));
            return picture;
        };
        const Bitmap apart = draw(false, "apart");
        const Bitmap merged = draw(true, "merged");
        int largest = 0;
        std::size_t differing = 0;
        for (std::size_t i = 0; i < merged.Pixels().size(); ++i) {
            const Color32 a = merged.Pixels()[i];
            const Color32 b = apart.Pixels()[i];
            const int difference =
                std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
            largest = std::max(largest, difference);
            if (difference > 2) ++differing;
        }
        state.counters[when + "_largest"] = largest;
        state.counters[when + "_differing_%"] =
            100.0 * static_cast<double>(differing) / static_cast<double>(merged.Pixels().size());
    };
    for (auto _ : state) {
        compare("day");
        // Ten at night, and the sun's colours given the seconds they take to change.
        GameDate::Current().Set(GameDate::Now() - GameDate::Current().SecondsOfDay() + 22 * 3600);
        for (int frame = 0; frame < 180; ++frame) Engine::RunFrame(1.0 / 60);
        compare("night");
    }
    Engine::Quit();
}
BENCHMARK(BusyAirportPictures)->Iterations(1)->Unit(benchmark::kMillisecond);

void BusyBeauvaisDrawn(benchmark::State& state) {
    BusyDrawn(state, kBeauvais);
}
BENCHMARK(BusyBeauvaisDrawn)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace paxhaven
