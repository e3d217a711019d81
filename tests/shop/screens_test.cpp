/*
 * Builds shop offers from JSON text, passes them to the view-model factories and content helpers,
 * and checks what the cards, rows and popups would show. Offers come back in the order of the
 * JSON, so the cases pick them by index. Most cases look at the returned models alone. The
 * seen-report case publishes its offers instead, because the answer depends on which ones the
 * player is offered at that moment. Only the gauge case instantiates a card and runs a frame,
 * since its value is read from an Image and not from a model.
 */
#include <gmock/gmock.h>

#include "app/startup/game_initialization_status.h"
#include "engine/core/date_time.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/ui/graphics/image.h"
#include "foundation/reactive/models/model_holder.h"
#include "shop/displays/shop_offer_content_display.h"
#include "shop/rules/shop_offer_extensions.h"
#include "shop/screens/shop_card_views.h"
#include "shop/screens/shop_screens.h"
#include "shop/screens/shop_view_models.h"
#include "shop/shop_test.h"

namespace paxhaven {
namespace {

using testing::ElementsAre;

/// An offer of one currency content, of the card's kind: "s" small, "b" big, "m" multiple.
std::string Card(const std::string& id, char kind) {
    // Anything other than 's' or 'b' falls through to a multiple offer, so a mistyped kind does
    // not fail here.
    const char* type = kind == 's' ? "small_offer" : kind == 'b' ? "big_offer" : "multiple_offer";
    // Doubled braces are fmt's escape for literal ones; the two single pairs take the id and the
    // type. The result is one bare object without list brackets, so callers can join several with
    // commas.
    return fmt::format(R"({{"id": "{}", "type": "{}", "price_type": "game_currency",
        "price": {{"amount": 10, "currency": "hard_currency"}}, "category_list": ["dollars"],
        "content": [{{"id": "dollar", "type": "currency", "amount": 1000}}]}})",
                       id, type);
}

class ShopScreens : public ShopTest {};

TEST_F(ShopScreens, SmallCardsPairWithTheNextSmallOneWhateverLiesBetween) {
    ShopOfferList offers = Offers(Card("S1", 's') + "," + Card("B1", 'b') + "," + Card("S2", 's') + "," +
                                  Card("B2", 'b') + "," + Card("S3", 's'));
    // Holds the small offers alone, so B1 and B2 cannot come between a pair. The factory takes the
    // offers it uses out of this list, which makes the order of the two calls below matter.
    ShopOfferList small = {offers[0], offers[2], offers[4]};
    const auto first = ShopOfferViewModelFactory::GetDoubleSmallOfferViewModel(small, offers[0], {}, {});
    EXPECT_EQ(first->StableId(), "S1_S2");
    EXPECT_TRUE(first->IsSecondEnabled);
    // S1 and S2 have left the list, 3 - 2 = 1. S3 must still be there for the next call.
    ASSERT_EQ(small.size(), 1U);
    // S3 has no partner left: the id is its own, without an underscore, and the second half stays
    // empty and disabled.
    const auto last = ShopOfferViewModelFactory::GetDoubleSmallOfferViewModel(small, offers[4], {}, {});
    EXPECT_EQ(last->StableId(), "S3");
    EXPECT_FALSE(last->IsSecondEnabled);
    EXPECT_FALSE(last->Second);
    EXPECT_TRUE(small.empty());
    // Two builds of one offer bind again: each has a purchase of its own.
    EXPECT_FALSE(*ShopOfferViewModelFactory::GetBigOfferViewModel(offers[1], {}, {}) ==
                 *ShopOfferViewModelFactory::GetBigOfferViewModel(offers[1], {}, {}));
}

