/*
 * Runs in-app purchases on top of an IStore: starting it, buying, keeping purchases nobody waited
 * for, and formatting prices. IAPManager::Init sets the purchase handler, clears old state and
 * returns a stream that starts the store once subscribed. StoreInitializer makes the attempts, and
 * the store's answer reaches it through StoreListener and a shared subject. StoreListener then
 * holds the running store and passes its events to PurchaseManager, which matches them to purchase
 * intents by product id and either answers the buyer or lists the transaction as pending.
 * Purchases are refused until that start has succeeded.
 */
#include "services/store/iap_manager.h"

#include <charconv>
#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/guid.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/locale/culture.h"
#include "engine/locale/format.h"
#include "engine/reactive/timers.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/collection_streams.h"

namespace paxhaven {

namespace {

struct StoreLogs {
    static constexpr LogBuilder Initialization{"Coinvel.Initialization"};
    static constexpr LogBuilder StoreListener{"Coinvel.StoreListener"};
};

// The services share one lifetime and one owner. Each Instance() returns a reference into this
// object, and the services find one another that way instead of holding pointers.
struct Singletons {
    IAPConfiguration configuration;
    SubscriptionHandler subscriptionHandler;
    PurchaseManager purchaseManager;
    StoreListener storeListener;
    StoreInitializer storeInitializer;
};

Static<Singletons> singletons;

/// What a failed start holds, or nothing for one that went well.
using Outcome = std::optional<PluginInitializationFailedException>;

}  // namespace

// A message passes when the number of its level is not above the configured one, so a higher
// setting lets more through. The numeric order of the enum is therefore part of the rule, and
// IAPManager::Log relies on it too.
bool LogUtils::ShouldLog(LoggingLevel configured, LoggingLevel message) {
    return static_cast<int>(configured) >= static_cast<int>(message);
}

// Failures.

StartingPurchaseFailureException::StartingPurchaseFailureException(std::string productId,
                                                                   StartingPurchaseFailure reason)
    : IAPPurchaseException(fmt::format("PurchaseFailureException : Purchase\n- ProductId: {0} \n- Error: {1}",
                                       productId, ToString(reason))),
      ProductId(std::move(productId)),
      PurchaseFailureReason(reason) {}

// The base class is built before the members, so the message is formatted while productId and
// description still hold their text; the moves into the members come after. The id is kept apart
// from the product because a failure can name a product that the store does not know.
EnginePurchaseFailureException::EnginePurchaseFailureException(std::optional<StoreProduct> product,
                                                               std::string productId, StorePurchaseFailureReason reason,
                                                               int specificPurchaseErrorCode, std::string description)
    : IAPPurchaseException(fmt::format("PurchaseFailureException : Purchase\n- Product: {} \n- Error: {} \n- Specific "
                                       "Error Code: {} \n- Failure Description : {}",
                                       productId, ToString(reason), specificPurchaseErrorCode, description)),
      Product(std::move(product)),
      ProductId(std::move(productId)),
      PurchaseFailureReason(reason),
      SpecificPurchaseErrorCode(specificPurchaseErrorCode),
      PurchaseFailureDescription(std::move(description)) {}

// The cast carries the number over unchanged, so both enums must give the same reason the same
// value. A reason added or moved in one has to be added or moved in the other.
InitializationFailureReason InitializationFailure::Convert(StoreInitializationFailureReason reason) {
    return static_cast<InitializationFailureReason>(static_cast<int>(reason));
}

// As with the purchase failures, the text is formatted before optionalMessage is moved into its
// member.
PluginInitializationFailedException::PluginInitializationFailedException(InitializationPhase phase,
                                                                         InitializationFailureReason reason,
                                                                         std::string optionalMessage)
    : IAPException(fmt::format(
          "PluginInitializationFailedException : {0} \n- InitializationFailureReason: {1} - Optional Message: {2}",
          ToString(phase), ToString(reason), optionalMessage)),
      Phase(phase),
      Reason(reason),
      OptionalMessage(std::move(optionalMessage)) {}

// Records.

const std::optional<StoreProduct>& ProductDependant::Product() const {
    // Looked up at the first need and then kept. An empty result is not kept as an answer: a
    // record asked before the store has started gets nothing, and asks again at the next call.
    // Once found, the product stays as it was even if the store is started again with other
    // details.
    if (!_product) _product = StoreLibrary::GetProduct(_productId);
    return _product;
}

void ProductDependant::SetProduct(StoreProduct product) {
    // The id is copied before the product is moved away; the other way round it would be read from
    // an emptied object.
    _productId = product.Id;
    _product = std::move(product);
}

PurchaseIntent::PurchaseIntent(const StoreProduct& product, std::shared_ptr<void> payload)
    : ProductDependant(product.Id), IntentGUID(NewGuid()), Payload(std::move(payload)) {
    // Fills the cached product at once, so that the intent does not depend on the store still
    // being there when Product() is called.
    SetProduct(product);
}

// A plain product's price is its micros divided by a million, so 4990000 becomes 4.99. A
// subscription asks SubscriptionHandler instead, since the player may have paid the introductory
// price; that gives 0 when the store holds no receipt for it. TransactionId is read from the
// Receipt member, because the parameter has been moved from by then, so Receipt has to stay
// declared before it.
Transaction::Transaction(const StoreProduct& product, StoreTransaction receipt)
    : ProductDependant(product.Id),
      Receipt(std::move(receipt)),
      Price(product.Type == StoreProductType::Subscription
                ? SubscriptionHandler::Instance().GetPurchasedPriceForSubscription(store::Subscription(product.Id))
                : static_cast<double>(product.PriceMicros) / 1'000'000),
      // The local store's receipts carry one id, whichever field the setting would choose.
      TransactionId(Receipt.TransactionId) {
    SetProduct(product);
}

// The default rule: a purchase that a buyer waits for is Complete and gets confirmed at the store
// straight away, while one without a buyer stays open until IAPManager::ConfirmPendingPurchase is
// called.
PurchaseProcessingResult PurchaseHandler::GetPurchaseResult(const StoreProduct&, bool isPending) {
    return isPending ? PurchaseProcessingResult::Pending : PurchaseProcessingResult::Complete;
}

// By the time this is called the purchase has gone through ProcessPurchase as a success, so the
// default only leaves a trace in the log.
void PurchaseHandler::OnPurchaseSubscriptionUnknownFailureWithReceipt(const StoreProduct&, bool purchaseConfirmed,
                                                                      int storeErrorCode,
                                                                      const std::string& failureDescription) {
    IAPManager::Log(
        fmt::format(
            "Purchase failed for Unknown reason, considered successful because it has a receipt.\n receiptValid "
            "= {}\n errorCode = {}\n failureDescription = {}",
            purchaseConfirmed ? "True" : "False", storeErrorCode, failureDescription),
        LoggingLevel::ERROR);
}

std::shared_ptr<PurchaseIntent> DefaultPurchaseHandler::ConstructPurchaseIntent(const StoreProduct& product,
                                                                                std::shared_ptr<void> payload) {
    return std::make_shared<PurchaseIntent>(product, std::move(payload));
}

std::shared_ptr<Transaction> DefaultPurchaseHandler::ConstructTransaction(const StoreProduct& product,
                                                                          const StoreTransaction& receipt) {
    return std::make_shared<Transaction>(product, receipt);
}

// Pending transactions.

void PendingTransactionHandler::Add(const std::shared_ptr<Transaction>& transaction) {
    // A store started again hands over what it still holds: a purchase listed already is not listed twice, so that
    // it is not given twice.
    if (std::ranges::any_of(_pendingTransactions,
                            [&](const auto& each) { return each->TransactionId == transaction->TransactionId; })) {
        return;
    }
    // Adding to the collection also notifies whoever follows IAPManager::PendingTransactions, so
    // the transaction must be complete at this point.
    _pendingTransactions.Add(transaction);
    // The product can be absent when the store cannot name it; the log then falls back to the id.
    const auto& product = transaction->Product();
    IAPManager::Log(
        "Transaction added to pending transaction : " + (product ? product->Title : transaction->ProductId()),
        LoggingLevel::VERBOSE);
}

void PendingTransactionHandler::Remove(const std::string& transactionId) {
    // Walks over a copy of the list, because removing from the collection while iterating over it
    // would break the iteration. An id that is not listed changes nothing.
    for (const auto& each : _pendingTransactions.ToList()) {
        if (each->TransactionId == transactionId) _pendingTransactions.Remove(each);
    }
}

void PendingTransactionHandler::Clear() {
    IAPManager::Log("Clear pending transactions.", LoggingLevel::VERBOSE);
    _pendingTransactions.Clear();
}

// Purchases.

PurchaseManager& PurchaseManager::Instance() {
    return singletons->purchaseManager;
}

void PurchaseManager::SetPurchaseHandler(std::shared_ptr<PurchaseHandler> handler) {
    // There is a handler after this call even when null is passed. StartPurchase and
    // ProcessPurchase use that to get the default one if Init has not set any.
    _purchaseHandler = handler ? std::move(handler) : std::make_shared<DefaultPurchaseHandler>();
}

void PurchaseManager::ClearPendingTransactions() {
    // The handler is told before the list is emptied. It can be missing here, as this may run
    // before a handler was set.
    if (_purchaseHandler) _purchaseHandler->OnClearPendingTransactions();
    _pendingTransactionHandler.Clear();
}

// Checks that the purchase can start, records an intent for the product and returns a stream that
// asks the store once it is subscribed. The stream gives one Purchase or one error and then ends.
// The checks and the intent belong to the call itself, not to the subscription.
Observable<Purchase> PurchaseManager::StartPurchase(const std::string& productId, std::shared_ptr<void> payload) {
    const auto fail = [&](StartingPurchaseFailure reason) {
        return Observable<Purchase>::Throw(StartingPurchaseFailureException(productId, reason));
    };
    // One purchase per product at a time: the store's events name just the product id, so two open
    // intents for the same product could not be told apart.
    if (_purchaseIntents.contains(productId)) {
        IAPManager::Log("StartPurchase - Error purchase already in progress", LoggingLevel::ERROR);
        return fail(StartingPurchaseFailure::PurchaseAlreadyInProgress);
    }
    IStore* const controller = StoreListener::Instance().Controller();
    // Both are checked because a running start may already have set the controller while
    // IsInitialized is still false.
    if (!StoreInitializer::Instance().IsInitialized().Value() || !controller) {
        IAPManager::Log("StartPurchase - Error the store is not initialized", LoggingLevel::ERROR);
        return fail(StartingPurchaseFailure::PluginNotInit);
    }
    const std::optional<StoreProduct> product = controller->GetProduct(productId);
    if (!product) {
        IAPManager::Log("StartPurchase - Error no product found for id " + productId, LoggingLevel::ERROR);
        return fail(StartingPurchaseFailure::UnknownProductId);
    }
    if (!_purchaseHandler) SetPurchaseHandler(nullptr);
    const std::shared_ptr<PurchaseIntent> intent = _purchaseHandler->ConstructPurchaseIntent(*product, payload);
    // Recorded before the store is asked, so that ProcessPurchase finds the intent however quickly
    // the answer comes.
    _purchaseIntents[productId] = intent;
    IAPManager::Log("StartPurchase - product " + product->Title, LoggingLevel::VERBOSE);

    // Matches by intent pointer and not by product id, so an answer that belongs to another
    // purchase of the same product is ignored.
    const Observable<Purchase> bought =
        _purchaseSuccessSubject.Where([intent](const Purchase& purchase) { return purchase.PurchaseIntent == intent; });
    // Failures travel through the subject as plain values and become an error here, for the one
    // buyer concerned. Sent as an error of the subject itself, a single refusal would end the
    // stream for every other purchase.
    const Observable<Purchase> refused =
        _purchaseErrorSubject.Where([intent](const auto& failure) { return failure.first == intent; })
            .SelectMany([](const auto& failure) { return Observable<Purchase>::Throw(failure.second); });
    return Observable<Purchase>::Defer([bought, refused, intent, productId] {
               // The answer is merged first, so its subscription stands before the deferred part
               // calls the store. A store that answers inside StartPurchase would otherwise speak
               // before anyone listened. The deferred part yields no value of its own.
               const Observable<Purchase> answer = bought.Merge(refused).Take(1);
               return answer.Merge(Observable<Purchase>::Defer([productId] {
                   if (IStore* const store = StoreListener::Instance().Controller()) store->StartPurchase(productId);
                   return Observable<Purchase>::Empty();
               }));
           })
        .Take(1)
        .DoOnError([](const Error& failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const EnginePurchaseFailureException& store) {
                // A player who changes their mind is not a fault, so this goes out at INFO and
                // returns before the ERROR line below. Other exceptions fall through to that line.
                if (store.PurchaseFailureReason == StorePurchaseFailureReason::UserCancelled) {
                    return IAPManager::Log(std::string("Purchase cancelled: ") + store.what(), LoggingLevel::INFO);
                }
            } catch (...) {
            }
            IAPManager::Log(MessageOf(failure), LoggingLevel::ERROR);
        })
        // Left before its end, the purchase is no longer waited for: what the store hands over then is pending.
        .Finally([intent] { Instance().ClearPurchaseIntent(intent); });
}

