#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/reflect/reflected.h"

namespace paxhaven {

/// The light and air of the whole world. The colours of haze and sky are those at noon; they dim with the light.
struct Atmosphere {
    REFLECTED(Atmosphere);

    /// The colour of a white surface in the shade.
    Color ambient{0.62F, 0.68F, 0.8F, 1};
    Color sky{0.42F, 0.68F, 0.94F, 1};
    Color haze{0.83F, 0.91F, 0.96F, 1};
    /// Distances from the camera. There is no haze unless the end lies beyond the start.
    float hazeStart = 0;
    float hazeEnd = 0;
    float hazeDensity = 1;
    /// How dark corners are, and the ground under things.
    float occlusion = 1;
    /// How strongly lights spill around themselves at night.
    float glow = 1;
};

/// With the default colours, level ground under a sun at 50 degrees shows its own colour.
struct Sunlight {
    Vector3 direction = FromEuler({50, 35, 0}) * kForward;
    Color color{1, 0.95F, 0.82F, 1};
    float intensity = 1;
    /// 0 for no shadows.
    float shadowStrength = 1;
};

/// A pool of light, at full strength inside a rectangle on the ground and fading out within `range` of it.
struct LampPool {
    Vector2 center;
    /// The direction of the rectangle's width.
    Vector2 axis{1, 0};
    Vector2 halfSize;
    float range = 1;
    Vector3 color;
};

struct Lighting {
    Atmosphere atmosphere;
    Sunlight sun;
    std::vector<LampPool> lamps;
};

}  // namespace paxhaven
