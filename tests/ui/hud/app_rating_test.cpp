#include "ui/hud/app_rating/app_rating.h"

#include "app/config/settings/progression_settings.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/assets/assets.h"
#include "engine/input/desktop.h"
#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "platform/review/in_app_review.h"
#include "platform/service_settings.h"
#include "progression/missions/mission_manager.h"
#include "save/gateway/save_table.h"
#include "save/tables/daily_reward_table.h"
#include "services/ads/ads_manager.h"
#include "shop/shop_manager.h"
#include "simulation/running_game_test.h"
#include "ui/feedback/popups/generic_popup_models.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {
namespace {

class AppRatingTest : public RunningGameTest {
protected:
    static Ref<ScreenElement> Popup() { return Assets::Load<ScreenElement>("AppRatingPopup"); }
    static Ref<ScreenElement> Other() { return Assets::Load<ScreenElement>("LicenceRewardPopup"); }
    static void Purchase() {
        ShopManager::PurchaseResult().OnNext({true, ShopOfferPriceType::IAP});
        RunFor(TimeSpan::FromSeconds(6));
    }
    /// A popup comes and goes, as the purchase's own would.
    static void AnotherPopupComesAndGoes() {
        Other()->Open(ScreenLayer::Popup);
        RunFrames(5);
        Other()->Close();
        RunFor(TimeSpan::FromSeconds(2));
    }
    /// The screen that stands in for the store's prompt, on this computer without a store.
    static Ref<SceneObject> StandIn() {
        for (const Ref<paxhaven::Text>& text : FindObjectsOfType<paxhaven::Text>())
            if (text->TextKey() == "Review/Simulated/Description") return &text->GetSceneObject();
        return nullptr;
    }
    static void ReachLevel(int level) {
        PlayerLevelManager& levels = *PlayerLevelManager::Instance();
        levels.SetExperience(levels.Settings()->GetXpFromLevel(level), false);
        RunFrames(5);
        // The level's own popup, put away as the player would.
        if (const auto levelUp = Assets::Load<ScreenElement>("LevelUpScreen"); levelUp->IsInStack().Value())
            levelUp->Close();
        RunFor(TimeSpan::FromSeconds(2));
    }
    static void Tap(const char* name) {
        for (const Ref<Button>& button : FindObjectsOfType<Button>()) {
            if (button->GetSceneObject().Name() == name && button->GetSceneObject().GetComponentInParent<UIAppRating>())
                return button->OnClick().Invoke();
        }
        FAIL() << "no button " << name;
    }
};

TEST_F(AppRatingTest, OnlyPopupsCountAndAClearedStackHasNone) {
    WriteContent("t.assets.yaml",
                 "type: ScreenElement\nstack: { type: ScreenStack }\nA: { _stack: t/stack }\n"
                 "B: { _stack: t/stack }\nC: { _stack: t/stack }\n");
    const auto a = Assets::Load<ScreenElement>("t/A"), b = Assets::Load<ScreenElement>("t/B"),
               c = Assets::Load<ScreenElement>("t/C");
    std::vector<bool> seen;
    AppRatingTriggerHandler::ObservePopupOpened(*a->Stack())
        .Subscribe([&](bool open) { seen.push_back(open); })
        .Detach();
    a->Open(ScreenLayer::Window);
    b->Open(ScreenLayer::Popup);
    c->Open(ScreenLayer::Popup);
    c->Close();
    b->Close();
    b->Open(ScreenLayer::Popup);
    a->Open(ScreenLayer::Window);  // a new flow of the same screen empties the stack above it
    EXPECT_EQ(seen, (std::vector{false, true, false, true, false}));
}

TEST_F(AppRatingTest, AYesAsksTheStoreOnceAndIsRemembered) {
    Boot();
    SeeTheDaysCalendars();
    const std::size_t before = IInAppReview::Instance().Requests().size();
    // It waits for every popup to be gone.
    Other()->Open(ScreenLayer::Popup);
    Purchase();
    EXPECT_FALSE(Popup()->IsInStack().Value());
    Other()->Close();
    RunFor(TimeSpan::FromSeconds(2));
    ASSERT_TRUE(Popup()->IsInStack().Value());
    EXPECT_TRUE(AppRatingPlayerPref::IsSeen("in_app_purchase"));
    EXPECT_FALSE(AppRatingPlayerPref::IsDone());

    Tap("Confirm");
    RunFrames(10);
    EXPECT_FALSE(Popup()->IsInStack().Value());
    EXPECT_TRUE(AppRatingPlayerPref::IsDone());
    EXPECT_EQ(IInAppReview::Instance().Requests().size(), before + 1);
    // The store's prompt is a stand-in that says what it is, until the player closes it, as the back key does.
    ASSERT_TRUE(StandIn()) << "the yes showed nothing";
    Input::Push(KeyChanged{Key::Escape, true});
    Input::Push(KeyChanged{Key::Escape, false});
    RunFrames(3);
    EXPECT_FALSE(StandIn());

    // Asked once in a run: another purchase asks nothing.
    Purchase();
    AnotherPopupComesAndGoes();
    EXPECT_FALSE(Popup()->IsInStack().Value());

    Assets::Load<AppRatingConfig>("AppRatingConfig")->ClearPlayerPrefs();
    EXPECT_FALSE(AppRatingPlayerPref::IsDone());
    EXPECT_FALSE(AppRatingPlayerPref::IsSeen("in_app_purchase"));
}

TEST_F(AppRatingTest, ANoInvitesToTheCommunityAndAsksNothingOfTheStore) {
    Boot();
    SeeTheDaysCalendars();
    const std::size_t before = IInAppReview::Instance().Requests().size();
    std::vector<UIAppRating::Result> results;
    UIAppRating::OnResult().Subscribe([&](UIAppRating::Result result) { results.push_back(result); }).Detach();
    Purchase();
    AnotherPopupComesAndGoes();
    ASSERT_TRUE(Popup()->IsInStack().Value());
    Tap("Cancel");
    RunFrames(5);
    EXPECT_TRUE(Popup()->IsInStack().Value());
    Tap("Cancel");
    RunFrames(10);
    EXPECT_FALSE(Popup()->IsInStack().Value());
    EXPECT_FALSE(AppRatingPlayerPref::IsDone());
    EXPECT_EQ(IInAppReview::Instance().Requests().size(), before);
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results.back(), UIAppRating::Result::Later);
}

