/*
 * Drives the hangar's notification badges through the started game and checks which paths their
 * trees hold and what counts they show. Path helpers turn a livery into a slash-separated key of
 * aircraft, type, airline where there is one, and livery, and the tests use those keys to look
 * into three trees filled by three managers. The fixture writes its own trees and prefab as
 * content, starts the game and instantiates the managers. A test then raises the player's level to
 * open the hangar, changes a livery or objective, runs a few frames and reads the trees.
 */
#include "airlines/hangar/badges/livery_badges.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/livery_objective.h"
#include "airlines/liveries/player_livery_manager.h"
#include "app/content/game_data.h"
#include "app/startup/game_initialization_status.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "economy/inventory/player_inventory.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/application/application.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace paxhaven {

namespace {

// The three managers as the hangar's scene has them, beside the conditions' binder, on trees of their own, behind the
// hangar's window, which opens at level 9.
constexpr char kManagers[] = R"(
TestNewLiveries: { type: NotificationBadgeTreeElement, _storage: { type: NotificationBadgeDatabaseStorage, _tableName: test_new_liveries } }
TestNewConditions: { type: NotificationBadgeTreeElement, _storage: { type: NotificationBadgeDatabaseStorage, _tableName: test_new_conditions } }
TestReady: { type: NotificationBadgeTreeElement }
)";
// The tree names here must match the ids declared in kManagers, and the tests look the trees up by
// the same ids.
constexpr char kPrefab[] = R"(
components: { UnlockConditionHangarBinder: { _screenElements: [HangarLiveryScreens], _selectedLivery: HangarSelectedLivery } }
children:
  - { name: New, components: { NewLiveryBadgeNotificationManager: { _aircraftTreeElement: TestNewLiveries, _windowConfig: HangarWindowConfig } } }
  - { name: Conditions, components: { NewUnlockConditionNotificationManager: { _aircraftTreeElement: TestNewConditions, _windowConfig: HangarWindowConfig } } }
  - { name: Ready, components: { ReadyToCollectUnlockConditionNotificationManager: { _treeElement: TestReady, _windowConfig: HangarWindowConfig } } }
)";

// Shares one started game and one set of managers within a test. Reads go through Count for a
// badge's number and Has for a leaf's presence, because a leaf can exist while its badge shows 0.
class HangarBadges : public EngineTest {
protected:
    HangarBadges() {
        // Both content files are written before Boot, since Boot loads the prefab by name and the
        // prefab refers to the trees.
        WriteContent("test_badges.assets.yaml", kManagers);
        WriteContent("test/badge_managers.prefab.yaml", kPrefab);
        Boot();
    }

    // Kept apart from the constructor so that a test can call it again after Restart, which gives
    // _managers a fresh instance.
    void Boot() {
        Application::Start();
        // Stops as soon as the game is ready. The bound of 8000 passes only keeps a stuck start
        // from looping forever; reaching it raises no failure here.
        for (int frame = 0; frame < 8000 && !GameInitializationStatus::GameReady().Value(); ++frame) RunFrames();
        _managers = Instantiate(Assets::Load<SceneObject>("test/badge_managers"));
        RunFrames(3);
    }
    /// Past the level at which the hangar opens.
    static void OpenHangarWindow() {
        while (PlayerLevelManager::Instance()->CurrentLevel() < 9) PlayerLevelManager::Instance()->GrantExperience(500);
        // The managers' reactions are read only after these frames, so a test can look at the
        // trees as soon as this returns.
        RunFrames(3);
    }

