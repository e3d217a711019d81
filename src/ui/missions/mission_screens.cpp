/*
 * Shows missions and their rewards on the main, daily and event screens, and lights the badges
 * that announce something to collect. A screen refreshes its UIMissionPanel, which asks
 * MissionManager for the missions, orders them and hands each to a reused UIMission row.
 * Collecting goes the other way: the row has the panel hold its mission, tells MissionManager,
 * then refreshes the panel, so the collected mission keeps its place. Screens call ForgetPlaces
 * before the first Refresh of an opening, which starts again from the sorted order. The daily
 * header follows its panel's refreshes and the state of the day's gift.
 */
#include "ui/missions/mission_screens.h"

#include "app/config/airlines/airline.h"
#include "app/content/game_data.h"
#include "app/startup/game_initialization_status.h"
#include "economy/rewards/rewards.h"
#include "economy/wallet/currency_info.h"
#include "engine/animation/transform_tweens.h"
#include "engine/art/sprite.h"
#include "engine/core/math.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/constants/colors.h"
#include "foundation/helpers/time/times.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "liveops/events/live_event.h"
#include "liveops/events/live_event_manager.h"
#include "progression/missions/mission_manager.h"
#include "ui/feedback/redirections/redirection_action.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/progression/airline_profile/ui_airline_profile.h"
#include "ui/shell/assets/sprite_loader.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(ExperienceRewardUI);
REFLECT(UIMissionPortrait, _iconContainer, _icon, _frame, OPTIONAL(_completedIcon));
// The optional materials may be left unset: SetCompleted and Clear then change the colour alone.
REFLECT(UIRewardBackground, _background, OPTIONAL(_backgroundInProgress), OPTIONAL(_backgroundCompleted),
        OPTIONAL(_backgroundEmpty));
REFLECT(UIMission, _portrait, _title, _objective, _progressContainer, _noMissionContainer, _progressSlider,
        _progressText, _collectedState, _collectRewardButton, _arrowButton, _rewardTemplate, _rewardContainer,
        _rewardContainerBorder);
REFLECT(UIMissionPanel, _missionType, _missionTemplate, _missionContainer, _panelTitle, _enableSorting);
REFLECT(UIMissionRedirectButton);
REFLECT(UIMissionScreen, _mainMissions, _secondaryMissions, _scrollView);
REFLECT(UIDailyMissionHeaderGaugeStep, _contour, _icon, _fill, _index);
REFLECT(UIDailyMissionHeaderGauge, _container, _startPositionAnchor, _endPositionAnchor, _gaugeFill, _gaugeStepTemplate,
        _initialStep);
REFLECT(UIDailyMissionHeaderRewards, _collectButton, _rewardCollected, _rewardDoubleAd, _rewardContent, _timeLeftUntil,
        _rewardDoubleAdButton, _rewardPanel, _rewardContainer, _rewardTemplate, _giftIcon, _giftClosedSprite,
        _giftOpenedSprite);
REFLECT(UIDailyMissionHeader, _title, _timeUntilExpire, _timeUntilNext, OPTIONAL(_timeUntilExpireObject),
        _timeUntilNextObject, _progressGauge, _rewards);
REFLECT(UIDailyMissionScreen, _dailyMissions, _dailyHeader);
REFLECT(UIEventMissionScreenHeader, _airlineLogo, _airlinePassButton, _airlineUnlockScreen);
REFLECT(UIEventMissionScreen, _eventMissions, _header);
REFLECT(UIMissionHeaderNotification);
REFLECT(UIDailyMissionHeaderNotification);
REFLECT(OpenMissionsButton, _openInNewFlow);
REFLECT(OpenDailyMissionsButton, _openInNewFlow);
REFLECT(OpenEventMissionsButton);

namespace {

constexpr int kExperienceTextSprite = 11;
// The border of a mission that has nothing to collect just now.
constexpr Color kQuietBorder{1, 1, 1, 0.2F};
/// Behind a reward of a mission in progress.
constexpr Color kRewardShade{0.09F, 0.12F, 0.2F, 0.06F};

}  // namespace

void ExperienceRewardUI::Refresh(std::int64_t amount) {
    ShowPicture(_currencyImage, SpriteLoader::LoadFromSheet("SP_Common_Xp", SpriteLoader::SheetNames::Common));
    const std::string icon = " " + TextIconSheetExtensions::ToSpriteTag(kExperienceTextSprite);
    // The number is grouped and has no decimals; the icon tag follows it after a space, or nothing
    // does when the flag is off.
    SetText(Format("x{0:n0}{1}", amount, _displayTextEmbeddedIcon ? icon : ""));
}

void UIMissionPortrait::Initialize(const MissionData& data, [[maybe_unused]] bool completed) {
    // A completed mission keeps its own icon: its bar, its colours and its collect button tell that it is done.
    _icon->SetSprite(data.Icon());
    if (data.Frame()) _frame->SetSprite(data.Frame());
    // The row may have been empty before, and SetEmpty hides the portrait.
    Show();
}

