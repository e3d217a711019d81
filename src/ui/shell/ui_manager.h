#pragma once

#include "app/config/buildables/buildable_category.h"
#include "economy/wallet/currency_type.h"
#include "engine/animation/tween.h"
#include "engine/core/ordered_map.h"
#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/core/behaviour_singleton.h"
#include "foundation/reactive/variables/reactive_event.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

class Aircraft;
class Airline;
class Buildable;
class Reward;
class Passenger;
class RewardCollection;
class UIDailyMissionRewardPopup;
class EventAircraftRewardPopup;
class Canvas;
class RectTransform;
class ScreenElement;
class ScreenStack;
class Sprite;
class Text;
class UIPopup;
class UIPopupContainer;
class UISkipTime;
class UIWindowContainer;
enum class BuildableInfoPopupTab;
enum class AirlineProfileTab;

ENUM(HomepageMode, Default, Hygiene);
ENUM(CameraView, None, Interior, Exterior);

/// The root of an airport's interface. It reaches every window and popup, and puts the homepage (the HUD) back on
/// the screen stack whenever nothing else is open.
class UIManager final : public BehaviourSingleton<UIManager> {
    REFLECTED(UIManager, BehaviourSingleton);

public:
    const Ref<ScreenStack>& GetScreenStack() const { return _screenStack; }
    const Ref<ScreenElement>& HomePageElement() const { return _homepageElement; }
    const Ref<ScreenElement>& OptinPopupElement() const { return _optinPopupElement; }
    const Ref<UIWindowContainer>& GetUIWindowContainer() const { return _uiWindowContainer; }
    const Ref<UIPopupContainer>& GetUIPopupContainer() const { return _uiPopupContainer; }
    /// The homepage's bottom bar of buttons.
    const Ref<RectTransform>& HudBottomBar() const { return _bottomButtonsTransform; }
    Vector3 GlobalScale() const;

    // Windows and popups.

    /// The window or popup of that class, wherever it lies under the manager: `Get<UIPlanning>()->Display(false)`.
    template <class TScreen>
    Ref<TScreen> Get() const {
        AnyRef& known = _screensByType[typeid(TScreen)];
        if (!known) known = GetComponentInChildren<TScreen>(Inactive::Include);
        return dynamic_cast<TScreen*>(known.GetObject());
    }

    ReadOnlyReactiveProperty<bool> IsScreenOpened() const;
    bool IsPopupOpened() const;
    const ReactiveCollection<Ref<UIPopup>>& OpenedPopups() const;

    void OpenScreen(const Ref<ScreenElement>& screenElement, bool openInNewFlow = false);
    /// A message that fades by itself and leaves the popups open. With an action it has a button.
    void OpenGenericFeedbackPopup(const std::string& feedbackText, const Ref<Sprite>& feedbackIcon = {},
                                  Action buttonAction = {});
    void OpenGenericFeedbackPopup(const std::string& feedbackText, const std::string& feedbackIconUrl,
                                  Action buttonAction = {});
    /// The same message, with no icon and no button, for an answer that the player reads against what they have just
    /// typed, as a refused code: it holds long enough for a sentence to be read, not the moment of a notice.
    void OpenGenericFeedbackAnswer(const std::string& feedbackText);
    /// Puts that answer away at once, if it still shows: the field it answers is edited, or its page has gone.
    void PutAwayGenericFeedbackAnswer();
    /// Takes the homepage away first: the builder's own bar stands where the homepage's was.
    void OpenBuilderScreen();
    /// With an id, the catalogue also scrolls to that buildable.
    void OpenBuilderScreen(BuildableCategory category, BuildableSubCategory subCategory,
                           const std::string& buildableId = {});
    void CloseBuilderScreen();

    void OpenBuildableSpeedUpPopup(const Ref<Buildable>& buildable);
    void CloseBuildableSpeedUpPopup();
    void OpenBuildableInformationPopup(const Ref<Buildable>& buildable, BuildableInfoPopupTab tab);
    void CloseBuildableInformationPopup();
    void OpenAircraftPopup(const Ref<Aircraft>& aircraft);
    void CloseAircraftPopup();
    void OpenPaxPopup(const Ref<Passenger>& passenger);
    void OpenPaxOverviewWindow();
    void OpenFinanceOverviewScreen(bool openInNewFlow);
    void OpenFinanceActivityScreen(bool openInNewFlow);
    void OpenFinanceGraphScreen(bool openInNewFlow);
    /// Only the hangar's photo buttons open it.
    void OpenScreenshotScreen(bool inNewFlow);
    void OpenAirlinePartnershipScreen(bool inNewFlow);
    void OpenAirlineUnlockScreen(bool inNewFlow);
    /// An airline of the current airport, on one of its tabs. Without an airline nothing opens.
    void OpenAirlineProfile(const Ref<Airline>& airline, AirlineProfileTab tab, bool inNewFlow);
    /// Its pass, scrolled to that rank.
    void OpenAirlineProfileAirlinePassTab(const Ref<Airline>& airline, int rank, bool inNewFlow);
    /// Does nothing while it is in the stack. Without an airline it shows none.
    void OpenAirlinePassRewardPopup(int rank, const Reward& reward, const Ref<Airline>& airline);
    void OpenFlightsMonitorScreen(bool inNewFlow);
    void OpenTrackRecordScreen(bool openInNewFlow = false);
    void OpenPaxDensityScreen(bool inNewFlow = true);
    void OpenMissionScreen(bool openInNewFlow);
    void OpenDailyMissionScreen(bool openInNewFlow);
    void OpenEventMissionScreen(bool openInNewFlow);
    void CloseEventMissionScreen();
    /// A popup of its own for each gift.
    void OpenDailyMissionRewardPopup(const RewardCollection& collection);
    /// The same popup shows the gift's copy, doubled.
    void ReplaceDailyMissionRewardPopupAfterDoubling(const Ref<UIDailyMissionRewardPopup>& popup,
                                                     const RewardCollection& collection);
    void OpenAchievementsScreen(bool openInNewFlow);
    /// What the event aircraft's taps earned; it is granted when the popup closes.
    void OpenSantaSleighRewardPopup(const OrderedMap<CurrencyType, std::int64_t>& rewards);