    static Ref<NotificationBadgeTreeElement> Tree(const char* id) {
        return Assets::Load<NotificationBadgeTreeElement>(id);
    }
    /// What a badge there shows once the tree has settled.
    static int Count(const char* tree, const std::string& path) {
        // Stays -1 when the subscription delivers no value, which tells a silent path apart from a
        // badge that shows 0.
        int count = -1;
        // The lambda writes to the local count, so the subscription must not outlive it. Being
        // declared later, it is destroyed first.
        const Subscription latest =
            Tree(tree)->ObserveNotificationValueChange(path).Subscribe([&](int value) { count = value; });
        RunFrames(3);
        return count;
    }
    // Looks at leaves only: an inner path such as "tessaro_30" is not found here even when its
    // badge counts something, so use Count for those.
    static bool Has(const char* tree, const std::string& path) { return Tree(tree)->Tree().Leaves().contains(path); }

    Ref<SceneObject> _managers;
};

TEST(LiveryBadgePaths, EachLevelOfAnEarnedLiveryHasItsKeyAndTheOthersNone) {
    using namespace LiveryBadgeHelper;
    EXPECT_EQ(GetPath({"a", "b", "c"}), "a/b/c");
    // One missing part voids the whole path instead of being skipped, so "a/c" is never produced.
    EXPECT_EQ(GetPath({"a", std::nullopt, "c"}), std::nullopt);
    EXPECT_EQ(SelectAircraftUniversalPath("tessaro_30"), "tessaro_30/Universal");
    EXPECT_EQ(SelectAircraftUniversalPath(std::nullopt), std::nullopt);
    EXPECT_EQ(SelectAircraftSpecificPath("tessaro_30", "coralwing"), "tessaro_30/Specific/coralwing");
    // A missing airline still gives a path, ending in a slash, whereas a missing aircraft gives
    // none.
    EXPECT_EQ(SelectAircraftSpecificPath("tessaro_30", std::nullopt), "tessaro_30/Specific/");
    EXPECT_EQ(GetLiveryTypeKey(AircraftLiveryType::Universal), "Universal");
    EXPECT_EQ(GetLiveryTypeKey(AircraftLiveryType::Specific), "Specific");
    EXPECT_THROW(GetLiveryTypeKey(AircraftLiveryType::Hangar), std::logic_error);
    EXPECT_THROW(GetLiveryTypeKey(AircraftLiveryType::Default), std::logic_error);
}

TEST_F(HangarBadges, AnEarnedLiveryIsFiledUnderItsAircraftAndAirlineAndTheOthersHaveNoKey) {
    using namespace LiveryBadgeHelper;
    const Ref<Livery> heritage = GameData::GetAircraftLivery("coralwing_heritage");
    const Ref<Livery> golden = GameData::GetAircraftLivery("golden_brenna_60");
    EXPECT_EQ(NewLiveryBadgeNotificationManager::GetPathFromLivery(*heritage),
              "tessaro_30/Specific/coralwing/coralwing_heritage");
    // A universal livery has no airline level, so its path has three parts where a specific one
    // has four.
    EXPECT_EQ(NewLiveryBadgeNotificationManager::GetPathFromLivery(*golden), "brenna_60/Universal/golden_brenna_60");
    EXPECT_EQ(GetPathFromUnlockCondition(*heritage, "LiveryObjective_x"),
              "tessaro_30/Specific/coralwing/coralwing_heritage/LiveryObjective_x");
    for (const char* id : {"house_tessaro_30", "coralwing_tessaro_30"}) {
        const Ref<Livery> livery = GameData::GetAircraftLivery(id);
        EXPECT_FALSE(IsUnlockableLivery(*livery)) << id;
        EXPECT_THROW(GetAirlineKey(*livery), std::out_of_range) << id;
    }
    // The loop's two liveries leave two errors between them. Taking them here also empties the
    // list, so the check that ends this test sees only errors from the calls below.
    EXPECT_EQ(TakeErrors().size(), 2U);
    EXPECT_FALSE(SelectLiveryKeys(nullptr).Aircraft);

    // A condition row keeps its badge for an earned livery, and has none, without an error, while the hangar's own
    // paint or an airline's standard one is selected.
    EXPECT_EQ(UnlockConditionNotificationBadgePathHolder::GetPath(heritage, "row"),
              "tessaro_30/Specific/coralwing/coralwing_heritage/row");
    EXPECT_EQ(
        UnlockConditionNotificationBadgePathHolder::GetPath(GameData::GetAircraftLivery("house_tessaro_30"), "row"),
        std::nullopt);
    EXPECT_EQ(
        UnlockConditionNotificationBadgePathHolder::GetPath(GameData::GetAircraftLivery("coralwing_tessaro_30"), "row"),
        std::nullopt);
    EXPECT_TRUE(TakeErrors().empty());
}

