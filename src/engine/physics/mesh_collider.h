#pragma once

#include "engine/physics/collider.h"

namespace paxhaven {

class Mesh;

/// Rays hit both sides of its mesh's triangles. For a trigger it counts as the box around them.
class MeshCollider final : public Collider {
    REFLECTED(MeshCollider, Collider);

public:
    const Ref<Mesh>& GetMesh() const { return _mesh; }
    /// Call it again when the mesh's data has changed. With none, it takes the mesh that its object draws.
    void SetMesh(Ref<Mesh> mesh);

    std::optional<SurfaceHit> Raycast(const Ray& ray, float maxDistance) const override;
    std::vector<Triangle> WorldTriangles() const override;

private:
    Volume Place() const override;
    const TriangleShape& Shape() const;

    Ref<Mesh> _mesh;
    mutable std::optional<TriangleShape> _shape;
};

}  // namespace paxhaven
