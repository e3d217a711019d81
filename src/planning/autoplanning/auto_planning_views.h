#pragma once

#include "engine/reactive/observable.h"
#include "engine/reactive/subject.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/pointer_event.h"
#include "foundation/reactive/models/view_model.h"
#include "planning/autoplanning/auto_planning_preview.h"
#include "planning/screen/rows/flight_view_model.h"
#include "planning/screen/rows/ramp_view_model.h"
#include "ui/framework/binding/applier.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/lists/list_item.h"
#include "ui/framework/navigation/tooltips/tooltip_view_model.h"
#include "ui/widgets/tooltip_type.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

class HeaderRunwaySaturationAdapter;
class ModelHolder;
class RampSlotHelper;
class ScreenElement;
class Sprite;
class UIParticleHolder;

// ---- Ramp rows.

struct IRampToggle {
    bool Selectable = false, Selected = false, Available = false;
    Action ToggleAction;
    bool operator==(const IRampToggle&) const = default;
};

struct IRampErrorMessage {
    bool HasErrorMessage = false, HasRedirectionButton = false;
    std::string ErrorMessage;
    bool operator==(const IRampErrorMessage&) const = default;
};

ENUM(RampAutoPlanningViewType, Preview, Summary);

/// A ramp as auto-planning shows it: a choice, with the reason when it cannot be chosen.
struct AutoPlanningRampViewModel final : ViewModel,
                                         IStableId,
                                         IUid,
                                         IHaulTypeIcon,
                                         INameLabel,
                                         IRampType,
                                         IBoardingDeskAmount,
                                         IRampErrorMessage,
                                         IRampToggle,
                                         IViewType,
                                         IFoldElement {
    VIEW_MODEL(AutoPlanningRampViewModel);
    std::string StableId() const override { return fmt::format("{}_{}", IsFolded ? "True" : "False", Uid); }
    std::uint32_t GetViewType() const override { return IsFolded ? 0 : 1; }
};

/// The rows' texts for each state that keeps a ramp out of auto-planning.
class AutoPlanningRampViewModelFactory final : public Behaviour {
    REFLECTED(AutoPlanningRampViewModelFactory, Behaviour);

public:
    AutoPlanningRampViewModel GetViewModelAutoPlanning(const RampModel& ramp, AutoPlanningRampState state,
                                                       bool selected, bool folded, Action toggle) const;

private:
    std::string _availableKey, _noMatchingContractsKey, _noMatchingFilteredContractsKey, _fullKey, _closedKey;
};

class AutoPlanningRampAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(AutoPlanningRampAdapter, MultipleViewTypeAdapter);

public:
    void RefreshFromModels(const RampModelList& ramps, const RampModelList& selected,
                           const std::map<std::string, AutoPlanningRampState>& states, bool finalPreview);
    bool HasStableIds() const override { return true; }
    /// Ticks the ramp for the run, or leaves it out again.
    static void SelectRamp(const Ptr<RampModel>& ramp);
    /// Once the rows have been replaced.
    Observable<Unit> RampViewHoldersUpdated() const { return _viewHoldersUpdated; }

private:
    TemplateMap GetViewHolderByType() const override { return {{0, _previewRow}, {1, _finalRow}}; }

    Ref<ViewHolder> _previewRow, _finalRow;
    Subject<> _viewHoldersUpdated;
};

/// Whether a row's box may be ticked. A change that comes during a tutorial waits until it is over.
class InteractableRampView final : public Behaviour {
    REFLECTED(InteractableRampView, Behaviour);

public:
    void SetToggleInteractable(bool interactable);

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Toggle> _toggle;
};

class AutoPlanningRampBinder final : public Behaviour {
    REFLECTED(AutoPlanningRampBinder, Behaviour);

    void OnEnable() override;

    Ref<AutoPlanningRampAdapter> _adapter;
};

/// The blocks of one row: the day's planned flights, then the flights to place or the free slots.
class AutoPlanningFlightAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(AutoPlanningFlightAdapter, MultipleViewTypeAdapter);

public:
    void Refresh(const std::vector<FlightModel>& flights, DateTime shownDay,
                 const std::vector<AvailableSlotModel>& slots, const std::vector<FlightModel>& toPlace, bool folded);
    bool HasStableIds() const override { return true; }

private:
    TemplateMap GetViewHolderByType() const override { return {{0, _flight}, {3, _freeSlot}}; }

    Ref<ViewHolder> _flight, _freeSlot;
};

