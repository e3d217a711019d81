/*
 * Loads assets by address and by label, from content that each test writes first. The streams
 * report through callbacks, so their results are read only after a frame has run.
 */
#include "foundation/assets/asset_reference_cached.h"
#include "foundation/assets/remote_asset_utils.h"
#include "foundation/reactive/models/model_holder.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using RemoteAssetsTest = EngineTest;

TEST_F(RemoteAssetsTest, AReferenceGivesItsComponentOrSaysWhyNot) {
    WriteContent("test_row.prefab.yaml", "components: { ModelHolder: {} }");
    WriteContent("test_bare.prefab.yaml", "name: Bare");
    using Reference = AssetReferenceCached<ModelHolder>;
    EXPECT_TRUE(FromJson<Reference>("\"test_row\"").GetOrLoad());
    // A blank address and an object without the component both give null, while an unknown address
    // throws. The four calls log one error between them.
    EXPECT_FALSE(Reference(" ").GetOrLoad());
    EXPECT_ANY_THROW(Reference("test_missing").GetOrLoad());
    EXPECT_FALSE(Reference("test_bare").GetOrLoad());
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(RemoteAssetsTest, StreamsLoadByLabelsAndInstantiateOnALaterFrame) {
    WriteContent("test_a.prefab.yaml", "{ name: A, labels: [x, y] }");
    WriteContent("test_b.prefab.yaml", "{ name: B, labels: [y] }");
    const auto parent = SceneObject::Create("Parent");
    std::string any, all;
    bool failed = false;
    // Union takes assets with either label, and gives A once though it has both. The legacy call
    // takes only those with both labels, hence just A.
    RemoteAssetUtils::LoadAssets<SceneObject>({"x", "y"}, MergeMode::Union)
        .Subscribe([&](const auto& each) { any += each->Name(); })
        .AddTo(parent);
    RemoteAssetUtils::LoadAssetsUsingLegacy<SceneObject>({"x", "y"})
        .Subscribe([&](const auto& each) { all += each->Name(); })
        .AddTo(parent);
    // Dropping the subscription does not cancel the work: the copy still becomes the parent's one
    // child.
    RemoteAssetUtils::InstantiateAsync(AssetReference<>("test_a"), parent).Subscribe().Dispose();
    RemoteAssetUtils::InstantiateAsync(AssetReference<>("test_missing"))
        .Subscribe([] {}, [&](const Error&) { failed = true; })
        .AddTo(parent);
    RunFrames(1);
    EXPECT_EQ(any, "AB");
    EXPECT_EQ(all, "A");
    EXPECT_EQ(parent->ChildCount(), 1);
    EXPECT_TRUE(failed);
}

}  // namespace
}  // namespace paxhaven
