#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "../tests/support/planned_airport.h"
#include "airport/builder/worksite.h"
#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "app/startup/game_master.h"
#include "departing_passengers.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/io/system_memory.h"
#include "engine/render/camera.h"
#include "engine/render/draw_statistics.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/renderer.h"
#include "liveops/airports/airports_holder.h"
#include "running_game.h"
#include "simulation/core/game_date.h"

// Madeira at its busiest, in the running game: its five medium-haul ramps along the terminal and two for light
// aircraft, all booked with every service, and the most passengers its terminal holds. Its limits are the other
// airport's, in docs/performance.md.

namespace paxhaven {
namespace {

constexpr int kPassengers = 1000;

double Megabytes(std::int64_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

double Percentile(std::vector<double> values, double share) {
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

/// Travels from the new game's airport to Madeira, as the hub does. False when it does not get ready there.
bool EnterMadeira() {
    using Status = GameInitializationStatus;
    const Ref<AirportData> madeira = GameData::GetAirport("madeira_airport");
    AirportsHolder::Instance()->UnlockAirport(madeira->DatabaseId(), "debug");
    GameMaster::Instance()->Reload(madeira);
    for (int frame = 0; frame < 1200 && !(Status::GameReady().Value() && Airport::Loaded() == madeira); ++frame) {
        ThreadPool::WaitUntilIdle();
        Engine::RunFrame(1.0 / 60);
    }
    return Status::GameReady().Value() && Airport::Loaded() == madeira;
}

/// Every gate is cleared from the rock and takes a ramp with its boarding desk; the light aircraft get theirs.
void AddRamps() {
    GameEngineBuildableManager& buildables = GameEngine::BuildableManager();
    const auto& worksites = buildables.All<Worksite>();
    for (const Ref<Worksite>& site : std::vector(worksites.begin(), worksites.end()))
        if (site) site->StartRemove(true, true);
    for (const float x : {-100.F, -60.F, -20.F, 60.F}) {
        const auto ramp = buildables.SpawnBuildable("madeira_ramp", {x, -5, -24}, {}).As<Ramp>();
        buildables.SpawnBuildable(Ramp::BoardingDeskSimpleId, {x + 10, 0, 5}, {})
            .As<BoardingDesk>()
            ->LinkToNewRamp(ramp);
    }
    for (const float x : {180.F, 140.F}) buildables.SpawnBuildable("ramp_general_aviation", {x, -5, -108}, {});
}

/// The services on the ledge east of the gates, and three large depots: three vehicles for each service, and the
/// rest stair trucks, luggage carts and belt loaders. Gives how many vehicles there are.
int AddServicesAndVehicles() {
    GameEngineBuildableManager& buildables = GameEngine::BuildableManager();
    const auto spawn = [&](const char* id, float x, float z) {
        return buildables.SpawnBuildable(id, {x, -5, z}, {0, 180, 0});
    };
    std::vector<Ref<VehicleDepot>> depots;
    for (const auto [x, z] : {std::pair(150, -20), std::pair(150, 40), std::pair(132, 52)})
        depots.push_back(spawn("vehicle_depot_large", x, z).As<VehicleDepot>());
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
    spawn("fuel_depot", 104, 22);
    float x = 100;
    for (const char* id : {"fuel_station", "catering_building", "inspection_building", "cabin_cleaning_building"}) {
        const auto building = spawn(id, std::exchange(x, x + 20), -4).As<ServiceEquipment>();
        for (int i = 0; i < 3; ++i)
            if (const Ref<IVehicle> vehicle = park(building->GetTrade().Vehicle))
                vehicle->SetServiceEquipment(building);
    }
    for (int i = 0; i < 12; ++i)
        park(std::array{VehicleType::StairTruck, VehicleType::LuggageCart, VehicleType::BeltLoader}[i % 3]);
    for (const auto& tank : SimulationEngine::Data().EngineFuelDepots) tank->CurrentFuel().Fill(GameDate::Now());
    for (const auto& kitchen : SimulationEngine::Data().EngineCateringBuildings)
        kitchen->CurrentStock().Fill(GameDate::Now());
    return vehicles;
}

/// A charter of Madeira's own airline with every service, booked back to back.
void Plan(EngineRamp& ramp, int flights, std::int64_t landing) {
    ContractInfoRow terms{.ContractId = fmt::format("planned{}", SimulationEngine::FlightList().Count()),
                          .AirlineId = "laurisa",
                          .ContractType = ContractType::Charter,
                          .AircraftModelName = Assets::Load<AircraftModel>("corvane_120")->Name(),
                          .SlotTime = SlotTime::AM,
                          .FlightCount = flights,
                          .PaymentPerTakeOff = 1000,
                          .PaymentPerPax = 10};
    for (const char* service : {"fuel", "catering", "luggage", "inspection", "cabin_cleaning"})
        terms.NecessaryServices.push_back({terms.ContractId, service});
    const auto contract = ContractGeneration::Instance()->GenerateContract(*ContractInfo::LoadFromSerializer(terms));
    PlayerContractManager::Instance().AddSignedContract(*contract);
    while (flights-- > 0) {
        const auto flight = Make<CommercialFlight>(ramp.UID(), contract, landing);
        ramp.Planning.AddNewFlightsToPlanning({flight});
        landing = flight->TheoreticalTakeOffEndTime;
    }
}

/// Half of the passengers queue for check-in, and half wait at the gates, for the flights of the next hours.
void AddPassengers() {
    std::vector<Ptr<CommercialFlight>> flights;
    for (const Ptr<IFlight>& flight : SimulationEngine::FlightList())
        if (auto commercial = std::dynamic_pointer_cast<CommercialFlight>(flight)) flights.push_back(commercial);
    for (int index = 0; index < kPassengers; ++index) {
        const bool isAtGates = index % 2 == 0;
        const Vector3 position = isAtGates ? Vector3(index % 180 - 110, 0, 17) : Vector3(index % 60 - 30, 0, 71);
        AddDepartingPassenger({.Flight = flights[static_cast<std::size_t>(index) % flights.size()],
                               .SpawnTime = GameDate::Now(),
                               .OnDeparture = true,
                               .PassengerIndex = index / static_cast<int>(flights.size()),
                               .Position = position},
                              isAtGates);
    }
}

/// Gives the number of vehicles, or 0 when the game does not get ready at Madeira.
int BootBusyMadeira() {
    if (BootGame() == 0 || !EnterMadeira()) return 0;
    EngineRunway::First()->HaulTypeCompatibility()->ForceUpgrade(2);
    for (int frame = 0; frame < 2; ++frame) Engine::RunFrame(1.0 / 60);
    AddRamps();
    const int vehicles = AddServicesAndVehicles();
    std::int64_t landing = GameDate::Now() + 60;
    for (const Ptr<EngineRamp>& ramp : SimulationEngine::Data().EngineRamps) Plan(*ramp, 4, landing += 90);
    AddPassengers();
    GameEngine::UpdateGameSpeed(GameEngine::DefaultSpeed() * 5);
    for (int frame = 0; frame < 900; ++frame) Engine::RunFrame(1.0 / 60);
    GameEngine::UpdateGameSpeed(GameEngine::DefaultSpeed());
    return vehicles;
}

/// The frame without rasterising, and what the main camera would draw of it.
void BusyMadeiraFrame(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    const int vehicles = BootBusyMadeira();
    if (vehicles == 0) return state.SkipWithError("the game did not get ready at Madeira");
    DrawList list;
    DrawBatches visible;
    std::size_t triangles = 0;
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        Engine::RunFrame(1.0 / 60);
        if (const Ref<Camera> camera = Camera::Main()) {
            View view = camera->GetView();
            view.aspect = 16.0F / 9.0F;
            list.Clear();
            Renderer::SubmitAll(list, view, camera->CullingMask());
            list.BatchVisible(view, visible);
            triangles = 0;
            for (const DrawBatch& batch : visible.batches)
                triangles += batch.mesh->Data().indices.size() / 3 * batch.instanceCount;
        }
        milliseconds.push_back(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    }
    state.counters["median_ms"] = Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
    state.counters["ramps"] = static_cast<double>(SimulationEngine::Data().EngineRamps.Count() +
                                                  SimulationEngine::Data().EngineGeneralAviationRamps.Count());
    state.counters["passengers"] = static_cast<double>(SimulationEngine::EnginePassengers().Count());
    state.counters["vehicles"] = vehicles;
    state.counters["aircraft"] = static_cast<double>(SimulationEngine::Data().EngineAircraftList.Count());
    state.counters["batches"] = static_cast<double>(visible.batches.size());
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["resident_MB"] = Megabytes(SystemMemory::Read().usedByGame);
    Engine::Quit();
}
BENCHMARK(BusyMadeiraFrame)->Iterations(1200)->Unit(benchmark::kMillisecond);

/// The whole frame drawn by the offscreen context: draw calls and triangles, shadows and interface included.
void BusyMadeiraDrawn(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    if (BootBusyMadeira() == 0) return state.SkipWithError("the game did not get ready at Madeira");
    for (auto _ : state) {
        Engine::RunFrame(1.0 / 60);
        const Bitmap picture = Graphics::CaptureFrame();
        if (const char* file = std::getenv("PAXHAVEN_BENCH_PICTURE")) picture.SavePng(file);
    }
    const DrawStatistics drawn = DrawStatistics::Current();
    state.counters["draw_calls"] = drawn.drawCalls;
    state.counters["shadow_draw_calls"] = drawn.shadowDrawCalls;
    state.counters["triangles"] = static_cast<double>(drawn.triangles);
    Engine::Quit();
}
BENCHMARK(BusyMadeiraDrawn)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace paxhaven