// The rows of S1 B1 S2 B2 S3 are [S1 S2], B1, B2, [S3]: the list scrolls to the row of an offer, not to its rank.
TEST_F(ShopScreens, TheListScrollsToTheRowThatHoldsTheOffer) {
    const ShopOfferList offers = Offers(Card("S1", 's') + "," + Card("B1", 'b') + "," + Card("S2", 's') + "," +
                                        Card("B2", 'b') + "," + Card("S3", 's'));
    // S2 has rank 2 but shares row 0 with S1, which moves B2 from rank 3 to row 2 and S3 from rank
    // 4 to row 3. An unknown id gives no row at all, which a caller can tell from row 0.
    const std::pair<const char*, std::optional<int>> cases[] = {{"S1", 0}, {"S2", 0}, {"B1", 1},
                                                                {"B2", 2}, {"S3", 3}, {"gone", std::nullopt}};
    for (const auto& [id, row] : cases) EXPECT_EQ(ShopAdapter::RowOfOffer(offers, id), row) << id;
}

TEST_F(ShopScreens, ACardsShowcaseListsOnlyWhatIsShownAndAPopupTimerClosesThePopup) {
    const ShopOfferList offers = Offers(R"({"id": "pack", "type": "multiple_offer", "price_type": "game_currency",
        "price": {"amount": 10, "currency": "hard_currency"}, "category_list": ["special_packs"],
        "content": [{"id": "dollar", "type": "currency", "amount": 1000},
                    {"id": "medium_haul", "type": "licence", "amount": 1},
                    {"id": "fuel", "type": "service", "amount": 1},
                    {"id": "worker", "type": "worker", "amount": 2}]})");
    const auto card = ShopOfferViewModelFactory::GetMultipleOfferViewModel(offers[0], {}, {});
    std::vector<std::string> shown;
    for (const auto& item : *card->ContentOfferList) shown.push_back(item->StableId());
    // The licence and the service drop out, and the rest keep their order in the offer.
    EXPECT_THAT(shown, ElementsAre("dollar", "worker"));
    EXPECT_EQ(card->GetViewType(), 2U);
    bool closed = false;
    const auto popup = ShopOfferLayoutViewModelFactory::GetLayoutOfferViewModel(offers[0], [&] { closed = true; });
    // Calls the action directly, so the case need not wait for an expiry; the factory must have
    // tied it to the closing callback given above.
    popup->ExpirationDateAction();
    EXPECT_TRUE(closed);
}

// A sticker is shown when it has something to show; an empty one still gives its empty texts, a card without one none.
TEST_F(ShopScreens, AnEmptyStickerIsNotShownAndKeepsItsEmptyTexts) {
    // The three offers differ only in id and sticker, so any difference between their models comes
    // from the sticker. The second has a title only, the third no sticker key.
    const ShopOfferList offers = Offers(
        R"({"id": "empty", "type": "big_offer", "price_type": "game_currency", "category_list": ["dollars"],
            "price": {"amount": 10, "currency": "hard_currency"}, "sticker": {"image": "", "text": "", "title": ""},
            "content": [{"id": "dollar", "type": "currency", "amount": 1000}]},
           {"id": "titled", "type": "big_offer", "price_type": "game_currency", "category_list": ["dollars"],
            "price": {"amount": 10, "currency": "hard_currency"}, "sticker": {"image": "", "text": "", "title": "New"},
            "content": [{"id": "dollar", "type": "currency", "amount": 1000}]},
           {"id": "bare", "type": "big_offer", "price_type": "game_currency", "category_list": ["dollars"],
            "price": {"amount": 10, "currency": "hard_currency"},
            "content": [{"id": "dollar", "type": "currency", "amount": 1000}]})");
    const auto empty = ShopOfferViewModelFactory::GetBigOfferViewModel(offers[0], {}, {});
    EXPECT_FALSE(empty->HasSticker);
    EXPECT_EQ(empty->StickerUrl, "");
    EXPECT_EQ(empty->StickerTitle, "");
    EXPECT_EQ(empty->StickerText, "");
    const auto titled = ShopOfferViewModelFactory::GetBigOfferViewModel(offers[1], {}, {});
    // The title alone is enough for the sticker to be shown.
    EXPECT_TRUE(titled->HasSticker);
    EXPECT_EQ(titled->StickerTitle, "New");
    EXPECT_EQ(titled->StickerText, "");
    const auto bare = ShopOfferViewModelFactory::GetBigOfferViewModel(offers[2], {}, {});
    EXPECT_FALSE(bare->HasSticker);
    // This asks whether the texts are present, not what they hold.
    EXPECT_FALSE(bare->StickerUrl || bare->StickerTitle || bare->StickerText);
}

