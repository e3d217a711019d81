#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace paxhaven {

/// Where the world is seen from, and through what lens. Viewport points run from (0, 0) at the bottom left to (1, 1).
struct View {
    Vector3 position;
    Quaternion rotation{1, 0, 0, 0};
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// If above 0 the view is orthographic, and this is half its height.
    float orthographicSize = 0;
    float nearClip = 1;
    float farClip = 2000;
    float aspect = 1;

    Vector3 Forward() const { return rotation * kForward; }
    Matrix4 Projection() const;
    Matrix4 ViewProjection() const;

    /// The z of a viewport point is its distance in front of the camera, negative behind it.
    Vector3 WorldToViewport(Vector3 point) const;
    Vector3 ViewportToWorld(Vector3 point) const;
    /// Starts on the near plane.
    Ray RayThrough(Vector2 viewportPoint) const;
    /// How much of the view's height the sphere around a box fills; at least 1 where the sphere reaches the eye, and
    /// more as the box comes nearer, and infinite for a box the eye is in. `atNearest` measures it as if it were where
    /// the box comes nearest to the eye, and not at its middle.
    float ShareOfHeight(const Bounds& bounds, bool atNearest = false) const;

private:
    friend class ApparentSizes;

    /// Of what is seen at that distance.
    Vector2 HalfSizeAt(float depth) const;
};

/// How large boxes look in one view, for the many measured in one frame: the lens is worked out once for them all, and
/// not at each box.
class ApparentSizes {
public:
    explicit ApparentSizes(const View& view);

    /// As View::ShareOfHeight.
    float ShareOfHeight(const Bounds& bounds, bool atNearest = false) const;

private:
    /// Half the view's height at that distance.
    float HalfHeightAt(float depth) const { return _orthographicSize > 0 ? _orthographicSize : depth * _slope; }

    Vector3 _eye;
    Vector3 _forward;
    float _orthographicSize;
    /// Half the height of a perspective view one metre ahead.
    float _slope;
};

/// The six planes around what a matrix projects into clip space.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);

    /// May be true of a box that lies just outside a corner, but is never false of one that is inside.
    bool Touches(const Bounds& bounds) const;
    /// The same of the hull around two boxes, widened by `margin` on every side.
    bool TouchesHull(const Bounds& first, const Bounds& second, float margin) const;
    /// Whether the point lies inside, or within `margin` of each side.
    bool Holds(Vector3 point, float margin) const;

private:
    std::array<Vector4, 6> _planes;
};

}  // namespace paxhaven
