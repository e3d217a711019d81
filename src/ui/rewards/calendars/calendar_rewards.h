#pragma once

#include <optional>

#include "datastores/badges/path_holders.h"
#include "economy/rewards/reward_config.h"
#include "engine/assets/asset.h"
#include "engine/core/statics.h"
#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class RawImage;
class RectTransform;
class ScreenElement;
class Sprite;
class Text;

/// What a day's popup shows of its reward.
ENUM(DoubleableRewardState, CollectedAndAdWatched, CollectedAndAdNotWatched, New, Future);
ENUM(CalendarRewardState, Past, Present, Future);

/// The day of the monthly or event calendar that its popup shows: one instance, shared by the items and the popup.
class DailyRewardDoubleableData final : public Asset {
    REFLECTED(DailyRewardDoubleableData, Asset);

public:
    NESTED_ENUM(CalendarKind, Welcome, Monthly, Christmas, Consecutive, Event);

    void SetData(const DailyRewardsReward* reward, CalendarKind type, int day, DoubleableRewardState state) {
        Reward = reward;
        CalendarType = type;
        Day = day;
        State = state;
    }
    void OnAdWatched() { State = DoubleableRewardState::CollectedAndAdWatched; }

    int Day = 0;
    const DailyRewardsReward* Reward = nullptr;
    CalendarKind CalendarType = CalendarKind::Monthly;
    DoubleableRewardState State = DoubleableRewardState::Future;
};

/// The Christmas gift that its popup shows.
class DailyRewardData final : public Asset {
    REFLECTED(DailyRewardData, Asset);

public:
    void SetData(const DailyRewardsReward* reward, int day) {
        Reward = reward;
        Day = day;
    }

    int Day = 0;
    const DailyRewardsReward* Reward = nullptr;
};

class CalendarReward;
class DailyRewardsConsecutiveArrow;

/// A calendar of the daily rewards popup: one item for each day of a list of rewards.
class CalendarRewardsParent : public Behaviour {
    REFLECTED(CalendarRewardsParent, Behaviour);

public:
    using CalendarType = DailyRewardDoubleableData::CalendarKind;

    CalendarType Type() const { return _calendarType; }
    const std::vector<Ref<CalendarReward>>& RewardItems() const { return _rewardItems; }
    void ClearRewards();
    virtual void SetRewards(const std::vector<DailyRewardsReward>& rewards);
    /// `index` is the current day, from 1; 0 makes every day a day to come. With secondary access today is shown
    /// as seen already.
    virtual void SetRewardIndex(int index, bool secondaryAccess);
    void HideParticles();

protected:
    CalendarType _calendarType = CalendarType::Welcome;
    Ref<CalendarReward> _rewardTemplate;
    Ref<RectTransform> _rewardsContainer;
    std::vector<Ref<CalendarReward>> _rewardItems;
};

class WelcomeCalendarRewards final : public CalendarRewardsParent {
    REFLECTED(WelcomeCalendarRewards, CalendarRewardsParent);

public:
    void SetRewards(const std::vector<DailyRewardsReward>& rewards) override;

private:
    Ref<Text> _welcomeTitle, _welcomeText;
};

class ConsecutiveCalendarRewards final : public CalendarRewardsParent {
    REFLECTED(ConsecutiveCalendarRewards, CalendarRewardsParent);

public:
    /// Loads the background.
    void Initialize();
    void SetRewards(const std::vector<DailyRewardsReward>& rewards) override;
    void SetRewardIndex(int index, bool secondaryAccess) override;

private:
    void BuildArrows(int count);

    std::string _consecutiveBackgroundName;
    Ref<RawImage> _consecutiveBackground;
    Ref<Text> _consecutiveTitle, _consecutiveText;
    Ref<DailyRewardsConsecutiveArrow> _consecutiveArrowObjectStart, _consecutiveArrowObjectMiddle,
        _consecutiveArrowObjectEnd;
    Ref<RectTransform> _consecutiveArrowTransform;
    std::vector<Ref<DailyRewardsConsecutiveArrow>> _consecutiveArrows;
    Subscription _background;
};

