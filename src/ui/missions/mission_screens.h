#pragma once

#include "economy/rewards/reward_ui.h"
#include "engine/reactive/subject.h"
#include "progression/missions/mission.h"
#include "services/ads/ad_buttons.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/shell/ui_screen.h"
#include "ui/widgets/badge_notification.h"
#include "ui/widgets/buttons.h"

namespace paxhaven {

class Airline;
class Button;
class CanvasGroup;
class Image;
class Material;
class RectTransform;
class ScrollRect;
class Text;
class UIMissionPanel;

/// An amount of experience in a reward line.
class ExperienceRewardUI final : public RewardUI {
    REFLECTED(ExperienceRewardUI, RewardUI);

public:
    void Refresh(std::int64_t amount);
};

/// The icon of a mission in its frame.
class UIMissionPortrait final : public Behaviour {
    REFLECTED(UIMissionPortrait, Behaviour);

public:
    void Initialize(const MissionData& data, bool completed);
    void Show();
    void Hide();
    void SetColor(Color color);

private:
    Ref<SceneObject> _iconContainer;
    Ref<Image> _icon, _frame;
    Ref<Sprite> _completedIcon;
};

/// The background of a reward, which tells the state of its mission.
class UIRewardBackground final : public Behaviour {
    REFLECTED(UIRewardBackground, Behaviour);

public:
    void SetCompleted(bool completed);
    void Clear();

private:
    Ref<Image> _background;
    Ref<Material> _backgroundInProgress, _backgroundCompleted, _backgroundEmpty;
};

/// One mission of a panel: its texts, its progress, its rewards, and the buttons to go there or to collect it.
class UIMission final : public Behaviour {
    REFLECTED(UIMission, Behaviour);

public:
    UIMission();

    const Ptr<Mission>& GetMission() const { return _mission; }
    /// With no mission, it says that there is none.
    void Initialize(const Ptr<Mission>& mission, UIMissionPanel& panel);
    void Hide();

private:
    void Clear();
    void SetEmpty();
    void SetMission(const Ptr<Mission>& mission);
    void SetHeight();
    void SetRewards();
    void SetProgress();
    void SetButtons();
    void OnCollectReward();
    template <class Kind>
    Ref<Kind> AddReward();

    Ref<UIMissionPortrait> _portrait;
    Ref<Text> _title, _objective;
    Ref<SceneObject> _progressContainer, _noMissionContainer;
    Ref<Image> _progressSlider;
    Ref<Text> _progressText;
    Ref<SceneObject> _collectedState;
    Ref<Button> _collectRewardButton, _arrowButton;
    Ref<RewardUI> _rewardTemplate;
    Ref<UIRewardBackground> _rewardContainer;
    Ref<Image> _rewardContainerBorder;
    UIMissionPanel* _panel = nullptr;
    Ptr<Mission> _mission;
    std::map<MissionType, float> _missionSizeDeltas;
    std::vector<Ref<RewardUI>> _rewards;
    Subscription _collecting;
};

/// The missions of one table, one item each, or a single item that says there is none.
class UIMissionPanel final : public Behaviour {
    REFLECTED(UIMissionPanel, Behaviour);

public:
    static constexpr char MissionPanelTitleLocKeyPrefix[] = "UI/MissionScreen/MissionPanelTitle/";

    MissionType GetMissionType() const { return _missionType; }
    /// The missions that it showed keep their rows, so that the rows do not move under the pointer: a mission just
    /// collected stays where it was clicked, and sinks to its sorted place only once the places are forgotten.
    void Refresh();
    /// The next refresh lays the missions out in their sorted order, as the panel's window opens.
    void ForgetPlaces();
    /// The mission about to be collected keeps its row, shown as collected, until the places are forgotten, even once
    /// its pool has let it go: the mission that comes next joins the panel below the others, so that no later click
    /// on the spot of the Collect, however slow, lands on the new mission's Go.
    void HoldCollected(const Ptr<Mission>& mission);
    /// At the start of every refresh.
    Observable<Unit> OnPanelRefresh() const { return _onPanelRefresh; }

private:
    Ref<UIMission> Slot(int index);

    MissionType _missionType = MissionType::Main;
    Ref<UIMission> _missionTemplate;
    Ref<Transform> _missionContainer;
    Ref<Text> _panelTitle;
    bool _enableSorting = true;
    std::vector<Ref<UIMission>> _missions;
    /// The missions of the rows, top to bottom, as the last refresh laid them out.
    std::vector<Ptr<Mission>> _shown;
    /// Missions collected here since the places were last forgotten, which keep their rows.
    std::vector<Ptr<Mission>> _held;
    Subject<> _onPanelRefresh;
};

/// Takes the player to where a mission moves on, or home when it names no place.
class UIMissionRedirectButton final : public ObservableButton {
    REFLECTED(UIMissionRedirectButton, ObservableButton);

protected:
    void OnClick() override;

private:
    Ref<MissionData> _mission;
};

class UIMissionScreen final : public UIWindow {
    REFLECTED(UIMissionScreen, UIWindow);

protected:
    void OpenActions() override;
    void CloseActions() override;

private:
    /// Brings a mission that waits to be collected into view, whatever the list was scrolled to when it last closed;
    /// with none, the list opens where it was left.
    void ShowWhatWaits();

