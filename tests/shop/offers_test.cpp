/*
 * Checks shop offers from the JSON they are read from through to their filters, prices, time
 * limits and analytics. Plain tests hand text straight to the reader. Those on the ShopTest
 * fixture either parse offers to question them one by one, or publish them and ask which ones the
 * player is shown. Purchases and clock steps build on each other within a test, so an expectation
 * depends on the steps above it and their order matters. Logged errors gather until TakeErrors
 * empties them, which is why some tests call it just before the step whose errors they count.
 */
#include <gmock/gmock.h>

#include "economy/rewards/shop_offer_content_evaluators.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/io/content_folders.h"
#include "engine/io/file.h"
#include "foundation/failures/custom_exception.h"
#include "platform/local_service.h"
#include "services/backend/backend_client_utils.h"
#include "services/backend/backend_shop.h"
#include "shop/filters/shop_offer_filters.h"
#include "shop/repositories/shop_offer_repository.h"
#include "shop/rules/shop_offer_extensions.h"
#include "shop/shop_analytics.h"
#include "shop/shop_test.h"

namespace paxhaven {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using C = ShopOfferCategory;

// The dates in the rules below are Unix seconds set around this value. Midnight of the same day is
// 1772409600, which is 32400 seconds or nine hours earlier.
constexpr std::int64_t kNow = 1772442000;  // The test clock's Monday 2026-03-02 09:00 UTC.

// Gives one offer as a bare JSON object, so callers join several with "," themselves. The rules
// must be a whole object, as they follow the "display_rules" key directly. The extra text lands
// after them inside the offer, so it has to begin with its own comma, as in `, "order": 1`.
// Nothing is escaped.
std::string Gems(const std::string& id, const std::string& rules, const std::string& more = "") {
    return R"({"id": ")" + id + R"(", "category_list": "dollars", "price": {"amount": 10, "currency": "hard_currency"},
               "content": [{"id": "dollar", "type": "currency", "amount": 1000}], "display_rules": )" +
           rules + more + "}";
}

TEST(OfferReader, WordsNamesAndUnknownsAreReadAsTheFileMeansThem) {
    std::vector<std::string> warnings;
    // The callback receives what the reader could not place but read past. The unknown key and the
    // null in offer "c" bring no warning, as the exact list at the end of the test shows.
    const ShopOfferList offers = ShopOfferReader::Read(
        R"([{"id": "a", "category_list": "first_purchase", "content": [{"type": "skin"}, {"type": "BUILDABLESKIN"},
              {"type": "Skin"}, {"id": "x", "type": "currency", "amount": 16777217}]},
            {"id": "b", "category_list": ["first_purchase", "nothing", "hidden"], "price_type": "Ad", "type": "3"},
            {"id": "c", "category": "hidden", "unknown_key": 1, "display_confirmation_purchase": null},
            {"id": "d"}, {"id": "e", "category_list": "nowhere", "category": "hidden"}])",
        [&](const std::string& warning) { warnings.push_back(warning); });
    // A word that means nothing costs only itself: all five offers are still there, in the order
    // of the file.
    ASSERT_EQ(offers.size(), 5U);
    EXPECT_THAT(offers[0]->CategoryList(), ElementsAre(C::FirstPurchase));
    const auto& contents = *offers[0]->Content();
    // "BUILDABLESKIN" shows that a member's name is matched whatever its case. "skin" is a second
    // word for the same kind and is matched exactly, so "Skin" with a capital becomes Unknown and
    // is warned about.
    EXPECT_EQ(contents[0].Type(), ShopOfferContentType::BuildableSkin);
    EXPECT_EQ(contents[1].Type(), ShopOfferContentType::BuildableSkin);
    EXPECT_EQ(contents[2].Type(), ShopOfferContentType::Unknown);
    // Given as shown: in single precision it would lose its last unit.
    EXPECT_EQ(contents[3].MultipliedAmount(), 16777217);
    // The known names keep their order and "nothing" between them is dropped, so the list holds
    // two entries and no gap.
    EXPECT_THAT(offers[1]->CategoryList(), ElementsAre(C::FirstPurchase, C::Hidden));
    EXPECT_EQ(offers[1]->PriceType(), ShopOfferPriceType::Ad);
    // A number written as text is taken as the member's value: "3" reads as GiganticOffer.
    EXPECT_EQ(offers[1]->Type(), ShopOfferType::GiganticOffer);
    // With no "category_list", GetCategoryList falls back to the single "category", and to None
    // when that is absent too. Offer "e" below takes the same path, because its list came out
    // empty.
    EXPECT_THAT(ShopOfferExtensions::GetCategoryList(*offers[2]), ElementsAre(C::Hidden));
    EXPECT_THAT(ShopOfferExtensions::GetCategoryList(*offers[3]), ElementsAre(C::None));
    // A single word that names no category leaves the list empty, never holding Unknown.
    EXPECT_TRUE(offers[4]->CategoryList().empty());
    EXPECT_THAT(ShopOfferExtensions::GetCategoryList(*offers[4]), ElementsAre(C::Hidden));
    // Warnings come in reading order, one for each word not known. ElementsAre also fails on a
    // further one, so this line proves the rest of the text was read without complaint.
    EXPECT_THAT(warnings,
                ElementsAre("Unknown ShopOfferContentType value: Skin", "Unknown ShopOfferCategory value: nothing",
                            "Unknown ShopOfferCategory value: nowhere"));
}

