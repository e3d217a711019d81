#pragma once

#include "app/config/settings/progression_settings.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/reactive/models/view_model.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/lists/list_item.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/framework/navigation/tooltips/tooltip_view_model.h"
#include "ui/rewards/content/reward_content.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

class CanvasGroup;
class Image;
class ModelHolder;
class RawImage;
class RecyclerView;
class ScreenElement;
class UIAirlinePassRewardPopup;

/// One step of the trust track.
ENUM(DurevAdUzudiThresholdState, Unavailable, Collectable, Collected);
ENUM(DurevAdUzudiViewTypes, Small, Medium, Big);
ENUM(CurrentProgressVisibility, HiddenOnTheRight, Visible, HiddenOnTheLeft);

/// Where a step's reward picture sits: small pictures for amounts, big ones for things.
struct RectTransformParameters {
    REFLECTED(RectTransformParameters);

    Vector2 AnchoredPositionSmall{0}, AnchoredPositionBig{0}, SizeSmall{0}, SizeBig{0};
};

/// What the trust-track screen shows of the save, and the one place where it writes to it.
class DurevAdUzudiDataAccess final : public Behaviour {
    REFLECTED(DurevAdUzudiDataAccess, Behaviour);

public:
    using Threshold = DurevAdUzudiSingleThreshold;
    struct Geometry {
        Vector2 Size, AnchoredPosition;
    };

    void FetchData();
    DurevAdUzudiThresholdState GetState(const Threshold& threshold) const;
    Color GetThresholdColor(const Threshold& threshold) const;
    /// Throws std::out_of_range for a kind of reward that the track cannot show.
    static Geometry GetRewardRectTransformParameters(const Threshold& threshold,
                                                     const RectTransformParameters& parameters);
    Geometry GetRewardRectTransformParameters(const Threshold& threshold, DurevAdUzudiViewTypes viewType) const;
    void UpdateLastThresholdWithMedal();
    /// Saves the collection and grants the reward. The caller offers it only for a collectable step.
    void OnCollectThresholdRewards(const Threshold& threshold);

    int GlobalRelationship() const { return _globalRelationship; }
    int GlobalRelationshipMaximumReached() const { return _globalRelationshipMaximumReached; }
    const Threshold* LastThresholdWithMedal() const { return _lastThresholdWithMedal; }
    int ScrollOffset() const { return _scrollOffset; }
    int SnapThresholdIndex() const { return _snapThresholdIndex; }
    const std::vector<const Threshold*>& Thresholds() const { return _thresholds; }
    const RectTransformParameters& SmallItem() const { return _rewardParametersSmallItem; }
    const RectTransformParameters& BigItem() const { return _rewardParametersBigItem; }

    /// The configured steps by requirement; equal ones keep their order.
    static std::vector<const Threshold*> SortedThresholds(const DurevAdUzudiConfig& config);

private:
    RectTransformParameters _rewardParametersSmallItem, _rewardParametersMediumItem, _rewardParametersBigItem;
    Color _colorUnreached, _colorReached;
    int _scrollOffset = -320;
    int _globalRelationship = 0;
    int _globalRelationshipMaximumReached = 0;
    const Threshold* _lastThresholdWithMedal = nullptr;
    int _snapThresholdIndex = -1;
    std::vector<std::string> _allThresholdsObtained;
    std::vector<const Threshold*> _thresholds;
};

VIEW_MODEL_INTERFACE(IAirportRelatedReward, bool, IsRelatedToAnAirport);

/// What every size of item shows.
struct DurevAdUzudiItemViewModel : ViewModel,
                                   IStableId,
                                   IViewType,
                                   IButtonInteractable,
                                   IAdaptableSpriteDefault,
                                   ITitle,
                                   IIcon,
                                   IAdaptableSpriteBackground,
                                   IObjectEnabled,
                                   IHighlightEnabled,
                                   IDescription,
                                   IRectTransformSize,
                                   IRectTransformAnchoredPosition,
                                   ITooltipContainer,
                                   IAirportRelatedReward,
                                   IButtonAction {
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override { return static_cast<std::uint32_t>(ViewType); }
    bool operator==(const DurevAdUzudiItemViewModel&) const = default;

    std::string Id;
    DurevAdUzudiViewTypes ViewType = DurevAdUzudiViewTypes::Small;
};

