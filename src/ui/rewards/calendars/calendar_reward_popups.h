#pragma once

#include "engine/animation/tween.h"
#include "services/ads/ad_buttons.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/rewards/calendars/calendar_rewards.h"
#include "ui/rewards/reward_popups.h"

namespace paxhaven {

class CanvasGroup;
class GameScreen;
class Material;

/// The day's popup opens and closes with its details.
class CalendarRewardPopupAnimations final : public Behaviour {
    REFLECTED(CalendarRewardPopupAnimations, Behaviour);

public:
    void InitOpenAnimation();
    void PlayOpenAnimation() { InitOpenAnimation(); }
    void CloseAnimation();
    void PlayCloseAnimation();

private:
    void OnCreate() override;

    Ref<CanvasGroup> _calendarRewardDetailsCanvasGroup;
    Ref<RectTransform> _contentRectTransform;
    Ref<Text> _tapToContinueText;
    float _textStartAlpha = 1;
};

/// The unwrapping of a Christmas gift.
class ChristmasCalendarRewardPopupAnimations final : public Behaviour {
    REFLECTED(ChristmasCalendarRewardPopupAnimations, Behaviour);

public:
    void OpenPopupAnimation(bool giftClosed);
    void OpenGiftAnimation();
    /// From the popup's entrance, through the gift's drop, shake and burst, until what it held has faded in.
    bool IsRevealing() const;
    /// Shows at once the gift open and what it held, as the end of its unwrapping would.
    void FinishReveal();

private:
    void OnStart() override;
    void Reset();
    void Burst();

    Ref<Image> _backgroundImage;
    Ref<RectTransform> _topTextRect, _bottomTextRect, _topLineRect, _bottomLineRect, _giftRect;
    Ref<CanvasGroup> _giftDetailsCanvasGroup;
    Ref<RectTransform> _giftClosedRect;
    Ref<CanvasGroup> _openWithAdsButtonCanvasGroup;
    Ref<Image> _backgroundFadeImage, _giftMaskImage;
    Ref<RawImage> _giftClosedImage;
    Ref<Image> _rewardImage, _shineImage;
    Ref<SceneObject> _particles;
    std::vector<Ref<ParticleSystem>> _confettis;
    Ref<Text> _tapToContinueText;
    Color _transparent{1, 1, 1, 0};
    Color _backgroundFadeColor, _tapToToContinueColor;
    bool _started = false;
    /// The entrance and the gift's steps up to its burst; the burst's fades, but for the endless beat of the tap's
    /// text.
    std::vector<Tween> _unwrapping, _reveal;
};

class CalendarRewardAdButton final : public ShowRewardedAdButton {
    REFLECTED(CalendarRewardAdButton, ShowRewardedAdButton);

public:
    void SetOrigin(AdOrigin origin) { _origin = origin; }
};

class ChristmasCalendarRewardAdButton final : public ShowRewardedAdButton {
    REFLECTED(ChristmasCalendarRewardAdButton, ShowRewardedAdButton);

public:
    void SetOrigin(AdOrigin origin) { _origin = origin; }
};

/// A day of the monthly or event calendar: what it gave, and the offer to double it with an ad.
class CalendarRewardPopup : public UIRewardPopup {
    REFLECTED(CalendarRewardPopup, UIRewardPopup);

public:
    static constexpr char ExperienceIconPath[] = "SP_Common_Xp";
    static constexpr char DeliveryPath[] = "SP_Icon_Delivery";
    static constexpr char WorkerPath[] = "SP_Icon_Worker1";
    static constexpr char DutyFreePath[] = "SP_Icon_Category_DutyFree";
    static constexpr char BlueprintPath[] = "SP_Icon_Blueprint";

    DoubleableRewardState RewardState() const { return _rewardData->State; }

protected:
    void OnStart() override { InitializeContent(); }
    void Clear() override {}
    void CloseActions() override;
    virtual void InitializeContent();
    /// Grants the day's reward a second time.
    virtual void ReceiveAdReward();
    void SetRewardData();
    void ShowReward();
    void SetRewardImage(const Ref<Image>& image);
    void SetupAdButton();
    void OnAdWatched();

