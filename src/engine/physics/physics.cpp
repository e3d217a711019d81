/*
 * Casts rays by trying every enabled collider on the wanted layers. The direction is normalised
 * once, so that distances from all shapes compare with each other and with `maxDistance`. Equal
 * distances are settled by instance id, which makes the order of hits independent of the order of
 * the colliders.
 */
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
    // A direction that normalises to zero points nowhere and hits nothing.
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

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> buffer, float maxDistance, LayerMask layers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    if (unit.direction == Vector3() || buffer.empty()) return 0;
    const auto nearer = [](const RaycastHit& a, const RaycastHit& b) {
        return std::pair(a.distance, a.collider.InstanceId()) < std::pair(b.distance, b.collider.InstanceId());
    };
    std::size_t count = 0;
    for (Collider* collider : Collider::All()) {
        if (!layers.Contains(collider->GetSceneObject().GetLayer())) continue;
        const auto hit = collider->Raycast(unit, maxDistance);
        if (!hit) continue;
        RaycastHit found{collider, unit.GetPoint(hit->distance), hit->normal, hit->distance};
        // A full buffer keeps the nearest: the new hit takes the place of the furthest, if it is nearer.
        if (count == buffer.size() && !nearer(found, buffer[count - 1])) continue;
        // One step of an insertion sort. With room left a slot opens at the end; in a full buffer
        // the last hit is given up. A buffer of two holding 3 and 7 that meets a hit at 5 drops 7,
        // and 5 stays behind 3.
        std::size_t at = count < buffer.size() ? count++ : count - 1;
        for (; at > 0 && nearer(found, buffer[at - 1]); --at) buffer[at] = std::move(buffer[at - 1]);
        buffer[at] = std::move(found);
    }
    return static_cast<int>(count);
}

}  // namespace paxhaven
