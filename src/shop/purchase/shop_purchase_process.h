#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/subscription.h"
#include "foundation/failures/game_exceptions.h"
#include "platform/store/store.h"
#include "services/store/iap_manager.h"
#include "shop/model/shop_offer.h"

namespace paxhaven {

class AdUnit;
class CurrencyInfo;
struct ServerFunctionResult;

GAME_EXCEPTION(GetPlayerInventoryFailedException);
GAME_EXCEPTION(CouponItemConsumedFailedException);

/// How a purchase of the wallet or of an ad fails.
struct PurchaseException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct AdNotWatchedError final : PurchaseException {
    explicit AdNotWatchedError(int status) : PurchaseException(fmt::format("Ad response was {0}", status)) {}
};

struct NotEnoughCurrencyError final : PurchaseException {
    explicit NotEnoughCurrencyError(const std::string& currency) : PurchaseException("Not enough " + currency) {}
};

struct UnknownCurrencyError final : PurchaseException {
    explicit UnknownCurrencyError(const std::string& code) : PurchaseException("Unknown currency " + code) {}
};

struct DoubleRewardOrClaimFirstPurchaseException final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

ENUM(PurchaseOrigin, None = -1, Airport = 10, PlanetHub = 20);

class IShopPurchaseProcess {
public:
    virtual ~IShopPurchaseProcess() = default;
    virtual void Trigger() = 0;
};

/// One offer's purchase, run anew by each Trigger: the loading overlay, the payment of its kind, the backend's bonus
/// on a later frame, then the history, the analytics and the contents; or the failure and its popup.
class ShopPurchaseProcess : public IShopPurchaseProcess, public std::enable_shared_from_this<ShopPurchaseProcess> {
public:
    static constexpr std::string_view DoubleRewardOrClaimFirstPurchaseMethod = "PurchaseBonusV2";
    static constexpr std::string_view FirstPurchaseSku = "com.brellix.paxhaven.firstpurchase";

    explicit ShopPurchaseProcess(Ptr<ShopOffer> offer) : _offer(std::move(offer)) {}
    ~ShopPurchaseProcess() override;

    void Trigger() override;
    /// The bonus step and what follows, with nothing paid again.
    void RetryDoubleRewardOrClaimFirstPurchase();
    const Ptr<ShopOffer>& Offer() const { return _offer; }

protected:
    virtual void ShowLoading();
    virtual void OnBeforePurchase();
    /// Yields once the price is paid; ends without a value when nothing was bought.
    virtual Observable<Unit> Purchase() = 0;
    /// Only for a failure of the kind's own payment.
    virtual bool IsPurchaseException(const Error& failure) const = 0;
    virtual void OnPurchaseError(const Error& failure) = 0;
    virtual void OnSuccess();
    virtual void OnError(const Error& failure);
    /// A failure of the bonus step, after which nothing has been given for what was paid.
    virtual void OnBonusStepFailed(const Error& failure);
    static void HideLoading();

    /// Each Trigger and each retry is a run of its own; several may be under way at once.
    using RunId = std::uint64_t;
    /// The run whose step is being handled: valid in Purchase and in the steps that follow it.
    RunId CurrentRun() const { return _currentRun; }

private:
    void BonusStep(RunId run);
    /// The latest run holds the slot; the one it replaces goes on, under the shop manager alone.
    void Keep(Subscription run);
    Observable<ServerFunctionResult> DoubleRewardOrClaimFirstPurchaseObservable() const;
    void OnDoubleRewardOrClaimFirstPurchaseSuccess(const ServerFunctionResult& result);
    void OnDoubleRewardOrClaimFirstPurchaseError(const Error& failure);
    void SetDoubleOverrideForHardCurrency(bool value);
    void Succeed();
    void Fail(const Error& failure);

    Ptr<ShopOffer> _offer;
    Subscription _purchaseProcess;
    RunId _lastRun = 0, _currentRun = 0;
};

/// Paid by watching a rewarded ad.
class AdPurchaseProcess final : public ShopPurchaseProcess {
public:
    AdPurchaseProcess(Ptr<ShopOffer> offer, Ref<AdUnit> adUnit);

private:
    void OnBeforePurchase() override;
    Observable<Unit> Purchase() override;
    bool IsPurchaseException(const Error& failure) const override;
    void OnPurchaseError(const Error& failure) override;

    Ref<AdUnit> _adUnit;
};

/// Paid for real money in the store. The store keeps the purchase until it is confirmed, and confirmation comes only
/// once what was bought is given, so a purchase cut short comes again at the next start.
class IAPPurchaseProcess final : public ShopPurchaseProcess {
public:
    using ShopPurchaseProcess::ShopPurchaseProcess;

    /// The bonus step and what follows for a purchase paid earlier.
    void Resume(std::shared_ptr<Transaction> transaction);
    static bool UserCancelled(const Error& failure);

private:
    Observable<Unit> Purchase() override;
    bool IsPurchaseException(const Error& failure) const override;
    void OnPurchaseError(const Error& failure) override;
    void OnSuccess() override;
    void OnError(const Error& failure) override;
    void OnBonusStepFailed(const Error& failure) override;

    std::shared_ptr<Transaction> _currentTransaction;
};

/// Paid from the wallet.
class InGameCurrencyPurchaseProcess final : public ShopPurchaseProcess {
public:
    using ShopPurchaseProcess::ShopPurchaseProcess;

private:
    Observable<Unit> Purchase() override;
    bool IsPurchaseException(const Error& failure) const override;
    void OnPurchaseError(const Error& failure) override;
    void OnSuccess() override;
    void OnError(const Error& failure) override;
    void OnBonusStepFailed(const Error& failure) override;

    /// What each run under way has paid and not yet been given for.
    std::map<RunId, std::pair<Ref<CurrencyInfo>, std::int64_t>> _paid;
};

namespace PurchaseTranslations {

std::string GetPurchaseFailureContentText(const Error& failure);
std::string GetStartingPurchaseFailureReasonText(int reason);
std::string GetPurchaseFailureReasonText(StorePurchaseFailureReason reason);

}  // namespace PurchaseTranslations

}  // namespace paxhaven