TEST_F(ShopScreens, ADoubledCurrencySaysSoOnceAfterThePurchase) {
    ShopOfferContent content("dollar", 1500, std::nullopt, std::nullopt, std::nullopt, ShopOfferContentType::Currency,
                             2, "", false);
    const IShopOfferContentDisplay& display =
        *ShopOfferContentExtensions::GetShopOfferContentDisplay(ShopOfferContentType::Currency);
    EXPECT_EQ(display.GetShopTitle(content, false), "3,000");
    // With true as second argument the doubling is left out: 1,500 instead of 1500 * 2 = 3,000.
    EXPECT_EQ(display.GetShopTitle(content, true), "1,500");
    content.DoubleOverride = true;
    // The override doubles once more, 1500 * 2 * 2 = 6,000, and this call uses it up. The same
    // call repeated therefore falls back to 3,000, so asking for the title twice is not harmless.
    EXPECT_EQ(display.GetPostPurchaseShopTitle(content, false), "6,000");
    EXPECT_EQ(display.GetPostPurchaseShopTitle(content, false), "3,000");
}

// A card of the list made before the offers were filtered may show an offer the player is not offered: it is not
// reported, nor held as seen, and counts once it is the player's.
TEST_F(ShopScreens, AnOfferIsReportedSeenOnceAndOnlyWhileItIsThePlayers) {
    GameInitializationStatus::TelemetryInitialized().SetValue(true);
    // Rereads the whole analytics file at each call and counts the event's name, whichever offer
    // it was for. A file that cannot be read counts as no reports.
    const auto reports = [] {
        const std::string written = TryReadFile(DataFolder::Path() / "analytics.jsonl").value_or("");
        std::ptrdiff_t count = 0;
        for (std::size_t at = written.find("shop_offer_displayed"); at != std::string::npos;
             at = written.find("shop_offer_displayed", at + 1))
            ++count;
        return count;
    };
    const std::string gated = R"({"id": "viewed_later", "type": "big_offer", "price_type": "game_currency",
        "price": {"amount": 10, "currency": "hard_currency"}, "category_list": ["dollars"],
        "content": [{"id": "dollar", "type": "currency", "amount": 1000}], "display_rules": {"min_player_level": 30}})";
    Publish(gated);
    ASSERT_TRUE(PlayerOfferIds().empty());
    // If this call marked the offer as seen although nothing was reported, the calls after the
    // second Publish would stay silent and the last count would be 0 instead of 1.
    ShopOfferViewedView::SendViewedEventIfNeeded("viewed_later");
    EXPECT_EQ(reports(), 0);
    // The same id again, now without the level rule, so the player is offered it.
    Publish(Card("viewed_later", 'b'));
    ASSERT_THAT(PlayerOfferIds(), ElementsAre("viewed_later"));
    ShopOfferViewedView::SendViewedEventIfNeeded("viewed_later");
    ShopOfferViewedView::SendViewedEventIfNeeded("viewed_later");
    EXPECT_EQ(reports(), 1);
}

TEST_F(ShopScreens, RowsThatDifferOnlyInTheirIdAreNotEqual) {
    // The first three arguments are the same on both sides, so the id alone decides. The line
    // below shows that such rows can be equal at all, without which this check would prove little.
    EXPECT_FALSE(DoubleViewModel({}, {}, 0, "a") == DoubleViewModel({}, {}, 0, "b"));
    EXPECT_TRUE(DoubleViewModel({}, {}, 0, "a") == DoubleViewModel({}, {}, 0, "a"));
}

