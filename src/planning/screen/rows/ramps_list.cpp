#include "planning/screen/rows/ramps_list.h"

#include "app/config/settings/planning_settings.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/observable.h"
#include "engine/reactive/timers.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/rect_transform.h"
#include "foundation/helpers/input/inputs.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "foundation/logging/logs.h"
#include "planning/autoplanning/auto_planning_views.h"
#include "planning/screen/contracts/toggle_planning_side_panel.h"
#include "planning/screen/drag/draggable_model_handler.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/rows/flights_editing_mode.h"
#include "planning/screen/rows/flights_row.h"
#include "planning/screen/rows/folded_ramps.h"
#include "planning/screen/rows/ramp_view_model.h"
#include "planning/screen/timeline/timeline_model.h"
#include "ui/framework/lists/adapters/typed_adapter.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/lists/holders/view_holder.h"
#include "ui/framework/lists/layouts/layout.h"
#include "ui/framework/lists/recycler_view.h"

namespace paxhaven {

namespace {

// Too soon is a state of its own, so that the row under the card says so as soon as the card is in that stretch.
enum class DraggedFlightState { NoFlight, FlightInPast, FlightTooSoon, FlightInFuture };

std::string UidOf(const Ptr<RampModel>& ramp) {
    return ramp ? ramp->RampUid : "";
}

/// Long enough to be found and read once the card has flown back: a player who lets go and then looks for why it
/// bounced, a few seconds on, still finds it.
constexpr double kRefusalStandsSeconds = 6;

/// Of the row, for the tag of a reason beside a card: its title on one line, its reason on one or two.
constexpr float kReasonWidth = 400;

}  // namespace

REFLECT(RampsAdapter, _ramp, _inactiveRamp);
REFLECT(RampsBinder, _adapter, _timeModelVariable, _timelineModelVariable, _sidePanel, _timeline, _besidePanel);

void RampsAdapter::OnEnable() {
    _folded = PlanningPlayerPrefUtils::GetFoldedRamps();
}

void RampsAdapter::OnDisable() {
    _refused.reset();
    _refusedOverUid.clear();
    if (std::exchange(_dirty, false)) PlanningPlayerPrefUtils::SaveFoldedRamps(_folded);
}

void RampsAdapter::RefreshFromModels(std::vector<Ptr<RampModel>> ramps, TimeModel now, DateTime shownDay,
                                     OptionalFlight dragged, std::string hoveredRampUid, float inSightUntil,
                                     float reasonRoom) {
    _ramps = std::move(ramps);
    _inSightUntil = inSightUntil;
    _reasonRoom = reasonRoom;
    _now = now;
    _shownDay = shownDay;
    _dragged = std::move(dragged);
    _hoveredRampUid = std::move(hoveredRampUid);
    Refresh();
}

void RampsAdapter::ShowRefusal(OptionalFlight flight, std::string rampUid) {
    _refused = std::move(flight);
    _refusedOverUid = _refused ? std::move(rampUid) : "";
    Refresh();
}

void RampsAdapter::Refresh() {
    const RampViewModelFactory& factory = *GetComponent<RampViewModelFactory>();
    std::vector<ViewTypeItem> rows;
    _allRampsHeight = 0;
    for (const Ptr<RampModel>& ramp : _ramps) {
        const std::string& uid = ramp->RampUid;
        _dirty |= _folded.try_emplace(uid, ramp->IsInactive()).second;
        if (!_toggles[uid]) _toggles[uid] = [this, uid] { ToggleRampFoldedStatus(uid); };
        // While nothing is held, the row that refused the last drop says why, where the card was let go.
        if (!_dragged && _refused && uid == _refusedOverUid) {
            rows.emplace_back(factory.GetViewModelOfRefusal(*ramp, _now, _shownDay, *_refused, _folded[uid],
                                                            _toggles[uid], _inSightUntil, _reasonRoom));
        } else {
            rows.emplace_back(factory.GetViewModel(*ramp, _now, _shownDay, _dragged, uid == _hoveredRampUid,
                                                   _folded[uid], _toggles[uid], _inSightUntil, _reasonRoom));
        }
        _allRampsHeight += _folded[uid] ? FoldedRampHeight : UnfoldedRampHeight;
    }
    ReplaceImmediate(std::move(rows));
    _viewHoldersUpdated.Trigger();
}

void RampsAdapter::ToggleRampFoldedStatus(const std::string& uid) {
    _folded[uid] = !_folded[uid];
    _dirty = true;
    Refresh();
}

void RampsAdapter::OnBindViewHolder(ViewHolder& holder, int position) {
    if (position < 0 || position >= Count())
        return Logs::Planning.Error().Write("Unable to initialize funnel info for ramp at position {}", position);
    MultipleViewTypeAdapter::OnBindViewHolder(holder, position);
    UserInterfaceUtils::InitializeFunnelInfoIfNeeded(holder, position, GetItemAt(position).Get<RampViewModel>()->Uid);
}

void RampsBinder::OnEnable() {
    const DraggableModelHandler& drag = PlanningBinder::Models().DragHandler();
    // And at each step that the card moves: another flight may hold the ramp there, and a reason goes beside the card.
    const auto dragged = drag.FlightDragged().DistinctUntilChanged([this](const OptionalFlight& flight) {
        if (!flight) return std::pair(DraggedFlightState::NoFlight, DateTime{});
        if (flight->LandingTime < Now().Value) return std::pair(DraggedFlightState::FlightInPast, flight->LandingTime);
        return std::pair(flight->LandingTime < Now().Value + flight->MinimumDelayPlacementBeforeLanding
                             ? DraggedFlightState::FlightTooSoon
                             : DraggedFlightState::FlightInFuture,
                         flight->LandingTime);
    });
    // A refused drop sends the card back at once: the row it was let go over keeps its reason a moment longer. The
    // drop signals before it lets go of the flight.
    drag.FlightPlacementFailed()
        .Subscribe([this, &drag] {
            const Ptr<RampModel>& ramp = drag.RampUnderCard().Value();
            if (!ramp || !drag.FlightDragged().Value()) return;
            _adapter->ShowRefusal(drag.FlightDragged().Value(), ramp->RampUid);
            _refusalFades = Timer(TimeSpan::FromSeconds(kRefusalStandsSeconds), TimeBase::Unscaled).Subscribe([this] {
                _adapter->ShowRefusal({}, "");
            });
            _refusalFades.Share().AddToOnDisable(this);
        })
        .AddToOnDisable(this);
    drag.FlightDragBegin()
        .Subscribe([this](FlightDraggingSource) {
            _refusalFades = {};
            _adapter->ShowRefusal({}, "");
        })
        .AddToOnDisable(this);
    // Each hour too, for the stretch of the day in which a veiled row gives its reason.
    const auto hourly = ObserveTimeStepChange(*_timeModelVariable, 60).AsUnit();
    const auto shownDay = ObserveTimeline(*_timelineModelVariable)
                              .Select([](const TimelineModel& week) { return week.CurrentDay.Value.Date(); })
                              .DistinctUntilChanged();
    // And as the side panel comes and goes, so that a reason is not written under it.
    const auto panel = Merge(_sidePanel->IsOpen().SkipFirst().AsUnit(), _timeline->SizeChanged());
    // The window is first drawn with a row for every ramp, one built while it was closed too, rather than with the rows
    // it last closed with.
    if (_timeModelVariable->Value() && _timelineModelVariable->Value()) {
        _adapter->RefreshFromModels(PlanningBinder::Models().Ramps().RampModels(), Now(),
                                    _timelineModelVariable->Value()->CurrentDay.Value.Date(),
                                    drag.FlightDragged().Value(), UidOf(drag.RampUnderCard().Value()), InSightUntil(),
                                    ReasonRoom());
    }
    CombineLatest(Merge(PlanningBinder::Models().Ramps().RampUpdated(), hourly.SkipFirst(), panel), shownDay, dragged,
                  drag.RampUnderCard().Select(&UidOf).DistinctUntilChanged())
        .ThrottleFrame(0)
        .Subscribe([this](Unit, DateTime day, const OptionalFlight& flight, const std::string& hovered) {
            _adapter->RefreshFromModels(PlanningBinder::Models().Ramps().RampModels(), Now(), day, flight, hovered,
                                        InSightUntil(), ReasonRoom());
        })
        .AddToOnDisable(this);
}

float RampsBinder::InSightUntil() const {
    if (!_sidePanel->IsOpen().Value()) return 1;
    const Rect timeline = _timeline->WorldRect(), beside = _besidePanel->WorldRect();
    if (timeline.width <= 0) return 1;
    return std::clamp((beside.Max().x - timeline.x) / timeline.width, 0.0F, 1.0F);
}

float RampsBinder::ReasonRoom() const {
    const float day = _timeline->GetRect().width;
    return day > 0 ? std::min(kReasonWidth / day, 1.0F) : 1;
}

std::vector<Ref<FlightsBinder>> RampsBinder::FlightsBinders() const {
    auto binders = _adapter->GetComponentsInChildren<FlightsBinder>();
    std::ranges::stable_sort(binders, {}, [](const Ref<FlightsBinder>& binder) {
        // A row that has left its list item (while it is being recycled) sorts first instead of throwing.
        const Ref<ViewHolder> item = binder->GetComponentInParent<ViewHolder>();
        return item ? item->AdapterPosition() : -1;
    });
    return binders;
}

/// Leaves room under a long list, so that its last ramps can be lifted clear of the band that scrolls it.
class RampPaddingLayoutApplier final : public Behaviour {
    REFLECTED(RampPaddingLayoutApplier, Behaviour);