void UIMissionPortrait::Show() {
    _iconContainer->SetActive(true);
}

void UIMissionPortrait::Hide() {
    _iconContainer->SetActive(false);
}

void UIMissionPortrait::SetColor(Color color) {
    _frame->SetColor(color);
    _icon->SetColor(color);
}

void UIRewardBackground::SetCompleted(bool completed) {
    if (const Ref<Material>& material = completed ? _backgroundCompleted : _backgroundInProgress)
        _background->SetMaterial(material);
    _background->SetColor(completed ? Colors::OkGreen.WithAlpha(0.2F) : kRewardShade);
}

void UIRewardBackground::Clear() {
    if (_backgroundEmpty) _background->SetMaterial(_backgroundEmpty);
    // Fainter than the shade of a mission in progress, at an alpha of 0.02 against 0.06.
    _background->SetColor(kRewardShade.WithAlpha(0.02F));
}

// Row heights by mission type. SetHeight looks the panel's type up with at(), so a new type needs
// an entry here before a panel can show it.
UIMission::UIMission()
    : _missionSizeDeltas{{MissionType::Main, 209.0F},
                         {MissionType::Secondary, 150.0F},
                         {MissionType::Daily, 150.0F},
                         {MissionType::Event, 150.0F}} {}

void UIMission::Initialize(const Ptr<Mission>& mission, UIMissionPanel& panel) {
    // Stored before either branch, since both reach SetHeight, which asks the panel for its type.
    _panel = &panel;
    mission ? SetMission(mission) : SetEmpty();
}

void UIMission::Hide() {
    GetSceneObject().SetActive(false);
}

void UIMission::Clear() {
    // Destroyed at the end of the frame, they are hidden at once, so that the frame does not lay them out beside the
    // next mission's.
    for (const Ref<RewardUI>& reward : _rewards) {
        if (!reward) continue;
        reward->GetSceneObject().SetActive(false);
        Destroy(&reward->GetSceneObject());
    }
    // Emptied so that SetRewards, which styles every view in the list, meets only those of the new
    // mission. The border goes back to quiet here because an empty row never reaches the line that
    // colours it.
    _rewards.clear();
    _rewardContainerBorder->SetColor(kQuietBorder);
}

void UIMission::SetHeight() {
    auto& rect = static_cast<RectTransform&>(GetTransform());
    // Only the height changes; the width stays as the layout left it.
    rect.SetSizeDelta({rect.SizeDelta().x, _missionSizeDeltas.at(_panel->GetMissionType())});
}

// The same row can show a mission later, so whatever is switched here is set again by SetMission
// or the steps it calls. An element added to one of the two states has to be handled in both.
void UIMission::SetEmpty() {
    // With no mission, UIMissionRedirectButton does nothing when clicked.
    _mission = nullptr;
    GetSceneObject().SetActive(true);
    Clear();
    SetHeight();
    _portrait->Hide();
    _progressContainer->SetActive(false);
    _noMissionContainer->SetActive(true);
    _arrowButton->SetInteractable(false);
    _arrowButton->GetSceneObject().SetActive(false);
    _collectRewardButton->GetSceneObject().SetActive(false);
    _collectedState->SetActive(false);
    _rewardContainer->GetSceneObject().SetActive(false);
    _title->SetText(Translations::Translate("UI/MissionScreen/NoAvailableMission"));
    _objective->GetSceneObject().SetActive(false);
}

void UIMission::SetMission(const Ptr<Mission>& mission) {
    _mission = mission;
    const MissionData& data = mission->Data();
    _title->SetText(data.Title());
    _objective->SetText(data.Description({}));
    _portrait->Initialize(data, mission->IsCompleted().Value());
    GetSceneObject().SetActive(true);
    _rewardContainer->GetSceneObject().SetActive(true);
    _objective->GetSceneObject().SetActive(true);
    _noMissionContainer->SetActive(false);
    // Has to come before SetRewards, which appends to the list that Clear empties and colours the
    // border that Clear resets.
    Clear();
    SetHeight();
    SetRewards();
    SetProgress();
    SetButtons();
}

// Makes one reward view of the given kind from the shared template. Its entry in _rewards is what
// lets SetRewards style it and Clear destroy it, so views should not be created around this
// method.
template <class Kind>
Ref<Kind> UIMission::AddReward() {
    const Ref<Kind> reward =
        Instantiate(_rewardTemplate, &_rewardContainer->GetSceneObject())->template Initialize<Kind>();
    reward->GetSceneObject().SetActive(true);
    _rewards.push_back(reward);
    return reward;
}

