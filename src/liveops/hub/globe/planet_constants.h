#pragma once

#include "engine/scene/layer.h"

namespace paxhaven {

/// The layer of the globe's collider, which taps on the globe are cast against.
struct LayerMaskConstants {
    static Layer PlanetLayer() { return Layer("Planet"); }
    static LayerMask PlanetLayerMask() { return PlanetLayer(); }
};

/// The tag of the collider that a tap on the globe must hit to count.
struct TagsConstants {
    static constexpr const char* PlanetRaycasterReceiver = "PlanetRaycasterReceiver";
};

}  // namespace paxhaven