    void OnStart() override {
        const UIPlanningInfo& config = PlanningBinder::Config();
        if (const Ref<RampsAdapter> ramps = GetComponent<RampsAdapter>()) {
            Follow(ramps->RampViewHoldersUpdated().Select([ramps, &config] {
                return ramps->AllRampsHeight() >= static_cast<float>(config.MaxAllRampsSizeBeforeAutoScroll());
            }));
        } else if (const Ref<AutoPlanningRampAdapter> rows = GetComponent<AutoPlanningRampAdapter>()) {
            // The auto-planning rows do not fold one by one: their count tells how long the list is.
            Follow(rows->RampViewHoldersUpdated().Select([this, &config] {
                return GetComponent<RecyclerView>()->ItemCount() >= config.MaxRampsBeforeAutoScroll();
            }));
        }
    }

    void Follow(const Observable<bool>& isLong) {
        isLong.DistinctUntilChanged()
            .Subscribe(
                [this](bool room) { GetComponent<RecyclerView>()->GetLayout().SetPadding(0, 0, 0, room ? kRoom : 0); })
            .AddTo(this);
    }

    static constexpr int kRoom = 336;
};
REFLECT(RampPaddingLayoutApplier);

/// Ends the edit mode at a tap away from the flights, and shows whether it is on.
class FlightsEditModeCloser final : public Behaviour {
    REFLECTED(FlightsEditModeCloser, Behaviour);

