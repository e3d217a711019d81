#include "ui/hud/live_ops/live_event_hud.h"
#include "airlines/unlock/ui_airline_unlock_list.h"
#include "app/content/game_data.h"
#include "datastores/images/texture_container.h"
#include "engine/art/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "support/live_event_start_up.h"
#include "ui/missions/mission_screens.h"
#include "ui/progression/airline_profile/ui_airline_profile.h"
#include "ui/shell/ui_containers.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

class LiveEventHudTest : public LiveEventStartUp {
protected:
    void BootWinter(const std::string& flags, const std::string& end = "2026-04-01T00:00:00Z") {
        Restart();
        UnpublishRemoteKeys({LiveEventManager::GameEventsRemoteConfigKey});
        Boot(fmt::format(R"([{{"type": "main", "id": "winter_2026", "mainEventId": "winter_lights",
                               "startDate": "2026-03-01T00:00:00Z", "endDate": "{}",
                               "airlineIdsForAllAirports": ["coralwing"]{}}}])",
                         end, flags));
    }
    /// Whether the tab shows.
    static bool EventTab() {
        return UIManager::Instance()
            ->GetComponentInChildren<EventMissionHeaderButton>(Inactive::Include)
            ->GetSceneObject()
            .ActiveSelf();
    }
    static std::string Background() {
        return UIManager::Instance()->GetComponentInChildren<UIWindowContainer>()->BackgroundImageUrl().Value();
    }
};

// The event's tab of the missions header is there only while the event has missions; the event's picture stands
// behind its missions while it has tokens, and the other missions windows keep their own.
TEST_F(LiveEventHudTest, TheEventsTabAndPictureFollowTheEventsMissionsAndTokens) {
    const struct {
        const char* flags;
        bool tab;
        const char* background;
    } cases[] = {
        {"", true, "winter_lights_missions.png"},
        {R"(, "missionsDisabled": true)", false, "winter_lights_missions.png"},
        {R"(, "tokenDisabled": true)", true, ""},
    };
    for (const auto& [flags, tab, background] : cases) {
        BootWinter(flags);
        UIManager& screens = *UIManager::Instance();
        screens.OpenEventMissionScreen(true);
        RunFrames(10);
        ASSERT_TRUE(screens.Get<UIEventMissionScreen>()->IsVisible().Value()) << flags;
        EXPECT_EQ(EventTab(), tab) << flags;
        EXPECT_EQ(Background(), background) << flags;

        screens.OpenMissionScreen(false);
        RunFrames(10);
        ASSERT_TRUE(screens.Get<UIMissionScreen>()->IsVisible().Value()) << flags;
        EXPECT_EQ(EventTab(), tab) << flags;
        EXPECT_EQ(Background(), "") << flags;
    }
}

// The homepage's button to the event's missions follows the event's missions, and the banner stays without them.
TEST_F(LiveEventHudTest, TheHomepagesEventMissionsButtonShowsOnlyWhileTheEventHasMissions) {
    for (const auto& [flags, shown] : {std::pair{"", true}, std::pair{R"(, "missionsDisabled": true)", false}}) {
        BootWinter(flags);
        const UIManager& screens = *UIManager::Instance();
        const auto button = screens.GetComponentInChildren<LiveEventHomepageEventMissionButton>(Inactive::Include);
        ASSERT_TRUE(button) << flags;
        EXPECT_EQ(button->GetSceneObject().ActiveSelf(), shown) << flags;
        EXPECT_TRUE(screens.GetComponentInChildren<LiveEventHomepageBanner>()->GetComponent<Canvas>()->Enabled())
            << flags;
    }
}

// An event whose airlines fly here takes their windows with it when it ends during play, and its tab goes too.
TEST_F(LiveEventHudTest, TheEndOfAnEventClosesTheWindowsOfItsAirlines) {
    BootWinter("", "2026-03-02T09:30:00Z");
    UIManager& screens = *UIManager::Instance();
    screens.OpenAirlineProfile(GameData::GetAirline("coralwing"), AirlineProfileTab::AirlinePass, true);
    RunFrames(10);
    ASSERT_TRUE(screens.Get<UIAirlineProfile>()->IsVisible().Value());

    RunFor(TimeSpan::FromMinutes(31), 1);
    RunFrames(10);
    EXPECT_FALSE(screens.Get<UIAirlineProfile>()->IsInStack().Value());
    EXPECT_FALSE(screens.Get<UIAirlineUnlockList>()->IsInStack().Value());
    screens.OpenMissionScreen(true);
    RunFrames(10);
    EXPECT_FALSE(EventTab());
}

// While its banner shows, the pictures that the pass of the event's airline opens with are read from the bucket, so
// that a tap on the banner shows them in the window's first frame: the airline's banner, the window's background, the
// segment's picture and the rewards' tiles, where the ones not yet downloaded came four frames later, seconds on a
// software renderer. The banner says what it is, with the event's name.
TEST_F(LiveEventHudTest, TheBannerReadsThePicturesOfItsAirlinesPassAheadAndNamesItsEvent) {
    Restart();
    UnpublishRemoteKeys({LiveEventManager::GameEventsRemoteConfigKey});
    Boot(R"([{"type": "main", "id": "winter_2026", "mainEventId": "winter_lights",
             "startDate": "2026-03-01T00:00:00Z", "endDate": "2026-04-01T00:00:00Z",
             "airlineIdsForAllAirports": ["hollyjet"]}])");
    const auto name = UIManager::Instance()->GetComponentInChildren<LiveEventHomepageBannerName>();
    ASSERT_TRUE(name);
    EXPECT_EQ(name->GetComponentInChildren<Text>()->GetText(), "Winter Lights");

    LiveEventHomepageBannerRedirection::Redirect();
    RunFrames(1);
    const auto windows = UIManager::Instance()->GetComponentInChildren<UIWindowContainer>();
    ASSERT_TRUE(UIManager::Instance()->Get<UIAirlineProfile>()->IsVisible().Value());
    std::vector<std::string> shown;
    for (const Ref<Image>& image : windows->GetComponentsInChildren<Image>()) {
        if (!image->GetComponent<TextureContainer>() || !image->IsActiveAndEnabled()) continue;
        const Ref<Sprite>& sprite = image->ShownSprite();
        shown.push_back(sprite ? sprite->Name() : "a blank box");
    }
    for (const char* picture : {"hollyjet_long.png", "hollyjet.png", "segment_1_locked.png", "green.png", "Dollar.png"})
        EXPECT_TRUE(std::ranges::count(shown, picture))
            << picture << " among " << fmt::format("{}", fmt::join(shown, ", "));
    for (const std::string& each : shown) EXPECT_TRUE(each.ends_with(".png")) << each;
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace paxhaven
