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

TEST(MeshData, OnlyTheTrianglesOfASurfaceWithoutEdgesAreClosed) {
    MeshData cubeAndSquare = MeshData::Cube();
    cubeAndSquare.Append(MeshData::Quad(), Compose({3, 0, 0}, FromEuler({0, 0, 0}), Vector3(1)));
    MeshData holed = MeshData::Cube();
    holed.indices.resize(holed.indices.size() - 3);
    MeshData twoSidedSquare = MeshData::Quad();
    for (std::size_t i = 0; i < 6; i += 3)
        twoSidedSquare.indices.insert(
            twoSidedSquare.indices.end(),
            {twoSidedSquare.indices[i], twoSidedSquare.indices[i + 2], twoSidedSquare.indices[i + 1]});
    MeshData twiceOneWay = MeshData::Quad();
    twiceOneWay.Append(MeshData::Quad());

    const struct {
        const char* name;
        MeshData mesh;
        std::vector<bool> expected;
    } cases[] = {
        {"cube", MeshData::Cube(), std::vector<bool>(12, true)},
        {"square", MeshData::Quad(), {false, false}},
        {"cube and square",
         cubeAndSquare,
         {true, true, true, true, true, true, true, true, true, true, true, true, false, false}},
        {"cube with a hole", holed, std::vector<bool>(11, false)},
        {"square seen from both sides", twoSidedSquare, std::vector<bool>(4, true)},
        {"square twice the same way", twiceOneWay, std::vector<bool>(4, false)},
    };
    for (const auto& [name, mesh, expected] : cases) EXPECT_EQ(mesh.ClosedTriangles(), expected) << name;
}

}  // namespace
}  // namespace paxhaven