/// The Christmas calendar: a gift to open each day, in the boxes of the save's layout.
class CalendarRewardsChristmas final : public CalendarRewardsParent {
    REFLECTED(CalendarRewardsChristmas, CalendarRewardsParent);

public:
    void SetRewards(const std::vector<DailyRewardsReward>& rewards) override;
    /// Fewer gifts are open than days of December have begun.
    static bool AnyOpenable();

private:
    Ref<CalendarReward> _christmasRewardTemplate;
    Ref<Text> _christmasDescription;
};

/// A calendar whose collected money can be doubled by watching an ad.
class CalendarDoubleableRewards : public CalendarRewardsParent {
    REFLECTED(CalendarDoubleableRewards, CalendarRewardsParent);

public:
    bool IsRewardAvailable() const;
    /// Some day already given still has money that an ad would double.
    bool IsAnyRewardToDouble() const;
    void ManageDoubleRewardsWithAd();
    void OpenCurrentRewardPopup();
    void SetRewardPopupEnabled(bool allowed);
    /// Each time an ad doubles one of its days.
    Observable<Unit> ObserveDayDoubled() const { return AdDaysWatched().ObserveAdd().AsUnit(); }

protected:
    virtual const ReactiveCollection<int>& AdDaysWatched() const = 0;
    virtual int RewardsObtained() const = 0;
};

class CalendarMonthlyRewards final : public CalendarDoubleableRewards {
    REFLECTED(CalendarMonthlyRewards, CalendarDoubleableRewards);

protected:
    const ReactiveCollection<int>& AdDaysWatched() const override;
    int RewardsObtained() const override;
};

class CalendarEventRewards final : public CalendarDoubleableRewards {
    REFLECTED(CalendarEventRewards, CalendarDoubleableRewards);

protected:
    void OnStart() override;
    const ReactiveCollection<int>& AdDaysWatched() const override;
    int RewardsObtained() const override;

private:
    Ref<Text> _descriptionText;
};

/// One day of a calendar.
class CalendarReward : public Behaviour {
    REFLECTED(CalendarReward, Behaviour);

public:
    using CalendarType = DailyRewardDoubleableData::CalendarKind;

    virtual void SetContent(const DailyRewardsReward& reward, int day, CalendarType type);
    void ShowReward();
    static Ref<Sprite> GetRewardSprite(const Reward& reward);
    /// What a player calls it, as the day's popup names it; empty where the amount's text names it already.
    static std::string RewardName(const Reward& reward);
    /// 1K for a thousand, 2M for two million and a half.
    static std::string ToRewardNumber(std::int64_t amount);

    void SetPast();
    void SetCurrent();
    void SetFuture();
    void ManageDoubleRewardWithAd();
    bool CanDoubleWithAd() const { return _reward->CanDoubleWithAd(); }
    void OpenRewardPopup(bool manual);
    void SetRewardPopupEnabled(bool allowed) { _rewardPopupAllowed = allowed; }
    void StopParticle();

    int Day() const { return _day; }
    CalendarRewardState RewardState() const { return _rewardState; }
    const DailyRewardsReward& GetReward() const { return *_reward; }

protected:
    void OnCreate() override;
    bool AdAlreadyWatched() const;
    const ReactiveCollection<int>& WatchedDays() const;
    void SetAdAvailable(bool available);
    void OnButtonClicked();
    void ShowHighlight(bool shown);

    Ref<Image> _imageCurrent;
    Ref<ParticleSystem> _currentRewardParticles;
    Ref<Image> _imageReward;
    Ref<RawImage> _imageRewardBackground;
    Ref<CanvasGroup> _canvasGroupCollected;
    Ref<Text> _textAmount, _textDay;
    /// On the days that no tap opens a popup for, the reward's name under its amount.
    Ref<Text> _textName;
    Ref<ScreenElement> _rewardPopupScreenElement;
    Ref<DailyRewardDoubleableData> _rewardData;
    Ref<Image> _adsImage, _adsBlackLayer;
    Ref<Button> _button;
    Color _currencyColorUndoubled = Color::White(), _currencyColorDoubled = Color::White();

    int _day = 0;
    CalendarRewardState _rewardState = CalendarRewardState::Future;
    const DailyRewardsReward* _reward = nullptr;
    Ref<class CalendarNotificationPathHolder> _calendarNotificationBadgePathHolder;
    CalendarType _calendarType = CalendarType::Welcome;
    bool _rewardPopupAllowed = true;
    Subscription _pictures, _watched, _click;
};

