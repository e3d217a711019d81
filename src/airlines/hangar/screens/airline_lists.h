#pragma once

#include "airlines/hangar/screens/hangar_view_models.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/widgets/views.h"

namespace paxhaven {

class AirlineObjective;
class Button;
class CanvasGroup;
class Image;
class ScreenElement;
class Text;
class UIButtonSelector;

// What the airline rows of the hangar read.
VIEW_MODEL_INTERFACE(IAirlineName, std::string, AirlineName);
VIEW_MODEL_INTERFACE(IAirlineIcon, Ref<Sprite>, AirlineIcon);
VIEW_MODEL_INTERFACE(IAirlineBanner, Ref<Sprite>, BannerSprite);
VIEW_MODEL_INTERFACE(IAirlineColor, Color, AirlineColor);
VIEW_MODEL_INTERFACE(IAirlineUnlocked, bool, IsAirlineUnlocked);
VIEW_MODEL_INTERFACE(IAirlineClickButton, Action, Click);
VIEW_MODEL_INTERFACE(IAirlineFilterSelectAction, Action, AirlineSelectAction);
VIEW_MODEL_INTERFACE(IAirlinePassLevel, int, AirlinePassLevel);
VIEW_MODEL_INTERFACE(IAirlinePassLevelText, std::string, AirlinePassLevelText);
VIEW_MODEL_INTERFACE(IAirlinePassRewardLevel, int, AirlinePassRewardLevel);
VIEW_MODEL_INTERFACE(IAirlinePassRewardLevelText, std::string, AirlinePassRewardLevelText);
VIEW_MODEL_INTERFACE(IUnlockConditionExpanded, bool, UnlockConditionExpanded);
/// What a locked airline asks of the player in this airport before it can be unlocked.
VIEW_MODEL_INTERFACE(IAirlineUnlockObjectives, std::vector<Ptr<AirlineObjective>>, UnlockObjectives);
struct IAirlineEvent {
    bool IsAirlineEvent = false, IsMainEventAirline = false, IsEventActive = false;
    std::optional<DateTime> EventEndDate;
    bool operator==(const IAirlineEvent&) const = default;
};

VIEW_MODEL_INTERFACE(IAirlineFavourite, bool, AirlineFavourite);
VIEW_MODEL_INTERFACE(IAirlineFavouriteAction, Function<void(bool)>, AirlineFavouriteAction);
VIEW_MODEL_INTERFACE(IAirlineAircraftList, std::vector<Ptr<AircraftLiveryModelData>>, AircraftList);

/// An airline of the airline screen, with its fleet. Its flags are those of the moment it was made; what it says as
/// airline data (name, logos, colour, whether the airline is unlocked) is read from the airline at each call.
struct AirlineFleetViewModel final : ViewModel,
                                     IStableId,
                                     IViewType,
                                     IAirlineData,
                                     IAirlineName,
                                     IAirlineFavourite,
                                     IAirlineFavouriteAction,
                                     IAirlineEvent,
                                     IAirlineBanner,
                                     IAircraftSelectAction,
                                     IAirlineAircraftList,
                                     IAirlineClickButton,
                                     IAirlineUnlocked {
    VIEW_MODEL(AirlineFleetViewModel);
    std::string StableId() const override { return AirlineId; }
    std::uint32_t GetViewType() const override { return Type; }
    const Ref<paxhaven::Airline>& Airline() const override { return FleetAirline; }

    std::string AirlineId;
    std::uint32_t Type = 0;
    Ref<paxhaven::Airline> FleetAirline;
};

/// An airline of the airline row of the aircraft's livery screen.
struct AirlineFilterViewModel final : ViewModel,
                                      IStableId,
                                      IAirlineUnlocked,
                                      IAirlineName,
                                      IAirlineIcon,
                                      IAirlineFilterSelectAction,
                                      IAircraftDefault,
                                      IViewType {
    VIEW_MODEL(AirlineFilterViewModel);
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override { return Type; }

    std::string Id;
    std::uint32_t Type = 0;
};

namespace AirlineViewModelFactory {

/// The three kinds of an airline as a way to a model.
inline constexpr std::uint32_t LockedViewType = 5, InProgressViewType = 6, ToCollectViewType = 7;

}  // namespace AirlineViewModelFactory

/// What an airline as a way to a model shows in each of its three kinds.
struct AirlineRouteFields : IAirlineName,
                            IAirlineBanner,
                            IAirlineColor,
                            IAirlineClickButton,
                            IUnlockConditionExpanded,
                            IAircraftDefault,
                            IAirlineEvent,
                            IAirlineUnlocked {
    std::string Id;
    bool operator==(const AirlineRouteFields&) const = default;
};

/// Where the airline's pass stands against the rank that gives the model.
struct AirlinePassRouteFields : IAirlinePassLevel,
                                IAirlinePassLevelText,
                                IAirlinePassRewardLevel,
                                IAirlinePassRewardLevelText {
    bool operator==(const AirlinePassRouteFields&) const = default;
};

/// An airline still to unlock, with what unlocking it asks here.
struct AirlineLockedViewModel final : ViewModel, IStableId, AirlineRouteFields, IAirlineUnlockObjectives, IViewType {
    VIEW_MODEL(AirlineLockedViewModel);
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override { return AirlineViewModelFactory::LockedViewType; }
};

/// An unlocked airline whose pass is on its way to the rank that gives the model.
struct AirlineInProgressViewModel final : ViewModel, IStableId, AirlineRouteFields, AirlinePassRouteFields, IViewType {
    VIEW_MODEL(AirlineInProgressViewModel);
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override { return AirlineViewModelFactory::InProgressViewType; }
};

/// An unlocked airline whose pass holds the reward ready to collect.
struct AirlineToCollectViewModel final : ViewModel, IStableId, AirlineRouteFields, AirlinePassRouteFields, IViewType {
    VIEW_MODEL(AirlineToCollectViewModel);
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override { return AirlineViewModelFactory::ToCollectViewType; }
};

namespace AirlineViewModelFactory {

AirlineFilterViewModel GetAirlineFilter(Action selectAirline, const IAirlineData& model, const AircraftModel& aircraft,
                                        std::uint32_t viewType);
AirlineLockedViewModel GetLocked(std::string stableId, const Ptr<AirlineModelData>& model,
                                 const AircraftModel& aircraft, bool conditionExpanded);
AirlineLockedViewModel GetLocked(std::string stableId, const Ptr<AirlineRewardModelData>& model,
                                 const AircraftModel& aircraft, bool conditionExpanded);
AirlineInProgressViewModel GetInProgress(std::string stableId, const Ptr<AirlineRewardModelData>& model,
                                         const AircraftModel& aircraft, bool conditionExpanded);
AirlineToCollectViewModel GetToCollect(std::string stableId, const Ptr<AirlineRewardModelData>& model,
                                       const AircraftModel& aircraft, bool conditionExpanded);
/// The flags and the favourite are those of the entry now; the callbacks are the caller's.
AirlineFleetViewModel GetAirlineFleet(const AirlineModelData& model,
                                      std::vector<Ptr<AircraftLiveryModelData>> aircraftList,
                                      Function<void(bool)> favouriteAction, Action selectAirline, Action clickAction,
                                      std::uint32_t viewType);
AircraftDetailsViewModel GetDetails(const AircraftHangarInfoModelData& model);
AircraftHistoryViewModel GetHistory(const AircraftHangarInfoModelData& model);
LocalizedString GetEventAirlineMicroMessageError(const std::string& airlineName);
void OpenAircraftTab(const IAirlineData& airlineData, bool isAirlineEvent, bool isEventActive);
void OpenAirlinePassTab(const IAirlineData& airlineData, bool isAirlineEvent, bool isEventActive, int unlockRank);
/// Does nothing for a reward already collected.
void CollectAirlinePassReward(const AirlineRewardModelData& reward, bool isAirlineEvent, bool isEventActive);
/// Tells the analytics of a collected pass reward, with the pass as it stands after the collection.
void SendAirlinePassProgressionEvent(const AirlinePassReward& airlinePassRankItem,
                                     const Ref<paxhaven::Airline>& airline);

}  // namespace AirlineViewModelFactory

/// How the selected model is had through airlines: the locked ones that fly it, the passes that give it, then the
/// model's story and figures.
class AirlineByAircraftAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(AirlineByAircraftAdapter, MultipleViewTypeAdapter);

public:
    static constexpr std::uint32_t AircraftDetailsViewType = 3, AircraftHistoryViewType = 4;