void UIMission::SetRewards() {
    // The views appear in the order they are added: experience, currencies, then buildables.
    // Experience is left out when it is missing or zero.
    const RewardCollection& rewards = _mission->Data().Rewards();
    if (rewards.Experience() && rewards.Experience()->Amount() > 0)
        AddReward<ExperienceRewardUI>()->Refresh(rewards.Experience()->Amount());
    // A copy, so sorting it leaves the mission's own data alone. The lowest priority value comes
    // first, and equal ones keep their order in the data.
    std::vector<Ptr<CurrencyReward>> currencies = rewards.Currencies();
    std::ranges::stable_sort(currencies, {},
                             [](const auto& reward) { return reward->GetCurrencyInfo()->DisplayPriority(); });
    for (const Ptr<CurrencyReward>& reward : currencies) AddReward<CurrencyRewardUI>()->Refresh(*reward);
    for (const Ptr<BuildableReward>& reward : rewards.Buildables()) {
        const auto view = AddReward<BuildableRewardUI>();
        view->Refresh(reward->GetBuildable(), static_cast<int>(reward->Amount()));
        // Written after Refresh, so that the plain count is the text that remains.
        view->SetText(std::to_string(reward->Amount()));
    }
    const bool completed = _mission->IsCompleted().Value();
    const bool collected = _mission->IsCollected.Value();
    // Runs once all views exist, so the three kinds are styled alike. A view without one of these
    // components simply skips that part of the styling.
    for (const Ref<RewardUI>& view : _rewards) {
        if (const auto background = view->GetComponent<UIRewardBackground>()) background->SetCompleted(completed);
        if (const auto group = view->GetComponent<CanvasGroup>()) group->SetAlpha(collected ? 0.3F : 1);
    }
    _rewardContainer->SetCompleted(completed);
    // Yellow only between completion and collection, when the player has something to do.
    _rewardContainerBorder->SetColor(completed && !collected ? Colors::MissionYellow : kQuietBorder);
}

void UIMission::SetProgress() {
    _progressContainer->SetActive(true);
    const bool completed = _mission->IsCompleted().Value();
    _progressSlider->SetFillAmount(_mission->GetCompletion());
    _progressSlider->SetColor(completed ? Colors::OkGreen : Colors::MissionYellow);
    // The target may hold a fraction, which the text rounds away: 9.6 reads as 10.
    _progressText->SetText(_mission->ProgressToString() + "/" +
                           Format("{0:n0}", RoundToInt(_mission->Data().Variable())));
    _progressText->SetColor(completed ? Colors::OkGreen : Colors::BlueText);
}

// The row shows one of three things: the arrow while in progress, the collect button once
// completed, or the collected mark after that. They exclude each other because the last two both
// require completion and differ on collection.
void UIMission::SetButtons() {
    const bool completed = _mission->IsCompleted().Value();
    const bool collected = _mission->IsCollected.Value();
    _arrowButton->SetInteractable(!completed);
    _arrowButton->GetSceneObject().SetActive(!completed);
    // Kept in a field rather than tied to the row's lifetime, because SetButtons runs at each
    // refresh of the row; subscriptions that piled up would collect several times for one click.
    _collecting = _collectRewardButton->OnClick().Subscribe([this] { OnCollectReward(); });
    _collectRewardButton->GetSceneObject().SetActive(completed && !collected);
    _collectedState->SetActive(completed && collected);
    // A tutorial points at the collect button of one mission, by the mission's id.
    UserInterfaceUtils::InitializeFunnelInfoIfNeeded(*this, -1, _mission->Data().Id());
}

void UIMission::OnCollectReward() {
    // The panel may replace this mission at once: hold it until the collection is done.
    const Ptr<Mission> mission = _mission;
    // Before the collect, whose next mission refreshes the panel as it starts.
    if (_panel) _panel->HoldCollected(mission);
    MissionManager::CollectMission(mission);
    // UIMissionScreen also refreshes when a mission starts, but the daily and event screens do not
    // listen for that. This call is what redraws their rows as collected.
    if (_panel) _panel->Refresh();
}

namespace {

// The missions of `sorted`, each of those in `shown` where it stood there, and each of `held` where it stood too
// though its pool has let it go; a mission that came meanwhile takes the row of one that went unheld, and the rest
// follow in their sorted order, below every row that stays.
std::vector<Ptr<Mission>> KeepPlaces(const std::vector<Ptr<Mission>>& shown, const std::vector<Ptr<Mission>>& sorted,
                                     const std::vector<Ptr<Mission>>& held) {
    const auto listed = [](const std::vector<Ptr<Mission>>& missions, const Ptr<Mission>& mission) {
        return std::ranges::find(missions, mission) != missions.end();
    };
    // Newcomers keep their sorted order, and `next` walks through them once, so none is placed
    // twice.
    std::vector<Ptr<Mission>> newcomers;
    std::ranges::copy_if(sorted, std::back_inserter(newcomers),
                         [&](const Ptr<Mission>& each) { return !listed(shown, each); });
    auto next = newcomers.begin();
    std::vector<Ptr<Mission>> placed;
    // Say A, B, C were shown, the sorted list is now D, B, E, and A is held. A stays because it is
    // held, B because it is still listed, and C's row goes to D; E is appended below, giving A, B,
    // D, E. Without any newcomer C's row would be dropped and the rows below it would move up.
    for (const Ptr<Mission>& each : shown) {
        if (listed(sorted, each) || listed(held, each))
            placed.push_back(each);
        else if (next != newcomers.end())
            placed.push_back(*next++);
    }
    placed.insert(placed.end(), next, newcomers.end());
    return placed;
}

}  // namespace

