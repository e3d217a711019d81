/*
 * Drives the trust track, a row of steps that each ask for a global relationship and give a
 * reward. DurevAdUzudiDataAccess holds the state that the rest reads: FetchData loads it, the
 * adapter turns it into rows, and the progress bar derives its widths from it. Collecting a step
 * changes that state and the save, grants the reward, then rebuilds rows and bar. The screen stays
 * transparent until the first rows are laid out and the list has jumped to its place. The track's
 * scene lies over the main one, which is disabled meanwhile.
 */
#include "ui/progression/trust_track/trust_track.h"

#include "airlines/partnerships/player_airline_manager.h"
#include "airport/buildables/buildable_extensions.h"
#include "app/config/airlines/airline.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/content/game_data.h"
#include "app/startup/scene_utils.h"
#include "datastores/images/image_loader.h"
#include "datastores/images/texture_containers.h"
#include "economy/rewards/reward_ui_manager.h"
#include "economy/rewards/rewards.h"
#include "engine/art/sprite.h"
#include "engine/locale/format.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "foundation/helpers/text/text_builders.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/models/model_holder.h"
#include "platform/remote/content_bucket.h"
#include "save/gateway/save_table.h"
#include "save/tables/airport_tables.h"
#include "services/analytics/events/screen_events.h"
#include "services/analytics/velkor_analytics.h"
#include "shop/screens/shop_tooltips.h"
#include "ui/feedback/redirections/redirection_action.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/framework/lists/scrolling/scroller.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/rewards/reward_popups.h"
#include "ui/shell/screen_layer.h"
#include "ui/widgets/views.h"

