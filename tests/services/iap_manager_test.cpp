/*
 * Runs the store layer against the local store: starting it, buying, pending and confirmed
 * purchases, subscriptions, log lines and the commands that print receipts. A test starts the
 * store with Init, buys with Buy or IAPManager, and runs frames so that the answers can arrive.
 * LocalService conditions make single store operations fail or hang, and Restart followed by a new
 * services object and Init plays the next launch of the game. Manager, initializer and logging
 * level are reached through static calls, so a test that changes them has to put them back.
 */
#include <gmock/gmock.h>

#include <memory>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/scene/engine.h"
#include "platform/local_service.h"
#include "services/store/iap_initializer.h"
#include "services/store/iap_manager.h"
#include "services/store/store_commands.h"
#include "support/engine_test.h"
#include "ui/framework/navigation/relayn.h"

namespace paxhaven {

namespace {

using enum ServiceCondition;
using testing::ElementsAre;
using testing::HasSubstr;

// Sold as a consumable, so asking for its subscription gives none.
constexpr char kGems[] = "com.brellix.paxhaven.hc500";
constexpr char kBuilders[] = "com.brellix.paxhaven.builders";
/// Sold four weeks at a time, the first four weeks at 0.99 instead of 4.99.
constexpr char kDollars[] = "com.brellix.paxhaven.dollarsmonth";

/// The store layer over the local store, with the handler that keeps every purchase open until it is confirmed.
class StoreLayer : public EngineTest {
protected:
    // The services object has to exist before Init, which is why tests create it again after each
    // Restart.
    StoreLayer() { Instantiate(Assets::Load<SceneObject>("services/services")); }

    /// What the start ended with: "ok", or the failure's reason.
    std::string Init(std::shared_ptr<PurchaseHandler> handler = IAPInitializer::PurchaseHandler(),
                     TimeSpan wait = TimeSpan::FromSeconds(1)) {
        // A start that still runs answers after this call: it writes where the call no longer reads.
        const auto outcome = std::make_shared<std::string>("no answer");
        IAPManager::Init({kGems, kBuilders, kDollars}, std::move(handler))
            .Subscribe([outcome](const Unit&) { *outcome = "ok"; },
                       [outcome](const Error& failure) {
                           // The failure arrives as a stored exception. Throwing it again is the
                           // way to get its type back, and with it the reason.
                           try {
                               std::rethrow_exception(failure);
                           } catch (const PluginInitializationFailedException& refused) {
                               *outcome = ToString(refused.Reason);
                           } catch (...) {
                               *outcome = MessageOf(failure);
                           }
                       })
            .Detach();
        // The start answers only while the engine runs. If the wait is too short, the result stays
        // "no answer", which tests use to show that an attempt is still under way.
        RunFor(wait);
        return *outcome;
    }

    /// What a purchase ended with: the product bought, or the failure's reason.
    static Subscription Buy(const std::string& id, std::string& outcome) {
        // The text is written by reference whenever the answer comes, so the caller's string has
        // to outlive the purchase. The subscription is handed back so that the caller can detach
        // it, keep it or drop it.
        outcome = "no answer";
        return IAPManager::StartPurchase(id).Subscribe(
            [&outcome](const Purchase& purchase) { outcome = purchase.Transaction->ProductId(); },
            [&outcome](const Error& failure) {
                // Two exception types carry a reason of their own, one for a purchase that could
                // not start and one for a failure in the store. Both become plain text, so that
                // tests compare a single string; anything else gives its message.
                try {
                    std::rethrow_exception(failure);
                } catch (const StartingPurchaseFailureException& start) {
                    outcome = ToString(start.PurchaseFailureReason);
                } catch (const EnginePurchaseFailureException& store) {
                    outcome = ToString(store.PurchaseFailureReason);
                } catch (...) {
                    outcome = MessageOf(failure);
                }
            });
    }

    // Product ids in the order the handler holds them, which the checks with several products rely
    // on.
    static std::vector<std::string> Pending() {
        std::vector<std::string> ids;
        for (const auto& each : PurchaseManager::Instance().GetPendingTransactionHandler().PendingTransactions()) {
            ids.push_back(each->ProductId());
        }
        return ids;
    }