TEST(OfferReader, AWordOfTheWrongKindSpoilsTheFileAndAValueOfTheWrongKindOnlyItsOffer) {
    // Three ways to lose the whole file: a number where a word such as the price type belongs, an
    // object where the array of offers belongs, and text that breaks off.
    EXPECT_THROW(ShopOfferReader::Read(R"([{"id": "a", "price_type": 1}])"), ShopOffersFileError);
    EXPECT_THROW(ShopOfferReader::Read(R"({"id": "a"})"), ShopOffersFileError);
    EXPECT_THROW(ShopOfferReader::Read("[{"), ShopOffersFileError);
    try {
        ShopOfferReader::Read(R"([{"price_type": 1}])");
    } catch (const ShopOffersFileError& error) {
        // The message names the kind of token that was met, here the 1 given as price type.
        EXPECT_STREQ(error.what(), "Unexpected token type: Integer");
    }
    std::vector<std::string> warnings;
    // "ten" is a text where a number is needed. That is a fault of a value, so the reader leaves
    // out this one offer and goes on to the next.
    const ShopOfferList offers =
        ShopOfferReader::Read(R"([{"id": "bad", "price": {"amount": "ten", "currency": "dollar"}}, {"id": "good"}])",
                              [&](const std::string& warning) { warnings.push_back(warning); });
    // What is left closes up: "good" was second in the file but is at index 0, so a place in the
    // result is no place in the file.
    ASSERT_EQ(offers.size(), 1U);
    EXPECT_EQ(offers[0]->Id(), "good");
    // The warning gives the offer's id, the key and the value found, enough to find the entry in a
    // long file.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("\"bad\" is left out: \"amount\" is \"ten\"")));
}

TEST(OfferReader, OffersCompareTheirListsByIdentity) {
    const std::string text = R"([{"id": "a", "content": [{"id": "dollar", "type": "currency", "amount": 3}]}])";
    const Ptr<ShopOffer> first = ShopOfferReader::Read(text)[0];
    // Both reads give the same values, yet each builds its own content list, and two different
    // lists make the offers unequal.
    EXPECT_FALSE(*first == *ShopOfferReader::Read(text)[0]);
    // Copying an offer copies the pointer to its content list and not the list. The 5 written
    // through the first offer therefore shows in the copy in place of the 3 that was read, and the
    // two stay equal.
    const ShopOffer copy = *first;
    first->Content()->front().Amount = 5;
    EXPECT_TRUE(copy == *first);
    EXPECT_EQ(copy.Content()->front().Amount, 5);
}

class Fetching : public ShopTest {};

// The offers file of the bucket replaces the shop's offers; a request that fails says with what status, and leaves
// the shop as it was. The file that the game carries is read the same way.
TEST_F(Fetching, TheOffersFileReplacesTheOffersAndAFailedRequestLeavesThem) {
    // The file has to be in place before the fetch below, which is expected to find the offer
    // "fetched" in it.
    WriteContent("remote/shop/bundles.json", R"([{"id": "fetched", "category_list": ["dollars"],
        "price": {"amount": 10, "currency": "hard_currency"}, "content": [{"id": "dollar", "type": "currency", "amount": 5}]}])");
    std::vector<std::string> lines;
    // The listener writes to `lines` by reference for as long as it lives, so `lines` is declared
    // first and outlives it.
    const LogListener listener([&](const LogEntry& entry) { lines.push_back(entry.message); });
    // The request is answered in later frames, not within the call. Without the frames that
    // follow, the shop's data could not yet hold the fetched offer.
    ShopManager::FetchOffers();
    RunFrames(5);
    EXPECT_THAT(lines, testing::Contains(HasSubstr("Requesting " + S3ShopOfferRepository::ShopJsonUrl() + "...")));
    // This pointer is kept for the comparison after the failed fetch, which asks for the very same
    // ShopData object and not for one with equal contents.
    const Ptr<ShopData> fetched = ShopManager::Data().Value();
    ASSERT_TRUE(fetched);
    EXPECT_TRUE(fetched->GetOffer("fetched"));

    // Set only now, after the first fetch has succeeded, so that there is something for the
    // failure to leave untouched.
    LocalService::SetCondition("bucket", ServiceCondition::Fail);
    std::optional<std::int64_t> status;
    // The repository is asked directly here because its stream hands the failure to the
    // subscriber, where the status can be read.
    S3ShopOfferRepository()
        .FetchOffers()
        .Subscribe([](const ShopOfferList&) {},
                   [&](const Error& failure) {
                       try {
                           // An exception pointer tells nothing about its type, so it is thrown
                           // again to be caught by type. A failure of another kind ends in the
                           // empty handler and leaves `status` without a value, which the check
                           // for 503 then reports.
                           std::rethrow_exception(failure);
                       } catch (const EngineWebRequestException& request) {
                           status = request.StatusCode;
                       } catch (...) {
                       }
                   })
        .Detach();
    // The shop's own fetch goes out under the same failing condition, and the five frames below
    // serve both requests.
    ShopManager::FetchOffers();
    RunFrames(5);
    EXPECT_EQ(status, 503);
    EXPECT_EQ(ShopManager::Data().Value(), fetched);
    TakeErrors();

    // The listener is still collecting, so the lines of the two failed requests must go before the
    // exact match at the end of the test.
    lines.clear();
    ShopOfferList mock;
    // The mock repository answers while Subscribe runs: no frame passes before the offers are
    // checked.
    MockShopOfferRepository(R"([{"id": "mocked"}])")
        .FetchOffers()
        .Subscribe([&](const ShopOfferList& offers) { mock = offers; })
        .Detach();
    ASSERT_EQ(mock.size(), 1U);
    EXPECT_EQ(mock[0]->Id(), "mocked");
    EXPECT_THAT(lines, ElementsAre(HasSubstr("Fetching mock offers...")));
}

class Filters : public ShopTest {};

