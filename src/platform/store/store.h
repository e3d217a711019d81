#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/reactive/observable.h"

namespace paxhaven {

/// The numbers are the store's own.
ENUM(StorePurchaseFailureReason, PurchasingUnavailable = 0, ExistingPurchasePending = 1, ProductUnavailable = 2,
     SignatureInvalid = 3, UserCancelled = 4, PaymentDeclined = 5, DuplicateTransaction = 6, Unknown = 7);
ENUM(StoreInitializationFailureReason, PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2);
ENUM(StoreProductType, Consumable = 0, NonConsumable = 1, Subscription = 2);
/// What the store answers about a subscription where it may not know.
ENUM(StoreAnswer, True = 0, False = 1, Unsupported = 2);

struct StoreProduct {
    std::string Id, Title;
    /// The price in millionths of the currency, so that no rounding creeps in.
    std::int64_t PriceMicros = 0;
    /// ISO 4217; empty when the store has no price for the player's country.
    std::string IsoCurrencyCode;
    /// As the store lists it; a subscription's receipt stays while it lasts, confirmed or not.
    StoreProductType Type = StoreProductType::Consumable;
    /// The store's details of the product, a JSON object such as {"price":"4.99","subscriptionPeriod":"P1M",
    /// "introductoryPriceAmountMicros":"990000"}; empty when it gives none.
    std::string Metadata = {};
    /// The price as the store writes it in its receipts, such as "4.99".
    std::string LocalizedPriceText() const;
};

struct StoreTransaction {
    std::string TransactionId, ProductId;
    /// What the store signs for the backend. It holds no secret of the player's.
    std::string Receipt;
    DateTime PurchaseDate;
};

/// What the store reads from a subscription's receipt.
struct StoreSubscriptionInfo {
    std::string ProductId;
    DateTime PurchaseDate;
    /// When the next period is billed, or the subscription ends.
    DateTime ExpireDate;
    StoreAnswer Subscribed = StoreAnswer::Unsupported, Expired = StoreAnswer::Unsupported,
                Cancelled = StoreAnswer::Unsupported, FreeTrial = StoreAnswer::Unsupported,
                AutoRenewing = StoreAnswer::Unsupported, IntroductoryPricePeriod = StoreAnswer::Unsupported;
    /// Only some stores tell it.
    std::optional<DateTime> CancelDate;
    TimeSpan FreeTrialPeriod, SubscriptionPeriod, RemainingTime, IntroductoryPeriod;
    /// As the store writes it in the player's money; empty without an introductory price.
    std::string IntroductoryLocalizedPrice;
    std::int64_t IntroductoryPriceCycles = 0;
    /// The product's details and the information itself, as the store gave them.
    std::string SkuDetails, InfoJson;
};

struct StoreInitializationFailure final : std::runtime_error {
    StoreInitializationFailure(StoreInitializationFailureReason reason, const std::string& message)
        : std::runtime_error(message), Reason(reason) {}
    StoreInitializationFailureReason Reason;
};

/// What the store tells on a later frame after StartPurchase, or unasked after Initialize.
struct StoreEvent {
    /// A paid purchase, which the store hands over again at every start until it is confirmed.
    std::optional<StoreTransaction> Processed;
    /// Or the product whose purchase failed, and why.
    std::string FailedProductId = {};
    StorePurchaseFailureReason FailureReason = StorePurchaseFailureReason::Unknown;
    std::string FailureDescription = {};
};

/// The phone's store. A purchase is paid once: the store keeps a paid purchase until the game confirms that it has
/// given what was bought, and a payment that has not come through yet is handed over once it has.
class IStore {
public:
    static IStore& Instance();
    virtual ~IStore() = default;

    /// The products that the store knows among those asked for; it fails with StoreInitializationFailure, or never
    /// answers. After a success each unconfirmed paid purchase comes again through Events.
    virtual Observable<std::vector<StoreProduct>> Initialize(std::vector<std::string> productIds) = 0;
    virtual bool IsInitialized() const = 0;
    /// Among those of the last initialisation.
    virtual std::optional<StoreProduct> GetProduct(const std::string& productId) const = 0;
    /// The answer comes through Events, or never while the store hangs: the payment is then deferred.
    virtual void StartPurchase(const std::string& productId) = 0;
    virtual Observable<StoreEvent> Events() const = 0;
    /// Ends the redelivery of a paid purchase. An unknown id is ignored.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    /// Whether the payment of a purchase it handed over has still to come through.
    virtual bool IsDeferredPurchase(const std::string& transactionId) const = 0;
    /// The product's latest paid purchase that is not confirmed yet, if there is one, with its receipt; for a
    /// subscription, its latest paid purchase whether confirmed or not.
    virtual std::optional<StoreTransaction> ReceiptOf(const std::string& productId) const = 0;
    /// Read from the receipt of a subscription that has one.
    virtual std::optional<StoreSubscriptionInfo> SubscriptionInfoOf(const std::string& productId) const = 0;
    /// The store's own code for the last failed purchase, 0 before any.
    virtual int LastStoreSpecificPurchaseErrorCode() const = 0;
    /// What the player is told of a purchase that this store made, where its contents are given, as a translation
    /// key: a store that stands in for a real one says that nothing was charged. Empty for one that charges.
    virtual std::string PurchaseNoticeKey() const = 0;

    /// The store's notices to the backend: every paid purchase, confirmed or not, oldest first.
    static std::vector<StoreTransaction> PaidTransactions();
};

}  // namespace paxhaven
