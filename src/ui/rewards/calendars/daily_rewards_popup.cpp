/*
 * Runs the popup that shows the login calendars, along with the button and the activator that
 * bring it up. When a run starts in the manager, the activator opens the screen element, and once
 * that is in the stack it instantiates a popup whose SetContent fills the calendars from settings
 * and saved progress. In an automatic run the confirm button leads from one calendar to the next
 * until none is left; in a manual run the tabs switch between them and the button ends the run.
 * _manuallyOpened and _currentCalendar steer most of the later choices, so they have to be set
 * before the refreshes that read them.
 */
#include "ui/rewards/calendars/daily_rewards_popup.h"

#include <array>

#include "app/config/settings/progression_settings.h"
#include "datastores/images/image_loader.h"
#include "datastores/images/texture_containers.h"
#include "engine/animation/ease.h"
#include "engine/animation/transform_tweens.h"
#include "engine/animation/ui_tweens.h"
#include "engine/art/sprite.h"
#include "engine/assets/assets.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/colors.h"
#include "liveops/daily_rewards/daily_reward_manager.h"
#include "save/gateway/save_table.h"
#include "save/tables/daily_reward_table.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

// The two references marked OPTIONAL are tested for null before use. The other images, the title,
// the notification and the button are dereferenced without a test, so a tab has to come with them
// set.
REFLECT(CalendarItemStateSetter, _calendarType, _calendarBackgroundImage, OPTIONAL(_characterImage), _lockedMaskImage,
        _calendarTitleText, OPTIONAL(_calendarTextBackgroundImage), _collectedIconImage, _notificationObject,
        _calendarBackgroundNormalSprite, _calendarBackgroundCurrentSprite, _button, _lockedMaskColor);
REFLECT(CalendarPopupAnimations, _backgroundFadeImage, _contentRectTransform, _contentCanvasGroup, METHOD(Open),
        METHOD(Close));
REFLECT(DailyRewardsPopup, _stateSetterWelcome, _stateSetterEvent, _stateSetterMonthly, _stateSetterChristmas,
        _stateSetterConsecutive, _welcomeText, _eventText, _monthlyText, _christmasText, _consecutiveText,
        _welcomeCalendar, _eventCalendar, _monthlyCalendar, _calendarChristmas, _consecutiveCalendar, _confirmButton,
        _eventBackgroundImage);
REFLECT(DailyRewardsPopupActivator, _sceneCanvas, _screenElement, _dailyRewardsPopupTemplate);
REFLECT(OpenDailyRewardsButton);

namespace {

// Dereferences the instance unchecked, so the manager has to exist before anything here runs.
DailyRewardManager& Manager() {
    return *DailyRewardManager::Instance();
}

DailyRewardTable& Progress() {
    return Saved<DailyRewardTable>();
}

Ref<CanvasGroup> GroupOf(const Ref<CalendarRewardsParent>& calendar) {
    return calendar->GetComponent<CanvasGroup>();
}

Ref<RectTransform> RectOf(const Ref<CalendarRewardsParent>& calendar) {
    return calendar->GetComponent<RectTransform>();
}

// The caption is a Text found among the button's children, and a button without one cannot be used
// here.
Text& LabelOf(const Ref<Button>& button) {
    return *button->GetComponentInChildren<Text>();
}

}  // namespace