// The contents of several kinds come kind by kind, and the cards show neither licences nor services.
TEST_F(ShopScreens, ContentsComeKindByKindAndTheCardsLeaveOutWhatIsNotShown) {
    const ShopOfferList offers = Offers(R"({"id": "pass", "type": "multiple_offer", "price_type": "game_currency",
        "price": {"amount": 10, "currency": "hard_currency"}, "category_list": ["special_packs"],
        "content": [{"id": "A", "type": "airline_pass_segment", "amount": 1},
                    {"id": "B", "type": "airline_pass_rank", "amount": 1},
                    {"id": "medium_haul", "type": "licence", "amount": 1},
                    {"id": "C", "type": "airline_pass_segment", "amount": 1},
                    {"id": "dollar", "type": "currency", "amount": 1000}]})");
    std::vector<std::string> ids;
    using T = ShopOfferContentType;
    // The order of the requested kinds comes first, then the order within the offer: the rank B
    // leads although A stands before it, and the segments A and C follow.
    for (const ShopOfferContent& content :
         ShopOfferExtensions::GetContentByTypes(*offers[0], {T::AirlinePassRank, T::AirlinePassSegment}))
        ids.push_back(content.Id);
    EXPECT_THAT(ids, ElementsAre("B", "A", "C"));
    ids.clear();
    // Here nothing is regrouped: the offer's own order stays and only the licence is left out.
    for (const ShopOfferContent& content : ShopOfferExtensions::VisibleContent(*offers[0])) ids.push_back(content.Id);
    EXPECT_THAT(ids, ElementsAre("A", "B", "C", "dollar"));
}

// A worker hired for an hour 1000 seconds ago: the card's gauge shows what is left of the hour, less its first tick,
// and an offer never bought leaves it empty.
TEST_F(ShopScreens, ATimedContentsCardGaugeHoldsWhatIsLeftOfItsLength) {
    const ShopOfferList offers = Offers(R"({"id": "hire", "type": "big_offer", "price_type": "game_currency",
        "price": {"amount": 10, "currency": "hard_currency"}, "category_list": ["dollars"],
        "content": [{"id": "worker_temporary", "type": "worker", "amount": 1, "duration": 3600}]})");
    // Makes a new card at each call, so the second reading takes in the purchase recorded in
    // between. A missing gauge gives -1, which cannot be mistaken for an empty one at 0.
    const auto gaugeOf = [&] {
        // Out of the list, the card leaves out its count of news, which asks for the list.
        const Ref<SceneObject> shelf = SceneObject::Create("Shelf");
        shelf->SetActive(false);
        const Ref<SceneObject> card = Instantiate(Assets::Load<SceneObject>("shop/big_card"), shelf);
        // Must be gone at once, because the next line activates the shelf and the card with it.
        DestroyImmediate(card->Find("News"));
        shelf->SetActive(true);
        card->GetComponent<ModelHolder>()->SetModel(ShopOfferViewModelFactory::GetBigOfferViewModel(offers[0], {}, {}));
        RunFrames(1);
        // Inactive objects are searched too, so a hidden gauge is still read and does not come
        // back as -1.
        const auto gauge = card->GetComponentInChildren<RemainingDurationGaugeView>(Inactive::Include);
        return gauge ? gauge->GetComponent<Image>()->FillAmount() : -1.0f;
    };
    EXPECT_FLOAT_EQ(gaugeOf(), 0) << "never bought";
    Bought("hire", WallClock::UtcNow().ToUnixSeconds() - 1000);
    // 3600 - 1000 leaves 2600 seconds, and the first tick takes one more: 2599 / 3600 is about
    // 0.722. One second is about 0.00028 of the hour, more than the tolerance, so a gauge off by a
    // single tick fails.
    EXPECT_NEAR(gaugeOf(), 2599.0 / 3600, 1e-4);
}

}  // namespace
}  // namespace paxhaven
