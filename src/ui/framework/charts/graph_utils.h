#pragma once

#include <limits>

#include "engine/core/math.h"

namespace paxhaven {

class SceneObject;
struct UiMesh;

namespace GraphUtils {

/// The y of a point that has no value. It gets no dot, bar or link; a mesh must not be given one.
inline constexpr float NaN = -std::numeric_limits<float>::infinity();
constexpr bool IsNaN(double value) {
    return value == NaN;
}

struct AxisRange {
    std::int64_t Min = 0, Max = 0;
    int TickCount = 0;
    bool operator==(const AxisRange&) const = default;
};

/// Round bounds around two values on either side of zero, with a tick on zero. The counts are of steps between ticks.
AxisRange GetGraphYAxisRange(std::int64_t minNegativeValue, std::int64_t maxPositiveValue, int minTickCount,
                             int maxTickCount);

/// They vanish at once, and are destroyed at the end of the frame.
void DestroyChildren(const SceneObject& parent);

/// Joins the two vertices from `first` on to the next two.
void JoinVertexPairs(UiMesh& mesh, int first);
void AddBox(UiMesh& mesh, Vector2 min, Vector2 max, Color color);

}  // namespace GraphUtils
}  // namespace paxhaven
