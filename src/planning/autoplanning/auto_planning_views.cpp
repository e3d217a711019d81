/*
 * Turns the state of the auto-planning screen into what its widgets show, and the player's clicks
 * into calls on the models. Binders subscribe to the preview holder, the final holder and the
 * planning flights, all reached through the one AutoPlanningBinder. On a change they read the
 * current state again, let a factory build a fresh view model and pass it to a ModelHolder or an
 * adapter. Clicks change only models, and the widgets follow from the next view model. While the
 * final holder's Ready is false the rows show the choice being made; once it is true they show the
 * result to confirm.
 */
#include "planning/autoplanning/auto_planning_views.h"

#include "airlines/contracts/contract_info.h"
#include "airport/buildables/airside/ramp.h"
#include "app/config/aircraft/aircraft_type_info.h"
#include "app/config/airlines/airline.h"
#include "app/config/settings/planning_settings.h"
#include "app/content/game_data_initializer.h"
#include "economy/wallet/consumable.h"
#include "economy/wallet/consumable_manager.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "engine/art/sprite.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/collection_streams.h"
#include "foundation/reactive/models/model_holder.h"
#include "planning/autoplanning/auto_planning_screen.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/timeline/ramp_slot_helper.h"
#include "planning/screen/timeline/runway_saturation.h"
#include "progression/tutorial/funnel_manager.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_pavements.h"
#include "ui/feedback/messages/micro_message_ui.h"
#include "ui/framework/binding/selector.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/assets/sprite_loader.h"
#include "ui/simviews/ui_particle_holder.h"

