#pragma once

#include "engine/core/function.h"
#include "engine/core/math.h"

namespace paxhaven {

struct PointerEvent;

// The interfaces of items that place themselves and that can be dragged.

struct IRectPosition {
    /// Without one, the element stays where it is.
    bool HasPosition = false;
    Vector3 Position{0};
    bool operator==(const IRectPosition&) const = default;
};

/// A width.
struct IRectAxisSize {
    float Size = 0;
    bool operator==(const IRectAxisSize&) const = default;
};

struct IDragAction {
    using Callback = Function<void(PointerEvent&)>;
    Callback OnBeginDrag, OnDrag, OnEndDrag;
    bool operator==(const IDragAction&) const = default;
};

}  // namespace paxhaven
