/*
 * Checks the texts, pictures and colours shown for the contents of shop offers and for rewards.
 * Each test boots the game, then builds contents by hand through the fixture or reads a whole
 * offer from JSON. It hands them to ShopTooltipViewModelFactory, or to the display registered for
 * their type, and compares the result with literal texts, sprite tags or colours. Logged errors
 * pile up until TakeErrors empties them, so where a test calls it decides which calls an error
 * check covers.
 */
#include <gmock/gmock.h>

#include "shop/displays/shop_offer_content_display.h"
#include "shop/screens/shop_tooltips.h"
#include "simulation/running_game_test.h"

namespace paxhaven {
namespace {

using testing::Contains;
using testing::HasSubstr;

class ShopTooltips : public RunningGameTest {
protected:
    // The braces fill ShopOfferContent by position, so a field added or moved there has to be
    // matched here. The defaults describe one plain piece without duration or minimum level.
    static ShopOfferContent Content(std::string id, ShopOfferContentType type, std::int64_t amount = 1,
                                    std::optional<std::int64_t> duration = std::nullopt,
                                    std::optional<int> minimumLevel = std::nullopt, float multiplier = 1) {
        return {std::move(id), amount, duration, std::nullopt, minimumLevel, type, multiplier, "", false};
    }
    // Returns the texts in the order of the list, and checks on the way that each figure has a
    // picture. A missing picture is reported with its text, and the remaining figures are still
    // read.
    static std::vector<std::string> Figures(const std::string& buildable) {
        std::vector<std::string> texts;
        const RewardContentStatList list = ShopTooltipViewModelFactory::GetRewardItemStatViewModelList(
            Content(buildable, ShopOfferContentType::Buildable));
        for (const auto& stat : *list) {
            EXPECT_TRUE(stat->Image) << buildable << ": " << stat->Text;
            texts.push_back(stat->Text);
        }
        return texts;
    }
    // The caller gets a reference, so the display must live on after the pointer returned here is
    // gone.
    static const IShopOfferContentDisplay& Display(ShopOfferContentType type) {
        return *ShopOfferContentExtensions::GetShopOfferContentDisplay(type);
    }
};

// The figures of each kind, in the order that the tooltip lists them.
TEST_F(ShopTooltips, EachKindOfBuildableListsItsOwnFigures) {
    Boot();
    const std::string aircraft = "<sprite=16 tint=1>", fuel = "<sprite=3 tint=1>", truck = "<sprite=18 tint=1>";
    // Figure i must contain parts[i], so parts needs as many entries as count says. For
    // "fuel_station", figure 0 must hold its own tag, a slash and the fuel tag, and figure 1 the
    // truck tag.
    const struct {
        std::string id;
        std::size_t count;
        std::vector<std::string> parts;
    } cases[] = {
        {"ramp_medium_haul", 1, {"6 a day" + aircraft}},
        {"ramp_short_haul", 1, {"8 a day" + aircraft}},
        {"ramp_general_aviation", 3, {" a day" + aircraft, " / " + aircraft, " an hour"}},
        {"security_gate", 1, {"/h"}},
        {"newsstand", 3, {"/h", "/<sprite=11 tint=1>", ""}},
        {"seats", 1, {""}},
        {"vehicle_depot", 1, {""}},
        {"inspection_building", 1, {"<sprite=15 tint=1>"}},
        {"cabin_cleaning_building", 1, {truck}},
        {"fuel_depot", 2, {fuel, " m"}},
        {"fuel_station", 2, {"<sprite=0 tint=1>/" + fuel, truck}},
        {"catering_building", 3, {" a day<sprite=8 tint=1>", "<sprite=8 tint=1>", truck}},
        {"administrative_building", 3, {"", "min", ""}},
        {"toilets", 2, {"/h", ""}},
        {"plant", 0, {}},
    };
    for (const auto& [id, count, parts] : cases) {
        const std::vector<std::string> figures = Figures(id);
        // Stops the test on a wrong count, because the loop below indexes both vectors up to
        // count.
        ASSERT_EQ(figures.size(), count) << id;
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_THAT(figures[i], HasSubstr(parts[i])) << id << " " << i;
            EXPECT_FALSE(figures[i].empty()) << id << " " << i;
        }
    }
    // This also tells the plant's empty list from that of an unknown id, which would have logged
    // an error.
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(ShopTooltips, NoFiguresForAnythingButAKnownBuildable) {
    Boot();
    EXPECT_TRUE(ShopTooltipViewModelFactory::GetRewardItemStatViewModelList(
                    Content("hard_currency", ShopOfferContentType::Currency))
                    ->empty());
    // A content that is no buildable gets its empty list silently. Emptying the log here also ties
    // the error expected below to the unknown id.
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_TRUE(ShopTooltipViewModelFactory::GetRewardItemStatViewModelList(
                    Content("no_such_thing", ShopOfferContentType::Buildable))
                    ->empty());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("[Shop]: Buildable no_such_thing not found when creating tooltip")));
}