void UIMissionPanel::Refresh() {
    // Sent before the rows are rebuilt, so a listener must read MissionManager, as the daily
    // header does, and not the rows. A listener that refreshed this panel would call itself
    // without end.
    _onPanelRefresh.OnNext({});
    _panelTitle->SetText(Translations::Translate(MissionPanelTitleLocKeyPrefix + ToString(_missionType)));
    std::vector<Ptr<Mission>> active = MissionManager::GetActiveMissions(_missionType);
    // An event mission that does not hold here is not shown: one outdated leaves the save at game ready but the table
    // only at the next load, and one kept for another airport, as the jet's where it does not fly, waits there with its
    // count. Nothing of either could be done here, and its Go would lead nowhere. Finished, it stays to be collected.
    if (_missionType == MissionType::Event)
        std::erase_if(active, [](const Ptr<Mission>& each) {
            return !each->IsCompleted().Value() && !each->Data().AreConditionsFulfilled();
        });
    // Completed missions come first before the list is cut to capacity. With a capacity of 3 and
    // five missions of which only the fourth is completed, that one moves to the front and is kept
    // instead of being cut.
    std::ranges::stable_sort(active, std::greater(),
                             [](const Ptr<Mission>& each) { return each->IsCompleted().Value(); });
    // A negative capacity becomes 0; cast directly to an unsigned size it would turn into a huge
    // number and cut nothing. The cut comes before KeepPlaces, so held missions can make the panel
    // longer than its capacity.
    const auto capacity = static_cast<std::size_t>(std::max(MissionManager::GetCapacity(_missionType), 0));
    if (active.size() > capacity) active.resize(capacity);
    if (_enableSorting && _missionType == MissionType::Event) {
        std::ranges::stable_sort(active, [](const Ptr<Mission>& a, const Ptr<Mission>& b) {
            const auto key = [](const Mission& each) {
                const bool waiting = each.IsCompleted().Value() && !each.IsCollected.Value();
                // False sorts before true, so missions waiting to be collected have (false,
                // false), those in progress (false, true), and collected ones (true, true). Ids
                // settle the order within each group.
                return std::tuple(each.IsCollected.Value(), !waiting, each.Data().Id());
            };
            return key(*a) < key(*b);
        });
    } else if (_enableSorting) {
        // Lowest weight first. Equal weights keep the order from above, with the completed ones
        // ahead.
        std::ranges::stable_sort(active, {}, [](const Ptr<Mission>& each) { return each->GetWeight(); });
    }
    // Before the empty state: the last mission of a pool, just collected, keeps its row too.
    if (!_shown.empty()) active = KeepPlaces(_shown, active, _held);
    // A null mission makes the first row show its empty state.
    if (active.empty()) Slot(0)->Initialize(nullptr, *this);
    for (int i = 0; i < static_cast<int>(active.size()); ++i) {
        const Ref<UIMission> slot = Slot(i);
        slot->Initialize(active[i], *this);
        // Comes after Initialize, where SetButtons has passed the same row with -1; this call
        // passes its place in the list.
        UserInterfaceUtils::InitializeFunnelInfoIfNeeded(*slot, i, active[i]->Data().Id());
    }
    // Starts at 1 at the least, to leave the empty state in row 0 visible. With five rows made,
    // two missions hide rows 2 to 4, and no mission hides rows 1 to 4.
    for (std::size_t i = std::max<std::size_t>(active.size(), 1); i < _missions.size(); ++i) _missions[i]->Hide();
    // What the next Refresh will hold in place. Moved last, since the loops above still read the
    // list.
    _shown = std::move(active);
}

// After this the next Refresh takes the sorted order as it is, and missions held only because they
// were collected disappear. Both lists go together: _held has no effect without _shown.
void UIMissionPanel::ForgetPlaces() {
    _shown.clear();
    _held.clear();
}

void UIMissionPanel::HoldCollected(const Ptr<Mission>& mission) {
    // Holding the same mission twice changes nothing.
    if (std::ranges::find(_held, mission) == _held.end()) _held.push_back(mission);
}

// Rows are added until the index exists and are then reused for as long as the panel lives. The
// caller still has to initialize the row, which may carry an earlier mission or be hidden.
Ref<UIMission> UIMissionPanel::Slot(int index) {
    while (static_cast<int>(_missions.size()) <= index) {
        const Ref<UIMission> slot = Instantiate(_missionTemplate, &_missionContainer->GetSceneObject());
        slot->GetSceneObject().SetActive(true);
        _missions.push_back(slot);
    }
    return _missions[index];
}

