/*
 * Carries the purchase of one shop offer from its payment, through the backend's bonus step, to
 * the grant and the notices that listeners receive. Trigger subscribes to the payment that a
 * subclass supplies, BonusStep follows once something was paid, and Succeed or Fail ends the run
 * through the virtual OnSuccess and OnError. Runs of one process can overlap, so each callback
 * first puts its own run id back into _currentRun, which is how the wallet finds what that run
 * paid. Popups, results and purchased offers reach the rest of the game through ShopManager's
 * shared values, and the order of the steps decides whether a payment is confirmed, kept or
 * returned.
 */
#include "shop/purchase/shop_purchase_process.h"

#include "app/startup/game_master.h"
#include "app/startup/in_game_loading.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/financial_operation.h"
#include "engine/locale/translations.h"
#include "foundation/logging/logs.h"
#include "save/gateway/database_user_save.h"
#include "save/gateway/save_problem.h"
#include "save/gateway/user_save_manager.h"
#include "services/ads/ad_origin.h"
#include "services/ads/velkor_ad_manager.h"
#include "services/analytics/events/ad_events.h"
#include "services/analytics/velkor_analytics.h"
#include "services/backend/backend_manager.h"
#include "services/backend/backend_player_data.h"
#include "services/backend/backend_shop.h"
#include "services/backend/backend_utils.h"
#include "services/store/iap_manager.h"
#include "shop/history/shop_history.h"
#include "shop/purchase/shop_purchase_granter.h"
#include "shop/purchase/shop_purchase_utils.h"
#include "shop/rules/shop_offer_extensions.h"
#include "shop/shop_analytics.h"
#include "shop/shop_data.h"
#include "shop/shop_manager.h"

namespace paxhaven {

namespace {

// Function result that stands for a bonus step with nothing to apply;
// OnDoubleRewardOrClaimFirstPurchaseSuccess compares against it before it tries to parse an
// answer.
constexpr std::string_view kAutocompleted = "Autocompleted method";

// Tests the type of a stored exception by throwing it again, so a derived type matches its base:
// an AdNotWatchedError is a PurchaseException. The failure must not be null, since rethrowing a
// null exception pointer is undefined.
template <class Exception>
bool Is(const Error& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Exception&) {
        return true;
    } catch (...) {
        return false;
    }
}

// The action is left empty, which marks a popup that offers no retry.
// InGameCurrencyPurchaseProcess::OnBonusStepFailed relies on that to leave such a popup as it is.
ShopTransactionError RefusedPopup(const std::string& message) {
    return {Translations::Translate("Popup/Shop/PurchaseFailedTitle"),
            Translations::Translate("Popup/Shop/PurchaseRefusedTitle") + "\n" + message,
            Translations::Translate("BaseTranslation/Close"),
            {}};
}

/// A save that has lost a write keeps nothing more for the rest of the run, so nothing is bought: what was paid would
/// be given to a game that goes back to where it was last saved.
std::optional<ShopTransactionError> SaveRefusal() {
    const Ptr<DatabaseUserSave>& save = UserSaveManager::UserSave();
    // With no save object there is no lost write to report, so the purchase may go on.
    const std::optional<SaveProblem> problem = save ? save->WritesLost() : std::nullopt;
    if (!problem) return std::nullopt;
    // Only a full disk has a text of its own; every other problem shares the general one.
    const bool full = *problem == SaveProblem::DiskFull;
    return ShopTransactionError{Translations::Translate("Popup/Shop/PurchaseFailedTitle"),
                                Translations::Translate(full ? "Popup/Shop/PurchaseFailureReason/DiskFull"
                                                             : "Popup/Shop/PurchaseFailureReason/SaveFailed"),
                                Translations::Translate("BaseTranslation/Ok"),
                                {}};
}

}  // namespace

ShopPurchaseProcess::~ShopPurchaseProcess() = default;

void ShopPurchaseProcess::ShowLoading() {
    InGameLoading::Show(InGameLoadingIds::Shop, Translations::Translate("FloatingText/Shop/PurchaseInProgress"));
}