/// A step without a medal.
struct DurevAdUzudiSmallViewModel final : DurevAdUzudiItemViewModel, IImageColor, IGlobalColor {
    VIEW_MODEL(DurevAdUzudiSmallViewModel);
};

struct DurevAdUzudiMediumViewModel final : DurevAdUzudiItemViewModel, IAdaptableSpriteMedal {
    VIEW_MODEL(DurevAdUzudiMediumViewModel);
};

/// A step with a medal of the first echelon.
struct DurevAdUzudiBigViewModel final : DurevAdUzudiItemViewModel, IAdaptableSpriteMedal, IGlobalColor {
    VIEW_MODEL(DurevAdUzudiBigViewModel);
};

namespace DurevAdUzudiViewModelFactory {

using Threshold = DurevAdUzudiSingleThreshold;

DurevAdUzudiSmallViewModel GetSmall(const Threshold& threshold, DurevAdUzudiThresholdState state, Color echelon,
                                    Vector2 size, Vector2 anchoredPosition, bool airportRelated, Action collect);
DurevAdUzudiMediumViewModel GetMedium(const Threshold& threshold, DurevAdUzudiThresholdState state, Vector2 size,
                                      Vector2 anchoredPosition, bool airportRelated, Action collect);
DurevAdUzudiBigViewModel GetBig(const Threshold& threshold, DurevAdUzudiThresholdState state, Vector2 size,
                                Vector2 anchoredPosition, bool airportRelated, Action collect);

/// These throw std::out_of_range for a kind of reward that the track cannot show.
AdaptableSprite GetRewardSprite(const RewardConfigDataContainer& reward);
std::string GetRewardText(const RewardConfigDataContainer& reward);
Ref<Sprite> GetRewardIcon(const RewardConfigDataContainer& reward);
AdaptableSprite GetRewardBackground(const RewardConfigDataContainer& reward);
/// What the step gives, as the reward tooltips read it.
RewardContent GetRewardContent(const RewardConfigDataContainer& reward);

}  // namespace DurevAdUzudiViewModelFactory

VIEW_MODEL_INTERFACE(IDurevAdUzudiMainRectTransformSize, Vector2, MainSize);
VIEW_MODEL_INTERFACE(IDurevAdUzudiMaxRectTransformSize, Vector2, MaxSize);

/// The bar along the track: filled to the relationship of now, and behind it to the highest ever reached.
struct DurevAdUzudiProgressBarViewModel final : ViewModel,
                                                IDurevAdUzudiMainRectTransformSize,
                                                IDurevAdUzudiMaxRectTransformSize,
                                                ITitle,
                                                IImageUrl {
    VIEW_MODEL(DurevAdUzudiProgressBarViewModel);
};

class DurevAdUzudiProgressBarModelSetter final : public Behaviour {
    REFLECTED(DurevAdUzudiProgressBarModelSetter, Behaviour);

public:
    static constexpr float FirstRewardBarRatio = 0.6925F;

    void Refresh(const DurevAdUzudiDataAccess& data);
    /// Where a relationship lies along the bar, from 0 to 1, so that each step's item stands at its requirement.
    static float CalculateProgressRatio(const DurevAdUzudiDataAccess& data, int relationship);
    /// The same from the requirements of the sorted steps.
    static float CalculateProgressRatio(const std::vector<int>& requirements, int relationship);
    float GetBarWidth() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Publish();

    std::optional<std::string> _currentProgressImageUrl;
    int _currentRelationship = 0;
    Ref<ModelHolder> _modelHolder;
    float _progressRatioMain = 0, _progressRatioMax = 0;
};

/// Whether the marker of the present relationship is in view, and on which side it went.
class DurevAdUzudiSnapButtonObserver final : public Behaviour {
    REFLECTED(DurevAdUzudiSnapButtonObserver, Behaviour);

public:
    ReadOnlyReactiveProperty<CurrentProgressVisibility> CurrentVisibility() const { return _currentVisibility; }
    static bool IsCurrentProgressVisible(const Rect& viewport, const Rect& indicator);
    static CurrentProgressVisibility GetCurrentProgressPosition(const Rect& viewport, const Rect& indicator);

private:
    void Update() override;

