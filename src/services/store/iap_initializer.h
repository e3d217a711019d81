#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "services/analytics/analytics_event.h"
#include "services/store/iap_manager.h"

namespace paxhaven {

class ScreenElement;
class ShopData;

/// Keeps every purchase open at the store until the game has given it: the store hands an unconfirmed purchase over
/// again at each start, so that a purchase cut short by a kill is not lost.
class CustomPurchaseHandler final : public PurchaseHandler {
public:
    using Processed = std::tuple<std::shared_ptr<PurchaseIntent>, std::shared_ptr<Transaction>, bool>;

    PurchaseProcessingResult GetPurchaseResult(const StoreProduct& product, bool isPending) override;
    std::shared_ptr<PurchaseIntent> ConstructPurchaseIntent(const StoreProduct& product,
                                                            std::shared_ptr<void> payload) override;
    std::shared_ptr<Transaction> ConstructTransaction(const StoreProduct& product,
                                                      const StoreTransaction& receipt) override;
    void OnClearPendingTransactions() override {}
    void OnProcessSuccessfulPurchase(const std::shared_ptr<PurchaseIntent>& intent,
                                     const std::shared_ptr<Transaction>& transaction, bool isPending) override;

    Observable<Processed> OnPurchaseSuccessObservable() const { return _onPurchaseSuccessSubject; }

private:
    Subject<Processed> _onPurchaseSuccessSubject;
};

struct IAPStoreInitializationFailedEvent final : ListedEvent {
    explicit IAPStoreInitializationFailedEvent(const std::string& reason)
        : ListedEvent("iap_store_initialization_failed", {{"iap_store_initialization_failure_reason", reason}}) {}
};

/// Starts the store with the shop's real-money offers once the shop has its offers.
class IAPInitializer final : public Behaviour {
    REFLECTED(IAPInitializer, Behaviour);

public:
    /// A consumable product for each real-money offer of the player, in the offers' order.
    static std::vector<std::string> CreateCatalogFromShopData(const ShopData& data);
    static void LogIAPStoreInitializationError(const PluginInitializationFailedException& failure);
    /// The one handler of the whole run.
    static const std::shared_ptr<CustomPurchaseHandler>& PurchaseHandler();

private:
    void OnStart() override;
};

/// Gives each purchase that the store handed over while nobody waited for it, one at a time once the homepage is on
/// top, and waits while its result is on screen.
class PendingTransactionsManager final : public Behaviour {
    REFLECTED(PendingTransactionsManager, Behaviour);

public:
    /// Whether the purchase's result is showing; a single false when it cannot be given.
    Observable<bool> PendingTransactionFeedback(const std::shared_ptr<Transaction>& transaction);

private:
    void OnStart() override;

    std::vector<Ref<ScreenElement>> _resultPopupElement;
    Subscription _serialDisposable;
};

}  // namespace paxhaven