namespace paxhaven {

REFLECT(RectTransformParameters, AnchoredPositionSmall, AnchoredPositionBig, SizeSmall, SizeBig);
REFLECT(DurevAdUzudiDataAccess, _rewardParametersSmallItem, _rewardParametersMediumItem, _rewardParametersBigItem,
        _colorUnreached, _colorReached, _scrollOffset);
REFLECT(DurevAdUzudiProgressBarModelSetter);
REFLECT(DurevAdUzudiSnapButtonObserver, _viewportRectTransform, _currentProgressRectTransform);
REFLECT(DurevAdUzudiSnapButtonModelSetter, _modelHolderLeft, _modelHolderRight, _recyclerView, _dataAccess);
REFLECT(AirportRelatedIconEnablerView, _object);
// The data access is not listed, because OnCreate finds it among the parents.
REFLECT(DurevAdUzudiAdapter, _rewardSmall, _rewardMedium, _rewardBig, _rewardPopup, _progressBarModelSetter);
REFLECT(DurevAdUzudiScreen, _screenElement, _adapter, _backgroundImage, _backgroundImageDefault, _backgroundUrl);
REFLECT(DurevAdUzudiController, _screenElementDurevAdUzudi);
REFLECT(OpenDurevAdUzudiScreen);

namespace {

constexpr Color kDefaultRewardColor{1, 1, 1, 1};
constexpr Color kCollectedRewardColor{1, 1, 1, 0.3F};

DurevAdUzudiTable& Track() {
    return Saved<DurevAdUzudiTable>();
}

// The container must hold a reward object, since the pointer is followed without a test.
const Reward& RuntimeReward(const RewardConfigDataContainer& reward) {
    return *reward.GetReward();
}

}  // namespace

// Returns pointers into the configuration's own list, which must therefore outlive them and not be
// rebuilt meanwhile. Steps with equal requirements keep the order they have there.
std::vector<const DurevAdUzudiSingleThreshold*> DurevAdUzudiDataAccess::SortedThresholds(
    const DurevAdUzudiConfig& config) {
    std::vector<const Threshold*> sorted;
    for (const Threshold& threshold : config.Rewards()) sorted.push_back(&threshold);
    std::ranges::stable_sort(sorted, {}, &Threshold::RequiredGlobalRelationship);
    return sorted;
}

// The order matters: the snap index needs the thresholds and the relationship, and the medal needs
// the list of collected steps, so both are worked out after the loading.
void DurevAdUzudiDataAccess::FetchData() {
    _thresholds = SortedThresholds(*GameData::Get().DurevAdUzudi);
    _allThresholdsObtained = Track().DurevAdUzudiFetchThresholdRewardsObtained();
    _globalRelationship = PlayerAirlineManager::ReloadAndGetGlobalRelationship();
    _globalRelationshipMaximumReached = Track().DurevAdUzudiFetchMaximumGlobalRelationship();
    // Strictly above, so a step just reached is passed over. With requirements 10, 20 and 30 and a
    // relationship of 20, the index is 2, the step that asks for 30.
    const auto next = std::ranges::find_if(_thresholds, [this](const Threshold* threshold) {
        return threshold->RequiredGlobalRelationship() > _globalRelationship;
    });
    // When no step lies ahead, the last one is taken: a relationship of 35 in the same example
    // also gives 2. An empty track gives -1.
    _snapThresholdIndex = next == _thresholds.end() ? static_cast<int>(_thresholds.size()) - 1
                                                    : static_cast<int>(next - _thresholds.begin());
    UpdateLastThresholdWithMedal();
}

// Collected is tested first, so a step stays collected when the relationship later falls below its
// requirement. The requirement itself is enough: at 20, a step that asks for 20 is collectable.
DurevAdUzudiThresholdState DurevAdUzudiDataAccess::GetState(const Threshold& threshold) const {
    if (std::ranges::count(_allThresholdsObtained, threshold.Id()) > 0) return DurevAdUzudiThresholdState::Collected;
    return _globalRelationship >= threshold.RequiredGlobalRelationship() ? DurevAdUzudiThresholdState::Collectable
                                                                         : DurevAdUzudiThresholdState::Unavailable;
}

// A step counts as reached whether or not its reward has been taken, so collecting does not change
// this colour.
Color DurevAdUzudiDataAccess::GetThresholdColor(const Threshold& threshold) const {
    return GetState(threshold) == DurevAdUzudiThresholdState::Unavailable ? _colorUnreached : _colorReached;
}

// The kind of reward, not the row, chooses between the small and the big set of one parameter
// block. The size comes first and the position second, an order that the adapter's structured
// bindings rely on. A new reward type must be given a place here, or building its row throws.
DurevAdUzudiDataAccess::Geometry DurevAdUzudiDataAccess::GetRewardRectTransformParameters(
    const Threshold& threshold, const RectTransformParameters& parameters) {
    switch (threshold.GetReward().GetRewardType()) {
        case RewardType::Experience:
        case RewardType::Currency:
        case RewardType::InsideWorker:
        case RewardType::OutsideWorker:
        case RewardType::AircraftLivery:
        case RewardType::Airline: return {parameters.SizeSmall, parameters.AnchoredPositionSmall};
        case RewardType::Buildable:
        case RewardType::Blueprint:
        case RewardType::AircraftModel:
        case RewardType::BuildableSkin:
        case RewardType::Vehicle: return {parameters.SizeBig, parameters.AnchoredPositionBig};
        default: throw std::out_of_range("rewardType");
    }
}

// Picks the parameter block by view type, with one for medium rows too. The adapter does not come
// this way: it hands a block to the overload above.
DurevAdUzudiDataAccess::Geometry DurevAdUzudiDataAccess::GetRewardRectTransformParameters(
    const Threshold& threshold, DurevAdUzudiViewTypes viewType) const {
    switch (viewType) {
        case DurevAdUzudiViewTypes::Small:
            return GetRewardRectTransformParameters(threshold, _rewardParametersSmallItem);
        case DurevAdUzudiViewTypes::Medium:
            return GetRewardRectTransformParameters(threshold, _rewardParametersMediumItem);
        case DurevAdUzudiViewTypes::Big: return GetRewardRectTransformParameters(threshold, _rewardParametersBigItem);
        default: throw std::logic_error("The track has no reward geometry for the view type " + ToString(viewType));
    }
}

// Finds the most demanding medal step that has been collected. Sorted downwards, the first
// collected one is the answer: with medals at 10, 30 and 50 and the first two collected, it is the
// one at 30. It is null until a medal is collected, even if one could be.
void DurevAdUzudiDataAccess::UpdateLastThresholdWithMedal() {
    std::vector<const Threshold*> medals;
    for (const Threshold& threshold : GameData::Get().DurevAdUzudi->Rewards()) {
        if (threshold.Medal()) medals.push_back(&threshold);
    }
    std::ranges::stable_sort(medals, std::greater(), &Threshold::RequiredGlobalRelationship);
    const auto collected = std::ranges::find_if(medals, [this](const Threshold* threshold) {
        return std::ranges::count(_allThresholdsObtained, threshold->Id()) > 0;
    });
    _lastThresholdWithMedal = collected == medals.end() ? nullptr : *collected;
}

// Does not test the state itself; the adapter's Collect does that. The step is recorded in memory
// and in the save before the reward is handed out, so anything that asks for the state during the
// handing out already finds it collected.
void DurevAdUzudiDataAccess::OnCollectThresholdRewards(const Threshold& threshold) {
    _allThresholdsObtained.push_back(threshold.Id());
    UpdateLastThresholdWithMedal();
    Track().DurevAdUzudiAddThresholdRewardsObtained(threshold.Id());
    threshold.GetReward().GetReward()->Collect(RewardOrigin::DurevAdUzudi);
}

namespace DurevAdUzudiViewModelFactory {
namespace {

// Sets what the three kinds of row have in common. The state drives three flags here: a
// collectable step can be pressed and is highlighted, a collected one shows its mark, and an
// unavailable one has none of these.
void Fill(DurevAdUzudiItemViewModel& item, const Threshold& threshold, DurevAdUzudiThresholdState state,
          DurevAdUzudiViewTypes viewType, Vector2 size, Vector2 anchoredPosition, bool airportRelated, Action collect) {
    const RewardConfigDataContainer& reward = threshold.GetReward();
    item.Id = threshold.Id();
    item.ViewType = viewType;
    item.ButtonInteractable = state == DurevAdUzudiThresholdState::Collectable;
    item.AdaptableSprite = GetRewardSprite(reward);
    item.Title = LocalizedString::FromText(GetRewardText(reward));
    item.Icon = GetRewardIcon(reward);
    item.Background = GetRewardBackground(reward);
    item.ObjectEnabled = state == DurevAdUzudiThresholdState::Collected;
    item.HighlightEnabled = state == DurevAdUzudiThresholdState::Collectable;
    // The requirement with grouped thousands and no decimals, so 1500 reads 1,500 where the comma
    // is the separator.
    item.Description = LocalizedString::FromText(Format("{0:n0}", threshold.RequiredGlobalRelationship()));
    item.Size = size;
    item.AnchoredPosition = anchoredPosition;
    item.Tooltip = ShopTooltipViewModelFactory::GetRewardContentTooltipViewModel(GetRewardContent(reward));
    item.IsRelatedToAnAirport = airportRelated;
    item.ButtonAction = std::move(collect);
}

// Only a collected reward fades. One out of reach keeps its full colour, and small rows tell it
// apart by the echelon colour instead.
Color RewardColor(DurevAdUzudiThresholdState state) {
    return state == DurevAdUzudiThresholdState::Collected ? kCollectedRewardColor : kDefaultRewardColor;
}

}  // namespace

DurevAdUzudiSmallViewModel GetSmall(const Threshold& threshold, DurevAdUzudiThresholdState state, Color echelon,
                                    Vector2 size, Vector2 anchoredPosition, bool airportRelated, Action collect) {
    DurevAdUzudiSmallViewModel item;
    Fill(item, threshold, state, DurevAdUzudiViewTypes::Small, size, anchoredPosition, airportRelated,
         std::move(collect));
    // The qualified name says which base's field is meant. It carries the reached or unreached
    // colour, while GlobalColor carries the fading.
    item.IImageColor::Color = echelon;
    item.GlobalColor = RewardColor(state);
    return item;
}

// Has a medal's picture like the big row but sets no GlobalColor, so the state shows through the
// flags from Fill alone.
DurevAdUzudiMediumViewModel GetMedium(const Threshold& threshold, DurevAdUzudiThresholdState state, Vector2 size,
                                      Vector2 anchoredPosition, bool airportRelated, Action collect) {
    DurevAdUzudiMediumViewModel item;
    Fill(item, threshold, state, DurevAdUzudiViewTypes::Medium, size, anchoredPosition, airportRelated,
         std::move(collect));
    item.Medal = AdaptableSprite::CreateFromUrl(threshold.MedalImageUrl());
    return item;
}

DurevAdUzudiBigViewModel GetBig(const Threshold& threshold, DurevAdUzudiThresholdState state, Vector2 size,
                                Vector2 anchoredPosition, bool airportRelated, Action collect) {
    DurevAdUzudiBigViewModel item;
    Fill(item, threshold, state, DurevAdUzudiViewTypes::Big, size, anchoredPosition, airportRelated,
         std::move(collect));
    item.Medal = AdaptableSprite::CreateFromUrl(threshold.MedalImageUrl());
    item.GlobalColor = RewardColor(state);
    return item;
}

// The id and type come from the configuration, the amount from the reward object.
RewardContent GetRewardContent(const RewardConfigDataContainer& config) {
    return RewardContent(config.RewardId(), RuntimeReward(config).Amount(), config.GetRewardType());
}

// A picture with an address is preferred where the reward type may have one, and the reward's own
// sprite is the fallback. A type that is not listed throws, here as in GetRewardText, so a new one
// needs a case in both.
AdaptableSprite GetRewardSprite(const RewardConfigDataContainer& config) {
    const Reward& reward = RuntimeReward(config);
    switch (config.GetRewardType()) {
        case RewardType::Experience:
        case RewardType::Currency:
        case RewardType::InsideWorker:
        case RewardType::OutsideWorker: {
            const auto url = RewardUIManager::Instance()->GetRewardUrl(reward, reward.Type());
            return url ? AdaptableSprite::CreateFromUrl(*url)
                       : AdaptableSprite::CreateFromSprite(reward.GetRewardSprite());
        }
        case RewardType::Airline: {
            // The cast is unchecked: it holds only while a container of type Airline really
            // carries an AirlineReward. The same bond between type and class is needed in
            // GetRewardText, and for BuildableReward in GetRewardIcon.
            const auto url = static_cast<const AirlineReward&>(reward).GetAirline()->RingBannerURL();
            return url ? AdaptableSprite::CreateFromUrl(*url)
                       : AdaptableSprite::CreateFromSprite(reward.GetRewardSprite());
        }
        case RewardType::Buildable:
        case RewardType::Blueprint:
        case RewardType::AircraftModel:
        case RewardType::AircraftLivery:
        case RewardType::BuildableSkin:
        case RewardType::Vehicle: return AdaptableSprite::CreateFromSprite(reward.GetRewardSprite());
        default: throw std::out_of_range("rewardType");
    }
}

std::string GetRewardText(const RewardConfigDataContainer& config) {
    const Reward& reward = RuntimeReward(config);
    const std::string amount = Format("{0:n0}", reward.Amount());
    switch (config.GetRewardType()) {
        case RewardType::Experience:
        case RewardType::Currency:
        case RewardType::InsideWorker:
        case RewardType::OutsideWorker: return amount + " " + reward.GetRewardAtlasString();
        case RewardType::Buildable: return amount;
        // A fixed count of one, whatever amount the reward names.
        case RewardType::Blueprint: return "1 <sprite=36 tint=1>";
        case RewardType::AircraftModel:
        case RewardType::BuildableSkin:
        case RewardType::AircraftLivery:
        case RewardType::Vehicle: return reward.FullName();
        case RewardType::Airline: return static_cast<const AirlineReward&>(reward).GetAirline()->BaseName();
        default: throw std::out_of_range("rewardType");
    }
}

// Only buildings have an icon, that of their category. The result is null for any other reward and
// for a building reward without a building.
Ref<Sprite> GetRewardIcon(const RewardConfigDataContainer& config) {
    if (config.GetRewardType() != RewardType::Buildable) return nullptr;
    const Ref<BuildableConfiguration>& buildable =
        static_cast<const BuildableReward&>(RuntimeReward(config)).GetBuildable();
    return buildable ? BuildableHelpers::GetIcon(buildable->Category()) : nullptr;
}

AdaptableSprite GetRewardBackground(const RewardConfigDataContainer& config) {
    const Reward& reward = RuntimeReward(config);
    const auto url = RewardUIManager::Instance()->GetRewardBackgroundUrl(reward, reward.Type());
    return AdaptableSprite::CreateFromUrl(url.value_or(std::string()));
}

}  // namespace DurevAdUzudiViewModelFactory

/// The two fills of the bar: their width follows the model, their height stays.
template <class Interface, Vector2 Interface::* Size>
class DurevAdUzudiFillSizeView final : public InterfaceView<Interface> {
    REFLECTED(DurevAdUzudiFillSizeView, Behaviour) REFLECT_HERE();

