/*
 * Dragging and the wheel pass to the base scroll rect unless user drag is disabled, and screen
 * animations switch the component off and on.
 */
#include "ui/framework/lists/scrolling/recycler_view_scroll_rect.h"

#include "ui/framework/navigation/animation/animator_component.h"

namespace paxhaven {

REFLECT(RecyclerViewScrollRect);

void RecyclerViewScrollRect::OnCreate() {
    const Ref<AnimatorComponent> animator = GetComponentInParent<AnimatorComponent>();
    if (!animator) return;
    animator->StateProperty()
        .Subscribe([this](const auto& state) {
            const auto& [type, event] = state;
            if (event == AnimationEvent::Start) SetEnabled(false);
            // After a closing animation the component stays disabled.
            if (event == AnimationEvent::End && type != AnimationType::Closing) SetEnabled(true);
        })
        .AddTo(this);
}

void RecyclerViewScrollRect::Step() {
    // The list calls this directly, so the enabled state has to be tested here.
    if (Enabled()) ScrollRect::LateUpdate();
}

void RecyclerViewScrollRect::OnBeginDrag(PointerEvent& event) {
    if (!_userDragDisabled) ScrollRect::OnBeginDrag(event);
}

void RecyclerViewScrollRect::OnDrag(PointerEvent& event) {
    if (!_userDragDisabled) ScrollRect::OnDrag(event);
}

void RecyclerViewScrollRect::OnScroll(PointerEvent& event) {
    if (!_userDragDisabled) ScrollRect::OnScroll(event);
}

}  // namespace paxhaven
