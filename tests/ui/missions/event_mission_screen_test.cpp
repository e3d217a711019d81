#include "airlines/unlock/ui_airline_unlock_list.h"
#include "engine/ui/controls/button.h"
#include "support/live_event_start_up.h"
#include "ui/missions/mission_screens.h"
#include "ui/progression/airline_profile/ui_airline_profile.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

class EventMissionScreenTest : public LiveEventStartUp {
protected:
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
        Restart();
        UnpublishRemoteKeys({LiveEventManager::GameEventsRemoteConfigKey});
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
        EXPECT_EQ(screens.Get<UIAirlineUnlockList>()->IsVisible().Value(), !profile) << airlines;
    }
}

}  // namespace
}  // namespace paxhaven
