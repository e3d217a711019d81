/*
 * Grows a scaled plane while a collider and a navigation surface use it, and checks by raycasts,
 * bounds and a path that both follow the new geometry once the mesh is set again and the surface
 * rebuilt.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/assets/assets.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using MeshColliders = EngineTest;

TEST_F(MeshColliders, AScaledZoneIsHitAndWalkedOnAlsoAfterItGrows) {
    const Ref<SceneObject> zone = SceneObject::Create("Zone");
    zone->GetTransform().SetPosition({0, 1, 0});
    zone->GetTransform().SetLocalScale(Vector3(10));
    const auto collider = zone->AddComponent<MeshCollider>();
    collider->SetMesh(Assets::Create<Mesh>("Zone", MeshData::Plane()));
    const auto surface = zone->AddComponent<NavMeshSurface>();
    const auto hitAt = [](float x) { return Physics::Raycast({{x, 5, 1}, -kUp}); };
    EXPECT_FLOAT_EQ(hitAt(4).value().distance, 4);
    EXPECT_FALSE(hitAt(12));

    MeshData merged = MeshData::Plane();
    // The second plane is shifted by one unit, so the right edge moves from 0.5 to 1.5 in local
    // space; at scale 10 that is from 5 to 15, which brings x = 12 inside.
    merged.Append(MeshData::Plane(), Compose(kRight, FromEuler({}), Vector3(1)));
    collider->GetMesh()->SetData(merged);
    collider->SetMesh(collider->GetMesh());
    surface->Rebuild();
    EXPECT_TRUE(hitAt(12));
    EXPECT_FLOAT_EQ(collider->GetBounds().Max().x, 15);
    EXPECT_TRUE(NavMesh::CalculatePath({0, 1, 0}, {12, 1, 0}).IsComplete());
}

}  // namespace
}  // namespace paxhaven