// Without a running store the answer is false, and ProcessPurchase then lists the transaction as
// an ordinary pending one.
bool PurchaseManager::IsDeferredPurchase(const StoreProduct& product, const StoreTransaction& receipt) const {
    IStore* const store = StoreListener::Instance().Controller();
    const bool deferred = store && store->IsDeferredPurchase(receipt.TransactionId);
    IAPManager::Log(
        "Purchase for product " + product.Title + " is deferred purchase = " + (deferred ? "True" : "False"),
        LoggingLevel::VERBOSE);
    return deferred;
}

// Turns a successful store purchase into either an answer for the buyer or an entry in the pending
// list. The return value tells the caller whether to confirm it at the store: Complete means now,
// Pending means leave it open. It serves both new purchases and old ones that the store hands over
// again.
PurchaseProcessingResult PurchaseManager::ProcessPurchase(const StoreProduct& product,
                                                          const StoreTransaction& receipt) {
    if (!_purchaseHandler) SetPurchaseHandler(nullptr);
    const auto found = _purchaseIntents.find(product.Id);
    std::shared_ptr<PurchaseIntent> intent = found == _purchaseIntents.end() ? nullptr : found->second;
    // Read before the handler runs, as its subscribers may add or drop observers of their own.
    const bool hasObservers = _purchaseSuccessSubject.HasObservers();
    const std::shared_ptr<Transaction> transaction = _purchaseHandler->ConstructTransaction(product, receipt);
    // No intent means that nobody asked for this purchase in this run, or that the buyer has left.
    // The handler still expects an intent, so one is made without a payload; it is not put into
    // the map.
    bool pending = !intent;
    if (!intent) intent = _purchaseHandler->ConstructPurchaseIntent(product, nullptr);
    IAPManager::Log(fmt::format("Processing a successful purchase (ProductId:{0} {1})", receipt.ProductId,
                                receipt.PurchaseDate.ToUnixSeconds()),
                    LoggingLevel::VERBOSE);
    // An intent whose stream was never subscribed, or has been left, has no one to take the
    // purchase. Treating it as pending keeps it from being announced to nobody and lost. The check
    // is for observers of the subject in general, not of this one intent.
    if (!pending && !hasObservers) {
        IAPManager::Log("No observer found for this purchase (productId=" + product.Id + ", productName=" +
                            product.Title + "). This is suspicious because this purchaseis not tagged as 'Pending'.",
                        LoggingLevel::ERROR);
        pending = true;
    }
    IAPManager::Log(fmt::format("Purchase is pending: {0} | has observers: {1}", pending ? "True" : "False",
                                hasObservers ? "True" : "False"),
                    LoggingLevel::VERBOSE);
    _purchaseHandler->OnProcessSuccessfulPurchase(intent, transaction, pending);
    PurchaseProcessingResult result = _purchaseHandler->GetPurchaseResult(product, pending);
    if (pending) {
        ClearPurchaseIntent(intent);
        // A deferred purchase is left with the store and not listed, so PendingTransactions does
        // not offer it. Pending is returned directly, whatever the handler answered, so that it is
        // not confirmed.
        if (IsDeferredPurchase(product, receipt)) return PurchaseProcessingResult::Pending;
        IAPManager::Log(
            "Pending transaction received but no observer was found, storing it in the PendingTransaction list",
            LoggingLevel::VERBOSE);
        _pendingTransactionHandler.Add(transaction);
        return result;
    }
    // Cleared before the buyer is told, so that a buyer who starts the same product again from
    // inside the callback is not refused as PurchaseAlreadyInProgress.
    ClearPurchaseIntent(intent);
    _purchaseSuccessSubject.OnNext({intent, transaction});
    return result;
}