// One failing run may come here several times: a store failure passes through OnPurchaseError,
// Fail and OnError, and each of them hides the overlay.
void ShopPurchaseProcess::HideLoading() {
    InGameLoading::Hide(InGameLoadingIds::Shop);
}

void ShopPurchaseProcess::OnBeforePurchase() {
    // Clears the error of an earlier attempt, so that what the value holds from here on belongs to
    // this one.
    ShopManager::TransactionError().SetValue(std::nullopt);
    VelkorAnalytics::LogEvent(ShopOfferClickedEvent(*_offer));
}

// Starts a new run: refuse if the save is lost, show the overlay, take the payment, then hand over
// to BonusStep. The payment's value and its completion are handled apart, because a payment may
// also complete without having bought anything.
void ShopPurchaseProcess::Trigger() {
    // Checked before the overlay and the payment, so a refusal has nothing to undo. Listeners
    // still get a failed result, as they would from a run that failed later.
    if (auto refusal = SaveRefusal()) {
        Logs::Shop.Warning().Write("A purchase was refused, as the save can no longer be written");
        ShopManager::TransactionError().SetValue(std::move(refusal));
        ShopManager::PurchaseResult().OnNext({false, _offer->PriceType()});
        return;
    }
    ShowLoading();
    OnBeforePurchase();
    // The callbacks hold this pointer, so the process outlives its caller while a payment is
    // pending. It also means that Trigger needs a process already owned by a shared_ptr.
    const auto self = shared_from_this();
    // The id must be current before Purchase is called, because the wallet's payment reads
    // CurrentRun at that moment. Ids count up from 1 and are shared with retries: a first Trigger
    // is run 1, its retry run 2, the next Trigger run 3.
    const RunId run = _currentRun = ++_lastRun;
    const auto paid = std::make_shared<bool>(false);
    Subscription purchase = Purchase().Subscribe([paid](const Unit&) { *paid = true; },
                                                 [self, run](const Error& failure) {
                                                     // Another run may have become current while this
                                                     // payment was pending, and the handlers below look
                                                     // up CurrentRun.
                                                     self->_currentRun = run;
                                                     // The payment's own failures get the kind's handling
                                                     // first; whatever the type, Fail then ends the run.
                                                     if (self->IsPurchaseException(failure))
                                                         self->OnPurchaseError(failure);
                                                     self->Fail(failure);
                                                 },
                                                 [self, paid, run] {
                                                     // Completion without a value means nothing was
                                                     // bought: the overlay goes, and neither a failure
                                                     // nor a result is published.
                                                     if (!*paid) return HideLoading();
                                                     self->BonusStep(run);
                                                 });
    // A payment from the wallet ends at once, and its bonus step already holds the slot.
    if (!purchase.IsActive()) return;
    // A payment still pending needs an owner, or nothing would hold its subscription once Trigger
    // returns.
    Keep(std::move(purchase));
}

void ShopPurchaseProcess::Keep(Subscription run) {
    // The shop manager gets a share of every kept run, while the slot holds the newest one.
    ShopManager::Runs().Add(run.Share());
    // A run still under way was paid for: it ends in its own success or failure, and only the shop manager's end
    // cuts it short.
    ShopManager::Runs().Add(std::exchange(_purchaseProcess, std::move(run)));
}

// Takes a fresh id without paying, so the wallet has no entry in _paid for this run: if it fails
// too, nothing is given back on its account.
void ShopPurchaseProcess::RetryDoubleRewardOrClaimFirstPurchase() {
    BonusStep(++_lastRun);
}

