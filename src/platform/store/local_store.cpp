#include "engine/core/guid.h"
#include "engine/core/json.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/locale/culture.h"
#include "engine/reactive/subject.h"
#include "platform/local_service.h"
#include "platform/store/store.h"

namespace paxhaven {

namespace {

/// "4.99" as 4990000; nothing for what is not a plain decimal with at most six places.
std::optional<std::int64_t> MicrosOf(const std::string& text) {
    const auto dot = text.find('.');
    const std::string whole = text.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? "" : text.substr(dot + 1);
    const auto digits = [](const std::string& part) {
        return std::ranges::all_of(part, [](char each) { return each >= '0' && each <= '9'; });
    };
    if (whole.empty() || whole.size() > 12 || fraction.size() > 6 || !digits(whole) || !digits(fraction)) {
        return std::nullopt;
    }
    return std::stoll(whole) * 1'000'000 + std::stoll((fraction + "000000").substr(0, 6));
}

std::vector<StoreTransaction> TransactionsIn(const Json& list) {
    std::vector<StoreTransaction> transactions;
    for (const Json& each : list) {
        transactions.push_back({each.value("id", ""), each.value("product", ""), each.value("receipt", ""),
                                DateTime::FromUnixSeconds(each.value("date", std::int64_t{0}))});
    }
    return transactions;
}

/// Sells what content/remote/store.yaml lists, at its prices in the player's money. state.json keeps each purchase:
/// "deferred" while its payment has not come through (the store hung), "paid" until the game confirms it, then
/// "confirmed".
class LocalStore final : public IStore, LocalService {
public:
    LocalStore() : LocalService("store") {}

    Observable<std::vector<StoreProduct>> Initialize(std::vector<std::string> productIds) override {
        return Observable<std::vector<StoreProduct>>::Create([=, this](const auto& observer) {
            Later("Initialize", [=, this](const Error& failure) {
                if (failure) {
                    return observer.OnError(std::make_exception_ptr(StoreInitializationFailure(
                        StoreInitializationFailureReason::PurchasingUnavailable, "The store is unavailable")));
                }
                _products.clear();
                for (const std::string& id : productIds) {
                    if (auto product = Listed(id)) _products.push_back(*product);
                }
                if (_products.empty() && !productIds.empty()) {
                    return observer.OnError(std::make_exception_ptr(StoreInitializationFailure(
                        StoreInitializationFailureReason::NoProductsAvailable, "No product is sold")));
                }
                _initialized = true;
                observer.Finish(_products);
                RedeliverUnconfirmed();
            });
        });
    }

    bool IsInitialized() const override { return _initialized; }

    std::optional<StoreProduct> GetProduct(const std::string& productId) const override {
        const auto found = std::ranges::find(_products, productId, &StoreProduct::Id);
        return found == _products.end() ? std::nullopt : std::optional(*found);
    }

    void StartPurchase(const std::string& productId) override {
        const ServiceCondition condition = ConditionOf("Purchase");
        if (condition == ServiceCondition::Hang) {
            // The payment is under way and ends while nobody waits: the next start hands it over.
            Record(productId, "deferred");
            return;
        }
        Later("Purchase", [=, this](const Error& failure) {
            if (!_initialized || !GetProduct(productId)) {
                return Fail(productId, StorePurchaseFailureReason::ProductUnavailable, kItemUnavailable,
                            "Unknown product");
            }
            if (failure) {
                return condition == ServiceCondition::Offline
                           ? Fail(productId, StorePurchaseFailureReason::PurchasingUnavailable, kServiceUnavailable,
                                  "No connection")
                           : Fail(productId, StorePurchaseFailureReason::PaymentDeclined, kPaymentError,
                                  "The payment was declined");
            }
            _events.OnNext({.Processed = Record(productId, "paid")});
        });
    }

    Observable<StoreEvent> Events() const override { return _events; }

    void ConfirmPendingPurchase(const std::string& transactionId) override {
        Json state = ReadState();
        for (Json& each : state["transactions"]) {
            if (each.value("id", "") == transactionId && each.value("state", "") == "paid") each["state"] = "confirmed";
        }
        WriteState(state);
    }