void PurchaseManager::OnPurchaseFailed(const std::optional<StoreProduct>& product, const std::string& productId,
                                       StorePurchaseFailureReason reason, const std::string& description) {
    IStore* const store = StoreListener::Instance().Controller();
    // Read before anything else is asked of the store, so that it belongs to this failure; 0
    // stands in when there is no store.
    const int code = store ? store->LastStoreSpecificPurchaseErrorCode() : 0;
    // A subscription that fails for no known reason but has its receipt was paid for: it is bought.
    if (store && product && product->Type == StoreProductType::Subscription &&
        reason == StorePurchaseFailureReason::Unknown) {
        if (const std::optional<StoreTransaction> receipt = store->ReceiptOf(productId)) {
            // Goes the same way as a normal success, so a waiting buyer receives a Purchase and
            // the confirmation follows the handler's answer, just as in OnStoreEvent.
            if (ProcessPurchase(*product, *receipt) == PurchaseProcessingResult::Complete) {
                store->ConfirmPendingPurchase(receipt->TransactionId);
            }
            // Returns before the error subject is used; the buyer has had an answer already and
            // must not get a failure as well.
            return Handler().OnPurchaseSubscriptionUnknownFailureWithReceipt(*product, !receipt->Receipt.empty(), code,
                                                                             description);
        }
    }
    const auto found = _purchaseIntents.find(productId);
    // The intent is null when nobody waits for this product. The failure is still sent, but no
    // buyer's filter matches it.
    const std::shared_ptr<PurchaseIntent> intent = found == _purchaseIntents.end() ? nullptr : found->second;
    _purchaseErrorSubject.OnNext({intent, std::make_exception_ptr(EnginePurchaseFailureException(
                                              product, productId, reason, code, description))});
    ClearPurchaseIntent(intent);
}