// Asks for the bonus and ends the run on the answer. The value is only stored when it arrives and
// is handled on completion, so a stream that completes empty can be told apart and treated as a
// failure.
void ShopPurchaseProcess::BonusStep(RunId run) {
    const auto self = shared_from_this();
    const auto answer = std::make_shared<std::optional<ServerFunctionResult>>();
    Subscription bonus = DoubleRewardOrClaimFirstPurchaseObservable().Subscribe(
        [answer](const ServerFunctionResult& result) { *answer = result; },
        [self, run](const Error& failure) {
            // The popup and hook come before Fail, because Fail reaches OnError, where the wallet
            // gives the payment back and forgets it.
            self->_currentRun = run;
            self->OnDoubleRewardOrClaimFirstPurchaseError(failure);
            self->Fail(failure);
        },
        [self, answer, run] {
            self->_currentRun = run;
            try {
                if (!*answer) {
                    const std::string text =
                        "Null result in OnDoubleRewardOrClaimFirstPurchaseSuccess: this should never happen.";
                    Logs::Shop.Error().Write(text);
                    // Caught just below, so an empty answer takes the same way as a refusal by the
                    // server.
                    throw DoubleRewardOrClaimFirstPurchaseException(text);
                }
                self->OnDoubleRewardOrClaimFirstPurchaseSuccess(**answer);
            } catch (const DoubleRewardOrClaimFirstPurchaseException&) {
                self->OnDoubleRewardOrClaimFirstPurchaseError(std::current_exception());
                return self->Fail(std::current_exception());
            } catch (...) {
                // Other exceptions raised while the answer is applied end the run without a popup
                // from the bonus step.
                return self->Fail(std::current_exception());
            }
            // Kept outside the try block, so a failure of the grant is not taken for one of the
            // bonus step. Succeed handles its own exceptions.
            self->Succeed();
        });
    // A step that ended during Subscribe has already succeeded or failed, and there is nothing
    // left to keep.
    if (!bonus.IsActive()) return;
    Keep(std::move(bonus));
}

// Calls the server only when a bonus is possible; otherwise it supplies a ready answer, so that
// both cases go on through the same callbacks in BonusStep.
Observable<ServerFunctionResult> ShopPurchaseProcess::DoubleRewardOrClaimFirstPurchaseObservable() const {
    const ShopOffer& offer = *_offer;
    // True for a real-money offer while the history has no purchase of the first-purchase SKU.
    // Being last in the condition, it searches the history only when the two cheaper tests have
    // failed. For example, a plain real-money pack still calls the server until that SKU is
    // recorded, and gets the ready answer afterwards.
    const auto firstIAP = [&] {
        if (offer.PriceType() != ShopOfferPriceType::IAP) return false;
        return std::ranges::none_of(ShopManager::History().EventsOf(ShopEventType::Purchase),
                                    [](const Ptr<IShopEvent>& each) { return each->OfferId == FirstPurchaseSku; });
    };
    if (!ShopOfferExtensions::IsFirstPurchase(offer) && !ShopOfferExtensions::CanBeDoubled(offer) && !firstIAP()) {
        return BackendUtils::AutoCompletedServerScriptObservable(std::string(DoubleRewardOrClaimFirstPurchaseMethod));
    }
    return BackendUtils::ExecuteServerScriptFunctionObservable(
        {.FunctionName = std::string(DoubleRewardOrClaimFirstPurchaseMethod),
         .FunctionParameter = {{"bundleId", offer.Id()}}});
}

// Applies the server's bonuses before anything is granted. It reports a refusal by throwing, which
// BonusStep turns into a popup and a failed run.
void ShopPurchaseProcess::OnDoubleRewardOrClaimFirstPurchaseSuccess(const ServerFunctionResult& result) {
    if (result.FunctionResult == kAutocompleted) return;
    const ServerScriptShopResult answer = ServerScriptShopResult::Parse(result.FunctionResult);
    // Thrown before the loop, so a refused answer leaves no pack registered or recorded.
    if (!answer.Error.empty()) throw DoubleRewardOrClaimFirstPurchaseException(answer.Error);
    for (const ServerScriptShopBonus& bonus : answer.Bonuses) {
        if (bonus.Id != ServerScriptShopBonus::PackUnlockedId) continue;
        BackendPlayerData::RegisterBoughtShopOffer(bonus.Content);
        ShopManager::History().RecordShopEvent(ShopHistoryRecordFactory::CreatePurchaseEvent(
            bonus.Content, ShopPurchaseUtils::Now(), ShopPurchaseUtils::CurrentAirportId()));
        // An unlocked pack that the player is not offered is still recorded, but shows nothing.
        const Ptr<ShopData>& data = ShopManager::Data().Value();
        if (const Ptr<ShopOffer> unlocked = data ? data->GetPlayerOffer(bonus.Content) : Ptr<ShopOffer>()) {
            ShopManager::LastShopOffersPurchased().Add(unlocked);
        }
    }
    // One flag for the whole offer: several double rewards in one answer have the effect of one.
    if (std::ranges::any_of(answer.Bonuses,
                            [](const auto& each) { return each.Id == ServerScriptShopBonus::DoubleRewardId; })) {
        // Has to be set before Succeed, which passes this same offer to the granter.
        SetDoubleOverrideForHardCurrency(true);
    }
    BackendPlayerData::RegisterBoughtShopOffer(_offer->Id());
}

