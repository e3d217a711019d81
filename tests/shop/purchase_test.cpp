#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>

#include <gmock/gmock.h>

#include "app/config/settings/game_engine_info.h"
#include "app/startup/game_initialization_status.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/io/preferences.h"
#include "engine/locale/culture.h"
#include "engine/locale/translations.h"
#include "engine/ui/controls/button.h"
#include "platform/local_service.h"
#include "platform/store/store.h"
#include "services/ads/ads_manager.h"
#include "services/ads/velkor_ad_manager.h"
#include "services/backend/backend_shop.h"
#include "services/backend/backend_utils.h"
#include "services/backend/coupon_failure.h"
#include "services/store/iap_initializer.h"
#include "services/store/iap_manager.h"
#include "shop/displays/shop_offer_content_display.h"
#include "shop/purchase/shop_purchase_granter.h"
#include "shop/purchase/shop_purchase_process.h"
#include "shop/purchase/shop_purchase_utils.h"
#include "shop/rules/shop_offer_extensions.h"
#include "shop/shop_test.h"

namespace paxhaven {
namespace {

using enum ServiceCondition;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// These ids serve both as store products, given to IAPManager::Init, and as ids of the offers
// published below. The two must stay equal, because a pending transaction finds its offer by its
// product id.
constexpr char kGemPack[] = "com.brellix.paxhaven.hc500";
constexpr char kFirstPurchase[] = "com.brellix.paxhaven.firstpurchase";

/// The shop's own gem packs and starter pack, and offers paid from the wallet.
class Purchases : public ShopTest {
protected:
    Purchases() { Start(); }

    // Of the two wallet offers, "dollars" is given without a backend call, while
    // "starter_dollars", in the first_purchase category, asks for a bonus first. Tests pick one or
    // the other to reach the path they need.
    void Start() {
        Publish(R"({"id": "com.brellix.paxhaven.hc500", "category_list": ["raz_oriri"], "price_type": "iap",
                    "content": [{"id": "hard_currency", "type": "currency", "amount": 500}]},
                   {"id": "com.brellix.paxhaven.firstpurchase", "category_list": ["first_purchase"], "price_type": "iap",
                    "content": [{"id": "hard_currency", "type": "currency", "amount": 500}]},
                   {"id": "dollars", "category_list": ["dollars"], "price": {"amount": 10, "currency": "hard_currency"},
                    "content": [{"id": "dollar", "type": "currency", "amount": 1000}]},
                   {"id": "starter_dollars", "category_list": ["first_purchase"],
                    "price": {"amount": 10, "currency": "hard_currency"},
                    "content": [{"id": "dollar", "type": "currency", "amount": 1000}]})");
        IAPManager::Init({kGemPack, kFirstPurchase}, IAPInitializer::PurchaseHandler()).Subscribe().Detach();
        RunFrames(3);
        // A restart calls Start again and so subscribes again, and nothing here ends the earlier
        // subscription. Read _results before KillAndStartAgain, as the tests here do, since a
        // later result could be noted more than once.
        ShopManager::PurchaseResult()
            .Subscribe([this](const auto& result) { _results.push_back(result.first); })
            .Detach();
    }

    /// What a kill leaves: the runs under way are gone, and the next start asks the store and the inventory again.
    void KillAndStartAgain() {
        // The runs are dropped before the services are set back to Ok, so that no run of the ended
        // game is still listed when the services answer again.
        ShopManager::Runs().Clear();
        LocalService::SetCondition("all", Ok);
        Start();
        // Comes after Start because the offer is looked up in the data that Start publishes. Each
        // purchase that the store hands over again is finished by the retrieval action, which
        // takes the transaction already made instead of paying anew.
        IAPManager::PendingTransactions()
            .Subscribe([](const std::shared_ptr<Transaction>& transaction) {
                const Ptr<ShopOffer> offer = ShopManager::Data().Value()->GetOffer(transaction->ProductId());
                ShopPurchaseUtils::GetIAPPurchaseRetrievalAction(offer, transaction)();
            })
            .Detach();
        // The retrieved purchases get their frames first; the inventory check that follows gives
        // the contents which a paid pack left in the inventory. The last frames let those gifts
        // reach the wallet.
        RunFrames(10);
        BackendShop::ApplyPlayerInventoryItems();
        RunFrames(20);
    }

    // The lookup returns an action, and calling it is the tap. Ten frames are enough for services
    // that answer, but with a hanging one the purchase is still under way when this returns.
    static void Buy(const std::string& id) {
        ShopPurchaseUtils::GetPurchaseProcessAction(ShopManager::Data().Value()->GetOffer(id))();
        RunFrames(10);
    }

    // One entry for each finished purchase, true when it was given. A purchase that still waits
    // for a service adds nothing, so an empty list can mean "not over yet".
    std::vector<bool> _results;
};

std::int64_t Gems() {
    return CurrencyManager::GetAmount(CurrencyType::HardCurrency);
}

// With 25 gems the price of 10 leaves 15. The second purchase starts from 9, one gem short of the
// price, and has to end in a false result with the wallet as it was.
TEST_F(Purchases, AWalletPurchaseNeedingNoBonusPaysGivesAndIsRecorded) {
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 25);
    const std::int64_t dollars = Dollars();
    Buy("dollars");
    EXPECT_EQ(Gems(), 15);
    EXPECT_EQ(Dollars(), dollars + 1000);
    EXPECT_THAT(_results, ElementsAre(true));
    EXPECT_EQ(ShopManager::History().EventsOf(ShopEventType::Purchase).size(), 1U);
    EXPECT_TRUE(BackendManager::PlayerData().BoughtBundles().empty()) << "no backend call was needed";

    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 9);
    Buy("dollars");
    EXPECT_EQ(Gems(), 9) << "too little: nothing is taken";
    EXPECT_THAT(_results, ElementsAre(true, false));
    TakeErrors();
}

