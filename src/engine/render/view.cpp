#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

namespace paxhaven {

Vector2 View::HalfSizeAt(float depth) const {
    const float height = orthographicSize > 0 ? orthographicSize : depth * std::tan(fieldOfView * kDegToRad / 2);
    return {height * aspect, height};
}

Matrix4 View::Projection() const {
    const Vector2 half = HalfSizeAt(nearClip);
    return orthographicSize > 0 ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                : glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, nearClip, farClip);
}

Matrix4 View::ViewProjection() const {
    return Projection() * glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position);
}

Vector3 View::WorldToViewport(Vector3 point) const {
    const Vector3 local = glm::inverse(rotation) * (point - position);
    const Vector2 half = HalfSizeAt(local.z);
    if (half.y == 0) return {};
    return {Vector2(local) / half / 2.0F + 0.5F, local.z};
}

Vector3 View::ViewportToWorld(Vector3 point) const {
    return position + rotation * Vector3((Vector2(point) * 2.0F - 1.0F) * HalfSizeAt(point.z), point.z);
}

Ray View::RayThrough(Vector2 viewportPoint) const {
    const Vector2 slope = (viewportPoint * 2.0F - 1.0F) * (HalfSizeAt(1) - HalfSizeAt(0));
    return {ViewportToWorld({viewportPoint, nearClip}), rotation * Normalized(Vector3(slope, 1))};
}

float View::ShareOfHeight(const Bounds& bounds, bool atNearest) const {
    return ApparentSizes(*this).ShareOfHeight(bounds, atNearest);
}

ApparentSizes::ApparentSizes(const View& view)
    : _eye(view.position),
      _forward(view.Forward()),
      _orthographicSize(view.orthographicSize),
      _slope(view.HalfSizeAt(1).y) {}

float ApparentSizes::ShareOfHeight(const Bounds& bounds, bool atNearest) const {
    const float radius = glm::length(bounds.extents);
    const float depth = glm::dot(bounds.center - _eye, _forward);
    const bool reachesEye = depth <= radius;
    if (_orthographicSize <= 0 && (reachesEye || atNearest)) {
        // The box is as large as it looks from where it comes nearest: where the sphere reaches the eye, as over the
        // tiles of the ground, at least the whole height, and elsewhere at least as large as at its middle, as off to
        // the side of the view the nearest point may lie further away than the middle lies in front.
        const float nearest = glm::distance(_eye, glm::clamp(_eye, bounds.Min(), bounds.Max()));
        if (nearest <= 0) return std::numeric_limits<float>::infinity();
        return std::max(radius / HalfHeightAt(nearest), reachesEye ? 1.0F : radius / HalfHeightAt(depth));
    }
    return radius / HalfHeightAt(depth);
}

Frustum::Frustum(const Matrix4& viewProjection) {
    const Matrix4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    return std::ranges::all_of(_planes, [&](const Vector4& plane) {
        const Vector3 normal(plane);
        return glm::dot(normal, bounds.center) + glm::dot(glm::abs(normal), bounds.extents) + plane.w >= 0;
    });
}

bool Frustum::TouchesHull(const Bounds& first, const Bounds& second, float margin) const {
    // The hull lies beyond a plane only where both boxes do.
    return std::ranges::all_of(_planes, [&](const Vector4& plane) {
        const Vector3 normal(plane);
        const auto reach = [&](const Bounds& box) {
            return glm::dot(normal, box.center) + glm::dot(glm::abs(normal), box.extents);
        };
        return std::max(reach(first), reach(second)) + margin * glm::length(normal) + plane.w >= 0;
    });
}

bool Frustum::Holds(Vector3 point, float margin) const {
    return std::ranges::all_of(_planes, [&](const Vector4& plane) {
        const Vector3 normal(plane);
        return glm::dot(normal, point) + margin * glm::length(normal) + plane.w >= 0;
    });
}

}  // namespace paxhaven
