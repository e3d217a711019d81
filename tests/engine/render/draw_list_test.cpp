#include "engine/render/pipeline/draw_list.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using DrawListTest = EngineTest;

// Copies of a few meshes come in mixed, as a crowd's do; each draw must take all of its own, in the order they came,
// and the transparent follow from the farthest in, those as far in the order they came.
TEST_F(DrawListTest, EachDrawTakesItsCopiesInTheirOrderAndTheTransparentComeBackToFront) {
    const Ref<Mesh> meshes[] = {Assets::Create<Mesh>("a", MeshData::Cube()),
                                Assets::Create<Mesh>("b", MeshData::Cube()),
                                Assets::Create<Mesh>("c", MeshData::Cube())};
    const Ref<Material> lit = Assets::Load<Material>("engine/materials/lit");
    const Ref<Material> marking = Assets::Load<Material>("engine/materials/marking");
    const Ref<Material> glass = Assets::Load<Material>("engine/materials/glass");
    const ShaderValues values;
    DrawList list;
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

}  // namespace
}  // namespace paxhaven