    void OnEnable() override {
        FlightsEditingMode::Enabled()
            .Subscribe([this](bool editing) {
                _whileEditing->SetActive(editing);
                _otherwise->SetActive(!editing);
            })
            .AddToOnDisable(this);
        // Not the tap that is still under way as the planning comes up.
        Inputs::ObserveTapDownOverNonInteractableUI(20)
            .Skip(1)
            .Where([this] {
                return FlightsEditingMode::Enabled().Value() &&
                       !PlanningBinder::Models().DragHandler().FlightDragged().Value() && !IsCursorOverNonClosingArea();
            })
            .Subscribe([this] { Close(); })
            .AddToOnDisable(this);
    }

    void OnDisable() override { Close(); }
    void Close() { FlightsEditingMode::SetFlightEditEnabled(false); }

    bool IsCursorOverNonClosingArea() const {
        Logs::Planning.Write("IsCursorOverNonClosingArea");
        return std::ranges::any_of(
                   _nonClosingAreas,
                   [](const Ref<RectTransform>& area) { return UserInterfaceUtils::ContainsCursor(*area); }) ||
               std::ranges::any_of(GetComponentsInChildren<FlightsAdapter>(),
                                   [](const Ref<FlightsAdapter>& row) { return row->IsCursorOverFlight(); });
    }

    std::vector<Ref<RectTransform>> _nonClosingAreas;
    Ref<SceneObject> _whileEditing, _otherwise;
};
REFLECT(FlightsEditModeCloser, _nonClosingAreas, _whileEditing, _otherwise, METHOD(Close));

}  // namespace paxhaven
