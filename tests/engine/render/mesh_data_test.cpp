#include "engine/render/mesh_data.h"

namespace paxhaven {
namespace {

TEST(MeshData, FacesStayOutwardThroughAMirroringStretch) {
    const Vector3 center(10, 0, 0);
    MeshData mesh;
    mesh.Append(MeshData::Cube(), Compose(center, FromEuler({0, 90, 0}), {-2, 1, 4}));

    EXPECT_LT(glm::distance(mesh.CalculateBounds().Size(), Vector3(4, 1, 2)), 1e-4F);
    MeshData fromWinding = mesh;
    fromWinding.RecalculateNormals();
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const MeshVertex& vertex = mesh.vertices[i];
        EXPECT_GT(glm::dot(vertex.normal, vertex.position - center), 0);
        EXPECT_NEAR(glm::dot(vertex.normal, fromWinding.vertices[i].normal), 1, 1e-4F);
    }
}

}  // namespace
}  // namespace paxhaven
