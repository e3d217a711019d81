#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "platform/store/store.h"

namespace paxhaven {

// Settings and logging.

ENUM(LoggingLevel, OFF = 0, FATAL = 5, ERROR = 10, WARN = 15, INFO = 20, VERBOSE = 25);

namespace LogUtils {

/// A line of `message` level is written under `configured`.
bool ShouldLog(LoggingLevel configured, LoggingLevel message);

}  // namespace LogUtils

/// How the store layer behaves; some settings are kept for the store's binding and read by no flow.
struct IAPConfiguration {
    bool DifferentiateHandledErrorLog = false;
    paxhaven::LoggingLevel LoggingLevel = paxhaven::LoggingLevel::ERROR;
    bool UseOrderIdInsteadOfPurchaseTokenAsTransactionId = true;
    int InitializationTimeoutTime = 18;
    int PurchaseTimeoutTime = 18;
    int RetryAttempt = 3;
    double FakeSubscriptionIntroductoryPrice = 0.99;
    bool AutoCompleteOldTransaction = false;
    int DaysToAutoCompleteTransaction = 30;

    bool UseFakeStore() const { return false; }
};

// Failures.

struct IAPException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How a store purchase fails.
struct IAPPurchaseException : IAPException {
    using IAPException::IAPException;
};

ENUM(StartingPurchaseFailure, PluginNotInit = 0, PurchaseAlreadyInProgress = 1, UnknownProductId = 2);

/// The purchase could not start.
struct StartingPurchaseFailureException final : IAPPurchaseException {
    StartingPurchaseFailureException(std::string productId, StartingPurchaseFailure reason);
    std::string ProductId;
    StartingPurchaseFailure PurchaseFailureReason;
};

/// The store said no.
struct EnginePurchaseFailureException final : IAPPurchaseException {
    EnginePurchaseFailureException(std::optional<StoreProduct> product, std::string productId,
                                   StorePurchaseFailureReason reason, int specificPurchaseErrorCode,
                                   std::string description);
    std::optional<StoreProduct> Product;
    std::string ProductId;
    StorePurchaseFailureReason PurchaseFailureReason;
    int SpecificPurchaseErrorCode;
    std::string PurchaseFailureDescription;
};

ENUM(InitializationPhase, Initialization = 0, FetchAdditionalProducts = 1);
/// The first three are the store's own, with its numbers.
ENUM(InitializationFailureReason, PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2, Timeout = 3,
     NoGooglePlayAccount = 4);

namespace InitializationFailure {

InitializationFailureReason Convert(StoreInitializationFailureReason reason);

}  // namespace InitializationFailure

struct PluginInitializationFailedException final : IAPException {
    PluginInitializationFailedException(InitializationPhase phase, InitializationFailureReason reason,
                                        std::string optionalMessage);
    InitializationPhase Phase;
    InitializationFailureReason Reason;
    std::string OptionalMessage;
};

// Records.

/// Knows its product by id, and finds the store's product when it is first asked for.
class ProductDependant {
public:
    virtual ~ProductDependant() = default;
    const std::string& ProductId() const { return _productId; }
    const std::optional<StoreProduct>& Product() const;
    void SetProduct(StoreProduct product);

protected:
    explicit ProductDependant(std::string productId) : _productId(std::move(productId)) {}

private:
    std::string _productId;
    mutable std::optional<StoreProduct> _product;
};

/// One wish to buy a product, from StartPurchase until it is bought, fails or is found pending.
class PurchaseIntent : public ProductDependant {
public:
    PurchaseIntent(const StoreProduct& product, std::shared_ptr<void> payload);
    const std::string IntentGUID;
    /// The caller's, or nothing.
    const std::shared_ptr<void> Payload;
};

/// A paid purchase as the store's receipt tells it.
class Transaction : public ProductDependant {
public:
    Transaction(const StoreProduct& product, StoreTransaction receipt);
    const StoreTransaction Receipt;
    /// What the product costs in the store's currency.
    double Price = 0;
    const std::string TransactionId;
};

struct Purchase {
    std::shared_ptr<PurchaseIntent> PurchaseIntent;
    std::shared_ptr<Transaction> Transaction;
};

namespace store {

/// A product that the store sells by the period. Named apart from the streams' subscriptions.
class Subscription final : public ProductDependant {
public:
    explicit Subscription(std::string productId) : ProductDependant(std::move(productId)) {}
    /// What its first periods cost, where the store's details give it.
    std::optional<double> GetIntroductoryPrice() const;
};

}  // namespace store

ENUM(PurchaseProcessingResult, Complete = 0, Pending = 1);

/// The game's say in each purchase the store processes.
class PurchaseHandler {
public:
    virtual ~PurchaseHandler() = default;
    /// What the store is told: a Pending purchase is kept, and handed over again at the next start, until it is
    /// confirmed.
    virtual PurchaseProcessingResult GetPurchaseResult(const StoreProduct& product, bool isPending);
    virtual std::shared_ptr<PurchaseIntent> ConstructPurchaseIntent(const StoreProduct& product,
                                                                    std::shared_ptr<void> payload) = 0;
    virtual std::shared_ptr<Transaction> ConstructTransaction(const StoreProduct& product,
                                                              const StoreTransaction& receipt) = 0;
    virtual void OnClearPendingTransactions() = 0;
    virtual void OnProcessSuccessfulPurchase(const std::shared_ptr<PurchaseIntent>& intent,
                                             const std::shared_ptr<Transaction>& transaction, bool isPending) = 0;
    virtual void OnPurchaseSubscriptionUnknownFailureWithReceipt(const StoreProduct& product, bool purchaseConfirmed,
                                                                 int storeErrorCode,
                                                                 const std::string& failureDescription);
};

class DefaultPurchaseHandler final : public PurchaseHandler {
public:
    std::shared_ptr<PurchaseIntent> ConstructPurchaseIntent(const StoreProduct& product,
                                                            std::shared_ptr<void> payload) override;
    std::shared_ptr<Transaction> ConstructTransaction(const StoreProduct& product,
                                                      const StoreTransaction& receipt) override;
    void OnClearPendingTransactions() override {}
    void OnProcessSuccessfulPurchase(const std::shared_ptr<PurchaseIntent>&, const std::shared_ptr<Transaction>&,
                                     bool) override {}
};

// The store's side.

/// The paid purchases that nobody waited for.
class PendingTransactionHandler {
public:
    const ReactiveCollection<std::shared_ptr<Transaction>>& PendingTransactions() const { return _pendingTransactions; }
    void Add(const std::shared_ptr<Transaction>& transaction);
    void Remove(const std::string& transactionId);
    void Clear();

private:
    ReactiveCollection<std::shared_ptr<Transaction>> _pendingTransactions;
};

/// One purchase per product at a time, and what the store processes or refuses.
class PurchaseManager {
public:
    static PurchaseManager& Instance();

