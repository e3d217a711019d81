#include <gmock/gmock.h>

#include "airlines/liveries/livery.h"
#include "airlines/liveries/player_livery_manager.h"
#include "engine/assets/assets.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "platform/crossgame/cross_event_service.h"
#include "platform/links/app_links.h"
#include "save/player.h"
#include "support/live_event_start_up.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/rewards/event_rewards/cross_event_reward_popup.h"
#include "ui/rewards/event_rewards/event_passenger_reward_popup.h"
#include "ui/rewards/livery_reward_popup.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

using Shown = EventPassengerShownReward;
using testing::ElementsAre;

// After the base reward the status is AdReward when an ad may follow, and None when none may: the popup then shows
// the reward that was granted, and the ad's only after the ad.
TEST(EventPassengerRewardPopup, ShowsTheRewardThatWasJustGranted) {
    const struct {
        EventPassengerStatus status;
        bool allowsAd;
        Shown shown;
    } cases[] = {
        {EventPassengerStatus::AdReward, true, Shown::Base},       // the base reward, an ad may follow
        {EventPassengerStatus::None, true, Shown::Ad},             // the ad has paid out
        {EventPassengerStatus::None, false, Shown::Base},          // the base reward, and no ad to follow
        {EventPassengerStatus::BaseReward, true, Shown::Nothing},  // not tapped yet
    };
    for (const auto& [status, allowsAd, shown] : cases) {
        EXPECT_EQ(EventPassengerRewardPopupUIRewardDetail::RewardToShow(status, allowsAd), shown)
            << ToString(status) << " " << allowsAd;
    }
    EXPECT_THROW(EventPassengerRewardPopupUIRewardDetail::RewardToShow(static_cast<EventPassengerStatus>(7), true),
                 std::out_of_range);
}

class EventRewardPopups : public LiveEventStartUp {
protected:
    /// The joint event runs, and the collect goes once the game is ready.
    static void BootJointEvent() {
        ServeCrossEventRequests();
        Boot(R"([{"type": "main", "id": "joint_2026", "mainEventId": "joint_event",
                 "startDate": "2026-03-01T00:00:00Z", "endDate": "2026-04-01T00:00:00Z"}])");
        RunFrames(10);
    }

    static bool InStack(const char* element) { return Assets::Load<ScreenElement>(element)->IsInStack().Value(); }

    /// The texts of the items of the open popup, in order: name, then amount.
    static std::vector<std::string> Items() {
        std::vector<std::string> items;
        for (const auto& name : FindObjectsOfType<CrossEventRewardName>()) {
            const SceneObject& item = name->GetTransform().Parent()->GetSceneObject();
            items.push_back(name->GetComponent<Text>()->GetText() + " " +
                            item.GetComponentInChildren<CrossEventRewardValue>()->GetComponent<Text>()->GetText());
        }
        return items;
    }
};

// What the other game sent shows one item for each currency, in the order it came, and the pass experience last;
// a collect that brings nothing opens nothing.
TEST_F(EventRewardPopups, TheOtherGamesRewardsShowEachCurrencyThenTheExperience) {
    BootJointEvent();
    CrossEventRequester& requester = *CrossEventRequester::Instance();
    // Three currencies, the event's tokens among them, as the other game may send while its joint event runs here.
    WriteContent(
        "remote/cross_event.yaml",
        "earned_in_other_game:\n"
        "  - { reward_id: fl_joint_welcome, airline_xp: 300, currencies: { Dollar: 20000, HardCurrency: 15 } }\n"
        "  - { reward_id: fl_joint_first_trip, airline_xp: 150, currencies: { Event: 40 } }\n"
        "accepted_rewards: []\n");
    ASSERT_TRUE(requester.RewardsCollected().Value());
    EXPECT_FALSE(InStack("CrossEventRewardsPopup")) << "nothing came without a link";

    AppLinks::Activate("pxh://event?fl_id=4012&fl_server=3");
    requester.Register();
    RunFrames(3);
    requester.CollectRewards();
    RunFrames(10);
    ASSERT_TRUE(InStack("CrossEventRewardsPopup")) << requester.RewardsCollected().Value()->ToString();
    EXPECT_THAT(Items(), ElementsAre("Dollars 20000", "Gems 15", "Event tokens 40", "Airline pass experience 450"));
}

// A later collect in the same session lists only what it brought: the earlier rewards were granted already.
TEST_F(EventRewardPopups, ALaterCollectListsOnlyItsOwnRewards) {
    BootJointEvent();
    CrossEventRequester& requester = *CrossEventRequester::Instance();
    AppLinks::Activate("pxh://event?fl_id=4012&fl_server=3");
    requester.Register();
    RunFrames(3);
    requester.CollectRewards();
    RunFrames(10);
    ASSERT_EQ(Items().size(), 3U);
    Assets::Load<ScreenElement>("CrossEventRewardsPopup")->Close();
    RunFrames(3);

    WriteContent("remote/cross_event.yaml",
                 "earned_in_other_game:\n  - { reward_id: fl_joint_second_trip, currencies: { Dollar: 500 } }\n"
                 "accepted_rewards: []\n");
    requester.Register();
    RunFrames(3);
    requester.CollectRewards();
    RunFrames(10);
    ASSERT_TRUE(InStack("CrossEventRewardsPopup"));
    EXPECT_THAT(Items(), ElementsAre("Dollars 500"));
}