// Safe to repeat: it runs both when the store answers and when the buyer's stream ends, and the
// second call finds nothing to erase.
void PurchaseManager::ClearPurchaseIntent(const std::shared_ptr<PurchaseIntent>& intent) {
    if (!intent) return;
    IAPManager::Log("Clear purchase intent", LoggingLevel::VERBOSE);
    // A later intent for the same product is another purchase's.
    if (const auto found = _purchaseIntents.find(intent->ProductId());
        found != _purchaseIntents.end() && found->second == intent) {
        _purchaseIntents.erase(found);
    }
}

// The store's callbacks.

StoreListener& StoreListener::Instance() {
    return singletons->storeListener;
}

// Puts the listener back to its state before a start. Without a controller, product lookups find
// nothing, store events are dropped and StartPurchase refuses with PluginNotInit.
void StoreListener::Reset() {
    StoreListener& listener = Instance();
    listener._controller = nullptr;
    listener._events.Dispose();
    StoreInitializer::Instance().IsInitialized().SetValue(false);
}

void StoreListener::Listen(IStore& store) {
    // Drops the previous subscription first; after a retry or a Refresh each event would otherwise
    // be handled twice.
    _events.Dispose();
    _events = store.Events().Subscribe([](const StoreEvent& event) { Instance().OnStoreEvent(event); });
}

void StoreListener::OnInitialized(IStore& controller) {
    // The controller must be set before the subject fires, because the end of
    // StoreInitializer::Initialize reads it to decide IsInitialized. A null error on the subject
    // stands for success.
    _controller = &controller;
    // Introductory prices are read from each product's details when asked for: no store here keeps them apart.
    StoreInitializer::Instance().InitializationSubject().OnNext(nullptr);
}

void StoreListener::OnInitializeFailed(StoreInitializationFailureReason reason, const std::string& message) {
    // Resets before announcing the failure, so that whoever hears of it already finds the store
    // gone.
    Reset();
    StoreLogs::Initialization.Error().Write("The store failed to start: " + ToString(reason));
    StoreInitializer::Instance().InitializationSubject().OnNext(
        std::make_exception_ptr(PluginInitializationFailedException(InitializationPhase::Initialization,
                                                                    InitializationFailure::Convert(reason), message)));
}

