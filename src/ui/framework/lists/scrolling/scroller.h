#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/core/ptr.h"
#include "ui/framework/lists/layouts/layout.h"

namespace paxhaven {

ENUM(ScrollState, Idle, Dragging, Settling, Programmatic);

/// Scrolls a recycler view from code, and tells how it is being scrolled.
class Scroller : public std::enable_shared_from_this<Scroller> {
public:
    struct Settings {
        AnimationCurve smoothCurve;
        float velocityFactor = 1;
        bool forceKeepGraphicRaycasterEnabled = false;
    };

    Scroller(Ref<Layout> layout, Settings settings);

    /// A jump stops whatever moves the list. A positive offset scrolls further on.
    void JumpToPosition(int position, float offset = 0);
    void JumpToCenteredPosition(int position, float offset = 0);
    void JumpToExtremity(Layout::Direction direction);

    /// These run once subscribed, give their progress and complete at the target; until then the player cannot touch
    /// the list. A later jump or animation ends one without a word. Without a duration, the curve's own holds.
    Observable<float> AnimateToPosition(int position, float offset = 0, float duration = 0);
    Observable<float> AnimateToCenteredPosition(int position, float offset = 0, float duration = 0);
    Observable<float> AnimateToExtremity(Layout::Direction direction);
    void StopInertia();

    const ReadOnlyReactiveProperty<ScrollState>& State() const { return _state; }
    /// The scroll rect's normalised position, to a thousandth.
    const ReadOnlyReactiveProperty<Vector2>& Value() const { return _value; }
    /// The first item in view.
    const ReadOnlyReactiveProperty<int>& AdapterPosition() const { return _adapterPosition; }
    /// The first and the last visible row; -1 without one.
    const ReadOnlyReactiveProperty<std::pair<int, int>>& VisiblePositionBounds() const { return _visiblePositions; }
    Observable<bool> IsDragging() const { return _isDragging; }
    bool IsPragmaticallyScrolling() const { return _onProgrammaticScroll.Value(); }
    /// Only the changes.
    Observable<bool> OnProgrammaticScroll() const { return _onProgrammaticScroll.SkipFirst(); }
    /// The list has moved far enough for its rows to be updated.
    Observable<Unit> DirtyThreshold() const { return _dirtyThreshold; }

    // For the recycler view.

    /// Looks at the scroll rect, once it has moved for this frame.
    void Update();
    void OnViewsUpdated();
    void Dispose();

private:
    /// Gives the scroll offset to go to, which may move as rows change their size.
    using Target = Function<float(Layout&)>;

    void Jump(const Target& target);
    Observable<float> Animate(Target target, float duration);
    Subscription StartAnimation(const Target& target, float duration, const Observer<float>& observer);
    /// Takes the list from the player for as long as the result is kept.
    Subscription TakeControl();
    void UpdateState();

    Ref<Layout> _layout;
    Settings _settings;
    ReadOnlyReactiveProperty<bool> _isDragging;
    ReactiveProperty<bool> _onProgrammaticScroll;
    ReactiveProperty<ScrollState> _state;
    ReactiveProperty<Vector2> _value;
    ReactiveProperty<int> _adapterPosition;
    ReactiveProperty<std::pair<int, int>> _visiblePositions{{-1, -1}};
    Subject<Unit> _dirtyThreshold;
    /// The scroll offset that the rows were last updated for.
    float _cachedScrollPosition = 0;
    bool _disposed = false;
    Subscription _stateChanges;
    Subscription _animation;
};

}  // namespace paxhaven
