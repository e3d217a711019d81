#pragma once

#include "ui/framework/navigation/base_button.h"
#include "ui/rewards/calendars/calendar_rewards.h"

namespace paxhaven {

class Canvas;
class ConsecutiveCalendarRewards;
class WelcomeCalendarRewards;

/// The looks of a calendar's tab.
ENUM(CalendarItemStates, None = -1, Selected, Locked, Collected, SelectedAndCollected);

/// A tab of the daily rewards popup: whether it is shown, and whether something is left to do there.
class CalendarItemStateSetter final : public Behaviour {
    REFLECTED(CalendarItemStateSetter, Behaviour);

public:
    using CalendarType = CalendarRewardsParent::CalendarType;

    CalendarType Type() const { return _calendarType; }
    /// Throws std::out_of_range for a state outside the enumeration.
    void SetState(CalendarItemStates state);
    void SetButtonAction(bool clickable, Action action);
    ReadOnlyReactiveProperty<CalendarItemStates> CalendarState() const { return _calendarState; }
    void SetTitle(const std::string& text);

private:
    void OnStart() override;

    CalendarType _calendarType = CalendarType::Welcome;
    Ref<Image> _calendarBackgroundImage;
    Ref<RawImage> _characterImage;
    Ref<Image> _lockedMaskImage;
    Ref<Text> _calendarTitleText;
    Ref<Image> _calendarTextBackgroundImage;
    Ref<Image> _collectedIconImage;
    Ref<SceneObject> _notificationObject;
    Ref<Sprite> _calendarBackgroundNormalSprite, _calendarBackgroundCurrentSprite;
    Ref<Button> _button;
    Color _lockedMaskColor{0, 0, 0, 0.6F};
    ReactiveProperty<CalendarItemStates> _calendarState{CalendarItemStates::None};
    Subscription _click, _character;
};

/// How the popup and its calendars come and go.
class CalendarPopupAnimations final : public Behaviour {
    REFLECTED(CalendarPopupAnimations, Behaviour);

public:
    void Open();
    void Close();
    /// The old one, if any, leaves to the left as the new one comes in from the right.
    static void SwitchCalendarAnimation(const Ref<RectTransform>& previous, const Ref<RectTransform>& next);

private:
    Ref<Image> _backgroundFadeImage;
    Ref<RectTransform> _contentRectTransform;
    Ref<CanvasGroup> _contentCanvasGroup;
    Color _backgroundFadeColor;
};

/// The login calendars, one after the other. It grants nothing: the day's rewards were collected before it opened,
/// and doubling one is up to the popup of its day.
class DailyRewardsPopup final : public Behaviour {
    REFLECTED(DailyRewardsPopup, Behaviour);

public:
    using CalendarType = CalendarRewardsParent::CalendarType;

    void SetContent();
    void ConfirmRewardCollection();
    /// None stops the daily rewards, which closes the popup.
    void SwitchCalendar(const Ref<CalendarRewardsParent>& next);
    const Ref<CalendarRewardsParent>& CurrentCalendar() const { return _currentCalendar; }

private:
    void OnCreate() override;
    void OnEnable() override;
    std::vector<Ref<CalendarRewardsParent>> Calendars() const;
    Ref<CalendarItemStateSetter> TabOf(const Ref<CalendarRewardsParent>& calendar) const;
    bool IsShown(const Ref<CalendarItemStateSetter>& tab) const;
    void SetTab(const Ref<CalendarItemStateSetter>& tab, CalendarItemStates state) const;
    void Show(const Ref<CalendarRewardsParent>& calendar);
    void ShowWelcomeCalendar(int index);
    void SetCalendar(const Ref<CalendarRewardsParent>& calendar);
    void ScheduleAutomaticPopup(const Ref<CalendarDoubleableRewards>& calendar);
    void RefreshChristmasTab();
    /// Once an ad has doubled one of its days, the tab of that calendar says whether any is left to double.
    void RefreshDoubleableTab(const Ref<CalendarDoubleableRewards>& calendar);
    void RefreshChristmasConfirmButton();
    void RefreshEventBackground();
    CalendarItemStates DoubleableState(const Ref<CalendarDoubleableRewards>& calendar) const;
    Ref<CalendarRewardsParent> NextAfterWelcome() const;
    bool HasEvent() const;
    bool IsChristmas() const;

    Ref<CalendarItemStateSetter> _stateSetterWelcome, _stateSetterEvent, _stateSetterMonthly, _stateSetterChristmas,
        _stateSetterConsecutive;
    Ref<Text> _welcomeText, _eventText, _monthlyText, _christmasText, _consecutiveText;
    Ref<WelcomeCalendarRewards> _welcomeCalendar;
    Ref<CalendarEventRewards> _eventCalendar;
    Ref<CalendarMonthlyRewards> _monthlyCalendar;
    Ref<CalendarRewardsChristmas> _calendarChristmas;
    Ref<ConsecutiveCalendarRewards> _consecutiveCalendar;
    Ref<Button> _confirmButton;
    Ref<RawImage> _eventBackgroundImage;

    /// The items point into them.
    std::vector<DailyRewardsReward> _monthRewards, _noRewards;
    Ref<CalendarRewardsParent> _currentCalendar;
    bool _manuallyOpened = false;
    Subscription _autoPopup, _eventBackground;
};

/// Opens the popup while the daily rewards run, and holds a copy of it while its element is in the stack.
class DailyRewardsPopupActivator final : public Behaviour {
    REFLECTED(DailyRewardsPopupActivator, Behaviour);

    void OnStart() override;

    Ref<RectTransform> _sceneCanvas;
    Ref<ScreenElement> _screenElement;
    Ref<DailyRewardsPopup> _dailyRewardsPopupTemplate;
    Ref<DailyRewardsPopup> _dailyRewardsPopup;
};

/// Shows the calendars again, with tabs to move between them.
class OpenDailyRewardsButton final : public BaseButton {
    REFLECTED(OpenDailyRewardsButton, BaseButton);

    void OnClick() override;
};

}  // namespace paxhaven