void UIMissionRedirectButton::OnClick() {
    const Ref<UIMission> item = GetComponentInParent<UIMission>();
    // An empty row has no mission, and then the click is ignored.
    if (!item || !item->GetMission()) return;
    const MissionData& data = item->GetMission()->Data();
    _mission = const_cast<MissionData*>(&data);
    // A mission without an action of its own leads back to the homepage instead.
    if (data.GetRedirectionAction()) return data.GetRedirectionAction()->Execute();
    UIManager::Instance()->QuitScreenToHomepage();
}

void UIMissionScreen::OpenActions() {
    UIWindow::OpenActions();
    // Without this, missions collected during the last opening would still occupy their rows.
    _mainMissions->ForgetPlaces();
    _secondaryMissions->ForgetPlaces();
    _mainMissions->Refresh();
    _secondaryMissions->Refresh();
    ShowWhatWaits();
    // Lasts only while the screen is open, as opening refreshes both panels anyway. When a start
    // follows a collection, the row has already had its mission held, so this refresh does not
    // move it.
    _starts = MissionManager::OnMissionStarted().Subscribe([this](MissionType type) {
        if (type == MissionType::Main) _mainMissions->Refresh();
        if (type == MissionType::Secondary) _secondaryMissions->Refresh();
    });
}

// Main missions take precedence when both kinds wait, and with neither the list stays where it was
// scrolled.
void UIMissionScreen::ShowWhatWaits() {
    const auto waits = [](MissionType type) {
        return std::ranges::any_of(MissionManager::GetActiveMissions(type), [](const Ptr<Mission>& each) {
            return each->IsCompleted().Value() && !each->IsCollected.Value();
        });
    };
    // Each panel sorts the missions that wait first: the main ones open the list, the side ones close it.
    if (waits(MissionType::Main))
        UserInterfaceUtils::ScrollToTop(*_scrollView);
    else if (waits(MissionType::Secondary))
        UserInterfaceUtils::ScrollToBottom(*_scrollView);
}

void UIMissionScreen::CloseActions() {
    _starts.Dispose();
    UIWindow::CloseActions();
}

// Undoes SetIndex and is undone by it: both set the visibility of number and icon, so a step can
// go either way without being built again.
void UIDailyMissionHeaderGaugeStep::SetCompleted() {
    _index->GetSceneObject().SetActive(false);
    _icon->GetSceneObject().SetActive(true);
    _icon->SetColor(Colors::MissionYellow);
    _contour->SetColor(Colors::MissionYellow);
}

void UIDailyMissionHeaderGaugeStep::SetIndex(int index) {
    _index->SetText(std::to_string(index));
    _contour->SetColor(Colors::BlueText);
    _icon->SetColor(Colors::BlueText);
    _icon->GetSceneObject().SetActive(false);
    _index->GetSceneObject().SetActive(true);
}

// Colours the contour and the fill but not the icon. The contour is also set by SetCompleted and
// SetIndex, so whichever is called last decides its colour.
void UIDailyMissionHeaderGaugeStep::SetColor(Color color) {
    _contour->SetColor(color);
    _fill->SetColor(color);
}

void UIDailyMissionHeaderGauge::SetVisibility(bool visible) {
    _container->GetSceneObject().SetActive(visible);
}

// The header passes the number of the day's missions first and the number already collected
// second. With 3 and 1 the gauge is a third full, the first step shows its icon and the other two
// show 2 and 3.
void UIDailyMissionHeaderGauge::Refresh(int inProgress, int completed) {
    // Steps are rebuilt only when their number changes; otherwise the existing ones are
    // recoloured.
    if (inProgress != _currentStepCount) GenerateSteps(inProgress);
    _gaugeFill->SetFillAmount(inProgress > 0 ? static_cast<float>(completed) / static_cast<float>(inProgress) : 0);
    if (inProgress == completed) {
        _gaugeFill->SetFillAmount(1);
        _gaugeFill->SetColor(Colors::OkGreen);
        _initialStep->SetColor(Colors::OkGreen);
        for (const auto& step : _steps) {
            step->SetCompleted();
            // After SetCompleted, so the contour ends up green while the icon keeps its yellow.
            step->SetColor(Colors::OkGreen);
        }
        return;
    }
    _initialStep->SetColor(Colors::MissionYellow);
    for (int i = 0; i < static_cast<int>(_steps.size()); ++i) {
        // Before the line below, the reverse of the completed case: SetIndex must have the last
        // word on the contour, so that steps still to come are outlined in blue around a yellow
        // fill.
        _steps[i]->SetColor(Colors::MissionYellow);
        i < completed ? _steps[i]->SetCompleted() : _steps[i]->SetIndex(i + 1);
    }
}