// The four looks combine two flags, selected and collected. Locked is neither: normal background,
// white title and the notification, for a tab that is not current but still has something to
// offer. SelectedAndCollected is both: current background, dark blue title, collected icon and no
// notification. None only marks a tab that has had no call yet, and is refused like any unknown
// value.
void CalendarItemStateSetter::SetState(CalendarItemStates state) {
    switch (state) {
        case CalendarItemStates::Selected:
        case CalendarItemStates::SelectedAndCollected:
        case CalendarItemStates::Locked:
        case CalendarItemStates::Collected: break;
        // Refused before it is kept: the tab's screen tracking follows the state, and would take the bad value.
        default: throw std::out_of_range("calendarState");
    }
    _calendarState.SetValue(state);
    const bool selected = state == CalendarItemStates::Selected || state == CalendarItemStates::SelectedAndCollected;
    const bool collected = state == CalendarItemStates::Collected || state == CalendarItemStates::SelectedAndCollected;
    _calendarBackgroundImage->SetSprite(selected ? _calendarBackgroundCurrentSprite : _calendarBackgroundNormalSprite);
    _collectedIconImage->SetColor(collected ? Colors::PositiveValue : Color::Clear());
    _notificationObject->SetActive(!collected);
    _calendarTitleText->SetColor(selected ? Colors::DarkBlueText : Color::White());
    if (_calendarTextBackgroundImage)
        _calendarTextBackgroundImage->SetColor(selected ? Colors::YellowText : _lockedMaskColor);
    // The mask is tinted only while its object is active. SetButtonAction switches it off for a
    // clickable tab, which then shows no mask in any state.
    if (_lockedMaskImage->GetSceneObject().ActiveSelf())
        _lockedMaskImage->SetColor(selected ? Color::Clear() : _lockedMaskColor);
}

// Replaces whatever a click did before: the kept subscription and all listeners go first, so
// repeated calls never stack two actions on one click. With clickable false the action is not
// subscribed at all, and the mask is switched on.
void CalendarItemStateSetter::SetButtonAction(bool clickable, Action action) {
    _click = {};
    _button->OnClick().RemoveAllListeners();
    _lockedMaskImage->GetSceneObject().SetActive(!clickable);
    _button->SetInteractable(clickable);
    if (clickable) _click = _button->OnClick().Subscribe(std::move(action));
}

void CalendarItemStateSetter::SetTitle(const std::string& text) {
    _calendarTitleText->SetText(text);
}

// Only the event tab takes its title and picture from data, and without a current event it keeps
// what it has. An error while loading the picture is swallowed, so the tab still gets its title.
void CalendarItemStateSetter::OnStart() {
    if (_calendarType != CalendarType::Event) return;
    const Ref<EventRewardsList> event = Manager().CurrentEventRewards();
    if (!event) return;
    if (_characterImage) {
        _character = ImageLoader::Load(event->CharacterImage())
                         .Into(ToTextureContainer(_characterImage))
                         .CatchIgnore()
                         .Subscribe();
    }
    SetTitle(event->TabText());
}

// Remembers the fade image's colour before clearing it, because Close starts from that colour;
// Open therefore has to run first. The content grows from 0.9 to full size while the fade rises to
// an alpha of 0.8, both in 0.3 seconds.
void CalendarPopupAnimations::Open() {
    _backgroundFadeColor = _backgroundFadeImage->GetColor();
    _backgroundFadeImage->SetColor(Color::Clear());
    _contentRectTransform->SetLocalScale(Vector3(0.9F));
    _contentCanvasGroup->SetAlpha(1);
    TweenAlpha(_backgroundFadeImage, 0.8F, 0.3F).SetLink(this);
    TweenScale(_contentRectTransform, 1, 0.3F).SetEase(Ease::OutBack).SetLink(this);
}

// Jumps to the remembered colour, full size and full alpha before tweening, so that closing starts
// from the same look wherever the content stood.
void CalendarPopupAnimations::Close() {
    _backgroundFadeImage->SetColor(_backgroundFadeColor);
    _contentRectTransform->SetLocalScale(Vector3(1));
    _contentCanvasGroup->SetAlpha(1);
    TweenAlpha(_backgroundFadeImage, 0, 0.2F).SetLink(this);
    TweenScale(_contentRectTransform, 0.9F, 0.2F).SetEase(Ease::InBack).SetLink(this);
    TweenAlpha(_contentCanvasGroup, 0, 0.2F).SetLink(this);
}

