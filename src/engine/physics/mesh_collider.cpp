/*
 * Keeps the mesh's triangles in the mesh's own space and carries rays into it, so that moving the
 * object never rebuilds the triangle shape. That shape is built on first use and dropped by
 * SetMesh.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace paxhaven {
namespace {

std::vector<Triangle> TrianglesOf(const MeshData& mesh) {
    std::vector<Triangle> triangles(mesh.TriangleCount());
    for (std::size_t i = 0; i < triangles.size() * 3; ++i)
        triangles[i / 3][i % 3] = mesh.vertices[mesh.indices[i]].position;
    return triangles;
}

}  // namespace

REFLECT(MeshCollider, OPTIONAL(_mesh));

void MeshCollider::SetMesh(Ref<Mesh> mesh) {
    _mesh = std::move(mesh);
    _shape.reset();
    ShapeChanged();
}

const TriangleShape& MeshCollider::Shape() const {
    if (!_shape) {
        const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
        // A mesh set here wins over the renderer's. With neither, the shape is empty and no ray
        // hits it.
        const Ref<Mesh> mesh = _mesh || !renderer ? _mesh : renderer->GetMesh();
        _shape = mesh ? TriangleShape(TrianglesOf(mesh->Data())) : TriangleShape();
    }
    return *_shape;
}

Collider::Volume MeshCollider::Place() const {
    return PlaceBox(Shape().GetBounds());
}

std::optional<SurfaceHit> MeshCollider::Raycast(const Ray& ray, float maxDistance) const {
    const Matrix4 toLocal = GetTransform().WorldToLocal();
    // The direction is deliberately not normalised, so distances stay those of the world: at scale
    // 2 a unit direction becomes 0.5 long, and a local gap of 1 is crossed at distance 2.
    auto hit =
        Shape().Raycast({MultiplyPoint(toLocal, ray.origin), MultiplyVector(toLocal, ray.direction)}, maxDistance);
    // The transposed inverse keeps the normal square to the surface under uneven scale.
    if (hit) hit->normal = Normalized(MultiplyVector(glm::transpose(toLocal), hit->normal));
    return hit;
}

std::vector<Triangle> MeshCollider::WorldTriangles() const {
    std::vector<Triangle> triangles = Shape().Triangles();
    for (Triangle& triangle : triangles)
        for (Vector3& corner : triangle) corner = GetTransform().TransformPoint(corner);
    return triangles;
}

}  // namespace paxhaven