void StoreListener::OnBillingServiceDisconnected() {
    // The flag makes later attempts fail at once without asking the store. An attempt that is
    // waiting gets the failure through the subject; when none is waiting, the Reset at the end is
    // what takes the store out of use.
    StoreInitializer::Instance().NoGooglePlayAccountDuringInitialization() = true;
    Log::Error(
        "Unable to connect to the Google Play Billing service. User may not have a Google account on their "
        "device.");
    StoreInitializer::Instance().InitializationSubject().OnNext(std::make_exception_ptr(
        PluginInitializationFailedException(InitializationPhase::Initialization,
                                            InitializationFailureReason::NoGooglePlayAccount, "NoGooglePlayAccount")));
    Reset();
}

void StoreListener::OnStoreEvent(const StoreEvent& event) {
    IStore* const store = _controller;
    // Events that come before OnInitialized or after Reset are dropped, because products cannot be
    // looked up without a controller.
    if (!store) return;
    PurchaseManager& purchases = PurchaseManager::Instance();
    if (event.Processed) {
        const std::optional<StoreProduct> product = store->GetProduct(event.Processed->ProductId);
        if (!product) {
            // Not in this start's catalogue: the store keeps it for a start that sells it.
            StoreLogs::StoreListener.Error().Write("A purchase of an unknown product was handed over: " +
                                                   event.Processed->ProductId);
            return;
        }
        // Confirms at the store after the buyer and the handler have been served, and only on
        // Complete. On Pending the purchase stays open there, and the store can hand it over again
        // at a later start.
        if (purchases.ProcessPurchase(*product, *event.Processed) == PurchaseProcessingResult::Complete) {
            store->ConfirmPendingPurchase(event.Processed->TransactionId);
        }
        return;
    }
    // The product can be empty here when the id is not in the catalogue, which is why the id goes
    // along separately.
    purchases.OnPurchaseFailed(store->GetProduct(event.FailedProductId), event.FailedProductId, event.FailureReason,
                               event.FailureDescription);
}

// Starting the store.

StoreInitializer& StoreInitializer::Instance() {
    return singletons->storeInitializer;
}

// One start of the store with its timeout, wrapped in retries. Since the whole body is deferred,
// each retry runs it anew: it checks the account flag again, listens again and asks the store
// again.
Observable<Unit> StoreInitializer::Attempt() {
    return Observable<Outcome>::Defer([] {
               StoreInitializer& initializer = Instance();
               if (initializer._noGooglePlayAccountDuringInitialization) {
                   // Waits a frame so that the failure arrives after the subscription is complete,
                   // as it would from a real start. The exception thrown inside Select becomes the
                   // stream's error and reaches the Catch below.
                   return NextFrame().Select([]() -> Outcome {
                       throw PluginInitializationFailedException(InitializationPhase::Initialization,
                                                                 InitializationFailureReason::NoGooglePlayAccount,
                                                                 "NoGooglePlayAccount");
                   });
               }
               const Observable<Outcome> outcome =
                   initializer._initializationSubject.Take(1).Select([](const Error& failure) -> Outcome {
                       // Rethrowing turns the stored exception back into its own type, which the
                       // typed Catch handlers below need in order to recognise it.
                       if (failure) std::rethrow_exception(failure);
                       return std::nullopt;
                   });
               const Observable<Outcome> start = Observable<Outcome>::Defer([] {
                   IStore& store = IStore::Instance();
                   // Listens before the store starts, so that its events have a receiver once
                   // OnInitialized has set the controller.
                   StoreListener::Instance().Listen(store);
                   store.Initialize(Instance()._productDefinitions)
                       .Subscribe(
                           [&store](const std::vector<StoreProduct>&) {
                               // The product list in the answer is not used; products are asked of
                               // the store one by one when needed.
                               StoreListener::Instance().OnInitialized(store);
                           },
                           [](const Error& failure) {
                               try {
                                   std::rethrow_exception(failure);
                               } catch (const StoreInitializationFailure& refused) {
                                   StoreListener::Instance().OnInitializeFailed(refused.Reason, refused.what());
                               } catch (...) {
                                   // A failure that is not the store's own type has no reason to
                                   // carry over, so it counts as PurchasingUnavailable and keeps
                                   // its text.
                                   StoreListener::Instance().OnInitializeFailed(
                                       StoreInitializationFailureReason::PurchasingUnavailable, MessageOf(failure));
                               }
                           })
                       .Detach();
                   // Empty, because the real answer comes through the subject; a value here would
                   // end the attempt before the store had spoken.
                   return Observable<Outcome>::Empty();
               });
               // The subject is subscribed first and the store started second, so that an answer
               // given during the start is not missed.
               return outcome.Merge(start).Take(1);
           })
        .Timeout(TimeSpan::FromSeconds(IAPManager::Configuration().InitializationTimeoutTime), TimeBase::Unscaled)
        .Catch<TimeoutError>([](const TimeoutError&) {
            // A timeout is rewritten as a plugin failure before the next Catch, so that it is
            // logged and retried like the others. The limit lies inside Retry and so counts for
            // each attempt, not for the whole start. Its unscaled clock keeps running while game
            // time is slowed or stopped.
            return Observable<Outcome>::Throw(PluginInitializationFailedException(
                InitializationPhase::Initialization, InitializationFailureReason::Timeout, "Timeout"));
        })
        .Catch<PluginInitializationFailedException>([](const PluginInitializationFailedException& failure) {
            StoreLogs::Initialization.Error().Write("Initialization failed with error {0}", ToString(failure.Reason));
            if (failure.Reason != InitializationFailureReason::NoGooglePlayAccount) {
                // Thrown on as an error, which is what makes Retry try again.
                return Observable<Outcome>::Throw(failure);
            }
            Log::Error("No Google Play account detected, retrying is useless.");
            // Sent on as an ordinary value. Retry reacts to errors alone, so this failure slips
            // past it and is turned back into an error just below.
            return Observable<Outcome>::Return(failure);
        })
        .Retry(IAPManager::Configuration().RetryAttempt)
        .SelectMany([](const Outcome& carried) {
            // An Outcome with a failure in it becomes the stream's error; an empty one becomes the
            // single Unit that tells the caller that the store runs.
            return carried ? Observable<Unit>::Throw(*carried) : Observable<Unit>::Return();
        });
}

