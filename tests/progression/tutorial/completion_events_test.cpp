/*
 * Checks when tutorial completion events fire. The tests write event definitions as YAML content,
 * load them by path, subscribe to the observable an event creates and count its firings while the
 * game's state changes. Some conditions may hold before anyone listens and others come true later,
 * so several tests cover both. The content must be written before the Load that names it, and
 * where a test expects silence first, the subscription comes before the change that ends it.
 */
#include "progression/tutorial/completion_events.h"

#include "airport/buildables/buildable.h"
#include "airport/buildables/services/vehicle_depot.h"
#include "airport/building_test.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/assets/assets.h"
#include "foundation/player/player_data.h"
#include "save/gateway/save_table.h"
#include "save/player.h"
#include "save/tables/upgrade_tables.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/game_engine_time_manager.h"
#include "simulation/core/light_simulation.h"
#include "simulation/running_game_test.h"
#include "simulation/upgrades/upgrade.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/progression/level_up/level_up_popup.h"

namespace paxhaven {
namespace {

class CompletionEventsTest : public RunningGameTest {
protected:
    /// How many times the stream fires while the game plays a few frames.
    static int Fired(const Observable<Unit>& events) {
        // The counter exists before the subscription, so a firing made inside Subscribe itself is
        // counted along with those of the three frames.
        int fired = 0;
        Subscription subscription = events.Subscribe([&] { ++fired; });
        RunFrames(3);
        return fired;
    }
};

TEST_F(CompletionEventsTest, AViewAlreadyShownEndsTheBlockAtOnce) {
    WriteContent("t.assets.yaml",
                 "Out: { type: FTUEIsInExteriorEvent, id: out }\nIn: { type: FTUEIsInInteriorEvent, id: in }\n");
    Boot();
    // The two events are opposites: after Boot the exterior is in view, so the first fires exactly
    // once with no change of view and the second stays silent.
    EXPECT_EQ(Fired(Assets::Load<FTUECompletionEvent>("t/Out")->CreateCompletionEvent()), 1);
    EXPECT_EQ(Fired(Assets::Load<FTUECompletionEvent>("t/In")->CreateCompletionEvent()), 0);
}

TEST_F(CompletionEventsTest, AFunnelCountsAsDoneOnceEnoughOfOneKindStandOrAreBeingBuilt) {
    Boot();
    const auto& manager = GameEngine::BuildableManager();
    const auto desks = [&](const auto& list) {
        return std::ranges::count_if(list,
                                     [](const Ref<Buildable>& each) { return each->BuildableId() == "checkin_desk"; });
    };
    // Desks are counted in both the active and the inactive list, since one still being built
    // counts towards the funnel too. Taking the number from the running game keeps the cases below
    // right if the starting airport changes.
    const auto standing = desks(manager.Buildables()) + desks(manager.InactiveBuildables());
    ASSERT_GE(standing, 1) << "a new game starts with a desk";
    struct Case {
        std::string entries;
        int fired;
    };
    // With one desk standing, asking for 1 fires and asking for 2 does not. Asking for 2 or 1
    // fires, because a single satisfied entry is enough. An empty list never counts as satisfied.
    const std::vector<Case> cases{
        {fmt::format("[{{ Buildable: checkin_desk, Count: {} }}]", standing), 1},
        {fmt::format("[{{ Buildable: checkin_desk, Count: {} }}]", standing + 1), 0},
        {fmt::format("[{{ Buildable: checkin_desk, Count: {} }}, {{ Buildable: checkin_desk, Count: 1 }}]",
                     standing + 1),
         1},
        {"[]", 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].entries);
        // Each case gets its own file and id, such as t0/Built and t1/Built, so a load cannot
        // return the definition of an earlier case.
        const std::string name = fmt::format("t{}", i);
        WriteContent(
            name + ".assets.yaml",
            fmt::format("Built: {{ type: BuildableIsBuiltAutocompletionEvent, id: built{}, buildables: {} }}\n", i,
                        cases[i].entries));
        const auto event = Assets::Load<FTUEAutocompletionEvent>(name + "/Built");
        // Only whether it fired is compared, not how often, so repeated firings over the three
        // frames are allowed.
        EXPECT_EQ(Fired(event->CreateAutoCompletionEvent()) > 0, cases[i].fired > 0);
    }
}

// A skip, or time away, is replayed under a veil that says time flies. Her word on the first touchdown, which takes
// the camera to the airliner, came as the replay met the landing: said over the veil, with the camera's glide behind
// it.
TEST_F(CompletionEventsTest, TheAirportIsAtRestOnlyOnceNoReplayRuns) {
    WriteContent("t.assets.yaml", "Rest: { type: FTUEIsAtRestOnHomePageEvent, id: rest }\n");
    Boot();
    const auto event = Assets::Load<FTUECompletionEvent>("t/Rest");
    EXPECT_GT(Fired(event->CreateCompletionEvent()), 0) << "the homepage, with nothing over it";

    // A replay is under way while either flag is set, so the airport counts as at rest only when
    // both are down.
    const auto replaying = [] {
        return GameEngine::TimeManager().SkippingTime.Value() || LightSimulation::SimulationIsRunning().Value();
    };
    GameEngine::SkipTime(2 * 3600);
    // Without a replay running here, the later check for no firing during it would pass without
    // testing anything.
    ASSERT_TRUE(replaying());
    int fired = 0, firedInReplay = 0;
    const Subscription listening = event->CreateCompletionEvent().Subscribe([&] {
        ++fired;
        // The flags are read at the moment of the firing, which tells a firing during the replay
        // from one just after it, even within the same frame.
        if (replaying()) ++firedInReplay;
    });
    // The limit of 600 frames turns a replay that never ends into a failed assertion instead of a
    // hanging test.
    for (int frame = 0; frame < 600 && replaying(); ++frame) RunFrames(1);
    ASSERT_FALSE(replaying());
    RunFrames(3);
    EXPECT_EQ(firedInReplay, 0);
    EXPECT_GT(fired, 0) << "once the replay is over";
}

// The level-up stands on the screen stack alone, in neither the windows' nor the popups' container: her word on the
// first touchdown came over it as the airliner landed, her card over its Collect, the camera's glide behind it.
TEST_F(CompletionEventsTest, TheAirportIsNotAtRestUnderALevelUp) {
    WriteContent("t.assets.yaml", "Rest: { type: FTUEIsAtRestOnHomePageEvent, id: rest }\n");
    Boot();
    const Ref<LevelUpPopup> levelUp = Assets::Load<LevelUpPopupReference>("LevelUpPopupReference")->Value();
    ASSERT_TRUE(levelUp);
    const auto event = Assets::Load<FTUECompletionEvent>("t/Rest");
    PlayerLevelManager::Instance()->GrantExperience(1000);
    RunFrames(3);
    // Confirms that the experience granted was enough to open the level-up, as the silence
    // expected below means nothing without it.
    ASSERT_TRUE(levelUp->Element()->IsInStack().Value());
    int fired = 0;
    const Subscription listening = event->CreateCompletionEvent().Subscribe([&] { ++fired; });
    RunFrames(400);
    EXPECT_EQ(fired, 0) << "for as long as the level-up is open";
    levelUp->Close();
    RunFrames(30);
    EXPECT_GT(fired, 0) << "once it has closed";
}

// Adds nothing to its base; it gives the test a suite name of its own.
class BuildableExistsEvent : public BuildingTest {};

// A worksite stands in the list from the moment it is placed, and opens by a change of its status only: the event
// used to look at the status when a buildable joined the list, and so never saw a worksite open.
TEST_F(BuildableExistsEvent, AWorksiteCountsOnceItOpensAndNotBefore) {
    WriteContent("t.assets.yaml", "Exists: { type: FTUEOnBuildableExistsEvent, buildable: fuel_station }\n");
    int fired = 0;
    const Subscription listening =
        Assets::Load<FTUECompletionEvent>("t/Exists")->CreateCompletionEvent().Subscribe([&fired] { ++fired; });
    ASSERT_TRUE(Buy("fuel_station", 162, 10));
    Wait(120);
    EXPECT_EQ(Find("fuel_station")->CurrentBuilderStatus().Value(), BuilderStatus::ReadyToActivate);
    EXPECT_EQ(fired, 0) << "built, not yet opened";
    // Selecting a worksite that is ready to activate opens it. Only its status changes here, not
    // the list of buildables, so the single firing must come from watching the status.
    Find("fuel_station")->Select();
    Wait(0);
    EXPECT_EQ(fired, 1);
}

class OwnedAlready : public BuildingTest {
protected:
    // The definitions are written before the base class sets the game up, so each test can go
    // straight to Event.
    void SetUp() override {
        WriteContent("t.assets.yaml", R"(
Trucks: { type: VehicleBoughtAutocompletionEvent, vehicleTypes: [FuelTruck, CateringTruck] }
Hauls: { type: BuildableUpgradeLevelAutocompletionEvent, upgrade: runway_hauls, level: 2 }
)");
        BuildingTest::SetUp();
    }