    void Initialize(const Ptr<AircraftHangarInfoModelData>& aircraftInfo,
                    const Ptr<SelectedAirlineListModelData>& airlines);

private:
    void OnStart() override;
    void OnEnable() override;
    bool HasStableIds() const override { return true; }
    TemplateMap GetViewHolderByType() const override;
    static void SortAirlineList(std::vector<ViewTypeItem>& items);

    Ref<AircraftModel> _selectedAircraft;
    Ref<ViewHolder> _airlineLocked, _airlineInProgress, _airlineToCollect, _aircraftHistory, _aircraftDetails;
};

/// The airlines that fly the selected model, on the livery screen: choosing one shows its liveries of the model.
class AirlineFilterAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(AirlineFilterAdapter, MultipleViewTypeAdapter);

public:
    static constexpr std::uint32_t AirlineFilterLockedViewType = 3, AirlineFilterUnlockedViewType = 4,
                                   AirlineFilterAssignedViewType = 5;

    void Initialize(const Ptr<SelectedAirlineListModelData>& airlines);
    void SetViewModels(const Ref<Livery>& selectedLivery);

private:
    void OnEnable() override;
    bool HasStableIds() const override { return true; }
    TemplateMap GetViewHolderByType() const override;
    void SelectFirst() const;

    Ref<SelectedAirline> _selectedAirline;
    Ref<SelectedLivery> _selectedLivery;
    Ref<ScreenElement> _uiAirlineProfile;
    std::vector<Ptr<IAirlineData>> _airlineDataList;
    Ref<AircraftModel> _aircraft;
    Ref<ViewHolder> _airlineFilterLocked, _airlineFilterUnlocked, _airlineFilterAssigned;
};

