/*
 * Collects the world triangles of the enabled solid colliders on its layers and gives them to the
 * navigation world as one ground, which replaces the one before and goes when the component is
 * disabled.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include <algorithm>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_world.h"
#include "engine/physics/collider.h"

namespace paxhaven {

REFLECT(NavMeshSurface, _layers, METHOD(Rebuild));

void NavMeshSurface::Rebuild() {
    if (!IsActiveAndEnabled()) return;
    std::vector<Triangle> triangles;
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>()) {
        if (!collider->Enabled() || collider->IsTrigger() || !_layers.Contains(collider->GetSceneObject().GetLayer()))
            continue;
        std::ranges::copy(collider->WorldTriangles(), std::back_inserter(triangles));
    }
    // The id is 0 before the first rebuild and after one that found no triangles.
    NavMesh::World().Remove(_ground);
    _ground = NavMesh::World().AddGround(std::move(triangles));
}

void NavMeshSurface::OnDisable() {
    NavMesh::World().Remove(std::exchange(_ground, 0));
}

}  // namespace paxhaven