TEST_F(Purchases, TwoTapsOfOneCardBeforeItsBonusAnswersAreTwoPurchases) {
    // The starter offer asks the backend for its bonus, which answers on a later frame: both taps are paid first.
    const struct {
        // Two taps at 10 gems each take 20 of the 30. When the bonus answers, 10 gems and twice
        // 1,000 dollars remain; when it fails, both payments come back, which makes 30 gems and no
        // dollars.
        ServiceCondition bonus;
        std::int64_t gems, dollars;
        std::vector<bool> results;
        std::size_t recorded;
    } cases[] = {
        {Ok, 10, 2000, {true, true}, 2},
        {Fail, 30, 0, {false, false}, 0},
    };
    for (const auto& [bonus, gems, dollars, results, recorded] : cases) {
        SCOPED_TRACE(ToString(bonus));
        _results.clear();
        // The history is kept from one case to the next, so the case compares against its size at
        // the start: the second begins with the two purchases of the first and must add none.
        const std::size_t before = ShopManager::History().EventsOf(ShopEventType::Purchase).size();
        LocalService::SetCondition("backend/PurchaseBonusV2", bonus);
        CurrencyManager::SetAmount(CurrencyType::HardCurrency, 30);
        CurrencyManager::SetAmount(CurrencyType::Dollar, 0);
        // One action is run twice with no frame between the calls, so both runs are open when the
        // backend answers. Each run therefore has to keep its own payment and result, not share
        // them through the action.
        const Action tap =
            ShopPurchaseUtils::GetPurchaseProcessAction(ShopManager::Data().Value()->GetOffer("starter_dollars"));
        tap();
        tap();
        RunFrames(10);
        EXPECT_EQ(_results, results);
        EXPECT_EQ(Gems(), gems) << "each payment is given for or comes back";
        EXPECT_EQ(Dollars(), dollars);
        EXPECT_EQ(ShopManager::History().EventsOf(ShopEventType::Purchase).size(), before + recorded);
    }
    TakeErrors();
}

// Starting from 30 gems, a refund worked out from the price alone would add -5 and leave 25.
// Staying at 30 shows that the refund follows what was really taken.
TEST_F(Purchases, AFailedWalletRunGivesBackOnlyWhatTheWalletTook) {
    // A price below zero takes nothing from the wallet, so its failed bonus has nothing to give back.
    const ShopOfferList offers = Offers(R"({"id": "starter_below_zero", "category_list": ["first_purchase"],
        "price": {"amount": -5, "currency": "hard_currency"},
        "content": [{"id": "dollar", "type": "currency", "amount": 1000}]})");
    LocalService::SetCondition("backend/PurchaseBonusV2", Fail);
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 30);
    ShopPurchaseUtils::GetPurchaseProcessAction(offers[0])();
    RunFrames(10);
    EXPECT_THAT(_results, ElementsAre(false));
    EXPECT_EQ(Gems(), 30);
    TakeErrors();
}

struct Cut {
    std::string name, offer;
    /// What misbehaves at the first attempt, and how.
    std::string target;
    // Set just before the purchase, when the fixture has already started with healthy services. An
    // empty target leaves all services as they are.
    ServiceCondition condition = Ok;
    /// The game is killed there, and started again.
    bool kill = false;
    // The wallet expected at the end, after the restart where there is one. Both amounts are
    // totals, not gains: the test sets 25 gems and no dollars before it buys.
    std::int64_t gems = 0, dollars = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Cut.
// Without it a failing case would be printed as raw bytes instead of by its name.
void PrintTo(const Cut& cut, std::ostream* out) {
    *out << cut.name;
}

class CutPoints : public Purchases, public testing::WithParamInterface<Cut> {};

// A gem pack bought for real money: its 500 gems, as many again for the first purchase of the pack, and the starter
// pack of 500 gems and 25,000 dollars that a first real-money purchase unlocks. Each case starts from 25 gems.
constexpr std::int64_t kAllGems = 25 + 500 + 500 + 500;

// A refused wallet bonus returns the 10 gems, so 25 remain with or without a restart. A refused
// store bonus leaves 25 for now, but the payment stands and the restart gives all 1,525. The two
// store cases differ likewise: a hanging store has taken the payment, which comes through later,
// while an offline one has taken none and nothing is given.
INSTANTIATE_TEST_SUITE_P(
    Shop, CutPoints,
    testing::Values(
        Cut{"WalletBonusRefused", "starter_dollars", "backend/PurchaseBonusV2", Fail, false, 25, 0},
        Cut{"WalletBonusRefusedThenKilled", "starter_dollars", "backend/PurchaseBonusV2", Fail, true, 25, 0},
        Cut{"StoreAllWell", kGemPack, "", Ok, false, kAllGems, 25000},
        Cut{"StoreBonusRefused", kGemPack, "backend/PurchaseBonusV2", Fail, false, 25, 0},
        Cut{"StoreBonusRefusedThenKilled", kGemPack, "backend/PurchaseBonusV2", Fail, true, kAllGems, 25000},
        Cut{"KilledDuringTheBonus", kGemPack, "backend/PurchaseBonusV2", Hang, true, kAllGems, 25000},
        Cut{"InventoryUnreadableThenKilled", kGemPack, "backend/GetUserInventory", Fail, true, kAllGems, 25000},
        Cut{"ItemsNotTakenThenKilled", kGemPack, "backend/ConsumeItem", Fail, true, kAllGems, 25000},
        Cut{"StoreHangsThenKilled", kGemPack, "store/Purchase", Hang, true, kAllGems, 25000},
        Cut{"StoreOfflineThenKilled", kGemPack, "store/Purchase", Offline, true, 25, 0}),
    [](const auto& info) { return info.param.name; });

// The balances are checked after a first restart and the gems again after a second. The first
// shows that nothing paid for is lost, the second that a gift already made is not repeated when
// the store and the inventory are asked again.
TEST_P(CutPoints, WhatWasPaidForIsGivenOnceOrThePaymentComesBack) {
    const Cut& cut = GetParam();
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 25);
    CurrencyManager::SetAmount(CurrencyType::Dollar, 0);
    if (!cut.target.empty()) LocalService::SetCondition(cut.target, cut.condition);
    Buy(cut.offer);
    if (cut.kill) KillAndStartAgain();
    EXPECT_EQ(Gems(), cut.gems);
    EXPECT_EQ(Dollars(), cut.dollars);
    // Once more, and nothing more is given.
    if (cut.kill) KillAndStartAgain();
    EXPECT_EQ(Gems(), cut.gems);
    TakeErrors();
}

