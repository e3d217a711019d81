/*
 * Opens and closes the game's screens, windows and popups, and brings the homepage back once
 * nothing else is open. Most requests go to the screen itself or through the window and popup
 * containers. The way home is indirect: OnStart subscribes to the containers, the screen stack,
 * the builder and the placer, and their changes end in ForceOpenHomepage, which shows the homepage
 * only if MustDisplayHomepage agrees. A switch of view suspends this: SwitchGameView sets
 * _isSwitchingView, and GameViewHasChanged clears it when the message of the changed view arrives.
 * The homepage's mode decides whether showing it also activates its bars.
 */
#include "ui/shell/ui_manager.h"

#include <utility>

#include "airlines/trackrecord/ui_track_record.h"
#include "airlines/unlock/ui_airline_unlock_list.h"
#include "airport/builder/buildable_placer.h"
#include "airport/builder/catalog/ui_builder.h"
#include "airport/camera/player_camera.h"
#include "airport/camera/scene_object_focuser.h"
#include "economy/finance/finance_graph_screen.h"
#include "economy/finance/finance_screens.h"
#include "engine/animation/ui_tweens.h"
#include "engine/reflect/reflect.h"
#include "engine/render/shader_values.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"
#include "foundation/events/messenger_events.h"
#include "liveops/event_aircraft/click_rewards.h"
#include "liveops/events/live_event_manager.h"
#include "planning/flightsmonitor/ui_flights_monitor.h"
#include "planning/screen/density/ui_pax_density.h"
#include "planning/shop/ui_airline_list.h"
#include "progression/tutorial/funnel_manager.h"
#include "save/player.h"
#include "ui/catch_up/ui_skip_time.h"
#include "ui/equipmentpopups/buildable_speed_up_popup.h"
#include "ui/equipmentpopups/framework/equipment_popup_info_container.h"
#include "ui/feedback/messages/generic_feedback_popup.h"
#include "ui/framework/navigation/screen_displayer.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/missions/mission_screens.h"
#include "ui/progression/achievements/achievement_adapter.h"
#include "ui/progression/airline_profile/ui_airline_profile.h"
#include "ui/rewards/reward_popups.h"
#include "ui/screenshot/screenshot_screen.h"
#include "ui/shell/ui_containers.h"
#include "ui/simviews/aircraft_popup.h"
#include "ui/simviews/paxoverview/pax_overview_window.h"
#include "ui/simviews/ui_popup_pax.h"
#include "ui/worlditems/controllers/buildable_controllers.h"

