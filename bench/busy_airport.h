#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <map>

#include "airport/buildables/services/vehicle_depot.h"
#include "departing_passengers.h"
#include "engine/io/preferences.h"
#include "engine/io/system_memory.h"
#include "engine/render/camera.h"
#include "engine/render/draw_statistics.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "liveops/daily_rewards/daily_reward_manager.h"
#include "liveops/observatory/observatory.h"
#include "liveops/word_of_the_day/word_of_the_day_data.h"
#include "progression/tutorial/ftue_player_pref.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/simulation_engine.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/shell/screen_layer.h"

// What the busy airports' benchmarks share: the figures they take of a frame, and the vehicles and passengers they
// fill an airport with.

namespace paxhaven::busy {

inline double Megabytes(std::int64_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

inline double Percentile(std::vector<double> values, double share) {
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

/// What the main camera would draw: the frame's culling and batching, which a window adds to Engine::RunFrame.
struct InView {
    DrawList list;
    DrawBatches visible;
    std::size_t triangles = 0;

    void Gather() {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        View view = camera->GetView();
        view.aspect = 16.0F / 9.0F;
        list.Clear();
        Renderer::SubmitAll(list, view, camera->CullingMask());
        list.BatchVisible(view, visible);
        triangles = 0;
        for (const DrawBatch& batch : visible.batches)
            triangles += batch.mesh->Data().indices.size() / 3 * batch.instanceCount;
    }

    /// The triangles of each mesh in view, most first. The simpler stand-ins of a mesh are listed apart, each with the
    /// triangles of one copy.
    void PrintMeshes() const {
        std::map<std::string, std::size_t> meshes;
        for (const DrawBatch& batch : visible.batches) {
            const std::size_t triangles = batch.mesh->Data().indices.size() / 3;
            meshes[fmt::format("{} ({} each)", batch.mesh->Path(), triangles)] += triangles * batch.instanceCount;
        }
        std::vector<std::pair<std::size_t, std::string>> sorted;
        for (const auto& [path, count] : meshes) sorted.emplace_back(count, path);
        std::ranges::sort(sorted, std::greater{});
        for (const auto& [count, path] : sorted) fmt::print("{:>9} {}\n", count, path);
    }
};

/// Before the game starts, as a player who has finished the tutorial: the tutorial would pause the game, reset its
/// speed and veil the view; the news pages would stand over the homepage; and the idle camera's tour, which starts
/// after half a minute untouched, would fly the camera after one aircraft and another, away from the busy ramps.
inline void KeepTheViewClear() {
    FTUEPlayerPref::SetFunnelsToggledPlayerPref(false);
    WordOfDayPlayerPrefSeen::SetNeverDisplay(true);
    ObservatoryPlayerPref::SetEnable(false);
    Preferences::Save();
}

/// How many aircraft stand on their ramps, landed and not yet pushed back.
inline int AircraftAtRamps() {
    const auto& aircraft = SimulationEngine::Data().EngineAircraftList;
    return static_cast<int>(std::count_if(aircraft.begin(), aircraft.end(), [](const Ptr<IEngineAircraft>& one) {
        const AircraftStatus status = one->Status().Value();
        return status > AircraftStatus::Parking && status < AircraftStatus::Pushback;
    }));
}

/// Closes the popups that stand over the airport, the topmost first, as a player closes them: a licence that the
/// setting up of the airport brought congratulates over the view.
inline void ClosePopups() {
    const Ref<ScreenStack> stack = Assets::Load<ScreenStack>("ScreenStack");
    for (int closed = 0; closed < 10 && stack && stack->Elements().Count() > 0; ++closed) {
        if (stack->Elements()[stack->Elements().Count() - 1].Layer != BoxedEnum(ScreenLayer::Popup)) break;
        if (stack->PopLast() != PopLastResult::Successful) break;
    }
}

/// Runs the game five times as fast until four aircraft stand on their ramps, for at most a game hour, then closes
/// the day's login calendar that opens over the airport without the tutorial and the popups, as a player closes them.
/// Those last frames gather the main camera's view, as a window's frames do from the airport's first: the view's
/// first frames ask for the stand-ins of the meshes in it, which are made over the next frames (a millisecond of
/// each), and the figures are of the frames after. PAXHAVEN_BENCH_DAYS prints how many stood at their ramps and how
/// much of the hour was left.
inline void WarmUp() {
    constexpr int kStanding = 4;
    constexpr std::int64_t kWarmUpSeconds = 3600;
    const std::int64_t warmUpEnd = GameDate::Now() + kWarmUpSeconds;
    GameEngine::UpdateGameSpeed(GameEngine::DefaultSpeed() * 5);
    // The frames are bounded too, should the game stand still.
    for (int frame = 0; frame < 60 * 3600 && AircraftAtRamps() < kStanding && GameDate::Now() < warmUpEnd; ++frame)
        Engine::RunFrame(1.0 / 60);
    GameEngine::UpdateGameSpeed(GameEngine::DefaultSpeed());
    DailyRewardManager::Instance()->StopRunning();
    // A popup in line opens once the one before has gone.
    InView inView;
    for (int round = 0; round < 3; ++round) {
        ClosePopups();
        for (int frame = 0; frame < 60; ++frame) {
            Engine::RunFrame(1.0 / 60);
            inView.Gather();
        }
    }
    if (std::getenv("PAXHAVEN_BENCH_DAYS"))
        fmt::print("warmed up: {} aircraft at their ramps, {} game seconds before the limit\n", AircraftAtRamps(),
                   warmUpEnd - GameDate::Now());
}

/// Parks vehicles in the first of the depots with room, unlocking parking spaces as needed.
class Parking {
public:
    explicit Parking(std::vector<Ref<VehicleDepot>> depots) : _depots(std::move(depots)) {}

    Ref<IVehicle> Park(VehicleType type) {
        for (const Ref<VehicleDepot>& depot : _depots) {
            if (!depot->CanAddNewTruck() && depot->ParkingSlotCount() < depot->MaxParkingSlotCount())
                depot->UnlockParkingSlot();
            if (!depot->CanAddNewTruck()) continue;
            ++_count;
            return depot->AddNewTruck(type);
        }
        return {};
    }

    int Count() const { return _count; }

private:
    std::vector<Ref<VehicleDepot>> _depots;
    int _count = 0;
};

/// Fills the fuel depots and the kitchens.
inline void FillStocks() {
    for (const auto& tank : SimulationEngine::Data().EngineFuelDepots) tank->CurrentFuel().Fill(GameDate::Now());
    for (const auto& kitchen : SimulationEngine::Data().EngineCateringBuildings)
        kitchen->CurrentStock().Fill(GameDate::Now());
}

/// Half of the passengers queue for check-in, and half wait at the gates, from `gatesWest` over `gatesLength`, for
/// the flights of the next hours.
inline void AddPassengers(int count, int gatesWest, int gatesLength) {
    std::vector<Ptr<CommercialFlight>> flights;
    for (const Ptr<IFlight>& flight : SimulationEngine::FlightList())
        if (auto commercial = std::dynamic_pointer_cast<CommercialFlight>(flight)) flights.push_back(commercial);
    for (int index = 0; index < count; ++index) {
        const bool isAtGates = index % 2 == 0;
        const Vector3 position =
            isAtGates ? Vector3(gatesWest + index % gatesLength, 0, 17) : Vector3(index % 60 - 30, 0, 71);
        AddDepartingPassenger({.Flight = flights[static_cast<std::size_t>(index) % flights.size()],
                               .SpawnTime = GameDate::Now(),
                               .OnDeparture = true,
                               .PassengerIndex = index / static_cast<int>(flights.size()),
                               .Position = position},
                              isAtGates);
    }
}

/// The processor time of each frame of the busy airport, with the culling and batching of the main camera's view,
/// and what was in view. The median may take 4 ms and the 99th percentile 8 ms. PAXHAVEN_BENCH_MESHES lists the
/// triangles in view by mesh.
inline InView MeasureFrames(benchmark::State& state, int vehicles) {
    InView inView;
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        Engine::RunFrame(1.0 / 60);
        inView.Gather();
        milliseconds.push_back(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    }
    state.counters["median_ms"] = Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
    state.counters["ramps"] = static_cast<double>(SimulationEngine::Data().EngineRamps.Count() +
                                                  SimulationEngine::Data().EngineGeneralAviationRamps.Count());
    state.counters["passengers"] = static_cast<double>(SimulationEngine::EnginePassengers().Count());
    state.counters["vehicles"] = vehicles;
    state.counters["aircraft"] = static_cast<double>(SimulationEngine::Data().EngineAircraftList.Count());
    state.counters["batches"] = static_cast<double>(inView.visible.batches.size());
    state.counters["triangles"] = static_cast<double>(inView.triangles);
    state.counters["resident_MB"] = Megabytes(SystemMemory::Read().usedByGame);
    if (std::getenv("PAXHAVEN_BENCH_MESHES")) inView.PrintMeshes();
    return inView;
}

/// Whole frames drawn by the offscreen context, as the scripted games take their screenshots: the draw calls and
/// triangles, shadows and interface included. PAXHAVEN_BENCH_PICTURE saves the picture.
inline void MeasureDrawn(benchmark::State& state) {
    for (auto _ : state) {
        Engine::RunFrame(1.0 / 60);
        const Bitmap picture = Graphics::CaptureFrame();
        if (const char* file = std::getenv("PAXHAVEN_BENCH_PICTURE")) picture.SavePng(file);
    }
    const DrawStatistics drawn = DrawStatistics::Current();
    state.counters["draw_calls"] = drawn.drawCalls;
    state.counters["shadow_draw_calls"] = drawn.shadowDrawCalls;
    state.counters["triangles"] = static_cast<double>(drawn.triangles);
    state.counters["shadow_triangles"] = static_cast<double>(drawn.shadowTriangles);
}

}  // namespace paxhaven::busy