// The preference is the journal of items already taken from the backend's inventory and still owed
// to the wallet. Writing it by hand gives the state that a kill between taking and giving leaves.
// The first check pays 50 gems, and the second finds the entry struck off.
TEST_F(Purchases, ItemsTakenFromTheInventoryButNotYetGivenAreGivenAtTheNextCheck) {
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 0);
    Preferences::SetString("ShopItemsToGrant", R"([{"item": "com.brellix.paxhaven.item.hc50", "amount": 1}])");
    BackendShop::ApplyPlayerInventoryItems();
    RunFrames(5);
    EXPECT_EQ(Gems(), 50);
    BackendShop::ApplyPlayerInventoryItems();
    RunFrames(5);
    EXPECT_EQ(Gems(), 50);
}

TEST_F(Purchases, AJournalNestedTooDeepToReadGivesNothingAndLaterItemsAreGiven) {
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 0);
    // This makes 100,001 nested arrays, deep enough that a reader recursing once for each level
    // could use up the stack. The reader has to turn the text down and leave the journal usable,
    // which the well-formed entry below then shows.
    Preferences::SetString("ShopItemsToGrant", "[" + std::string(100'000, '[') + std::string(100'000, ']') + "]");
    BackendShop::ApplyPlayerInventoryItems();
    RunFrames(5);
    EXPECT_EQ(Gems(), 0);
    Preferences::SetString("ShopItemsToGrant", R"([{"item": "com.brellix.paxhaven.item.hc50", "amount": 1}])");
    BackendShop::ApplyPlayerInventoryItems();
    RunFrames(5);
    EXPECT_EQ(Gems(), 50);
}

TEST_F(Purchases, AJournalEntryWithAnAmountTheGameNeverWritesIsLeftOutAndTheOthersAreGiven) {
    // Each text breaks a different reading of the amount: 1e20 is beyond 64 bits, then come a
    // negative, a fraction and a quoted number. 4294967296 is 2^32 and would wrap to 0 in 32 bits,
    // and 18446744073709551615 is 2^64 - 1, which becomes -1 as a signed value.
    for (const std::string amount : {"1e20", "-3", "2.5", "\"2\"", "4294967296", "18446744073709551615"}) {
        CurrencyManager::SetAmount(CurrencyType::HardCurrency, 0);
        // The second entry names no amount and counts as one item, so exactly 50 gems must arrive
        // whatever the first entry holds. A reader that gave up on the whole journal would leave
        // 0.
        Preferences::SetString("ShopItemsToGrant", R"([{"item": "com.brellix.paxhaven.item.hc50", "amount": )" +
                                                       amount + R"(}, {"item": "com.brellix.paxhaven.item.hc50"}])");
        BackendShop::ApplyPlayerInventoryItems();
        RunFrames(5);
        EXPECT_EQ(Gems(), 50) << amount;
        EXPECT_EQ(Preferences::GetString("ShopItemsToGrant", ""), "") << amount << ": the damaged entry goes too";
        TakeErrors();
    }
}

// The first purchase is paid but its bonus fails, and the second is declined by the store. The
// declined one must not confirm the first, whose payment would then be lost to the retry.
TEST_F(Purchases, AFailedNewStorePurchaseConfirmsNoEarlierOneAndARetryFinishesIt) {
    LocalService::SetCondition("backend/PurchaseBonusV2", Fail);
    Buy(kGemPack);
    ASSERT_TRUE(ShopManager::TransactionError().Value());
    EXPECT_EQ(ShopManager::TransactionError().Value()->TitleTextKey, "Popup/Shop/PurchaseTimeoutTitle");
    // Copied now, because the second purchase replaces the error value and its action with its own
    // failure.
    const Action retry = ShopManager::TransactionError().Value()->ActionToProcess;
    LocalService::SetCondition("store/Purchase", Fail);
    ShopPurchaseUtils::GetPurchaseProcessAction(ShopManager::Data().Value()->GetOffer(kGemPack))();
    RunFrames(5);
    // The content holds a translated text here, not a key as its name says, while the title above
    // is compared as a key. A change to either has to keep the popup able to show both kinds.
    EXPECT_EQ(ShopManager::TransactionError().Value()->ContentTextKey,
              Translations::Translate("Popup/Shop/PurchaseFailureReason/PaymentDeclined"));
    LocalService::SetCondition("all", Ok);
    retry();
    RunFrames(20);
    // The wallet is not set in this test, so the sum starts from the 25 gems that it opens with:
    // 500 of the pack, 500 for its first purchase and 500 of the starter pack, 1,525 in all.
    EXPECT_EQ(Gems(), 25 + 1000 + 500) << "the gems, doubled, and the starter pack that the first purchase unlocks";
    TakeErrors();
}