    Ref<DailyRewardDoubleableData> _rewardData;
    Ref<RawImage> _backgroundImage;
    Ref<Text> _titleSub, _stateDescription;
    Ref<Image> _giftReward;
    Ref<SceneObject> _rewardDetails;
    Ref<Text> _rewardText, _rewardAmount;
    Ref<Image> _rewardIcon;
    Ref<RawImage> _rewardBackground;
    Ref<SceneObject> _rewardAdsWatchedIcon;
    Ref<Image> _buildableImage;
    Ref<Material> _blueprintMaterial;
    Ref<CalendarRewardPopupAnimations> _animations;
    Ref<CalendarRewardAdButton> _adButton;
    Ref<Text> _adText;
    Color _currencyColorUndoubled = Color::White(), _currencyColorDoubled = Color::White();
    int Day = 0;
    Subscription _adDisposable, _pictures, _rewardPicture;
    const DailyRewardsReward* _reward = nullptr;
    bool _rewardDoubledJustNow = false;
};

class MonthlyCalendarRewardPopup final : public CalendarRewardPopup {
    REFLECTED(MonthlyCalendarRewardPopup, CalendarRewardPopup);

    void InitializeContent() override;
    void ReceiveAdReward() override;
};

class EventCalendarRewardPopup final : public CalendarRewardPopup {
    REFLECTED(EventCalendarRewardPopup, CalendarRewardPopup);

    void InitializeContent() override;
    void ReceiveAdReward() override;

    Ref<RawImage> _characterImage;
    Subscription _eventPictures;
};

/// A Christmas gift: today's opens at once, an earlier one for an ad.
class ChristmasCalendarRewardPopup final : public UIRewardPopup {
    REFLECTED(ChristmasCalendarRewardPopup, UIRewardPopup);

    void OnStart() override { InitializeContent(); }
    void Clear() override {}
    void CloseActions() override;
    void InitializeActions() override;
    void InitializeContent();
    void SetRewardData();
    void ReceiveReward();
    void SetRewardImage(const Ref<Image>& image);
    void OnAdWatched();

    Ref<DailyRewardData> _rewardData;
    Ref<Text> _titleSub;
    Ref<RawImage> _giftClosed;
    Ref<SceneObject> _giftPast;
    Ref<RawImage> _giftPastBack;
    Ref<Image> _giftPastReward;
    Ref<RawImage> _giftPastFront;
    Ref<Image> _giftReward;
    Ref<SceneObject> _rewardDetails;
    Ref<Text> _rewardText, _rewardAmount;
    Ref<Image> _rewardIcon;
    Ref<Image> _buildableImage;
    Ref<ChristmasCalendarRewardPopupAnimations> _animations;
    Ref<ChristmasCalendarRewardAdButton> _adButton;
    Ref<Button> _closeButton, _confirmButton;
    Subscription _adDisposable, _pictures, _closedPicture, _rewardPicture;
    int _day = 0;
    const DailyRewardsReward* _reward = nullptr;
};

/// Holds a fresh copy of a popup while its element is in the stack.
class CalendarRewardPopupActivator final : public Behaviour {
    REFLECTED(CalendarRewardPopupActivator, Behaviour);

    void OnStart() override;

    Ref<ScreenElement> _screenElement;
    Ref<SceneObject> _calendarRewardPopupTemplate;
    Ref<SceneObject> _popup;
};

/// The same for the Christmas popup; its hiding lets the gifts take a tap again.
class ChristmasCalendarRewardPopupActivator final : public Behaviour {
    REFLECTED(ChristmasCalendarRewardPopupActivator, Behaviour);

    void OnStart() override;

    Ref<ScreenElement> _screenElement;
    Ref<SceneObject> _christmasCalendarRewardPopupTemplate;
    Ref<SceneObject> _popup;
};

/// Records where a doubling ad was watched from.
class OpenScreenTrackerCalendarDoubleReward final : public BaseButton {
    REFLECTED(OpenScreenTrackerCalendarDoubleReward, BaseButton);

    void OnClick() override;

    Ref<CalendarRewardPopup> _calendarRewardPopup;
    Ref<CalendarRewardAdButton> _adButton;
    Ref<GameScreen> _gameScreenShopOpening, _gameScreenCalendarOpening, _gameScreenAutomaticOpening;
    Ref<ScreenElement> _shopScreen;
    Subscription _seen;
};

}  // namespace paxhaven