TEST_F(Filters, EachRuleKeepsOrRefusesItsOffers) {
    // This purchase, ten seconds old, is what the "excluded_other_packs" case naming
    // elsewhere_pack refuses on.
    Bought("elsewhere_pack", kNow - 10, 999);
    // Many cases sit right on a limit. The player is at level 1, and a minimum or maximum of 1
    // both let the offer through. An expiration or start date equal to the clock does too, while
    // one second to the wrong side refuses. An empty list of included segments admits nobody,
    // whereas an empty list of excluded ones turns nobody away.
    const struct {
        std::string rules;
        bool shown;
    } cases[] = {
        {R"({})", true},
        {R"({"min_player_level": 1, "max_player_level": 1})", true},
        {R"({"min_player_level": 2})", false},
        {R"({"max_player_level": 0})", false},
        {R"({"expiration_date": 1772442000})", true},
        {R"({"expiration_date": 1772441999})", false},
        {R"({"start_date": 1772442000})", true},
        {R"({"start_date": 1772442001})", false},
        {R"({"min_app_version": "0.1"})", true},
        {R"({"max_app_version": "0.1"})", false},
        {R"({"min_app_version": "abc"})", false},
        {R"({"included_segments": []})", false},
        {R"({"included_segments": ["all_players"]})", true},
        {R"({"excluded_segments": []})", true},
        {R"({"excluded_segments": ["all_players"]})", false},
        {R"({"excluded_other_packs": ["elsewhere_pack"]})", false},
        {R"({"excluded_other_packs": []})", true},
        {R"({"included_airports": ["faro_airport"]})", true},
        {R"({"excluded_airports": ["faro_airport"]})", false},
        {R"({"purchase_limit": 0})", false},
        {R"({"purchase_limit_by_level": [1, 5]})", true},
        {R"({"purchase_limit_by_level": [5]})", false},
        {R"({"event_id": "no_such_event"})", false},
    };
    // All cases go into one publication, with ids offer0, offer1 and so on, so that each result
    // can be traced back to its row. The comma goes before every offer but the first.
    std::string file;
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        file += (index ? "," : "") + Gems("offer" + std::to_string(index), cases[index].rules);
    }
    // The segment cases turn on the player belonging to "all_players", so the segments are
    // requested and given three frames before the offers are published.
    BackendClientUtils::GetPlayerSegments().Subscribe().Detach();
    RunFrames(3);
    Publish(file);
    const std::vector<std::string> shown = PlayerOfferIds();
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        // Only presence counts here, not the place in the list. The rules printed on a failure
        // tell which row went wrong.
        EXPECT_EQ(std::ranges::count(shown, "offer" + std::to_string(index)) > 0, cases[index].shown)
            << cases[index].rules;
    }
    // An app version that cannot be parsed and an event that does not exist refuse their offers
    // and are logged as well. Contains is used, so further errors may stand beside these two.
    const auto errors = TakeErrors();
    EXPECT_THAT(errors, testing::Contains(HasSubstr("Could not parse app version abc")));
    EXPECT_THAT(errors, testing::Contains(HasSubstr("No existing event with id no_such_event")));
}