    bool IsDeferredPurchase(const std::string& transactionId) const override {
        for (const Json& each : ReadState().value("transactions", Json::array())) {
            if (each.value("id", "") == transactionId) return each.value("state", "") == "deferred";
        }
        return false;
    }

    std::optional<std::string> ReceiptOf(const std::string& productId) const override {
        std::optional<std::string> receipt;
        for (const Json& each : ReadState().value("transactions", Json::array())) {
            if (each.value("product", "") == productId && each.value("state", "") == "paid")
                receipt = each.value("receipt", "");
        }
        return receipt;
    }

    int LastStoreSpecificPurchaseErrorCode() const override { return _lastErrorCode; }

    /// It takes no payment: a purchase here is a stand-in for one, and the player is told so.
    std::string PurchaseNoticeKey() const override { return "Store/Simulated/Notice"; }

    static std::vector<StoreTransaction> Paid(const Json& state) {
        Json paid = Json::array();
        for (const Json& each : state.value("transactions", Json::array())) {
            if (each.value("state", "") != "deferred") paid.push_back(each);
        }
        return TransactionsIn(paid);
    }

    Json State() const { return ReadState(); }

private:
    /// A store prices in the money of the player's country, which the device's culture names; the list's own
    /// currency stands for a device that names no country.
    static std::optional<StoreProduct> Listed(const std::string& id) {
        const Json list = ReadPublished("store.yaml");
        const std::string country = Culture::Device().CurrencyCode();
        const std::string currency = country.empty() ? list.value("currency", "") : country;
        for (const Json& each : list.value("products", Json::array())) {
            if (each.value("id", "") != id) continue;
            const auto micros = MicrosOf(each.value("price", ""));
            if (!micros) return std::nullopt;
            return StoreProduct{id, each.value("title", id), *micros, currency};
        }
        return std::nullopt;
    }

    // The store's own codes of a refused purchase.
    static constexpr int kServiceUnavailable = 2, kItemUnavailable = 4, kPaymentError = 6;

    void Fail(const std::string& productId, StorePurchaseFailureReason reason, int code,
              const std::string& description) {
        _lastErrorCode = code;
        _events.OnNext({.FailedProductId = productId, .FailureReason = reason, .FailureDescription = description});
    }

    StoreTransaction Record(const std::string& productId, const std::string& how) {
        const std::string id = "LOCAL." + ToUpperAscii(ReplaceAll(NewGuid(), "-", "").substr(0, 20));
        const std::int64_t now = WallClock::UtcNow().ToUnixSeconds();
        Json state = ReadState();
        state["transactions"].push_back(
            {{"id", id},
             {"product", productId},
             {"state", how},
             {"date", now},
             {"receipt", fmt::format("{{\"Store\":\"local\",\"TransactionID\":\"{}\"}}", id)}});
        WriteState(state);
        return TransactionsIn(Json::array({state["transactions"].back()})).front();
    }

    /// A deferred payment has come through by now; each paid one comes again, in the order it was bought.
    void RedeliverUnconfirmed() {
        Json state = ReadState();
        Json redelivered = Json::array();
        for (Json& each : state["transactions"]) {
            if (each.value("state", "") == "deferred") each["state"] = "paid";
            if (each.value("state", "") == "paid") redelivered.push_back(each);
        }
        if (!redelivered.empty()) WriteState(state);
        for (const StoreTransaction& transaction : TransactionsIn(redelivered)) {
            _events.OnNext({.Processed = transaction});
        }
    }

    std::vector<StoreProduct> _products;
    bool _initialized = false;
    int _lastErrorCode = 0;
    Subject<StoreEvent> _events;
};

Static<LocalStore> store;

}  // namespace

std::string StoreProduct::LocalizedPriceText() const {
    return fmt::format("{}.{:02}", PriceMicros / 1'000'000, PriceMicros % 1'000'000 / 10'000);
}

IStore& IStore::Instance() {
    return *store;
}

std::vector<StoreTransaction> IStore::PaidTransactions() {
    return LocalStore::Paid(store->State());
}

}  // namespace paxhaven