// Chooses between two popups. A refusal, thrown as DoubleRewardOrClaimFirstPurchaseException,
// would be the same on a second try, so it shows its message without a retry. Backend errors and
// all other exceptions leave the outcome open and offer Retry.
void ShopPurchaseProcess::OnDoubleRewardOrClaimFirstPurchaseError(const Error& failure) {
    if (Is<BackendErrorException>(failure) || !Is<DoubleRewardOrClaimFirstPurchaseException>(failure)) {
        Logs::Shop.Error().Write("Doubling reward or claiming first purchase failed with exception: {0}",
                                 MessageOf(failure));
        // The popup's action owns the process, so a retry still works after the caller has let go
        // of it.
        const auto self = shared_from_this();
        ShopManager::TransactionError().SetValue(
            ShopTransactionError{"Popup/Shop/PurchaseTimeoutTitle", "Popup/Shop/PurchaseTimeoutText",
                                 "BaseTranslation/Retry", [self] { self->RetryDoubleRewardOrClaimFirstPurchase(); }});
    } else {
        ShopManager::TransactionError().SetValue(RefusedPopup(MessageOf(failure)));
    }
    // Comes after the popup is set, because an override may replace its action, as the wallet's
    // does.
    OnBonusStepFailed(failure);
}

void ShopPurchaseProcess::OnBonusStepFailed(const Error&) {}

// Marks the offer's own contents, so the flag stays on the shared offer after this run. Currencies
// the manager does not know, and those that are not hard currency, are left alone.
void ShopPurchaseProcess::SetDoubleOverrideForHardCurrency(bool value) {
    for (ShopOfferContent& content : *_offer->Content()) {
        if (content.Type() != ShopOfferContentType::Currency) continue;
        const Ref<CurrencyInfo> info = CurrencyManager::GetInfo(content.Id);
        if (info && info->Type() == CurrencyType::HardCurrency) content.DoubleOverride = value;
    }
}

// Ends a run whose bonus step went well. An exception from OnSuccess is turned into OnError here,
// so it does not escape into the subscription's callback.
void ShopPurchaseProcess::Succeed() {
    try {
        OnSuccess();
    } catch (...) {
        // A save that fails under the grant: the overlay goes, and the player is told why.
        const Error failure = std::current_exception();
        HideLoading();
        // Replaces the popup only if the save has lost a write; for another cause the error value
        // stays as it was.
        if (auto refusal = SaveRefusal()) ShopManager::TransactionError().SetValue(std::move(refusal));
        OnError(failure);
        return;
    }
    HideLoading();
}

void ShopPurchaseProcess::Fail(const Error& failure) {
    HideLoading();
    OnError(failure);
}

// Notices about the purchase go out first, then the grant, then the refresh and the successful
// result. If the grant throws, those last two are skipped and Succeed goes to OnError instead.
void ShopPurchaseProcess::OnSuccess() {
    ShopHistoryRecordFactory::CreatePurchaseEvent(*_offer, ShopPurchaseUtils::Now(),
                                                  ShopPurchaseUtils::CurrentAirportId());
    const Ref<GameMaster>& master = GameMaster::Instance();
    // With no game master, or with the hub not loaded, the purchase is logged as coming from the
    // airport.
    const bool onTheHub = master && master->PlanetHubLoaded().Value();
    VelkorAnalytics::LogEvent(
        ShopPurchaseEvent(*_offer, onTheHub ? PurchaseOrigin::PlanetHub : PurchaseOrigin::Airport));
    ShopPurchaseUtils::OnPurchaseProcessed().OnNext(_offer);
    // Goes to the front, ahead of packs the bonus step has added: buying A, which unlocks B, gives
    // A and then B.
    ShopManager::LastShopOffersPurchased().Insert(0, _offer);
    ShopPurchaseGranter::GrantPurchase(*_offer);
    ShopManager::RefreshShop().OnNext({});
    ShopManager::PurchaseResult().OnNext({true, _offer->PriceType()});
}