namespace paxhaven {

namespace {

constexpr float kViewSwitchSeconds = 0.7F;
constexpr float kBuilderSlideSeconds = 0.5F;

// Shared by the whole program rather than held by a manager. ActivateGlobalGreyMode writes it
// together with the shader value, so the two agree.
Static<ReactiveProperty<bool>> isGreyMode;

/// `screens` is how many heights of the canvas above its place the bar ends.
void SlideBar(const Ref<RectTransform>& bar, float screens, float duration) {
    // Read at each call, so the distance follows the canvas's present size. On a canvas 1080 high,
    // -1 ends the bar at y = -1080, 1 ends it at 1080, and 0 puts it back in place.
    const float height = Canvas::Of(bar)->Root().GetRectTransform().Size().y;
    // A slide still under way would go on pulling the bar towards its own end, as when the builder
    // closes before the bar is fully down.
    Tween::KillAll(bar);
    TweenAnchoredPosition(bar, {0, screens * height}, duration)
        .SetAxis(AxisConstraint::Y)
        .SetEase(Ease::Linear)
        .SetSnapping();
}

}  // namespace

// The fields marked OPTIONAL may be unset, and the code tests them before use. The others are used
// without a test, so the content has to supply them.
REFLECT(UIManager, OPTIONAL(_skipTime), _screenStack, _homepageElement, _optinPopupElement, _homepageLayer,
        _uiWindowContainer, _uiPopupContainer, _uiElementCanvas, _topButtonsTransform, _bottomButtonsTransform,
        _fpsAnDatePanelTransform, _deliverersCountTransform, _deliverersCountText, _workersCountTransform,
        _workersCountText, OPTIONAL(planningNotificationIcon), OPTIONAL(_hygieneModeButton), _switchToInterior,
        _switchToExterior, _dailyMissionRewardPopup, _santaSleighRewardPopup, METHOD(QuitScreenToHomepage));

void UIManager::OnStart() {
    Messenger::AddListener(MessengerEvents::ViewChangedByPlayer, [this] { GameViewHasChanged(); }).AddTo(this);
    // The builder's first showing starts this, so a builder that never showed does not move the bar.
    Observable<bool>(Get<UIBuilder>()->IsVisible())
        .SkipWhile([](bool visible) { return !visible; })
        .Subscribe([this](bool visible) { DisplaySpecificUiForBuilderScreen(visible); })
        .AddTo(this);
    // Nothing passes until the windows are first found closed. From then on every change does, and
    // ForceOpenHomepage acts only on those that say closed.
    Observable<bool>(IsScreenOpened())
        .SkipWhile([this](bool) { return IsScreenOpened().Value(); })
        .Subscribe([this](bool opened) { ForceOpenHomepage(opened); })
        .AddTo(this);
    // The condition is asked only until it first fails. Later removals pass even while another
    // popup is open, and it is then MustDisplayHomepage that finds the other popup's screen in the
    // stack and holds the homepage back.
    OpenedPopups()
        .ObserveRemove()
        .SkipWhile([this] {
            return !OpenedPopups().IsEmpty() ||
                   (_skipTime && _skipTime->CurrentPanelState() != SkipTimePanelState::Closed);
        })
        .Subscribe([this] { ForceOpenHomepage(false); })
        .AddTo(this);
    // A screen that is in neither container, such as a question left over from the loading, may be the last to go. So
    // may a window that never showed: the builder, opened and closed with every window in one frame, leaves neither
    // the containers' flags nor their lists changed, and the homepage that it took away must still come back. Whether
    // it is there is asked at the end of the frame: as the screen went it may have been closed in that frame, and
    // still read as visible. No window is left then, whatever the container's flag, which settles later.
    _screenStack->Elements()
        .ObserveRemove()
        .Where([this](const auto& removed) { return removed.Value.Screen != _homepageElement; })
        .ThrottleToEndOfFrame()
        .Where([this] { return !_homepageElement->IsInStack().Value(); })
        .Subscribe([this] { ForceOpenHomepage(false); })
        .AddTo(this);
    // The builder's own going brings the homepage back in that frame, as the homepage beneath any other window shows
    // in the frame that the window goes: the builder's balances make way as the homepage's come.
    _screenStack->Elements()
        .ObserveRemove()
        .Where([this](const auto& removed) { return removed.Value.Screen == Get<UIBuilder>()->Element(); })
        .Subscribe([this] { ForceOpenHomepage(false); })
        .AddTo(this);
    // A building placed from the builder, or put back, leaves nothing open: the homepage that the builder took away
    // comes back unless the builder itself comes back in that frame.
    if (const Ref<BuildablePlacer>& placer = BuildablePlacer::Instance()) {
        // An empty value means that no building is held. The first one is skipped because it
        // normally tells the state at the start, not that a building was let go. Waiting for the
        // end of the frame gives the builder time to come back.
        Observable<Ref<Buildable>>(placer->CurrentBuildableBeingMoved())
            .Where([](const Ref<Buildable>& held) { return !held; })
            .Skip(1)
            .ThrottleToEndOfFrame()
            .Subscribe([this] { ForceOpenHomepage(false); })
            .AddTo(this);
    }
    NavigateToHomepage();
    // The airlines of an event that ends leave the airport: their windows would show airlines that are gone.
    if (const Ref<LiveEventManager>& events = LiveEventManager::Instance()) {
        events->OnEventEnded()
            .Subscribe([this](const Ptr<LiveEvent>& event) {
                // While a funnel is in progress the windows stay as they are. An event without
                // airlines for this airport closes nothing either.
                const Ref<FunnelManager>& funnels = FunnelManager::Instance();
                if (funnels && funnels->AFunnelIsInProgress().Value()) return;
                if (event->AllAirlinesForCurrentAirport().empty()) return;
                Get<UIAirlineProfile>()->Hide();
                Get<UIAirlineUnlockList>()->Hide();
            })
            .AddTo(this);
    }
}

Vector3 UIManager::GlobalScale() const {
    return GetTransform().LossyScale();
}

ReadOnlyReactiveProperty<bool> UIManager::IsScreenOpened() const {
    return _uiWindowContainer->IsScreenOpened();
}

// The skip-time panel is asked separately because it is not counted through the container's list.
// Any state but Closed counts as open.
bool UIManager::IsPopupOpened() const {
    return !OpenedPopups().IsEmpty() || (_skipTime && _skipTime->CurrentPanelState() != SkipTimePanelState::Closed);
}

const ReactiveCollection<Ref<UIPopup>>& UIManager::OpenedPopups() const {
    return _uiPopupContainer->ActivePopups();
}

void UIManager::OpenScreen(const Ref<ScreenElement>& screenElement, bool openInNewFlow) {
    _uiWindowContainer->Open(screenElement, openInNewFlow);
}

void UIManager::OpenGenericFeedbackPopup(const std::string& feedbackText, const Ref<Sprite>& feedbackIcon,
                                         Action buttonAction) {
    // A notice takes over the popup from an answer, so a later PutAwayGenericFeedbackAnswer must
    // leave it alone.
    _feedbackIsAnswer = false;
    Get<GenericFeedbackPopup>()->SetContent(feedbackText, feedbackIcon, buttonAction);
    Get<GenericFeedbackPopup>()->Open();
}

void UIManager::OpenGenericFeedbackPopup(const std::string& feedbackText, const std::string& feedbackIconUrl,
                                         Action buttonAction) {
    _feedbackIsAnswer = false;
    Get<GenericFeedbackPopup>()->SetContent(feedbackText, feedbackIconUrl, buttonAction);
    Get<GenericFeedbackPopup>()->Open();
}

void UIManager::OpenGenericFeedbackAnswer(const std::string& feedbackText) {
    // Seconds between its fades. A notice's moment went by before a player who looked back from the keyboard saw it.
    constexpr float kAnswerHold = 5;
    _feedbackIsAnswer = true;
    Get<GenericFeedbackPopup>()->SetContent(feedbackText, Ref<Sprite>(), {});
    Get<GenericFeedbackPopup>()->Open(kAnswerHold);
}

// Puts the popup away only if an answer was the last thing opened in it. The flag is cleared in
// the same step, so a second call does nothing.
void UIManager::PutAwayGenericFeedbackAnswer() {
    if (std::exchange(_feedbackIsAnswer, false)) Get<GenericFeedbackPopup>()->PutAway();
}

void UIManager::OpenBuilderScreen() {
    HideHomepage();
    Get<UIBuilder>()->Display(false);
}

void UIManager::CloseBuilderScreen() {
    // The builder is hidden by itself and the container closed after it, which also takes the
    // header and the current window away.
    Get<UIBuilder>()->Hide();
    _uiWindowContainer->Close();
}

void UIManager::OpenBuilderScreen(BuildableCategory category, BuildableSubCategory subCategory,
                                  const std::string& buildableId) {
    OpenBuilderScreen();
    Get<UIBuilder>()->Navigate(category, subCategory, buildableId);
}

void UIManager::OpenBuildableSpeedUpPopup(const Ref<Buildable>& buildable) {
    Get<BuildableSpeedUpPopup>()->SetContent(buildable);
    _uiPopupContainer->OpenUiPopup(Get<BuildableSpeedUpPopup>());
}

void UIManager::CloseBuildableSpeedUpPopup() {
    _uiPopupContainer->CloseUiPopup(Get<BuildableSpeedUpPopup>());
}

void UIManager::OpenBuildableInformationPopup(const Ref<Buildable>& buildable, BuildableInfoPopupTab tab) {
    const Ref<EquipmentPopupInfoContainer> popup = Get<EquipmentPopupInfoContainer>();
    popup->SetContent(buildable, tab);
    _uiPopupContainer->OpenUiPopup(popup);
}

void UIManager::CloseBuildableInformationPopup() {
    Get<EquipmentPopupInfoContainer>()->Close();
}

void UIManager::OpenAircraftPopup(const Ref<Aircraft>& aircraft) {
    Get<AircraftPopup>()->SetContent(aircraft);
    _uiPopupContainer->OpenUiPopup(Get<AircraftPopup>());
}

void UIManager::CloseAircraftPopup() {
    _uiPopupContainer->CloseUiPopup(Get<AircraftPopup>());
}

// If the popup is already in the stack it is not opened again, which would also close the other
// popups; it only changes passenger.
void UIManager::OpenPaxPopup(const Ref<Passenger>& passenger) {
    const Ref<UIPopupPax> popup = Get<UIPopupPax>();
    if (!popup->IsInStack().Value()) _uiPopupContainer->OpenUiPopup(popup);
    popup->SetPassenger(passenger);
}

void UIManager::OpenPaxOverviewWindow() {
    Get<PaxOverviewWindow>()->Display(false);
}

void UIManager::OpenAirlinePartnershipScreen(bool inNewFlow) {
    Get<UIAirlineList>()->Display(inNewFlow);
}

void UIManager::OpenAirlineUnlockScreen(bool inNewFlow) {
    Get<UIAirlineUnlockList>()->Display(inNewFlow);
}

void UIManager::OpenAirlineProfile(const Ref<Airline>& airline, AirlineProfileTab tab, bool inNewFlow) {
    // Without an airline there is nothing to show, and the request is dropped before the profile
    // is touched.
    if (!airline) return;
    Get<UIAirlineProfile>()->Open(airline, tab, inNewFlow);
}

void UIManager::OpenAirlineProfileAirlinePassTab(const Ref<Airline>& airline, int rank, bool inNewFlow) {
    if (!airline) return;
    Get<UIAirlineProfile>()->OpenAirlinePassScroll(airline, rank, inNewFlow);
}

void UIManager::OpenAirlinePassRewardPopup(int rank, const Reward& reward, const Ref<Airline>& airline) {
    const Ref<UIAirlinePassRewardPopup> popup = Get<UIAirlinePassRewardPopup>();
    // A reward asked for while this popup is still in the stack is dropped, not queued: the rank
    // and reward already on show stay.
    if (popup->IsInStack().Value()) return;
    _uiPopupContainer->OpenUiPopup(popup);
    popup->SetContent(rank, reward, airline);
}

void UIManager::OpenFlightsMonitorScreen(bool inNewFlow) {
    Get<UIFlightsMonitor>()->Display(inNewFlow);
}

void UIManager::OpenMissionScreen(bool openInNewFlow) {
    Get<UIMissionScreen>()->Display(openInNewFlow);
}

void UIManager::OpenDailyMissionScreen(bool openInNewFlow) {
    Get<UIDailyMissionScreen>()->Display(openInNewFlow);
}

void UIManager::OpenEventMissionScreen(bool openInNewFlow) {
    Get<UIEventMissionScreen>()->Display(openInNewFlow);
}

void UIManager::CloseEventMissionScreen() {
    Get<UIEventMissionScreen>()->Hide();
}

void UIManager::OpenDailyMissionRewardPopup(const RewardCollection& collection) {
    // Each call makes a new popup from the prefab. It opens with closeOtherPopups false, so it
    // joins the popups already open instead of replacing them.
    const Ref<UIDailyMissionRewardPopup> popup = Instantiate(_dailyMissionRewardPopup, UIPopup::Container());
    _uiPopupContainer->OpenUiPopup(popup, false);
    popup->SetContent(collection, false);
}

void UIManager::OpenSantaSleighRewardPopup(const OrderedMap<CurrencyType, std::int64_t>& rewards) {
    const Ref<EventAircraftRewardPopup> popup = Instantiate(_santaSleighRewardPopup, UIPopup::Container());
    _uiPopupContainer->OpenUiPopup(popup, false);
    popup->SetContent(rewards);
}

// Keeps the popup it is given instead of making another, opens it if it is not open, and passes
// true where the first showing passed false.
void UIManager::ReplaceDailyMissionRewardPopupAfterDoubling(const Ref<UIDailyMissionRewardPopup>& popup,
                                                            const RewardCollection& collection) {
    popup->OpenIfNot();
    popup->SetContent(collection, true);
}

void UIManager::OpenTrackRecordScreen(bool openInNewFlow) {
    Get<UITrackRecord>()->Display(openInNewFlow);
}

void UIManager::OpenFinanceOverviewScreen(bool openInNewFlow) {
    Get<FinanceOverviewScreen>()->Display(openInNewFlow);
}

void UIManager::OpenFinanceActivityScreen(bool openInNewFlow) {
    Get<FinanceActivityScreen>()->Display(openInNewFlow);
}

void UIManager::OpenFinanceGraphScreen(bool openInNewFlow) {
    Get<FinanceGraphScreen>()->Display(openInNewFlow);
}

void UIManager::OpenAchievementsScreen(bool openInNewFlow) {
    Get<AchievementScreen>()->Display(openInNewFlow);
}

void UIManager::OpenScreenshotScreen(bool inNewFlow) {
    Get<UIScreenshotScreen>()->Display(inNewFlow);
}

void UIManager::OpenPaxDensityScreen(bool inNewFlow) {
    Get<UIPaxDensity>()->Display(inNewFlow);
}

// A caller that passes fromSkipTime as true keeps the skip-time panel open while the popups of the
// container close. Otherwise the panel goes too, as it is not closed with the container's popups.
void UIManager::CloseAllUiPopups(bool fromSkipTime, bool animate) {
    _uiPopupContainer->CloseAllUiPopups(animate);
    if (!fromSkipTime && _skipTime) _skipTime->Close();
}

void UIManager::CloseAll() {
    _uiWindowContainer->Close();
    CloseAllUiPopups();
}

void UIManager::QuitScreenToHomepage() {
    // Closing the container alone is not relied on to take the builder away: CloseBuilderScreen
    // hides it explicitly, then closes the container as well.
    if (_builderUiDisplay) return CloseBuilderScreen();
    _uiWindowContainer->Close();
}

// Opens nothing itself, but raises the signal of the present view. SwitchGameView therefore
// changes _isExteriorView before calling it, or the signal would name the view being left.
void UIManager::NavigateToHomepage() {
    (_isExteriorView.Value() ? _switchToExterior : _switchToInterior)->Raise();
}

// An empty stack counts too, since the homepage may have been taken away. With one screen the
// answer depends on whether it is the homepage; with the homepage and one popup the count is 2 and
// the answer false.
bool UIManager::OnlyHomepageOpened() const {
    const int count = _screenStack->Elements().Count();
    return count == 0 || (count == 1 && _homepageElement->IsInStack().Value());
}

// Before there is a player, and while a building is being placed, the homepage stays away even if
// the stack is empty.
bool UIManager::MustDisplayHomepage() const {
    if (!Player::Instance()) return false;
    if (BuildablePlacer::Instance() && BuildablePlacer::Instance()->BuildableBeingPlaced()) return false;
    return OnlyHomepageOpened();
}

// The single gate for the subscriptions of OnStart. It can be called freely: if anything else is
// open, a view switch is under way or the caller reports an open window, nothing happens.
void UIManager::ForceOpenHomepage(bool isWindowOpen) {
    if (MustDisplayHomepage() && !_isSwitchingView && !isWindowOpen) DisplayHomepage();
}

void UIManager::DisplaySpecificUiForBuilderScreen(bool display) {
    // The bar leaves downwards by one canvas height while the builder shows, and returns to 0 when
    // it goes. The call to ForceOpenHomepage below then does something only on the way out, as
    // true holds it back.
    SlideBar(_bottomButtonsTransform, display ? -1 : 0, kBuilderSlideSeconds);
    _builderUiDisplay = display;
    ForceOpenHomepage(display);
}

// Does not ask MustDisplayHomepage; callers that need that check go through ForceOpenHomepage. In
// any mode but Default the bars keep their present activity.
void UIManager::DisplayHomepage() {
    if (_homepageMode.Value() == HomepageMode::Default) {
        for (const auto& bar : {_topButtonsTransform, _bottomButtonsTransform, _fpsAnDatePanelTransform})
            bar->GetSceneObject().SetActive(true);
    }
    // Visibility lags: one that was closed in this frame still reads as visible.
    if (!_homepageElement->IsVisible().Value() || !_homepageElement->IsInStack().Value()) {
        // Read before Open, to tell a homepage that was closed in this very frame from one that
        // was truly gone.
        const bool stillShown = _homepageElement->IsVisible().Value();
        // The condition captures nothing and looks the manager up anew, so it can still be asked
        // after this manager is gone, and then gives true.
        _homepageElement->Open(_homepageLayer, [] { return !Instance() || !Instance()->MustDisplayHomepage(); });
        // Closed and opened again within one frame, its visibility never changes, and its HUD, which HideHomepage
        // hid at once, would stay away: the game left without its buttons.
        if (stillShown) ShowHomepageDisplayers(true);
    }
    // The hygiene button belongs to the interior view only.
    ToggleHygieneModeButtonVisibility(!_isExteriorView.Value());
}

void UIManager::HideHomepage() {
    if (!_homepageElement->IsVisible().Value()) return;
    _homepageElement->Close();
    // Its visibility settles at the end of the frame, after the frame is drawn: hidden only then, the HUD would show in
    // this frame beside what changes at once, as the view's button that already names the other view next to the
    // hygiene button of the terminal, over a camera already on its way.
    ShowHomepageDisplayers(false);
}

void UIManager::ShowHomepageDisplayers(bool show) {
    // The displayers below this object may serve other elements too, so those not tied to the
    // homepage are passed over. Inactive ones are included, or a hidden HUD could not be found to
    // be shown again.
    for (const Ref<ScreenDisplayer>& displayer : GetComponentsInChildren<ScreenDisplayer>(Inactive::Include)) {
        if (displayer->Element() != _homepageElement) continue;
        show ? displayer->Show() : displayer->Hide();
    }
}

void UIManager::ToggleHomepageCanvas() {
    _homepageElement->IsVisible().Value() ? HideHomepage() : DisplayHomepage();
}

void UIManager::OnHygieneModeOpened() {
    // The mode comes before the popups are closed. A popup's removal can lead to DisplayHomepage,
    // which would activate the bars if the mode were still Default.
    _homepageMode.SetValue(HomepageMode::Hygiene);
    UIWorldItemHygieneBubbleController::Instance()->ShowAll();
    CloseAllUiPopups(false, true);
}

void UIManager::OnHygieneModeClosed() {
    _homepageElement->ReplaceInFlow(ScreenLayer::Background);
    // Must come before DisplayHomepage below, which activates the bars again only in the Default
    // mode.
    _homepageMode.SetValue(HomepageMode::Default);
    UIWorldItemHygieneBubbleController::Instance()->HideAll();
    DisplayHomepage();
}

void UIManager::HideTopHomepageButtons(float duration) {
    // The top bar leaves upwards, one canvas height above its place, and the bottom bar downwards
    // with -1. A value of 0 brings either back.
    SlideBar(_topButtonsTransform, 1, duration);
}

void UIManager::ShowTopHomepageButtons(float duration) {
    SlideBar(_topButtonsTransform, 0, duration);
}

void UIManager::HideBottomHomepageButtons(float duration) {
    SlideBar(_bottomButtonsTransform, -1, duration);
}

void UIManager::ShowBottomHomepageButtons(float duration) {
    SlideBar(_bottomButtonsTransform, 0, duration);
}

// The counter takes turns with the panel of frame rate and date: showing one deactivates the
// other, and HideCounter turns this round.
void UIManager::ShowCounter(const Ref<RectTransform>& panel, const Ref<Text>& label, int amount) {
    _fpsAnDatePanelTransform->GetSceneObject().SetActive(false);
    panel->GetSceneObject().SetActive(true);
    label->SetEnabled(true);
    label->SetText(std::to_string(amount));
}

void UIManager::HideCounter(const Ref<RectTransform>& panel) {
    _fpsAnDatePanelTransform->GetSceneObject().SetActive(true);
    panel->GetSceneObject().SetActive(false);
}

void UIManager::EnableBrokenContractIcon(bool enable) {
    if (planningNotificationIcon) planningNotificationIcon->SetActive(enable);
}

void UIManager::ToggleHygieneModeButtonVisibility(bool visible) {
    if (_hygieneModeButton) _hygieneModeButton->SetActive(visible);
}

// Can be called without a manager in hand, but one must exist, as Instance() is used without a
// test.
CameraView UIManager::GetCameraView() {
    return Instance()->_isExteriorView.Value() ? CameraView::Exterior : CameraView::Interior;
}

// Starts the change of view and returns the camera's tween. The homepage and the world's interface
// elements stay hidden until GameViewHasChanged.
Tween UIManager::SwitchGameView() {
    // Set before anything closes. CloseAll below changes the very flags and lists that OnStart
    // listens to, and the homepage would otherwise come back while the camera is still on its way.
    _isSwitchingView = true;
    _isExteriorView.SetValue(!_isExteriorView.Value());
    HideHomepage();
    ShowUiElements(false);
    if (IsScreenOpened().Value() || IsPopupOpened()) CloseAll();
    NavigateToHomepage();
    SceneObjectFocuser::ClearSelection();
    PlayerCamera& camera = *PlayerCamera::Instance();
    // The view was already changed above, so this tests the view being entered, not the one being
    // left.
    return _isExteriorView.Value() ? camera.SwitchCameraToExteriorView(kViewSwitchSeconds, 0)
                                   : camera.SwitchCameraToInteriorView(kViewSwitchSeconds, 0);
}

void UIManager::GameViewHasChanged() {
    // Cleared first, so the subscriptions of OnStart can bring the homepage back again. The
    // homepage is then displayed directly, without asking whether other screens are open.
    _isSwitchingView = false;
    DisplayHomepage();
    ShowUiElements(true);
}

void UIManager::ShowUiElements(bool show) {
    _uiElementCanvas->SetEnabled(show);
}

const ReadOnlyReactiveProperty<bool>& UIManager::IsGreyMode() {
    return *isGreyMode;
}

void UIManager::ActivateGlobalGreyMode(bool enable) {
    ShaderValues::Global().SetFloat(ShaderProperty("_Greyscale"), enable ? 1 : 0);
    isGreyMode->SetValue(enable);
}

}  // namespace paxhaven
