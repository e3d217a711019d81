/*
 * Follows a tap on the event aircraft through what it sets off: the weighted draw of a reward, the
 * text that rises over the jet, the totals kept by the click handler, the popup that pays them and
 * the mission that counts them. The draw, the popup's layout and the reward text are checked
 * alone, without a running game. The fixture then boots a game and calls in the winter jet, but
 * its taps earn only after StartMiniGame, which each test calls itself. Totals gather in the
 * handler while the game runs and reach the wallet when the popup closes.
 */
#include <gmock/gmock.h>

#include "app/content/game_data.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "liveops/event_aircraft/click_feedback.h"
#include "liveops/event_aircraft/click_rewards.h"
#include "liveops/event_aircraft/event_aircraft.h"
#include "liveops/event_aircraft/event_aircraft_config.h"
#include "liveops/minigames/mini_game_manager.h"
#include "progression/missions/mission_manager.h"
#include "simulation/running_game_test.h"
#include "ui/shell/ui_containers.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

using Entry = EventAircraftRewardOnClickConfig::RewardConfig;
using Totals = EventAircraftRewardOnClickConfig::Totals;

// An entry's weight is its start plus its rate for each tap beyond the threshold: start 0,
// threshold 10 and rate 0.1 weigh 0 at tap 10 and 1 at tap 20. A cap of 0 sets no limit; otherwise
// an entry would be stopped before it had earned anything.
Entry MakeEntry(CurrencyType type, int amount, float start, int threshold, float rate, int cap) {
    Entry entry;
    entry._type = type;
    entry._amount = amount;
    entry._startingRate = start;
    entry._thresholdClick = threshold;
    entry._gainRatePerClick = rate;
    entry._disableWhenGainReached = cap;
    return entry;
}

// Dollars from the first tap; gems from the tenth, more likely at each tap, until 20 of them have been earned.
Ref<EventAircraftRewardOnClickConfig> DollarsThenGems() {
    return Assets::Create<EventAircraftRewardOnClickConfig>(
        "taps", std::vector{MakeEntry(CurrencyType::Dollar, 100, 1, 0, 0, 0),
                            MakeEntry(CurrencyType::HardCurrency, 5, 0, 10, 0.1F, 20)});
}

TEST(EventAircraftRewardDraw, AnEntryWaitsForItsThresholdAndStopsAtItsCurrencysCap) {
    const Ref<EventAircraftRewardOnClickConfig> config = DollarsThenGems();
    const Totals none;
    // The draw is random, yet these ten are certain: at tap 10 the gems still weigh 0.1 * (10 -
    // 10) = 0, so dollars are the only entry with any weight.
    for (int tap = 1; tap <= 10; ++tap) {
        const auto reward = config->GetRewardFromClick(tap, none);
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->second, CurrencyType::Dollar) << "at tap " << tap;
    }
    int gems = 0;
    // Equal weights make 200 gems the expected count of 400 draws, with a standard deviation of
    // 10. The bounds of 150 and 250 lie five deviations away, so chance alone will hardly ever
    // fail the test.
    for (int draw = 0; draw < 400; ++draw)
        if (config->GetRewardFromClick(20, none)->second == CurrencyType::HardCurrency) ++gems;
    EXPECT_GT(gems, 150) << "at tap 20 both weigh 1";
    EXPECT_LT(gems, 250);

    // At tap 40 the gems would weigh 3 against the dollars' 1, so a hundred draws without a gem
    // show that the cap removes them. The total has only to equal the cap for that; at 15 of 20
    // the entry still takes part.
    const Totals capped{{CurrencyType::HardCurrency, 20}};
    for (int draw = 0; draw < 100; ++draw)
        EXPECT_EQ(config->GetRewardFromClick(40, capped)->second, CurrencyType::Dollar);
    const Totals below{{CurrencyType::HardCurrency, 15}};
    EXPECT_TRUE(config->RewardIsActive(config->Rewards()[1], 40, below));
}

