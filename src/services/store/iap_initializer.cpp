/*
 * Starts the store with the player's real-money offers and later hands out purchases that arrived
 * while no buyer was waiting. IAPInitializer takes the first shop data, turns its offers into a
 * catalogue and starts IAPManager with the shared CustomPurchaseHandler.
 * PendingTransactionsManager waits until the shop data is there, the store is started and the game
 * is ready, then registers a scheduler entry for each pending transaction. Such an entry runs the
 * retrieval action of the matching offer and reports whether a result popup is visible, which
 * tells the scheduler how long the feedback lasts.
 */
#include "services/store/iap_initializer.h"

#include "app/startup/game_initialization_status.h"
#include "engine/core/statics.h"
#include "engine/reactive/combine.h"
#include "foundation/logging/logs.h"
#include "services/analytics/velkor_analytics.h"
#include "shop/purchase/shop_purchase_utils.h"
#include "shop/rules/shop_offer_extensions.h"
#include "shop/shop_data.h"
#include "shop/shop_manager.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/post_load/relayn_state_factory.h"

namespace paxhaven {

REFLECT(IAPInitializer);
REFLECT(PendingTransactionsManager, _resultPopupElement);

namespace {

Static<std::shared_ptr<CustomPurchaseHandler>> purchaseHandler;

}  // namespace

// The answer is Pending whatever the flag says. StoreListener confirms a purchase by itself only
// on Complete, so with this handler the confirmation has to come from a later
// IAPManager::ConfirmPendingPurchase.
PurchaseProcessingResult CustomPurchaseHandler::GetPurchaseResult(const StoreProduct&, bool) {
    return PurchaseProcessingResult::Pending;
}

std::shared_ptr<PurchaseIntent> CustomPurchaseHandler::ConstructPurchaseIntent(const StoreProduct& product,
                                                                               std::shared_ptr<void> payload) {
    return std::make_shared<PurchaseIntent>(product, std::move(payload));
}

std::shared_ptr<Transaction> CustomPurchaseHandler::ConstructTransaction(const StoreProduct& product,
                                                                         const StoreTransaction& receipt) {
    return std::make_shared<Transaction>(product, receipt);
}

// PurchaseManager calls this before it answers the buyer or lists the transaction, so subscribers
// here hear of a purchase first. The flag is true when nobody was waiting for it.
void CustomPurchaseHandler::OnProcessSuccessfulPurchase(const std::shared_ptr<PurchaseIntent>& intent,
                                                        const std::shared_ptr<Transaction>& transaction,
                                                        bool isPending) {
    _onPurchaseSuccessSubject.OnNext({intent, transaction, isPending});
}

// The store's start.

std::vector<std::string> IAPInitializer::CreateCatalogFromShopData(const ShopData& data) {
    std::vector<std::string> catalog;
    for (const Ptr<ShopOffer>& offer : data.PlayerOffers()) {
        if (offer->PriceType() != ShopOfferPriceType::IAP) continue;
        // An offer that yields no product definition is left out without a log, so the catalogue
        // can be shorter than the list of real-money offers: three such offers, one of them
        // without a definition, give two entries.
        if (std::optional<std::string> product = ShopOfferExtensions::ToProductDefinition(*offer))
            catalog.push_back(std::move(*product));
    }
    return catalog;
}

void IAPInitializer::LogIAPStoreInitializationError(const PluginInitializationFailedException& failure) {
    switch (failure.Reason) {
        case InitializationFailureReason::NoGooglePlayAccount:
            VelkorAnalytics::LogEvent(IAPStoreInitializationFailedEvent("no_google_play_account"));
            break;
        case InitializationFailureReason::AppNotKnown:
            VelkorAnalytics::LogEvent(IAPStoreInitializationFailedEvent("app_not_known"));
            break;
        // Other reasons, such as Timeout, send no analytics event. They still reach the error log,
        // because OnStart throws the failure on after this call.
        default: break;
    }
}

// Made at the first call and kept, so that a second start of the store gets the same object and
// whoever subscribed to its OnPurchaseSuccessObservable stays connected.
const std::shared_ptr<CustomPurchaseHandler>& IAPInitializer::PurchaseHandler() {
    if (!*purchaseHandler) *purchaseHandler = std::make_shared<CustomPurchaseHandler>();
    return *purchaseHandler;
}

void IAPInitializer::OnStart() {
    // No retry here: the shop's door starts the store again when the player knocks.
    ShopManager::Data()
        .AsObservable()
        .NotNull()
        .Take(1)
        .SelectMany([](const Ptr<ShopData>& data) {
            // Take(1) above lets through the first shop data alone, so offers that change later do
            // not restart the store from here. The Catch adds the analytics event and throws the
            // same failure on; without that throw the failed start would look like a good one to
            // the subscriber below.
            return IAPManager::Init(CreateCatalogFromShopData(*data), PurchaseHandler())
                .Catch<PluginInitializationFailedException>([](const PluginInitializationFailedException& failure) {
                    LogIAPStoreInitializationError(failure);
                    return Observable<Unit>::Throw(failure);
                });
        })
        .Subscribe([](const Unit&) {},
                   [](const Error& failure) {
                       Logs::IAP.Error().Write("IAP Manager failed to initialize, reason: " + MessageOf(failure));
                   })
        .AddTo(this);
}

// Purchases that nobody waited for.

void PendingTransactionsManager::OnStart() {
    // The first loading empties the queue as it starts, so the entries wait for the game to be ready; by then the
    // login that the purchase's bonus needs has settled too.
    CombineLatest(ShopManager::Data().AsObservable(), IAPManager::IsInitialized().AsObservable(),
                  GameInitializationStatus::GameReady().AsObservable())
        .Where([](const auto& all) { return std::get<0>(all) && std::get<1>(all) && std::get<2>(all); })
        .Take(1)
        .SelectMany([](const auto&) { return IAPManager::PendingTransactions(); })
        .Subscribe([this](const std::shared_ptr<Transaction>& transaction) {
            // The lambda holds the transaction by shared pointer, which keeps it alive until the
            // scheduler gets round to running it. Transactions that are listed later come through
            // the same stream and get an entry of their own.
            RelaynScheduler::Instance().Register(
                {.IsRunningObservable = [this, transaction] { return PendingTransactionFeedback(transaction); },
                 .Priority = RelaynPriority::PendingTransaction,
                 .State = RelaynStateFactory::ReadyWhenHomepageOnTop(),
                 .Method = "PendingTransactionsManager.PendingTransactionFeedback"});
        })
        .AddTo(this);
}

// Finds the offer by the transaction's product id, runs its retrieval action and then follows the
// popups. The early exits answer a single false, so that the scheduler is not held up, and they
// leave the transaction in the pending list.
Observable<bool> PendingTransactionsManager::PendingTransactionFeedback(
    const std::shared_ptr<Transaction>& transaction) {
    const Ptr<ShopData> data = ShopManager::Data().Value();
    const Ptr<ShopOffer> offer = data ? data->GetOffer(transaction->ProductId()) : nullptr;
    if (!offer) {
        Logs::Shop.Error().Write("There is no shop offer for transaction with pack id " + transaction->ProductId());
        return Observable<bool>::Return(false);
    }
    Action retrieve;
    // An exception and an empty action are treated alike: retrieve stays empty and the check below
    // logs the offer and the transaction.
    try {
        retrieve = ShopPurchaseUtils::GetIAPPurchaseRetrievalAction(offer, transaction);
    } catch (const std::exception&) {
    }
    if (!retrieve) {
        Logs::Shop.Error().Write("Unable to get action to retrieve purchase " + offer->Id() + " " +
                                 transaction->TransactionId + ".");
        return Observable<bool>::Return(false);
    }
    retrieve();
    std::vector<Observable<bool>> visibilities;
    for (const Ref<ScreenElement>& element : _resultPopupElement) {
        // References that are not set are skipped, so an empty slot in the list does no harm.
        if (element) visibilities.push_back(element->IsVisible().AsObservable());
    }
    // Popups that are still hidden may report false first, and a leading false would read as a
    // feedback that has already ended, so SkipWhile drops it. For example false, false, true,
    // true, false comes out as true, false. Assigning _serialDisposable replaces the watch of the
    // previous transaction.
    const Subject<bool> running;
    // Shown, then hidden again: the next information may come.
    _serialDisposable = Merge(visibilities)
                            .SkipWhile([](bool visible) { return !visible; })
                            .DistinctUntilChanged()
                            .Subscribe([running](bool visible) { running.OnNext(visible); });
    return running;
}

}  // namespace paxhaven
