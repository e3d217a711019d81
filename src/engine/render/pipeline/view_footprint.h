#pragma once

#include <optional>
#include <vector>

#include "engine/render/view.h"

namespace paxhaven {

/// The part of the world for which a view gets shadows and lamplight: what it sees between two heights, out to a few
/// times the distance of the ground that it looks at. So their detail follows the zoom.
class ViewFootprint {
public:
    /// `heights` is (lowest, highest).
    ViewFootprint(const View& view, Vector2 heights);

    /// How far from the camera it ends.
    float Reach() const { return _reach; }
    /// The lowest of the heights it lies between.
    float Lowest() const { return _lowest; }
    /// The box around it once it is transformed; nothing if it is empty.
    std::optional<Bounds> BoundsIn(const Matrix4& transform) const;

private:
    float _reach;
    float _lowest;
    std::vector<Vector3> _corners;
};

/// A square around `area` to lay a map of `texels` squared over. Its size moves in steps and its corner by whole
/// texels, so that what is drawn into the map does not shimmer as the camera moves.
Rect SteadySquareAround(const Rect& area, int texels);

}  // namespace paxhaven
