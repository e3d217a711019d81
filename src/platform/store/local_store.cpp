/*
 * Plays a phone store without taking payment, keeping each purchase as a row of a saved JSON
 * state. Initialize loads the wanted products into _products, then hands over again what is still
 * unconfirmed. StartPurchase adds a row through Record and announces the outcome through _events;
 * ConfirmPendingPurchase marks a paid row as confirmed but leaves it in the list. Receipts and
 * subscription details are worked out from the saved rows on each call, while the products, the
 * initialised flag and the last error code live in memory. Rows are added at the end, and finding
 * the latest purchase relies on that order.
 */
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
    // Splits at the first dot, so "4" has an empty fraction and counts as 4000000, while ".99" is
    // refused for its empty whole part. A second dot or a sign fails the digit test.
    const auto dot = text.find('.');
    const std::string whole = text.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? "" : text.substr(dot + 1);
    const auto digits = [](const std::string& part) {
        return std::ranges::all_of(part, [](char each) { return each >= '0' && each <= '9'; });
    };
    // Twelve digits times a million stay below 10^18, which fits in 64 bits, and stoll cannot
    // throw on what passes here.
    if (whole.empty() || whole.size() > 12 || fraction.size() > 6 || !digits(whole) || !digits(fraction)) {
        return std::nullopt;
    }
    // Zeros on the right bring the fraction to six places: "99" becomes "990000", and "4.05" gives
    // 4050000.
    return std::stoll(whole) * 1'000'000 + std::stoll((fraction + "000000").substr(0, 6));
}