// Nothing happens until the result is subscribed, and each subscription is a fresh start that
// first resets a store already running.
Observable<Unit> StoreInitializer::Initialize(std::vector<std::string> productDefinitions) {
    return Observable<Unit>::Defer([definitions = std::move(productDefinitions)] {
        if (Instance()._isInitialized.Value() || StoreListener::Instance().Controller()) StoreListener::Reset();
        // Kept for two readers: the attempt takes the list from here, and Refresh starts the store
        // again with the same products.
        Instance()._productDefinitions = definitions;
        // The log here is written once, after the retries are used up. The flag is taken from the
        // controller and not from the result, and Finally also sets it when the subscriber leaves
        // before the end.
        return Instance()
            .Attempt()
            .DoOnError([](const Error& failure) { StoreLogs::Initialization.Error().Write(MessageOf(failure)); })
            .Finally([] { Instance()._isInitialized.SetValue(StoreListener::Instance().Controller() != nullptr); });
    });
}

// Subscriptions.

namespace {

void LogSkuDetails(const GoogleExtensionHelper::GoogleSkuDetails& details) {
    IAPManager::Log("DEBUG SKU DETAILS\nprice : " + details.price + "\nsubscriptionPeriod : " +
                        details.subscriptionPeriod + "\nintroductoryPrice : " + details.introductoryPrice +
                        "\nintroductoryPricePeriod : " + details.introductoryPricePeriod +
                        "\nintroductoryPriceAmountMicros : " + details.introductoryPriceAmountMicros +
                        "\nintroductoryPriceCycles : " + details.introductoryPriceCycles,
                    LoggingLevel::INFO);
}

// For log lines: the title when the product is known, otherwise the id.
std::string TitleOf(const ProductDependant& dependant) {
    const auto& product = dependant.Product();
    return product ? product->Title : dependant.ProductId();
}

}  // namespace

std::optional<double> store::Subscription::GetIntroductoryPrice() const {
    return GoogleExtensionHelper::GetIntroductoryPrice(*this);
}

SubscriptionHandler& SubscriptionHandler::Instance() {
    return singletons->subscriptionHandler;
}

// Gives what the player paid in whole currency units. The introductory price counts while the
// store says that its period is on; if it cannot be read, the regular price is used. With no
// store, product or receipt the result is 0 with a warning, so a 0 can mean unknown as well as
// free.
double SubscriptionHandler::GetPurchasedPriceForSubscription(const store::Subscription& subscription) const {
    IStore* const store = StoreListener::Instance().Controller();
    const auto& product = subscription.Product();
    if (!store || !product || !store->ReceiptOf(product->Id)) {
        IAPManager::Log("Tried to retrieve a purchased price for an non purchased item " + TitleOf(subscription),
                        LoggingLevel::WARN);
        return 0;
    }
    const std::optional<StoreSubscriptionInfo> info = IAPManager::GetSubscriptionInfo(subscription);
    if (info && info->IntroductoryPricePeriod == StoreAnswer::True) {
        if (const std::optional<double> introductory = subscription.GetIntroductoryPrice()) return *introductory;
        IAPManager::Log("Cannot find the introductory price for the purchased subscription : " + product->Title,
                        LoggingLevel::VERBOSE);
    }
    return static_cast<double>(product->PriceMicros) / 1'000'000;
}

