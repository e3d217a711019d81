/*
 * Drives the event missions window and its notification badges in a booted game whose main event
 * comes from the JSON handed to Boot. One test presses the pass button in the window's header and
 * checks which window replaces it. The other completes missions through the mission manager and
 * reads the count back from the badge. Both let a few frames run between an action and its check.
 */
#include "airlines/unlock/ui_airline_unlock_list.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "progression/badges/mission_notification_badge_manager.h"
#include "progression/missions/mission_manager.h"
#include "support/live_event_start_up.h"
#include "ui/missions/mission_screens.h"
#include "ui/progression/airline_profile/ui_airline_profile.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

class EventMissionScreenTest : public LiveEventStartUp {
protected:
    // Gives null when there is no header or it holds no button, so callers assert on it before
    // invoking the click. Inactive objects are searched too, so finding the button does not prove
    // that it shows.
    static Ref<Button> PassButton() {
        const auto header =
            UIManager::Instance()->GetComponentInChildren<UIEventMissionScreenHeader>(Inactive::Include);
        return header ? header->GetComponentInChildren<Button>(Inactive::Include) : nullptr;
    }
};

// The pass of the event's header leads to the pass of the event's airline here, or, when the event brings none, to
// the airlines that can be unlocked; the event's window closes either way.
TEST_F(EventMissionScreenTest, ThePassLeadsToTheEventsAirlineOrToTheAirlinesToUnlock) {
    const struct {
        const char* airlines;
        bool profile;
    } cases[] = {{R"(["coralwing"])", true}, {"[]", false}};
    for (const auto& [airlines, profile] : cases) {
        // Each case boots its own game, so the windows and the event of the first case do not
        // carry over into the second.
        Restart();
        UnpublishRemoteKeys({LiveEventManager::GameEventsRemoteConfigKey});
        // The airlines fill the single placeholder as a whole JSON array, so the second case
        // yields "airlineIdsForAllAirports": []; the doubled braces come out as plain ones.
        Boot(fmt::format(R"([{{"type": "main", "id": "winter_2026", "mainEventId": "winter_lights",
                               "startDate": "2026-03-01T00:00:00Z", "endDate": "2026-04-01T00:00:00Z",
                               "airlineIdsForAllAirports": {}}}])",
                         airlines));
        ASSERT_TRUE(LiveEventManager::Instance()->MainEventInProgress()) << airlines;
        UIManager& screens = *UIManager::Instance();
        screens.OpenEventMissionScreen(true);
        RunFrames(10);
        const auto window = screens.Get<UIEventMissionScreen>();
        ASSERT_TRUE(window->IsVisible().Value()) << airlines;
        ASSERT_TRUE(PassButton()) << airlines;
        PassButton()->OnClick().Invoke();
        RunFrames(10);
        EXPECT_FALSE(window->IsInStack().Value()) << airlines;
        EXPECT_EQ(screens.Get<UIAirlineProfile>()->IsVisible().Value(), profile) << airlines;
        // The expectation is the opposite of the profile's, so a press that opened both windows,
        // or neither, fails in either case.
        EXPECT_EQ(screens.Get<UIAirlineUnlockList>()->IsVisible().Value(), !profile) << airlines;
    }
}

// The event's missions button counts the event's missions whose reward waits, and no other; the missions windows'
// event tab is marked from the same count.
TEST_F(EventMissionScreenTest, TheEventsButtonCountsItsMissionsWhoseRewardWaits) {
    Boot(R"([{"type": "main", "id": "winter_2026", "mainEventId": "winter_lights",
             "startDate": "2026-03-01T00:00:00Z", "endDate": "2026-04-01T00:00:00Z"}])");
    const auto& missions = MissionManager::CurrentEventMissions();
    // The loop below completes the first two missions, so a shorter list would be indexed past its
    // end.
    ASSERT_GE(missions.Count(), 2);
    const auto holders = FindObjectsOfType<NotificationBadgeMissionTabPathHolder>(Inactive::Include);
    ASSERT_EQ(holders.size(), 2U) << "the homepage's event button and the missions windows' event tab";
    Ref<SceneObject> badge;
    Ref<SceneObject> tabBadge;
    // Both holders have a child of the same name, so the holder's own name decides which reference
    // is assigned. Were neither or both named EventMissionsRewards, one reference would stay null
    // and an assertion below would stop the test.
    for (const auto& holder : holders)
        (holder->GetSceneObject().Name() == "EventMissionsRewards" ? tabBadge : badge) =
            holder->GetSceneObject().Find("EventMissionsNews");
    ASSERT_TRUE(badge);
    ASSERT_TRUE(tabBadge);
    EXPECT_FALSE(badge->ActiveSelf());
    EXPECT_FALSE(tabBadge->ActiveSelf());
    // The counter is also the expected badge text: at 1 the first mission is completed and the
    // badge reads "1", at 2 the second joins it and the badge reads "2", as no reward is collected
    // in between.
    for (int done = 1; done <= 2; ++done) {
        const Ptr<Mission> mission = missions[done - 1];
        // The target is read from the mission's own data, so the test holds whichever missions the
        // event deals.
        mission->SetProgress(static_cast<float>(mission->Data().Variable()));
        RunFrames(3);
        ASSERT_TRUE(mission->IsCompleted().Value());
        EXPECT_TRUE(badge->ActiveSelf()) << done;
        EXPECT_TRUE(tabBadge->ActiveSelf()) << done;
        EXPECT_EQ(badge->GetComponentInChildren<Text>()->GetText(), std::to_string(done));
    }
    MissionManager::CurrentMainMissions()[0]->SetProgress(1000);
    RunFrames(3);
    EXPECT_EQ(badge->GetComponentInChildren<Text>()->GetText(), "2") << "a main mission is not the event's";
}

}  // namespace
}  // namespace paxhaven