// A reward that names no currency of this game is told once for its item, not once for each of its parts.
TEST_F(EventRewardPopups, ARewardOfNoKnownCurrencyIsToldOnce) {
    BootJointEvent();
    CrossEventRequester& requester = *CrossEventRequester::Instance();
    WriteContent("remote/cross_event.yaml",
                 "earned_in_other_game:\n  - { reward_id: fl_joint_moon, currencies: { Dollar: 500, Moonstones: 3 } }\n"
                 "accepted_rewards: []\n");
    AppLinks::Activate("pxh://event?fl_id=4012&fl_server=3");
    requester.Register();
    RunFrames(3);
    requester.CollectRewards();
    RunFrames(10);
    ASSERT_TRUE(InStack("CrossEventRewardsPopup"));
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_EQ(std::ranges::count_if(errors,
                                    [](const std::string& error) {
                                        return error.find("Reward id Moonstones is not supported by CrossEvent") !=
                                               std::string::npos;
                                    }),
              1)
        << testing::PrintToString(errors);
}

// The tapped passenger's reward fades in with the popup's opening, and does so again at each opening.
TEST_F(EventRewardPopups, TheEventPassengersRewardFadesInAtEachOpening) {
    BootJointEvent();
    const Ref<ScreenElement> element = Assets::Load<ScreenElement>("EventPassengerRewardPopup");
    for (int opening = 0; opening < 2; ++opening) {
        element->Open(ScreenLayer::Popup);
        RunFrames(2);
        const Ref<EventPassengerRewardPopupUIRewardDetail> detail =
            FindObjectOfType<EventPassengerRewardPopupUIRewardDetail>();
        ASSERT_TRUE(detail && element->IsInStack().Value());
        const CanvasGroup& item = *detail->GetComponent<CanvasGroup>();
        EXPECT_LT(item.Alpha(), 0.5F) << opening;
        // The band comes out of black, not out of a clear copy of its own tint.
        const auto bands =
            FindObjectOfType<UIEventPassengerRewardPopup>()->GetComponentsInChildren<Image>(Inactive::Include);
        const auto band = std::ranges::find_if(
            bands, [](const Ref<Image>& image) { return image->GetSceneObject().Name() == "band"; });
        ASSERT_NE(band, bands.end());
        const Color rising = (*band)->GetColor();
        RunFor(TimeSpan::FromSeconds(0.6));
        EXPECT_EQ(item.Alpha(), 1) << opening;
        const Color shown = (*band)->GetColor();
        ASSERT_GT(shown.r + shown.g + shown.b, 0);
        EXPECT_LT(rising.r + rising.g + rising.b, (shown.r + shown.g + shown.b) / 2) << opening;
        element->Close();
        RunFrames(3);
    }
}

// The confirmation shares the middle with the ad's button while an ad may follow, and stands alone in it after.
TEST_F(EventRewardPopups, TheEventPassengersConfirmationIsInTheMiddleOnceTheAdsButtonHasGone) {
    BootJointEvent();
    const Ref<ScreenElement> element = Assets::Load<ScreenElement>("EventPassengerRewardPopup");
    element->Open(ScreenLayer::Popup);
    RunFor(TimeSpan::FromSeconds(1));
    const Ref<UIEventPassengerRewardPopup> popup = FindObjectOfType<UIEventPassengerRewardPopup>();
    ASSERT_TRUE(popup);
    const auto middleOf = [&](std::string_view name) {
        return popup->GetSceneObject().Find(name)->GetComponent<RectTransform>()->WorldRect().Center().x;
    };
    const float middle = popup->GetComponent<RectTransform>()->WorldRect().Center().x;
    const Ref<SceneObject> ad = popup->GetSceneObject().Find("Buttons/WatchAd");
    ASSERT_FALSE(ad->ActiveSelf()) << "no passenger was tapped, so no ad may follow";
    EXPECT_NEAR(middleOf("Buttons/confirm"), middle, 0.5F);

    ad->SetActive(true);
    RunFrames(2);
    EXPECT_LT(middleOf("Buttons/confirm"), middle - 100);
    EXPECT_NEAR(middleOf("Buttons/confirm") + middleOf("Buttons/WatchAd"), 2 * middle, 0.5F);
}

// Unlocking a livery, however it comes, shows its picture and the names of its model and of itself.
TEST_F(EventRewardPopups, AnUnlockedLiveryShowsItsPictureAndName) {
    BootJointEvent();
    const Ref<Livery> livery = Assets::Load<Livery>("fernway_heritage");
    PlayerLiveryManager::Instance().UnlockLivery(livery, Player::Inventory());
    RunFrames(10);
    ASSERT_TRUE(InStack("LiveryObjectiveRewardPopup"));
    EXPECT_EQ(FindObjectOfType<LiveryObjectiveRewardName>()->GetComponent<Text>()->GetText(),
              livery->ShopDisplayName());
    EXPECT_EQ(FindObjectOfType<LiveryObjectiveRewardImage>()->GetComponent<Image>()->GetSprite(), livery->Sprite3D());
}

}  // namespace
}  // namespace paxhaven