    /// The store layer's lines, at its most detailed level.
    static std::vector<std::string> Lines(const std::function<void()>& work) {
        // Collects the lines written while the work runs, without their five-character prefix.
        // Afterwards the level is set to ERROR, whatever it was before.
        std::vector<std::string> lines;
        const LogListener listener([&](const LogEntry& entry) {
            if (entry.message.starts_with("IAP: ")) lines.push_back(entry.message.substr(5));
        });
        IAPManager::Configuration().LoggingLevel = LoggingLevel::VERBOSE;
        work();
        IAPManager::Configuration().LoggingLevel = LoggingLevel::ERROR;
        return lines;
    }
};

// An attempt that hangs is given up after 18 seconds, and three are made: the timeout is reported
// after 54 seconds, one second before this wait of 55 ends.
TEST_F(StoreLayer, AStartEndsAfterThreeAttemptsOrOneWithoutAnAccount) {
    const struct {
        ServiceCondition condition;
        std::string outcome;
        int seconds;
    } cases[] = {{Ok, "ok", 1}, {Fail, "PurchasingUnavailable", 1}, {Hang, "Timeout", 3 * 18 + 1}};
    for (const auto& [condition, outcome, seconds] : cases) {
        LocalService::SetCondition("store/Initialize", condition);
        EXPECT_EQ(Init(IAPInitializer::PurchaseHandler(), TimeSpan::FromSeconds(seconds)), outcome)
            << ToString(condition);
        // A failed start also takes back the success of the start before it.
        EXPECT_EQ(IAPManager::IsInitialized().Value(), outcome == "ok");
    }
    LocalService::SetCondition("store/Initialize", Ok);
    std::string empty;
    IAPManager::Init({}).Subscribe([&](const Unit&) { empty = "ok"; }).Detach();
    RunFrames(3);
    EXPECT_EQ(empty, "ok") << "a shop without real-money offers starts the store with an empty catalogue";
    LocalService::SetCondition("store/Initialize", Hang);
    // After 37 seconds two attempts of 18 seconds are over and the third is in progress, so there
    // is no outcome yet.
    EXPECT_EQ(Init(IAPInitializer::PurchaseHandler(), TimeSpan::FromSeconds(2 * 18 + 1)), "no answer")
        << "a third attempt still runs";
    TakeErrors();

    // The billing service is out of reach while the store starts: no retry helps, now or at the next start.
    LocalService::SetCondition("store/Initialize", Hang);
    std::string outcome = "no answer";
    IAPManager::Refresh().Subscribe([](const Unit&) {}, [&](const Error&) { outcome = "failed"; }).Detach();
    RunFrames(2);
    // The store hangs, so the failure two frames later comes from this call and not from a
    // timeout.
    StoreListener::Instance().OnBillingServiceDisconnected();
    RunFrames(2);
    EXPECT_EQ(outcome, "failed");
    LocalService::SetCondition("store/Initialize", Ok);
    // The store would answer again, but the lost billing service is remembered and the start is
    // refused within a tenth of a second, without further attempts.
    EXPECT_EQ(Init(IAPInitializer::PurchaseHandler(), TimeSpan::FromSeconds(0.1)), "NoGooglePlayAccount");
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("retrying is useless")));
    // The flag belongs to a shared initializer and would make every later start fail.
    StoreInitializer::Instance().NoGooglePlayAccountDuringInitialization() = false;
}

TEST_F(StoreLayer, APurchaseIsRefusedAtItsStartOrByTheStoreAndOneRunsPerProduct) {
    std::string first, second;
    // No frames run before the check: a purchase before the start is refused at once, as is one of
    // an unknown product.
    Buy(kGems, first).Detach();
    EXPECT_EQ(first, "PluginNotInit");
    ASSERT_EQ(Init(), "ok");
    Buy("not.sold", first).Detach();
    EXPECT_EQ(first, "UnknownProductId");

    // Kept in a variable so that the first purchase is still running and listened to when the
    // second is tried.
    Subscription running = Buy(kGems, first);
    Buy(kGems, second).Detach();
    EXPECT_EQ(second, "PurchaseAlreadyInProgress");
    RunFrames(3);
    EXPECT_EQ(first, kGems) << "the first purchase went on";
    // A purchase that someone waits for goes to its subscriber and is not put on the pending list,
    // even though nothing has confirmed it here.
    EXPECT_TRUE(Pending().empty());

    LocalService::SetCondition("store/Purchase", Fail);
    Buy(kBuilders, first).Detach();
    RunFrames(3);
    EXPECT_EQ(first, "PaymentDeclined");
    // The second try has to reach the store again. Had the first one stayed registered, the answer
    // would be PurchaseAlreadyInProgress.
    Buy(kBuilders, first).Detach();
    RunFrames(3);
    EXPECT_EQ(first, "PaymentDeclined") << "a refusal leaves no purchase in progress";
    TakeErrors();
}

