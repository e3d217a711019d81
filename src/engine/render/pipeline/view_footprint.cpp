/*
 * Clips a view's frustum between two heights and keeps the corners of what is left, which can then
 * be boxed in another space. A separate function rounds a rectangle up to a steady square.
 */
#include "engine/render/pipeline/view_footprint.h"

namespace paxhaven {
namespace {

constexpr float kReachInFocusDistances = 3;
/// A camera that looks at the horizon counts as looking down by this much.
constexpr float kLeastDownwardSlope = 0.1F;
constexpr float kLeastFocusDistance = 20;
constexpr float kSizeStep = 1.12F;
constexpr float kMarginInTexels = 8;

}  // namespace

ViewFootprint::ViewFootprint(const View& view, Vector2 heights) : _lowest(heights.x) {
    // From 30 above the lowest height, looking down at a slope of 0.5, the focus is 60 away and
    // the reach 180.
    const float focus = (view.position.y - heights.x) / std::max(-view.Forward().y, kLeastDownwardSlope);
    _reach = std::max(focus, kLeastFocusDistance) * kReachInFocusDistances;

    // Each bit of a corner's number chooses a side on one axis, so an edge joins corners that differ in one bit.
    const auto corner = [&](int bits) {
        return view.ViewportToWorld(
            {bits & 1, bits >> 1 & 1, bits & 4 ? std::min(_reach, view.farClip) : view.nearClip});
    };
    for (int bits = 0; bits < 8; ++bits) {
        const Vector3 from = corner(bits);
        if (from.y >= heights.x && from.y <= heights.y) _corners.push_back(from);
        for (const int axis : {1, 2, 4}) {
            // Visits each edge once, from the corner whose bit is clear.
            if (bits & axis) continue;
            const Vector3 to = corner(bits | axis);
            for (const float height : {heights.x, heights.y}) {
                // The ends must lie on different sides, so their heights differ and the
                // interpolation never divides by zero.
                if ((from.y < height) != (to.y < height))
                    _corners.push_back(Lerp(from, to, InverseLerp(from.y, to.y, height)));
            }
        }
    }
}

std::optional<Bounds> ViewFootprint::BoundsIn(const Matrix4& transform) const {
    if (_corners.empty()) return std::nullopt;
    Bounds bounds{MultiplyPoint(transform, _corners.front()), {}};
    for (const Vector3& corner : _corners) bounds.Encapsulate(MultiplyPoint(transform, corner));
    return bounds;
}

Rect SteadySquareAround(const Rect& area, int texels) {
    const auto count = static_cast<float>(texels);
    const float needed = std::max({area.width, area.height, 0.01F}) * (1 + 2 * kMarginInTexels / count);
    // The next power of the step: a need of 100 gives the 41st, about 104. The minimum of 0.01
    // above keeps the logarithm finite.
    const float side = std::pow(kSizeStep, std::ceil(std::log(needed) / std::log(kSizeStep)));
    const float texel = side / count;
    // Snapping shifts the corner by less than a texel, which the margin absorbs.
    const Vector2 corner = glm::floor((area.Center() - side / 2) / texel) * texel;
    return {corner.x, corner.y, side, side};
}

}  // namespace paxhaven
