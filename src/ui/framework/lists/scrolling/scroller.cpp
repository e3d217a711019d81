/*
 * Moves a list to an item or to one of its ends, at once or along a curve, and publishes how and
 * where it is scrolled. Jumps and animations share one animation slot and one programmatic flag,
 * so that starting either ends what ran before. Update reads the scroll rect and signals when the
 * rows need renewing. OnViewsUpdated then records the offset and position that the next signal is
 * measured from.
 */
#include "ui/framework/lists/scrolling/scroller.h"

#include "engine/core/time.h"
#include "engine/reactive/timers.h"
#include "engine/ui/canvas_group.h"
#include "foundation/reactive/stream_extensions.h"
#include "ui/framework/lists/holders/view_holder.h"
#include "ui/framework/lists/scrolling/drag_watcher.h"
#include "ui/framework/lists/scrolling/recycler_view_scroll_rect.h"

namespace paxhaven {
namespace {

constexpr float kScrollingEpsilon = 0.001F;

auto ToItem(int position, float offset, bool centered) {
    return [=](Layout& layout) { return layout.GetScrollTarget(position, offset, centered); };
}

auto ToExtremity(Layout::Direction direction) {
    return [=](Layout& layout) {
        // The container is brought up to date before its maximum offset is read. The extremity in
        // the expanding direction lies at that maximum, the other at 0.
        layout.UpdateContainerSize();
        return direction == layout.ExpandingDirection() ? layout.MaxScrollOffset() : 0.0F;
    };
}

float SquaredSpeed(const ScrollRect& scrollRect) {
    return glm::dot(scrollRect.Velocity(), scrollRect.Velocity());
}

Observable<bool> AnyDragging(const Layout& layout) {
    std::vector<Observable<bool>> drags;
    for (const Ref<DragWatcher>& watcher : layout.GetComponentsInChildren<DragWatcher>())
        drags.push_back(watcher->Dragging());
    // Without watchers there is nothing to combine, so the list counts as not dragged.
    return drags.empty() ? Observable<bool>::Return(false) : Any(drags);
}

}  // namespace

Scroller::Scroller(Ref<Layout> layout, Settings settings)
    : _layout(std::move(layout)), _settings(std::move(settings)), _isDragging(AnyDragging(*_layout)) {
    _stateChanges = _isDragging.Merge(_onProgrammaticScroll).Subscribe([this] { UpdateState(); });
}

void Scroller::JumpToPosition(int position, float offset) {
    Jump(ToItem(position, offset, false));
}

void Scroller::JumpToCenteredPosition(int position, float offset) {
    Jump(ToItem(position, offset, true));
}

void Scroller::JumpToExtremity(Layout::Direction direction) {
    Jump(ToExtremity(direction));
}

Observable<float> Scroller::AnimateToPosition(int position, float offset, float duration) {
    return Animate(ToItem(position, offset, false), duration);
}

Observable<float> Scroller::AnimateToCenteredPosition(int position, float offset, float duration) {
    return Animate(ToItem(position, offset, true), duration);
}

Observable<float> Scroller::AnimateToExtremity(Layout::Direction direction) {
    return Animate(ToExtremity(direction), 0);
}

void Scroller::StopInertia() {
    _layout->GetScrollRect().StopMovement();
}

void Scroller::Jump(const Target& target) {
    StopInertia();
    // This must come before the flag is set: ending an animation gives control back, which sets
    // the flag to false.
    _animation.Dispose();
    _onProgrammaticScroll.SetValue(true);
    // Clears the flag on leaving, also if the target throws.
    const ScopeExit finish([this] { _onProgrammaticScroll.SetValue(false); });
    _layout->SetScrollOffset(target(*_layout));
}

Observable<float> Scroller::Animate(Target target, float duration) {
    // The observable may outlive the scroller, so it holds only a weak reference. Subscribing
    // after the scroller is gone or disposed starts nothing.
    return Observable<float>::Create([weak = weak_from_this(), target, duration](const Observer<float>& observer) {
        const auto self = weak.lock();
        return self && !self->_disposed ? self->StartAnimation(target, duration, observer) : Subscription();
    });
}

Subscription Scroller::StartAnimation(const Target& target, float duration, const Observer<float>& observer) {
    // The old animation must give back control before TakeControl runs. Otherwise the clamped
    // movement and blocked touches it had set would be saved as the list's own, and its late
    // release would undo the new control.
    _animation.Dispose();
    const Ptr<Subscription> control = Make<Subscription>(TakeControl());
    const float start = _layout->ScrollOffset(), endTime = _settings.smoothCurve.EndTime();
    // Converts seconds into time along the curve. For a curve that ends at 1, a duration of 0.5
    // gives a speed of 2, so 0.25 seconds reach 0.5 on the curve.
    const float speed = duration > 0 ? endTime / duration : 1;

    const auto step = [=, this, elapsed = 0.0F]() mutable {
        elapsed = std::min(elapsed + Time::UnscaledDeltaTime() * speed, endTime);
        const float progress = _settings.smoothCurve.Evaluate(elapsed);
        // Asked anew at each step, as the target can shift during the animation. From 100 to 500,
        // a progress of 0.25 gives an offset of 200.
        const float end = target(*_layout);
        _layout->SetScrollOffset(start + (end - start) * progress);
        // Watchers hear the time along the curve, the last time being the curve's end.
        if (elapsed < endTime) return observer.OnNext(elapsed);
        // First, so that whoever waits for the end can scroll again.
        control->Dispose();
        observer.Finish(elapsed);
    };
    // Finally also gives back control when the animation is cut short by a jump, another animation
    // or its subscriber.
    _animation = EveryUpdate().Finally([control] { control->Dispose(); }).Subscribe(step);
    return _animation.Share();
}

Subscription Scroller::TakeControl() {
    const Ref<RecyclerViewScrollRect> scrollRect = &_layout->GetScrollRect();
    const Ref<CanvasGroup> rows = scrollRect->Content()->GetSceneObject().GetOrAddComponent<CanvasGroup>();
    const MovementType movement = scrollRect->GetMovementType();
    const bool touchable = rows->BlocksRaycasts();

    scrollRect->SetMovementType(MovementType::Clamped);
    scrollRect->StopMovement();
    scrollRect->SetUserDragDisabled(true);
    // Rows that did not take touches before do not start to now, whatever the setting says.
    rows->SetBlocksRaycasts(touchable && _settings.forceKeepGraphicRaycasterEnabled);
    _onProgrammaticScroll.SetValue(true);

    return Subscription(Action([=, this] {
        // The release can run after the scroller is disposed or the objects are gone, and then
        // leaves everything as it is.
        if (_disposed || !scrollRect || !rows) return;
        scrollRect->SetMovementType(movement);
        scrollRect->SetUserDragDisabled(false);
        rows->SetBlocksRaycasts(touchable);
        _onProgrammaticScroll.SetValue(false);
    }));
}

// Programmatic scrolling outranks dragging. Letting go leads to Settling whatever the speed. That
// lasts while the squared speed exceeds 1, then becomes Idle. An idle list that gains speed
// without a drag stays Idle.
void Scroller::UpdateState() {
    if (IsPragmaticallyScrolling()) return _state.SetValue(ScrollState::Programmatic);
    if (_isDragging.Value()) return _state.SetValue(ScrollState::Dragging);
    const bool coasts = _state.Value() == ScrollState::Settling && SquaredSpeed(_layout->GetScrollRect()) > 1;
    _state.SetValue(coasts || _state.Value() == ScrollState::Dragging ? ScrollState::Settling : ScrollState::Idle);
}

void Scroller::Update() {
    UpdateState();
    const ScrollRect& scrollRect = _layout->GetScrollRect();
    const Vector2 value = scrollRect.NormalizedPosition(), change = glm::abs(value - _value.Value());
    // Compared with the last published value, not the last frame's, so slow movement adds up until
    // it is published.
    if (std::max(change.x, change.y) >= kScrollingEpsilon) _value.SetValue(value);

    // In units, not by the value above: a thousandth of a long list is more than a viewport.
    const float distance = std::abs(_layout->ScrollOffset() - _cachedScrollPosition);
    if (distance == 0) return;
    // The faster the list moves, the sooner its rows are renewed. With an update threshold of 100
    // and a factor of 1, a speed of 10 gives 100 / 100 = 1 unit. The lower bound of 1 keeps a
    // resting list from dividing by zero.
    const float threshold =
        _layout->ScrollUpdateThreshold() * _settings.velocityFactor / std::max(SquaredSpeed(scrollRect), 1.0F);
    // A new first item counts however short the distance.
    if (distance >= threshold || _layout->ComputeAdapterPosition() != _adapterPosition.Value())
        _dirtyThreshold.Trigger();
}

// Sets the baseline for both tests in Update. Until this runs, the same movement can trigger again
// on each frame.
void Scroller::OnViewsUpdated() {
    const auto positionOf = [](const Ref<ViewHolder>& row) {
        return row ? row->AdapterPosition() : ViewHolder::NoPosition;
    };
    _cachedScrollPosition = _layout->ScrollOffset();
    _adapterPosition.SetValue(_layout->ComputeAdapterPosition());
    _visiblePositions.SetValue(
        {positionOf(_layout->GetFirstVisibleViewHolder()), positionOf(_layout->GetLastVisibleViewHolder())});
}

void Scroller::Dispose() {
    // Set first, so that the release caused by disposing the animation below does not touch the
    // scroll rect.
    _disposed = true;
    _stateChanges.Dispose();
    _animation.Dispose();
}

}  // namespace paxhaven
