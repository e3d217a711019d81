#pragma once

#include <vector>

#include "engine/reactive/reactive_property.h"
#include "shop/screens/shop_view_models.h"

namespace paxhaven {

class BooleanButton;
class Button;
class Image;
class ModelHolder;
class Text;

// The parts of a card that count time and buy. Each reads the model of its nearest holder while it is enabled, and
// counts down a copy of what the model said when it was built, a second at a time from the moment it is bound.

namespace ShopTimeTexts {

/// "2d 30m", "05h", "45m 07s", "00s": a zero second part is left out.
std::string Expiration(TimeSpan left);
/// "2d 00h 30m", "05h 00m", "30s", or "Instant" under a second.
std::string Smart(TimeSpan left);

}  // namespace ShopTimeTexts

/// Counts down to the end of the offer against the clock, and runs the model's action once it has passed.
class ExpirationTimerView final : public Behaviour {
    REFLECTED(ExpirationTimerView, Behaviour);

public:
    void SetTimerUpdate(double expirationDate, const Action& action);

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Text> _text;
};

/// How long a bought content still lasts.
class RemainingDurationTimeView final : public Behaviour {
    REFLECTED(RemainingDurationTimeView, Behaviour);

public:
    static constexpr int IntervalSeconds = 1;
    void InitializeRemainingDuration(bool hasRemainingDuration, TimeSpan remainingDuration, const Action& refresh);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _disposable.Dispose(); }
    void UpdateRemainingDurationText(const Action& refresh);

    Ref<Text> _text;
    TimeSpan _remainingDuration;
    Subscription _disposable;
};

class RemainingDurationGaugeView final : public Behaviour {
    REFLECTED(RemainingDurationGaugeView, Behaviour);

public:
    static constexpr int IntervalSeconds = 1;
    void InitializeRemainingDuration(bool hasRemainingDuration, TimeSpan remainingDuration, TimeSpan fullDuration);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override { _disposable.Dispose(); }
    void UpdateRemainingDurationText(TimeSpan fullDuration);

    Ref<Image> _image;
    TimeSpan _remainingDuration;
    Subscription _disposable;
    Subscription _model;
};

/// "Available in …" while the offer waits to come back.
class TimeUntilAvailableView final : public Behaviour {
    REFLECTED(TimeUntilAvailableView, Behaviour);

public:
    static constexpr int IntervalSeconds = 1;
    void InitializeTimeUntilAvailable(bool hasTimeUntilAvailable, TimeSpan timeUntilAvailable, const Action& refresh);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _disposable.Dispose(); }
    void SetTimeUntilAvailableText(const Action& refresh);

    Ref<Text> _text;
    TimeSpan _timeUntilAvailable;
    Subscription _disposable;
};

/// Refreshes the shop when the price changes; it shows nothing.
class PriceRotationView final : public Behaviour {
    REFLECTED(PriceRotationView, Behaviour);

public:
    static constexpr int IntervalSeconds = 1;
    void InitializePurchaseRotation(bool hasPriceRotation, const Action& action, TimeSpan timeUntilNextPriceRotation);

private:
    void OnEnable() override;
    void OnDisable() override { _disposable.Dispose(); }
    void UpdateTimeUntilNextPriceRotation(const Action& action);

    TimeSpan _timeUntilNextPriceRotation;
    Subscription _disposable;
};

/// Buys the offer, unless it is still waiting to come back.
class ShopPurchaseActionView final : public Behaviour {
    REFLECTED(ShopPurchaseActionView, Behaviour);

public:
    void SetInitialData(const Action& action, bool hasTimeUntilAvailable, TimeSpan timeUntilAvailable);
    void PurchaseAction(const Action& action, bool hasTimeUntilAvailable, TimeSpan timeUntilAvailable) const;
    static bool IsMinimumDelayValid(bool hasTimeUntilAvailable, TimeSpan timeUntilAvailable);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _disposable.Dispose(); }

    Ref<Button> _button;
    Action _purchaseAction;
    bool _hasTimeUntilAvailable = false;
    TimeSpan _timeUntilAvailable;
    Subscription _disposable;
};

/// Buys the offer, or first asks for a confirmation when the model wants one.
class ShopOpenConfirmPurchaseView final : public Behaviour {
    REFLECTED(ShopOpenConfirmPurchaseView, Behaviour);

public:
    void SetInitialData(const Action& action, bool hasTimeUntilAvailable, TimeSpan timeUntilAvailable,
                        bool displayPopup);
    bool DisplayPopupOrPurchase();
    static bool IsMinimumDelayValid(bool hasTimeUntilAvailable, TimeSpan timeUntilAvailable) {
        return ShopPurchaseActionView::IsMinimumDelayValid(hasTimeUntilAvailable, timeUntilAvailable);
    }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _disposable.Dispose(); }

    Ref<BooleanButton> _button;
    Ref<SceneObject> _confirmPurchasePopup;
    Action _purchaseAction;
    bool _hasTimeUntilAvailable = false;
    TimeSpan _timeUntilAvailable;
    bool _displayPopup = false;
    Subscription _disposable;
};

/// Tells the analytics of the first time in a run that each offer shows.
class ShopOfferViewedView final : public Behaviour {
    REFLECTED(ShopOfferViewedView, Behaviour);

public:
    static void SendViewedEventIfNeeded(const std::string& offerId);

private:
    void OnEnable() override;
};

/// The contents of a multiple or gigantic card, on a few holders; the last one stands for the rest when they do not
/// all fit.
class OfferContentListView final : public Behaviour {
    REFLECTED(OfferContentListView, Behaviour);

public:
    void BindOfferContentList(const ShopOfferContentShowcaseList& list);

private:
    void OnEnable() override;

    std::vector<Ref<ModelHolder>> _offerContentModelList;
    Ref<ModelHolder> _offerPlusModel;
};

}  // namespace paxhaven
