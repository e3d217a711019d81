/*
 * Tests how the shop handles what the backend gives it: catalogue bundles sorted into groups,
 * items looked up and granted by id, and inventory checks that overlap. It also covers the shop
 * history, both its return from the save and the filters over its purchases. Much of the state
 * sits behind static classes such as ShopManager and BackendShop, and requests are answered while
 * frames run.
 */
#include <gmock/gmock.h>

#include "platform/local_service.h"
#include "save/gateway/save_table.h"
#include "services/backend/backend_client_utils.h"
#include "services/backend/backend_shop.h"
#include "shop/purchase/shop_purchase_granter.h"
#include "shop/shop_test.h"

namespace paxhaven {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The fourth field is what makes the item a bundle: it is set here, though its list is empty,
// while a plain item has nullopt there.
CatalogItem Bundle(std::string id, std::vector<std::string> tags, std::string customData = "") {
    return {std::move(id), "coupon", "", std::vector<std::string>{}, std::move(tags), std::move(customData)};
}

std::vector<std::string> Ids(const std::vector<CatalogItem>& items) {
    std::vector<std::string> ids;
    for (const CatalogItem& item : items) ids.push_back(item.ItemId);
    return ids;
}

class CatalogueTest : public ShopTest {};

TEST_F(CatalogueTest, BundlesGoToEveryGroupOfTheirTagsUnlessHiddenInTheirOrder) {
    // The entries are deliberately out of order: "both" precedes "first" although its order is 5
    // against 1. The plain item carries the SP tag as well, to show that a tag alone does not make
    // a bundle.
    const std::vector<CatalogItem> catalog = {
        Bundle("both", {"SP", "HC"}, R"({"order": "5"})"),
        Bundle("secret", {"SP", "Hidden"}),
        Bundle("first", {"SP"}, R"({"order": "1"})"),
        Bundle("broken", {"HC"}, "not json"),
        Bundle("also_unordered", {"HC"}),
        {"plain_item", "coupon", "", std::nullopt, {"SP"}, ""},
    };
    const BackendBundles bundles = BackendBundles::From(catalog);
    EXPECT_THAT(Ids(bundles.SpecialPacks), ElementsAre("first", "both"));
    // A bundle with an order comes before those without one. The two without do not keep the
    // catalogue's sequence, where "broken" stands first.
    EXPECT_THAT(Ids(bundles.HardCurrency), ElementsAre("both", "also_unordered", "broken"));
    // The Hidden tag outweighs the others: "secret" is also tagged SP but is missing from the
    // special packs.
    EXPECT_THAT(Ids(bundles.Hidden), ElementsAre("secret"));
    // Custom data that cannot be parsed is reported, yet the bundle stays in its group, merely
    // without an order.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Incorrect custom data configuration for bundle broken")));
    ShopManager::SetCatalogItems(catalog);
    EXPECT_EQ(ShopManager::CatalogItemCustomDataById().size(), 1U) << "only items that are no bundles";
}

TEST_F(CatalogueTest, OneItemIsFoundInTheCatalogueAndAFailedReadGivesNothing) {
    // One subject serves all the lookups, so the answers pile up in a single list and their number
    // shows whether a lookup answered at all.
    const Subject<std::optional<CatalogItem>> found;
    std::vector<std::string> answers;
    found.Subscribe([&](const std::optional<CatalogItem>& item) { answers.push_back(item ? item->ItemId : "none"); })
        .Detach();
    BackendClientUtils::GetSpecificCatalogItem("Vehicle:fuel_truck", found);
    BackendClientUtils::GetSpecificCatalogItem("Vehicle:nothing", found);
    RunFrames(3);
    // An id that the catalogue lacks still gets an answer, an empty one.
    EXPECT_THAT(answers, ElementsAre("Vehicle:fuel_truck", "none"));
    LocalService::SetCondition("backend/GetCatalogItems", ServiceCondition::Fail);
    BackendClientUtils::GetSpecificCatalogItem("Vehicle:fuel_truck", found);
    RunFrames(3);
    // A failed read sends nothing, not even an empty item, so the count stays at the two earlier
    // answers.
    EXPECT_EQ(answers.size(), 2U);
    TakeErrors();

    LocalService::SetCondition("backend/GetCatalogItems", ServiceCondition::Ok);
    std::optional<BackendBundles> bundles;
    BackendClientUtils::ListAvailableBundles().Subscribe([&](const BackendBundles& each) { bundles = each; }).Detach();
    RunFrames(3);
    ASSERT_TRUE(bundles);
    EXPECT_FALSE(bundles->HardCurrency.empty()) << "the gem packs that the store sells";
}

TEST_F(CatalogueTest, InventoryChecksAskedForDuringOneCollapseIntoOneMore) {
    BackendShop::ApplyPlayerInventoryItems();
    // The first call started a check; these three all fall within it and leave a single one
    // queued. Four calls thus make two checks, and each takes one frame here.
    for (int each = 0; each < 3; ++each) BackendShop::ApplyPlayerInventoryItems();
    EXPECT_EQ(BackendShop::InventoryStatus(), BackendInventoryStatus::CheckingInventoryWithAnotherCheckQueued);
    RunFrames(1);
    EXPECT_EQ(BackendShop::InventoryStatus(), BackendInventoryStatus::CheckingInventory) << "the one queued";
    RunFrames(1);
    EXPECT_EQ(BackendShop::InventoryStatus(), BackendInventoryStatus::Idle);
}

TEST_F(CatalogueTest, AnItemWithoutTheCustomDataItsGranterNeedsIsReportedAndNotGiven) {
    // The item has a duration but no order, so the lookup in the catalogue succeeds and the
    // missing key is what stops the grant.
    ShopManager::SetCatalogItems({{"SkipTime:skip_1h", "coupon", "", std::nullopt, {}, R"({"duration": "3600"})"}});
    // Taking the errors right after each grant keeps those of one id out of the next expectation.
    const auto errors = [&](const std::string& id) {
        ShopPurchaseGranter::GrantPurchaseItem(id, 1);
        return TakeErrors();
    };
    EXPECT_THAT(errors("SkipTime:skip_1h"), testing::Contains(HasSubstr("is missing custom data key: order")));
    EXPECT_THAT(errors("SkipTime:nowhere"), testing::Contains(HasSubstr("is missing from the backend catalogue")));
    // Here the part before the colon is no known type. Exactly one error is expected, while the
    // two checks above allow others beside theirs.
    EXPECT_THAT(errors("Nothing:at_all"), ElementsAre(HasSubstr("cannot find type in purchase granter dictionary")));
}

TEST_F(CatalogueTest, TheHistoryComesBackFromTheSaveInItsOrder) {
    ShopManager::History().RecordShopEvent(ShopHistoryRecordFactory::CreateFirstTimeViewedEvent("a", 10, 1));
    ShopManager::History().RecordShopEvent(ShopHistoryRecordFactory::CreatePurchaseEvent("b", 20, 2));
    ShopManager::History().RecordShopEvent(ShopHistoryRecordFactory::CreateRotationFirstPurchaseEvent("c", 30, 1));
    // The history is dropped before it is restored, so that the events compared below are the ones
    // read from the save.
    ShopManager::History().Drop();
    RunFrames(2);
    ShopManager::History().Restore(OpenedSave());
    std::vector<std::string> events;
    for (const Ptr<IShopEvent>& event : ShopManager::History().Events()) {
        events.push_back(fmt::format("{} {} {}", event->OfferId, ToString(event->Type()), event->AirportId));
    }
    EXPECT_THAT(events, ElementsAre("a FirstView 1", "b Purchase 2", "c RotationFirstPurchase 1"));
}

// A period holds both its ends; a date is exceeded only by what comes after it.
TEST_F(CatalogueTest, PurchasesFilterByOfferAirportAndDateWithTheirEndsAsSaid) {
    using namespace OfferPurchasedShopEventExtensions;
    // The last purchase differs from the first in the letter case of its offer and in its date,
    // which shows that offers are matched case and all.
    const std::vector<Ptr<IShopEvent>> events = {ShopHistoryRecordFactory::CreatePurchaseEvent("a", 10, 1),
                                                 ShopHistoryRecordFactory::CreatePurchaseEvent("b", 20, 2),
                                                 ShopHistoryRecordFactory::CreatePurchaseEvent("a", 30, 2),
                                                 ShopHistoryRecordFactory::CreatePurchaseEvent("A", 40, 1)};
    // Each event has its own timestamp, so the dates alone tell which events were kept and in what
    // order. The parameter is generic and takes whatever range a filter returns.
    const auto dates = [](auto&& filtered) {
        std::vector<std::int64_t> kept;
        for (const Ptr<IShopEvent>& each : filtered) kept.push_back(each->Timestamp);
        return kept;
    };
    EXPECT_THAT(dates(ByShopOfferId(events, "a")), ElementsAre(10, 30));
    EXPECT_THAT(dates(ByAirport(events, 2)), ElementsAre(20, 30));
    // Split at 20, the two date filters share no event and together cover all four: 20 itself
    // falls to the second.
    EXPECT_THAT(dates(IsDateExceeded(events, 20)), ElementsAre(30, 40));
    EXPECT_THAT(dates(IsDateNotExceeded(events, 20)), ElementsAre(10, 20));
    EXPECT_THAT(dates(InPeriod(events, 20, 30)), ElementsAre(20, 30));
    // Filters can be chained: offer "a" leaves 10 and 30, and of these the one at 10 belongs to
    // airport 1.
    EXPECT_THAT(dates(ByAirport(ByShopOfferId(events, "a"), 1)), ElementsAre(10));
}

}  // namespace
}  // namespace paxhaven