// Each filter of the chain asked on its own: an offer that it does not concern, one that it keeps and one that it
// refuses, in the first airport of a new game.
TEST_F(Filters, EveryFilterOfTheChainIgnoresKeepsOrRefuses) {
    using R = ShopOfferFilterResult;
    // Like Gems, but the contents are the caller's: the text goes between the brackets of the
    // content array, so "" gives an offer that holds nothing. The extra text again needs its
    // leading comma.
    const auto with = [](const std::string& content, const std::string& rules = "{}", const std::string& more = "") {
        return R"({"id": "offer", "category_list": ["special_packs"], "price": {"amount": 10, "currency": "hard_currency"},
                   "content": [)" +
               content + R"(], "display_rules": )" + rules + more + "}";
    };
    const std::string dollars = R"({"id": "dollar", "type": "currency", "amount": 1})";
    const auto one = [](const std::string& type, const std::string& id) {
        return R"({"id": ")" + id + R"(", "type": ")" + type + R"(", "amount": 1})";
    };
    Bought("elsewhere_pack", kNow - 10);
    // Ignore means that the offer gives the filter nothing to judge, which is not the same as
    // passing. For the purchase limit, no rule gives Ignore, a limit of 1 gives Success and a
    // limit of 0 gives Failure.
    const struct {
        std::string filter, offer;
        R result;
    } cases[] = {
        {"JsonValidShopOfferFilter", with(dollars), R::Success},
        {"JsonValidShopOfferFilter", with(dollars, "{}", R"(, "price_type": "barter")"), R::Failure},
        {"EmptyOfferShopOfferFilter", with(dollars), R::Success},
        {"EmptyOfferShopOfferFilter", with(""), R::Failure},
        {"PurchaseLimitShopOfferFilter", with(dollars), R::Ignore},
        {"PurchaseLimitShopOfferFilter", with(dollars, R"({"purchase_limit": 1})"), R::Success},
        {"PurchaseLimitShopOfferFilter", with(dollars, R"({"purchase_limit": 0})"), R::Failure},
        {"PurchaseLimitByLevelShopOfferFilter", with(dollars), R::Ignore},
        {"PurchaseLimitByLevelShopOfferFilter", with(dollars, R"({"purchase_limit_by_level": [5]})"), R::Failure},
        {"FirstPurchaseShopOfferFilter", with(dollars), R::Ignore},
        {"StartDateShopOfferFilter", with(dollars, R"({"start_date": 1772442001})"), R::Failure},
        {"ExpirationDateShopOfferFilter", with(dollars, R"({"expiration_date": 1772442000})"), R::Success},
        {"ExpirationDurationShopOfferFilter", with(dollars, R"({"expiration_duration": 60})"), R::Ignore},
        {"PlayerMinLevelShopOfferFilter", with(dollars, R"({"min_player_level": 2})"), R::Failure},
        {"PlayerMaxLevelShopOfferFilter", with(dollars, R"({"max_player_level": 1})"), R::Success},
        {"MinAppVersionShopOfferFilter", with(dollars, R"({"min_app_version": "0.1"})"), R::Success},
        {"MaxAppVersionShopOfferFilter", with(dollars, R"({"max_app_version": "0.1"})"), R::Failure},
        {"LiveEventShopOfferFilter", with(dollars), R::Ignore},
        {"HaulTypeLicenseRequiredShopOfferFilter", with(dollars), R::Ignore},
        {"AirlineUnlockShopOfferFilter", with(dollars), R::Ignore},
        // Not the player's to unlock here.
        {"AirlineUnlockShopOfferFilter", with(one("airline", "glacia")), R::Failure},
        {"LiveryUnlockShopOfferFilter", with(one("livery", "no_such_livery")), R::Failure},
        {"ServiceUnlockShopOfferFilter", with(dollars), R::Ignore},
        {"LicenseUnlockShopOfferFilter", with(dollars), R::Ignore},
        {"WorksiteUnlockShopOfferFilter", with(dollars), R::Ignore},
        {"IncludedSegmentShopOfferFilter", with(dollars, R"({"included_segments": []})"), R::Failure},
        {"ExcludedSegmentShopOfferFilter", with(dollars, R"({"excluded_segments": ["all_players"]})"), R::Failure},
        {"HiddenShopOfferFilter", with(dollars), R::Success},
        {"HiddenShopOfferFilter", R"({"id": "offer", "category_list": ["hidden"], "content": [)" + dollars + "]}",
         R::Failure},
        {"AirportUnlockShopOfferFilter", with(one("airport", "faro_airport")), R::Failure},
        {"AirportUnlockShopOfferFilter", with(one("airport", "no_such_airport")), R::Failure},
        {"CurrencyValidShopOfferFilter", with(dollars), R::Success},
        {"CurrencyValidShopOfferFilter", with(one("currency", "pesos")), R::Failure},
        {"AirlineHaulTypeShopOfferFilter", with(dollars), R::Ignore},
        {"AirlineRequiredShopOfferFilter", with(dollars), R::Ignore},
        {"AirlineRequiredShopOfferFilter", with(dollars, R"({"airlines_required": ["no_such_airline"]})"), R::Failure},
        {"AirlinePassCompletedShopOfferFilter", with(dollars), R::Ignore},
        {"AirlinePassSegmentValidShopOfferFilter", with(dollars), R::Ignore},
        {"RecurringRewardAvailableShopOfferFilter", with(dollars), R::Ignore},
        {"AirlinePassValidShopOfferFilter", with(dollars), R::Ignore},
        {"AirlinePassValidShopOfferFilter", with(one("airline_pass_rank", "no_such_airline")), R::Failure},
        {"BuildableAvailableShopOfferFilter", with(dollars), R::Ignore},
        {"IncludedAirportShopOfferFilter", with(dollars, R"({"included_airports": ["faro_airport"]})"), R::Success},
        {"ExcludedAirportShopOfferFilter", with(dollars, R"({"excluded_airports": ["faro_airport"]})"), R::Failure},
        {"ContentValidShopOfferFilter", with(dollars), R::Success},
        {"ContentValidShopOfferFilter", with(one("odd", "x")), R::Failure},
        {"AllContentAlreadyUnlocked", with(dollars), R::Success},
        {"ExcludedOtherOfferShopOfferFilter", with(dollars, R"({"excluded_other_packs": ["elsewhere_pack"]})"),
         R::Failure},
        {"ExcludedOtherOfferShopOfferFilter", with(dollars, R"({"excluded_other_packs": ["other"]})"), R::Success},
    };
    BackendClientUtils::GetPlayerSegments().Subscribe().Detach();
    RunFrames(3);
    // The filters are taken from the chain itself, but asked one at a time, so a refusal by one
    // cannot hide the answer of another.
    const auto chain = CreateShopOfferFilterChain();
    std::set<std::string> asked;
    for (const auto& [name, offer, result] : cases) {
        // The lookup goes by the filter's own name. A name in the table that the chain lacks stops
        // the test at once, before the end iterator could be dereferenced.
        const auto filter = std::ranges::find(chain, name, &IShopOfferFilter::Name);
        ASSERT_NE(filter, chain.end()) << name;
        asked.insert(name);
        EXPECT_EQ((*filter)->IsSatisfied(*Offers(offer).front()), result) << name << " " << offer;
    }
    // The set holds each name once, however many rows it has, so equal sizes mean that no filter
    // was passed over. A filter with a new name added to the chain fails here until it gets a row
    // in the table.
    EXPECT_EQ(asked.size(), chain.size()) << "every filter is asked";
    // Refusals may log errors of their own. They are cleared without a check, since this test is
    // about the results.
    TakeErrors();
}

TEST_F(Filters, WhatAnOfferHoldsDecidesTooAndContentsAreEvaluatedBeforeTheChain) {
    // Each offer but the last has one thing against it. "service_only" is the subtle one: its only
    // content is a service, which evaluation takes out before the chain runs, so the offer arrives
    // there empty and is refused like the first one.
    Publish(R"({"id": "empty", "content": []},
               {"id": "hidden", "category": "hidden", "content": [{"id": "dollar", "type": "currency", "amount": 1}]},
               {"id": "fake_money", "content": [{"id": "pesos", "type": "currency", "amount": 1}]},
               {"id": "odd", "content": [{"id": "x", "type": "odd", "amount": 1}]},
               {"id": "bad_price", "price_type": "barter", "content": [{"id": "dollar", "type": "currency", "amount": 1}]},
               {"id": "service_only", "content": [{"id": "fuel", "type": "services", "amount": 1}]},
               {"id": "fine", "content": [{"id": "dollar", "type": "currency", "amount": 1}]})");
    EXPECT_THAT(PlayerOfferIds(), ElementsAre("fine"));
    // Six offers are refused but only two of them with an error; the other four disappear
    // silently.
    EXPECT_EQ(TakeErrors().size(), 2U) << "the unknown currency and the unknown price type";
}