    static Observable<Unit> Event(std::string_view name) {
        return Assets::Load<FTUEAutocompletionEvent>(fmt::format("t/{}", name))->CreateAutoCompletionEvent();
    }
};

TEST_F(OwnedAlready, ATruckOfAListedTypeCountsWhetherItStoodAlreadyOrIsBoughtLater) {
    const Ref<VehicleDepot> depot = Find<VehicleDepot>("vehicle_depot");
    ASSERT_TRUE(depot);
    int fired = 0;
    Subscription listening = Event("Trucks").Subscribe([&fired] { ++fired; });
    // The unlisted type goes first, while the count is still zero, so a firing for any truck at
    // all would show.
    depot->AddNewTruck(VehicleType::StairTruck);
    EXPECT_EQ(fired, 0) << "not a listed type";
    depot->AddNewTruck(VehicleType::CateringTruck);
    EXPECT_EQ(fired, 1);
    listening.Dispose();

    // No frame runs between subscribing and the check, so the firing must happen within Subscribe.
    int atOnce = 0;
    const Subscription later = Event("Trucks").Subscribe([&atOnce] { ++atOnce; });
    EXPECT_EQ(atOnce, 1) << "the truck bought before counts as the funnel is set up";
}

TEST_F(OwnedAlready, AnUpgradeCountsFromItsLevelInTheSaveOrAtItsPurchase) {
    const Ref<UpgradeInfo> hauls = Assets::Load<UpgradeInfo>("runway_hauls");
    int fired = 0;
    Subscription listening = Event("Hauls").Subscribe([&fired] { ++fired; });
    EXPECT_EQ(fired, 0) << "a new runway has the first level only";
    // Each of these two purchases misses by one condition: the first has a sufficient level, 3,
    // but of another upgrade, and the second is the right upgrade at level 1, below the 2
    // required.
    Player::Data().OnUpgrade({"runway", Assets::Load<UpgradeInfo>("runway_asphalt"), 3});
    Player::Data().OnUpgrade({"runway", hauls, 1});
    EXPECT_EQ(fired, 0) << "another upgrade, or a level below";
    // Goes from level 1 straight to 3, so a comparison for exactly level 2 would miss it.
    Player::Data().OnUpgrade({"runway", hauls, 3});
    EXPECT_EQ(fired, 1) << "at the level or above";
    listening.Dispose();

    // Writes the level into the save without announcing a purchase, so the second subscription can
    // learn of it only by reading the save. Level 2 is the lowest that counts.
    Saved<UpgradeTables>().AddEquipmentUpgrades({{{"runway_hauls", 2, 0}, "runway"}});
    int atOnce = 0;
    const Subscription later = Event("Hauls").Subscribe([&atOnce] { ++atOnce; });
    EXPECT_EQ(atOnce, 1) << "the level held in the save counts as the funnel is set up";
}

}  // namespace
}  // namespace paxhaven