    Ref<RectTransform> _viewportRectTransform, _currentProgressRectTransform;
    ReactiveProperty<CurrentProgressVisibility> _currentVisibility{CurrentProgressVisibility::HiddenOnTheRight};
};

struct DurevAdUzudiSnapButtonViewModel final : ViewModel, IObjectEnabled, IButtonAction {
    VIEW_MODEL(DurevAdUzudiSnapButtonViewModel);
};

/// Shows the snap button on the side where the marker went, which brings the list back to it.
class DurevAdUzudiSnapButtonModelSetter final : public Behaviour {
    REFLECTED(DurevAdUzudiSnapButtonModelSetter, Behaviour);

public:
    void SnapAction();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _serialDisposable = {}; }

    Ref<ModelHolder> _modelHolderLeft, _modelHolderRight;
    Ref<RecyclerView> _recyclerView;
    Ref<DurevAdUzudiDataAccess> _dataAccess;
    Ref<DurevAdUzudiSnapButtonObserver> _observer;
    Subscription _serialDisposable;
};

/// Shows its object on a reward that belongs to one airport.
class AirportRelatedIconEnablerView final : public Behaviour {
    REFLECTED(AirportRelatedIconEnablerView, Behaviour);

    void OnEnable() override;

    Ref<SceneObject> _object;
};

class DurevAdUzudiProgressBarModelSetter;

/// The steps of the track as a horizontal list, with their collect buttons.
class DurevAdUzudiAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(DurevAdUzudiAdapter, MultipleViewTypeAdapter);

public:
    void SetThresholds(std::vector<const DurevAdUzudiSingleThreshold*> thresholds);
    void JumpToCurrentReward();
    /// From 1. One past the end goes to the last step; 0 and below do nothing.
    void JumpToRank(int rank);
    Observable<Unit> DurevAdUzudiInitialized() const { return _durevAdUzudiInitialized; }

private:
    void OnCreate() override;
    bool HasStableIds() const override { return true; }
    TemplateMap GetViewHolderByType() const override;
    void BuildItems(bool first);
    void Collect(const DurevAdUzudiSingleThreshold& threshold);
    void JumpTo(int index);

    Ref<ViewHolder> _rewardSmall, _rewardMedium, _rewardBig;
    Ref<UIAirlinePassRewardPopup> _rewardPopup;
    Ref<DurevAdUzudiProgressBarModelSetter> _progressBarModelSetter;
    Subject<> _durevAdUzudiInitialized;
    Ref<DurevAdUzudiDataAccess> _dataAccess;
    std::vector<const DurevAdUzudiSingleThreshold*> _thresholds;
};

/// Opens the trust track and puts the list where it belongs.
class DurevAdUzudiScreen final : public Behaviour {
    REFLECTED(DurevAdUzudiScreen, Behaviour);

public:
    /// The rank that the next opening shows; -1 for the present one.
    static int& RankToOpenTrustTrack();

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<ScreenElement> _screenElement;
    Ref<DurevAdUzudiAdapter> _adapter;
    Ref<RawImage> _backgroundImage;
    Ref<Image> _backgroundImageDefault;
    std::string _backgroundUrl;
    Ref<CanvasGroup> _canvasGroup;
    Subscription _background;
};

/// Unloads the trust track's scene once its screen has gone.
class DurevAdUzudiController final : public Behaviour {
    REFLECTED(DurevAdUzudiController, Behaviour);

    void OnStart() override;

    Ref<ScreenElement> _screenElementDurevAdUzudi;
};

/// The scene of the trust track, in front of the airport.
namespace DurevAdUzudiScene {

Observable<Unit> LoadScene();
Observable<Unit> UnloadScene();
void EnableMainScene();
void DisableMainScene();

}  // namespace DurevAdUzudiScene

class OpenDurevAdUzudiScreen final : public BaseButton {
    REFLECTED(OpenDurevAdUzudiScreen, BaseButton);

    void OnClick() override;
};

}  // namespace paxhaven