TEST_F(Filters, AFirstPurchaseOfferGoesOnceAnythingIsBought) {
    Publish(R"({"id": "starter", "category_list": ["first_purchase"],
                "content": [{"id": "dollar", "type": "currency", "amount": 1}]})");
    EXPECT_THAT(PlayerOfferIds(), ElementsAre("starter"));
    // The id belongs to no offer published here: whatever was bought, it ends the first purchase
    // offers. Nothing is published again either, so the list follows the purchase by itself.
    BackendPlayerData::RegisterBoughtShopOffer("anything");
    EXPECT_THAT(PlayerOfferIds(), ElementsAre());
}

class Rules : public ShopTest {};

TEST_F(Rules, PricesClimbWithPurchasesAndARotationStartsAgainAfterItsDelay) {
    const ShopOfferList offers = Offers(Gems("climb", R"({"price_by_amount": [20, 25, 30]})") + "," +
                                        Gems("rotate", R"({"price_rotation": true, "minimum_delay": 3600,
                                                           "price_by_amount": [5, 7]})"));
    const ShopOffer& climb = *offers[0];
    const ShopOffer& rotate = *offers[1];
    // The number of purchases so far picks the price, and the last price holds from then on: 0
    // gives 20, 1 gives 25, 2 gives 30, and 5 still gives 30.
    const struct {
        int bought;
        std::int64_t price;
    } climbing[] = {{0, 20}, {1, 25}, {2, 30}, {5, 30}};
    for (const auto& [bought, price] : climbing) {
        // The purchases of the row before would add to this one's count if the history were kept.
        ShopManager::History().Drop();
        for (int each = 0; each < bought; ++each) Bought("climb", kNow - 100);
        EXPECT_EQ(ShopOfferExtensions::GetFormattedInGameCurrencyPrice(climb), price) << bought;
    }
    ShopManager::History().Drop();
    EXPECT_EQ(ShopOfferExtensions::GetFormattedInGameCurrencyPrice(rotate), 5);
    // With "price_rotation" the prices are used up one by one: 5 before any purchase, 7 after the
    // first, and after the second the offer is closed for its "minimum_delay".
    ShopHistoryRecordFactory::CreatePurchaseEvent(rotate, kNow, 1);
    EXPECT_EQ(ShopOfferExtensions::GetFormattedInGameCurrencyPrice(rotate), 7);
    ShopHistoryRecordFactory::CreatePurchaseEvent(rotate, kNow, 1);
    // Both purchases are dated kNow and the clock has not moved, so the full 3600 seconds remain.
    EXPECT_EQ(ShopOfferExtensions::GetTimeUntilAvailable(rotate), 3600) << "both prices are used up";
    // Two purchases leave one such event: only the first of a rotation is marked.
    EXPECT_EQ(ShopManager::History().EventsOf(ShopEventType::RotationFirstPurchase).size(), 1U);
    // One second past the delay, the rotation is back at its first price of 5 although the history
    // still holds both purchases.
    RunFor(TimeSpan::FromSeconds(3601), 1);
    EXPECT_EQ(ShopOfferExtensions::GetFormattedInGameCurrencyPrice(rotate), 5);
}

// A worker hired for an hour at kNow - 1000 has 2600 seconds left; a duration beyond what a span holds stops at the
// span's limit and says so.
TEST_F(Rules, TimedContentCountsDownFromItsLastPurchaseAndStopsAtTheLimitsOfASpan) {
    // Every offer built here has the id "hire", so one recorded purchase counts for them all,
    // whatever their duration.
    const auto worker = [](std::int64_t duration) {
        return Offers(R"({"id": "hire", "content": [{"id": "worker_temporary", "type": "worker", "amount": 1,
                          "duration": )" +
                      std::to_string(duration) + "}]}")[0];
    };
    // With no purchase on record the result is below zero, which keeps "never bought" apart from a
    // worker whose time has just run out.
    EXPECT_LT(ShopOfferExtensions::GetRemainingDurationTimeSpan(*worker(3600)), TimeSpan::Zero()) << "never bought";
    Bought("hire", kNow - 1000);
    EXPECT_EQ(ShopOfferExtensions::GetRemainingDurationTimeSpan(*worker(3600)), TimeSpan::FromSeconds(2600));
    // Cleared so that the exact match below sees the two clamping messages and nothing from
    // earlier steps.
    TakeErrors();
    // A span holds about 922337203685 seconds either way, and two million million is more than
    // that. The purchase is already 1000 seconds old, yet the result is the limit itself and not
    // something just short of it.
    EXPECT_EQ(ShopOfferExtensions::GetRemainingDurationTimeSpan(*worker(2'000'000'000'000)), TimeSpan::MaxValue());
    EXPECT_EQ(ShopOfferExtensions::GetRemainingDurationTimeSpan(*worker(-2'000'000'000'000)), TimeSpan::MinValue());
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("in hire exceeds TimeSpan.MaxValue. Clamping to 922337203685.47"),
                            HasSubstr("in hire is below TimeSpan.MinValue. Clamping to -922337203685.47")));
}

TEST_F(Rules, APeriodicOfferOpensEachCycleForItsDurationAndItsLimitCountsPerCycle) {
    // Cycles of a day from midnight, each open for twelve hours and for one purchase.
    const ShopOfferList offers = Offers(Gems("daily", R"({"start_date": 1772409600, "periodicity": 86400,
                                                          "expiration_duration": 43200, "purchase_limit": 1})"));
    const ShopOffer& daily = *offers[0];
    // The cycle began at midnight, so 32400 of its 43200 open seconds have passed.
    EXPECT_TRUE(ShopOfferExtensions::CanBePurchased(daily)) << "09:00 is within the first twelve hours";
    // The end is that of the current cycle's open hours, noon of the same day, and not that of the
    // whole cycle.
    EXPECT_EQ(ShopOfferExtensions::GetExpirationDate(daily), 1772409600 + 43200);
    Bought("daily", kNow);
    EXPECT_FALSE(ShopOfferExtensions::CanBePurchased(daily));
    // The one purchase of this cycle is spent, so the wait runs to the next midnight, 1772409600 +
    // 86400 = 1772496000. From 09:00 that is 54000 seconds, or fifteen hours.
    EXPECT_EQ(ShopOfferExtensions::GetTimeUntilAvailable(daily), 1772496000 - kNow);
    EXPECT_EQ(ShopOfferExtensions::GetRemainingPurchaseCount(daily), 0);
    // Fifteen hours bring the clock to the start of the next cycle, where the purchase of the day
    // before no longer counts against the limit of 1.
    RunFor(TimeSpan::FromHours(15), 60);
    EXPECT_TRUE(ShopOfferExtensions::CanBePurchased(daily)) << "a new cycle";
    EXPECT_EQ(ShopOfferExtensions::GetRemainingPurchaseCount(daily), 1);
}