TEST(EventAircraftRewardDraw, AnEntryWhoseWeightFallsToNothingIsNoLongerDrawn) {
    const Ref<EventAircraftRewardOnClickConfig> config = Assets::Create<EventAircraftRewardOnClickConfig>(
        "fading", std::vector{MakeEntry(CurrencyType::Event, 1, 1, 0, -0.25F, 0)});
    // The weight is 1 - 0.25 * tap: 0.25 at tap 3, 0 at tap 4 and -1.25 at tap 9. With no entry
    // left to draw, the result is empty, so a caller must check it before reading the reward.
    EXPECT_TRUE(config->GetRewardFromClick(3, {}));
    EXPECT_FALSE(config->GetRewardFromClick(4, {})) << "its weight is 0";
    EXPECT_FALSE(config->GetRewardFromClick(9, {}));
}

TEST(EventAircraftRewardPopupLayout, TheLeftColumnTakesHalfOnceTheyDoNotFitInOne) {
    // The arguments are the number of rewards and the most that one column holds. While they fit,
    // the left column keeps its full capacity, even for 2 of 3; beyond that it takes half, rounded
    // up, so 5 rewards give 3 on the left and 2 on the right.
    EXPECT_EQ(EventAircraftRewardPopup::LeftColumnCapacity(2, 3), 3);
    EXPECT_EQ(EventAircraftRewardPopup::LeftColumnCapacity(3, 3), 3);
    EXPECT_EQ(EventAircraftRewardPopup::LeftColumnCapacity(4, 3), 2);
    EXPECT_EQ(EventAircraftRewardPopup::LeftColumnCapacity(5, 4), 3);
}

// A reward shows its amount with separators and its currency's picture; the currencies that are not earned by taps
// show nothing.
TEST(EventAircraftClickFeedback, ARewardsTextCarriesItsAmountAndItsCurrencysPicture) {
    const struct {
        CurrencyType type;
        std::int64_t value;
        const char* text;
    } cases[] = {
        {CurrencyType::Dollar, 1500, "+1,500<sprite=0 tint=1>"},
        {CurrencyType::HardCurrency, 2, "+2<sprite=1 tint=1>"},
        {CurrencyType::AirlineToken, 3, "+3<sprite=13 tint=1>"},
        {CurrencyType::ConstructToken, 4, "+4<sprite=24 tint=1>"},
        {CurrencyType::Event, 5, "+5<sprite=33 tint=1>"},
        {CurrencyType::AirportToken, 6, "+6<sprite=46 tint=1>"},
        {CurrencyType::Euro, 7, ""},
        {CurrencyType::Ad, 8, ""},
        {CurrencyType::None, 9, ""},
    };
    for (const auto& [type, value, text] : cases)
        EXPECT_EQ(DisplayCurrencyOnClick::RewardText(type, value), text) << ToString(type);
    // A value that the text does not know throws, unlike Euro, Ad and None, which are known and
    // give an empty text.
    EXPECT_THROW(DisplayCurrencyOnClick::RewardText(static_cast<CurrencyType>(42), 1), std::out_of_range);
}

/// The winter jet of the game's content, called in and tapped during its game.
class EventAircraftRewards : public RunningGameTest {
protected:
    void SetUp() override {
        WallClock::Simulate(DateTime::Utc(2026, 12, 10, 9));
        WriteContent(
            "t/test_event_aircraft_taps.asset.yaml",
            "type: TapEventAircraftMissionData\nid: test_event_aircraft_taps\nvariable: 50\n"
            "titleKey: Missions/MainFirstLanding/Title\ndescriptionKey: Missions/MainFirstLanding/Description\n");
        Boot();
        SeeTheDaysCalendars();
        // Spawning takes some frames, so the flag is raised by the subscription and polled for at
        // most 60 of them. The flag is declared first because locals are destroyed in reverse
        // order: the callback that writes to it goes before it does. If the jet never flies, the
        // assertion leaves SetUp before the aircraft is read.
        bool flies = false;
        const Subscription spawning =
            EventAircraftManager::Instance()
                ->Spawn(Assets::Load<EventAircraftAirportBundleConfig>("FaroEventAircraft"),
                        Assets::Load<EventAircraftThematicBundleConfig>("WinterEventAircraft"))
                .Subscribe([&] { flies = true; });
        for (int frame = 0; frame < 60 && !flies; ++frame) RunFrames();
        ASSERT_TRUE(flies);
        _aircraft = EventAircraftManager::Instance()->CurrentEventAircraft()->GetComponent<EventAircraft>();
    }

    static const EventAircraftClickRewardHandler& Handler() { return *EventAircraftClickRewardHandler::Instance(); }