namespace paxhaven {

REFLECT(AutoPlanningRampViewModelFactory, _availableKey, _noMatchingContractsKey, _noMatchingFilteredContractsKey,
        _fullKey, _closedKey);
REFLECT(AutoPlanningRampAdapter, _previewRow, _finalRow);
REFLECT(InteractableRampView);
REFLECT(AutoPlanningRampBinder, _adapter);
REFLECT(AutoPlanningFlightAdapter, _flight, _freeSlot);
REFLECT(AutoPlanningFlightBinder, _adapter);
REFLECT(SettingsTooltipInfos, SettingType, Title, Description, Icon);
REFLECT(SettingsTooltipViewModelFactory, _infos);
REFLECT(BufferTimeViewModelFactory, _rampSlot, _color);
REFLECT(MinMaxSettingsBinder, _flightsOffset, _rampsOffset, _concurrentFlights, _tooltips, _selectRampKey,
        _selectRampIcon, _limitReachedKey, _limitReachedIcon);
REFLECT(FlightTypesBinder, _regular, _charter);
REFLECT(FlightTypeCheckboxMicroMessage, _type, _icon, _cannotUnselectKey, _cannotSelectKey);
REFLECT(AutoPlanningAirlineTogglesInstantiator, _container, _template);
REFLECT(AutoPlanningPreviewResultBinder, _signedContractsParticle, _noContractPlacedKey, _noContractPlacedIcon);
REFLECT(AutoPlanningHeaderTimelineBinder);
REFLECT(AutoPlanningRunwaySaturationBinder, _adapter);
REFLECT(ShowNotificationBadgeWhenNoContractPlaced, _badge, _screenElement);
REFLECT(ToggleSelectableApplier);
REFLECT(ToggleActionApplier);

SELECTOR(BoolSelector, IRampToggle, Selectable);
SELECTOR(BoolSelector, IRampToggle, Selected);
SELECTOR(BoolSelector, IRampToggle, Available);
SELECTOR(EngineActionSelector, IRampToggle, ToggleAction);
SELECTOR(BoolSelector, IRampErrorMessage, HasErrorMessage);
SELECTOR(BoolSelector, IRampErrorMessage, HasRedirectionButton);
SELECTOR(StringSelector, IRampErrorMessage, ErrorMessage);
SELECTOR(StringSelector, IAssignCounter, Value);
SELECTOR(EngineActionSelector, IAssignCounter, AddAction);
SELECTOR(EngineActionSelector, IAssignCounter, RemoveAction);
SELECTOR(BoolSelector, IAssignCounter, MinusButtonInteractable);
SELECTOR(BoolSelector, IAssignCounter, PlusButtonInteractable);
SELECTOR(StringSelector, IFlightPlacedAmount, FlightPlacedAmount);
SELECTOR(StringSelector, ISlotRemainingAmount, SlotRemainingAmount);
SELECTOR(BoolSelector, IHasFreeTokenAutoPlanning, HasFreeTokenAutoPlanning);
SELECTOR(StringSelector, ICostLabel, CostLabel);
SELECTOR(StringSelector, IBadgeLabel, BadgeLabel);

namespace {

// Dereferences the instance without a test, so a caller must run while the binder exists. Code
// that may run later or without it, such as the delayed saturation refresh and the badge, tests
// Instance() first.
AutoPlanningBinder& Root() {
    return *AutoPlanningBinder::Instance();
}

// Without a FunnelManager this still emits one false. An empty stream would keep CombineLatest in
// AutoPlanningPreviewResultBinder from ever firing, and the result would not be drawn.
Observable<bool> FunnelInProgress() {
    return FunnelManager::Instance() ? FunnelManager::Instance()->AFunnelIsInProgress().AsObservable()
                                     : Observable<bool>::Return(false);
}

// Cut to midnight, because callers compare it for equality with the Date() of slots and flights.
DateTime ShownDay() {
    return Root().SelectedDay().Date();
}

const AutoPlanningConfig& Config() {
    return *GameDataInitializer::Instance()->GetAutoPlanningConfig();
}

// Keeps the badge to three characters: 99 gives "99", 100 gives "99+".
std::string TokensText(std::int64_t tokens) {
    return tokens < 100 ? std::to_string(tokens) : "99+";
}

}  // namespace

// The one flag `folded` tells the two phases apart: the caller passes true while ramps are being
// chosen and false for the final preview. Labels, tick and buttons are all derived from it and the
// ramp's state.
AutoPlanningRampViewModel AutoPlanningRampViewModelFactory::GetViewModelAutoPlanning(const RampModel& ramp,
                                                                                     AutoPlanningRampState state,
                                                                                     bool selected, bool folded,
                                                                                     Action toggle) const {
    const bool ready = !folded;
    AutoPlanningRampViewModel row;
    row.Uid = ramp.RampUid;
    // A folded row has room for the bare ramp name only; the full label puts it in a translated
    // text where the terminal is always "1".
    row.Name = folded ? ramp.Name
                      : LocalizedString::FromKey("Menus/Planning/Terminal")
                            .Replace("#TERMINAL", "1")
                            .Replace("#RAMP", ramp.Name)
                            .ToString();
    row.BoardingDeskAmount = std::to_string(ramp.BoardDeskAmount);
    row.RampType = HaulTypeExtensions::ToLocalizedShortString(ramp.Haul);
    row.HaulTypeIcon = HaulTypeExtensions::GetRampIcon(ramp.Haul);
    using enum AutoPlanningRampState;
    const std::string* key = nullptr;
    // Available has a key too, so a ramp that can take part may still carry a message. A key left
    // empty in the configuration leaves ErrorMessage empty.
    switch (state) {
        case Available: key = &_availableKey; break;
        case InvalidNoMatchingContracts: key = &_noMatchingContractsKey; break;
        case InvalidNoMatchingFilteredContracts: key = &_noMatchingFilteredContractsKey; break;
        case Full: key = &_fullKey; break;
        case Closed: key = &_closedKey; break;
    }
    if (key && !key->empty()) row.ErrorMessage = Translations::Translate(*key);
    // Trimmed first, so that a translation made only of blanks counts as no message.
    row.HasErrorMessage = !Trim(row.ErrorMessage).empty();
    row.IsFolded = folded;
    row.HasRedirectionButton = state != Full && state != Closed && !ready;
    // Unlike Selected below, this also needs the choosing phase: in the final preview a chosen
    // ramp keeps its tick but can no longer be changed.
    row.Selectable = state == Available && !ready;
    row.Selected = state == Available && selected;
    row.Available = state == Available;
    row.ToggleAction = std::move(toggle);
    return row;
}

// Builds every row anew from the models and keeps nothing from the rows before, so a ramp that has
// gone or changed state needs no handling of its own.
void AutoPlanningRampAdapter::RefreshFromModels(const RampModelList& ramps, const RampModelList& selected,
                                                const std::map<std::string, AutoPlanningRampState>& states,
                                                bool finalPreview) {
    const AutoPlanningRampViewModelFactory& factory = *GetComponent<AutoPlanningRampViewModelFactory>();
    std::vector<ViewTypeItem> rows;
    for (const Ptr<RampModel>& ramp : ramps) {
        const auto found = states.find(ramp->RampUid);
        // A ramp with no entry in the status map is shown as available.
        const AutoPlanningRampState state = found == states.end() ? AutoPlanningRampState::Available : found->second;
        // Matched by RampUid and not by pointer, so two model objects for the same ramp still
        // count as the same selection.
        const bool isSelected =
            std::ranges::any_of(selected, [&](const Ptr<RampModel>& other) { return other->RampUid == ramp->RampUid; });
        Action toggle;
        // Left empty in the final preview. ToggleActionApplier tests the action before it calls
        // it, so a click there does nothing.
        if (!finalPreview) toggle = [ramp] { SelectRamp(ramp); };
        rows.emplace_back(factory.GetViewModelAutoPlanning(*ramp, state, isSelected, !finalPreview, toggle));
    }
    ReplaceImmediate(std::move(rows));
    // Must follow the replacement, so that listeners find the new rows in place.
    _viewHoldersUpdated.Trigger();
}

// Changes the selection in the preview holder only. The row's tick is drawn from that selection at
// the next RefreshFromModels.
void AutoPlanningRampAdapter::SelectRamp(const Ptr<RampModel>& ramp) {
    Root().PreviewModelHolder().ToggleRampSelection(ramp);
}

void InteractableRampView::OnCreate() {
    _toggle = GetComponent<Toggle>();
}

// Needs _toggle from OnCreate. Models that are not an IRampToggle are passed over and leave the
// toggle as it was.
void InteractableRampView::OnEnable() {
    ModelHolder::Above(this)
        .ModelObservable()
        .Subscribe([this](const AnyModel& model) {
            if (const auto row = model.As<IRampToggle>()) SetToggleInteractable(row->Selectable);
        })
        .AddToOnDisable(this);
}

// Outside a tutorial the value is applied at once. During one the toggle keeps its present state
// and the value is put off until the first false from the funnel; Take(1) then ends that wait, so
// a later tutorial does not apply an old value again.
void InteractableRampView::SetToggleInteractable(bool interactable) {
    if (!FunnelManager::IsInProgress()) return _toggle->SetInteractable(interactable);
    // Each waits on its own, so that the last one given holds once the tutorial is over. They end with the row, not
    // when it is disabled.
    FunnelManager::Instance()
        ->AFunnelIsInProgress()
        .Where([](bool inProgress) { return !inProgress; })
        .Take(1)
        .Subscribe([toggle = _toggle, interactable](bool) { toggle->SetInteractable(interactable); })
        .AddTo(this);
}

// Three sources can call for new rows: the ramps themselves, the player's choices and the switch
// to the final result. They carry no data worth passing on, so they are merged as bare signals and
// throttled, and a burst of them leads to one rebuild.
void AutoPlanningRampBinder::OnEnable() {
    AutoPlanningBinder& root = Root();
    Merge(PlanningBinder::Models().Ramps().RampUpdated(), root.PreviewModelHolder().AnyChangeForPreview(),
          root.FinalModelHolder().Ready().AsUnit())
        .ThrottleFrame(0)
        .Subscribe([this] {
            // Everything is read when the throttled signal arrives, not when it was raised, so the
            // rows show the state after the last change of the burst.
            AutoPlanningBinder& binder = Root();
            _adapter->RefreshFromModels(
                PlanningBinder::Models().Ramps().RampModels(), binder.PreviewModelHolder().RampsSelected().ToList(),
                binder.PreviewModelHolder().RampStatus(), binder.FinalModelHolder().Ready().Value());
        })
        .AddToOnDisable(this);
}

// Puts flights already planned, flights waiting to be placed and free slots into one list and
// swaps it in as a whole. `folded` is copied to both kinds of flight cards so that they match
// their row; slots have no such form.
void AutoPlanningFlightAdapter::Refresh(const std::vector<FlightModel>& flights, DateTime shownDay,
                                        const std::vector<AvailableSlotModel>& slots,
                                        const std::vector<FlightModel>& toPlace, bool folded) {
    const FlightViewModelFactory& factory = *GetComponentInParent<FlightViewModelFactory>();
    std::vector<ViewTypeItem> blocks;
    for (const FlightModel& flight : flights) {
        FlightViewModel card = factory.GetViewModelOnRamp(flight, shownDay, false);
        card.IsFolded = folded;
        blocks.emplace_back(std::move(card));
    }
    for (const FlightModel& flight : toPlace) {
        FlightViewModel card = factory.GetViewModelAutoPlanningFinal(flight, shownDay);
        card.IsFolded = folded;
        blocks.emplace_back(std::move(card));
    }
    for (const AvailableSlotModel& slot : slots) blocks.emplace_back(factory.GetAvailableSlotViewModel(slot));
    ReplaceImmediate(std::move(blocks));
}

// With overlapping allowed, a flight landing Monday 23:30 and leaving Tuesday 00:30 shows on both
// days. One that lands Monday and leaves Wednesday does not show on Tuesday, as neither of its
// times falls on that day.
bool AutoPlanningFlightBinder::CanDisplayFlightWithTime(const FlightModel& flight, DateTime shownDay) {
    const DateTime day = shownDay.Date();
    if (!PlanningBinder::Config().AllowFlightDayOverlapping()) return flight.IsLandingAndTakingOffWithinSameDay(day);
    return flight.LandingTime.Date() == day || flight.TakeOffTime.Date() == day;
}

void AutoPlanningFlightBinder::OnEnable() {
    AutoPlanningBinder& root = Root();
    const auto row = GetModelObservableNotNull<AutoPlanningRampViewModel>(this)
                         .Where([this](const Ptr<AutoPlanningRampViewModel>& model) {
                             // RefreshFromModels sends each row a new model on every rebuild. Only
                             // another ramp or another fold state lets it through here, or every
                             // tick would redraw the flights of all rows. The filter also stores
                             // _uid and _folded, which Refresh depends on, so it must run before
                             // the throttled redraw.
                             const bool changed = model->Uid != _uid || model->IsFolded != _folded;
                             _uid = model->Uid;
                             _folded = model->IsFolded;
                             return changed;
                         })
                         .AsUnit();
    // A ticked ramp moves flights and slots in one burst: the row is drawn again once a frame has passed quietly.
    Merge(row, PlanningBinder::Models().Flights().FlightUpdated(),
          ObserveCollectionChanges(root.PreviewModelHolder().AvailableSlots()).AsUnit(),
          root.FinalModelHolder().Ready().AsUnit())
        .ThrottleFrame(1, FramePhase::EndOfFrame)
        .Subscribe([this] { Refresh(); })
        .AddToOnDisable(this);
}

// The ramp's planned flights are shown in both phases. The slots come from the preview holder
// while choosing and from the final holder once it is ready, and only then are there flights to
// place.
void AutoPlanningFlightBinder::Refresh() {
    // Flight and slot signals can arrive before the row has received its first model; there is no
    // ramp to draw for yet.
    if (_uid.empty()) return;
    AutoPlanningBinder& root = Root();
    const DateTime day = ShownDay();
    std::vector<FlightModel> flights;
    std::ranges::copy_if(PlanningBinder::Models().Flights().FlightsByRamp(_uid), std::back_inserter(flights),
                         [&](const FlightModel& flight) { return CanDisplayFlightWithTime(flight, day); });
    std::vector<AvailableSlotModel> slots;
    std::vector<FlightModel> toPlace;
    const AutoPlanningFinalModelHolder& final = root.FinalModelHolder();
    if (final.Ready().Value()) {
        std::ranges::copy_if(final.AvailableSlots(), std::back_inserter(slots),
                             [&](const AvailableSlotModel& slot) { return slot.RampUid == _uid; });
        const auto placed = final.FlightsByRampUIDToBePlaced().find(_uid);
        // A ramp that received no flight may have no entry in the map, which is why it is looked
        // up and tested rather than indexed.
        if (placed != final.FlightsByRampUIDToBePlaced().end()) {
            std::ranges::copy_if(placed->second, std::back_inserter(toPlace),
                                 [&](const FlightModel& flight) { return CanDisplayFlightWithTime(flight, day); });
        }
    } else {
        std::ranges::copy_if(root.PreviewModelHolder().AvailableSlots(), std::back_inserter(slots),
                             [&](const AvailableSlotModel& slot) { return slot.RampUid == _uid; });
    }
    _adapter->Refresh(flights, day, slots, toPlace, _folded);
}

// A type missing from _infos is logged and gives null. Bind passes that null on as the counter's
// tooltip, and the counter itself is still shown.
Ptr<SettingsToolTipViewModel> SettingsTooltipViewModelFactory::Create(CounterSettingType type) const {
    const auto info = std::ranges::find(_infos, type, &SettingsTooltipInfos::SettingType);
    if (info == _infos.end()) {
        Logs::AutoPlanning.Error().Write("No Settings tooltip info found for type {0}", ToString(type));
        return nullptr;
    }
    auto tooltip = Make<SettingsToolTipViewModel>();
    tooltip->Title = LocalizedString::FromKey(info->Title);
    tooltip->Description = LocalizedString::FromKey(info->Description);
    tooltip->Image = SpriteLoader::LoadSingle(info->Icon);
    return tooltip;
}

// The two actions hold the counter by reference, so it must outlive the view model. They change
// the counter alone; the new number appears because MinMaxSettingsBinder binds again when the
// value changes.
MinMaxSettingsViewModel MinMaxSettingsViewModelFactory::Create(MinMaxSettingModel& counter, bool interactable,
                                                               Action onNonInteractable,
                                                               Ptr<TooltipViewModel> tooltip) {
    MinMaxSettingsViewModel model;
    const bool minutes = counter.Type != CounterSettingType::ConcurrentFlights;
    // The interval and the ramp offset are minutes, so 15 reads "15 min"; concurrent flights are a
    // plain count.
    model.Value = fmt::format("{} {}", counter.Value(), minutes ? "min" : "");
    model.AddAction = [&counter] { counter.IncreaseValue(); };
    model.RemoveAction = [&counter] { counter.DecreaseValue(); };
    // Each button stops at its own bound. With a least value of 5 and a greatest of 30, a counter
    // at 5 can only go up, and one at 30 only down.
    model.MinusButtonInteractable = interactable && counter.Value() > counter.MinValue;
    model.PlusButtonInteractable = interactable && counter.Value() < counter.MaxValue;
    model.ActionOnNonInteractable = std::move(onNonInteractable);
    model.Tooltip = std::move(tooltip);
    return model;
}

// `selectable` greys the box but does not touch its tick: a box can be ticked and locked at once.
// The action keeps a reference to the box, which must outlive the view model.
FlightTypeViewModel FlightTypeViewModelFactory::Create(FlightTypeModel& box, bool selectable) {
    FlightTypeViewModel model;
    model.Label = ContractInfo::ContractTypeToString(box.Type);
    model.Selectable = selectable;
    model.Selected = box.Selected().Value();
    model.ToggleAction = [&box] { box.ToggleSelected(); };
    return model;
}

// The action refers to the toggle model without owning it. AutoPlanningAirlineTogglesInstantiator
// keeps those models in _models for this reason.
AutoPlanningAirlineToggleViewModel AutoPlanningAirlineToggleViewModelFactory::Create(
    AutoPlanningAirlineToggleModel& toggle) {
    AutoPlanningAirlineToggleViewModel model;
    model.Sprite = toggle.Airline->GetLogoSmall();
    model.Selected = toggle.Selected().Value();
    model.ToggleAction = [&toggle] { toggle.ToggleSelected(); };
    return model;
}

// Only the time of day decides the position; the date is dropped. Midnight at the end of a day is
// 00:00 of the next and so is placed at the start of the ramp.
BufferTimeViewModel BufferTimeViewModelFactory::Create(DateTime time) const {
    BufferTimeViewModel mark;
    mark.HasPosition = true;
    mark.Position = _rampSlot->GetLocalPositionInsideRamp(time.TimeOfDay());
    mark.Color = _color;
    return mark;
}

// Each counter is bound again when its own value changes or when the number of available ramps
// does. StartWith counts the ramps at once, without waiting for a first status update, and
// DistinctUntilChanged drops updates that leave the count as it was.
void MinMaxSettingsBinder::OnStart() {
    AutoPlanningPreviewModelHolder& preview = Root().PreviewModelHolder();
    const auto available =
        preview.RampStatusUpdated()
            .StartWith(Unit{})
            .Select([&preview] {
                // Counts entries of the status map, so a ramp without an entry does not count
                // here, though its row is drawn as available.
                return static_cast<int>(std::ranges::count_if(preview.RampStatus(), [](const auto& entry) {
                    return entry.second == AutoPlanningRampState::Available;
                }));
            })
            .DistinctUntilChanged();
    for (const auto& [holder, counter] : {std::pair(_flightsOffset, preview.Setting.FlightIntervalInMinute),
                                          std::pair(_rampsOffset, preview.Setting.RampOffsetInMinute),
                                          std::pair(_concurrentFlights, preview.Setting.ConcurrentFlightsInInterval)}) {
        CombineLatest(counter->ReactiveValue(), available)
            .Subscribe([this, holder, counter](int, int ramps) {
                Bind(*holder, *counter, ramps >= MinimumRampToBeInteractable);
            })
            .AddTo(this);
    }
}

// Picks the explanation for a click on a disabled button. With enough ramps, a button can only be
// disabled because the counter is at a bound, so the limit message fits; with too few, both
// buttons are disabled and the player is asked to select a ramp.
void MinMaxSettingsBinder::Bind(ModelHolder& holder, MinMaxSettingModel& counter, bool interactable) {
    Action onNonInteractable = interactable ? Action([this] { DisplayLimitReachedMicroMessage(); })
                                            : Action([this] { DisplaySelectRampMicroMessage(); });
    holder.SetModel(MinMaxSettingsViewModelFactory::Create(counter, interactable, std::move(onNonInteractable),
                                                           _tooltips->Create(counter.Type)));
}

void MinMaxSettingsBinder::DisplayLimitReachedMicroMessage() const {
    MicroMessageUI::Instance()->DisplayMessage(Translations::Translate(_limitReachedKey), _limitReachedIcon, false);
}

void MinMaxSettingsBinder::DisplaySelectRampMicroMessage() const {
    MicroMessageUI::Instance()->DisplayMessage(Translations::Translate(_selectRampKey), _selectRampIcon, false);
}

void FlightTypesBinder::OnStart() {
    AutoPlanningSettings& settings = Root().PreviewModelHolder().Setting;
    for (const auto& [holder, box] :
         {std::pair(_regular, settings.PlanRegular), std::pair(_charter, settings.PlanCharter)}) {
        // A change of tick and a change of lock are treated alike: Bind reads both from the box
        // again, so it does not matter which came first.
        Merge(box->Selected().AsUnit(), box->Selectable().AsUnit())
            .Subscribe([holder, box] { Bind(*holder, *box); })
            .AddTo(this);
    }
}

void FlightTypesBinder::Bind(ModelHolder& holder, FlightTypeModel& box) {
    holder.SetModel(FlightTypeViewModelFactory::Create(box, box.Selectable().Value()));
}

// Answers only clicks on a locked box; an unlocked one is handled by the Toggle itself. A ticked
// box explains why it can't be cleared, an empty one why it can't be ticked, and only that second
// text names the flight type.
void FlightTypeCheckboxMicroMessage::OnPointerClick(PointerEvent&) {
    const Ref<Toggle> box = GetComponent<Toggle>();
    if (!box || box->Interactable()) return;
    LocalizedString text = LocalizedString::FromKey(box->IsOn() ? _cannotUnselectKey : _cannotSelectKey);
    if (!box->IsOn()) text = text.Replace("#TYPE", ToString(_type));
    MicroMessageUI::Instance()->DisplayMessage(text.ToString(), _icon, false);
}

// Makes one toggle per airline from the template. The toggle model starts from the preview's
// selection, and from then on changes flow one way: click, toggle model, preview holder, new view
// model.
void AutoPlanningAirlineTogglesInstantiator::OnStart() {
    AutoPlanningPreviewModelHolder& preview = Root().PreviewModelHolder();
    // Walks over a copy of the children, because destroying them may change the container's own
    // list.
    for (SceneObject* child : std::vector(_container->Children())) Destroy(child);
    for (const Ref<Airline>& airline : preview.Airlines()) {
        auto model = Make<AutoPlanningAirlineToggleModel>(airline, preview.AirlinesSelected().Contains(airline));
        _models.push_back(model);
        const Ref<ModelHolder> toggle = Instantiate(_template, _container);
        toggle->GetSceneObject().SetActive(true);
        // Holds the model by its shared pointer, so the reference inside the view model's action
        // stays valid as long as this is in use.
        const auto show = [toggle, model] {
            toggle->SetModel(AutoPlanningAirlineToggleViewModelFactory::Create(*model));
        };
        // Draws the starting state by hand, since the subscription below skips the first value.
        // Without that skip the preview would be told of a selection it already has.
        show();
        model->Selected()
            .SkipFirst()
            .DistinctUntilChanged()
            .Subscribe([&preview, model, show](bool selected) {
                // The preview holder is updated before the toggle is redrawn.
                preview.UpdateAirlineSelected(model->Airline, selected);
                show();
            })
            .AddTo(this);
        // Like the counters, they wait for a ramp that takes part.
        preview.RampStatusUpdated()
            .StartWith(Unit{})
            .Subscribe([&preview, toggle] {
                // The answer is the same for all airlines: one available ramp unlocks every
                // toggle, and none locks them all.
                const bool available = std::ranges::any_of(preview.RampStatus(), [](const auto& entry) {
                    return entry.second == AutoPlanningRampState::Available;
                });
                toggle->GetComponent<Toggle>()->SetInteractable(available);
            })
            .AddTo(this);
    }
}

// Fills the result panel once the final result is ready, and again when a tutorial starts or ends,
// as that changes whether the player may confirm.
void AutoPlanningPreviewResultBinder::OnStart() {
    CombineLatest(Root().FinalModelHolder().Ready().Where([](bool ready) { return ready; }), FunnelInProgress())
        .Subscribe([this](bool, bool funnel) { RefreshData(funnel); })
        .AddTo(this);
}

void AutoPlanningPreviewResultBinder::RefreshData(bool funnelInProgress) {
    AutoPlanningFinalModelHolder& final = Root().FinalModelHolder();
    // CombineLatest keeps the last true of Ready, so a tutorial change can lead here after the
    // result has been dropped.
    if (!final.FinalInfos()) return;
    const AutoPlanningFinalInfos& infos = *final.FinalInfos();
    AutoPlanningResultPreview model;
    model.FlightPlacedAmount = std::to_string(infos.TotalFlightPlaced);
    model.SlotRemainingAmount = std::to_string(infos.RemainingSlots);
    model.HasFreeTokenAutoPlanning = infos.FreeTokenAmount > 0;
    const Ref<CurrencyInfo> currency = CurrencyManager::GetInfo(Config().GetCurrencyType());
    // One free token is enough to show the translated "free" text. With none, a price of 20 and a
    // sprite index of 3 give "20 <sprite=3 tint=1>"; an unknown currency falls back to sprite 0.
    model.CostLabel = infos.FreeTokenAmount < 1 ? fmt::format("{} <sprite={} tint=1>", infos.Price,
                                                              currency ? currency->SpriteAtlasIndex() : 0)
                                                : Translations::Translate("BaseTranslation/Free");
    // Shows the amount held by ConsumableManager now, while the price above follows the amount
    // stored with the result.
    model.BadgeLabel = TokensText(ConsumableManager::GetAmount(ConsumableType::AutoPlanningToken));
    model.Interactable = infos.TotalFlightPlaced >= 1 && !funnelInProgress;
    model.PrimaryAction = [&final] { final.ConfirmAndApplyAutoPlanningResults(); };
    // The particle, key and icon are copied into the action, so it does not reach back into this
    // binder when it runs.
    model.ActionOnNonInteractable = [particle = _signedContractsParticle, key = _noContractPlacedKey,
                                     icon = _noContractPlacedIcon] {
        particle->PlayParticle();
        MicroMessageUI::Instance()->DisplayMessage(Translations::Translate(key), icon, false);
    };
    GetComponent<ModelHolder>()->SetModel(model);
}

// A new header is built at each change of Ready. The runway saturation helps while choosing ramps
// and is hidden once the result is shown.
void AutoPlanningHeaderTimelineBinder::OnStart() {
    Root()
        .FinalModelHolder()
        .Ready()
        .Subscribe([this](bool ready) {
            AutoPlanningHeaderViewModel header;
            header.RunwaySaturationVisible = !ready;
            header.SetSlotTimeColors(SlotTime::ALL);
            GetComponent<ModelHolder>()->SetModel(header);
        })
        .AddTo(this);
}

// Rounds to a whole minute, then down to the step: 07:44 is 464 minutes, and with a step of 15
// this gives 30 * 15 = 450, or 07:30. A step below 1 gives 0, which also avoids dividing by zero.
int AutoPlanningRunwaySaturationBinder::GetRoundedTime(double minutes, int stepInMinutes) {
    const int rounded = Numbers::ReallyRoundToInt(static_cast<float>(minutes));
    return stepInMinutes < 1 ? 0 : stepInMinutes * (rounded / stepInMinutes);
}

// Counts ramps per time, not landings and take-offs. If ramp A has flights at 450 and 480 and
// slots at 480 and 510, and ramp B a slot at 480, the result is 450: 1, 480: 2, 510: 1. Results
// come in order of time, and a time without a ramp is left out.
std::vector<RunwaySaturationModel> AutoPlanningRunwaySaturationBinder::Count(
    const std::map<std::string, std::set<int>>& flights, const std::map<std::string, std::set<int>>& slots) {
    std::map<int, int> ramps;
    std::set<std::string> uids;
    for (const auto& [uid, times] : flights) uids.insert(uid);
    for (const auto& [uid, times] : slots) uids.insert(uid);
    for (const std::string& uid : uids) {
        // The set joins a ramp's flight and slot times, so a time found in both raises the count
        // once.
        std::set<int> times;
        if (const auto found = flights.find(uid); found != flights.end())
            times.insert(found->second.begin(), found->second.end());
        if (const auto found = slots.find(uid); found != slots.end())
            times.insert(found->second.begin(), found->second.end());
        for (const int time : times) ++ramps[time];
    }
    std::vector<RunwaySaturationModel> models;
    for (const auto& [time, count] : ramps) models.push_back({TimeSpan::FromMinutes(time), count});
    return models;
}

// Four steps per hour give 15 minutes. Zero steps give 0, which the callers take as having no
// grid: all times then fall together at 0.
int AutoPlanningRunwaySaturationBinder::StepInMinutes() const {
    const int steps = PlanningBinder::Config().AdditionalStepsPerHour();
    return steps == 0 ? 0 : MinutesInHour / steps;
}

// Slot changes and new flight times both end in Refresh with the current slots. The second source
// carries no data, so the list is fetched for it.
void AutoPlanningRunwaySaturationBinder::OnEnable() {
    const ReactiveCollection<AvailableSlotModel>& slots = Root().PreviewModelHolder().AvailableSlots();
    Merge(ObserveCollectionChanges(slots), _intervalsUpdated.AsObservable().Select([&slots] { return slots.ToList(); }))
        .DelayFrame(0, FramePhase::EndOfFrame)
        .Subscribe([this](const std::vector<AvailableSlotModel>& free) { Refresh(free); })
        .AddToOnDisable(this);
    // Must be subscribed after the stream above: StartWith runs UpdateFlightsByInterval at once,
    // and the _intervalsUpdated it triggers would otherwise find no listener and the first flights
    // would not be drawn.
    PlanningBinder::Models()
        .Flights()
        .FlightUpdated()
        .DelayFrame(1)
        .StartWith(Unit{})
        .Subscribe([this] { UpdateFlightsByInterval(); })
        .AddToOnDisable(this);
}

// Collects the times at which each ramp has a landing or take-off on the shown day, then triggers
// a redraw. Refresh reads the stored result, so slot changes need no new pass over the flights.
void AutoPlanningRunwaySaturationBinder::UpdateFlightsByInterval() {
    // Empties the sets but keeps their keys. A ramp left with an empty set adds nothing in Count.
    for (auto& [uid, times] : _takenFlightIntervals) times.clear();
    const DateTime day = ShownDay();
    const int step = StepInMinutes();
    for (const Ref<Ramp>& ramp : GameEngine::BuildableManager().All<Ramp>()) {
        for (const FlightModel& flight : PlanningBinder::Models().Flights().FlightsByRamp(ramp->UID())) {
            if (!flight.IsLandingAndTakingOffWithinSameDay(day)) continue;
            std::set<int>& times = _takenFlightIntervals[ramp->UID()];
            // The step is tested before each call, so the rounding methods never receive a step of
            // 0. Landing and take-off that round to the same time are stored once.
            times.insert(step < 1 ? 0 : flight.GetLandingTimeMinutesRounded(step));
            times.insert(step < 1 ? 0 : flight.GetTakingOffTimeMinutesRounded(step));
        }
    }
    _intervalsUpdated.Trigger();
}

// The counterpart for free slots. A slot belongs to the day on which it starts, and both its ends
// are rounded to the same grid as the flights, or Count could not match the two.
void AutoPlanningRunwaySaturationBinder::UpdateSlotsByInterval(const std::vector<AvailableSlotModel>& slots) {
    for (auto& [uid, times] : _takenSlotIntervals) times.clear();
    const DateTime day = ShownDay();
    const int step = StepInMinutes();
    for (const AvailableSlotModel& slot : slots) {
        if (slot.Start.Date() != day) continue;
        std::set<int>& times = _takenSlotIntervals[slot.RampUid];
        times.insert(GetRoundedTime(slot.Start.TimeOfDay().TotalMinutes(), step));
        times.insert(GetRoundedTime(slot.End.TimeOfDay().TotalMinutes(), step));
    }
}

void AutoPlanningRunwaySaturationBinder::Refresh(const std::vector<AvailableSlotModel>& slots) {
    // The delay of the stream can bring this call after the screen's binder has gone, and ShownDay
    // would then dereference null.
    if (!AutoPlanningBinder::Instance()) return;
    UpdateSlotsByInterval(slots);
    _adapter->Refresh(Count(_takenFlightIntervals, _takenSlotIntervals));
}

// Whether the screen is in the stack is checked once, at the start. If it is not, or there is no
// binder, the badge is hidden and nothing is subscribed.
void ShowNotificationBadgeWhenNoContractPlaced::OnStart() {
    if (!_screenElement->IsInStack().Value() || !AutoPlanningBinder::Instance()) return _badge->SetActive(false);
    const AutoPlanningFinalModelHolder& final = Root().FinalModelHolder();
    final.Ready()
        .Subscribe([this, &final](bool ready) {
            // The result is tested for presence first; the badge shows only for one that exists
            // and placed no flight.
            _badge->SetActive(ready && final.FinalInfos() && final.FinalInfos()->TotalFlightPlaced == 0);
        })
        .AddTo(this);
}

void ToggleSelectableApplier::ApplyDataOnView(const bool& value) {
    View()->SetInteractable(value);
}

// SkipFirst keeps the first value from running the action, so only later changes of the toggle do.
void ToggleActionApplier::ApplyDataOnView(const Action& value) {
    _listener = View()->OnValueChangedAsObservable().SkipFirst().Subscribe([this, value](bool on) {
        // What shows is the model's: the action changes it, and the next model puts the toggle right.
        View()->SetIsOnWithoutNotify(!on);
        if (value) value();
    });
}

}  // namespace paxhaven