TEST_F(StoreLayer, APurchaseNobodyWaitsForIsPendingAndComesAgainUntilItIsConfirmed) {
    ASSERT_EQ(Init(), "ok");
    std::string outcome;
    // Giving up the subscription stops the listening but not the purchase: the outcome stays
    // unwritten, and the store's answer ends up on the pending list.
    Buy(kGems, outcome).Dispose();
    RunFrames(3);
    EXPECT_EQ(outcome, "no answer");
    EXPECT_THAT(Pending(), ElementsAre(kGems)) << "the player left, the store went on";

    std::vector<std::string> seen;
    // Whoever subscribes late is given the transactions already held, so no purchase is missed by
    // asking after the start.
    IAPManager::PendingTransactions()
        .Subscribe([&](const std::shared_ptr<Transaction>& each) { seen.push_back(each->TransactionId); })
        .Detach();
    ASSERT_EQ(seen.size(), 1U) << "those held come first";

    // Each start hands it over again, once, since the handler answered that it is still pending.
    for (int start = 0; start < 2; ++start) {
        Restart();
        Instantiate(Assets::Load<SceneObject>("services/services"));
        ASSERT_EQ(Init(), "ok");
        EXPECT_THAT(Pending(), ElementsAre(kGems));
    }
    const std::shared_ptr<Transaction> transaction =
        PurchaseManager::Instance().GetPendingTransactionHandler().PendingTransactions()[0];
    // It is the same transaction after two restarts, not a new one for each start, so its id can
    // be used to recognise it.
    EXPECT_EQ(transaction->TransactionId, seen[0]);
    EXPECT_DOUBLE_EQ(transaction->Price, 4.99);
    // Confirming takes it off the list now, and the restart that follows shows that the store has
    // let go of it too.
    IAPManager::ConfirmPendingPurchase(*transaction);
    EXPECT_TRUE(Pending().empty());
    Restart();
    Instantiate(Assets::Load<SceneObject>("services/services"));
    ASSERT_EQ(Init(), "ok");
    EXPECT_TRUE(Pending().empty()) << "confirmed, it is not handed over again";

    // Without the game's handler, a purchase waited for is completed at once.
    ASSERT_EQ(Init(nullptr), "ok");
    // The purchase is not confirmed by hand. The start after the restart has the handler again and
    // finds nothing, so the store had already closed it.
    Buy(kBuilders, outcome).Detach();
    RunFrames(3);
    EXPECT_EQ(outcome, kBuilders);
    Restart();
    Instantiate(Assets::Load<SceneObject>("services/services"));
    ASSERT_EQ(Init(), "ok");
    EXPECT_TRUE(Pending().empty());
}

TEST_F(StoreLayer, LinesAreWrittenUpToTheConfiguredLevel) {
    // A line is written when its severity reaches the configured level; OFF stops even fatal ones.
    const struct {
        LoggingLevel configured, message;
        bool written;
    } cases[] = {{LoggingLevel::ERROR, LoggingLevel::ERROR, true},
                 {LoggingLevel::ERROR, LoggingLevel::INFO, false},
                 {LoggingLevel::VERBOSE, LoggingLevel::INFO, true},
                 {LoggingLevel::OFF, LoggingLevel::FATAL, false}};
    for (const auto& [configured, message, written] : cases) {
        EXPECT_EQ(LogUtils::ShouldLog(configured, message), written) << ToString(configured) << ToString(message);
    }
    ASSERT_EQ(Init(), "ok");
    LocalService::SetCondition("store/Purchase", Fail);
    std::string outcome;
    Buy(kGems, outcome).Detach();
    RunFrames(3);
    // The refusal is an error and therefore shows at the default level, with product and reason.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("IAP: PurchaseFailureException : Purchase\n- Product: " +
                                                    std::string(kGems) + " \n- Error: PaymentDeclined")));
    // A cancellation is information, below the default level.
    PurchaseManager::Instance().OnPurchaseFailed(std::nullopt, kGems, StorePurchaseFailureReason::UserCancelled, "");
    // The first cancellation came with no purchase running, the second comes with one. No frames
    // run in between, so the store, still set to Fail, has not yet added an error of its own.
    IAPManager::StartPurchase(kGems).Subscribe([](const Purchase&) {}, [](const Error&) {}).Detach();
    PurchaseManager::Instance().OnPurchaseFailed(std::nullopt, kGems, StorePurchaseFailureReason::UserCancelled, "");
    EXPECT_TRUE(TakeErrors().empty());
}

