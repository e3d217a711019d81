// A store purchase killed at every step between the tap and the commit of its gift, and at random moments: each
// start after the kill gives what the store was paid for once, to the wallet and to the file.

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <random>
#include <set>
#include <thread>

#include "engine/core/scheduler.h"
#include "engine/io/preferences.h"
#include "platform/local_service.h"
#include "platform/store/store.h"
#include "services/backend/backend_shop.h"
#include "services/store/iap_initializer.h"
#include "services/store/iap_manager.h"
#include "shop/purchase/shop_purchase_utils.h"
#include "shop/shop_test.h"

namespace paxhaven {
namespace {

constexpr char kGemPack[] = "com.brellix.paxhaven.hc500";
constexpr char kFirstPurchase[] = "com.brellix.paxhaven.firstpurchase";
/// From 25 gems: the pack's 500, as many again for its first purchase, and the starter pack that a first real-money
/// purchase unlocks, with its 25,000 dollars. Each later purchase gives the pack's 500 alone.
constexpr std::int64_t kStartingGems = 25, kFirstGems = 1500, kLaterGems = 500, kStarterDollars = 25000;

/// The frames from the tap until the gift is committed and struck off, with some to spare.
constexpr int kPurchaseFrames = 40;

class PurchaseKills : public ShopTest {
protected:
    PurchaseKills() {
        Saved<CurrencyTable>().InitPlayerCurrencies({CurrencyManager::GetCurrency(CurrencyType::HardCurrency)->Save()});
        CurrencyManager::SetAmount(CurrencyType::HardCurrency, kStartingGems);
        CurrencyManager::SetAmount(CurrencyType::Dollar, 0);
        Start();
    }

    static void Start() {
        Publish(R"({"id": "com.brellix.paxhaven.hc500", "category_list": ["raz_oriri"], "price_type": "iap",
                    "content": [{"id": "hard_currency", "type": "currency", "amount": 500}]},
                   {"id": "com.brellix.paxhaven.firstpurchase", "category_list": ["first_purchase"], "price_type": "iap",
                    "content": [{"id": "hard_currency", "type": "currency", "amount": 500}]})");
        IAPManager::Init({kGemPack, kFirstPurchase}, IAPInitializer::PurchaseHandler()).Subscribe().Detach();
        RunFrames(3);
    }

    /// The game from here on runs in a child, which buys the pack and is killed by `arm`; this one then starts
    /// again from what the child left on the disk, as the next start would.
    static void BuyAndKill(const std::function<void()>& arm, const std::function<void(pid_t)>& killer = {}) {
        ASSERT_TRUE(OpenedSave().Commit());
        UserSaveManager::Disconnect();
        Preferences::Save();
        const pid_t child = fork();
        if (child == 0) {
            RunGuarded([&] {
                UserSaveManager::OpenUserSave();
                ShopPurchaseUtils::GetPurchaseProcessAction(ShopManager::Data().Value()->GetOffer(kGemPack))();
                arm();
                RunFrames(kPurchaseFrames);
            });
            // Not killed: the purchase was over before its moment came.
            _exit(0);
        }
        ASSERT_GT(child, 0);
        if (killer) killer(child);
        int status = 0;
        waitpid(child, &status, 0);
        StartAgain();
    }

    /// What a start finds: the save and the preferences as the disk holds them, the store's unconfirmed purchases
    /// handed over, and the inventory checked.
    static void StartAgain() {
        ShopManager::Runs().Clear();
        Preferences::Unload();
        UserSaveManager::OpenUserSave();
        CurrencyManager::Restore(Saved<CurrencyTable>().FetchCurrencies());
        LocalService::SetCondition("all", ServiceCondition::Ok);
        Start();
        IAPManager::PendingTransactions()
            .Subscribe([](const std::shared_ptr<Transaction>& transaction) {
                const Ptr<ShopOffer> offer = ShopManager::Data().Value()->GetOffer(transaction->ProductId());
                ShopPurchaseUtils::GetIAPPurchaseRetrievalAction(offer, transaction)();
            })
            .Detach();
        RunFrames(10);
        BackendShop::ApplyPlayerInventoryItems();
        RunFrames(kPurchaseFrames);
    }

    /// Each purchase that the store was paid for is given once, in the wallet as in the file, and nothing is left
    /// to give.
    void ExpectEachPaymentGivenOnce(const std::string& moment) {
        // The store may list a purchase that it handed over again twice.
        std::set<std::string> transactions;
        for (const StoreTransaction& each : IStore::PaidTransactions()) transactions.insert(each.TransactionId);
        const auto paid = static_cast<std::int64_t>(transactions.size());
        const std::int64_t gems = kStartingGems + (paid > 0 ? kFirstGems + (paid - 1) * kLaterGems : 0);
        EXPECT_EQ(Amount(CurrencyType::HardCurrency), gems) << moment << ", " << paid << " paid";
        EXPECT_EQ(Amount(CurrencyType::Dollar), paid > 0 ? kStarterDollars : 0) << moment;
        ASSERT_TRUE(OpenedSave().Commit());
        for (const CurrencyRow& row : Saved<CurrencyTable>().FetchCurrencies()) {
            if (row.Id == CurrencyManager::GetInfo(CurrencyType::HardCurrency)->Id())
                EXPECT_EQ(row.Value, gems) << moment << ": the file";
        }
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

std::vector<Moment> EveryMoment() {
    std::vector<Moment> moments;
    for (int frame = 0; frame < kPurchaseFrames; ++frame) {
        moments.push_back({frame, false});
        moments.push_back({frame, true});
    }
    return moments;
}

INSTANTIATE_TEST_SUITE_P(Shop, PurchaseKilledAt, testing::ValuesIn(EveryMoment()), [](const auto& info) {
    return fmt::format("Frame{}{}", info.param.frame, info.param.committed ? "Committed" : "BeforeItsCommit");
});

TEST_P(PurchaseKilledAt, ThePaymentIsGivenOnce) {
    const Moment moment = GetParam();
    BuyAndKill([moment] {
        // The scheduled actions of a phase run before its hooks: the end of a frame, before the commit.
        if (moment.committed) {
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

// PAXHAVEN_PURCHASE_KILLS purchases in a row, each killed at a random moment of the time that it takes, on one
// game (scripts/soak purchases runs a thousand).
TEST_F(PurchaseKills, PurchasesKilledAtRandomMomentsAreEachGivenOnce) {
    const char* count = std::getenv("PAXHAVEN_PURCHASE_KILLS");
    const int kills = count ? std::atoi(count) : 10;
    std::minstd_rand moments(2027);
    for (int kill = 0; kill < kills; ++kill) {
        const int moment = std::uniform_int_distribution(0, 60'000)(moments);
        BuyAndKill([] {},
                   [moment](pid_t child) {
                       std::this_thread::sleep_for(std::chrono::microseconds(moment));
                       ::kill(child, SIGKILL);
                   });
        ExpectEachPaymentGivenOnce(fmt::format("kill {}, {} us after the tap", kill, moment));
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace paxhaven