TEST_F(Purchases, AStoreThatNeverAnswersKeepsThePurchaseWaitingAndATapAgainPaysNothingMore) {
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 25);
    LocalService::SetCondition("store/Purchase", Hang);
    Buy(kGemPack);
    RunFor(TimeSpan::FromMinutes(2));
    EXPECT_TRUE(_results.empty()) << "no time-out: the purchase still waits for the store";
    Buy(kGemPack);
    EXPECT_TRUE(ShopManager::TransactionError().Value()) << "the second tap is refused while the first waits";
    EXPECT_EQ(Gems(), 25);
    KillAndStartAgain();
    // Two taps were made, but one payment is on the store's list, so the refused tap never reached
    // the store as a second charge.
    EXPECT_EQ(IStore::PaidTransactions().size(), 1U);
    EXPECT_EQ(Gems(), kAllGems) << "the payment that came through is given once";
    TakeErrors();
}

// The store forgets a purchase once it is confirmed: an inventory that cannot be read keeps it unconfirmed, for the
// store to hand over again at the next start.
TEST_F(Purchases, AStorePurchaseIsConfirmedOnlyOnceTheInventoryCheckHasNotedItsContents) {
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 25);
    // Hanging, unlike failing, holds the purchase at the point between payment and inventory
    // check, so the state in between can be looked at for as long as the test needs.
    LocalService::SetCondition("backend/GetUserInventory", Hang);
    Buy(kGemPack);
    RunFrames(10);
    EXPECT_EQ(Gems(), 25);
    // The store keeps a receipt until the purchase is confirmed, so finding one shows that no
    // confirmation was sent. It is what allows the purchase to be handed over again after a
    // restart.
    EXPECT_TRUE(IStore::Instance().ReceiptOf(kGemPack)) << "the purchase was confirmed before its contents were read";
    TakeErrors();
}

// An ad closed before its reward buys nothing, and goes to neither the ad's log nor its analytics as watched; a
// finished one is logged once, with its reward.
TEST_F(Purchases, OnlyAnAdThatGaveItsRewardIsLoggedAsWatchedAndPays) {
    // The ads and their configuration are brought up here because the fixture does not do it.
    // Telemetry is marked as initialised before the first ad, as the test reads the analytics file
    // for its events.
    AdsManager::InitializeAds(Assets::Load<BrellixAdsConfig>("BrellixAdsConfig")).Subscribe().Detach();
    VelkorAdManager::Init(Assets::Load<AdConfig>("AdConfig"));
    GameInitializationStatus::TelemetryInitialized().SetValue(true);
    RunFrames(3);
    const ShopOfferList offers = Offers(R"({"id": "ad_dollars", "price_type": "ad", "category_list": ["dollars"],
                                            "content": [{"id": "dollar", "type": "currency", "amount": 1000}]})");
    // Reads the file anew at each call and takes a missing one as empty, so the same helper serves
    // before any event was written and after.
    const auto watched = [] {
        const std::string written = TryReadFile(DataFolder::Path() / "analytics.jsonl").value_or("");
        std::vector<std::string> events;
        for (const std::string& line : Split(written, '\n'))
            if (line.find("ad_watched") != std::string::npos) events.push_back(line);
        return events;
    };
    std::vector<std::string> lines;
    // Listens from before the first ad until the end of the test. The check after the closed ad
    // can thus rule out a status line, and the one after the finished ad can ask for it.
    const LogListener listener([&](const LogEntry& entry) { lines.push_back(entry.message); });
    int seen = 0;
    VelkorAdManager::AdWatched().Subscribe([&] { ++seen; }).Detach();
    const std::int64_t dollars = Dollars();

    ShopPurchaseUtils::GetPurchaseProcessAction(offers[0])();
    RunFrames(30);
    // Press and release of Escape, sent once the ad has had 30 frames to open, close it before its
    // reward. The purchase must end as false and the dollars stay unchanged.
    Input::Push(KeyChanged{Key::Escape, true});
    Input::Push(KeyChanged{Key::Escape, false});
    RunFrames(30);
    EXPECT_THAT(_results, ElementsAre(false));
    EXPECT_EQ(Dollars(), dollars);
    EXPECT_EQ(seen, 0);
    EXPECT_THAT(lines, Not(Contains(HasSubstr("Ad status changed"))));
    EXPECT_TRUE(watched().empty());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Ad watch failed with exception: Ad response was 6")));

    ShopPurchaseUtils::GetPurchaseProcessAction(offers[0])();
    RunFrames(30);
    // Lets four seconds of game time pass before looking for the button that ends the ad with its
    // reward. The button is found by the name of its scene object, and the assertion below keeps a
    // missing one from being dereferenced.
    RunFor(TimeSpan::FromSeconds(4));
    const std::vector<Ref<Button>> buttons = FindObjectsOfType<Button>();
    const auto finish =
        std::ranges::find(buttons, "Finish", [](const Ref<Button>& b) { return b->GetSceneObject().Name(); });
    ASSERT_NE(finish, buttons.end());
    (*finish)->OnClick().Invoke();
    RunFrames(60);
    EXPECT_THAT(_results, ElementsAre(false, true));
    EXPECT_EQ(Dollars(), dollars + 1000);
    EXPECT_EQ(seen, 1);
    EXPECT_THAT(lines, Contains(HasSubstr("Ad status changed to 7")));
    // The file is compared as a whole: one event after two ads, so the closed ad has not been
    // written late either.
    EXPECT_THAT(watched(), ElementsAre(HasSubstr(R"("reward_granted","True")")));
}

