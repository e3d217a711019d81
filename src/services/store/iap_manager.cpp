#include "services/store/iap_manager.h"

#include <map>

#include "engine/core/statics.h"
#include "engine/locale/culture.h"
#include "engine/reactive/subject.h"
#include "foundation/logging/logs.h"

namespace paxhaven {

namespace {

struct State {
    ReactiveProperty<bool> initialized{false};
    std::map<std::string, Subject<Purchase>> intents;
    std::vector<StoreTransaction> pending;
    Subject<StoreTransaction> newPending;
    Subscription events;
    std::vector<std::string> products;
};

Static<State> state;

void OnStoreEvent(const StoreEvent& event) {
    if (event.Processed) {
        const auto intent = state->intents.find(event.Processed->ProductId);
        if (intent == state->intents.end() || !intent->second.HasObservers()) {
            // Bought in an earlier run, or paid late: it waits until the shop takes it.
            if (intent != state->intents.end()) state->intents.erase(intent);
            state->pending.push_back(*event.Processed);
            state->newPending.OnNext(*event.Processed);
            return;
        }
        const Subject<Purchase> waiting = intent->second;
        state->intents.erase(intent);
        waiting.OnNext({*event.Processed});
        waiting.OnCompleted();
        return;
    }
    const auto intent = state->intents.find(event.FailedProductId);
    if (intent == state->intents.end()) return;
    const Subject<Purchase> waiting = intent->second;
    state->intents.erase(intent);
    waiting.OnError(std::make_exception_ptr(
        EnginePurchaseFailureException(event.FailedProductId, event.FailureReason, event.FailureDescription)));
}

}  // namespace

StartingPurchaseFailureException::StartingPurchaseFailureException(std::string productId,
                                                                   StartingPurchaseFailure reason)
    : IAPPurchaseException(fmt::format("PurchaseFailureException : Purchase\n- ProductId: {0} \n- Error: {1}",
                                       productId, ToString(reason))),
      ProductId(std::move(productId)),
      PurchaseFailureReason(reason) {}

EnginePurchaseFailureException::EnginePurchaseFailureException(std::string productId, StorePurchaseFailureReason reason,
                                                               std::string description)
    : IAPPurchaseException(fmt::format("PurchaseFailureException : Purchase\n- Product: {} \n- Error: {} \n- Failure "
                                       "Description : {}",
                                       productId, ToString(reason), description)),
      ProductId(std::move(productId)),
      PurchaseFailureReason(reason),
      PurchaseFailureDescription(std::move(description)) {}

namespace IAPManager {

Observable<Unit> Init(std::vector<std::string> productIds) {
    state->products = productIds;
    state->pending.clear();
    state->intents.clear();
    state->events.Dispose();
    state->events = IStore::Instance().Events().Subscribe(&OnStoreEvent);
    return IStore::Instance()
        .Initialize(std::move(productIds))
        .Retry(3)
        .Select([](const std::vector<StoreProduct>&) { return Unit(); })
        .Finally([] { state->initialized.SetValue(IStore::Instance().IsInitialized()); });
}

Observable<Unit> Refresh() {
    return Init(state->products);
}

ReadOnlyReactiveProperty<bool> IsInitialized() {
    return state->initialized;
}

std::optional<StoreProduct> GetProduct(const std::string& productId) {
    return IStore::Instance().GetProduct(productId);
}

std::string GetProductFormattedPrice(const std::string& productId) {
    const auto product = GetProduct(productId);
    return product ? CurrencyCodeMapper::FormatProductPrice(*product) : "";
}

Observable<Purchase> StartPurchase(const std::string& productId) {
    const auto fail = [&](StartingPurchaseFailure reason) {
        return Observable<Purchase>::Throw(StartingPurchaseFailureException(productId, reason));
    };
    if (state->intents.contains(productId)) {
        Logs::IAP.Error().Write("StartPurchase - Error purchase already in progress");
        return fail(StartingPurchaseFailure::PurchaseAlreadyInProgress);
    }
    if (!IStore::Instance().IsInitialized()) {
        Logs::IAP.Error().Write("StartPurchase - Error the store is not initialised");
        return fail(StartingPurchaseFailure::PluginNotInit);
    }
    if (!GetProduct(productId)) {
        Logs::IAP.Error().Write("StartPurchase - Error no product found for id " + productId);
        return fail(StartingPurchaseFailure::UnknownProductId);
    }
    const Subject<Purchase> answer;
    state->intents.emplace(productId, answer);
    return Observable<Purchase>::Create([answer, productId](const Observer<Purchase>& observer) {
        answer.Take(1)
            .Subscribe([observer](const Purchase& purchase) { observer.Finish(purchase); },
                       [observer](const Error& failure) { observer.OnError(failure); })
            .Detach();
        IStore::Instance().StartPurchase(productId);
    });
}

void ConfirmPendingPurchase(const StoreTransaction& transaction) {
    std::erase_if(state->pending,
                  [&](const StoreTransaction& each) { return each.TransactionId == transaction.TransactionId; });
    IStore::Instance().ConfirmPendingPurchase(transaction.TransactionId);
}

Observable<StoreTransaction> PendingTransactions() {
    return Observable<StoreTransaction>::From(state->pending).Concat(state->newPending);
}

}  // namespace IAPManager

namespace CurrencyCodeMapper {

namespace {

/// The cultures that pay in each currency, found once: looking through every culture of the device is slow, and
/// the price of each card asks.
Static<std::map<std::pair<std::string, std::string>, const Culture*>> cultureByIsoCurrency;

}  // namespace

std::string FormatProductPrice(const StoreProduct& product) {
    return FormatPrice(static_cast<double>(product.PriceMicros) / 1'000'000, product.IsoCurrencyCode);
}

std::string FormatPrice(double price, const std::string& isoCurrencyCode) {
    const auto key = std::pair(Culture::Current().Name(), isoCurrencyCode);
    auto found = cultureByIsoCurrency->find(key);
    if (found == cultureByIsoCurrency->end())
        found = cultureByIsoCurrency->emplace(key, Culture::ForCurrency(isoCurrencyCode)).first;
    const Culture* culture = found->second;
    if (!culture) {
        Logs::IAP.Error().Write("Culture " + isoCurrencyCode + " is not supported");
        Logs::IAP.Write("FirstCultureMatchingIsoCurrency " + isoCurrencyCode + " is not supported");
        culture = &Culture::Invariant();
    }
    return culture->FormatCurrency(price);
}

}  // namespace CurrencyCodeMapper

}  // namespace paxhaven
