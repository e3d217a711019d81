/*
 * Tests how the buildable manager restores saved buildings and keeps its lists by type. The
 * fixture writes a small hangar type, the hut, into the test content and boots a game; the tests
 * then spawn huts, edit the save's tables directly and reboot to see what is loaded. The save is
 * what carries over a reboot, so a hut is found again by its UID and not by an earlier reference.
 */
#include "airport/buildables/airside/buildings.h"
#include "engine/scene/scene.h"
#include "running_game_test.h"
#include "save/gateway/database_utils.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/buildable_tables.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_buildings.h"

namespace paxhaven {
namespace {

using Hut = PlaneHangar;

class Registry : public RunningGameTest {
protected:
    // The content must be written before Boot, which loads it. The asset's id, hut, is the name
    // that Spawn and the counts use.
    Registry() {
        WriteContent("test/hut_body.prefab.yaml", R"(
use: airport/buildables/base/exterior
components: { PlaneHangar: { configuration: test/hut, engineBuildable: { type: EnginePlaneHangar, engineBuildableInfo: { type: PlaneHangarInfo } } } })");
        WriteContent("test/hut_view.prefab.yaml", "use: airport/buildables/base/exterior_view");
        WriteContent("test/hut.asset.yaml", R"(
{ type: BuildableConfiguration, labels: [BuildableConfiguration, Default], id: hut, templateReference: test/hut_body,
  viewInfo: { defaultSkin: { viewTemplate: test/hut_view } } })");
        Boot();
    }

    static GameEngineBuildableManager& Manager() { return GameEngine::BuildableManager(); }
    // Huts stand four units apart: Spawn(1) is at x = 104, the position that the restart test
    // looks for.
    static Ref<Hut> Spawn(float x) { return Manager().SpawnBuildable("hut", {100 + 4 * x, -5, 8}, {}).As<Hut>(); }
};

TEST_F(Registry, ARestartRestoresEachBuildingByItsStatusAndLeavesTheStashedOnes) {
    const std::string uids[] = {Spawn(1)->UID(), Spawn(2)->UID(), Spawn(3)->UID()};
    // The first hut stays active, the second is under construction and the third stashed. After
    // the reboot that makes one active, one inactive and a total of two, as the stashed one is not
    // counted.
    Saved<BuildableTables>().SaveBuilderStatus(PlaneHangarRow::kTable, uids[1], BuilderStatus::BeingConstructed);
    Saved<BuildableTables>().SetStashed(PlaneHangarRow::kTable, uids[2], true);

    Reboot();
    ASSERT_EQ(Manager().All<Hut>().Count(), 1);
    const Ref<Hut> hut = Manager().GetActiveBuildable(uids[0]).As<Hut>();
    EXPECT_EQ(hut->GetTransform().Position(), Vector3(104, -5, 8));
    EXPECT_EQ(Manager().GetInactiveBuildableCount("hut"), 1);
    hut->Twin().Closed.SetValue(true);
    EXPECT_EQ(Manager().GetActiveBuildableCount("hut", false), 0);
    EXPECT_EQ(Manager().GetBuildableCount("hut"), 2);
}

// A worksite comes with the airport's layout: one that the layout has lost is left in the save, quietly. A building
// of the player's that the content lacks is still told of.
TEST_F(Registry, AWorksiteThatTheLayoutLostStaysInTheSaveAndALostBuildingIsToldOf) {
    const std::string uid = Spawn(1)->UID();
    for (const auto& [table, prefab] : {std::pair{"worksite", "lost_worksite"}, {"plane_hangar", "lost_hut"}}) {
        OpenedSave().GetDatabase().Write(
            Database::InsertInto(table)
                .Columns({"buildable_uid", "prefab_id", "builder_status", "stashed", "airport_id"})
                .AddValues({std::string(prefab) + "_1", prefab, "Active", false, DatabaseUtils::CurrentAirportId()}));
    }

    Reboot();
    EXPECT_EQ(Manager().All<Hut>().Items().at(0)->UID(), uid);
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_TRUE(std::ranges::none_of(errors, [](const std::string& error) {
        return error.find("lost_worksite") != std::string::npos;
    })) << fmt::format("{}", fmt::join(errors, "\n"));
    EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& error) {
        return error.find("not in the building types: lost_hut") != std::string::npos;
    })) << fmt::format("{}", fmt::join(errors, "\n"));
    EXPECT_EQ(OpenedSave().GetDatabase().ReadOne<std::string>(
                  "SELECT prefab_id FROM worksite WHERE buildable_uid = 'lost_worksite_1'"),
              "lost_worksite");
}

TEST_F(Registry, AKindsListStaysInStepEvenWhenItIsFirstAskedForDuringAChange) {
    const Ref<Hut> first = Spawn(1);
    int huts = 0;
    const Subscription listener =
        Manager().All<Behaviour>().ObserveAdd().Subscribe([&] { huts = Manager().All<Hut>().Count(); });
    // The listener asks for the list of huts for the first time while the second is being added.
    // The list must then hold both, the new one once.
    const Ref<Hut> second = Spawn(2);
    EXPECT_EQ(huts, 2);

    // A second add of the same hut must leave one entry, and a hut whose scene object is already
    // destroyed must still leave the list.
    Manager().AddNewBuildable(second);
    const Ref<Buildable> gone = first;
    DestroyImmediate(&first->GetSceneObject());
    Manager().RemoveBuildable(gone);
    EXPECT_EQ(Manager().All<Hut>().Items(), std::vector{second});
}

}  // namespace
}  // namespace paxhaven
