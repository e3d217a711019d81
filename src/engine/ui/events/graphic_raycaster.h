#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

/// Beside a Canvas: while it is enabled, the canvas's graphics take touches. A nested canvas without a raycaster of
/// its own follows the one above it.
class GraphicRaycaster : public Behaviour {
    REFLECTED(GraphicRaycaster, Behaviour);
};

}  // namespace paxhaven