// On a device's first run nothing is new; the trees are filled only once the hangar is open to the player's level,
// and their managers then leave.
TEST_F(HangarBadges, TheFirstRunSeesEveryLiveryAndConditionAsSeenOnceTheHangarOpens) {
    // The game is ready and the managers exist, yet the tree is still empty because the level has
    // not opened the window.
    EXPECT_TRUE(Tree("TestNewLiveries")->Tree().Leaves().empty());
    OpenHangarWindow();
    EXPECT_TRUE(Has("TestNewLiveries", "tessaro_30/Specific/coralwing/coralwing_heritage"));
    EXPECT_TRUE(Has("TestNewLiveries", "brenna_60/Universal/golden_brenna_60"));
    EXPECT_FALSE(Has("TestNewLiveries", "tessaro_30/Specific/coralwing/coralwing_tessaro_30"));
    EXPECT_TRUE(Has("TestNewConditions",
                    "tessaro_30/Specific/coralwing/coralwing_heritage/LiveryObjective_coralwing_heritage_flights"));
    // The empty path is the root. Its 0 beside the leaves found above shows that they were filed
    // as already seen, not left out.
    EXPECT_EQ(Count("TestNewLiveries", ""), 0);
    EXPECT_EQ(Count("TestNewConditions", ""), 0);
    // The two managers of new badges are gone once their trees are filled, while the one for
    // waiting objectives stays because it must go on listening.
    EXPECT_FALSE(_managers->GetComponentInChildren<NewLiveryBadgeNotificationManager>());
    EXPECT_FALSE(_managers->GetComponentInChildren<NewUnlockConditionNotificationManager>());
    EXPECT_TRUE(_managers->GetComponentInChildren<ReadyToCollectUnlockConditionNotificationManager>());
}

// A livery that a later update of the content brings is new, on its aircraft, its airline and its own row.
TEST_F(HangarBadges, ALiveryThatComesLaterIsNewWhereTheOthersStaySeen) {
    // This first opening files the existing liveries as seen. Without it the later livery would
    // belong to the first run and would not count as new.
    OpenHangarWindow();
    WriteContent("test_later_livery.assets.yaml", R"(
type: Livery
labels: [LiveryData]
coralwing_later:
  { id: coralwing_later, liveryType: specific_livery, aircraftModelReference: tessaro_30, airline: coralwing,
    displayNameKey: Config/Liveries/Heritage, paint: { preset: art/liveries/coralwing }, sprite2DReference: SP_Side_Tessaro30_CoralwingHeritage,
    sprite3DReference: SP_Aircraft_Tessaro30_CoralwingHeritage, liveryButtonUrl: coralwing_heritage.png }
)");
    // The new content is written before the restart, and the second Boot then meets it with the
    // seen badges kept from the first run.
    Restart();
    Boot();
    OpenHangarWindow();
    ASSERT_TRUE(Has("TestNewLiveries", "tessaro_30/Specific/coralwing/coralwing_later"));
    // One new leaf is counted once at each level above it: 1 at the livery, 1 at its aircraft and
    // 1 at the root, while the sibling livery stays at 0.
    EXPECT_EQ(Count("TestNewLiveries", "tessaro_30/Specific/coralwing/coralwing_later"), 1);
    EXPECT_EQ(Count("TestNewLiveries", "tessaro_30"), 1);
    EXPECT_EQ(Count("TestNewLiveries", "tessaro_30/Specific/coralwing/coralwing_heritage"), 0);
    EXPECT_EQ(Count("TestNewLiveries", ""), 1);
}