    void CloseAllUiPopups(bool fromSkipTime = false, bool animate = false);
    void CloseAll();
    void QuitScreenToHomepage();

    // The homepage.

    const ReadOnlyReactiveProperty<HomepageMode>& CurrentHomepageMode() const { return _homepageMode; }
    /// Tells the homepage which of the two views it serves.
    void NavigateToHomepage();
    /// Nothing but the homepage is open: no window and no popup of any container, as the level-up's, which stands on
    /// the screen stack alone.
    bool OnlyHomepageOpened() const;
    bool MustDisplayHomepage() const;
    void ForceOpenHomepage(bool isWindowOpen);
    /// While the builder shows, the homepage's bottom bar waits below the screen; when it goes, the bar comes back.
    void DisplaySpecificUiForBuilderScreen(bool display);
    void DisplayHomepage();
    void HideHomepage();
    void ToggleHomepageCanvas();
    void OnHygieneModeOpened();
    void OnHygieneModeClosed();

    void HideTopHomepageButtons(float duration);
    void ShowTopHomepageButtons(float duration);
    void HideBottomHomepageButtons(float duration);
    void ShowBottomHomepageButtons(float duration);
    /// Each counter takes the place of the date.
    void ShowDeliverersCount(int amount) { ShowCounter(_deliverersCountTransform, _deliverersCountText, amount); }
    void ShowWorkersCount(int amount) { ShowCounter(_workersCountTransform, _workersCountText, amount); }
    void HideDeliverersCount() { HideCounter(_deliverersCountTransform); }
    void HideWorkersCount() { HideCounter(_workersCountTransform); }
    void EnableBrokenContractIcon(bool enable);
    void ToggleHygieneModeButtonVisibility(bool visible);

    // The view of the airport.

    const ReadOnlyReactiveProperty<bool>& IsExteriorView() const { return _isExteriorView; }
    static CameraView GetCameraView();
    /// Closes everything, and gives the camera's move; the homepage comes back at its end.
    Tween SwitchGameView();
    bool IsSwitchingView() const { return _isSwitchingView; }
    /// The bubbles over buildings, vehicles and passengers, and their canvas.
    void ShowUiElements(bool show);
    const Ref<Canvas>& UiElementCanvas() const { return _uiElementCanvas; }

    static const ReadOnlyReactiveProperty<bool>& IsGreyMode();
    static void ActivateGlobalGreyMode(bool enable);

private:
    void OnStart() override;
    void GameViewHasChanged();
    void ShowCounter(const Ref<RectTransform>& panel, const Ref<Text>& label, int amount);
    void HideCounter(const Ref<RectTransform>& panel);
    /// At once, ahead of the end of the frame where the homepage's visibility settles.
    void ShowHomepageDisplayers(bool show);

    Ref<ScreenStack> _screenStack;
    Ref<ScreenElement> _homepageElement, _optinPopupElement;
    ScreenLayer _homepageLayer = ScreenLayer::Background;
    Ref<UIWindowContainer> _uiWindowContainer;
    Ref<UIPopupContainer> _uiPopupContainer;
    /// Whether the feedback popup holds an answer, not a notice.
    bool _feedbackIsAnswer = false;
    Ref<UISkipTime> _skipTime;
    Ref<UIDailyMissionRewardPopup> _dailyMissionRewardPopup;
    Ref<EventAircraftRewardPopup> _santaSleighRewardPopup;
    Ref<Canvas> _uiElementCanvas;
    Ref<RectTransform> _topButtonsTransform, _bottomButtonsTransform, _fpsAnDatePanelTransform;
    Ref<RectTransform> _deliverersCountTransform, _workersCountTransform;
    Ref<Text> _deliverersCountText, _workersCountText;
    Ref<SceneObject> planningNotificationIcon, _hygieneModeButton;
    Ref<ReactiveEvent<>> _switchToInterior, _switchToExterior;

    ReactiveProperty<HomepageMode> _homepageMode;
    ReactiveProperty<bool> _isExteriorView{true};
    bool _isSwitchingView = false;
    bool _builderUiDisplay = false;
    mutable std::unordered_map<std::type_index, AnyRef> _screensByType;
};

}  // namespace paxhaven
