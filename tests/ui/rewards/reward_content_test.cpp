/*
 * Checks how a reward content, made of an id, an amount and a reward type, becomes a title, an
 * icon, a tooltip description and the type it is shown as. The fixture's helpers pick the display
 * from the type through RewardUtils, while displays that this lookup does not give for a type are
 * constructed directly. Tests that need the running game's data call Boot and then
 * SeeTheDaysCalendars before asking a display anything; the others work on plain values. A lookup
 * that fails gives an empty result instead of throwing, and TakeErrors shows what was logged on
 * the way.
 */
#include "ui/rewards/content/reward_content.h"

#include "airlines/partnerships/airline_pass.h"
#include "app/content/game_data.h"
#include "economy/recurring/recurring_reward_manager.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "engine/assets/assets.h"
#include "simulation/running_game_test.h"
#include "ui/rewards/content/reward_content_displays.h"

namespace paxhaven {
namespace {

class RewardContentTest : public RunningGameTest {
protected:
    // An empty optional is a valid answer here: the display exists but cannot title this content.
    static std::optional<std::string> Title(const RewardContent& content) {
        return Display(content.GetRewardType()).GetTitle(content, 0);
    }
    // Throws for a type without a display, so the test fails with the type's name instead of
    // dereferencing null. Tests that expect no display must ask RewardUtils themselves.
    static const IRewardContentDisplay& Display(RewardType type) {
        const IRewardContentDisplay* display = RewardUtils::GetRewardContentDisplay(type);
        if (!display) throw std::logic_error("no display for " + ToString(type));
        return *display;
    }
};

TEST_F(RewardContentTest, EachKindIsTitledByItsOwnDisplay) {
    Boot();
    SeeTheDaysCalendars();
    // The amount shows only for kinds that are counted: 1234567 gems are grouped by thousands and
    // 5 pass ranks become "+5 ranks", while an aircraft or an airline of amount 1 shows just its
    // name.
    const struct {
        RewardContent content;
        std::optional<std::string> title;
    } cases[] = {
        {{"hard_currency", 1'234'567, RewardType::Currency}, "1,234,567"},
        {{"", 3, RewardType::InsideWorker}, "3 Deliverers"},
        {{"", 2, RewardType::OutsideWorker}, "2 Workers"},
        {{"coralwing_tessaro_30", 1, RewardType::AircraftModel}, "Tessaro 30"},
        {{"coralwing", 1, RewardType::Airline}, "Coralwing"},
        {{"coralwing", 5, RewardType::AirlinePassRank}, "+5 ranks"},
        {{"storeroom", 1, RewardType::Worksite}, "Old storeroom"},
    };
    for (const auto& [content, title] : cases) EXPECT_EQ(Title(content), title) << content.Id;

    const RewardContent gems("hard_currency", 5, RewardType::Currency);
    EXPECT_EQ(Display(RewardType::Currency).GetTooltipDescription(gems)->Key(),
              CurrencyManager::GetInfo(CurrencyType::HardCurrency)->Description());
    EXPECT_EQ(Display(RewardType::Currency).GetCategoryTypeIcon(gems),
              CurrencyManager::GetInfo(CurrencyType::HardCurrency)->Icon());
    // The content is a currency's, yet an icon comes back: the worker's icon does not hang on the
    // content's id.
    EXPECT_TRUE(Display(RewardType::OutsideWorker).GetCategoryTypeIcon(gems));

    // Some kinds are shown as another, whose pictures stand for them.
    EXPECT_EQ(Display(RewardType::AirlinePassRank).ConvertToRewardType(gems), RewardType::Airline);
    EXPECT_EQ(Display(RewardType::Worksite).ConvertToRewardType(gems), RewardType::Buildable);
    // A kind with pictures of its own converts to itself.
    EXPECT_EQ(Display(RewardType::Vehicle).ConvertToRewardType(gems), RewardType::Vehicle);
    for (const RewardType type : {RewardType::Currency, RewardType::Buildable, RewardType::Airline}) {
        EXPECT_FALSE(Display(type).HasRedirectAction()) << ToString(type);
    }
    EXPECT_TRUE(Display(RewardType::Worksite).HasRedirectAction());
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(RewardContentTest, SomeKindsHaveNoDisplayAndTheShopsKindsAreReachedThroughTheirClasses) {
    for (const RewardType type : {RewardType::None, RewardType::Experience, RewardType::Airport, RewardType::SkipTime,
                                  RewardType::RecurringReward, RewardType::Consumable}) {
        EXPECT_FALSE(RewardUtils::GetRewardContentDisplay(type)) << ToString(type);
    }
    // The lookup gives nothing for this type, but its display class still works when built
    // directly.
    const RewardContent skips("", 3, RewardType::SkipTime);
    EXPECT_EQ(SkipTimeRewardContentDisplay().GetTitle(skips, 0), "3 <sprite=60 tint=1>");
    EXPECT_EQ(SkipTimeRewardContentDisplay().ConvertToRewardType(skips), RewardType::SkipTime);
}

TEST_F(RewardContentTest, WhatCannotBeFoundIsLoggedAndShowsNothing) {
    Boot();
    SeeTheDaysCalendars();
    // An aircraft content names a livery of the model, not the model.
    const RewardContent aircraft("tessaro_30", 1, RewardType::AircraftModel);
    const IRewardContentDisplay& display = Display(RewardType::AircraftModel);
    EXPECT_FALSE(display.GetTitle(aircraft, 0));
    EXPECT_FALSE(display.GetCategoryTypeIcon(aircraft));
    EXPECT_FALSE(display.GetTooltipDescription(aircraft));
    const std::vector<std::string> errors = TakeErrors();
    // Each of the three getters searches for the aircraft itself, so each logs its own error.
    ASSERT_EQ(errors.size(), 3U);
    for (const std::string& error : errors) EXPECT_NE(error.find("Aircraft not found for tessaro_30"), error.npos);

    EXPECT_FALSE(Title({"no_such_skin", 1, RewardType::BuildableSkin}));
    EXPECT_FALSE(Title({"no_such_currency", 1, RewardType::Currency}));
    // TakeErrors empties the log, so this counts just the two titles above, not the three earlier
    // errors.
    EXPECT_EQ(TakeErrors().size(), 2U);
}

TEST_F(RewardContentTest, ASegmentTitleCountsFromTheSegmentAfterTheCurrentOne) {
    Boot();
    SeeTheDaysCalendars();
    WriteContent("t/pass.asset.yaml",
                 "type: AirlinePassConfig\nid: test_pass\nairline: emberjet\n"
                 "segments: [{ RankStart: 1, RankEnd: 10 }, { RankStart: 11, RankEnd: 20 }, "
                 "{ RankStart: 21, RankEnd: 30 }]\n");
    // Taken by reference, so the insertion changes the game's own list; at the front, the test
    // pass precedes any other.
    auto& passes = GameData::Get().AllAirlinePasses;
    passes.insert(passes.begin(), Assets::Load<AirlinePassConfig>("t/pass"));
    // Emberjet is locked at Faro, so the player stands in no segment of its pass.
    const AirlinePassSegmentRewardContentDisplay display;
    // With no current segment the count still starts at the second one: two segments span 11 to 20
    // and 21 to 30.
    EXPECT_EQ(display.GetTitle(RewardContent("emberjet", 2, RewardType::AirlinePassRank), 0), "Ranks 11 to 30");
    // Three segments from the second would need a fourth, which the pass lacks, so there is no
    // title.
    EXPECT_FALSE(display.GetTitle(RewardContent("emberjet", 3, RewardType::AirlinePassRank), 0));
    EXPECT_EQ(display.ConvertToRewardType(RewardContent("emberjet", 1, RewardType::AirlinePassRank)),
              RewardType::Airline);
}

TEST_F(RewardContentTest, ASubscriptionIsTitledByWhatEachPeriodPays) {
    Boot();
    SeeTheDaysCalendars();
    const RecurringRewardContentDisplay display;
    const RewardContent daily("subscription_daily_gems", 1, RewardType::RecurringReward);
    // The title joins one period's pay with the number of periods: 20 gems for 7 days, and below
    // 15,000 dollars, shortened to 15K, for 4 weeks.
    EXPECT_EQ(display.GetTitle(daily, 0), "20<sprite=1 tint=1> x 7d");
    EXPECT_EQ(display.GetTitle(RewardContent("subscription_weekly_dollars", 1, RewardType::RecurringReward), 0),
              "15<size=+0>K<sprite=0 tint=1> x 4w");
    EXPECT_EQ(display.GetCategoryTypeIcon(daily), CurrencyManager::GetInfo(CurrencyType::HardCurrency)->Icon());
    EXPECT_FALSE(display.GetTitle(RewardContent("unknown", 1, RewardType::RecurringReward), 0));
    EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(RewardContentTest, AContentIsEqualToACopyOfItself) {
    const RewardContent content("coralwing", 2, RewardType::Airline);
    const RewardContent copy = content;
    EXPECT_EQ(copy, content);
    // The same id can name an airline or its pass ranks, so equality must compare the type as well
    // as the amount.
    EXPECT_FALSE(RewardContent("coralwing", 2, RewardType::AirlinePassRank) == content);
    EXPECT_FALSE(RewardContent("coralwing", 3, RewardType::Airline) == content);
}

}  // namespace
}  // namespace paxhaven
