/*
 * Size changes of the rectangle become delayed requests to lay the list out again, with a separate
 * delay for each axis. Changes during a screen animation are ignored, and the size is compared
 * once more when an animation other than a closing one ends.
 */
#include "ui/framework/lists/rect_transform_size_watcher.h"

#include "engine/reactive/timers.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/framework/navigation/animation/animator_component.h"

namespace paxhaven {
namespace {

constexpr float kDeltaSizeChange = 0.1F;

}  // namespace

REFLECT(RectTransformSizeWatcher, _throttleTimeRecomputeLayout, _throttleTimeRecomputeVisibleElements);

void RectTransformSizeWatcher::Initialize(Ref<RecyclerView> recyclerView) {
    _recyclerView = std::move(recyclerView);
    GetRectTransform().SizeChanged().Subscribe([this] { OnSizeChanged(); }).AddTo(this);

    const Ref<AnimatorComponent> animator = GetComponentInParent<AnimatorComponent>();
    if (!animator) return;
    animator->StateProperty()
        .Subscribe([this](const auto& state) {
            const auto& [type, event] = state;
            // The flag must be updated before the call below, which returns at once while it is
            // set.
            _isAnimated = event == AnimationEvent::Start || event == AnimationEvent::Running;
            if (event == AnimationEvent::End && type != AnimationType::Closing) OnSizeChanged();
        })
        .AddTo(this);
}

void RectTransformSizeWatcher::OnSizeChanged() {
    if (_isAnimated || !_recyclerView) return;
    const Ref<Layout> layout = &_recyclerView->GetLayout();
    for (const int axis : {0, 1}) {
        const float size = GetRectTransform().Size()[axis];
        // The known size stays as it was after a skipped change, so small steps add up: from 200,
        // 200.05 is skipped but 200.12 passes.
        if (std::abs(size - _knownSize[axis]) <= kDeltaSizeChange) continue;
        _knownSize[axis] = size;
        const float delay =
            axis == layout->FixedAxis() ? _throttleTimeRecomputeLayout : _throttleTimeRecomputeVisibleElements;
        _pendingRefresh[axis] = DelaySeconds(delay, TimeBase::Unscaled).Subscribe([layout] {
            if (layout) layout->SetDirty();
        });
    }
}

}  // namespace paxhaven