    // Calls the aircraft's own handler without mouse input, and no frame runs between taps, so
    // they take no time from the round.
    void Tap(int times) const {
        for (int tap = 0; tap < times; ++tap) _aircraft->OnSelection();
    }

    // Looks among the opened popups, where a covered one still counts, and gives null when there
    // is none, so it also serves to check that the popup has gone.
    static Ref<EventAircraftRewardPopup> OpenPopup() {
        for (const Ref<UIPopup>& popup : UIManager::Instance()->OpenedPopups())
            if (const auto reward = popup.As<EventAircraftRewardPopup>()) return reward;
        return nullptr;
    }

    Ref<EventAircraft> _aircraft;
};

TEST_F(EventAircraftRewards, OnlyTheTapsOfTheGameEarnAndThePopupGrantsTheirTotalsOnceWhenItCloses) {
    Tap(2);
    EXPECT_EQ(Handler().ClickCount(), 0) << "no game runs yet";
    EventAircraftManager::Instance()->StartMiniGame("call_button");
    EXPECT_EQ(Handler().ClickCount(), 0);
    Tap(30);
    EXPECT_EQ(Handler().ClickCount(), 30);
    std::int64_t earned = 0;
    for (const auto& [currency, amount] : Handler().TypeToValues()) earned += amount;
    EXPECT_GE(Handler().TypeToValues().at(CurrencyType::Dollar), 150) << "dollars come from the first tap";

    const std::int64_t dollars = CurrencyManager::GetAmount(CurrencyType::Dollar);
    // A copy, so that the amounts expected later do not depend on what the handler holds once the
    // game has stopped.
    const Totals totals = Handler().TypeToValues();
    // 30 taps are short of the 120 that would end the round, so it runs its 15 seconds and the 3
    // before closing: 18 in all, and 19 is just past them.
    RunFor(TimeSpan::FromSeconds(19));
    ASSERT_FALSE(MiniGameManager::Instance()->MiniGameIsRunning());
    const Ref<EventAircraftRewardPopup> popup = OpenPopup();
    ASSERT_TRUE(popup) << "its popup opens when it stops";
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), dollars) << "nothing is granted before it closes";

    // Balances are read right before the popup closes, so that the difference afterwards is its
    // payment and nothing the game earned meanwhile.
    std::map<CurrencyType, std::int64_t> before;
    for (const auto& [currency, amount] : totals) before[currency] = CurrencyManager::GetAmount(currency);
    popup->Close();
    RunFrames(2);
    for (const auto& [currency, amount] : totals)
        EXPECT_EQ(CurrencyManager::GetAmount(currency), before[currency] + amount) << ToString(currency);
    EXPECT_FALSE(OpenPopup());
    EXPECT_GT(earned, 0);
}

// A level reached while the popup is open, as a landing's experience, opens its popup over it: merely covered, the
// popup waits and pays nothing; closed under the level's popup with the others, it pays its totals, once.
TEST_F(EventAircraftRewards, ThePopupCoveredByALevelPaysOnceWhenItLeaves) {
    EventAircraftManager::Instance()->StartMiniGame("call_button");
    Tap(30);
    const Totals totals = Handler().TypeToValues();
    RunFor(TimeSpan::FromSeconds(19));
    const Ref<EventAircraftRewardPopup> popup = OpenPopup();
    ASSERT_TRUE(popup);
    ASSERT_FALSE(totals.empty());

    PlayerLevelManager& levels = *PlayerLevelManager::Instance();
    const int level = levels.CurrentLevel();
    // Exactly the experience still missing, so one level is gained and not two.
    levels.GrantExperience(levels.GetNextLevelRequiredExperience() - levels.CurrentExperience());
    ASSERT_EQ(levels.CurrentLevel(), level + 1);
    RunFrames(3);
    // What the level gave is in; the popup's totals come on top.
    std::map<CurrencyType, std::int64_t> before;
    for (const auto& [currency, amount] : totals) before[currency] = CurrencyManager::GetAmount(currency);
    // Compares with the same starting balances at each call, so paid(0) finds a payment made too
    // early and paid(1) finds one that is missing or made twice.
    const auto paid = [&](std::int64_t times) {
        for (const auto& [currency, amount] : totals)
            EXPECT_EQ(CurrencyManager::GetAmount(currency), before[currency] + times * amount) << ToString(currency);
    };
    // Hidden but still in the stack is what tells a covered popup from a closed one; payment must
    // follow the second state, not the first.
    ASSERT_FALSE(popup->IsVisible().Value()) << "the level's popup covers it";
    EXPECT_TRUE(popup->IsInStack().Value());
    EXPECT_EQ(OpenPopup(), popup);
    RunFrames(3);
    paid(0);

    UIManager::Instance()->CloseAllUiPopups();
    RunFrames(3);
    paid(1);
    EXPECT_FALSE(OpenPopup());
}