// A reward given outside the shop has the same tooltip, white, from the reward's own display.
TEST_F(ShopTooltips, ARewardsTooltipComesFromItsRewardDisplay) {
    Boot();
    const auto tooltip = ShopTooltipViewModelFactory::GetRewardContentTooltipViewModel(
        RewardContent("ramp_medium_haul", 1, RewardType::Buildable));
    ASSERT_TRUE(tooltip);
    EXPECT_FALSE(tooltip->Title.empty());
    EXPECT_TRUE(tooltip->Image);
    EXPECT_EQ(tooltip->Color, Color::White());
    EXPECT_EQ(tooltip->RewardContentStatList->size(), 1U);
    EXPECT_FALSE(tooltip->HasRedirectAction);
    // An experience reward yields no tooltip at all, so callers have to test the result before
    // reading it.
    EXPECT_FALSE(
        ShopTooltipViewModelFactory::GetRewardContentTooltipViewModel(RewardContent("x", 1, RewardType::Experience)));
}

TEST_F(ShopTooltips, TheShopsDisplaysAddTheirOwnTextsToTheRewardDisplays) {
    Boot();
    using C = ShopOfferContentType;
    // The outside has no picture in a text: the title keeps only its count.
    EXPECT_EQ(Display(C::Buildable).GetTitleWithIcon(Content("ramp_medium_haul", C::Buildable, 2), false), "2 ");
    EXPECT_EQ(Display(C::Buildable).GetTitleWithIcon(Content("newsstand", C::Buildable, 2), false),
              "2 <sprite=49 tint=1>");
    // The vehicle's own title is taken from GetTitle, so only the frame around it is fixed here:
    // the count before it and the minimum level of 3 after it.
    EXPECT_EQ(Display(C::Vehicle).GetShopTitle(Content("fuel_truck", C::Vehicle, 1, {}, 3), false),
              "1 " + *Display(C::Vehicle).GetTitle(Content("fuel_truck", C::Vehicle), 0) + " Level 3");
    EXPECT_EQ(Display(C::Worker).GetShopTitle(Content("worker", C::Worker, 2), false), "2 <sprite=21 tint=1>");
    const std::string temporary =
        *Display(C::Deliverer).GetShopTitle(Content("deliverer_temporary", C::Deliverer, 2, 3600), false);
    EXPECT_THAT(temporary, HasSubstr("2 <sprite=20 tint=1>"));
    // Must come before the next call: ElementsAre below accepts exactly one error, the one about
    // the missing duration.
    TakeErrors();
    // The id makes the duration necessary, not the type: "worker" above has none either and still
    // gets its text.
    EXPECT_EQ(Display(C::Worker).GetShopTitle(Content("worker_temporary", C::Worker, 2), false), "");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("There is no duration for item worker_temporary")));
    // These two contents differ in their id alone, so the id decides which kind of livery reward
    // comes out.
    EXPECT_EQ(Display(C::Livery).ConvertToRewardType(Content("universal_stripes", C::Livery)),
              RewardType::AircraftLiveryUniversal);
    EXPECT_EQ(Display(C::Livery).ConvertToRewardType(Content("coralwing_stripes", C::Livery)),
              RewardType::AircraftLivery);
    // The count shown is the amount times the multiplier: 3 * 2 = 6.
    EXPECT_EQ(Display(C::SkipTime).GetTitleWithIcon(Content("skip", C::SkipTime, 3, 3600, {}, 2), false),
              "6 <sprite=60 tint=1>");
    // Without a duration there is nothing to choose a skip's picture by, so none is returned.
    EXPECT_FALSE(Display(C::SkipTime).GetShowcaseIcon(Content("skip", C::SkipTime, 3)));
    EXPECT_TRUE(Display(C::Worksite).HasRedirectAction());
    EXPECT_FALSE(Display(C::Livery).HasRedirectAction());
    TakeErrors();
}