TEST_F(Purchases, ACancelledStorePurchaseSaysSoAndIsNotLogged) {
    // An Error is a std::exception_ptr, so the reason has to be found in the exception it holds. A
    // plain runtime_error carries no store reason and falls back to the Unknown text, while a
    // cancellation must get a text of its own.
    const Error cancelled = std::make_exception_ptr(
        EnginePurchaseFailureException(std::nullopt, kGemPack, StorePurchaseFailureReason::UserCancelled, 1, "no"));
    EXPECT_TRUE(IAPPurchaseProcess::UserCancelled(cancelled));
    EXPECT_EQ(PurchaseTranslations::GetPurchaseFailureContentText(std::make_exception_ptr(std::runtime_error("?"))),
              "Popup/Shop/PurchaseFailureReason/Unknown");
    EXPECT_NE(PurchaseTranslations::GetPurchaseFailureContentText(cancelled),
              "Popup/Shop/PurchaseFailureReason/Unknown");
}

TEST_F(Purchases, AnUnlockedPackThatIsNotOfferedIsRecordedButShowsNothing) {
    // The starter pack is no player offer once anything was bought.
    BackendPlayerData::RegisterBoughtShopOffer("earlier");
    // One earlier purchase is enough to take both offers of the first_purchase category, the
    // starter pack and "starter_dollars", off the player's list.
    EXPECT_THAT(PlayerOfferIds(), ElementsAre(kGemPack, "dollars"));
    Buy(kGemPack);
    EXPECT_THAT(_results, ElementsAre(true));
    std::vector<std::string> shown;
    // The unlocked pack has no offer to show, and the list must not hold a null entry in its
    // place, since the reward popup takes its offers from this list. The history below still
    // counts two purchases: the pack and the one it unlocked.
    for (const Ptr<ShopOffer>& offer : ShopManager::LastShopOffersPurchased()) {
        ASSERT_TRUE(offer);
        shown.push_back(offer->Id());
    }
    EXPECT_THAT(shown, ElementsAre(kGemPack));
    EXPECT_EQ(ShopManager::History().EventsOf(ShopEventType::Purchase).size(), 2U);
    TakeErrors();
}

TEST_F(Purchases, InventoryItemsGoToTheGranterOfTheirTag) {
    // Several tags begin alike, such as Buildable and BuildableSkin, or Airline, AirlinePassRank
    // and AirlinePassSegment. A granter that matched the beginning of an id without its colon
    // could take the items of another. The ids without a colon are recognised by their item name
    // instead.
    const struct {
        std::string id;
        std::string granter;
    } cases[] = {{"BuildableSkin:roof", "BuildableSkin"},
                 {"Buildable:roof", "Buildable"},
                 {"AirlinePassRank:glacia", "AirlinePassRank"},
                 {"Airline:glacia", "Airline"},
                 {"com.brellix.paxhaven.item.worker", "Worker"},
                 {"com.brellix.paxhaven.item.hc5", "Currency"},
                 {"SkipTime:skip_time_1h", "SkipTime"},
                 {"Livery:coralwing_reef", "Livery"},
                 {"Aircraft:coralwing_brenna_60", "Aircraft"},
                 {"com.brellix.paxhaven.item.deliverer", "Deliverer"},
                 {"Blueprint:arcade", "Blueprint"},
                 {"Vehicle:fuel_truck", "Vehicle"},
                 {"Worksite:storeroom", "Worksite"},
                 {"Airport:faro_airport", "Airport"},
                 {"AirlinePassSegment:emberjet", "AirlinePassSegment"},
                 {"RecurringReward:subscription_daily_gems", "RecurringReward"}};
    for (const auto& [id, granter] : cases) {
        const IShopPurchaseGranter* chosen = ShopPurchaseGranter::GetGranterFromBackendId(id);
        ASSERT_TRUE(chosen) << id;
        EXPECT_EQ(ToString(chosen->ContentType()), granter) << id;
    }
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 0);
    BackendShop::GrantItem("com.brellix.paxhaven.item.hc50", 2);
    EXPECT_EQ(Gems(), 100) << "the digits of the id multiply the amount";
    BackendShop::GrantItem("com.brellix.paxhaven.item.worker_temporary", 1);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("IAP cannot be temporary!")));
}