/// An ISO 8601 period of one unit, as "P1W" or "P1M", added to a date; nothing for another form.
std::optional<DateTime> After(const DateTime& start, const std::string& period) {
    if (period.size() < 3 || period.front() != 'P') return std::nullopt;
    // What lies between the P and the unit must be digits alone: "P1M" gives "1", while "P1M2D"
    // leaves "1M2" and is refused. At most three digits keep stoi within range.
    const std::string count = period.substr(1, period.size() - 2);
    if (count.size() > 3 || !std::ranges::all_of(count, [](char each) { return each >= '0' && each <= '9'; })) {
        return std::nullopt;
    }
    const int n = std::stoi(count);
    switch (period.back()) {
        case 'D': return start.AddDays(n);
        case 'W': return start.AddDays(7.0 * n);
        case 'M': return start.AddMonths(n);
        case 'Y': return start.AddYears(n);
        default: return std::nullopt;
    }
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
/// "confirmed". A subscription is bought a period at a time and does not renew by itself: each purchase adds one
/// period after the end of the last, and its first purchases, as many as its introductory cycles, are at the
/// introductory price.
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
                // Starts afresh, so GetProduct knows the products of the latest call alone. An id
                // that Listed does not find is left out without an error; from here on the call
                // fails only if ids were asked for and none is sold.
                _products.clear();
                for (const std::string& id : productIds) {
                    if (auto product = Listed(id)) _products.push_back(*product);
                }
                if (_products.empty() && !productIds.empty()) {
                    return observer.OnError(std::make_exception_ptr(StoreInitializationFailure(
                        StoreInitializationFailureReason::NoProductsAvailable, "No product is sold")));
                }
                // The products and the flag are in place before the observer hears of it, so it
                // can query at once. Redelivery comes last, when the caller has been given its
                // products.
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
        // Read at the start and captured below, where it tells a lost connection from a declined
        // payment.
        const ServiceCondition condition = ConditionOf("Purchase");
        if (condition == ServiceCondition::Hang) {
            // The payment is under way and ends while nobody waits: the next start hands it over.
            Record(productId, "deferred");
            return;
        }
        Later("Purchase", [=, this](const Error& failure) {
            // Checked when the answer is due and ahead of any failure, so an unknown product is
            // reported as unavailable even if the connection fails too.
            if (!_initialized || !GetProduct(productId)) {
                return Fail(productId, StorePurchaseFailureReason::ProductUnavailable, kItemUnavailable,
                            "Unknown product");
            }
            if (!failure && ConditionOf("PurchaseAnswer") == ServiceCondition::Fail) {
                // The payment went through but the answer says it failed, for a reason the store does not know: the
                // purchase has its receipt all the same.
                Record(productId, "paid");
                // No Processed event goes out, but the row is saved as paid: ReceiptOf finds it at
                // once, and RedeliverUnconfirmed announces it after the next successful
                // Initialize.
                return Fail(productId, StorePurchaseFailureReason::Unknown, kUnknownError, "The answer was lost");
            }
            if (failure) {
                return condition == ServiceCondition::Offline
                           ? Fail(productId, StorePurchaseFailureReason::PurchasingUnavailable, kServiceUnavailable,
                                  "No connection")
                           : Fail(productId, StorePurchaseFailureReason::PaymentDeclined, kPaymentError,
                                  "The payment was declined");
            }
            // Record has written the row before the event goes out, so a listener may confirm the
            // purchase straight from its handler and find it saved as paid.
            _events.OnNext({.Processed = Record(productId, "paid")});
        });
    }

    Observable<StoreEvent> Events() const override { return _events; }

    void ConfirmPendingPurchase(const std::string& transactionId) override {
        Json state = ReadState();
        // Only a paid row changes: a deferred one stays as it is, and confirming twice alters
        // nothing. The row is kept because SubscriptionInfoOf and Paid count confirmed purchases
        // too.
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

    std::optional<StoreTransaction> ReceiptOf(const std::string& productId) const override {
        const auto product = GetProduct(productId);
        const bool lasting = product && product->Type == StoreProductType::Subscription;
        Json latest;
        // Later rows overwrite earlier ones, so the newest match wins. A consumable with a
        // confirmed row and then a paid one gives the paid one, and nothing once that is confirmed
        // too. A subscription goes on giving its last row that is not deferred.
        for (const Json& each : ReadState().value("transactions", Json::array())) {
            const std::string state = each.value("state", "");
            if (each.value("product", "") == productId && (state == "paid" || (lasting && state == "confirmed")))
                latest = each;
        }
        if (latest.is_null()) return std::nullopt;
        return TransactionsIn(Json::array({latest})).front();
    }

    std::optional<StoreSubscriptionInfo> SubscriptionInfoOf(const std::string& productId) const override {
        const auto product = GetProduct(productId);
        if (!product || product->Type != StoreProductType::Subscription || !ReceiptOf(productId)) return std::nullopt;
        const Json details = Json::parse(product->Metadata, nullptr, false);
        const std::string period = details.value("subscriptionPeriod", "");
        const std::string introductoryPeriod = details.value("introductoryPricePeriod", "");
        const bool hasIntroductoryPrice = !details.value("introductoryPriceAmountMicros", "").empty();
        // The leading zero makes an absent count readable: "" becomes "0", and "3" becomes "03",
        // which is still 3.
        const std::int64_t cycles = std::stoll("0" + details.value("introductoryPriceCycles", ""));
        StoreSubscriptionInfo info{.ProductId = productId, .SkuDetails = product->Metadata};
        int bought = 0;
        DateTime end = DateTime::FromUnixSeconds(0);
        for (const Json& each : ReadState().value("transactions", Json::array())) {
            if (each.value("product", "") != productId || each.value("state", "") == "deferred") continue;
            info.PurchaseDate = DateTime::FromUnixSeconds(each.value("date", std::int64_t{0}));
            // A period starts at the later of the purchase and the end so far, so buying early
            // loses no days. With "P1M", purchases on 1 January, 20 January and 10 April move the
            // end to 1 February, 1 March and 10 May. An unreadable period ends on the purchase
            // date itself.
            end = After(std::max(end, info.PurchaseDate), period).value_or(info.PurchaseDate);
            ++bought;
        }
        const DateTime now = WallClock::UtcNow();
        // StoreAnswer::True is 0 and False is 1, so a plain cast from bool would turn each answer
        // round.
        const auto answer = [](bool yes) { return yes ? StoreAnswer::True : StoreAnswer::False; };
        info.ExpireDate = end;
        info.Subscribed = answer(now < end);
        info.Expired = answer(now >= end);
        info.Cancelled = StoreAnswer::False;
        info.FreeTrial = StoreAnswer::False;
        info.AutoRenewing = StoreAnswer::False;
        info.SubscriptionPeriod = After(now, period).value_or(now) - now;
        info.RemainingTime = now < end ? end - now : TimeSpan::Zero();
        // With one introductory cycle the first purchase gives 1 <= 1 and counts as introductory;
        // the second gives 2 <= 1 and does not.
        info.IntroductoryPricePeriod = answer(hasIntroductoryPrice && bought <= cycles);
        if (hasIntroductoryPrice) {
            info.IntroductoryLocalizedPrice = details.value("introductoryPrice", "");
            info.IntroductoryPeriod = After(now, introductoryPeriod).value_or(now) - now;
            info.IntroductoryPriceCycles = cycles;
        }
        info.InfoJson = Json{
            {"productId", productId},
            {"purchaseDate", info.PurchaseDate.ToUnixSeconds()},
            {"expiryDate", end.ToUnixSeconds()},
            {"periodsBought",
             bought}}.dump();
        return info;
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
            // A price that cannot be read drops the product as if it were not listed, rather than
            // selling it at zero.
            if (!micros) return std::nullopt;
            StoreProduct product{id, each.value("title", id), *micros, currency};
            Json details = {{"productId", id}, {"price", product.LocalizedPriceText()}};
            if (each.value("type", "") == "subscription") {
                product.Type = StoreProductType::Subscription;
                details["subscriptionPeriod"] = each.value("period", "");
                // Without a readable introductory price these four keys stay out, and
                // SubscriptionInfoOf takes the missing amount to mean there is none. The numbers
                // go in as texts because it reads them back as texts.
                if (const auto introductory = MicrosOf(each.value("introductoryPrice", ""))) {
                    details["introductoryPrice"] = each.value("introductoryPrice", "");
                    details["introductoryPriceAmountMicros"] = std::to_string(*introductory);
                    details["introductoryPricePeriod"] = each.value("introductoryPeriod", "");
                    details["introductoryPriceCycles"] = std::to_string(each.value("introductoryCycles", 1));
                }
            }
            product.Metadata = details.dump();
            return product;
        }
        return std::nullopt;
    }

    // The store's own codes of a refused purchase.
    static constexpr int kServiceUnavailable = 2, kItemUnavailable = 4, kPaymentError = 6, kUnknownError = 8;

    void Fail(const std::string& productId, StorePurchaseFailureReason reason, int code,
              const std::string& description) {
        // Set before the event, so a listener that asks for the code gets that of this failure. A
        // later success leaves it standing.
        _lastErrorCode = code;
        _events.OnNext({.FailedProductId = productId, .FailureReason = reason, .FailureDescription = description});
    }

    StoreTransaction Record(const std::string& productId, const std::string& how) {
        const std::string id = "LOCAL." + ToUpperAscii(ReplaceAll(NewGuid(), "-", "").substr(0, 20));
        const std::int64_t now = WallClock::UtcNow().ToUnixSeconds();
        Json state = ReadState();
        // Adding at the end keeps the order of purchase, which ReceiptOf needs to find the latest
        // row.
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
            // This test comes first so that a payment that has just come through is handed over in
            // the same pass. Its date stays that of the original start.
            if (each.value("state", "") == "deferred") each["state"] = "paid";
            if (each.value("state", "") == "paid") redelivered.push_back(each);
        }
        // Saved before the events, because a listener may confirm inside its handler:
        // ConfirmPendingPurchase looks for a saved "paid", and a write after the loop would undo
        // the confirmation.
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
    // The hundredths are padded to two digits, so 4050000 gives "4.05". Anything smaller is cut
    // off, not rounded: 4999999 gives "4.99".
    return fmt::format("{}.{:02}", PriceMicros / 1'000'000, PriceMicros % 1'000'000 / 10'000);
}

IStore& IStore::Instance() {
    return *store;
}

std::vector<StoreTransaction> IStore::PaidTransactions() {
    return LocalStore::Paid(store->State());
}

}  // namespace paxhaven