TEST_F(Rules, TheWeekendPackIsOnSaleFromSaturdayMorningToSundayNight) {
    // This reads the bundles file found in the content folders, not one written by the test, so a
    // change to the schedule of "weekend_pack" there has to be matched by the dates below.
    const auto path = ContentFolders::Find("remote/shop/bundles.json");
    ASSERT_TRUE(path);
    const ShopOfferList offers = ShopOfferReader::Read(ReadFile(*path));
    // The list holds pointers, so the id is fetched through a projection. The match is checked
    // before it is dereferenced.
    const auto found =
        std::ranges::find(offers, "weekend_pack", [](const Ptr<ShopOffer>& offer) { return offer->Id(); });
    ASSERT_NE(found, offers.end());
    const ShopOffer& pack = **found;
    constexpr std::int64_t kSaturday = 1772841600, kMonday = 1773014400;  // 2026-03-07 and 09, at midnight UTC.
    EXPECT_FALSE(ShopOfferExtensions::CanBePurchased(pack)) << "not on a Monday";
    // The wait is 1772841600 - 1772442000 = 399600 seconds, four days and fifteen hours.
    EXPECT_EQ(kNow + ShopOfferExtensions::GetTimeUntilAvailable(pack), kSaturday);
    // Goes to one hour into Saturday, well inside the sale.
    RunFor(TimeSpan::FromSeconds(kSaturday + 3600 - kNow), 3600);
    EXPECT_TRUE(ShopOfferExtensions::CanBePurchased(pack));
    // The sale ends at the midnight that begins Monday, two full days after it opened.
    EXPECT_EQ(ShopOfferExtensions::GetExpirationDate(pack), kMonday);
}

TEST_F(Rules, AnOfferThatLastsFromItsFirstViewIsSeenOnceAndThenExpires) {
    // The same offer is made twice, once to question directly and once in the shop. They are
    // separate objects, but the history knows them by their shared id, so a view of one dates the
    // other.
    const ShopOfferList offers = Offers(Gems("week", R"({"expiration_duration": 600})"));
    Publish(Gems("week", R"({"expiration_duration": 600})"));
    EXPECT_THAT(PlayerOfferIds(), ElementsAre("week")) << "never seen, so never expired";
    // Asked twice on purpose: the second call must neither move the end nor record another first
    // view, as the count of events below confirms.
    EXPECT_EQ(ShopOfferExtensions::GetExpirationDate(*offers[0]), kNow + 600);
    EXPECT_EQ(ShopOfferExtensions::GetExpirationDate(*offers[0]), kNow + 600);
    EXPECT_EQ(ShopManager::History().EventsOf(ShopEventType::FirstView).size(), 1U);
    // One second beyond the 600 that began with the first view, the offer is gone from the
    // player's list.
    RunFor(TimeSpan::FromSeconds(601), 1);
    EXPECT_THAT(PlayerOfferIds(), ElementsAre());
}

// The shop's highlighted offers: the one that ends first comes first, those that never end last, by their order.
TEST_F(Rules, HighlightedOffersComeByTheirEndThenTheirOrderAndGoWhenTheyEnd) {
    // Passed as the extra text of Gems, hence the leading comma. The orders are added behind it
    // for the offers that never end.
    const std::string highlighted = R"(, "highlighted": true)";
    // Published in an order that differs from the expected one, so a list left unsorted fails the
    // test. "plain" is there to be left out, as it is not highlighted.
    Publish(Gems("forever_b", "{}", highlighted + R"(, "order": 2)") + "," +
            Gems("late", R"({"expiration_duration": 900})", highlighted) + "," +
            Gems("forever_a", "{}", highlighted + R"(, "order": 1)") + "," + Gems("plain", "{}") + "," +
            Gems("soon", R"({"expiration_duration": 600})", highlighted));
    // Fetches the shop's data anew at each call, so the second call shows what the passing of time
    // did to the list.
    const auto ids = [] {
        std::vector<std::string> listed;
        for (const Ptr<ShopOffer>& offer : ShopManager::Data().Value()->GetHighlightOfferList())
            listed.push_back(offer->Id());
        return listed;
    };
    EXPECT_THAT(ids(), ElementsAre("soon", "late", "forever_a", "forever_b"));
    // After 601 seconds "soon" has ended and "late" has 299 seconds left. Nothing was published in
    // between.
    RunFor(TimeSpan::FromSeconds(601), 1);
    EXPECT_THAT(ids(), ElementsAre("late", "forever_a", "forever_b")) << "an offer that has ended is not shown";
}