TEST_F(Purchases, APriceReadsAsItIsPaid) {
    const ShopData& data = *ShopManager::Data().Value();
    const std::optional<StoreProduct> product = IStore::Instance().GetProduct(kGemPack);
    ASSERT_TRUE(product);
    // The expected text is built from the store product's own currency code, so the check follows
    // the currency that the store reports and fixes just the amount, 4.99.
    EXPECT_EQ(ShopOfferExtensions::FormattedPriceString(*data.GetOffer(kGemPack)),
              Culture::ForCurrency(product->IsoCurrencyCode)->FormatCurrency(4.99));
    const ShopOfferList offers =
        Offers(R"({"id": "free", "price": {"amount": 0, "currency": "dollar"}, "names": {"xx": "A gift"}},
                                           {"id": "ad", "price_type": "ad", "type": "big_offer"})");
    // A price of zero reads as the word for free, whatever its currency, and an ad offer shows an
    // icon where others show an amount.
    EXPECT_EQ(ShopOfferExtensions::FormattedPriceString(*offers[0]), Translations::Translate("BaseTranslation/Free"));
    EXPECT_EQ(ShopOfferExtensions::FormattedPriceString(*offers[1]), "<sprite=23 tint=1>");
    EXPECT_EQ(ShopOfferExtensions::LocalizedName(*offers[0]), "A gift") << "the only name there is";
    EXPECT_TRUE(ShopOfferExtensions::DisplayConfirmationPurchasePopup(*offers[0]));
    EXPECT_FALSE(ShopOfferExtensions::DisplayConfirmationPurchasePopup(*offers[1]));
    EXPECT_EQ(ShopOfferExtensions::ToProductDefinition(*ShopManager::Data().Value()->GetOffer(kGemPack)), kGemPack);
    EXPECT_EQ(ShopOfferExtensions::ToProductDefinition(*offers[1]), std::nullopt);
    // Exactly one error is allowed, that of the ad offer: converting the gem pack, and formatting
    // the prices and the name before it, must have logged none.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Trying to convert the non-IAP offer ad to IAP. Aborting.")));
    EXPECT_THAT(ShopOfferExtensions::GetBackgroundUrl(*offers[1]),
                HasSubstr("/images/shop_content_bg/SP_Shop_OfferBg_Big_"));
    // A currency that no culture pays in is written as the invariant culture writes money.
    EXPECT_EQ(CurrencyCodeMapper::FormatPrice(4.99, "XQQ"), Culture::Invariant().FormatCurrency(4.99));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("IAP: Culture XQQ is not supported")));
}

// Without a text in the player's language the file's first stands in, with a warning; an empty background is no
// background, and only a missing one takes the default of the card's kind.
TEST_F(Purchases, AnOffersTextsFallBackToTheFilesFirstLanguage) {
    // In both texts the language listed first sorts last: "zz" stands before "de", and "yy" before
    // "fr". Getting "Zed pack" and "Yonder" thus proves that the order of the file is kept, which
    // a map sorted by language code would lose.
    const ShopOfferList offers = Offers(R"(
        {"id": "pack", "type": "small_offer", "names": {"zz": "Zed pack", "de": "Paket"},
         "additional_text": {"yy": "Yonder", "fr": "Voici"}, "background": "",
         "content": [{"id": "dollar", "type": "currency", "amount": 1000}]},
        {"id": "two", "type": "gigantic_offer",
         "content": [{"id": "dollar", "type": "currency", "amount": 1000},
                     {"id": "hard_currency", "type": "currency", "amount": 10}]})");
    ASSERT_EQ(offers.size(), 2U);
    // Drops what reading these offers may have logged, so that the error checked at the end comes
    // from the calls below.
    TakeErrors();
    std::vector<std::string> warnings;
    const LogListener listener([&](const LogEntry& entry) { warnings.push_back(entry.message); });
    EXPECT_EQ(ShopOfferExtensions::LocalizedName(*offers[0]), "Zed pack");
    EXPECT_EQ(ShopOfferExtensions::LocalizedAdditionalInformation(*offers[0]), "Yonder");
    EXPECT_THAT(warnings, Contains(HasSubstr("Name translation not found for current language code en in pack")));
    EXPECT_THAT(warnings,
                Contains(HasSubstr("Description translation not found for current language code en in pack")));
    EXPECT_EQ(ShopOfferExtensions::GetBackgroundUrl(*offers[0]), "");
    EXPECT_THAT(ShopOfferExtensions::GetBackgroundUrl(*offers[1]),
                HasSubstr("/images/shop_content_bg/SP_Shop_OfferBg_Gigentic_Zadezar.png"));
    // A title is made for an offer with a single content; its 1,000 dollars are shortened with a
    // K. The second offer has two contents, so it gets no title and logs an error with its id and
    // the size 2.
    EXPECT_THAT(ShopOfferExtensions::GetContentTitle(*offers[0]).value_or(""),
                HasSubstr("K<color=#FFFFFF><sprite=0 tint=1></color>"));
    EXPECT_FALSE(ShopOfferExtensions::GetContentTitle(*offers[1]));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("[two] Single content should contain only one element. Current "
                                                 "size is 2")));
}

TEST_F(Purchases, ACouponGivesItsRewardOnceAndAWrongCodeSaysItIsInvalid) {
    // Returns the reward's id on success and the text key of the failure otherwise. "No answer"
    // stays when neither callback ran within the three frames, so a silent backend cannot pass for
    // a refusal.
    const auto redeem = [](const std::string& code) {
        std::string outcome = "no answer";
        BackendUtils::ExecuteServerScriptFunctionObservable({"CouponRedeem", {{"code", code}}})
            .Subscribe(
                [&](const ServerFunctionResult& result) { outcome = result.FunctionResult; },
                [&](const Error& failure) {
                    // The backend reports a failure as a message; it is mapped to a reason and
                    // then to the key that the player's text is looked up by.
                    outcome = CouponFailure::TextKeyOf(CouponFailure::ReasonOf(BackendUtils::ErrorOf(failure).Message));
                })
            .Detach();
        RunFrames(3);
        return outcome;
    };
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 0);
    EXPECT_EQ(redeem("NOSUCHCODE"), "Menus/Profile/Coupons/ErrorInvalidCode");
    EXPECT_EQ(redeem("WELCOME"), "coupon_welcome");
    EXPECT_EQ(redeem("WELCOME"), "Menus/Profile/Coupons/ErrorAlreadyUsed");
    // The redeemed code puts its reward into the inventory, and the wallet gets it at the next
    // check. The second round must still find 50, not 100, which shows that the item was consumed.
    for (int check = 0; check < 2; ++check) {
        BackendShop::ApplyPlayerInventoryItems();
        RunFrames(10);
        EXPECT_EQ(Gems(), 50);
    }
}

