#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "airlines/trackrecord/ui_track_record.h"
#include "app/startup/scene_utils.h"
#include "economy/finance/finance_graph_screen.h"
#include "economy/finance/finance_screens.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/scene/engine.h"
#include "engine/tasks/threads.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/ui_batch.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_group.h"
#include "planning/flightsmonitor/flights_monitor_adapter.h"
#include "planning/flightsmonitor/ui_flights_monitor.h"
#include "planning/screen/density/ui_pax_density.h"
#include "planning/screen/timeline/timeline_model.h"
#include "planning/shop/ui_airline_list.h"
#include "running_game.h"
#include "save/tables/flight_performance_queries.h"
#include "save/tables/flight_tables.h"
#include "support/game_year.h"
#include "support/planned_airport.h"
#include "ui/shell/ui_containers.h"
#include "ui/shell/ui_manager.h"

namespace {

/// Every allocation of the program, on any thread.
std::atomic<long> allocations;

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace paxhaven {
namespace {

/// Ten canvases of a hundred cards, each with an icon and a label. Gives one of the labels.
Ref<Text> BuildScreens() {
    Ref<Text> label;
    for (int screen = 0; screen < 10; ++screen) {
        const Ref<SceneObject> root = SceneObject::Create("Screen");
        root->AddComponent<Canvas>();
        root->AddComponent<LayoutGrid>()->SetCellSize({180, 60});
        for (int i = 0; i < 100; ++i) {
            const Ref<SceneObject> card = SceneObject::Create("Card", root);
            card->AddComponent<Image>()->SetRadius(16);
            card->AddComponent<LayoutRow>();
            SceneObject::Create("Icon", card)->AddComponent<Image>()->SetIcon("flight");
            label = SceneObject::Create("Label", card)->AddComponent<Text>();
            label->SetText("Gate " + std::to_string(i));
        }
    }
    return label;
}

enum Change { kNothing, kSameText, kNewText };

/// The processor's share of a frame with 1,000 widgets: unchanged, with one text set to what it already says, or with
/// one text changing. Counts, for each frame, the layout passes, the rebuilt batches and the allocations.
void ThousandWidgets(benchmark::State& state) {
    const Ref<Text> label = BuildScreens();
    const std::string present = label->GetText();
    ShownGraphics graphics;
    UiBatch batch;
    int frames = 0, batches = 0;
    const auto runFrame = [&] {
        Engine::RunFrame(1.0 / 60);
        graphics.GatherOverlay();
        return batch.Update(graphics.List());
    };
    for (int warm = 0; warm < 3; ++warm) runFrame();
    const int layouts = UiLayout::RebuildCount();
    long allocated = 0;
    for (auto _ : state) {
        const long before = allocations.load();
        if (state.range() == kSameText) label->SetText(present);
        if (state.range() == kNewText) label->SetText(std::to_string(++frames));
        batches += runFrame();
        allocated += allocations.load() - before;
    }
    const auto perFrame = [](double count) { return benchmark::Counter(count, benchmark::Counter::kAvgIterations); };
    state.counters["draws"] = static_cast<double>(batch.DrawCalls().size());
    state.counters["layouts"] = perFrame(UiLayout::RebuildCount() - layouts);
    state.counters["batches"] = perFrame(batches);
    state.counters["allocations"] = perFrame(static_cast<double>(allocated));
    Engine::Reset();
}
BENCHMARK(ThousandWidgets)->Arg(kNothing)->Arg(kSameText)->Arg(kNewText)->Unit(benchmark::kMicrosecond);

enum FinanceWindow { kOverview, kActivity, kGraph };

/// Opening a finance window on a save with a year of history, up to its first drawn frame: it may take 50 ms.
void OpenFinanceWindow(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    if (BootGame() == 0) return state.SkipWithError("the game did not get ready");
    const GameYear::Written written = GameYear::Write();
    state.counters["operations"] = written.Operations;
    UIManager& ui = *UIManager::Instance();
    for (auto _ : state) {
        switch (state.range(0)) {
            case kOverview: ui.OpenFinanceOverviewScreen(true); break;
            case kActivity: ui.OpenFinanceActivityScreen(true); break;
            default: ui.OpenFinanceGraphScreen(true); break;
        }
        Engine::RunFrame(1.0 / 60);
        state.PauseTiming();
        const Ref<UIWindow> window = ui.GetUIWindowContainer()->CurrentWindow().Value();
        if (!window || !window->GetComponent<FinanceArrayModelHolder>()->ArrayModel().Value())
            return state.SkipWithError("the window did not show its table");
        ui.QuitScreenToHomepage();
        for (int frame = 0; frame < 30; ++frame) Engine::RunFrame(1.0 / 60);
        state.ResumeTiming();
    }
    Engine::Quit();
}
BENCHMARK(OpenFinanceWindow)
    ->Arg(kOverview)
    ->Arg(kActivity)
    ->Arg(kGraph)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

/// Starts the game on a save with a year of history. False, and the benchmark skipped, when it does not get ready.
bool BootWithAYearOfHistory(benchmark::State& state) {
    if (BootGame() == 0) {
        state.SkipWithError("the game did not get ready");
        return false;
    }
    GameYear::Write();
    Engine::Quit();
    if (BootGame() == 0) {
        state.SkipWithError("the game did not get ready with its history");
        return false;
    }
    return true;
}

/// Opening the passenger density, on a save with a year of history and a day of seven ramps booked back to back: the
/// fetch of the day's flights and the drawing of the chart, up to the first frame that shows it.
void OpenPaxDensity(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    if (!BootWithAYearOfHistory(state)) return;

    for (const float x : {60.0F, 20.0F, -20.0F, -60.0F, -100.0F, -140.0F}) PlannedAirport::AddGate(x);
    for (int frame = 0; frame < 10; ++frame) Engine::RunFrame(1.0 / 60);
    int offset = 0;
    for (const auto& ramp : SimulationEngine::Data().EngineRamps)
        PlannedAirport::Plan(*ramp, 8, GameDate::Now() + 600 + 1200 * offset++);

    UIManager& ui = *UIManager::Instance();
    for (auto _ : state) {
        ui.OpenPaxDensityScreen();
        Engine::RunFrame(1.0 / 60);
        benchmark::DoNotOptimize(ui.Get<UIPaxDensity>()->CurrentData());
        state.PauseTiming();
        ui.QuitScreenToHomepage();
        for (int frame = 0; frame < 3; ++frame) Engine::RunFrame(1.0 / 60);
        state.ResumeTiming();
    }
    int passengers = 0;
    for (const auto& [haul, count] : ui.Get<UIPaxDensity>()->CurrentData()->paxPerHaulType) passengers += count;
    int flights = 0;
    for (const auto& [haul, count] : ui.Get<UIPaxDensity>()->CurrentData()->flightsPerHaulType) flights += count;
    state.counters["flights"] = flights;
    state.counters["passengers"] = passengers;
    Engine::Quit();
}
BENCHMARK(OpenPaxDensity)->Unit(benchmark::kMillisecond)->Iterations(20);

/// Opening a management screen on a save with a year of history, up to the end of the frame that lays it out: the
/// flights monitor (0), with a move to yesterday's eight flights, and the airline partnerships (1). At most 50 ms.
void ManagementScreenOpening(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    if (!BootWithAYearOfHistory(state)) return;
    UIManager& ui = *UIManager::Instance();
    const DateTime yesterday = GameDate::Current().Date().Value().Date().AddDays(-1);
    std::size_t rows = 0;
    for (auto _ : state) {
        if (state.range(0) == 0) {
            ui.OpenFlightsMonitorScreen(true);
            Engine::RunFrame(1.0 / 60);
            ui.Get<UIFlightsMonitor>()->GetComponent<TimelineModelHolder>()->SelectDay(yesterday);
            Engine::RunFrame(1.0 / 60);
            rows = ui.Get<FlightsMonitorAdapter>()
                       ->FlightsViewList()
                       .value_or(std::vector<FlightsMonitorFlightModel>())
                       .size();
        } else {
            ui.OpenAirlinePartnershipScreen(true);
            Engine::RunFrame(1.0 / 60);
            rows = ui.Get<UIAirlineList>()->Items().size();
        }
        state.PauseTiming();
        ui.QuitScreenToHomepage();
        for (int frame = 0; frame < 3; ++frame) Engine::RunFrame(1.0 / 60);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
    Engine::Quit();
}
BENCHMARK(ManagementScreenOpening)->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

/// Opening the profile and the settings, a scene of their own, on a save with a year of history: from the request to
/// the frame in which the scene has been loaded and its pages filled.
void OpenProfileAndSettings(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    if (!BootWithAYearOfHistory(state)) return;

    int frames = 0;
    for (auto _ : state) {
        bool loaded = false;
        VelkorSceneUtils::LoadSceneAsync(SceneNames::PlayerProfileAndSettings)
            .Subscribe([&] { loaded = true; })
            .Detach();
        while (!loaded) {
            ThreadPool::WaitUntilIdle();
            Engine::RunFrame(1.0 / 60);
            ++frames;
        }
        Engine::RunFrame(1.0 / 60);
        state.PauseTiming();
        bool unloaded = false;
        VelkorSceneUtils::UnloadSceneAsync(SceneNames::PlayerProfileAndSettings, {}, [&] { unloaded = true; })
            .Subscribe()
            .Detach();
        while (!unloaded) Engine::RunFrame(1.0 / 60);
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    Engine::Quit();
}
BENCHMARK(OpenProfileAndSettings)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace paxhaven

namespace paxhaven {
namespace {

/// The year of history, with the planned flights that the records belong to.
void WriteYear() {
    GameYear::Write();
    const std::int64_t now = GameDate::Now();
    std::vector<FlightRow> flights;
    for (const FlightPerformanceRow& record :
         Saved<FlightPerformanceQueries>().ListFlightPerformancesForDateInterval(now - 366 * 86400, now, false))
        flights.push_back({.FlightId = record.FlightId,
                           .RampId = "ramp",
                           .ContractId = record.ContractId,
                           .LandingStartTime = record.TheoreticalLandingStartTime});
    Saved<FlightTable>().AddFlights(flights);
}

/// Opening the track record's list (0), then one contract's flights in its five tables (1), on a year of history:
/// each is one frame, which may take 50 ms.
void TrackRecordOpening(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    const bool ready = BootGame() != 0 && (WriteYear(), Engine::Quit(), BootGame() != 0);
    if (!ready) {
        Engine::Quit();
        return state.SkipWithError("the game did not get ready");
    }
    const auto frames = [](int count) {
        for (int frame = 0; frame < count; ++frame) Engine::RunFrame(1.0 / 60);
    };
    UIManager& ui = *UIManager::Instance();
    const Ref<UITrackRecord> list = ui.Get<UITrackRecord>();
    const Ref<UITrackRecordDetails> details = ui.Get<UITrackRecordDetails>();
    frames(3);
    for (auto _ : state) {
        if (state.range(0) == 0) {
            ui.OpenTrackRecordScreen(true);
            frames(1);
        } else {
            state.PauseTiming();
            ui.OpenTrackRecordScreen(true);
            frames(2);
            const auto rows = list->GetSceneObject().GetComponentsInChildren<UITrackRecordContract>();
            if (rows.empty()) {
                state.SkipWithError("no contract is listed");
                break;
            }
            state.ResumeTiming();
            list->OpenTrackRecordDetails(rows.front());
            frames(1);
            if (details->Tables() && !details->IsVisible().Value()) {
                state.SkipWithError("the flights do not show");
                break;
            }
        }
        state.PauseTiming();
        const bool allListed =
            list->ContractsToDisplay().Count() == PlayerContractManager::Instance().SignedContracts().Count();
        if (state.range(0) == 0 && !allListed) {
            state.SkipWithError("a contract of the year is not listed");
            break;
        }
        ui.QuitScreenToHomepage();
        frames(2);
        state.ResumeTiming();
    }
    // The save keeps the contracts of its last weeks only.
    state.counters["contracts"] = static_cast<double>(PlayerContractManager::Instance().SignedContracts().Count());
    state.counters["flights"] = static_cast<double>(Saved<FlightPerformanceQueries>().CountFlightPerformances({}));
    Engine::Quit();
}
BENCHMARK(TrackRecordOpening)->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace paxhaven