void UIDailyMissionHeaderGauge::GenerateSteps(int totalSteps) {
    for (const auto& step : _steps) Destroy(&step->GetSceneObject());
    _steps.clear();
    // Recorded before the early return, so a count of zero is remembered too and is not generated
    // again at each refresh.
    _currentStepCount = totalSteps;
    const float end = _endPositionAnchor->Position().x;
    const float start = _startPositionAnchor->Position().x;
    if (totalSteps < 1) return;
    // One unit more than an even share, so the last step stands a little past the end anchor.
    const float spacing = (end - start) / static_cast<float>(totalSteps) + 1;
    // With anchors at 0 and 300 and three steps, the spacing is 101 and the steps stand at 101,
    // 202 and 303. None stands at the start, where the separate initial step belongs.
    for (int i = 1; i <= totalSteps; ++i) {
        const auto step = Instantiate(_gaugeStepTemplate, &_container->GetSceneObject());
        step->GetSceneObject().SetActive(true);
        Transform& placed = step->GetTransform();
        placed.SetPosition({start + spacing * static_cast<float>(i), placed.Position().y, 0});
        _steps.push_back(step);
    }
}

void UIDailyMissionHeaderRewards::Initialize(Action onRewardCollectedCallback) {
    BuildRewards();
    // Dropped first, so that a second Initialize would not make one click open the popup twice.
    _subscriptions.Clear();
    const auto collected = MissionManager::DailyRewards().IsCollected.AsObservable();
    const auto doubled = MissionManager::AdDailyRewards().IsCollected.AsObservable();
    // Runs when either flag changes, with the latest value of both. Before collection the button
    // can be pressed; after it the ad offer appears, and once that is used too, the collected
    // mark. The callback comes last and refreshes the whole header, which in turn calls Refresh
    // here.
    _subscriptions.Add(
        CombineLatest(collected, doubled)
            .Subscribe([this, callback = std::move(onRewardCollectedCallback)](const std::tuple<bool, bool>& flags) {
                const auto [isCollected, isDoubled] = flags;
                CanvasGroupExtensions::SetVisible(*_rewardDoubleAd, isCollected && !isDoubled);
                CanvasGroupExtensions::SetVisible(*_rewardCollected, isCollected && isDoubled);
                _collectButton->SetInteractable(!isCollected);
                if (callback) callback();
            }));
    // The click only opens the popup. Nothing here marks the gift as collected; the views change
    // when the flags observed above do.
    _subscriptions.Add(
        _collectButton->OnClick().Subscribe([this] { OpenRewardPopup(MissionManager::DailyRewards()); }));
    _subscriptions.Add(_rewardDoubleAdButton->RewardedAdSeen().Subscribe(
        [this] { OpenRewardPopup(MissionManager::AdDailyRewards()); }));
}

void UIDailyMissionHeaderRewards::BuildRewards() {
    for (const Ref<RewardUI>& reward : _rewards)
        if (reward) Destroy(&reward->GetSceneObject());
    _rewards.clear();
    const RewardCollection& chest = MissionManager::DailyRewards();
    // The kind is passed as a type_identity value because a lambda's template argument can be
    // deduced from a parameter but is awkward to name in a call.
    const auto add = [this]<class Kind>(std::type_identity<Kind>) {
        const Ref<Kind> view =
            Instantiate(_rewardTemplate, &_rewardContainer->GetSceneObject())->template Initialize<Kind>();
        view->GetSceneObject().SetActive(true);
        _rewards.push_back(view);
        return view;
    };
    // Unlike in a mission's row, experience is shown even when the chest has none, as an amount of
    // 0.
    add(std::type_identity<ExperienceRewardUI>())->Refresh(chest.Experience() ? chest.Experience()->Amount() : 0);
    for (const Ptr<CurrencyReward>& reward : chest.Currencies())
        add(std::type_identity<CurrencyRewardUI>())->Refresh(*reward);
}

void UIDailyMissionHeaderRewards::OpenRewardPopup(RewardCollection& collection) {
    UIManager::Instance()->OpenDailyMissionRewardPopup(collection);
    // Opens out the panel, which Refresh keeps at zero width until the gift is collected.
    TweenScale(_rewardPanel, {1, 1, 0}, 0.5F);
}

// The first flag means that every mission of the day is collected, not merely completed. With it
// alone the gift is open and can be collected; with both, the content fades out and the panel is
// shown at full width.
void UIDailyMissionHeaderRewards::Refresh(bool missionsCompleted, bool giftCollected) {
    _giftIcon->SetSprite(missionsCompleted ? _giftOpenedSprite : _giftClosedSprite);
    _collectButton->GetSceneObject().SetActive(missionsCompleted && !giftCollected);
    _rewardContent->SetAlpha(missionsCompleted && giftCollected ? 0 : 1);
    _timeLeftUntil->SetAlpha(missionsCompleted ? 0 : 1);
    _rewardPanel->GetTransform().SetLocalScale(giftCollected ? Vector3{1, 1, 1} : Vector3{0, 1, 1});
    // Until the gift is collected its views are rebuilt from the current chest, which lets a new
    // day's content appear. Afterwards the views already built are left in place.
    if (!giftCollected) BuildRewards();
}

