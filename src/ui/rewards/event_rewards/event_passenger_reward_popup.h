#pragma once

#include "engine/animation/tween.h"
#include "simulation/passengers/engine_passenger.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/rewards/reward_popups.h"

namespace paxhaven {

class CanvasGroup;
class Image;
class ImageTextureContainer;
class RewardReveal;
class ScreenElement;
class UIRewardDetail;

/// The reward of a tapped event passenger, and of the ad that follows it.
class UIEventPassengerRewardPopup final : public UIRewardPopup {
    REFLECTED(UIEventPassengerRewardPopup, UIRewardPopup);

    void Clear() override {}
};

/// Which of the flight's rewards the popup shows.
enum class EventPassengerShownReward { Nothing, Base, Ad };

/// Base of the popup's parts: they refresh when its screen enters the stack, and after each ad paid out.
class EventPassengerRewardPopupPart : public Behaviour {
    REFLECTED(EventPassengerRewardPopupPart, Behaviour);

protected:
    void OnStart() override;
    virtual void Refresh() = 0;
    virtual bool RefreshesAfterAds() const { return true; }

    Ref<ScreenElement> _rewardScreenElement;
};

class EventPassengerRewardPopupImage final : public EventPassengerRewardPopupPart {
    REFLECTED(EventPassengerRewardPopupImage, EventPassengerRewardPopupPart);

    void OnCreate() override;
    void Refresh() override;
    bool RefreshesAfterAds() const override { return false; }

    Ref<Image> _image;
    Ref<ImageTextureContainer> _container;
    Subscription _loading;
};

class EventPassengerRewardPopupUIRewardDetail final : public EventPassengerRewardPopupPart {
    REFLECTED(EventPassengerRewardPopupUIRewardDetail, EventPassengerRewardPopupPart);

public:
    /// Right after the base reward the status is AdReward when an ad may follow, and None when none may; after the ad
    /// it is None too, which the ad's own option tells apart.
    static EventPassengerShownReward RewardToShow(EventPassengerStatus status, bool allowsAd);

private:
    void Refresh() override;

    Ref<UIRewardDetail> _rewardDetail;
};

class EventPassengerRewardPopupAdButton final : public BaseButton {
    REFLECTED(EventPassengerRewardPopupAdButton, BaseButton);

    void OnCreate() override;
    void OnStart() override;
    void OnClick() override;
    void Refresh();

    Ref<ScreenElement> _rewardScreenElement;
};

/// Plays the popup's opening again at each refresh: the reveal, and the reward's own item fading in with it.
class UIEventPassengerRewardAnimationPopup final : public EventPassengerRewardPopupPart {
    REFLECTED(UIEventPassengerRewardAnimationPopup, EventPassengerRewardPopupPart);

    void Refresh() override;

    Ref<RewardReveal> _reveal;
    Ref<CanvasGroup> _rewardItem;
    Tween _rewardItemFade;
};

}  // namespace paxhaven