TEST_F(Rules, APackStaysDoubledUntilThatVeryPackIsBought) {
    // One id is the beginning of the other, so a comparison by prefix or by part of the text would
    // take this purchase for one of pack_1.
    BackendPlayerData::RegisterBoughtShopOffer("pack_10");
    EXPECT_TRUE(BackendShopEvent::IsPackDoubled("pack_1")) << "buying pack_10 is no purchase of pack_1";
    EXPECT_FALSE(BackendShopEvent::IsPackDoubled("pack_10"));
    // The clock stands at 2 March, so the event that began on 1 March is current and the one of
    // April is not. The two entries spell their keys differently, and the first is read although
    // it uses "id" and "startDate".
    BackendShopEvent::OnShopEventsUpdated(R"([{"id": "spring", "startDate": "2026-03-01T00:00:00Z"},
                                              {"ID": "later", "StartDate": "2026-04-01T00:00:00Z"}])");
    ASSERT_TRUE(BackendShopEvent::CurrentShopEvent());
    EXPECT_EQ(BackendShopEvent::CurrentShopEvent()->ID, "spring");
    // The purchase of pack_10 came before the event was read, and the event gives the pack its
    // doubling back. Buying it once more, below, uses that up.
    EXPECT_TRUE(BackendShopEvent::IsPackDoubled("pack_10")) << "doubled again during the event";
    BackendPlayerData::RegisterBoughtShopOffer("pack_10");
    EXPECT_FALSE(BackendShopEvent::IsPackDoubled("pack_10"));
    // An empty object clears the event, unlike the unreadable texts of the next test, which keep
    // it. pack_10 stays bought when the event goes.
    BackendShopEvent::OnShopEventsUpdated("{}");
    EXPECT_FALSE(BackendShopEvent::CurrentShopEvent()) << "the key is absent: no event";
    EXPECT_TRUE(BackendShopEvent::IsPackDoubled("pack_1"));
    EXPECT_FALSE(BackendShopEvent::IsPackDoubled("pack_10"));
}

TEST_F(Rules, ShopEventsThatCannotBeReadKeepTheCurrentOne) {
    // An event without a start date is accepted and becomes the current one, which is what the
    // texts below must not displace.
    BackendShopEvent::OnShopEventsUpdated(R"([{"ID": "spring"}])");
    // Text that is no JSON, a number for an entry, an event not wrapped in an array, and a date
    // that cannot be read. A single bad entry is enough for the whole update to be refused.
    for (const char* text : {"not json", "[1]", R"({"ID": "x"})", R"([{"ID": "y", "StartDate": "soon"}])"}) {
        BackendShopEvent::OnShopEventsUpdated(text);
        ASSERT_TRUE(BackendShopEvent::CurrentShopEvent()) << text;
        EXPECT_EQ(BackendShopEvent::CurrentShopEvent()->ID, "spring") << text;
    }
    // One error for each of the four texts: a refusal is reported and not passed over in silence.
    EXPECT_EQ(TakeErrors().size(), 4U);
}

// The configuration's own spelling of a shop event, which the content check holds it to: anything else is refused
// with its reason, and an event is running from its start to just before its end.
TEST_F(Rules, AShopEventInTheAuthorsSpellingReadsWholeOrIsRefused) {
    // An empty refusal means that the entry must be read; otherwise it is a part of the expected
    // message. Only the key "id" is taken here: "ID", which OnShopEventsUpdated reads, is refused.
    const struct {
        const char* entry;
        const char* refusal;
    } cases[] = {{R"({"id": "spring", "startDate": "2026-03-01T00:00:00Z", "endDate": null})", ""},
                 {R"({"ID": "spring"})", "has no ID"},
                 {R"({"startDate": "2026-03-01T00:00:00Z"})", "has no id"},
                 {R"({"id": "spring", "endDate": "soon"})", "soon cannot be read"},
                 {R"({"id": "spring", "endDate": 3})", "is not a text"},
                 {"[]", "not an object"}};
    for (const auto& [entry, refusal] : cases) {
        try {
            const BackendStoreShopEventConfig event = BackendStoreShopEventConfig::Read(Json::parse(entry));
            // Reached only if Read did not throw, so an entry that should have been refused fails
            // here.
            EXPECT_STREQ(refusal, "") << entry;
            EXPECT_EQ(event.id, "spring");
            EXPECT_FALSE(event.endDate);
        } catch (const std::invalid_argument& fault) {
            EXPECT_THAT(fault.what(), HasSubstr(refusal)) << entry;
            // Needed beside the check above it, because every message contains the empty text: an
            // entry that should have been read but was refused is caught by this line alone.
            EXPECT_STRNE(refusal, "") << entry;
        }
    }
    const DateTime now = WallClock::UtcNow();
    // The start itself counts as running and the end no longer does. The last case has no end but
    // starts tomorrow, so it is not running yet. The extra parentheses keep the macro from
    // splitting its argument at the commas inside the braces.
    EXPECT_TRUE((BackendStoreShopEventConfig{"spring", now, now.AddDays(1)}.IsValid()));
    EXPECT_FALSE((BackendStoreShopEventConfig{"spring", now.AddDays(-1), now}.IsValid())) << "over at its end";
    EXPECT_FALSE((BackendStoreShopEventConfig{"spring", now.AddDays(1), std::nullopt}.IsValid()));
}