// Both calendars are placed at their starting points first, the old one at x = 0 and the new one
// at x = 230, so the slide does not depend on where an earlier one left them. Only x moves, and
// each keeps its own y. The fades take 0.15 seconds and end before the 0.2 second slides do. Both
// objects need a CanvasGroup.
void CalendarPopupAnimations::SwitchCalendarAnimation(const Ref<RectTransform>& previous,
                                                      const Ref<RectTransform>& next) {
    if (previous) {
        const Ref<CanvasGroup> group = previous->GetComponent<CanvasGroup>();
        previous->SetAnchoredPosition({0, previous->AnchoredPosition().y});
        group->SetAlpha(1);
        TweenAlpha(group, 0, 0.15F).SetLink(previous);
        TweenAnchoredPosition(previous, {-230, previous->AnchoredPosition().y}, 0.2F).SetLink(previous);
    }
    const Ref<CanvasGroup> group = next->GetComponent<CanvasGroup>();
    next->SetAnchoredPosition({230, next->AnchoredPosition().y});
    group->SetAlpha(0);
    TweenAlpha(group, 1, 0.15F).SetLink(next);
    TweenAnchoredPosition(next, {0, next->AnchoredPosition().y}, 0.2F).SetLink(next);
}

void DailyRewardsPopup::OnCreate() {
    _welcomeText->SetText(Translations::Translate("Menus/DailyRewardsPopup/CalendarWelcome"));
    // The event's caption comes from the event itself and not from the translations. It is empty
    // without an event, when SetContent hides that tab anyway.
    const Ref<EventRewardsList> event = Manager().CurrentEventRewards();
    _eventText->SetText(event ? event->TabText() : std::string());
    _monthlyText->SetText(Translations::Translate("Menus/DailyRewardsPopup/CalendarMonthly"));
    _christmasText->SetText(Translations::Translate("Menus/DailyRewardsPopup/CalendarChristmas"));
    _consecutiveText->SetText(Translations::Translate("Menus/DailyRewardsPopup/CalendarConsecutive"));
    _eventBackgroundImage->GetSceneObject().SetActive(false);
}

// Each subscription lasts until the next disable, so switching the popup off and on again does not
// leave a click or a gift handled twice.
void DailyRewardsPopup::OnEnable() {
    _confirmButton->OnClick().Subscribe([this] { ConfirmRewardCollection(); }).AddToOnDisable(this);
    ChristmasCalendarReward::TodayGiftOpened()
        .WhereTrue()
        .Subscribe([this] { RefreshChristmasConfirmButton(); })
        .AddToOnDisable(this);
    ChristmasCalendarReward::AnyGiftOpened().Subscribe([this] { RefreshChristmasTab(); }).AddToOnDisable(this);
    // The two calendars with days to double share one handler. The lambda copies the reference,
    // because the loop variable is gone when a day is doubled later.
    const std::array<Ref<CalendarDoubleableRewards>, 2> doubleable{_monthlyCalendar, _eventCalendar};
    for (const Ref<CalendarDoubleableRewards>& calendar : doubleable) {
        calendar->ObserveDayDoubled()
            .Subscribe([this, calendar] { RefreshDoubleableTab(calendar); })
            .AddToOnDisable(this);
    }
}

// Holds all five whether or not their tabs are shown, so code that gives tabs an action has to ask
// IsShown first.
std::vector<Ref<CalendarRewardsParent>> DailyRewardsPopup::Calendars() const {
    return {_welcomeCalendar, _eventCalendar, _monthlyCalendar, _calendarChristmas, _consecutiveCalendar};
}

Ref<CalendarItemStateSetter> DailyRewardsPopup::TabOf(const Ref<CalendarRewardsParent>& calendar) const {
    switch (calendar->Type()) {
        case CalendarType::Welcome: return _stateSetterWelcome;
        case CalendarType::Monthly: return _stateSetterMonthly;
        case CalendarType::Christmas: return _stateSetterChristmas;
        case CalendarType::Consecutive: return _stateSetterConsecutive;
        case CalendarType::Event: return _stateSetterEvent;
        default: throw std::out_of_range("calendarType");
    }
}

bool DailyRewardsPopup::IsShown(const Ref<CalendarItemStateSetter>& tab) const {
    return tab->GetSceneObject().ActiveSelf();
}