// The exceptions are passed straight to the logging method, so no store has to be started. Only
// two of the four reasons leave an analytics event.
TEST_F(StoreLayer, AFailedStartIsCountedOnlyForAMissingAccountOrAnUnknownApp) {
    const struct {
        InitializationFailureReason reason;
        std::string counted;
    } cases[] = {{InitializationFailureReason::Timeout, ""},
                 {InitializationFailureReason::NoGooglePlayAccount, "no_google_play_account"},
                 {InitializationFailureReason::AppNotKnown, "app_not_known"},
                 {InitializationFailureReason::PurchasingUnavailable, ""}};
    const auto written = [] { return TryReadFile(DataFolder::Path() / "analytics.jsonl").value_or(""); };
    for (const auto& [reason, counted] : cases) {
        // The file grows through all cases, so each case looks only at what was added after this
        // length.
        const std::size_t before = written().size();
        IAPInitializer::LogIAPStoreInitializationError(
            PluginInitializationFailedException(InitializationPhase::Initialization, reason, ""));
        // The event is given two frames to reach the file.
        RunFrames(2);
        const std::string added = written().substr(before);
        if (counted.empty()) {
            EXPECT_THAT(added, testing::Not(HasSubstr("iap_store_initialization_failed"))) << ToString(reason);
        } else {
            EXPECT_THAT(added, HasSubstr(R"(["iap_store_initialization_failure_reason",")" + counted + R"("])"));
        }
    }
    // The store's own reason has to map to the one counted above, or an unknown app would never be
    // recognised.
    EXPECT_EQ(InitializationFailure::Convert(StoreInitializationFailureReason::AppNotKnown),
              InitializationFailureReason::AppNotKnown);
}

TEST_F(StoreLayer, TheReceiptCommandWritesOnlyAtTheMostDetailedLevel) {
    const Ref<Command> command = Assets::Load<Command>("devtools/terminal_commands/receipt_hc500");
    ASSERT_TRUE(command);
    EXPECT_EQ(command->Help(), "Log the receipt of the product: com.brellix.paxhaven.hc500");
    std::vector<std::string> lines;
    // Listens by hand because Lines raises the level itself, and the first run has to stay at the
    // default one.
    const LogListener listener([&](const LogEntry& entry) {
        if (entry.message.starts_with("IAP: ")) lines.push_back(entry.message);
    });
    ASSERT_EQ(Init(), "ok");
    command->Process({});
    EXPECT_TRUE(lines.empty()) << "nothing at the default level";

    IAPManager::Configuration().LoggingLevel = LoggingLevel::VERBOSE;
    command->Process({});
    EXPECT_THAT(lines, ElementsAre("IAP: No receipt found for com.brellix.paxhaven.hc500"));
    std::string outcome;
    Buy(kGems, outcome).Detach();
    RunFrames(3);
    // The purchase writes lines of its own at this level; they are dropped so that only the
    // command's line is counted.
    lines.clear();
    command->Process({});
    // Reset before the assertion, which leaves the test when it fails and would otherwise keep the
    // shared level raised.
    IAPManager::Configuration().LoggingLevel = LoggingLevel::ERROR;
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_THAT(lines[0], HasSubstr(R"("Store":"local")"));
}

