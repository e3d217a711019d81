#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

/// Measures of places and of paths through points. What is "flat" ignores the height. Times are whole seconds, with
/// halves rounded to the even one.
namespace paxhaven::Pathfinding {

struct PathLengths {
    std::vector<float> Segments;
    float Total = 0;
};

struct PlaceOnPath {
    int Segment = 0;
    Vector3 Position;
};

/// Flat, and along each axis by itself.
bool EqualsPosition(Vector3 a, Vector3 b, float delta);
inline bool FlatEquals(Vector3 a, Vector3 b) {
    return EqualsPosition(a, b, 0.01F);
}
float FlatDistanceTo(Vector3 from, Vector3 to);

std::int64_t TimeToGoTo(Vector3 start, Vector3 end, float speed);
PathLengths GetTotalDistance(std::span<const Vector3> points);
std::int64_t GetPathDuration(std::span<const Vector3> points, float speed);
/// Of something that travels the path, which must have a point, at an even speed. It waits at either end.
PlaceOnPath GetObjectPositionInPath(std::int64_t now, std::int64_t startTime, std::int64_t totalDuration,
                                    std::span<const Vector3> points);

}  // namespace paxhaven::Pathfinding