// Nothing tells whether a browser opened the chat's address: it is copied and shown all the same, and the answer
// stays until the player closes it, long after the rating popup that asked is gone.
TEST_F(AppRatingTest, JoiningTheChatCopiesItsAddressAndSaysWhereItIsUntilClosed) {
    Boot();
    SeeTheDaysCalendars();
    Purchase();
    AnotherPopupComesAndGoes();
    ASSERT_TRUE(Popup()->IsInStack().Value());
    Tap("Cancel");
    RunFrames(5);
    Tap("Confirm");
    RunFor(TimeSpan::FromSeconds(10));
    EXPECT_FALSE(Popup()->IsInStack().Value());
    const std::string& address = ServiceSettings::Get().CommunityInviteUrl;
    EXPECT_EQ(Browser::LastUrl(), address);
    EXPECT_EQ(Clipboard::Text(), address);
    const std::string answer = "The players' chat is a web page, outside the game: " + address +
                               ". The address is copied, ready to paste into your browser.";
    const auto shown = [&answer] {
        return std::ranges::any_of(FindObjectsOfType<Text>(), [&answer](const Ref<Text>& text) {
            return text->GetText() == answer && text->GetSceneObject().ActiveInHierarchy();
        });
    };
    EXPECT_TRUE(shown()) << "the answer was gone before it could be read";
    const auto& information = GenericPopupScriptablesCollection::Instance()->InformationPopup();
    ASSERT_NE(information->Value(), nullptr);
    information->CloseAction()();
    RunFor(TimeSpan::FromSeconds(1));
    EXPECT_EQ(information->Value(), nullptr);
    EXPECT_FALSE(shown());
}

// Every moment of the list is listened to at once: one that could not be would silence all the others.
TEST_F(AppRatingTest, TheDaysGiftAsksOnceItsPopupHasGoneAndItsAdCopyDoesNot) {
    Boot();
    ReachLevel(10);
    SeeTheDaysCalendars();
    MissionManager::CollectAdDailyRewards();
    AnotherPopupComesAndGoes();
    EXPECT_FALSE(Popup()->IsInStack().Value()) << "the copy that an ad gives asked";
    MissionManager::CollectDailyRewards();
    AnotherPopupComesAndGoes();
    ASSERT_TRUE(Popup()->IsInStack().Value()) << "the day's gift asked nothing";
    EXPECT_TRUE(AppRatingPlayerPref::IsSeen("big_daily_reward_collected"));
}

// The first days' gifts come long before the game is under way: the question waits for the medium-haul ramp's level.
TEST_F(AppRatingTest, AFirstDaysGiftAsksNothing) {
    Boot();
    SeeTheDaysCalendars();
    for (const int level : {1, 9}) {
        ReachLevel(level);
        MissionManager::RollDailyRewards();
        MissionManager::CollectDailyRewards();
        AnotherPopupComesAndGoes();
        EXPECT_FALSE(Popup()->IsInStack().Value()) << "the day's gift asked at level " << level;
        EXPECT_FALSE(AppRatingPlayerPref::IsSeen("big_daily_reward_collected")) << "at level " << level;
    }
    ReachLevel(10);
    MissionManager::RollDailyRewards();
    MissionManager::CollectDailyRewards();
    AnotherPopupComesAndGoes();
    EXPECT_TRUE(Popup()->IsInStack().Value()) << "a gift below the level used the moment up";
}