    Ref<UIMissionPanel> _mainMissions, _secondaryMissions;
    Ref<ScrollRect> _scrollView;
    /// While it shows, a mission that starts, as the side missions that a new level lets in, joins its panel at once.
    Subscription _starts;
};

/// One step of the daily gauge: a number, or a tick once its mission is collected.
class UIDailyMissionHeaderGaugeStep final : public Behaviour {
    REFLECTED(UIDailyMissionHeaderGaugeStep, Behaviour);

public:
    void SetCompleted();
    void SetIndex(int index);
    void SetColor(Color color);

private:
    Ref<Image> _contour, _icon, _fill;
    Ref<Text> _index;
};

class UIDailyMissionHeaderGauge final : public Behaviour {
    REFLECTED(UIDailyMissionHeaderGauge, Behaviour);

public:
    void SetVisibility(bool visible);
    /// The missions shown, and those collected.
    void Refresh(int inProgress, int completed);

private:
    void GenerateSteps(int totalSteps);

    Ref<Transform> _container;
    /// The steps stand between these two, along the gauge.
    Ref<RectTransform> _startPositionAnchor, _endPositionAnchor;
    Ref<Image> _gaugeFill;
    Ref<UIDailyMissionHeaderGaugeStep> _gaugeStepTemplate, _initialStep;
    int _currentStepCount = -1;
    std::vector<Ref<UIDailyMissionHeaderGaugeStep>> _steps;
};

/// The day's gift: collected once every daily mission is, and doubled by an ad.
class UIDailyMissionHeaderRewards final : public Behaviour {
    REFLECTED(UIDailyMissionHeaderRewards, Behaviour);

public:
    void Initialize(Action onRewardCollectedCallback);
    void Refresh(bool missionsCompleted, bool giftCollected);

private:
    void BuildRewards();
    void OpenRewardPopup(RewardCollection& collection);

    Ref<Button> _collectButton;
    Ref<CanvasGroup> _rewardCollected, _rewardDoubleAd, _rewardContent, _timeLeftUntil;
    Ref<ShowRewardedAdButton> _rewardDoubleAdButton;
    Ref<SceneObject> _rewardPanel;
    Ref<Transform> _rewardContainer;
    Ref<RewardUI> _rewardTemplate;
    Ref<Image> _giftIcon;
    Ref<Sprite> _giftClosedSprite, _giftOpenedSprite;
    std::vector<Ref<RewardUI>> _rewards;
    CompositeDisposable _subscriptions;
};

/// The top of the daily missions: the time left, the gauge and the gift.
class UIDailyMissionHeader final : public Behaviour {
    REFLECTED(UIDailyMissionHeader, Behaviour);

public:
    void Initialize();
    void Refresh();
    void ToggleDisplayTimeRoutine(bool active);

private:
    void DisplayRemainingTime();

    Ref<Text> _title, _timeUntilExpire, _timeUntilNext;
    /// What shows with each time, the time included.
    Ref<SceneObject> _timeUntilExpireObject, _timeUntilNextObject;
    Ref<UIDailyMissionHeaderGauge> _progressGauge;
    Ref<UIDailyMissionHeaderRewards> _rewards;
    Subscription _displayTimerRoutine;
};

class UIDailyMissionScreen final : public UIWindow {
    REFLECTED(UIDailyMissionScreen, UIWindow);

public:
    void RefreshHeader();

protected:
    void InitializeActions() override;
    void OpenActions() override;
    void CloseActions() override;

private:
    Ref<UIMissionPanel> _dailyMissions;
    Ref<UIDailyMissionHeader> _dailyHeader;
    Subscription _panelRefresh, _renewals;
};

/// The airline of the live event, with a way to its pass.
class UIEventMissionScreenHeader final : public Behaviour {
    REFLECTED(UIEventMissionScreenHeader, Behaviour);

public:
    void Initialize(const Airline& airline);

private:
    void OnCreate() override;

    Ref<Image> _airlineLogo;
    Ref<Button> _airlinePassButton;
    Ref<ScreenElement> _airlineUnlockScreen;
};

class UIEventMissionScreen final : public UIWindow {
    REFLECTED(UIEventMissionScreen, UIWindow);

protected:
    void OnCreate() override;
    void InitializeActions() override;
    void OpenActions() override;

private:
    Ref<UIMissionPanel> _eventMissions;
    Ref<UIEventMissionScreenHeader> _header;
};

/// Lights while a main or side mission waits to be collected.
class UIMissionHeaderNotification final : public UIWindowHeaderNotification {
    REFLECTED(UIMissionHeaderNotification, UIWindowHeaderNotification);

public:
    void Refresh() override;

protected:
    void RegisterListeners() override;

private:
    bool _listening = false;
};

/// The daily missions' own badge, on the button that opens them: lit while one of the day's missions waits to be
/// collected, which the missions' badge does not count, and then while the day's gift does.
class UIDailyMissionHeaderNotification final : public UIWindowHeaderNotification {
    REFLECTED(UIDailyMissionHeaderNotification, UIWindowHeaderNotification);

public:
    void Refresh() override;

protected:
    void RegisterListeners() override;

private:
    bool _listening = false;
};

class OpenMissionsButton final : public BaseButton {
    REFLECTED(OpenMissionsButton, BaseButton);

protected:
    void OnClick() override;

private:
    bool _openInNewFlow = true;
};

class OpenDailyMissionsButton final : public BaseButton {
    REFLECTED(OpenDailyMissionsButton, BaseButton);

protected:
    void OnClick() override;

private:
    bool _openInNewFlow = false;
};

/// LiveEventHomepageEventMissionButton shows it only while a live event offers missions.
class OpenEventMissionsButton final : public BaseButton {
    REFLECTED(OpenEventMissionsButton, BaseButton);

protected:
    void OnClick() override;
};

}  // namespace paxhaven