/// A gift of the Christmas calendar: today's opens for nothing, a missed one for an ad, and later ones wait.
class ChristmasCalendarReward final : public CalendarReward {
    REFLECTED(ChristmasCalendarReward, CalendarReward);

public:
    static constexpr char GiftClosedRedUrl[] = "/images/calendars/Christmas_Gift_01_Full.png";
    static constexpr char GiftClosedGoldUrl[] = "/images/calendars/Christmas_Gift_02_Full.png";
    static constexpr char GiftClosedSpecialUrl[] = "/images/calendars/Christmas_Gift_03_Full.png";
    static constexpr char GiftFrontRedUrl[] = "/images/calendars/Christmas_Gift_01_Front.png";
    static constexpr char GiftFrontGoldUrl[] = "/images/calendars/Christmas_Gift_02_Front.png";
    static constexpr char GiftFrontSpecialUrl[] = "/images/calendars/Christmas_Gift_03_Front.png";
    static constexpr char GiftBackRedUrl[] = "/images/calendars/Christmas_Gift_01_Back.png";
    static constexpr char GiftBackGoldUrl[] = "/images/calendars/Christmas_Gift_02_Back.png";
    static constexpr char GiftBackSpecialUrl[] = "/images/calendars/Christmas_Gift_03_Back.png";
    static constexpr char BackgroundRedUrl[] = "/images/airline_pass_bg/T_CalendarBG_Christmas_Red.png";
    static constexpr char BackgroundGreenUrl[] = "/images/airline_pass_bg/T_CalendarBG_Christmas_Green.png";

    /// The three pictures of a tier: whole, front and back. Throws std::out_of_range for another tier.
    static std::array<const char*, 3> GiftUrls(DailyRewardTier tier);
    /// Today's day of December, from the daily rewards' local date.
    static int TodayChristmasDay();

    using CalendarReward::SetContent;
    void SetContent(const DailyRewardsReward& reward, int day, bool opened);
    static ReactiveProperty<bool>& TodayGiftOpened();
    static Subject<const DailyRewardsReward*>& AnyGiftOpened();
    /// Lets a tap open a gift again.
    static void ReleaseTap() { *_tapLocked = false; }

private:
    void SetChristmasRewardAsOpened();
    void SetChristmasRewardAsNotOpened();
    void OnTap();

    /// Set from a tap until the popup of the gift hides.
    static inline Static<bool> _tapLocked;

    Ref<ScreenElement> _christmasRewardPopupScreenElement;
    Ref<DailyRewardData> _christmasRewardData;
    Ref<SceneObject> _giftPast, _giftClosed;
    Ref<RawImage> _giftPastBackImage;
    Ref<Image> _giftPastRewardImage;
    Ref<RawImage> _giftPastFrontImage, _giftClosedImage;
    Ref<SceneObject> _rewardDetailsParent;
    Ref<Button> _tapButton;
    Subscription _giftPictures, _giftFront, _opened, _tap;
};

/// A day of the streak's strip.
class DailyRewardsConsecutiveArrow final : public Behaviour {
    REFLECTED(DailyRewardsConsecutiveArrow, Behaviour);

public:
    void SetDay(int day);
    void SetPast();
    void SetCurrent();
    void SetFuture();

private:
    /// The day's number keeps its own colour on a filled day; a day to come has no fill, so its number takes the
    /// border's colour to stay readable on the dark strip.
    void ColourDay(bool filled);

    Ref<Image> _backgroundBorder, _background, _backgroundCheck, _backgroundGift;
    Ref<Text> _dayText;
    std::optional<Color> _dayColour;
};

/// The badge path of a calendar day, "Calendar/{day}", for the badge views under the item.
class CalendarNotificationPathHolder final : public Behaviour, public INotificationBadgePathHolder {
    REFLECTED(CalendarNotificationPathHolder, Behaviour);

public:
    void Initialize(int day);
    ReadOnlyReactiveProperty<std::optional<std::string>> BadgePath() const override { return _path; }

private:
    ReactiveProperty<std::optional<std::string>> _path;
};

}  // namespace paxhaven