// A subscription keeps its receipt once confirmed, as long as it is the product's; each purchase adds a period after
// the last, and only the first is paid at the introductory price.
TEST_F(StoreLayer, ASubscriptionIsPaidAtItsIntroductoryPriceOnceAndEachPurchaseAddsAPeriod) {
    ASSERT_EQ(Init(), "ok");
    EXPECT_FALSE(IAPManager::GetSubscription(kGems)) << "sold as a consumable";
    const std::shared_ptr<store::Subscription> subscription = IAPManager::GetSubscription(kDollars);
    ASSERT_TRUE(subscription);
    EXPECT_FALSE(IAPManager::GetSubscriptionInfo(*subscription)) << "never bought";
    EXPECT_THAT(Lines([&] { SubscriptionHandler::Instance().GetPurchasedPriceForSubscription(*subscription); }),
                ElementsAre("Tried to retrieve a purchased price for an non purchased item Four weeks of dollars"));
    // The introductory price comes from the product and is known before any purchase.
    EXPECT_EQ(subscription->GetIntroductoryPrice(), 0.99);

    std::vector<std::shared_ptr<Transaction>> bought;
    // Buys and confirms in one go, so that the next purchase starts with none left open. The
    // transactions are kept to compare their prices and dates.
    const auto buy = [&] {
        IAPManager::StartPurchase(kDollars)
            .Subscribe([&](const Purchase& purchase) { bought.push_back(purchase.Transaction); })
            .Detach();
        RunFrames(3);
        ASSERT_FALSE(bought.empty());
        IAPManager::ConfirmPendingPurchase(*bought.back());
    };
    buy();
    EXPECT_DOUBLE_EQ(bought[0]->Price, 0.99) << "what the player paid, for the revenue it reports";
    std::optional<StoreSubscriptionInfo> info = IAPManager::GetSubscriptionInfo(*subscription);
    ASSERT_TRUE(info) << "confirmed, it keeps its receipt";
    EXPECT_EQ(info->IntroductoryPricePeriod, StoreAnswer::True);
    EXPECT_EQ(info->Subscribed, StoreAnswer::True);
    // One period is four weeks, 28 days from the purchase.
    EXPECT_EQ(info->ExpireDate - bought[0]->Receipt.PurchaseDate, TimeSpan::FromDays(28));

    buy();
    ASSERT_EQ(bought.size(), 2U);
    EXPECT_DOUBLE_EQ(bought[1]->Price, 4.99);
    // The info is asked for again, since the one read before the second purchase describes the
    // first period.
    info = IAPManager::GetSubscriptionInfo(*subscription);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->IntroductoryPricePeriod, StoreAnswer::False);
    // Still measured from the first purchase: 28 + 28 = 56 days. The second period is added to the
    // end of the first and does not start on the day it was bought.
    EXPECT_EQ(info->ExpireDate - bought[0]->Receipt.PurchaseDate, TimeSpan::FromDays(56)) << "after the first period";
    // The clock is fixed at the present unless a test clock already runs, so that it can be moved
    // forward.
    if (!WallClock::IsSimulated()) WallClock::Simulate(WallClock::UtcNow());
    // 57 days is one day beyond the 56 that were paid for.
    WallClock::Advance(TimeSpan::FromDays(57));
    EXPECT_EQ(IAPManager::GetSubscriptionInfo(*subscription)->Expired, StoreAnswer::True);
}

// The introductory price as the store's product details give it, or none, each failure with its warning.
TEST_F(StoreLayer, TheIntroductoryPriceIsReadFromTheProductsDetails) {
    // The amount is given in millionths, so 1500000 is 1.5. A decimal comma is not accepted and
    // gives a warning instead of a wrong price. Details that cannot be read at all give no price
    // and a warning of another kind.
    const struct {
        std::string metadata;
        std::optional<double> price;
        std::string warning;
    } cases[] = {{R"({"introductoryPriceAmountMicros": "1500000"})", 1.5, ""},
                 {R"({"introductoryPriceAmountMicros": ""})", std::nullopt, ""},
                 {R"({"price": "4.99"})", std::nullopt, ""},
                 {R"({"introductoryPriceAmountMicros": "1,5"})", std::nullopt,
                  "Cannot parse the skuDetails.introductoryPriceAmountMicros (value=1,5)"},
                 {"", std::nullopt, "GetGoogleProductMetadata() return null for product Monthly"},
                 {"not json", std::nullopt, "No metadata found"}};
    for (const auto& [metadata, price, warning] : cases) {
        // Built by hand with its product, so the details can be varied without a store.
        store::Subscription subscription("monthly");
        subscription.SetProduct(
            {.Id = "monthly", .Title = "Monthly", .Type = StoreProductType::Subscription, .Metadata = metadata});
        std::optional<double> read;
        // Collected at the most detailed level, because warnings and the dump of the details would
        // not appear at the default one.
        const std::vector<std::string> lines = Lines([&] { read = subscription.GetIntroductoryPrice(); });
        EXPECT_EQ(read, price) << metadata;
        if (!warning.empty()) EXPECT_THAT(lines, testing::Contains(warning)) << metadata;
        // Whenever a price was read, the product details are also written out for debugging.
        if (price) EXPECT_THAT(lines, testing::Contains(HasSubstr("DEBUG SKU DETAILS\nprice : "))) << metadata;
    }
}