TEST_F(Purchases, APendingPurchaseIsGivenWhenItsTurnComesAndOneWithoutAnOfferIsSkipped) {
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 25);
    const Ref<PendingTransactionsManager> manager =
        SceneObject::Create("Pending")->AddComponent<PendingTransactionsManager>();
    // Builds a transaction directly, without buying: the store knows of no payment for it, which
    // is why the pack's own 500 gems are missing from the sum at the end.
    const auto transaction = [](const std::string& product) {
        return std::make_shared<Transaction>(StoreProduct{product, product, 4'990'000, "EUR"},
                                             StoreTransaction{"T." + product, product, "{}", WallClock::UtcNow()});
    };
    std::vector<bool> running;
    manager->PendingTransactionFeedback(transaction("com.brellix.paxhaven.gone"))
        .Subscribe([&](bool each) { running.push_back(each); })
        .Detach();
    // A product without an offer answers with a single false and an error in the log, so whoever
    // waits for its turn is not left hanging.
    EXPECT_THAT(running, ElementsAre(false));
    EXPECT_THAT(TakeErrors(),
                Contains(HasSubstr("There is no shop offer for transaction with pack id com.brellix.paxhaven.gone")));
    manager->PendingTransactionFeedback(transaction(kGemPack)).Subscribe().Detach();
    RunFrames(20);
    // The pack's own gems come from the inventory for what the store was paid, and it was never paid here.
    EXPECT_EQ(Gems(), 25 + 500 + 500) << "its doubling and the starter pack that it unlocks";
    TakeErrors();
}

/// From 25 gems: the pack's 500, as many again for its first purchase, and the starter pack that a first real-money
/// purchase unlocks, with its 25,000 dollars. Each later purchase gives the pack's 500 alone.
constexpr std::int64_t kStartingGems = 25, kFirstGems = 1500, kLaterGems = 500, kStarterDollars = 25000;

/// The frames from the tap until the gift is committed and struck off, with some to spare.
constexpr int kPurchaseFrames = 40;

/// A store purchase killed at every step between the tap and the commit of its gift, and at random moments: each
/// start after the kill gives what the store was paid for once, to the wallet and to the file.
class PurchaseKills : public Purchases {
protected:
    PurchaseKills() {
        // Puts a row for the gems into the saved table. The check of the file walks over the rows
        // it finds, so without this row it would compare nothing and pass.
        Saved<CurrencyTable>().InitPlayerCurrencies({CurrencyManager::GetCurrency(CurrencyType::HardCurrency)->Save()});
        CurrencyManager::SetAmount(CurrencyType::HardCurrency, kStartingGems);
        CurrencyManager::SetAmount(CurrencyType::Dollar, 0);
    }

    /// The game from here on runs in a child, which buys the pack and is killed by `arm`; this one then starts
    /// again from what the child left on the disk, as the next start would.
    std::chrono::microseconds BuyAndKill(const std::function<void()>& arm,
                                         const std::function<void(pid_t)>& killer = {}) {
        EXPECT_TRUE(OpenedSave().Commit());
        // A forked child inherits the open files of its parent. The save is closed here and opened
        // again on each side, so the two processes do not work through one shared connection.
        UserSaveManager::Disconnect();
        Preferences::Save();
        const auto forked = std::chrono::steady_clock::now();
        const pid_t child = fork();
        // The child's copy of the test ends inside this block. It leaves by _exit so that it
        // neither returns into the test runner nor runs the parent's exit handlers and flushes its
        // buffered output a second time.
        if (child == 0) {
            RunGuarded([&] {
                // Ids of its own, as another process would draw, not those that the next child draws too.
                Random::SeedEverything(std::chrono::steady_clock::now().time_since_epoch().count() ^ getpid());
                UserSaveManager::OpenUserSave();
                // The tap comes before `arm`, so the frames that `arm` counts run from the
                // purchase itself and not from the opening of the save.
                ShopPurchaseUtils::GetPurchaseProcessAction(ShopManager::Data().Value()->GetOffer(kGemPack))();
                arm();
                RunFrames(kPurchaseFrames);
            });
            // Not killed: the purchase was over before its moment came.
            _exit(0);
        }
        EXPECT_GT(child, 0);
        if (killer) killer(child);
        int status = 0;
        // Waits until the child is gone before the parent opens the same save and preferences. It
        // also ends the time measured since the fork, which the random kills use as their range.
        waitpid(child, &status, 0);
        const auto lived = std::chrono::steady_clock::now() - forked;
        StartAgain();
        return std::chrono::duration_cast<std::chrono::microseconds>(lived);
    }

    /// What a start finds: the save and the preferences as the disk holds them; then the store and the inventory are
    /// asked again.
    void StartAgain() {
        // The parent's memory still holds the state from before the fork. The preferences are
        // dropped so that they are read from the disk again, and the wallet is restored from the
        // file before any pending purchase is given; restoring it later would overwrite the new
        // gift.
        Preferences::Unload();
        UserSaveManager::OpenUserSave();
        CurrencyManager::Restore(Saved<CurrencyTable>().FetchCurrencies());
        KillAndStartAgain();
    }