/// The look of an airline's button of the row while it is the selected airline.
class AirlineFilterSelectedButton final : public Behaviour {
    REFLECTED(AirlineFilterSelectedButton, Behaviour);

public:
    void SetButtonState(bool isSelected) const;

private:
    void OnEnable() override;

    Ref<SelectedAirline> _selectedAirline;
    Ref<UIButtonSelector> _buttonSelector;
    Ref<Image> _backgroundImage, _iconImage, _layerSelectionImage, _borderSelectionImage, _glowSelectionImage;
};

/// When an airline of a live event shows its lock, and when the time left of its event.
namespace AirlineEventRules {

/// A main event's airline is locked outside its event; another only while the player has not unlocked it.
bool IsEventLocked(const IAirlineEvent& event, bool airlineUnlocked);
bool IsEventTimerVisible(const IAirlineEvent& event, bool airlineUnlocked);

}  // namespace AirlineEventRules

/// The cover of an event's airline outside its event, or with `_invert`, what it covers.
class AirlineEventLockedView final : public Behaviour {
    REFLECTED(AirlineEventLockedView, Behaviour);

    void OnCreate() override;
    void OnEnable() override;

    Ref<CanvasGroup> _canvasGroup;
    bool _invert = false;
};

class AirlineEventTimerVisibilityView final : public Behaviour {
    REFLECTED(AirlineEventTimerVisibilityView, Behaviour);

    void OnCreate() override;
    void OnEnable() override;

    Ref<CanvasGroup> _canvasGroup;
};

/// The airline's colour on the image of its object, as the airline has it now.
class AirlineDataColorView final : public InterfaceView<IAirlineData> {
    REFLECTED(AirlineDataColorView, Behaviour);

    void Show(const IAirlineData& model) override;
};

/// The time left of the airline's event, once a second.
class AirlineEventTimerView final : public Behaviour {
    REFLECTED(AirlineEventTimerView, Behaviour);

    void OnCreate() override;
    void OnEnable() override;

    Ref<Text> _text;
};

/// "To unlock" and a line for each condition of a locked airline's row; nothing for an airline that asks none.
class AirlineUnlockRequirementListView final : public Behaviour {
    REFLECTED(AirlineUnlockRequirementListView, Behaviour);

    void OnEnable() override;
    void Refresh(const std::vector<Ptr<AirlineObjective>>& objectives);

    Ref<SceneObject> _title;
    Ref<class UIAirlineUnlockRequirement> _requirementTemplate;
    Ref<Transform> _container;
    std::vector<Ref<SceneObject>> _lines;
};

/// The selected airline's small logo, and its name.
class SelectedAirlineLogoView final : public Behaviour {
    REFLECTED(SelectedAirlineLogoView, Behaviour);

    void OnEnable() override;

    Ref<SelectedAirline> _selectedAirline;
    Ref<Image> _image;
};

class SelectedAirlineNameView final : public Behaviour {
    REFLECTED(SelectedAirlineNameView, Behaviour);

    void OnEnable() override;

    Ref<SelectedAirline> _selectedAirline;
    Ref<Text> _text;
};

}  // namespace paxhaven