    void Show(const Interface& model) override {
        const Ref<RectTransform> rect = RectTransform::Of(this);
        // The member pointer given to the template chooses which of the model's sizes is read.
        // Only its x is used, so the zero height that Publish sends does not flatten the fill.
        rect->SetSizeDelta({(model.*Size).x, rect->SizeDelta().y});
    }
};
REGISTER_TYPE(
    "DurevAdUzudiMainSizeView",
    DurevAdUzudiFillSizeView<IDurevAdUzudiMainRectTransformSize, &IDurevAdUzudiMainRectTransformSize::MainSize>);
REGISTER_TYPE("DurevAdUzudiMaxSizeView",
              DurevAdUzudiFillSizeView<IDurevAdUzudiMaxRectTransformSize, &IDurevAdUzudiMaxRectTransformSize::MaxSize>);

void DurevAdUzudiProgressBarModelSetter::OnCreate() {
    _modelHolder = GetComponent<ModelHolder>();
}

// The fills are widths worked out from the bar's own width, so they must be sent again whenever
// the bar is resized.
void DurevAdUzudiProgressBarModelSetter::OnEnable() {
    RectTransform::Of(this)->SizeChanged().Subscribe([this] { Publish(); }).AddToOnDisable(this);
}

// Keeps ratios and not widths, so that a resize can publish again without the data. The maximum
// fill follows the best relationship ever reached and may therefore be longer than the main one.
void DurevAdUzudiProgressBarModelSetter::Refresh(const DurevAdUzudiDataAccess& data) {
    _progressRatioMax = CalculateProgressRatio(data, data.GlobalRelationshipMaximumReached());
    _progressRatioMain = CalculateProgressRatio(data, data.GlobalRelationship());
    _currentRelationship = data.GlobalRelationship();
    // Left empty while no medal has been collected.
    _currentProgressImageUrl =
        data.LastThresholdWithMedal() ? std::optional(data.LastThresholdWithMedal()->MedalImageUrl()) : std::nullopt;
    Publish();
}

float DurevAdUzudiProgressBarModelSetter::CalculateProgressRatio(const DurevAdUzudiDataAccess& data, int relationship) {
    std::vector<int> requirements;
    for (const auto* threshold : data.Thresholds()) requirements.push_back(threshold->RequiredGlobalRelationship());
    return CalculateProgressRatio(requirements, relationship);
}

// Gives the filled share of the bar for a relationship; the requirements must be in ascending
// order. Steps are spaced evenly, whatever the gap between their requirements. For 10, 20, 40 and
// a relationship of 15, steps is 0, 10, 20, 40, so n is 4, i is 2 and f is 0.5. Then base is 1/3 +
// 0.5/3 = 0.5 and first is 1, so the result is 0.5 * 1.00073 less a quarter of (1 -
// FirstRewardBarRatio).
float DurevAdUzudiProgressBarModelSetter::CalculateProgressRatio(const std::vector<int>& requirements,
                                                                 int relationship) {
    std::vector<int> steps{0};
    steps.insert(steps.end(), requirements.begin(), requirements.end());
    const auto n = static_cast<float>(steps.size());
    const auto above = std::ranges::find_if(steps, [relationship](int step) { return step > relationship; });
    // At or past the last requirement the bar is full, with no correction. A track without
    // requirements also ends here, or just below for a negative value, so neither steps[1] nor the
    // division by n - 1 is reached.
    if (above == steps.end()) return 1;
    const auto i = above - steps.begin();
    // The list starts with 0, so only a negative relationship can lie below its first entry.
    if (i == 0) {
        Logs::Airline.Error().Write("Current global relationship is negative!");
        return 0;
    }
    const auto r = static_cast<float>(relationship);
    // The divisor is above zero even when requirements repeat, because steps[i - 1] is at most the
    // relationship and steps[i] is greater than it.
    const float f = (r - static_cast<float>(steps[i - 1])) / static_cast<float>(steps[i] - steps[i - 1]);
    const float base = static_cast<float>(i - 1) / (n - 1) + f / (n - 1);
    // How much of the first step is done, at most 1. The deduction for the shorter first stretch
    // grows with it and stays constant from the first requirement on; without it, the later steps
    // would sit too far along the bar.
    const float first = std::min(1.0F, r / static_cast<float>(steps[1]));
    return base * 1.00073F - (1 - FirstRewardBarRatio) * first / n;
}

float DurevAdUzudiProgressBarModelSetter::GetBarWidth() const {
    return RectTransform::Of(this)->GetRect().width;
}

void DurevAdUzudiProgressBarModelSetter::Publish() {
    // A Refresh that comes before OnCreate still stores its ratios, and the next Publish sends
    // them.
    if (!_modelHolder) return;
    const float width = GetBarWidth();
    DurevAdUzudiProgressBarViewModel model;
    model.MainSize = {width * _progressRatioMain, 0};
    model.MaxSize = {width * _progressRatioMax, 0};
    model.Title = LocalizedString::FromText(Utils::AppendSprite(std::to_string(_currentRelationship), 25, " ", 0));
    model.ImageUrl = _currentProgressImageUrl.value_or(std::string());
    _modelHolder->SetModel(model);
}

// One edge of the indicator within the viewport is enough, borders included. With a viewport from
// 0 to 100, an indicator from 95 to 115 is visible and one from 101 to 121 is not.
bool DurevAdUzudiSnapButtonObserver::IsCurrentProgressVisible(const Rect& viewport, const Rect& indicator) {
    const auto inside = [&](float x) { return x >= viewport.x && x <= viewport.x + viewport.width; };
    return inside(indicator.x) || inside(indicator.x + indicator.width);
}

CurrentProgressVisibility DurevAdUzudiSnapButtonObserver::GetCurrentProgressPosition(const Rect& viewport,
                                                                                     const Rect& indicator) {
    // Must come first: an indicator that is cut by the left border also starts before the
    // viewport, yet counts as visible.
    if (IsCurrentProgressVisible(viewport, indicator)) return CurrentProgressVisibility::Visible;
    return indicator.x < viewport.x ? CurrentProgressVisibility::HiddenOnTheLeft
                                    : CurrentProgressVisibility::HiddenOnTheRight;
}

// Checked each frame, because scrolling moves the indicator. World rectangles put both in one
// space, whatever their parents are.
void DurevAdUzudiSnapButtonObserver::Update() {
    _currentVisibility.SetValue(
        GetCurrentProgressPosition(_viewportRectTransform->WorldRect(), _currentProgressRectTransform->WorldRect()));
}

// The observer has to sit on this object or above it, and OnEnable uses it without a test.
void DurevAdUzudiSnapButtonModelSetter::OnCreate() {
    _observer = GetComponentInParent<DurevAdUzudiSnapButtonObserver>();
}

void DurevAdUzudiSnapButtonModelSetter::OnEnable() {
    _observer->CurrentVisibility()
        .Subscribe([this](CurrentProgressVisibility visibility) {
            const auto model = [this](bool shown) {
                DurevAdUzudiSnapButtonViewModel button;
                button.ObjectEnabled = shown;
                button.ButtonAction = [this] { SnapAction(); };
                return button;
            };
            // Both sides get a model on each change, so the button that no longer applies is
            // hidden as the other appears; with the indicator in view, both are hidden.
            _modelHolderLeft->SetModel(model(visibility == CurrentProgressVisibility::HiddenOnTheLeft));
            _modelHolderRight->SetModel(model(visibility == CurrentProgressVisibility::HiddenOnTheRight));
        })
        .AddToOnDisable(this);
}

// The index and offset are read at the tap, so the list goes to the step that was worked out last.
// The animation's subscription is kept in one member, where a new snap takes the place of the one
// before.
void DurevAdUzudiSnapButtonModelSetter::SnapAction() {
    _serialDisposable =
        _recyclerView->GetScroller()
            .AnimateToPosition(_dataAccess->SnapThresholdIndex(), static_cast<float>(_dataAccess->ScrollOffset()), 0)
            .Subscribe();
}

void AirportRelatedIconEnablerView::OnEnable() {
    // Empty models are filtered out, since the subscription reads the model directly; until one
    // arrives, the icon stays as it was.
    GetModelObservable<IAirportRelatedReward>(this)
        .Where([](const auto& model) { return static_cast<bool>(model); })
        .Subscribe([this](const auto& model) { _object->SetActive(model->IsRelatedToAnAirport); })
        .AddToOnDisable(this);
}

void DurevAdUzudiAdapter::OnCreate() {
    MultipleViewTypeAdapter::OnCreate();
    _dataAccess = GetComponentInParent<DurevAdUzudiDataAccess>();
}

DurevAdUzudiAdapter::TemplateMap DurevAdUzudiAdapter::GetViewHolderByType() const {
    return {{static_cast<std::uint32_t>(DurevAdUzudiViewTypes::Small), _rewardSmall},
            {static_cast<std::uint32_t>(DurevAdUzudiViewTypes::Medium), _rewardMedium},
            {static_cast<std::uint32_t>(DurevAdUzudiViewTypes::Big), _rewardBig}};
}

// The data must be fresh before the rows are built, for their states come from it. Pass the
// thresholds in the order of SortedThresholds: the snap index counts in that order but is used as
// a position in this list.
void DurevAdUzudiAdapter::SetThresholds(std::vector<const DurevAdUzudiSingleThreshold*> thresholds) {
    _dataAccess->FetchData();
    _thresholds = std::move(thresholds);
    BuildItems(true);
}

void DurevAdUzudiAdapter::BuildItems(bool first) {
    std::vector<ViewTypeItem> items;
    for (const DurevAdUzudiSingleThreshold* threshold : _thresholds) {
        const Reward& reward = *threshold->GetReward().GetReward();
        const bool airportRelated = RewardUIManager::Instance()->IsAirportRelated(reward, reward.Type());
        const DurevAdUzudiThresholdState state = _dataAccess->GetState(*threshold);
        // Keeps the pointer to the configuration's threshold, so the row's action is valid only as
        // long as that configuration stays loaded.
        Action collect = [this, threshold] { Collect(*threshold); };
        if (!threshold->Medal()) {
            const auto [size, position] =
                DurevAdUzudiDataAccess::GetRewardRectTransformParameters(*threshold, _dataAccess->SmallItem());
            items.emplace_back(DurevAdUzudiViewModelFactory::GetSmall(*threshold, state,
                                                                      _dataAccess->GetThresholdColor(*threshold), size,
                                                                      position, airportRelated, std::move(collect)));
            continue;
        }
        // Medium items take the geometry of the big ones.
        const auto [size, position] =
            DurevAdUzudiDataAccess::GetRewardRectTransformParameters(*threshold, _dataAccess->BigItem());
        // Of the steps with a medal, those of echelon 1 get the big row and the others the medium
        // one.
        if (threshold->MedalEchelon() == 1) {
            items.emplace_back(DurevAdUzudiViewModelFactory::GetBig(*threshold, state, size, position, airportRelated,
                                                                    std::move(collect)));
        } else {
            items.emplace_back(DurevAdUzudiViewModelFactory::GetMedium(*threshold, state, size, position,
                                                                       airportRelated, std::move(collect)));
        }
    }
    if (first) {
        // Registered before the rows go in, so that the update caused by them is the one that
        // triggers the signal. The screen waits for it before it jumps and shows itself; later
        // rebuilds do not send it.
        GetRecyclerView()->AddPostUpdateViewsCall([this] { _durevAdUzudiInitialized.Trigger(); });
        ReplaceImmediate(std::move(items));
    } else {
        Replace(std::move(items), ReplacingMode::Override);
    }
    // Also needed after a collection, which may have changed the medal that the bar shows.
    _progressBarModelSetter->Refresh(*_dataAccess);
}

void DurevAdUzudiAdapter::Collect(const DurevAdUzudiSingleThreshold& threshold) {
    // A step is collected once: a tap that comes after it, from a row not yet rebuilt, finds it collected.
    if (_dataAccess->GetState(threshold) != DurevAdUzudiThresholdState::Collectable) return;
    // Before the rebuild below, which reads the new state to draw this row as collected.
    _dataAccess->OnCollectThresholdRewards(threshold);
    // With the popup already open, the reward is still granted, but the popup keeps its present
    // content.
    if (!_rewardPopup->IsInStack().Value()) {
        _rewardPopup->OpenElement();
        _rewardPopup->SetContent(threshold.GetReward().Rank(), *threshold.GetReward().GetReward(), nullptr);
    }
    BuildItems(false);
}

void DurevAdUzudiAdapter::JumpTo(int index) {
    GetRecyclerView()->GetScroller().JumpToPosition(index, static_cast<float>(_dataAccess->ScrollOffset()));
}

void DurevAdUzudiAdapter::JumpToCurrentReward() {
    JumpTo(_dataAccess->SnapThresholdIndex());
}

// Ranks count from 1 and rows from 0, so rank 3 goes to row 2. Zero and negative ranks do nothing,
// and a rank beyond the end goes to the last row: on a track of 10 steps, rank 12 gives row 9.
void DurevAdUzudiAdapter::JumpToRank(int rank) {
    const int index = rank - 1;
    if (index < 0) return;
    JumpTo(std::min(index, static_cast<int>(_thresholds.size()) - 1));
}

// Carries the wanted rank from a redirection to a screen that does not exist yet, so it cannot be
// a member. Callers write through the reference, and -1 means that no rank is asked for. The first
// call sets that value; later ones leave it alone.
int& DurevAdUzudiScreen::RankToOpenTrustTrack() {
    static Static<int> rank;
    static Static<bool> started;
    if (!*started) {
        *started = true;
        *rank = -1;
    }
    return *rank;
}

void DurevAdUzudiScreen::OnCreate() {
    _canvasGroup = GetComponent<CanvasGroup>();
}

void DurevAdUzudiScreen::OnStart() {
    // Transparent but active, so that the rows can be laid out while the player does not yet see
    // the list at its start.
    _canvasGroup->SetAlpha(0);
    _screenElement->Open(ScreenLayer::Scene);
    // Subscribed before SetThresholds, whose first rows trigger the signal. The wait until the end
    // of a later frame gives the layout time to settle before the jump.
    _adapter->DurevAdUzudiInitialized()
        .DelayFrame(1, FramePhase::EndOfFrame)
        .Subscribe([this] {
            int& rank = RankToOpenTrustTrack();
            if (rank == -1) {
                _adapter->JumpToCurrentReward();
            } else {
                // Taking the rank also resets it, so the next ordinary opening goes to the present
                // step again.
                _adapter->JumpToRank(std::exchange(rank, -1));
            }
            _canvasGroup->SetAlpha(1);
        })
        .AddTo(this);
    // Sorted by the same function that FetchData uses, which keeps the row positions and the snap
    // index in step.
    _adapter->SetThresholds(DurevAdUzudiDataAccess::SortedThresholds(*GameData::Get().DurevAdUzudi));
    const std::string address = IContentBucket::Instance().UrlOf("/images/background_image/" + _backgroundUrl);
    // The default picture gives way only when the download succeeds; a failure brings it back and
    // hides the other. The subscription ends with the screen's disabling, so a late answer does
    // not touch it.
    _background =
        ImageLoader::Load(address)
            .Into(ToTextureContainer(_backgroundImage))
            .Subscribe([this](bool) { _backgroundImageDefault->GetSceneObject().SetActive(false); },
                       [this, address](const std::exception_ptr&) {
                           _backgroundImage->GetSceneObject().SetActive(false);
                           _backgroundImageDefault->GetSceneObject().SetActive(true);
                           Logs::Airline.Error().Write("Url {} does not exist. Falling back on default image", address);
                       });
    _background.AddToOnDisable(this);
}

void DurevAdUzudiController::OnStart() {
    _screenElementDurevAdUzudi->IsVisible()
        .ThrottleFrame(1)
        .Where([](bool visible) { return !visible; })
        .Take(1)
        .SelectMany([] { return DurevAdUzudiScene::UnloadScene(); })
        .Subscribe()
        .AddTo(this);
}

namespace DurevAdUzudiScene {

// The main scene is switched off only in the loading's callback, so it stays in place while the
// track loads.
Observable<Unit> LoadScene() {
    return VelkorSceneUtils::LoadSceneAsync(SceneNames::DurevAdUzudi, LoadSceneMode::Additive, {}, [] {
        DisableMainScene();
        VelkorAnalytics::LogEvent(DurevAdUzudiScreenOpenedEvent());
    });
}

Observable<Unit> UnloadScene() {
    // The main scene comes back in the unloading's callback, the counterpart of what LoadScene
    // did.
    return VelkorSceneUtils::UnloadSceneAsync(SceneNames::DurevAdUzudi, [] { EnableMainScene(); });
}

void EnableMainScene() {
    VelkorSceneUtils::SetMainSceneEnable(true);
}

void DisableMainScene() {
    VelkorSceneUtils::SetMainSceneEnable(false);
}

}  // namespace DurevAdUzudiScene

void OpenDurevAdUzudiScreen::OnClick() {
    DurevAdUzudiScene::LoadScene().Subscribe().AddTo(this);
}

/// Opens the trust track on a rank, or on the present one.
class OpenTrustTrackRedirectionAction final : public RedirectionAction {
    REFLECTED(OpenTrustTrackRedirectionAction, RedirectionAction);

    void Execute() override {
        // Written before the loading starts, because the screen reads it once its first rows are
        // laid out. Without a specific rank, -1 also clears one left over from an earlier request.
        DurevAdUzudiScreen::RankToOpenTrustTrack() = _redirectToSpecificRank ? _rank : -1;
        // Detached, so the loading does not depend on the object that holds this action.
        DurevAdUzudiScene::LoadScene().Subscribe().Detach();
    }

    bool _redirectToSpecificRank = true;
    // Counted from 1. Left at -1, it opens the present step even with the flag above set.
    int _rank = -1;
};
REFLECT(OpenTrustTrackRedirectionAction, _redirectToSpecificRank, _rank);

}  // namespace paxhaven