// Passes over a hidden tab, which lets callers set a look without asking which calendars run
// today.
void DailyRewardsPopup::SetTab(const Ref<CalendarItemStateSetter>& tab, CalendarItemStates state) const {
    if (IsShown(tab)) tab->SetState(state);
}

bool DailyRewardsPopup::HasEvent() const {
    return static_cast<bool>(Manager().CurrentEventRewards());
}

bool DailyRewardsPopup::IsChristmas() const {
    return Manager().IsChristmasCalendar();
}

// The look of a doubleable calendar that is not the current one. Locked here means that a day is
// left to double; it does not keep the tab from being clicked.
CalendarItemStates DailyRewardsPopup::DoubleableState(const Ref<CalendarDoubleableRewards>& calendar) const {
    return calendar->IsAnyRewardToDouble() ? CalendarItemStates::Locked : CalendarItemStates::Collected;
}

// A running event comes before the month, and in the Christmas season that calendar takes the
// monthly one's place. The casts give both branches of the conditional the same type.
Ref<CalendarRewardsParent> DailyRewardsPopup::NextAfterWelcome() const {
    if (HasEvent()) return _eventCalendar;
    return IsChristmas() ? Ref<CalendarRewardsParent>(_calendarChristmas)
                         : Ref<CalendarRewardsParent>(_monthlyCalendar);
}

// The order of the steps matters. The manual flag comes first, since the indices, the looks and
// the caption depend on it; the rewards are set before the indices into them; and the tabs are
// shown or hidden before Show, because SetTab skips hidden ones.
void DailyRewardsPopup::SetContent() {
    DailyRewardManager& manager = Manager();
    _manuallyOpened = manager.Started().Value().second;
    manager.SetCalendarFirstSeen(!_manuallyOpened);
    _consecutiveCalendar->Initialize();
    // Cleared before _monthRewards is assigned below: the items point into that vector, and
    // assigning it can free the storage they refer to.
    for (const Ref<CalendarRewardsParent>& calendar : Calendars()) calendar->ClearRewards();

    const DailyRewardSettings& config = *manager.Config();
    const Ref<EventRewardsList> event = manager.CurrentEventRewards();
    _welcomeCalendar->SetRewards(config.WelcomeRewards());
    _eventCalendar->SetRewards(event ? event->Rewards() : _noRewards);
    // Kept in a member because a local list would be gone while the items still point into it. A
    // month without a list gives an empty calendar.
    _monthRewards = manager.GetMonthRewardsList().value_or(std::vector<DailyRewardsReward>());
    _monthlyCalendar->SetRewards(_monthRewards);
    _calendarChristmas->SetRewards(config.DecemberRewards());
    _consecutiveCalendar->SetRewards(config.StreakRewards());

    DailyRewardTable& progress = Progress();
    _eventCalendar->SetRewardIndex(progress.EventRewardsObtained(), _manuallyOpened);
    _monthlyCalendar->SetRewardIndex(progress.MonthlyRewardsObtained(), _manuallyOpened);
    _consecutiveCalendar->SetRewardIndex(progress.CurrentRewardsStreak(), _manuallyOpened);
    _eventCalendar->ManageDoubleRewardsWithAd();
    _monthlyCalendar->ManageDoubleRewardsWithAd();

    _stateSetterChristmas->GetSceneObject().SetActive(IsChristmas());
    _stateSetterMonthly->GetSceneObject().SetActive(!IsChristmas());
    _stateSetterEvent->GetSceneObject().SetActive(static_cast<bool>(event));
    // With seven welcome rewards, a count of 6 shows the tab, while a count of 7 shows it only if
    // WelcomeRewardGiven holds. The signed std::ssize keeps the comparison with the int free of
    // unsigned conversion.
    const int welcome = progress.WelcomeRewardsObtained();
    // The week's last day shows too, on the day it is given: its gift is the largest of them.
    _stateSetterWelcome->GetSceneObject().SetActive(welcome < std::ssize(config.WelcomeRewards()) ||
                                                    manager.WelcomeRewardGiven());

    if (IsShown(_stateSetterWelcome)) {
        ShowWelcomeCalendar(welcome);
    } else {
        Show(NextAfterWelcome());
    }
    // Only a manual run gives the tabs an action. In an automatic one the confirm button sets the
    // order of the calendars.
    if (!_manuallyOpened) return;
    for (const Ref<CalendarRewardsParent>& calendar : Calendars()) {
        const Ref<CalendarItemStateSetter> tab = TabOf(calendar);
        if (IsShown(tab)) tab->SetButtonAction(true, [this, calendar] { SwitchCalendar(calendar); });
    }
}

