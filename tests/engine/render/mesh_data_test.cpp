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
    using enum MeshData::Closure;
    MeshData cubeAndSquare = MeshData::Cube();
    cubeAndSquare.Append(MeshData::Quad(), Compose({3, 0, 0}, FromEuler({0, 0, 0}), Vector3(1)));
    MeshData holed = MeshData::Cube();
    holed.indices.erase(holed.indices.begin() + 24, holed.indices.begin() + 27);  // a half of its top
    MeshData twoSidedSquare = MeshData::Quad();
    for (std::size_t i = 0; i < 6; i += 3)
        twoSidedSquare.indices.insert(
            twoSidedSquare.indices.end(),
            {twoSidedSquare.indices[i], twoSidedSquare.indices[i + 2], twoSidedSquare.indices[i + 1]});
    MeshData twiceOneWay = MeshData::Quad();
    twiceOneWay.Append(MeshData::Quad());
    // A cube whose top is a hair off its sides.
    MeshData jittered = MeshData::Cube();
    for (std::size_t i = 16; i < 20; ++i) jittered.vertices[i].position.x += 0.0002F;
    // A box of two cubes, whose long sides are one face each, and whose middle faces are left out: the short edges
    // of the cubes' sides meet the long faces halfway along theirs.
    MeshData split;
    const auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d) { split.AddQuad(a, b, c, d); };
    const Vector3 v[] = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}, {0, 0, 1}, {2, 0, 1}, {2, 1, 1}, {0, 1, 1}};
    quad(v[0], v[3], v[2], v[1]);  // front, facing -Z
    quad(v[5], v[6], v[7], v[4]);  // back
    quad(v[4], v[7], v[3], v[0]);  // left end
    quad(v[1], v[2], v[6], v[5]);  // right end
    for (const float x : {0.0F, 1.0F}) {
        quad({x, 1, 0}, {x, 1, 1}, {x + 1, 1, 1}, {x + 1, 1, 0});  // the top in two halves
        quad({x, 0, 0}, {x + 1, 0, 0}, {x + 1, 0, 1}, {x, 0, 1});  // the bottom in two halves
    }
    MeshData splitHalfGone = split;
    splitHalfGone.indices.erase(splitHalfGone.indices.begin() + 36, splitHalfGone.indices.begin() + 42);
    // A cube without its bottom, or without its top; and a square facing down alone.
    MeshData noBottom = MeshData::Cube();
    MeshData noTop = MeshData::Cube();
    for (MeshData* mesh : {&noBottom, &noTop}) {
        const float gone = mesh == &noBottom ? -0.5F : 0.5F;
        std::vector<std::uint32_t> kept;
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
            const bool flat = std::ranges::all_of(std::span(mesh->indices).subspan(i, 3), [&](std::uint32_t index) {
                return mesh->vertices[index].position.y == gone;
            });
            if (!flat) kept.insert(kept.end(), mesh->indices.begin() + i, mesh->indices.begin() + i + 3);
        }
        mesh->indices = kept;
    }
    // A marking a few millimetres over a cube's top, one too high, and one that runs off its edge.
    const auto marked = [](float height, float from) {
        MeshData mesh = MeshData::Cube();
        mesh.AddQuad({from, height, -0.2F}, {from, height, 0.2F}, {from + 0.4F, height, 0.2F},
                     {from + 0.4F, height, -0.2F});
        return mesh;
    };
    MeshData facingDown;
    facingDown.AddQuad({0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1});

    const struct {
        const char* name;
        MeshData mesh;
        std::vector<MeshData::Closure> expected;
    } cases[] = {
        {"cube", MeshData::Cube(), std::vector(12, Closed)},
        {"square", MeshData::Quad(), {Open, Open}},
        {"cube and square",
         cubeAndSquare,
         {Closed, Closed, Closed, Closed, Closed, Closed, Closed, Closed, Closed, Closed, Closed, Closed, Open, Open}},
        {"cube with a hole", holed, std::vector(11, Open)},
        {"square seen from both sides", twoSidedSquare, std::vector(4, Closed)},
        {"square twice the same way", twiceOneWay, std::vector(4, Open)},
        {"cube with its top a hair off", jittered, std::vector(12, Closed)},
        {"faces split where their neighbours are not", split, std::vector(16, Closed)},
        {"half of a split top gone", splitHalfGone, std::vector(14, Open)},
        {"cube without its bottom", noBottom, std::vector(10, OpenBelow)},
        {"cube without its top", noTop, std::vector(10, Open)},
        {"square facing down", facingDown, {Open, Open}},
        {"marking on a cube",
         marked(0.505F, -0.2F),
         {Closed, Closed, Closed, Closed, Closed, Closed, Closed, Closed, Closed, Closed, Closed, Closed, Painted,
          Painted}},
        {"marking over a cube",
         marked(0.65F, -0.2F),
         {Closed, Closed, Closed, Closed, Closed, Closed, Closed, Closed, Closed, Closed, Closed, Closed, Open, Open}},
        {"marking off a cube's edge",
         marked(0.505F, 0.3F),
         {Closed, Closed, Closed, Closed, Closed, Closed, Closed, Closed, Closed, Closed, Closed, Closed, Open, Open}},
    };
    for (const auto& [name, mesh, expected] : cases) EXPECT_EQ(mesh.ClosedTriangles(), expected) << name;
}

}  // namespace
}  // namespace paxhaven