void ShopPurchaseProcess::OnError(const Error& failure) {
    HideLoading();
    Logs::Shop.Error().Write("Shop purchase failed with exception: {0}", MessageOf(failure));
    ShopManager::PurchaseResult().OnNext({false, _offer->PriceType()});
}

// The ad.

AdPurchaseProcess::AdPurchaseProcess(Ptr<ShopOffer> offer, Ref<AdUnit> adUnit)
    : ShopPurchaseProcess(std::move(offer)), _adUnit(std::move(adUnit)) {}

void AdPurchaseProcess::OnBeforePurchase() {
    VelkorAnalytics::LogEvent(AdButtonClicked(AdOrigin::ShopPurchase));
    ShopPurchaseProcess::OnBeforePurchase();
}

Observable<Unit> AdPurchaseProcess::Purchase() {
    // Only the reward goes on to be logged and counted: a closed ad before it fails the purchase, and what the ad says
    // after it is not looked at.
    return VelkorAdManager::PlayRewardAd(_adUnit)
        .Do([](const AdResponse& response) {
            // This step stands before the filter, so it sees statuses other than the reward; those
            // that are neither reward nor hidden do nothing here and are dropped by Where. Take(1)
            // then ends the stream at the first reward, so a later hidden status cannot fail a
            // purchase already earned.
            if (response.Status == AdResponseStatus::AdReceivedReward) {
                VelkorAdManager::OnAdWatched();
                VelkorAdManager::DisplayOptinPopupIfValid();
            } else if (response.Status == AdResponseStatus::AdHidden) {
                throw AdNotWatchedError(static_cast<int>(response.Status));
            }
        })
        .Where([](const AdResponse& response) { return response.Status == AdResponseStatus::AdReceivedReward; })
        .Take(1)
        .Do([](const AdResponse& response) {
            Logs::Shop.Write("Ad status changed to {0}", static_cast<int>(response.Status));
            VelkorAdManager::LogAdResponseAnalytics(response, AdOrigin::ShopPurchase, true);
        })
        .AsUnit();
}

// Matches AdNotWatchedError through its base. An exception of another type skips OnPurchaseError
// but still fails the run.
bool AdPurchaseProcess::IsPurchaseException(const Error& failure) const {
    return Is<PurchaseException>(failure);
}

void AdPurchaseProcess::OnPurchaseError(const Error& failure) {
    Logs::Shop.Error().Write("Ad watch failed with exception: {0}", MessageOf(failure));
}

// The store.

bool IAPPurchaseProcess::UserCancelled(const Error& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const EnginePurchaseFailureException& store) {
        return store.PurchaseFailureReason == StorePurchaseFailureReason::UserCancelled;
    } catch (...) {
        return false;
    }
}

// The transaction is stored first, because OnSuccess confirms whichever one is held when the bonus
// step ends.
void IAPPurchaseProcess::Resume(std::shared_ptr<Transaction> transaction) {
    _currentTransaction = std::move(transaction);
    RetryDoubleRewardOrClaimFirstPurchase();
}

Observable<Unit> IAPPurchaseProcess::Purchase() {
    const auto self = std::static_pointer_cast<IAPPurchaseProcess>(shared_from_this());
    // The parameter's type is qualified because, inside the class, the plain name Purchase means
    // this method.
    return IAPManager::StartPurchase(Offer()->Id()).Select([self](const paxhaven::Purchase& purchase) {
        // Stored before the value is passed on, so the bonus step and OnSuccess already find the
        // transaction.
        self->_currentTransaction = purchase.Transaction;
        return Unit();
    });
}

bool IAPPurchaseProcess::IsPurchaseException(const Error& failure) const {
    return Is<IAPPurchaseException>(failure);
}