class AutoPlanningFlightBinder final : public Behaviour {
    REFLECTED(AutoPlanningFlightBinder, Behaviour);

public:
    static bool CanDisplayFlightWithTime(const FlightModel& flight, DateTime shownDay);

private:
    void OnEnable() override;
    void Refresh();

    Ref<AutoPlanningFlightAdapter> _adapter;
    std::string _uid;
    bool _folded = true;
};

// ---- Settings.

struct IAssignCounter {
    std::string Value;
    Action AddAction, RemoveAction;
    bool MinusButtonInteractable = false, PlusButtonInteractable = false;
    bool operator==(const IAssignCounter&) const = default;
};

struct MinMaxSettingsViewModel final : ViewModel, IAssignCounter, IActionOnNonInteractable, ITooltipContainer {
    VIEW_MODEL(MinMaxSettingsViewModel);
};

/// What a counter is for.
struct SettingsToolTipViewModel final : TooltipViewModel, ITitle, IDescription, IImage {
    TOOLTIP_MODEL(SettingsToolTipViewModel);
    SettingsToolTipViewModel() : TooltipViewModel(TooltipType::AutoPlanningSetting) {}
};

struct SettingsTooltipInfos {
    REFLECTED(SettingsTooltipInfos);

    CounterSettingType SettingType{};
    std::string Title, Description;
    AssetReference<Sprite> Icon;
};

/// The tooltip of each kind of counter.
class SettingsTooltipViewModelFactory final : public Behaviour {
    REFLECTED(SettingsTooltipViewModelFactory, Behaviour);

public:
    /// None, and an error in the log, for a kind that the table lacks.
    Ptr<SettingsToolTipViewModel> Create(CounterSettingType type) const;

private:
    std::vector<SettingsTooltipInfos> _infos;
};

namespace MinMaxSettingsViewModelFactory {
/// While it is not interactable, neither button may be pressed.
MinMaxSettingsViewModel Create(MinMaxSettingModel& counter, bool interactable, Action onNonInteractable,
                               Ptr<TooltipViewModel> tooltip);
}  // namespace MinMaxSettingsViewModelFactory

struct FlightTypeViewModel final : ViewModel, ILabel, IToggle, ISelectable {
    VIEW_MODEL(FlightTypeViewModel);
};

namespace FlightTypeViewModelFactory {
FlightTypeViewModel Create(FlightTypeModel& box, bool selectable);
}  // namespace FlightTypeViewModelFactory

struct AutoPlanningAirlineToggleViewModel final : ViewModel, ISprite, IToggle {
    VIEW_MODEL(AutoPlanningAirlineToggleViewModel);
};

namespace AutoPlanningAirlineToggleViewModelFactory {
AutoPlanningAirlineToggleViewModel Create(AutoPlanningAirlineToggleModel& toggle);
}  // namespace AutoPlanningAirlineToggleViewModelFactory

/// The mark of the earliest time that auto-planning may use.
struct BufferTimeViewModel final : ViewModel, IRectPosition, IColor {
    VIEW_MODEL(BufferTimeViewModel);
};

class BufferTimeViewModelFactory final : public Behaviour {
    REFLECTED(BufferTimeViewModelFactory, Behaviour);

public:
    BufferTimeViewModel Create(DateTime time) const;
    const Ref<RampSlotHelper>& RampSlot() const { return _rampSlot; }

private:
    Ref<RampSlotHelper> _rampSlot;
    Color _color;
};

/// The three counters, operable while some chosen ramp takes part.
class MinMaxSettingsBinder final : public Behaviour {
    REFLECTED(MinMaxSettingsBinder, Behaviour);

public:
    static constexpr int MinimumRampToBeInteractable = 1;

    void Bind(ModelHolder& holder, MinMaxSettingModel& counter, bool interactable);
    void DisplayLimitReachedMicroMessage() const;
    void DisplaySelectRampMicroMessage() const;

private:
    void OnStart() override;

    Ref<ModelHolder> _flightsOffset, _rampsOffset, _concurrentFlights;
    Ref<SettingsTooltipViewModelFactory> _tooltips;
    std::string _selectRampKey, _limitReachedKey;
    AssetReference<Sprite> _selectRampIcon, _limitReachedIcon;
};

class FlightTypesBinder final : public Behaviour {
    REFLECTED(FlightTypesBinder, Behaviour);

public:
    static void Bind(ModelHolder& holder, FlightTypeModel& box);

private:
    void OnStart() override;

    Ref<ModelHolder> _regular, _charter;
};