// Each reward rises over the jet in a text that fades and is gone within its 0.9 s; the game's hint steps aside while
// rewards come, and is back 2 s after the last.
TEST_F(EventAircraftRewards, EachRewardRisesInATextThatGoesAndTheHintWaitsForAPause) {
    EventAircraftManager::Instance()->StartMiniGame("call_button");
    RunFor(TimeSpan::FromSeconds(2));
    // The hint may be on an inactive object, which a plain search could miss.
    const Ref<HideWhenClickRewardOnEventAircraft> hint =
        FindObjectOfType<HideWhenClickRewardOnEventAircraft>(Inactive::Include);
    ASSERT_TRUE(hint);
    const CanvasGroup& group = *hint->GetComponent<CanvasGroup>();
    EXPECT_EQ(group.Alpha(), 1);

    Tap(1);
    const auto texts = FindObjectsOfType<RewardTextHandler>();
    ASSERT_EQ(texts.size(), 1U) << "the first tap earns dollars";
    const float start = texts.front()->GetTransform().Position().y;
    // The text is expected to start about 10 units above the aircraft, give or take 5.
    const float over = _aircraft->GetTransform().Position().y + 10;
    EXPECT_NEAR(start, over, 5);
    EXPECT_EQ(group.Alpha(), 0);
    // 0.6 s is within the text's life and the further 0.4 s makes 1.0 s, past its 0.9. The
    // reference held in the list then tests false, because the object it names has been destroyed.
    RunFor(TimeSpan::FromSeconds(0.6));
    ASSERT_TRUE(texts.front());
    const float risen = texts.front()->GetTransform().Position().y - start;
    EXPECT_GT(risen, 20);
    EXPECT_LT(risen, 110);
    RunFor(TimeSpan::FromSeconds(0.4));
    EXPECT_FALSE(texts.front()) << "gone once it has faded";

    // Each tap must restart the 2 s wait. If it ran from the first tap of this loop, the hint
    // would already be back at the third check, 3 s later.
    for (int second = 0; second < 3; ++second) {
        Tap(1);
        RunFor(TimeSpan::FromSeconds(1));
        EXPECT_EQ(group.Alpha(), 0) << "rewards a second apart keep it hidden";
    }
    // The last tap was 1 s before, so this makes 2.2 s without a reward.
    RunFor(TimeSpan::FromSeconds(1.2));
    EXPECT_EQ(group.Alpha(), 1) << "2 s after the last";
}

TEST_F(EventAircraftRewards, TheTapMissionCountsEachRewardOfTheGameAndNoTapOutsideIt) {
    const Ref<MissionData> taps = Assets::Load<MissionData>("test_event_aircraft_taps");
    GameData::Get().AllMissions.push_back(taps);
    MissionManager::StartMission(taps);
    // Searches the active missions afresh at each call, and gives null when the mission is not
    // among them, hence the assertion before its progress is read.
    const auto mission = [] {
        for (const Ptr<Mission>& each : MissionManager::GetActiveMissions())
            if (each->Data().Id() == "test_event_aircraft_taps") return each;
        return Ptr<Mission>();
    };
    ASSERT_TRUE(mission());
    int rewards = 0;
    // Rewards are counted as the handler announces them, not taken to equal the taps, since a draw
    // can come out empty.
    const Subscription counting = Handler().OnRewardObservable().Subscribe([&](const ClickReward&) { ++rewards; });

    Tap(3);
    EXPECT_EQ(mission()->Progress().Value(), 0) << "no game runs yet";
    EventAircraftManager::Instance()->StartMiniGame("call_button");
    Tap(12);
    EXPECT_GT(rewards, 0);
    EXPECT_EQ(mission()->Progress().Value(), rewards) << "one for each reward drawn";
}

}  // namespace
}  // namespace paxhaven