void IAPPurchaseProcess::OnPurchaseError(const Error& failure) {
    HideLoading();
    // A cancellation is the player's own choice: it still gets a popup, but is not logged as an
    // error.
    const bool cancelled = UserCancelled(failure);
    if (!cancelled) Logs::Shop.Error().Write("IAP purchase failed with exception: {0}", MessageOf(failure));
    ShopManager::TransactionError().SetValue(
        ShopTransactionError{Translations::Translate("Popup/Shop/PurchaseFailedTitle"),
                             PurchaseTranslations::GetPurchaseFailureContentText(failure),
                             Translations::Translate("BaseTranslation/Ok"), [] {}});
    // Rethrown a second time only to log why a purchase could not start; the empty handler lets
    // other types pass, as they have been dealt with above.
    try {
        std::rethrow_exception(failure);
    } catch (const StartingPurchaseFailureException& start) {
        Logs::Shop.Error().Write("{0}", ToString(start.PurchaseFailureReason));
    } catch (...) {
    }
    // A transaction held here is one of an earlier run whose bonus or grant has not finished: confirming it now would
    // lose what it paid for, so it stays pending until its retry or its resumption succeeds.
}

void IAPPurchaseProcess::OnSuccess() {
    // Registered before the base method runs, since the grant in there starts the inventory check
    // being waited for. The callback holds its own pointer, so a later run that replaces
    // _currentTransaction does not change which purchase is confirmed.
    if (_currentTransaction) {
        // The store forgets a confirmed purchase, so it is confirmed only once the inventory check that the grant
        // starts has noted its contents on the disk: a kill before then leaves it to the store to hand over again.
        BackendShop::AfterNextInventoryCheck(
            [transaction = _currentTransaction] { IAPManager::ConfirmPendingPurchase(*transaction); });
        // A transaction without a product has no currency code to report, so only this notice is
        // skipped.
        if (const auto& product = _currentTransaction->Product()) {
            ShopPurchaseUtils::OnIAPProcessed().OnNext(
                {Offer()->Id(), _currentTransaction->Price, product->IsoCurrencyCode});
        }
    }
    ShopPurchaseProcess::OnSuccess();
}

void IAPPurchaseProcess::OnError(const Error& failure) {
    HideLoading();
    if (!UserCancelled(failure))
        Logs::Shop.Error().Write("Shop purchase failed with exception: {0}", MessageOf(failure));
}

void IAPPurchaseProcess::OnBonusStepFailed(const Error&) {
    // The transaction stays unconfirmed: the store hands it over again at the next start.
}

// The wallet.

Observable<Unit> InGameCurrencyPurchaseProcess::Purchase() {
    const auto self = std::static_pointer_cast<InGameCurrencyPurchaseProcess>(shared_from_this());
    // Deferred, so the wallet is checked and charged on subscription. The run id is captured now,
    // while Trigger has just made it current, and becomes the key under which the payment is kept.
    return Observable<Unit>::Defer([self, run = CurrentRun()] {
        const ShopOffer& offer = *self->Offer();
        const std::string code = offer.Price() ? offer.Price()->Currency : "";
        const Ref<CurrencyInfo> info = CurrencyManager::GetInfo(code);
        if (!info) {
            Logs::Shop.Error().Write("Unknown currency code: " + code);
            // This and the next refusal leave before Remove, so _paid gets no entry and OnError
            // has nothing to give back. Both are PurchaseExceptions, which IsPurchaseException
            // recognises.
            return Observable<Unit>::Throw(UnknownCurrencyError(code));
        }
        const std::int64_t amount = ShopOfferExtensions::GetFormattedInGameCurrencyPrice(offer);
        if (!CurrencyManager::CanAfford(info, amount))
            return Observable<Unit>::Throw(NotEnoughCurrencyError(info->Id()));
        CurrencyManager::Remove(FinancialOperation(ShopOfferExtensions::GetFinancialOperationId(offer), info, amount,
                                                   FinancialOperationCategory::Default, true),
                                offer.Id());
        // The wallet takes no negative amount, and what it did not take is not given back.
        if (amount > 0) self->_paid[run] = {info, amount};
        // Yields a value as well as completing, which Trigger needs in order to count the run as
        // paid. With a price of 300 in run 4, _paid[4] now holds 300; with a price of 0 the run
        // counts as paid but has no entry.
        return Observable<Unit>::Return();
    });
}

