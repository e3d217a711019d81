#pragma once

#include "engine/ui/rect_transform.h"

namespace paxhaven {

class RecyclerView;

/// Has a recycler view follow the size of its rectangle, except while the screen around it is animated.
class RectTransformSizeWatcher final : public UiBehaviour {
    REFLECTED(RectTransformSizeWatcher, UiBehaviour);

public:
    void Initialize(Ref<RecyclerView> recyclerView);

private:
    void OnSizeChanged();

    /// Seconds from the last change across the list, and along it, to the update. 0 means this frame.
    float _throttleTimeRecomputeLayout = 0.1F;
    float _throttleTimeRecomputeVisibleElements = 0;

    Ref<RecyclerView> _recyclerView;
    Vector2 _knownSize{-1};
    bool _isAnimated = false;
    /// For each axis.
    std::array<Subscription, 2> _pendingRefresh;
};

}  // namespace paxhaven
