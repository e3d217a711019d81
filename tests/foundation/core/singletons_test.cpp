/*
 * Checks how single-instance types come to life, are found and go away, and how objects behave
 * that persist across scenes or exist for developers only. A plain singleton is made on first use,
 * a component one registers once it is active, and an asset one is looked up by its class.
 */
#include "devtools/development_only.h"
#include "engine/scene/engine.h"
#include "foundation/core/asset_singleton.h"
#include "foundation/core/behaviour_singleton.h"
#include "foundation/core/developer_mode.h"
#include "foundation/core/persistent_scene_object.h"
#include "foundation/core/player_pref.h"
#include "foundation/core/scene_reference.h"
#include "foundation/core/singleton.h"
#include "support/engine_test.h"

namespace paxhaven {

class TestTower final : public BehaviourSingleton<TestTower> {
    REFLECTED(TestTower, BehaviourSingleton);
};
REFLECT(TestTower);

struct TestFees final : AssetSingleton<TestFees> {
    REFLECTED(TestFees, AssetSingleton);
    int Landing = 0;
};
REFLECT(TestFees, Landing);

class TestDebugOverlay final : public DevelopmentOnlyScript {
    REFLECTED(TestDebugOverlay, DevelopmentOnlyScript);

public:
    // Static, so it can still be read once the script is gone; it carries over from one script to
    // the next until set to 0.
    static inline int updates = 0;

private:
    void Update() override { ++updates; }
};
REFLECT(TestDebugOverlay);

namespace {

using SingletonTest = EngineTest;

struct Ledger final : Singleton<Ledger> {
    void Dispose() const {
        // A fresh ledger has no action, and it can be disposed before one is set.
        if (onDispose) onDispose();
    }
    Action onDispose;
};

TEST_F(SingletonTest, APlainOneIsDisposedOnceAndMadeAnew) {
    int disposals = 0;
    Ledger::Instance().onDispose = [&] { ++disposals; };
    Ledger::Drop();
    // Finds no instance left, so the action has run only once.
    Ledger::Drop();
    EXPECT_EQ(disposals, 1);
    // Reading Instance makes a new ledger without the old action, which gives Engine::Reset
    // something to remove.
    EXPECT_FALSE(Ledger::Instance().onDispose);
    Engine::Reset();
    EXPECT_FALSE(Ledger::IsValueCreated());
}

TEST_F(SingletonTest, OnlyTheFirstActiveComponentIsTheInstance) {
    const auto object = SceneObject::Create("Tower");
    object->SetActive(false);
    const auto first = object->AddComponent<TestTower>();
    EXPECT_FALSE(TestTower::Instance());
    object->SetActive(true);

    // The twin's component is already gone when AddComponent returns, so the reference is empty
    // and the first stays the instance.
    EXPECT_FALSE(SceneObject::Create("Twin")->AddComponent<TestTower>());
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"[Tolvar.Singleton]: Multiple instances of TestTower!\n"});
    EXPECT_EQ(TestTower::Instance().Get(), first.Get());

    DestroyImmediate(object);
    EXPECT_FALSE(TestTower::Instance());
    const auto next = SceneObject::Create("Next")->AddComponent<TestTower>();
    EXPECT_TRUE(next && TestTower::Instance() == next);
}

TEST_F(SingletonTest, AnAssetIsFoundByItsClass) {
    WriteContent("TestFees.asset.yaml", "{ type: TestFees, Landing: 40 }");
    EXPECT_EQ(TestFees::Instance().Landing, 40);
}

TEST_F(SingletonTest, AMissingAssetThrows) {
    EXPECT_THROW(TestFees::Instance(), NullReferenceError);
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(SingletonTest, OnlyAPersistentObjectOutlivesAValidSceneLoad) {
    WriteContent("Empty.scene.yaml", "children: []");
    const auto kept = SceneObject::Create("Kept"), lost = SceneObject::Create("Lost");
    kept->AddComponent<PersistentSceneObject>();
    // A blank name, an unknown scene and a known one marked false all throw before the current
    // scene is touched, so even the object that does not persist is still there.
    for (const SceneReference& broken :
         {SceneReference{" "}, SceneReference{"Nowhere"}, SceneReference{"Empty", false}})
        EXPECT_THROW(broken.LoadScene(), SceneReference::SceneLoadException);
    EXPECT_TRUE(lost);
    SceneReference{"Empty"}.LoadScene();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
}

TEST_F(SingletonTest, DevelopmentOnlyThingsRemoveThemselves) {
    const auto stays = SceneObject::Create("Stays"), goes = SceneObject::Create("Goes");
    const auto script = stays->AddComponent<TestDebugOverlay>();
    goes->AddComponent<DevelopmentOnlySceneObject>();
    // This object is gone at once, before a frame runs; the script takes only itself away, and its
    // object stays.
    EXPECT_FALSE(goes);
    RunFrames(1);
    EXPECT_TRUE(stays && !script);
    EXPECT_EQ(TestDebugOverlay::updates, 0) << "a developer's script never runs in the game";
}

TEST_F(SingletonTest, DevelopmentOnlyThingsStayForADeveloper) {
    for (const bool byPreference : {false, true}) {
        SCOPED_TRACE(byPreference ? "the preference" : "the launch option");
        if (byPreference) PlayerPrefsUtils::SetBool(DeveloperMode::PreferenceKey, true);
        // One source is on in each pass, the launch option first and the preference second, which
        // shows that either is enough alone.
        DeveloperMode::SetLaunchOption(!byPreference);
        TestDebugOverlay::updates = 0;
        const auto stays = SceneObject::Create("Stays"), alsoStays = SceneObject::Create("AlsoStays");
        const auto script = stays->AddComponent<TestDebugOverlay>();
        alsoStays->AddComponent<DevelopmentOnlySceneObject>();
        RunFrames(2);
        EXPECT_TRUE(alsoStays && script);
        EXPECT_EQ(TestDebugOverlay::updates, 2);
        // Clears up after the pass, so that the next starts with neither source on and no old
        // script adding to the counter.
        DestroyImmediate(stays.Get());
        DestroyImmediate(alsoStays.Get());
        DeveloperMode::SetLaunchOption(false);
        PlayerPrefsUtils::SetBool(DeveloperMode::PreferenceKey, false);
        EXPECT_FALSE(DeveloperMode::IsOn());
    }
}

}  // namespace
}  // namespace paxhaven
