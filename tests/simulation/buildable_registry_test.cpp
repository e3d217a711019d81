#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "running_game_test.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/buildable_tables.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_buildings.h"

namespace paxhaven {
namespace {

/// The least that the registry can create and restore.
struct Hut final : Behaviour, IPlacedBuildable {
    REFLECTED(Hut, Behaviour);

    const std::string& UID() const override { return row.UID; }
    const std::string& BuildableId() const override { return id; }
    bool IsInterior() const override { return true; }
    bool IsActive() const override { return row.BuilderStatus.Value() == BuilderStatus::Active; }
    Ptr<EngineBuildable> EngineTwin() const override { return twin; }
    void InitializeFromSave(BuilderStatus status) override { row.BuilderStatus = status; }
    void RestoreInfoFromSave(const BuildableRow& saved) override { row.UID = saved.UID; }
    void SetAsDefaultBuildable(bool) override {}
    void SetActivationDate(std::int64_t) override {}
    void Initialize() override { row.UID = fmt::to_string(GetTransform().Position().x); }
    void AddToGameEngine() override { GameEngine::BuildableManager().AddNewBuildable(this); }
    void AddToSave() override {
        row.TemplateId = id;
        row.AirportId = 1;
        row.SetPosition(GetTransform().Position());
        Saved<BuildableTables>().AddBuildable(row);
    }

    std::string id = "hut";
    Ptr<EngineWorksite> twin;
    ATCRow row;
};

REFLECT(Hut, twin);

class Registry : public RunningGameTest {
protected:
    Registry() {
        WriteContent("test/hut_body.prefab.yaml", "components: { Hut: { twin: { engineBuildableInfo: { type: EngineWorksiteInfo, extensionType: FaroTerminalExtension1 } } } }");
        WriteContent("test/hut.asset.yaml", "{ type: BuildableConfiguration, labels: [BuildableConfiguration, Default], id: hut, templateReference: test/hut_body }");
        Boot();
    }

    static GameEngineBuildableManager& Manager() { return GameEngine::BuildableManager(); }
    static Ref<Hut> Spawn(float x) { return Manager().SpawnBuildable("hut", {x, 0, 7}, {}).As<Hut>(); }
};

TEST_F(Registry, ARestartRestoresEachBuildingByItsStatusAndLeavesTheStashedOnes) {
    for (const float x : {1, 2, 3}) Spawn(x);
    Saved<BuildableTables>().SaveBuilderStatus(ATCRow::kTable, "2", BuilderStatus::BeingConstructed);
    Saved<BuildableTables>().SetStashed(ATCRow::kTable, "3", true);

    Reboot();
    ASSERT_EQ(Manager().All<Hut>().Count(), 1);
    const Ref<Hut> hut = Manager().GetActiveBuildable("1").As<Hut>();
    EXPECT_EQ(hut->GetTransform().Position(), Vector3(1, 0, 7));
    EXPECT_EQ(Manager().GetInactiveBuildableCount("hut"), 1);
    hut->twin->Closed.SetValue(true);
    EXPECT_EQ(Manager().GetActiveBuildableCount("hut", false), 0);
    EXPECT_EQ(Manager().GetBuildableCount("hut"), 2);
}

TEST_F(Registry, AKindsListStaysInStepEvenWhenItIsFirstAskedForDuringAChange) {
    const Ref<Hut> first = Spawn(1);
    int huts = 0;
    const Subscription listener = Manager().All<Behaviour>().ObserveAdd().Subscribe([&] { huts = Manager().All<Hut>().Count(); });
    const Ref<Hut> second = Spawn(2);
    EXPECT_EQ(huts, 2);

    Manager().AddNewBuildable(second);
    const GameEngineBuildableManager::Placed gone = first;
    DestroyImmediate(&first->GetSceneObject());
    Manager().RemoveBuildable(gone);
    EXPECT_EQ(Manager().All<Hut>().Items(), std::vector{second});
}

}  // namespace
}  // namespace paxhaven
