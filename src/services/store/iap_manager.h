#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/reactive/reactive_property.h"
#include "platform/store/store.h"

namespace paxhaven {

ENUM(StartingPurchaseFailure, PluginNotInit = 0, PurchaseAlreadyInProgress = 1, UnknownProductId = 2);

/// How a store purchase fails.
struct IAPPurchaseException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The purchase could not start.
struct StartingPurchaseFailureException final : IAPPurchaseException {
    StartingPurchaseFailureException(std::string productId, StartingPurchaseFailure reason);
    std::string ProductId;
    StartingPurchaseFailure PurchaseFailureReason;
};

/// The store said no.
struct EnginePurchaseFailureException final : IAPPurchaseException {
    EnginePurchaseFailureException(std::string productId, StorePurchaseFailureReason reason, std::string description);
    std::string ProductId;
    StorePurchaseFailureReason PurchaseFailureReason;
    std::string PurchaseFailureDescription;
};

struct Purchase {
    StoreTransaction Transaction;
};

/// The store as the shop uses it: one purchase of a product at a time, and every paid purchase that nobody waited for
/// kept as a pending transaction until it is confirmed.
namespace IAPManager {

/// Starts the store with the products; retries three times.
Observable<Unit> Init(std::vector<std::string> productIds);
/// Starts the store again, with the products of the last start.
Observable<Unit> Refresh();
ReadOnlyReactiveProperty<bool> IsInitialized();
std::optional<StoreProduct> GetProduct(const std::string& productId);
/// In the store's currency, written as a culture that pays in it writes it; empty for a product it does not sell.
std::string GetProductFormattedPrice(const std::string& productId);
/// Fails at once for a product already being bought, before the store starts, or that it does not sell.
Observable<Purchase> StartPurchase(const std::string& productId);
void ConfirmPendingPurchase(const StoreTransaction& transaction);
/// Those held first, then each new one.
Observable<StoreTransaction> PendingTransactions();

}  // namespace IAPManager

/// Prices in the currency of the player's store account, written as a culture that pays in it writes them.
namespace CurrencyCodeMapper {

std::string FormatProductPrice(const StoreProduct& product);
/// The player's own culture when it pays in that currency, else the first culture that does, else the invariant
/// one, with an error line.
std::string FormatPrice(double price, const std::string& isoCurrencyCode);

}  // namespace CurrencyCodeMapper

}  // namespace paxhaven