    void SetPurchaseHandler(std::shared_ptr<PurchaseHandler> handler);
    PurchaseHandler& Handler() const { return *_purchaseHandler; }
    PendingTransactionHandler& GetPendingTransactionHandler() { return _pendingTransactionHandler; }
    /// The handler's, then the list.
    void ClearPendingTransactions();
    void ClearPurchaseIntents() { _purchaseIntents.clear(); }

    Observable<Purchase> StartPurchase(const std::string& productId, std::shared_ptr<void> payload);
    /// The store's "process purchase": the answer goes back to it.
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product, const StoreTransaction& receipt);
    void OnPurchaseFailed(const std::optional<StoreProduct>& product, const std::string& productId,
                          StorePurchaseFailureReason reason, const std::string& description);
    void ClearPurchaseIntent(const std::shared_ptr<PurchaseIntent>& intent);

private:
    bool IsDeferredPurchase(const StoreProduct& product, const StoreTransaction& receipt) const;

    std::map<std::string, std::shared_ptr<PurchaseIntent>> _purchaseIntents;
    Subject<Purchase> _purchaseSuccessSubject;
    Subject<std::pair<std::shared_ptr<PurchaseIntent>, Error>> _purchaseErrorSubject;
    PendingTransactionHandler _pendingTransactionHandler;
    std::shared_ptr<PurchaseHandler> _purchaseHandler;
};

/// What the store calls back into. A reset drops it, and with it the store's controller.
class StoreListener {
public:
    static StoreListener& Instance();
    static void Reset();

    /// The store once it has started, else nothing.
    IStore* Controller() const { return _controller; }

    /// Given to the store as it starts.
    void Listen(IStore& store);
    void OnInitialized(IStore& controller);
    void OnInitializeFailed(StoreInitializationFailureReason reason, const std::string& message);
    /// The store's billing service could not be reached while it started: there is no account to buy with.
    void OnBillingServiceDisconnected();
    void OnStoreEvent(const StoreEvent& event);

private:
    IStore* _controller = nullptr;
    Subscription _events;
};

