/*
 * Measures a frame of scrolling a recycled list, once with 100 rows and once with 10,000. The
 * adapter supplies numbers and one row template, the layout turns a scroll offset into visible
 * rows, and the view ties them together when the frame runs.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "foundation/reactive/models/model_holder.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/lists/holders/view_holders.h"
#include "ui/framework/lists/layouts/flexible_layout.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/framework/lists/scrolling/recycler_view_scroll_rect.h"

namespace paxhaven {
namespace {

class NumberedRows final : public SingleViewTypeAdapter<int> {
    REFLECTED(NumberedRows, SingleViewTypeAdapter) REFLECT_HERE();

    void OnCreate() override {
        SingleViewTypeAdapter::OnCreate();
        const Ref<SceneObject> row = SceneObject::Create("Row", this);
        // The row is a template for the holders shown in the list, so it stays inactive itself.
        row->SetActive(false);
        row->AddComponent<ModelHolder>();
        _itemViewHolder = row->AddComponent<ReactiveViewHolder>();
        _itemViewHolder->GetRectTransform().SetAnchorMax(Vector2(0));
        _itemViewHolder->GetRectTransform().SetSize(Vector2(100));
    }
};

/// A frame of scrolling through the last hundred rows of a list. Its length must not show in the time.
void ScrollingList(benchmark::State& state) {
    const Ref<SceneObject> screen = SceneObject::Create("Screen");
    screen->AddComponent<Canvas>();
    const Ref<SceneObject> list = SceneObject::Create("List", screen);
    list->AddComponent<RecyclerViewScrollRect>()->SetContent(RectTransform::Of(SceneObject::Create("Content", list)));
    const Ref<Layout> layout = list->AddComponent<LinearLayout>();
    const Ref<NumberedRows> adapter = list->AddComponent<NumberedRows>();
    for (int i = 0; i < state.range(); ++i) adapter->Add(i);
    // Added after the adapter has its rows, so the view starts with the full list. The three
    // frames that follow let it settle before the clock starts.
    list->AddComponent<RecyclerView>();
    for (int i = 0; i < 3; ++i) Engine::RunFrame(1.0 / 60);

    int frame = 0;
    for (auto _ : state) {
        // The offset swings to the end of the list and back, 40 units a frame: frame 1 is 199 * 40
        // = 7960 units before the end, frame 200 is at the end, and frame 400 is 8000 units before
        // it again.
        layout->SetScrollOffset(layout->MaxScrollOffset() - static_cast<float>(40 * std::abs(++frame % 400 - 200)));
        Engine::RunFrame(1.0 / 60);
    }
    // Counts the row objects under the content, which shows whether rows are reused or made for
    // each item.
    state.counters["rows"] = layout->GetScrollRect().Content()->GetSceneObject().ChildCount();
    Engine::Reset();
}
BENCHMARK(ScrollingList)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace paxhaven