// A failure for no known reason, of a subscription that has its receipt, is a purchase all the same; any other
// product that fails so is not bought now, and its payment comes at the next start, pending.
TEST_F(StoreLayer, AnUnknownFailureWithAReceiptIsAPurchaseOnlyForASubscription) {
    ASSERT_EQ(Init(), "ok");
    // The purchase itself goes through and only the answer about it is lost, so a receipt exists
    // although a failure is reported.
    LocalService::SetCondition("store/PurchaseAnswer", Fail);
    std::string outcome;
    Buy(kDollars, outcome).Detach();
    RunFrames(3);
    // The buyer sees a normal success; the odd circumstances show only in the error line checked
    // next.
    EXPECT_EQ(outcome, kDollars);
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(HasSubstr("Purchase failed for Unknown reason, considered successful because it has a receipt."
                              "\n receiptValid = True\n errorCode = 8\n failureDescription = The answer was lost")));

    Buy(kGems, outcome).Detach();
    RunFrames(3);
    // A consumable is reported as failed in the same situation, even though it has been paid for.
    EXPECT_EQ(outcome, "Unknown");
    TakeErrors();
    LocalService::SetCondition("store/PurchaseAnswer", Ok);
    // The next start hands over what was paid but never confirmed. That includes the subscription,
    // since being reported as bought does not confirm it.
    Restart();
    Instantiate(Assets::Load<SceneObject>("services/services"));
    ASSERT_EQ(Init(), "ok");
    EXPECT_THAT(Pending(), ElementsAre(kDollars, kGems)) << "both were paid; the game confirms what it gives";
}

TEST_F(StoreLayer, TheSubscriptionCommandWritesWhatTheReceiptSays) {
    const Ref<Command> command = Assets::Load<Command>("devtools/terminal_commands/subscription_dollars");
    ASSERT_TRUE(command);
    EXPECT_EQ(command->Help(), "Log the subscription info of the product: com.brellix.paxhaven.dollarsmonth");
    ASSERT_EQ(Init(), "ok");
    // Before any purchase there is no receipt to read, and the command says so in one line instead
    // of failing.
    EXPECT_THAT(
        Lines([&] { command->Process({}); }),
        ElementsAre("Could not get any subscription info from subscription with sku: " + std::string(kDollars)));
    std::string outcome;
    Buy(kDollars, outcome).Detach();
    RunFrames(3);
    const std::vector<std::string> lines = Lines([&] { command->Process({}); });
    // The checks below go by position, so a line added or moved in the command's output shifts the
    // indexes. The count is asserted first, since a shorter list would be read past its end.
    ASSERT_EQ(lines.size(), 18U);
    EXPECT_EQ(lines[0], "product id is: " + std::string(kDollars));
    EXPECT_EQ(lines[3], "is subscribed? True");
    EXPECT_EQ(lines[12], "is this product in introductory price period? True");
    EXPECT_EQ(lines[13], "the product introductory localized price is: 0.99");
    EXPECT_EQ(lines[15], "the number of product introductory price period cycles is: 1");
    // The raw details give the price in millionths: 990000 is the 0.99 printed above.
    EXPECT_THAT(lines[16], HasSubstr(R"("introductoryPriceAmountMicros":"990000")"));
    command->Process({});
    EXPECT_TRUE(TakeErrors().empty()) << "nothing at the default level";
}

}  // namespace
}  // namespace paxhaven