bool InGameCurrencyPurchaseProcess::IsPurchaseException(const Error& failure) const {
    return Is<PurchaseException>(failure);
}

void InGameCurrencyPurchaseProcess::OnPurchaseError(const Error& failure) {
    Logs::Shop.Error().Write("In-game currency purchase failed with error: {0}", MessageOf(failure));
}

void InGameCurrencyPurchaseProcess::OnSuccess() {
    // Forgotten before the grant: if that throws after giving some of the contents, OnError finds
    // no entry and does not return the payment on top of them.
    _paid.erase(CurrentRun());
    ShopPurchaseProcess::OnSuccess();
}

void InGameCurrencyPurchaseProcess::OnError(const Error& failure) {
    // A run that fails after its payment has given nothing for it: the payment comes back.
    if (const auto paid = _paid.find(CurrentRun()); paid != _paid.end()) {
        // Copied out, because the erase below invalidates the iterator. Erasing before the refund
        // also means one payment cannot be returned twice.
        const auto [info, amount] = paid->second;
        _paid.erase(paid);
        CurrencyManager::AddAmount(FinancialOperation(ShopOfferExtensions::GetFinancialOperationId(*Offer()), info,
                                                      amount, FinancialOperationCategory::Default, true),
                                   Offer()->Id());
    }
    ShopPurchaseProcess::OnError(failure);
}

void InGameCurrencyPurchaseProcess::OnBonusStepFailed(const Error&) {
    // The payment comes back as the run ends, so a retry buys the offer anew.
    if (_paid.find(CurrentRun()) == _paid.end()) return;
    // Only a popup with an action offers a retry, so a refusal is left as it is.
    if (auto popup = ShopManager::TransactionError().Value(); popup && popup->ActionToProcess) {
        const auto self = shared_from_this();
        // The usual retry runs the bonus step alone and would give the offer for nothing after the
        // refund; Trigger takes the payment again. A run without an entry has returned above and
        // keeps the usual retry.
        popup->ActionToProcess = [self] { self->Trigger(); };
        ShopManager::TransactionError().SetValue(popup);
    }
}

namespace PurchaseTranslations {

// Accepts a null failure, which reaches the last return together with exception types it does not
// know.
std::string GetPurchaseFailureContentText(const Error& failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const StartingPurchaseFailureException& start) {
        return GetStartingPurchaseFailureReasonText(static_cast<int>(start.PurchaseFailureReason));
    } catch (const EnginePurchaseFailureException& store) {
        return GetPurchaseFailureReasonText(store.PurchaseFailureReason);
    } catch (...) {
    }
    return "Popup/Shop/PurchaseFailureReason/Unknown";
}

std::string GetStartingPurchaseFailureReasonText(int reason) {
    // Indexed by the numeric value of the reason, so the order of the keys must follow the enum's
    // numbering: 0 gives PurchasingUnavailable, 2 gives ProductUnavailable, and -1 or 3 gives
    // Unknown.
    constexpr const char* kKeys[] = {"PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable"};
    const std::string key = reason >= 0 && reason < 3 ? kKeys[reason] : "Unknown";
    return Translations::Translate("Popup/Shop/PurchaseFailureReason/" + key);
}

std::string GetPurchaseFailureReasonText(StorePurchaseFailureReason reason) {
    using R = StorePurchaseFailureReason;
    // Compared by name, not by position, so this mapping does not depend on the enum's numbering;
    // a reason not listed becomes Unknown.
    const std::string key = reason == R::PurchasingUnavailable     ? "PurchasingUnavailable"
                            : reason == R::ExistingPurchasePending ? "ExistingPurchasePending"
                            : reason == R::ProductUnavailable      ? "ProductUnavailable"
                            : reason == R::UserCancelled           ? "UserCancelled"
                            : reason == R::PaymentDeclined         ? "PaymentDeclined"
                            : reason == R::DuplicateTransaction    ? "DuplicateTransaction"
                                                                   : "Unknown";
    return Translations::Translate("Popup/Shop/PurchaseFailureReason/" + key);
}

}  // namespace PurchaseTranslations

}  // namespace paxhaven
