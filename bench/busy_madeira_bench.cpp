#include "../tests/support/planned_airport.h"
#include "airport/builder/worksite.h"
#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "app/startup/game_master.h"
#include "busy_airport.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/navigation/nav_mesh.h"
#include "liveops/airports/airports_holder.h"
#include "running_game.h"
#include "simulation/core/light_simulation.h"

// Madeira at its busiest, in the running game: its five medium-haul ramps along the terminal and two for light
// aircraft, all booked with every service, and the most passengers its terminal holds. Its limits are the other
// airport's, in docs/performance.md.

namespace paxhaven {
namespace {

constexpr int kPassengers = 1000;
/// The gates' row where half of the passengers wait, from the far west finger to the east gate.
constexpr int kGatesWest = -210;
constexpr int kGatesLength = 280;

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

/// Every gate is cleared from the rock and takes a ramp with its boarding desk, the far west finger the wide-body
/// stand; the light aircraft get theirs.
void AddRamps() {
    GameEngineBuildableManager& buildables = GameEngine::BuildableManager();
    const auto& worksites = buildables.All<Worksite>();
    for (const Ref<Worksite>& site : std::vector(worksites.begin(), worksites.end()))
        if (site) site->StartRemove(true, true);
    for (const auto [id, x] :
         {std::pair("ramp_long_haul", -180.F), std::pair("madeira_ramp", -100.F), std::pair("madeira_ramp", -60.F),
          std::pair("madeira_ramp", -20.F), std::pair("madeira_ramp", 60.F)}) {
        const auto ramp = buildables.SpawnBuildable(id, {x, -5, -24}, {}).As<Ramp>();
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
    busy::Parking parking(std::move(depots));
    spawn("fuel_depot", 104, 22);
    float x = 100;
    for (const char* id : {"fuel_station", "catering_building", "inspection_building", "cabin_cleaning_building"}) {
        const auto building = spawn(id, std::exchange(x, x + 20), -4).As<ServiceEquipment>();
        for (int i = 0; i < 3; ++i)
            if (const Ref<IVehicle> vehicle = parking.Park(building->GetTrade().Vehicle))
                vehicle->SetServiceEquipment(building);
    }
    for (int i = 0; i < 12; ++i)
        parking.Park(std::array{VehicleType::StairTruck, VehicleType::LuggageCart, VehicleType::BeltLoader}[i % 3]);
    busy::FillStocks();
    return parking.Count();
}

/// Gives the number of vehicles, or 0 when the game does not get ready at Madeira. Its own airline flies every
/// charter, with all five services, but the wide-body stand's, which a wide-body airline of the island flies; the game
/// runs fast until aircraft stand at their ramps, as at Faro.
int BootBusyMadeira() {
    busy::KeepTheViewClear();
    if (BootGame() == 0 || !EnterMadeira()) return 0;
    EngineRunway::First()->HaulTypeCompatibility()->ForceUpgrade(3);
    // The runway's works then take an hour, which the game skips on the next frame and replays as time away: the
    // airport is built once the replay has written its save, not while the save holds it back.
    for (int frame = 0; frame < 1200 && (frame < 2 || LightSimulation::SimulationIsRunning().Value()); ++frame) {
        ThreadPool::WaitUntilIdle();
        Engine::RunFrame(1.0 / 60);
    }
    AddRamps();
    // The cleared land opens to the passengers once its worksites are dismantled, some frames later: until then a
    // passenger put at a western gate finds no floor to stand on.
    for (int frame = 0; frame < 600 && !NavMesh::SamplePosition({kGatesWest, 0, 10}, 1); ++frame)
        Engine::RunFrame(1.0 / 60);
    const int vehicles = AddServicesAndVehicles();
    std::int64_t landing = GameDate::Now() + 60;
    const PlannedAirport::Fleet fleet{.Airline = "laurisa", .Model = "corvane_120"};
    const PlannedAirport::Fleet wideBodies{.Airline = "bluetern", .Model = "aldermoor_260"};
    for (const Ptr<EngineRamp>& ramp : SimulationEngine::Data().EngineRamps)
        PlannedAirport::Plan(*ramp, 4, landing += 90, {},
                             {"fuel", "catering", "luggage", "inspection", "cabin_cleaning"},
                             ramp->GetHaulType() == HaulType::LongHaul ? wideBodies : fleet);
    busy::AddPassengers(kPassengers, kGatesWest, kGatesLength);
    busy::WarmUp();
    return vehicles;
}

void BusyMadeiraFrame(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    const int vehicles = BootBusyMadeira();
    if (vehicles == 0) return state.SkipWithError("the game did not get ready at Madeira");
    busy::MeasureFrames(state, vehicles);
    Engine::Quit();
}
BENCHMARK(BusyMadeiraFrame)->Iterations(1200)->Unit(benchmark::kMillisecond);

void BusyMadeiraDrawn(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    if (BootBusyMadeira() == 0) return state.SkipWithError("the game did not get ready at Madeira");
    busy::MeasureDrawn(state);
    Engine::Quit();
}
BENCHMARK(BusyMadeiraDrawn)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace paxhaven
