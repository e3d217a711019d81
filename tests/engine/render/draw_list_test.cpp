#include "engine/render/pipeline/draw_list.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

/// Cube meshes and the engine's own materials, for copies drawn opaque, as markings and through glass.
class DrawListTest : public EngineTest {
protected:
    const Ref<Mesh> meshes[3] = {Assets::Create<Mesh>("a", MeshData::Cube()),
                                 Assets::Create<Mesh>("b", MeshData::Cube()),
                                 Assets::Create<Mesh>("c", MeshData::Cube())};
    const Ref<Material> lit = Assets::Load<Material>("engine/materials/lit");
    const Ref<Material> marking = Assets::Load<Material>("engine/materials/marking");
    const Ref<Material> glass = Assets::Load<Material>("engine/materials/glass");
    const ShaderValues values;
    DrawList list;
};

// Copies of a few meshes come in mixed, as a crowd's do; each draw must take all of its own, in the order they came,
// and the transparent follow from the farthest in, those as far in the order they came.
TEST_F(DrawListTest, EachDrawTakesItsCopiesInTheirOrderAndTheTransparentComeBackToFront) {
    // Each copy stands further along x than the one before; the transparent stand at depths 30, 20 and 10 in turn.
    constexpr int kCopies = 600;
    for (int i = 0; i < kCopies; ++i) {
        Material& material = i % 5 == 4 ? *glass : i % 7 == 0 ? *marking : *lit;
        const float depth = i % 5 == 4 ? 30.0F - 10.0F * static_cast<float>(i / 5 % 3) : 40;
        list.Add(*meshes[i * 7 % 3], material, values,
                 Compose({i * 0.005F, 0, depth}, Quaternion(1, 0, 0, 0), Vector3(0.001F)), true);
    }
    DrawBatches drawn;
    list.BatchVisible(View{.fieldOfView = 60, .nearClip = 0.1F, .aspect = 1}, drawn);

    std::set<std::pair<const Mesh*, const Material*>> opaque;
    std::vector<float> transparentDepths;
    std::size_t copies = 0;
    for (const DrawBatch& batch : drawn.batches) {
        ASSERT_EQ(batch.firstInstance, copies) << "the draws take the copies in turn";
        copies += batch.instanceCount;
        if (!batch.material->IsTransparent()) {
            EXPECT_TRUE(transparentDepths.empty()) << "the opaque come first";
            EXPECT_TRUE(opaque.emplace(batch.mesh, batch.material).second) << "one draw for each mesh and material";
        }
        for (std::size_t i = batch.firstInstance; i < batch.firstInstance + batch.instanceCount; ++i) {
            const Vector4& row = drawn.instances[i].rows[0];
            if (i > batch.firstInstance)
                EXPECT_GT(row.w, drawn.instances[i - 1].rows[0].w) << "the copies of a draw in the order they came";
            if (batch.material->IsTransparent()) transparentDepths.push_back(drawn.instances[i].rows[2].w);
        }
    }
    EXPECT_EQ(copies, static_cast<std::size_t>(kCopies));
    EXPECT_EQ(opaque.size(), 6U);
    EXPECT_EQ(transparentDepths.size(), static_cast<std::size_t>(kCopies / 5));
    EXPECT_TRUE(std::ranges::is_sorted(transparentDepths, std::greater{})) << "back to front";
}

// Each transparent copy at a depth of its own is a run of its own, far more runs than a crowd's: every copy must still
// be drawn once, the opaque in one draw for each mesh and the transparent from back to front.
TEST_F(DrawListTest, ManyDepthsDrawEachCopyOnceAndTheTransparentBackToFront) {
    // The copy's number is its x; the transparent stand at depths from 10 to 60 in a shuffled order.
    constexpr int kCopies = 1000;
    for (int i = 0; i < kCopies; ++i) {
        const bool transparent = i % 2 == 1;
        const float depth = transparent ? 10.0F + static_cast<float>(i * 37 % kCopies) * 0.05F : 40;
        list.Add(*meshes[i / 2 % 2], transparent ? *glass : *lit, values,
                 Compose({static_cast<float>(i) * 0.001F, 0, depth}, Quaternion(1, 0, 0, 0), Vector3(0.001F)), true);
    }
    DrawBatches drawn;
    for (int batching = 0; batching < 2; ++batching) {
        list.BatchVisible(View{.fieldOfView = 60, .nearClip = 0.1F, .aspect = 1}, drawn);
        std::vector<int> seen(kCopies);
        std::vector<float> transparentDepths;
        std::size_t opaqueDraws = 0;
        for (const DrawBatch& batch : drawn.batches) {
            if (!batch.material->IsTransparent()) ++opaqueDraws;
            float lastX = -1;
            for (const MeshInstance& copy : drawn.InstancesOf(batch)) {
                ++seen[static_cast<std::size_t>(std::lround(copy.rows[0].w * 1000))];
                if (batch.material->IsTransparent()) {
                    transparentDepths.push_back(copy.rows[2].w);
                } else {
                    EXPECT_GT(copy.rows[0].w, lastX) << "an opaque draw's copies in the order they came";
                    lastX = copy.rows[0].w;
                }
            }
        }
        EXPECT_EQ(opaqueDraws, 2U);
        EXPECT_EQ(std::ranges::count(seen, 1), kCopies) << "each copy once";
        EXPECT_EQ(transparentDepths.size(), static_cast<std::size_t>(kCopies / 2));
        EXPECT_TRUE(std::ranges::is_sorted(transparentDepths, std::greater{})) << "back to front";
    }
}