void DailyRewardsPopup::ShowWelcomeCalendar(int index) {
    _welcomeCalendar->SetRewardIndex(index, _manuallyOpened);
    Show(_welcomeCalendar);
}

// Puts up the first calendar at once, without the slide that SwitchCalendar plays. Christmas and
// monthly are handled last and leave the welcome and event tabs alone: SetContent picks them only
// when both of those are hidden.
void DailyRewardsPopup::Show(const Ref<CalendarRewardsParent>& calendar) {
    for (const Ref<CalendarRewardsParent>& other : Calendars()) GroupOf(other)->SetAlpha(other == calendar ? 1 : 0);
    // Locked, with its notification, while some Christmas gift can still be opened, and Collected
    // otherwise.
    const CalendarItemStates openable =
        CalendarRewardsChristmas::AnyOpenable() ? CalendarItemStates::Locked : CalendarItemStates::Collected;
    const CalendarType type = calendar->Type();
    if (type == CalendarType::Welcome || type == CalendarType::Event) {
        if (type == CalendarType::Welcome) {
            SetTab(_stateSetterWelcome,
                   _manuallyOpened ? CalendarItemStates::SelectedAndCollected : CalendarItemStates::Selected);
            SetTab(_stateSetterEvent, DoubleableState(_eventCalendar));
        } else {
            _eventCalendar->SetRewardIndex(Progress().EventRewardsObtained(), _manuallyOpened);
        }
        SetTab(_stateSetterMonthly, DoubleableState(_monthlyCalendar));
        SetTab(_stateSetterChristmas, openable);
        SetTab(_stateSetterConsecutive, _manuallyOpened ? CalendarItemStates::Collected : CalendarItemStates::Locked);
        SetCalendar(calendar);
        return;
    }
    if (type == CalendarType::Christmas) {
        SetTab(_stateSetterChristmas, CalendarItemStates::Selected);
    } else {
        SetTab(_stateSetterMonthly, _monthlyCalendar->IsAnyRewardToDouble() ? CalendarItemStates::Selected
                                                                            : CalendarItemStates::SelectedAndCollected);
    }
    SetTab(_stateSetterConsecutive, CalendarItemStates::Locked);
    SetCalendar(calendar);
    // Refreshed once the calendar is current, so that the Christmas tab keeps its selected look.
    RefreshChristmasTab();
}

// Moves input from the old calendar to the new one. The current calendar is replaced before the
// Christmas check, because RefreshChristmasConfirmButton returns at once unless Christmas is
// already current.
void DailyRewardsPopup::SetCalendar(const Ref<CalendarRewardsParent>& calendar) {
    if (_currentCalendar) GroupOf(_currentCalendar)->SetBlocksRaycasts(false);
    _currentCalendar = calendar;
    GroupOf(calendar)->SetBlocksRaycasts(true);
    LabelOf(_confirmButton)
        .SetText(Translations::Translate(_manuallyOpened ? "BaseTranslation/Ok" : "Menus/DailyRewardsPopup/Next"));
    // Shown again for every calendar, since the one before may have hidden it. The Christmas check
    // and the automatic popup below can then hide it once more.
    _confirmButton->GetSceneObject().SetActive(true);
    if (calendar->Type() == CalendarType::Christmas) RefreshChristmasConfirmButton();
    if (_manuallyOpened) return;
    if (calendar->Type() == CalendarType::Event) ScheduleAutomaticPopup(_eventCalendar);
    if (calendar->Type() == CalendarType::Monthly) ScheduleAutomaticPopup(_monthlyCalendar);
}