// What each kind of content becomes when its offer is shown, and whether a backend item of that kind is given.
TEST_F(Rules, EachKindOfContentIsShownKeptOrLeftOutByItsOwnEvaluator) {
    const ShopOfferList offers = Offers(R"({"id": "pack", "category_list": ["special_packs"],
        "content": [{"id": "medium_haul", "type": "service", "amount": 1},
                    {"id": "no_such_livery", "type": "livery", "amount": 1},
                    {"id": "dollar", "type": "currency", "amount": 500},
                    {"id": "worker", "type": "worker", "amount": 2}]})");
    const ShopOffer& offer = *offers[0];
    const auto& contents = *offer.Content();
    // Clears whatever was logged so far, so that the livery's error below stands alone.
    TakeErrors();
    namespace E = ShopOfferContentEvaluators;
    // A null result means that the content is left out of what is shown.
    EXPECT_FALSE(E::TransformOfferContentIfNeeded(contents[0], offer)) << "a service is never shown";
    // The same pointer comes back: an unknown livery is reported but not removed at this step.
    EXPECT_EQ(E::TransformOfferContentIfNeeded(contents[1], offer), contents[1]);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No livery found with id no_such_livery")));
    EXPECT_EQ(E::TransformOfferContentIfNeeded(contents[2], offer), contents[2]) << "not a pack that can be doubled";
    EXPECT_EQ(E::TransformOfferContentIfNeeded(contents[3], offer), contents[3]);
    // Here only the kind and the id are given, without an offer around them. An unknown kind, a
    // service, a recurring reward never received and a buildable that does not exist are ignored;
    // currencies, workers and skipped time are not.
    const struct {
        ShopOfferContentType type;
        std::string id;
        bool ignored;
    } backend[] = {{ShopOfferContentType::Unknown, "anything", true},
                   {ShopOfferContentType::Service, "fuel", true},
                   {ShopOfferContentType::RecurringReward, "never_received", true},
                   {ShopOfferContentType::Buildable, "no_such_buildable", true},
                   {ShopOfferContentType::Currency, "dollar", false},
                   {ShopOfferContentType::Worker, "worker", false},
                   {ShopOfferContentType::SkipTime, "skip_1h", false}};
    for (const auto& [type, id, ignored] : backend)
        EXPECT_EQ(E::Get(type)->ShouldIgnoreBackendContent(id), ignored) << ToString(type) << " " << id;
}

// A pack of gems whose doubling runs shows twice its amount through a multiplier, keeping the amount it holds.
TEST_F(Rules, ADoubledCurrencyKeepsItsAmountAndCountsTwice) {
    const ShopOfferList offers = Offers(R"({"id": "doubled_pack", "category_list": ["raz_oriri"],
        "content": [{"id": "hard_currency", "type": "currency", "amount": 500}]})");
    // In the test before, the 500 dollars of an ordinary pack came back as the same content. Here
    // the result carries a multiplier, so code that needs what is really given has to read
    // MultipliedAmount and not Amount.
    const auto doubled =
        ShopOfferContentEvaluators::TransformOfferContentIfNeeded(offers[0]->Content()->front(), *offers[0]);
    ASSERT_TRUE(doubled);
    EXPECT_EQ(doubled->Amount, 500);
    EXPECT_EQ(doubled->MultipliedAmount(), 1000);
}

}  // namespace
}  // namespace paxhaven

namespace paxhaven {
namespace {

// What a content gives is what it shows, to the unit, and a count beyond what the granters hold stops at its limit.
TEST(OfferContent, GivesTheAmountItShowsAndACountStopsAtItsLimit) {
    // 16777217 is 2^24 + 1, the first whole number that single precision cannot hold, so a product
    // worked out in float would come to 16777216. Three thousand million is beyond an int's
    // 2147483647: the amount keeps it in 64 bits, while the count stops at the int's limit, on the
    // negative side too.
    const struct {
        std::int64_t amount;
        float multiplier;
        std::int64_t given;
        int count;
    } cases[] = {
        {3, 2, 6, 6},
        {16'777'217, 1, 16'777'217, 16'777'217},
        {16'777'217, 2, 33'554'434, 33'554'434},
        {3'000'000'000, 1, 3'000'000'000, std::numeric_limits<int>::max()},
        {-3'000'000'000, 1, -3'000'000'000, std::numeric_limits<int>::min()},
    };
    for (const auto& [amount, multiplier, given, count] : cases) {
        const ShopOfferContent content("x", amount, {}, {}, {}, ShopOfferContentType::Currency, multiplier, "", false);
        EXPECT_EQ(content.MultipliedAmount(), given) << amount << " x" << multiplier;
        EXPECT_EQ(content.MultipliedCount(), count) << amount << " x" << multiplier;
    }
}

class ShopEvents : public ShopTest {};

// The kinds of an offer reach the analytics as the names of their members; the current airport is the facade's to add.
TEST_F(ShopEvents, AnOffersEventsCarryItsKindsByNameAndNoAirportOfTheirOwn) {
    const ShopOfferList offers = Offers(R"({"id": "ad_dollars", "price_type": "ad", "category_list": ["dollars"],
                                            "content": [{"id": "dollar", "type": "currency", "amount": 1000}]})");
    ASSERT_EQ(offers.size(), 1U);
    const ShopOffer& offer = *offers[0];
    // Turns the parameters into pairs of name and text in their given order, so the matchers below
    // check names, values and order together.
    const auto named = [](const AnalyticsParameters& parameters) {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const AnalyticsParameter& each : parameters) pairs.emplace_back(each.Name, each.Value.Text());
        return pairs;
    };
    // Taken from the offer and not spelled out, so the checks below hold the events to the name
    // that ToString gives the category.
    const std::string category(ToString(offer.Category()));
    using Pair = std::pair<std::string, std::string>;
    // ElementsAre wants exactly these parameters, so an airport added by the event itself would
    // fail the test.
    EXPECT_THAT(named(ShopOfferClickedEvent(offer).FormatParameters()),
                testing::ElementsAre(Pair("pack_id", "ad_dollars"), Pair("category_id", category)));
    // Key checks the name of a parameter and leaves its value open, here for the order and below
    // for the cost and its currency.
    EXPECT_THAT(
        named(OfferDisplayedEvent(offer).FormatParameters()),
        testing::ElementsAre(Pair("pack_id", "ad_dollars"), testing::Key("pack_order"), Pair("category_id", category)));
    // The file says "ad" and the event says "Ad": the text is the name of the member that was
    // read, not the word in the file.
    EXPECT_THAT(named(ShopPurchaseEvent(offer, PurchaseOrigin::Airport).FormatParameters()),
                testing::ElementsAre(Pair("purchased_shop_offer", "ad_dollars"), Pair("price_type", "Ad"),
                                     testing::Key("purchase_cost"), testing::Key("currency_id"),
                                     Pair("category_id", category), Pair("purchase_origin", "Airport")));
}

}  // namespace
}  // namespace paxhaven
