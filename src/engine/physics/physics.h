#pragma once

#include <span>

#include "engine/physics/collider.h"

namespace paxhaven {

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point, normal;
    float distance = 0;

    SceneObject& GetSceneObject() const { return collider->GetSceneObject(); }
    Transform& GetTransform() const { return collider->GetTransform(); }
    const std::string& Tag() const { return GetSceneObject().Tag(); }
};

/// Ray casts against the enabled colliders, triggers included, where they are now. The ray's direction may be of any
/// length. A ray does not hit a box or a sphere that it starts in.
class Physics {
public:
    static constexpr float kAnyDistance = 1e9F;

    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kAnyDistance,
                                             LayerMask layers = LayerMask::All());
    /// One hit for each collider, the nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kAnyDistance,
                                              LayerMask layers = LayerMask::All());
    /// The nearest hits, as many as `buffer` has room for, written into it nearest first; how many. It allocates
    /// nothing, for what casts a ray at every tap.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> buffer, float maxDistance = kAnyDistance,
                               LayerMask layers = LayerMask::All());
};

}  // namespace paxhaven