// A scenery drawn in tiles takes one draw for the opaque tiles in view once a few views have shown the same ones, which
// holds every triangle of them where each was; its transparent tiles and its shadows keep a draw for each tile.
TEST_F(DrawListTest, TilesInViewAlikeForAFewViewsAreDrawnAsOne) {
    std::vector<Ref<Mesh>> tiles;
    for (const float x : {0.0F, 5.0F, 10.0F, 35.0F, 40.0F}) {
        MeshData data = MeshData::Cube();
        for (MeshVertex& vertex : data.vertices) vertex.position += Vector3(x, 0, 20);
        tiles.push_back(Assets::Create<Mesh>("tile", std::move(data)));
    }
    const Ref<Mesh> ground = Assets::Create<Mesh>("ground", MeshData());
    ground->SetTiles(tiles);
    const Matrix4 placed = Compose({0, 1, 0}, Quaternion(1, 0, 0, 0), Vector3(1));
    DrawBatches drawn;
    // The draws of the opaque tiles, and the triangles of each.
    const auto opaqueDraws = [&](float eyeX) {
        list.Clear();
        list.AddTiles(*ground, *lit, values, placed, true);
        list.AddTiles(*ground, *glass, values, placed, false);
        list.BatchVisible(View{.position = {eyeX, 1, 0}, .fieldOfView = 60, .nearClip = 0.1F, .aspect = 1}, drawn);
        std::vector<std::size_t> triangles;
        for (const DrawBatch& batch : drawn.batches) {
            EXPECT_EQ(batch.instanceCount, 1U);
            if (!batch.material->IsTransparent()) triangles.push_back(batch.mesh->Data().TriangleCount());
        }
        EXPECT_EQ(drawn.batches.size() - triangles.size(), eyeX < 20 ? 3U : 2U) << "a draw for each transparent tile";
        return triangles;
    };
    const std::vector<std::size_t> apart{12, 12, 12};
    EXPECT_EQ(opaqueDraws(5), apart);
    EXPECT_EQ(opaqueDraws(5), apart);
    EXPECT_EQ(opaqueDraws(5), std::vector<std::size_t>{36});
    const Mesh& joined = *drawn.batches.front().mesh;
    Bounds expected = tiles[0]->GetBounds();
    for (std::size_t i = 1; i < 3; ++i) expected.Encapsulate(tiles[i]->GetBounds());
    EXPECT_EQ(joined.GetBounds().Min(), expected.Min());
    EXPECT_EQ(joined.GetBounds().Max(), expected.Max());
    EXPECT_EQ(drawn.instances.front().rows[1].w, 1) << "drawn where the tiles' copy is";

    // Another view shows other tiles: apart until it has shown them as often, while the first set is kept.
    EXPECT_EQ(opaqueDraws(37), (std::vector<std::size_t>{12, 12}));
    EXPECT_EQ(opaqueDraws(37), (std::vector<std::size_t>{12, 12}));
    EXPECT_EQ(opaqueDraws(37), std::vector<std::size_t>{24});
    EXPECT_EQ(opaqueDraws(5), std::vector<std::size_t>{36});

    list.BatchShadowCasters(
        Frustum(View{.position = {5, 1, 0}, .fieldOfView = 60, .nearClip = 0.1F, .aspect = 1}.ViewProjection()),
        {0, -1, 0}, View{.position = {5, 1, 0}, .fieldOfView = 60, .nearClip = 0.1F, .aspect = 1}, drawn);
    EXPECT_EQ(drawn.batches.size(), 3U) << "each tile casts by itself";
}

}  // namespace
}  // namespace paxhaven
