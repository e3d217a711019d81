#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "../tests/support/game_year.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/ui_batch.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_group.h"
#include "planning/flightsmonitor/flights_monitor_adapter.h"
#include "planning/flightsmonitor/ui_flights_monitor.h"
#include "planning/screen/timeline/timeline_model.h"
#include "planning/shop/ui_airline_list.h"
#include "running_game.h"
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

/// Opening a management screen on a save with a year of history, up to the end of the frame that lays it out: the
/// flights monitor (0), with a move to yesterday's eight flights, and the airline partnerships (1). At most 50 ms.
void ManagementScreenOpening(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    if (BootGame() == 0) return state.SkipWithError("the game did not get ready");
    GameYear::Write();
    Engine::Quit();
    if (BootGame() == 0) return state.SkipWithError("the game did not get ready again");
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

}  // namespace
}  // namespace paxhaven