namespace GoogleExtensionHelper {

std::optional<std::string> GetGoogleJsonMetadata(const StoreProduct& product) {
    if (product.Metadata.empty()) return std::nullopt;
    return product.Metadata;
}

// Reads the product's metadata as JSON. Empty metadata and text that is not a JSON object both
// give nothing, with a warning.
std::optional<GoogleSkuDetails> GetSkuDetails(const StoreProduct& product) {
    const std::optional<std::string> metadata = GetGoogleJsonMetadata(product);
    if (!metadata) {
        IAPManager::Log("GetGoogleProductMetadata() return null for product " + product.Title, LoggingLevel::WARN);
        return std::nullopt;
    }
    // The last argument turns exceptions off: malformed text gives a discarded value, which then
    // fails the is_object check.
    const Json json = Json::parse(*metadata, nullptr, false);
    if (!json.is_object()) {
        IAPManager::Log("No metadata found", LoggingLevel::WARN);
        return std::nullopt;
    }
    // Only strings are taken. A missing key or a value of another type reads as empty text, which
    // GetIntroductoryPrice treats as no introductory price.
    const auto text = [&json](const char* key) {
        const auto found = json.find(key);
        return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    // The values are placed by position, so their order must follow the order of the struct's
    // fields. Since the fields take the same kind of text, a swap would compile without complaint.
    return GoogleSkuDetails{text("price"),
                            text("subscriptionPeriod"),
                            text("introductoryPrice"),
                            text("introductoryPriceAmountMicros"),
                            text("introductoryPricePeriod"),
                            text("introductoryPriceCycles")};
}

// Reads the price from the metadata and returns it in whole currency units, or nothing when there
// is none. An empty text is the normal case of a product without such a price and gives no
// warning.
std::optional<double> GetIntroductoryPrice(const store::Subscription& subscription) {
    const auto& product = subscription.Product();
    if (!product) return std::nullopt;
    const std::optional<GoogleSkuDetails> details = GetSkuDetails(*product);
    if (!details) return std::nullopt;
    LogSkuDetails(*details);
    const std::string& micros = details->introductoryPriceAmountMicros;
    if (micros.empty()) return std::nullopt;
    double amount = 0;
    const auto [end, error] = std::from_chars(micros.data(), micros.data() + micros.size(), amount);
    // The whole text has to be a finite number: "990000" gives 0.99, while "990000x" stops before
    // the end and is refused. The isfinite check is needed because from_chars also accepts words
    // such as "inf" and "nan". It reads the same way in every locale of the device.
    if (error != std::errc() || end != micros.data() + micros.size() || !std::isfinite(amount)) {
        IAPManager::Log("Cannot parse the skuDetails.introductoryPriceAmountMicros (value=" + micros + ")",
                        LoggingLevel::WARN);
        return std::nullopt;
    }
    return amount / 1'000'000;
}

void DebugSkuDetails(const StoreProduct& product) {
    if (const std::optional<GoogleSkuDetails> details = GetSkuDetails(product)) LogSkuDetails(*details);
}

}  // namespace GoogleExtensionHelper

void SubscriptionInfoExtension::LogParams(const StoreSubscriptionInfo& info) {
    const auto line = [](const std::string& label, const FormatArgument& value) {
        IAPManager::Log(label + ToText(value), LoggingLevel::VERBOSE);
    };
    const auto answer = [](StoreAnswer value) { return ToString(value); };
    line("product id is: ", info.ProductId);
    line("purchase date is: ", info.PurchaseDate);
    line("subscription next billing date is: ", info.ExpireDate);
    line("is subscribed? ", answer(info.Subscribed));
    line("is expired? ", answer(info.Expired));
    line("is cancelled? ", answer(info.Cancelled));
    // The cancellation date is optional, so an empty text is logged in its place when there is
    // none.
    line("[APPLE ONLY] cancellation date: ", info.CancelDate ? ToText(*info.CancelDate) : std::string());
    line("product is in free trial period? ", answer(info.FreeTrial));
    line("[GOOGLE ONLY] free trial period: ", info.FreeTrialPeriod);
    line("[GOOGLE ONLY] subscription period: ", info.SubscriptionPeriod);
    line("product is auto renewing? ", answer(info.AutoRenewing));
    line("subscription remaining valid time until next billing date is: ", info.RemainingTime);
    line("is this product in introductory price period? ", answer(info.IntroductoryPricePeriod));
    line("the product introductory localized price is: ", info.IntroductoryLocalizedPrice);
    line("the product introductory price period is: ", info.IntroductoryPeriod);
    line("the number of product introductory price period cycles is: ", info.IntroductoryPriceCycles);
    line("Sku Details: ", info.SkuDetails);
    line("Subscription InfoJson: ", info.InfoJson);
}

// The facade.

namespace StoreLibrary {

std::optional<StoreProduct> GetProduct(const std::string& productId) {
    IStore* const store = StoreListener::Instance().Controller();
    // Asks the store held by the listener, not IStore::Instance(), so nothing is found until a
    // start has succeeded.
    return store ? store->GetProduct(productId) : std::nullopt;
}

std::string GetProductFormattedPrice(const std::string& productId) {
    const auto product = GetProduct(productId);
    // An unknown product gives an empty text rather than a price of zero, which a player could
    // take for free.
    return product ? CurrencyCodeMapper::FormatProductPrice(*product) : "";
}

}  // namespace StoreLibrary

namespace IAPManager {

// The handler is set first, so the clearing that follows already speaks to the new one. These
// steps happen at the call, while the store itself starts when the result is subscribed. Emptying
// the list loses no open purchase, as the store hands over again what was not confirmed.
Observable<Unit> Init(std::vector<std::string> productDefinitions, std::shared_ptr<PurchaseHandler> purchaseHandler) {
    PurchaseManager& purchases = PurchaseManager::Instance();
    purchases.SetPurchaseHandler(std::move(purchaseHandler));
    purchases.ClearPendingTransactions();
    purchases.ClearPurchaseIntents();
    return StoreInitializer::Instance().Initialize(std::move(productDefinitions));
}

Observable<Unit> Refresh() {
    // Keeps the handler, the pending list and the open intents, unlike Init. Transactions handed
    // over again are recognised by their id in PendingTransactionHandler::Add.
    return StoreInitializer::Instance().Initialize(StoreInitializer::Instance().ProductDefinitions());
}

ReadOnlyReactiveProperty<bool> IsInitialized() {
    return StoreInitializer::Instance().IsInitialized();
}

std::optional<StoreProduct> GetProduct(const std::string& productId) {
    return StoreLibrary::GetProduct(productId);
}

std::string GetProductFormattedPrice(const std::string& productId) {
    return StoreLibrary::GetProductFormattedPrice(productId);
}

std::shared_ptr<store::Subscription> GetSubscription(const std::string& productId) {
    const std::optional<StoreProduct> product = GetProduct(productId);
    // A product of another type is answered with null, just like an unknown one, so callers must
    // check the result.
    if (!product || product->Type != StoreProductType::Subscription) return nullptr;
    auto subscription = std::make_shared<store::Subscription>(productId);
    subscription->SetProduct(*product);
    return subscription;
}

std::optional<StoreSubscriptionInfo> GetSubscriptionInfo(const store::Subscription& subscription) {
    IStore* const store = StoreListener::Instance().Controller();
    const auto& product = subscription.Product();
    // Details exist only for a subscription that the player has bought: without a receipt the
    // store is not asked.
    if (!store || !product || product->Type != StoreProductType::Subscription || !store->ReceiptOf(product->Id)) {
        return std::nullopt;
    }
    return store->SubscriptionInfoOf(product->Id);
}

Observable<Purchase> StartPurchase(const std::string& productId, std::shared_ptr<void> payload) {
    return PurchaseManager::Instance().StartPurchase(productId, std::move(payload));
}

void ConfirmPendingPurchase(const Transaction& transaction) {
    const auto& product = transaction.Product();
    Log("Confirming pending transaction: " + (product ? product->Title : transaction.ProductId()),
        LoggingLevel::VERBOSE);
    // Call this once the goods have been given. The transaction leaves the list first, so that a
    // new subscriber of PendingTransactions is not offered it again; then the store is told and
    // stops keeping it open. It asks IStore::Instance() directly, so it also works while the
    // listener has no controller.
    PurchaseManager::Instance().GetPendingTransactionHandler().Remove(transaction.TransactionId);
    IStore::Instance().ConfirmPendingPurchase(transaction.TransactionId);
}

Observable<std::shared_ptr<Transaction>> PendingTransactions() {
    const auto& pending = PurchaseManager::Instance().GetPendingTransactionHandler().PendingTransactions();
    // A subscriber gets the entries listed now and then each one added later, so it does not
    // matter whether it comes before or after the store's handover.
    return ObserveAddStartingWithCurrentItems(pending);
}

IAPConfiguration& Configuration() {
    return singletons->configuration;
}

void Log(const std::string& text, LoggingLevel level) {
    // Checked first, so that filtered messages cost no further work here; the caller has built its
    // text by then all the same.
    if (!LogUtils::ShouldLog(Configuration().LoggingLevel, level)) return;
    const std::string line = "IAP: " + text;
    const int grade = static_cast<int>(level);
    if (grade <= static_cast<int>(LoggingLevel::ERROR)) {
        // Log before the two colons names the engine's log and not this function, since C++ skips
        // functions when it looks up a name there. The optional colour sets errors that the game
        // has handled apart from others in the console.
        Log::Error(Configuration().DifferentiateHandledErrorLog ? "<color=#FF7AEDFF>" + line + "</color>" : line);
    } else if (grade <= static_cast<int>(LoggingLevel::WARN)) {
        Log::Warning(line);
    } else {
        Log::Info(line);
    }
}

}  // namespace IAPManager

namespace CurrencyCodeMapper {

namespace {

/// The cultures that pay in each currency, found once: looking through every culture of the device is slow, and
/// the price of each card asks.
Static<std::map<std::pair<std::string, std::string>, const Culture*>> cultureByIsoCurrency;

}  // namespace

std::string FormatProductPrice(const StoreProduct& product) {
    // Micros are millionths of the currency unit, so 1990000 is shown as 1.99 in the product's own
    // currency.
    return FormatPrice(static_cast<double>(product.PriceMicros) / 1'000'000, product.IsoCurrencyCode);
}

std::string FormatPrice(double price, const std::string& isoCurrencyCode) {
    // The current culture's name is part of the key, so a change of language does not reuse what
    // was found for the previous one.
    const auto key = std::pair(Culture::Current().Name(), isoCurrencyCode);
    auto found = cultureByIsoCurrency->find(key);
    if (found == cultureByIsoCurrency->end())
        found = cultureByIsoCurrency->emplace(key, Culture::ForCurrency(isoCurrencyCode)).first;
    const Culture* culture = found->second;
    // A currency without a culture is remembered as null, so the slow search is not repeated,
    // though the error is logged at each call. The invariant culture then formats the number, so
    // the player still sees an amount.
    if (!culture) {
        IAPManager::Log("Culture " + isoCurrencyCode + " is not supported", LoggingLevel::ERROR);
        IAPManager::Log("FirstCultureMatchingIsoCurrency " + isoCurrencyCode + " is not supported",
                        LoggingLevel::VERBOSE);
        culture = &Culture::Invariant();
    }
    return culture->FormatCurrency(price);
}

}  // namespace CurrencyCodeMapper

}  // namespace paxhaven
