/*
 * Covers a plain object pool and the scene poolers behind the static Pooling calls. In the scene
 * tests MakePooler loads the template and instantiates a pooler for it; an instance then goes from
 * the pool to the test and back through Pooling.
 */
#include "engine/assets/assets.h"
#include "foundation/core/pools/pooling.h"
#include "foundation/core/pools/scene_object_pooler.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

TEST(ObjectPool, TheMaximumBoundsOnlyTheWaitingItems) {
    int made = 0, destroyed = 0;
    ObjectPool<int> pool({.MaxSize = 2, .Create = [&] { return ++made; }, .OnDestroy = [&](int) { ++destroyed; }});
    pool.Allocate(50);
    EXPECT_EQ(made, 2);
    // All three items are taken before one is freed: two were waiting and the third is made. Two
    // then fill the pool again and the third is destroyed, which also takes it out of CountAll.
    for (const int item : {pool.Get(), pool.Get(), pool.Get()}) pool.Free(item);
    EXPECT_EQ(std::tuple(made, destroyed, pool.CountAll(), pool.CountInactive()), std::tuple(3, 1, 2, 2));

    auto [item, handle] = pool.GetDisposable();
    EXPECT_EQ(pool.CountActive(), 1);
    handle.Dispose();
    // Destroys the two waiting items, on top of the one destroyed above.
    pool.Dispose();
    EXPECT_EQ(destroyed, 3);
    EXPECT_THROW(pool.Get(), std::logic_error);
}

class PoolingTest : public EngineTest {
protected:
    void MakePooler(const std::string& component) {
        WriteContent("test_bag.prefab.yaml", "name: Bag");
        WriteContent("test_pooler.prefab.yaml", "components:\n  " + component);
        bag = Assets::Load<SceneObject>("test_bag");
        pooler = Instantiate(Assets::Load<SceneObject>("test_pooler"));
    }

    Ref<SceneObject> bag, pooler;
    const Quaternion upright = FromEuler({});
};

TEST_F(PoolingTest, AnInstanceIsReusedAndTakenBackOnlyOnce) {
    MakePooler("SceneObjectPooler: { _pools: [{ Template: test_bag, Parent: $self }] }");
    const auto first = Pooling::GetFromPool(bag, {1, 2, 3}, upright);
    EXPECT_EQ(first->GetTransform().Position(), Vector3(1, 2, 3));
    Pooling::ReturnToPool(first);
    EXPECT_TRUE(!first->ActiveSelf() && first->Parent() == pooler.Get());

    // Neither misuse throws: a second return and a request for an object that is no template leave
    // two errors, and the request gives null.
    Pooling::ReturnToPool(first);
    EXPECT_FALSE(Pooling::GetFromPool(pooler, {}, upright));
    EXPECT_EQ(TakeErrors().size(), 2U);

    EXPECT_TRUE(Pooling::GetFromPool(bag, {}, upright) == first);
    EXPECT_FALSE(Pooling::GetFromPool(bag, {}, upright) == first);

    Pooling::ReturnToPool(first);
    DestroyImmediate(first);
    EXPECT_TRUE(Pooling::GetFromPool(bag, {}, upright)) << "a destroyed instance is not handed out";
}

TEST_F(PoolingTest, AFixedPoolRunsOutUntilACopyIsInactiveAgain) {
    MakePooler("ObjectPooler: { _pools: [{ Template: test_bag, PooledAmount: 1 }] }");
    const auto only = Pooling::InstantiateFromPool(bag, {}, upright);
    EXPECT_FALSE(Pooling::InstantiateFromPool(bag, {}, upright));
    // Makes the single copy available again; the pool did not grow past its PooledAmount of 1.
    Pooling::PoolDestroy(only);
    EXPECT_TRUE(Pooling::InstantiateFromPool(bag, {}, upright) == only);
}

}  // namespace
}  // namespace paxhaven
