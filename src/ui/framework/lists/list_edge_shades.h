#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

class RecyclerView;
class ScrollRect;

/// Shades an end of a list while rows lie hidden past it: a list opened away from its top, on a row as tall as its
/// view, would otherwise show nothing of what is above. It serves a recycled list, or a plain ScrollRect beside it,
/// as a strip of cards whose last one the view's edge cuts.
class ListEdgeShades final : public Behaviour {
    REFLECTED(ListEdgeShades, Behaviour);

public:
    /// Less than this of the list hidden past an end counts as none.
    static constexpr float kHiddenAtLeast = 1;

private:
    void OnCreate() override;
    void LateUpdate() override;

    /// At the list's start and at its end; either may be left out.
    Ref<SceneObject> _start, _end;
    Ref<RecyclerView> _list;
    Ref<ScrollRect> _scroll;
};

}  // namespace paxhaven
