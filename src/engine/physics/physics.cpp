#include "engine/physics/physics.h"

#include <algorithm>

namespace paxhaven {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::vector<RaycastHit> hits;
    if (unit.direction == Vector3()) return hits;
    for (Collider* collider : Collider::All()) {
        if (!layers.Contains(collider->GetSceneObject().GetLayer())) continue;
        if (const auto hit = collider->Raycast(unit, maxDistance))
            hits.push_back({collider, unit.GetPoint(hit->distance), hit->normal, hit->distance});
    }
    std::ranges::sort(hits, {},
                      [](const RaycastHit& hit) { return std::pair(hit.distance, hit.collider.InstanceId()); });
    return hits;
}

}  // namespace paxhaven
