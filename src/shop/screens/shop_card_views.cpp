/*
 * Drives the parts of a shop card that show time, buy, list contents and report views. Each view
 * subscribes to facets of its model in OnEnable and hands the values to a setter; combined facets
 * deliver nothing until each has given a value. Most countdowns store a copy of the time and take
 * one second off at each tick, while ExpirationTimerView compares a date with the clock. When the
 * time has run out, the views that were given an action run it. The two purchase views count
 * without showing anything, and use what is left to decide whether a press may go through.
 */
#include "shop/screens/shop_card_views.h"

#include <algorithm>
#include <set>

#include "engine/core/date_time.h"
#include "engine/core/statics.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/time/times.h"
#include "foundation/reactive/models/model_holder.h"
#include "services/analytics/velkor_analytics.h"
#include "shop/shop_analytics.h"
#include "shop/shop_data.h"
#include "shop/shop_manager.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/widgets/buttons.h"

namespace paxhaven {

REFLECT(ExpirationTimerView);
REFLECT(RemainingDurationTimeView);
REFLECT(RemainingDurationGaugeView);
REFLECT(TimeUntilAvailableView);
REFLECT(PriceRotationView);
REFLECT(ShopPurchaseActionView);
REFLECT(ShopOpenConfirmPurchaseView, _confirmPurchasePopup);
REFLECT(ShopOfferViewedView);
REFLECT(OfferContentListView, _offerContentModelList, _offerPlusModel);

namespace {

const TimeSpan OneSecond = TimeSpan::FromSeconds(1);

/// Once at once, then every second of the device's clock.
Observable<Unit> Ticker() {
    // The value at once fills a text as soon as it is bound instead of a second later. It also
    // makes a countdown take off its first second immediately, so 30 seconds starts at 29.
    return Interval(OneSecond, TimeBase::Real).StartWith(Unit());
}

template <class Facet>
auto Facets(SceneNode owner) {
    return GetModelObservableNotNull<Facet>(owner);
}

}  // namespace

namespace ShopTimeTexts {

std::string Expiration(TimeSpan left) {
    return Utils::FormatTime(left);
}

std::string Smart(TimeSpan left) {
    return Utils::ToSmartTimeDisplay(left);
}

}  // namespace ShopTimeTexts

void ExpirationTimerView::OnCreate() {
    _text = GetComponent<Text>();
}

// The ticker is one of the combined sources, so the text is worked out again at each second as
// well as at each change of the model.
void ExpirationTimerView::OnEnable() {
    // The flag's last true value stays, whatever later models say.
    CombineLatest(Facets<IHasExpirationDate>(this).Where([](const auto& m) { return m->HasExpirationDate; }),
                  Facets<IExpirationDate>(this), Facets<IExpirationDateAction>(this), Ticker())
        .Subscribe([this](const auto& all) {
            SetTimerUpdate(std::get<1>(all)->ExpirationDate, std::get<2>(all)->ExpirationDateAction);
        })
        .AddToOnDisable(this);
}

// The date is in Unix seconds, like the clock it is compared with. For a date of 1000 and a clock
// at 940, 60 seconds are left; at 1000 a zero is still shown, and at 1001 the action runs and the
// text is left as it was. Since the rest is computed afresh each time, a late tick adds no drift.
void ExpirationTimerView::SetTimerUpdate(double expirationDate, const Action& action) {
    const double left = expirationDate - static_cast<double>(WallClock::UtcNow().ToUnixSeconds());
    if (left < 0) {
        if (action) action();
        return;
    }
    _text->SetText(ShopTimeTexts::Expiration(TimeSpan::FromSeconds(left)));
}

void RemainingDurationTimeView::OnCreate() {
    _text = GetComponent<Text>();
}

void RemainingDurationTimeView::OnEnable() {
    CombineLatest(Facets<IRemainingDuration>(this), Facets<IExpirationDateAction>(this))
        .Subscribe([this](const auto& all) {
            const auto& remaining = *std::get<0>(all);
            InitializeRemainingDuration(remaining.HasRemainingDuration, remaining.RemainingDuration,
                                        std::get<1>(all)->ExpirationDateAction);
        })
        .AddToOnDisable(this);
}

void RemainingDurationTimeView::InitializeRemainingDuration(bool hasRemainingDuration, TimeSpan remainingDuration,
                                                            const Action& refresh) {
    if (!hasRemainingDuration) return _text->SetText({});
    _remainingDuration = remainingDuration;
    // The old ticker ends before the new one starts, or both would take seconds off the same
    // field.
    _disposable.Dispose();
    // The action is captured by copy, because the reference belongs to the caller while the ticker
    // goes on after this call.
    _disposable = Ticker().Subscribe([this, refresh] { UpdateRemainingDurationText(refresh); });
}

// Takes the second off before testing. From 2 seconds, the first tick shows 1 second, the second
// shows "Instant" for zero, and the third falls below zero and asks for a refresh, leaving the
// last text in place.
void RemainingDurationTimeView::UpdateRemainingDurationText(const Action& refresh) {
    _remainingDuration -= OneSecond;
    if (_remainingDuration < TimeSpan::Zero()) {
        if (refresh) refresh();
        return;
    }
    _text->SetText(ShopTimeTexts::Smart(_remainingDuration));
}

void RemainingDurationGaugeView::OnCreate() {
    _image = GetComponent<Image>();
}

void RemainingDurationGaugeView::OnEnable() {
    _model.Dispose();
    _model = CombineLatest(Facets<IRemainingDuration>(this), Facets<IAvailableDuration>(this))
                 .Subscribe([this](const auto& all) {
                     const auto& remaining = *std::get<0>(all);
                     InitializeRemainingDuration(remaining.HasRemainingDuration, remaining.RemainingDuration,
                                                 std::get<1>(all)->AvailableDuration);
                 });
    _model.AddToOnDisable(this);
}

// fullDuration is the length that stands for a full gauge. It does not change during a countdown,
// so the ticker carries its own copy and only the remaining time is kept in a field.
void RemainingDurationGaugeView::InitializeRemainingDuration(bool hasRemainingDuration, TimeSpan remainingDuration,
                                                             TimeSpan fullDuration) {
    if (!hasRemainingDuration) return _image->SetFillAmount(0);
    _remainingDuration = remainingDuration;
    _disposable.Dispose();
    _disposable = Ticker().Subscribe([this, fullDuration] { UpdateRemainingDurationText(fullDuration); });
}

// The fill is the remaining time over the full length: with 50 of 100 seconds left when bound, the
// first tick gives 49 / 100, a fill of 0.49. This view receives no action, so it draws and never
// asks for a refresh.
void RemainingDurationGaugeView::UpdateRemainingDurationText(TimeSpan fullDuration) {
    _remainingDuration -= OneSecond;
    // A content without a length shows an empty gauge.
    const double full = fullDuration.TotalSeconds();
    // The test on full avoids a division by zero.
    _image->SetFillAmount(full > 0 ? static_cast<float>(_remainingDuration.TotalSeconds() / full) : 0.0f);
}

void TimeUntilAvailableView::OnCreate() {
    _text = GetComponent<Text>();
}

// The action combined here is the same facet that the expiry views use, so the end of the wait and
// the end of an offer are both answered through ExpirationDateAction.
void TimeUntilAvailableView::OnEnable() {
    CombineLatest(Facets<ITimeUntilAvailable>(this), Facets<IExpirationDateAction>(this))
        .Subscribe([this](const auto& all) {
            const auto& wait = *std::get<0>(all);
            InitializeTimeUntilAvailable(wait.HasTimeUntilAvailable, wait.TimeUntilAvailable,
                                         std::get<1>(all)->ExpirationDateAction);
        })
        .AddToOnDisable(this);
}

void TimeUntilAvailableView::InitializeTimeUntilAvailable(bool hasTimeUntilAvailable, TimeSpan timeUntilAvailable,
                                                          const Action& refresh) {
    if (!hasTimeUntilAvailable) return _text->SetText({});
    _timeUntilAvailable = timeUntilAvailable;
    _disposable.Dispose();
    _disposable = Ticker().Subscribe([this, refresh] { SetTimeUntilAvailableText(refresh); });
}

// Zero still counts as waiting for the text: from 1 second, the first tick shows the text for zero
// and the next one runs the action instead. The time goes into the translated sentence in place of
// #TIME.
void TimeUntilAvailableView::SetTimeUntilAvailableText(const Action& refresh) {
    _timeUntilAvailable -= OneSecond;
    if (_timeUntilAvailable < TimeSpan::Zero()) {
        if (refresh) refresh();
        return;
    }
    _text->SetText(LocalizedString::FromKey("IAP/Info/AvailableIn")
                       .Replace("#TIME", ShopTimeTexts::Smart(_timeUntilAvailable))
                       .ToString());
}

void PriceRotationView::OnEnable() {
    Facets<IPriceRotation>(this)
        .Subscribe([this](const auto& model) {
            InitializePurchaseRotation(model->HasPriceRotation, model->PriceRotationAction,
                                       model->TimeUntilNextPriceRotation);
        })
        .AddToOnDisable(this);
}

void PriceRotationView::InitializePurchaseRotation(bool hasPriceRotation, const Action& action,
                                                   TimeSpan timeUntilNextPriceRotation) {
    // A wait of zero or less is turned away, because the first tick would fall below zero at once
    // and run the action; a refreshed model with the same wait could then start the whole round
    // again.
    if (!hasPriceRotation || timeUntilNextPriceRotation <= TimeSpan::Zero()) return;
    _timeUntilNextPriceRotation = timeUntilNextPriceRotation;
    _disposable.Dispose();
    _disposable = Ticker().Subscribe([this, action] { UpdateTimeUntilNextPriceRotation(action); });
}

// From 3 seconds, the ticks leave 2, 1 and 0, and the fourth one, three seconds after binding,
// goes below zero and reaches the action. The ticker is stopped before that, so that later ticks
// do not ask again.
void PriceRotationView::UpdateTimeUntilNextPriceRotation(const Action& action) {
    _timeUntilNextPriceRotation -= OneSecond;
    if (_timeUntilNextPriceRotation >= TimeSpan::Zero()) return;
    _disposable.Dispose();
    if (action) action();
}

// An offer without a wait can be bought whatever the time says, and one with a wait from exactly
// zero on. ShopOpenConfirmPurchaseView forwards to this method, so a change here alters both ways
// of buying.
bool ShopPurchaseActionView::IsMinimumDelayValid(bool hasTimeUntilAvailable, TimeSpan timeUntilAvailable) {
    return !hasTimeUntilAvailable || timeUntilAvailable <= TimeSpan::Zero();
}

void ShopPurchaseActionView::OnCreate() {
    _button = GetComponent<Button>();
}

void ShopPurchaseActionView::OnEnable() {
    CombineLatest(Facets<IPurchaseAction>(this), Facets<ITimeUntilAvailable>(this))
        .Subscribe([this](const auto& all) {
            const auto& wait = *std::get<1>(all);
            SetInitialData(std::get<0>(all)->PurchaseAction, wait.HasTimeUntilAvailable, wait.TimeUntilAvailable);
        })
        .AddToOnDisable(this);
    // The fields are read at the moment of the click, so it uses the latest model and the
    // countdown as it stands. Until a model has arrived the action is empty and a click does
    // nothing.
    _button->OnClick()
        .Subscribe([this] { PurchaseAction(_purchaseAction, _hasTimeUntilAvailable, _timeUntilAvailable); })
        .AddToOnDisable(this);
}

void ShopPurchaseActionView::SetInitialData(const Action& action, bool hasTimeUntilAvailable,
                                            TimeSpan timeUntilAvailable) {
    _purchaseAction = action;
    _hasTimeUntilAvailable = hasTimeUntilAvailable;
    _timeUntilAvailable = timeUntilAvailable;
    // Without a wait no ticker is needed, since IsMinimumDelayValid then ignores the time.
    if (!hasTimeUntilAvailable) return;
    _disposable.Dispose();
    // Nothing stops this at zero; a negative rest counts as ready, just as zero does.
    _disposable = Ticker().Subscribe([this] { _timeUntilAvailable -= OneSecond; });
}

void ShopPurchaseActionView::PurchaseAction(const Action& action, bool hasTimeUntilAvailable,
                                            TimeSpan timeUntilAvailable) const {
    if (action && IsMinimumDelayValid(hasTimeUntilAvailable, timeUntilAvailable)) action();
}

void ShopOpenConfirmPurchaseView::OnCreate() {
    _button = GetComponent<BooleanButton>();
    // The callback is set once for the life of the view and looks at the fields when it is called,
    // so new models need no new callback.
    _button->SetCallback([this] { return DisplayPopupOrPurchase(); });
}

void ShopOpenConfirmPurchaseView::OnEnable() {
    CombineLatest(Facets<IPurchaseAction>(this), Facets<ITimeUntilAvailable>(this),
                  Facets<IDisplayConfirmationPurchasePopup>(this))
        .Subscribe([this](const auto& all) {
            const auto& wait = *std::get<1>(all);
            SetInitialData(std::get<0>(all)->PurchaseAction, wait.HasTimeUntilAvailable, wait.TimeUntilAvailable,
                           std::get<2>(all)->DisplayConfirmationPurchasePopup);
        })
        .AddToOnDisable(this);
    // The question has had its answer once the purchase has ended, whichever way.
    ShopManager::PurchaseResult()
        .Subscribe([this](const auto&) { _confirmPurchasePopup->SetActive(false); })
        .AddToOnDisable(this);
}

// Besides the countdown this keeps whether a confirmation is wanted, which DisplayPopupOrPurchase
// reads at the press.
void ShopOpenConfirmPurchaseView::SetInitialData(const Action& action, bool hasTimeUntilAvailable,
                                                 TimeSpan timeUntilAvailable, bool displayPopup) {
    _purchaseAction = action;
    _hasTimeUntilAvailable = hasTimeUntilAvailable;
    _timeUntilAvailable = timeUntilAvailable;
    _displayPopup = displayPopup;
    // Each new model closes an open question, because it was asked about the values that have just
    // been replaced.
    _confirmPurchasePopup->SetActive(false);
    if (!hasTimeUntilAvailable) return;
    _disposable.Dispose();
    _disposable = Ticker().Subscribe([this] { _timeUntilAvailable -= OneSecond; });
}

// Returns false only while the offer is still waiting, and then nothing has happened. True does
// not mean that something was bought: the popup may merely have opened, in which case the purchase
// action is not run here, or there may be no action yet.
bool ShopOpenConfirmPurchaseView::DisplayPopupOrPurchase() {
    if (!IsMinimumDelayValid(_hasTimeUntilAvailable, _timeUntilAvailable)) return false;
    if (_displayPopup) {
        _confirmPurchasePopup->SetActive(true);
    } else if (_purchaseAction) {
        _purchaseAction();
    }
    return true;
}

void ShopOfferViewedView::OnEnable() {
    GetModelObservableNotNull<IStableId>(this, {.OnlyOncePerFrame = true})
        .Subscribe([](const auto& model) { SendViewedEventIfNeeded(model->StableId()); })
        .AddToOnDisable(this);
}

// Sends the event for an offer and remembers its id. Each early return leaves the id unremembered,
// so a card bound before the data arrives does not use up the offer's one report.
void ShopOfferViewedView::SendViewedEventIfNeeded(const std::string& offerId) {
    // Once in a run for each offer.
    static Static<std::set<std::string>> seen;
    if (seen->contains(offerId)) return;
    const Ptr<ShopData>& data = ShopManager::Data().Value();
    if (!data) return;
    // A card of the list made before the offers were last filtered (the unfiltered list of a start, a refresh that
    // took an offer away) may still be enabled for an offer that is not the player's; the list that replaces it at
    // the end of the frame has no such card. That offer was not seen, and counts when it is the player's.
    const auto& offers = data->PlayerOffers();
    if (std::ranges::none_of(offers, [&](const Ptr<ShopOffer>& offer) { return offer->Id() == offerId; })) return;
    // The id is stored only together with the event, so an offer that cannot be found here may
    // still be reported later.
    if (const Ptr<ShopOffer> offer = data->GetPlayerOffer(offerId)) {
        seen->insert(offerId);
        VelkorAnalytics::LogEvent(OfferDisplayedEvent(*offer));
    }
}

void OfferContentListView::OnEnable() {
    Facets<IOfferContentList>(this)
        .Subscribe([this](const auto& model) { BindOfferContentList(model->ContentOfferList); })
        .AddToOnDisable(this);
}

// Fills the holders in order and hides those left over. With 4 holders and 6 contents, more is
// true and shown is 3: the holders take contents 0 to 2, the fourth is hidden, and the plus holder
// takes content 3. With 4 contents all four holders are used and the plus holder is hidden.
void OfferContentListView::BindOfferContentList(const ShopOfferContentShowcaseList& list) {
    const std::size_t holders = _offerContentModelList.size();
    // A null list counts as empty, so every holder is hidden and the list is never read.
    const std::size_t contents = list ? list->size() : 0;
    const bool more = contents > holders;
    const std::size_t shown = more ? std::min(holders, contents) - 1 : std::min(holders, contents);
    _offerPlusModel->GetSceneObject().SetActive(more);
    for (std::size_t i = 0; i < holders; ++i) {
        const bool active = i < shown;
        // The model is set before the holder is activated, so a holder that appears already has
        // its content.
        if (active) _offerContentModelList[i]->SetModel((*list)[i]);
        _offerContentModelList[i]->GetSceneObject().SetActive(active);
    }
    // shown is the index of the first content left without an ordinary holder, and that is the one
    // the plus holder receives.
    if (more) _offerPlusModel->SetModel((*list)[shown]);
}

}  // namespace paxhaven