// Opens the day's reward popup by itself after a pause, if a reward is available. Until then the
// confirm button is hidden, so the player cannot move on with it, and the calendar's own popup is
// disabled. A setting of 1500 milliseconds waits 1.5 seconds; dividing by 1000.0 keeps the
// fraction.
void DailyRewardsPopup::ScheduleAutomaticPopup(const Ref<CalendarDoubleableRewards>& calendar) {
    if (!calendar->IsRewardAvailable()) return;
    _confirmButton->GetSceneObject().SetActive(false);
    calendar->SetRewardPopupEnabled(false);
    const double wait = Manager().Config()->MillisecondsBeforeMonthlyRewardAutoPopup() / 1000.0;
    _autoPopup = DelaySeconds(wait, TimeBase::Unscaled).Subscribe([this, calendar] {
        _confirmButton->GetSceneObject().SetActive(true);
        // Enabled again before the call that opens it, as it was disabled for the length of the
        // wait.
        calendar->SetRewardPopupEnabled(true);
        calendar->OpenCurrentRewardPopup();
    });
}

// In an automatic run each click settles the current tab and picks the next calendar. With a
// welcome week and an event outside the Christmas season, the path is welcome, event, monthly,
// consecutive, and then none, which makes SwitchCalendar stop the run.
void DailyRewardsPopup::ConfirmRewardCollection() {
    if (_manuallyOpened) {
        _currentCalendar = nullptr;
        return Manager().StopRunning();
    }
    // The current calendar is empty once the last one is confirmed, so a further click does
    // nothing.
    if (!_currentCalendar) return;
    Ref<CalendarRewardsParent> next;
    switch (_currentCalendar->Type()) {
        case CalendarType::Welcome:
            SetTab(_stateSetterWelcome, CalendarItemStates::Collected);
            next = NextAfterWelcome();
            break;
        case CalendarType::Event:
            SetTab(_stateSetterEvent, DoubleableState(_eventCalendar));
            next = IsChristmas() ? Ref<CalendarRewardsParent>(_calendarChristmas)
                                 : Ref<CalendarRewardsParent>(_monthlyCalendar);
            break;
        case CalendarType::Monthly:
            SetTab(_stateSetterMonthly, DoubleableState(_monthlyCalendar));
            next = _consecutiveCalendar;
            break;
        case CalendarType::Christmas: next = _consecutiveCalendar; break;
        case CalendarType::Consecutive: GroupOf(_consecutiveCalendar)->SetBlocksRaycasts(false); break;
        default: return;
    }
    SwitchCalendar(next);
}

// Asking for the calendar already shown does nothing, so clicking its tab does not replay the
// slide. The old tab is settled and the animation started before SetCalendar, which overwrites
// _currentCalendar and with it the reference to the calendar that leaves.
void DailyRewardsPopup::SwitchCalendar(const Ref<CalendarRewardsParent>& next) {
    if (next == _currentCalendar) return;
    if (_currentCalendar) {
        _currentCalendar->HideParticles();
        const Ref<CalendarItemStateSetter> tab = TabOf(_currentCalendar);
        const auto doubleable = _currentCalendar.As<CalendarDoubleableRewards>();
        SetTab(tab, doubleable ? DoubleableState(doubleable) : CalendarItemStates::Collected);
    }
    if (next) {
        const auto doubleable = next.As<CalendarDoubleableRewards>();
        // A doubleable calendar counts as open while a day is left to double, in either kind of
        // run. Any other is open only in an automatic run: the consecutive tab becomes Selected
        // there, and SelectedAndCollected when opened manually.
        const bool selected = doubleable ? doubleable->IsAnyRewardToDouble() : !_manuallyOpened;
        SetTab(TabOf(next), selected ? CalendarItemStates::Selected : CalendarItemStates::SelectedAndCollected);
        CalendarPopupAnimations::SwitchCalendarAnimation(_currentCalendar ? RectOf(_currentCalendar) : nullptr,
                                                         RectOf(next));
        SetCalendar(next);
    } else {
        Manager().StopRunning();
    }
    // Needed for the empty case, where SetCalendar was not called. The Christmas tab is refreshed
    // after it, because its look depends on which calendar is current.
    _currentCalendar = next;
    RefreshChristmasTab();
    if (_currentCalendar) RefreshEventBackground();
}

