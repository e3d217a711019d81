#include <benchmark/benchmark.h>

#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/ui_batch.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_group.h"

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

/// The processor's share of a frame with 1,000 widgets: unchanged (0), or with one text changing (1).
void ThousandWidgets(benchmark::State& state) {
    const Ref<Text> label = BuildScreens();
    ShownGraphics graphics;
    UiBatch batch;
    int frames = 0, batches = 0;
    const auto runFrame = [&] {
        Engine::RunFrame(1.0 / 60);
        graphics.GatherOverlay();
        return batch.Update(graphics.List());
    };
    runFrame();
    const int layouts = UiLayout::RebuildCount();
    for (auto _ : state) {
        if (state.range() != 0) label->SetText(std::to_string(++frames));
        batches += runFrame();
    }
    state.counters["draws"] = static_cast<double>(batch.DrawCalls().size());
    state.counters["layouts"] = {static_cast<double>(UiLayout::RebuildCount() - layouts),
                                 benchmark::Counter::kAvgIterations};
    state.counters["batches"] = {static_cast<double>(batches), benchmark::Counter::kAvgIterations};
    Engine::Reset();
}
BENCHMARK(ThousandWidgets)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace paxhaven
