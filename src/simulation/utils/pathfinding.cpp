/*
 * Measures distances, path lengths and travel times, and places a traveller on a path at a given
 * time. GetTotalDistance supplies the lengths on which both GetPathDuration and
 * GetObjectPositionInPath build. No state is kept between calls.
 */
#include "simulation/utils/pathfinding.h"

#include "foundation/helpers/geometry/vectors.h"

namespace paxhaven::Pathfinding {

// The area is a square with its border left out: with a delta of 1, offsets of 0.9 on both axes
// match, though the points lie about 1.27 apart.
bool EqualsPosition(Vector3 a, Vector3 b, float delta) {
    return std::abs(a.x - b.x) < delta && std::abs(a.z - b.z) < delta;
}

float FlatDistanceTo(Vector3 from, Vector3 to) {
    return Vectors::DistanceTo({from.x, 0, from.z}, Vector3(to.x, 0, to.z));
}

std::int64_t TimeToGoTo(Vector3 start, Vector3 end, float speed) {
    return ToInt64(RoundHalfToEven(Vectors::DistanceTo(start, end) / speed));
}

PathLengths GetTotalDistance(std::span<const Vector3> points) {
    PathLengths lengths;
    // With no point or a single one the loop does not run, which leaves no segments and a total of
    // 0.
    for (std::size_t i = 1; i < points.size(); ++i)
        lengths.Total += lengths.Segments.emplace_back(Vectors::DistanceTo(points[i - 1], points[i]));
    return lengths;
}

std::int64_t GetPathDuration(std::span<const Vector3> points, float speed) {
    return ToInt64(RoundHalfToEven(GetTotalDistance(points).Total / speed));
}

PlaceOnPath GetObjectPositionInPath(std::int64_t now, std::int64_t startTime, std::int64_t totalDuration,
                                    std::span<const Vector3> points) {
    if (now <= startTime || points.size() < 2) return {0, points.front()};
    const auto [segments, total] = GetTotalDistance(points);
    const std::int64_t elapsed = now - startTime;
    float left =
        elapsed < totalDuration ? static_cast<float>(elapsed) / static_cast<float>(totalDuration) * total : total;
    // Lengths 3 and 5 at half time give 4 to travel: the first segment takes 3, and the remaining
    // 1 lies a fifth of the way along the second. The bound keeps the last segment current at the
    // end of the path.
    int segment = 0;
    while (segment + 1 < std::ssize(segments) && left > segments[segment]) left -= segments[segment++];
    return {segment, Lerp(points[segment], points[segment + 1], InverseLerp(0, segments[segment], left))};
}

}  // namespace paxhaven::Pathfinding