void DailyRewardsPopup::RefreshChristmasTab() {
    if (!IsShown(_stateSetterChristmas)) return;
    const bool openable = CalendarRewardsChristmas::AnyOpenable();
    if (_currentCalendar == _calendarChristmas) {
        _stateSetterChristmas->SetState(openable ? CalendarItemStates::Selected
                                                 : CalendarItemStates::SelectedAndCollected);
    } else {
        _stateSetterChristmas->SetState(openable ? CalendarItemStates::Locked : CalendarItemStates::Collected);
    }
}

// Doubling a day can use up the last one. The current tab then goes from Selected to
// SelectedAndCollected, any other from Locked to Collected.
void DailyRewardsPopup::RefreshDoubleableTab(const Ref<CalendarDoubleableRewards>& calendar) {
    if (calendar != _currentCalendar) return SetTab(TabOf(calendar), DoubleableState(calendar));
    SetTab(TabOf(calendar),
           calendar->IsAnyRewardToDouble() ? CalendarItemStates::Selected : CalendarItemStates::SelectedAndCollected);
}

// On the Christmas calendar the button appears only once today's gift is opened. On any other
// calendar this leaves the button alone.
void DailyRewardsPopup::RefreshChristmasConfirmButton() {
    if (_currentCalendar != _calendarChristmas) return;
    _confirmButton->GetSceneObject().SetActive(ChristmasCalendarReward::TodayGiftOpened().Value());
}

// The picture needs three things: the event calendar is current, an event is running, and it names
// an image. Otherwise the object is hidden and nothing is loaded.
void DailyRewardsPopup::RefreshEventBackground() {
    const Ref<EventRewardsList> event = Manager().CurrentEventRewards();
    const bool shown = _currentCalendar == _eventCalendar && event && !event->BackgroundImage().empty();
    _eventBackgroundImage->GetSceneObject().SetActive(shown);
    if (!shown) return;
    _eventBackground = ImageLoader::Load(event->BackgroundImage())
                           .Into(ToTextureContainer(_eventBackgroundImage))
                           .CatchIgnore()
                           .Subscribe();
}

// Works in two steps: the run opens or closes the screen element, and the element's place in the
// stack creates or destroys the popup. The copy therefore also goes when something else takes the
// element off the stack. SkipFirst drops the value held at subscription, so only changes count.
void DailyRewardsPopupActivator::OnStart() {
    Manager()
        .Started()
        .SkipFirst()
        .Subscribe([this](const DailyRewardManager::RunState& state) {
            state.first ? _screenElement->OpenInNewFlow(ScreenLayer::Popup) : _screenElement->Close();
        })
        .AddTo(this);
    _screenElement->IsInStack()
        .SkipFirst()
        .Subscribe([this](bool inStack) {
            if (inStack) {
                _dailyRewardsPopup = Instantiate(_dailyRewardsPopupTemplate, _sceneCanvas);
                _dailyRewardsPopup->GetSceneObject().SetActive(true);
                _dailyRewardsPopup->SetContent();
                return;
            }
            // The copy may not exist, so it is tested before it is destroyed. The reference is
            // then emptied, and the next opening starts from a fresh copy of the template.
            if (_dailyRewardsPopup) Destroy(&_dailyRewardsPopup->GetSceneObject());
            _dailyRewardsPopup = nullptr;
        })
        .AddTo(this);
}

void OpenDailyRewardsButton::OnClick() {
    // The argument marks the run as manual, which SetContent reads back from the run's state to
    // enable the tabs.
    Manager().StartRunning(true);
}

}  // namespace paxhaven