TEST_F(AppRatingTest, AMomentAlreadyAskedAtLeavesTheOthersListening) {
    AppRatingPlayerPref::SetSeen("big_daily_reward_collected");
    Boot();
    SeeTheDaysCalendars();
    MissionManager::CollectDailyRewards();
    AnotherPopupComesAndGoes();
    EXPECT_FALSE(Popup()->IsInStack().Value()) << "a moment already asked at asked again";
    Purchase();
    AnotherPopupComesAndGoes();
    EXPECT_TRUE(Popup()->IsInStack().Value()) << "the listening ended at a moment already asked at";
}

TEST_F(AppRatingTest, TheWelcomeWeeksLastDayAsksOnceTheCalendarsAreSeen) {
    Boot();
    SeeTheDaysCalendars();
    const Ref<DailyRewardManager>& calendars = DailyRewardManager::Instance();
    const auto days = std::ssize(calendars->Config()->WelcomeRewards());
    ASSERT_GT(days, 1);
    // The day before the last: the next day's grant is not the end of any calendar but the welcome week.
    Saved<DailyRewardTable>().SetWelcomeRewardsObtained(static_cast<int>(days) - 2);
    calendars->IncrementIrlTimestamp(1);
    ASSERT_TRUE(calendars->DisplayRewardIfNeeded());
    calendars->StopRunning();
    AnotherPopupComesAndGoes();
    EXPECT_FALSE(Popup()->IsInStack().Value()) << "asked a day before the welcome week's end";

    calendars->IncrementIrlTimestamp(1);
    ASSERT_TRUE(calendars->DisplayRewardIfNeeded());
    EXPECT_EQ(Saved<DailyRewardTable>().WelcomeRewardsObtained(), days);
    RunFor(TimeSpan::FromSeconds(2));
    EXPECT_FALSE(Popup()->IsInStack().Value()) << "asked over the calendars";
    calendars->StopRunning();
    RunFor(TimeSpan::FromSeconds(3));
    ASSERT_TRUE(Popup()->IsInStack().Value()) << "the welcome week's end asked nothing";
    EXPECT_TRUE(AppRatingPlayerPref::IsSeen("last_calendar_reward_collected"));
}

// A scene over the airport's, as the trust track, and an ad are drawn over the prompt: it must not come under them,
// unseen, holding back the popups that follow.
TEST_F(AppRatingTest, TheQuestionWaitsForAnAdAndASceneOverTheAirportToGo) {
    Boot();
    SeeTheDaysCalendars();
    WriteContent("t.assets.yaml", "Scene: { type: ScreenElement, _stack: ScreenStack }\n");
    const auto scene = Assets::Load<ScreenElement>("t/Scene");
    scene->Open(ScreenLayer::Scene);
    Purchase();
    AnotherPopupComesAndGoes();
    RunFor(TimeSpan::FromSeconds(3));
    EXPECT_FALSE(Popup()->IsInStack().Value()) << "asked under a scene";

    bool shown = false;
    AdsManager::ShowAd(Assets::Load<AdUnit>("RewardedAd"), 15, 3)
        .Subscribe([&](const AdResponse& response) { shown |= response.Status == AdResponseStatus::AdDisplayed; })
        .Detach();
    RunFrames(10);
    ASSERT_TRUE(shown && AdsManager::AdOnScreen());
    scene->Close();
    RunFor(TimeSpan::FromSeconds(3));
    EXPECT_FALSE(Popup()->IsInStack().Value()) << "asked under an ad";

    // The stand-in ad closes as the back key does.
    Input::Push(KeyChanged{Key::Escape, true});
    Input::Push(KeyChanged{Key::Escape, false});
    RunFor(TimeSpan::FromSeconds(3));
    EXPECT_FALSE(AdsManager::AdOnScreen());
    EXPECT_TRUE(Popup()->IsInStack().Value()) << "the purchase was never asked at";
}

TEST_F(AppRatingTest, APlayerWhoRatedIsNeverAskedAgain) {
    AppRatingPlayerPref::SetDone();
    Boot();
    SeeTheDaysCalendars();
    Purchase();
    AnotherPopupComesAndGoes();
    EXPECT_FALSE(Popup()->IsInStack().Value());
}

}  // namespace
}  // namespace paxhaven