void UIDailyMissionHeader::Initialize() {
    _title->SetText(Translations::Translate("UI/MissionScreen/DailyProgressTitle"));
    // Gives the rewards a way back to the header, so that a change of the gift's flags also
    // updates the gauge and the timers.
    _rewards->Initialize([this] { Refresh(); });
}

void UIDailyMissionHeader::Refresh() {
    const std::vector<Ptr<Mission>> daily = MissionManager::GetActiveMissions(MissionType::Daily);
    const auto collected = static_cast<int>(
        std::ranges::count_if(daily, [](const Ptr<Mission>& each) { return each->IsCollected.Value(); }));
    const bool giftCollected = MissionManager::DailyRewards().IsCollected.Value();
    // A day without missions has no gift to unwrap.
    const bool allCollected = !daily.empty() && collected == static_cast<int>(daily.size());
    _rewards->Refresh(allCollected, giftCollected);
    // The two countdowns share one text; the gift decides which is visible. Until it is collected
    // the time tells when the missions expire, and after that when the next ones come.
    _timeUntilNextObject->SetActive(giftCollected);
    _timeUntilExpire->GetSceneObject().SetActive(!giftCollected);
    if (_timeUntilExpireObject) _timeUntilExpireObject->SetActive(!giftCollected);
    _progressGauge->SetVisibility(!giftCollected);
    // The gauge is hidden once the gift is collected, so its steps are left alone then.
    if (!giftCollected) _progressGauge->Refresh(static_cast<int>(daily.size()), collected);
    DisplayRemainingTime();
}

void UIDailyMissionHeader::ToggleDisplayTimeRoutine(bool active) {
    if (!active) return _displayTimerRoutine.Dispose();
    // StartWith fills in the time at once rather than after the first second. The interval runs on
    // real time, as the deadline does, and not on the game's clock.
    _displayTimerRoutine = Interval(TimeSpan::FromSeconds(1), TimeBase::Real).StartWith(Unit{}).Subscribe([this] {
        if (IsActiveAndEnabled()) DisplayRemainingTime();
    });
}

void UIDailyMissionHeader::DisplayRemainingTime() {
    // Held at zero once the deadline has passed, so a late renewal shows no negative time.
    const TimeSpan left = MissionManager::DailyMissionsEndTime() - WallClock::UtcNow();
    const std::string text = Utils::ToSmartTimeDisplay(left > TimeSpan() ? left : TimeSpan(), true);
    _timeUntilExpire->SetText(text);
    _timeUntilNext->SetText(text);
}

void UIDailyMissionScreen::RefreshHeader() {
    _dailyHeader->Refresh();
}

void UIDailyMissionScreen::InitializeActions() {
    UIWindow::InitializeActions();
    _dailyHeader->Initialize();
}

void UIDailyMissionScreen::OpenActions() {
    UIWindow::OpenActions();
    _dailyMissions->ForgetPlaces();
    _dailyMissions->Refresh();
    // Called directly because the panel's refresh signal is subscribed to only below, after its
    // first refresh has gone by.
    _dailyHeader->Refresh();
    _dailyHeader->ToggleDisplayTimeRoutine(true);
    _panelRefresh = _dailyMissions->OnPanelRefresh().Subscribe([this] { RefreshHeader(); });
    _renewals = MissionManager::OnDailyMissionsRenewed().Subscribe([this] {
        // The day's missions, those collected too, make way for the next day's, laid out in their sorted order.
        _dailyMissions->ForgetPlaces();
        _dailyMissions->Refresh();
        _dailyHeader->Refresh();
    });
}

// Ends the timer and both subscriptions that OpenActions began. Anything more that opening starts
// has to be ended here, or each reopening would add another.
void UIDailyMissionScreen::CloseActions() {
    _dailyHeader->ToggleDisplayTimeRoutine(false);
    _panelRefresh.Dispose();
    _renewals.Dispose();
    UIWindow::CloseActions();
}

void UIEventMissionScreenHeader::Initialize(const Airline& airline) {
    _airlineLogo->SetSprite(airline.GetLogo());
}

void UIEventMissionScreenHeader::OnCreate() {
    _airlinePassButton->OnClick()
        .Subscribe([this] {
            UIManager& screens = *UIManager::Instance();
            screens.CloseEventMissionScreen();
            // Read at the click and not at creation, since the event may have changed or ended by
            // then. No event is treated like an event without airlines.
            const Ptr<LiveEvent> event = LiveEventManager::Instance()->MainEvent().Value();
            const LiveEvent::Ids airlines = event ? event->AllAirlinesForCurrentAirport() : LiveEvent::Ids{};
            // An event without an airline here leads to the airlines that can be unlocked.
            if (airlines.empty()) return screens.OpenScreen(_airlineUnlockScreen);
            screens.OpenAirlineProfile(GameData::GetAirline(airlines.front()), AirlineProfileTab::AirlinePass, false);
        })
        .AddTo(this);
}