// A tile holds only a count of skips: its picture tells a skip of hours from one of a day, as the pack of two days
// and an hour has one of each.
TEST_F(ShopTooltips, ASkipOfHoursAndOneOfADayShowApart) {
    Boot();
    using C = ShopOfferContentType;
    const auto icon = [&](std::int64_t seconds) {
        return Display(C::SkipTime).GetShowcaseIcon(Content("skip", C::SkipTime, 1, seconds));
    };
    const Ref<Sprite> hour = icon(3600), twoHours = icon(7200), day = icon(86400);
    // Needed before the comparisons, since two missing pictures would count as equal.
    ASSERT_TRUE(hour && twoHours && day);
    // One and two hours share a picture and 86400 seconds has another, so the change lies
    // somewhere above 7200 and no later than a full day.
    EXPECT_EQ(hour, twoHours);
    EXPECT_NE(hour, day);
    EXPECT_TRUE(TakeErrors().empty());
}

// A currency of an offer whose sticker tells its discount is green, unless a struck-out price tells it already.
TEST_F(ShopTooltips, ACurrencysTooltipIsGreenOnlyUnderAStickerWithoutAnOriginalPrice) {
    Boot();
    const std::string sticker = R"("promotion_sticker": {"image": "", "text": "+50%", "title": ""})";
    const std::string original = R"("original_price": {"amount": 599, "currency": "EUR"})";
    // The four combinations of sticker and original price; only the sticker alone turns the
    // currency green.
    const struct {
        std::string extra;
        bool green;
    } cases[] = {{sticker, true}, {sticker + ", " + original, false}, {original, false}, {"", false}};
    for (const auto& [extra, green] : cases) {
        // The extra keys go in after the content array, with a comma only when there are some, so
        // that the JSON stays valid. The order of the contents matters: the currency is read at
        // index 0 and the gate at index 1 below.
        const std::string text =
            R"([{"id": "pack", "names": {"en": "Pack"}, "category_list": ["hard_currency"], "type": "single_offer",
                 "price_type": "iap", "display_rules": {}, "price": {"amount": 199, "currency": "EUR"},
                 "content": [{"id": "hard_currency", "type": "currency", "amount": 500},
                             {"id": "security_gate", "type": "buildable", "amount": 1}])" +
            (extra.empty() ? "" : ", " + extra) + "}]";
        const ShopOfferList offers = ShopOfferReader::Read(text);
        ASSERT_EQ(offers.size(), 1U) << extra;
        const ShopOffer& offer = *offers.front();
        // The offer is passed along with the content because the sticker and the original price
        // belong to the offer.
        const auto currency =
            ShopTooltipViewModelFactory::GetOfferContentTooltipViewModel(offer, offer.Content()->at(0));
        const auto gate = ShopTooltipViewModelFactory::GetOfferContentTooltipViewModel(offer, offer.Content()->at(1));
        ASSERT_TRUE(currency && gate) << extra;
        // Green is tested only as "not white", so another shade would pass too.
        EXPECT_EQ(currency->Color != Color::White(), green) << extra;
        // The gate stays white in all four cases: the sticker colours the currency, not the other
        // contents of the same offer.
        EXPECT_EQ(gate->Color, Color::White()) << extra;
        EXPECT_TRUE(currency->RewardContentStatList->empty());
        EXPECT_EQ(gate->RewardContentStatList->size(), 1U);
    }
    TakeErrors();
}

}  // namespace
}  // namespace paxhaven