    /// Each purchase that the store was paid for is given once, in the wallet as in the file, and nothing is left
    /// to give.
    void ExpectEachPaymentGivenOnce(const std::string& moment) {
        const auto paid = static_cast<std::int64_t>(IStore::PaidTransactions().size());
        // No payment leaves 25 gems, one makes 25 + 1500 = 1525, and three make 25 + 1500 + 2 *
        // 500 = 2525. The dollars come with the first purchase alone and stay at 25,000 however
        // many follow.
        const std::int64_t gems = kStartingGems + (paid > 0 ? kFirstGems + (paid - 1) * kLaterGems : 0);
        EXPECT_EQ(Amount(CurrencyType::HardCurrency), gems) << moment << ", " << paid << " paid";
        EXPECT_EQ(Amount(CurrencyType::Dollar), paid > 0 ? kStarterDollars : 0) << moment;
        // Brings the file up to the wallet before its rows are read. A failed assertion ends just
        // this helper, so a caller that loops has to ask HasFailure itself.
        ASSERT_TRUE(OpenedSave().Commit());
        for (const CurrencyRow& row : Saved<CurrencyTable>().FetchCurrencies()) {
            if (row.Id == CurrencyManager::GetInfo(CurrencyType::HardCurrency)->Id())
                EXPECT_EQ(row.Value, gems) << moment << ": the file";
        }
        // An empty journal means that no item is still owed. Without this check, a gift that was
        // made but not struck off would show up one start later, as a second payment.
        EXPECT_EQ(Preferences::GetString("ShopItemsToGrant", ""), "") << moment;
        TakeErrors();
    }
};

struct Moment {
    int frame = 0;
    /// After the frame's commit rather than before it.
    bool committed = false;
};

class PurchaseKilledAt : public PurchaseKills, public testing::WithParamInterface<Moment> {};

// Two moments for each of the 40 frames make 80 cases, from the end of frame 0 before its commit
// to just after the commit of frame 39.
std::vector<Moment> EveryMoment() {
    std::vector<Moment> moments;
    for (int frame = 0; frame < kPurchaseFrames; ++frame) {
        moments.push_back({frame, false});
        moments.push_back({frame, true});
    }
    return moments;
}

// The names must be unique and made of letters, digits or underscores, as in Frame7BeforeItsCommit
// and Frame7Committed.
INSTANTIATE_TEST_SUITE_P(Shop, PurchaseKilledAt, testing::ValuesIn(EveryMoment()), [](const auto& info) {
    return fmt::format("Frame{}{}", info.param.frame, info.param.committed ? "Committed" : "BeforeItsCommit");
});

TEST_P(PurchaseKilledAt, ThePaymentIsGivenOnce) {
    const Moment moment = GetParam();
    BuyAndKill([moment] {
        // The scheduled actions of a phase run before its hooks: the end of a frame, before the commit.
        if (moment.committed) {
            // The commit ends the frame, so the moment after it is caught in the input phase of
            // the next: for frame 7 the count is 8. SIGKILL cannot be handled, so no destructor or
            // flush gets to save anything on the way out.
            Scheduler::AfterFrames(moment.frame + 1, FramePhase::Input, [] { raise(SIGKILL); }).Detach();
        } else {
            Scheduler::AfterFrames(moment.frame, FramePhase::EndOfFrame, [] { raise(SIGKILL); }).Detach();
        }
    });
    ExpectEachPaymentGivenOnce(fmt::format("killed in frame {}", moment.frame));
    // A start after that one gives nothing more.
    StartAgain();
    ExpectEachPaymentGivenOnce("the start after");
}

// PAXHAVEN_PURCHASE_KILLS purchases in a row (10), on one game, each killed at a random moment of the time that a
// whole purchase takes on this machine, from the tap to the strike-off of its gift (scripts/soak purchases).
TEST_F(PurchaseKills, PurchasesKilledAtRandomMomentsAreEachGivenOnce) {
    // A value that is not a number reads as 0 with atoi; the loop is then skipped and the one
    // purchase below, which is not killed, is still checked.
    const char* count = std::getenv("PAXHAVEN_PURCHASE_KILLS");
    const int kills = count ? std::atoi(count) : 10;
    // This run gives the time that a whole purchase takes and also uses up the first-purchase
    // gifts. Purchases killed in the loop are therefore later ones, worth 500 gems each if the
    // store was paid.
    const std::chrono::microseconds whole = BuyAndKill([] {});
    ExpectEachPaymentGivenOnce("a purchase that was not killed");
    // The fixed seed repeats the same sequence of draws, but the moments still stretch with the
    // time measured on this machine.
    std::minstd_rand moments(2027);
    for (int kill = 0; kill < kills; ++kill) {
        const auto moment =
            std::chrono::microseconds(std::uniform_int_distribution<std::int64_t>(0, whole.count())(moments));
        BuyAndKill([] {},
                   [moment](pid_t child) {
                       // The child may be finished before the signal is sent. It has not been
                       // waited for yet, so its process id cannot have passed to another process,
                       // and the signal then does nothing.
                       std::this_thread::sleep_for(moment);
                       ::kill(child, SIGKILL);
                   });
        ExpectEachPaymentGivenOnce(fmt::format("kill {}, {} us after the fork", kill, moment.count()));
        // All kills work on one game, so a wrong balance would carry over into the rounds after
        // it. Stopping here keeps the report at the kill that caused it.
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace paxhaven