void UIEventMissionScreen::OnCreate() {
    UIWindow::OnCreate();
    // The event is observed only from the moment the game is ready. When it ends while the screen
    // is open, the screen closes itself; a hidden one needs nothing.
    GameInitializationStatus::ObserveGameReady()
        .ContinueWith([] { return LiveEventManager::Instance()->MainEvent().AsObservable(); })
        .Subscribe([this](const Ptr<LiveEvent>& event) {
            if (!event && IsVisible().Value()) UIManager::Instance()->CloseEventMissionScreen();
        })
        .AddTo(this);
}

void UIEventMissionScreen::InitializeActions() {
    UIWindow::InitializeActions();
    const Ptr<LiveEvent> event = LiveEventManager::Instance()->MainEvent().Value();
    const auto airlines = event ? event->AllAirlinesForCurrentAirport() : LiveEvent::Ids{};
    // Without an event, or with one that has no airline at this airport, the whole header is
    // hidden. Otherwise the first airline in the list gives it its logo.
    _header->GetSceneObject().SetActive(!airlines.empty());
    if (airlines.empty()) return;
    if (const Ref<Airline> airline = GameData::GetAirline(airlines.front())) _header->Initialize(*airline);
}

void UIEventMissionScreen::OpenActions() {
    UIWindow::OpenActions();
    // Drops the places of the last opening, so the waiting missions can come first again if
    // sorting is enabled.
    _eventMissions->ForgetPlaces();
    _eventMissions->Refresh();
}

namespace {

// A completion lights a mission badge as well as a collection puts it out; the missions of the save are only there
// once the game is ready, and the day's missions are drawn anew when the day renews.
void RefreshOnMissionChanges(UIWindowHeaderNotification& badge, bool& listening) {
    badge.Refresh();
    // Each call refreshes the badge, but only the first subscribes: exchange sets the flag and
    // returns its former value.
    if (std::exchange(listening, true)) return;
    // The streams carry different values, so each is reduced to a unit before merging. The badge
    // is captured by reference, and AddTo ends the subscription together with it.
    MissionManager::OnMissionCollected()
        .AsUnit()
        .Merge(MissionManager::OnMissionCompleted().AsUnit())
        .Merge(GameInitializationStatus::ObserveGameReady().AsUnit())
        .Subscribe([&badge] { badge.Refresh(); })
        .AddTo(&badge);
}

bool AnyWaitsToBeCollected(std::initializer_list<MissionType> types) {
    // The list of types is only a view of the caller's temporary array. That is enough here
    // because the search finishes within the call, but it must not be stored for later.
    return std::ranges::any_of(MissionManager::GetActiveMissions(), [types](const Ptr<Mission>& each) {
        return std::ranges::find(types, each->Data().Type()) != types.end() && each->IsCompleted().Value() &&
               !each->IsCollected.Value();
    });
}

/// Every mission of the day collected, the gift that they open is still to unwrap.
bool DailyGiftWaits() {
    const std::vector<Ptr<Mission>> daily = MissionManager::GetActiveMissions(MissionType::Daily);
    // The test for an empty day is needed because all_of is true for an empty list, which would
    // light the badge with no mission to show for it.
    return !daily.empty() && !MissionManager::DailyRewards().IsCollected.Value() &&
           std::ranges::all_of(daily, [](const Ptr<Mission>& each) { return each->IsCollected.Value(); });
}

}  // namespace

void UIMissionHeaderNotification::RegisterListeners() {
    RefreshOnMissionChanges(*this, _listening);
}

void UIMissionHeaderNotification::Refresh() {
    SetVisible(AnyWaitsToBeCollected({MissionType::Main, MissionType::Secondary}));
}

void UIDailyMissionHeaderNotification::RegisterListeners() {
    // Read before the helper, which sets the flag; read afterwards it would be true even the first
    // time, and the subscription below would never be made.
    const bool listening = _listening;
    RefreshOnMissionChanges(*this, _listening);
    if (listening) return;
    // The gift is collected, or a new day brings new missions and a new gift, with no mission collected.
    MissionManager::OnBigDailyRewardCollected()
        .Merge(MissionManager::OnDailyMissionsRenewed())
        .Subscribe([this] { Refresh(); })
        .AddTo(this);
}

void UIDailyMissionHeaderNotification::Refresh() {
    // Two separate reasons to light up: a mission's own reward, or the gift once every mission is
    // collected. They cannot hold together, as the gift requires that no mission is left to
    // collect.
    SetVisible(AnyWaitsToBeCollected({MissionType::Daily}) || DailyGiftWaits());
}

void OpenMissionsButton::OnClick() {
    UIManager::Instance()->OpenMissionScreen(_openInNewFlow);
}

void OpenDailyMissionsButton::OnClick() {
    UIManager::Instance()->OpenDailyMissionScreen(_openInNewFlow);
}

void OpenEventMissionsButton::OnClick() {
    // The other two buttons take this argument from a reflected field; here it is fixed.
    UIManager::Instance()->OpenEventMissionScreen(true);
}

}  // namespace paxhaven