/// Says why a locked box of a kind of contract cannot change.
class FlightTypeCheckboxMicroMessage final : public Behaviour, public IPointerClickHandler {
    REFLECTED(FlightTypeCheckboxMicroMessage, Behaviour);

public:
    void OnPointerClick(PointerEvent& event) override;

private:
    ContractType _type{};
    AssetReference<Sprite> _icon;
    std::string _cannotUnselectKey, _cannotSelectKey;
};

/// One toggle for each airline of the contracts.
class AutoPlanningAirlineTogglesInstantiator final : public Behaviour {
    REFLECTED(AutoPlanningAirlineTogglesInstantiator, Behaviour);

    void OnStart() override;

    Ref<SceneObject> _container;
    Ref<ModelHolder> _template;
    std::vector<Ptr<AutoPlanningAirlineToggleModel>> _models;
};

// ---- The final preview's panel and the header.

VIEW_MODEL_INTERFACE(IFlightPlacedAmount, std::string, FlightPlacedAmount);
VIEW_MODEL_INTERFACE(ISlotRemainingAmount, std::string, SlotRemainingAmount);
VIEW_MODEL_INTERFACE(IHasFreeTokenAutoPlanning, bool, HasFreeTokenAutoPlanning);
VIEW_MODEL_INTERFACE(ICostLabel, std::string, CostLabel);
VIEW_MODEL_INTERFACE(IBadgeLabel, std::string, BadgeLabel);

struct AutoPlanningResultPreview final : ViewModel,
                                         IPrimaryAction,
                                         IFlightPlacedAmount,
                                         ISlotRemainingAmount,
                                         IHasFreeTokenAutoPlanning,
                                         ICostLabel,
                                         IBadgeLabel,
                                         ISprite,
                                         IInteractable,
                                         IActionOnNonInteractable {
    VIEW_MODEL(AutoPlanningResultPreview);
};

class AutoPlanningPreviewResultBinder final : public Behaviour {
    REFLECTED(AutoPlanningPreviewResultBinder, Behaviour);

    void OnStart() override;
    void RefreshData(bool funnelInProgress);

    Ref<UIParticleHolder> _signedContractsParticle;
    std::string _noContractPlacedKey;
    AssetReference<Sprite> _noContractPlacedIcon;
};

struct AutoPlanningHeaderViewModel final : ViewModel, IRunwaySaturationVisible, ISlotTimeColors {
    VIEW_MODEL(AutoPlanningHeaderViewModel);
};

/// The runway's saturation on the editable preview only.
class AutoPlanningHeaderTimelineBinder final : public Behaviour {
    REFLECTED(AutoPlanningHeaderTimelineBinder, Behaviour);

    void OnStart() override;
};

/// For each step of the day, how many ramps land or take off, counting the free slots as flights.
class AutoPlanningRunwaySaturationBinder final : public Behaviour {
    REFLECTED(AutoPlanningRunwaySaturationBinder, Behaviour);

public:
    static constexpr int MinutesInHour = 60;
    /// Halves away from zero, then down to the step.
    static int GetRoundedTime(double minutes, int stepInMinutes);
    /// The count of ramps that have a movement at each time, from the planned flights of the day and the slots.
    static std::vector<RunwaySaturationModel> Count(const std::map<std::string, std::set<int>>& flights,
                                                    const std::map<std::string, std::set<int>>& slots);

private:
    void OnEnable() override;
    void UpdateFlightsByInterval();
    void UpdateSlotsByInterval(const std::vector<AvailableSlotModel>& slots);
    void Refresh(const std::vector<AvailableSlotModel>& slots);
    int StepInMinutes() const;

    Ref<HeaderRunwaySaturationAdapter> _adapter;
    std::map<std::string, std::set<int>> _takenFlightIntervals, _takenSlotIntervals;
    Subject<> _intervalsUpdated;
};

/// Shows its object while the final preview shows and places nothing; outside auto-planning, never.
class ShowNotificationBadgeWhenNoContractPlaced final : public Behaviour {
    REFLECTED(ShowNotificationBadgeWhenNoContractPlaced, Behaviour);

    void OnStart() override;

    Ref<SceneObject> _badge;
    Ref<ScreenElement> _screenElement;
};

// ---- Small appliers of the screen.

class ToggleSelectableApplier final : public SelectorApplier<bool, Toggle> {
    REFLECTED(ToggleSelectableApplier, SelectorApplier);

    void ApplyDataOnView(const bool& value) override;
};

/// A tap on the toggle runs the model's action; the toggle then shows what the model says.
class ToggleActionApplier final : public SelectorApplier<Action, Toggle> {
    REFLECTED(ToggleActionApplier, SelectorApplier);

    void ApplyDataOnView(const Action& value) override;

    Subscription _listener;
};

}  // namespace paxhaven