// A livery whose objective is reached shows at its aircraft, airline and row until it is collected.
TEST_F(HangarBadges, AReachedObjectiveWaitsToBeCollectedUntilItsSpecificLiveryIsOwned) {
    OpenHangarWindow();
    // The leaf has no "_flights" ending here, unlike the same livery's leaf in TestNewConditions,
    // so a path from one tree cannot be reused for the other.
    const std::string path = "tessaro_30/Specific/coralwing/coralwing_heritage/LiveryObjective_coralwing_heritage";
    const Ptr<LiveryObjective> objective =
        GameData::GetAircraftLivery("coralwing_heritage")->AvailableLiveryObjectives[0];
    EXPECT_FALSE(Has("TestReady", path));
    objective->SetCompleted();
    RunFrames(3);
    EXPECT_TRUE(Has("TestReady", path));
    EXPECT_EQ(Count("TestReady", "tessaro_30"), 1);
    EXPECT_EQ(Count("TestReady", "tessaro_30/Specific/coralwing"), 1);
    // Accepts both 0 and the -1 that Count returns when a path delivers nothing, since either
    // means that no badge shows for this airline.
    EXPECT_LE(Count("TestReady", "tessaro_30/Specific/sunwick"), 0);
    objective->Collect("coralwing", false);
    RunFrames(3);
    EXPECT_FALSE(Has("TestReady", path));
}

// Owning a universal livery does not stop its objectives counting: it can be won for another airline.
TEST_F(HangarBadges, AnOwnedUniversalLiveryStillShowsAReachedObjective) {
    OpenHangarWindow();
    const Ref<Livery> golden = GameData::GetAircraftLivery("golden_brenna_60");
    // Guards the index 0 used below, which an empty list would not have.
    ASSERT_GT(golden->AvailableLiveryObjectives.Count(), 0);
    // The livery is owned before its objective is completed, so the badge expected at the end has
    // to appear in spite of the ownership.
    PlayerLiveryManager::Instance().UnlockLivery(golden, PlayerInventory::Get());
    golden->AvailableLiveryObjectives[0]->SetCompleted();
    RunFrames(3);
    EXPECT_TRUE(Has("TestReady", "brenna_60/Universal/golden_brenna_60/LiveryObjective_golden_brenna_60"));
}

// Each level that keeps the window open starts the waiting badges anew, in place of the earlier listeners.
TEST_F(HangarBadges, AnotherLevelStartsTheWaitingBadgesAgainWithoutAddingListeners) {
    OpenHangarWindow();
    const Ref<ReadyToCollectUnlockConditionNotificationManager> manager =
        _managers->GetComponentInChildren<ReadyToCollectUnlockConditionNotificationManager>();
    // Taken once the window is open, so it is the baseline of a manager already listening.
    // Listeners added per level would raise it over the three rounds below.
    const int listening = manager->Lifetime().Count();
    for (int level = 0; level < 3; ++level) {
        const int reached = PlayerLevelManager::Instance()->CurrentLevel();
        // Grants experience until the level differs from the one noted, so each round brings at
        // least one level change whatever a level costs.
        while (PlayerLevelManager::Instance()->CurrentLevel() == reached)
            PlayerLevelManager::Instance()->GrantExperience(500);
        RunFrames(3);
    }
    EXPECT_EQ(manager->Lifetime().Count(), listening);
    const std::string path = "tessaro_30/Specific/coralwing/coralwing_heritage/LiveryObjective_coralwing_heritage";
    // An equal count alone would also fit listeners that no longer react, so an objective is
    // completed now to show that they still do.
    GameData::GetAircraftLivery("coralwing_heritage")->AvailableLiveryObjectives[0]->SetCompleted();
    RunFrames(3);
    EXPECT_TRUE(Has("TestReady", path));
}

}  // namespace

}  // namespace paxhaven