/// Starts the store, with a time-out for each attempt and a bounded retry.
class StoreInitializer {
public:
    static StoreInitializer& Instance();

    Observable<Unit> Initialize(std::vector<std::string> productDefinitions);
    const std::vector<std::string>& ProductDefinitions() const { return _productDefinitions; }
    ReactiveProperty<bool>& IsInitialized() { return _isInitialized; }
    Subject<Error>& InitializationSubject() { return _initializationSubject; }
    bool& NoGooglePlayAccountDuringInitialization() { return _noGooglePlayAccountDuringInitialization; }

private:
    Observable<Unit> Attempt();

    ReactiveProperty<bool> _isInitialized{false};
    /// Each outcome of a start: nothing for a success, else its failure.
    Subject<Error> _initializationSubject;
    std::vector<std::string> _productDefinitions;
    bool _noGooglePlayAccountDuringInitialization = false;
};

/// What a subscription was bought at.
class SubscriptionHandler {
public:
    static SubscriptionHandler& Instance();

    /// The introductory price while the receipt says it applies, else the listed price; 0 with a warning for one
    /// never bought.
    double GetPurchasedPriceForSubscription(const store::Subscription& subscription) const;
    /// Only one store writes its introductory prices apart, and it is not this one.
    std::optional<std::string> GetAppleIntroJson(const store::Subscription&) const { return std::nullopt; }
};

/// The store's product details, in the form of its product-details JSON.
namespace GoogleExtensionHelper {

struct GoogleSkuDetails {
    std::string price, subscriptionPeriod, introductoryPrice, introductoryPriceAmountMicros, introductoryPricePeriod,
        introductoryPriceCycles;
};

std::optional<std::string> GetGoogleJsonMetadata(const StoreProduct& product);
std::optional<GoogleSkuDetails> GetSkuDetails(const StoreProduct& product);
/// In the store's currency; nothing without an introductory amount, or with one that does not read.
std::optional<double> GetIntroductoryPrice(const store::Subscription& subscription);
void DebugSkuDetails(const StoreProduct& product);

}  // namespace GoogleExtensionHelper

namespace SubscriptionInfoExtension {

/// Every line of the information, at the most detailed level.
void LogParams(const StoreSubscriptionInfo& info);

}  // namespace SubscriptionInfoExtension

namespace StoreLibrary {

std::optional<StoreProduct> GetProduct(const std::string& productId);
std::string GetProductFormattedPrice(const std::string& productId);

}  // namespace StoreLibrary

/// The store as the shop uses it.
namespace IAPManager {

/// Starts the store with the products; each attempt gives up after its time-out, and three fail it.
Observable<Unit> Init(std::vector<std::string> productDefinitions,
                      std::shared_ptr<PurchaseHandler> purchaseHandler = nullptr);
/// Starts the store again, with the products of the last start.
Observable<Unit> Refresh();
ReadOnlyReactiveProperty<bool> IsInitialized();
std::optional<StoreProduct> GetProduct(const std::string& productId);
/// In the store's currency, written as a culture that pays in it writes it; empty for a product it does not sell.
std::string GetProductFormattedPrice(const std::string& productId);
/// For a product that the store sells by the period, else nothing.
std::shared_ptr<store::Subscription> GetSubscription(const std::string& productId);
/// Nothing unless the product is sold, is a subscription and has a receipt.
std::optional<StoreSubscriptionInfo> GetSubscriptionInfo(const store::Subscription& subscription);
/// Fails at once for a product already being bought, before the store starts, or that it does not sell.
Observable<Purchase> StartPurchase(const std::string& productId, std::shared_ptr<void> payload = nullptr);
/// Tells the store that a purchase answered Pending has been given.
void ConfirmPendingPurchase(const Transaction& transaction);
/// Those held first, then each new one.
Observable<std::shared_ptr<Transaction>> PendingTransactions();
IAPConfiguration& Configuration();
void Log(const std::string& text, LoggingLevel level);

}  // namespace IAPManager

/// Prices in the currency of the player's store account, written as a culture that pays in it writes them.
namespace CurrencyCodeMapper {

std::string FormatProductPrice(const StoreProduct& product);
/// The player's own culture when it pays in that currency, else the first culture that does, else the invariant
/// one, with an error line.
std::string FormatPrice(double price, const std::string& isoCurrencyCode);

}  // namespace CurrencyCodeMapper

}  // namespace paxhaven
