#include "planning/screen/rows/flights_row.h"

#include "airlines/contracts/contract_info.h"
#include "app/config/settings/planning_settings.h"
#include "engine/core/date_time.h"
#include "engine/core/function.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/models/model_holder.h"
#include "planning/autoplanning/auto_planning_result.h"
#include "planning/screen/drag/draggable_model_handler.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/planning_interfaces.h"
#include "planning/screen/rows/flight_view_model.h"
#include "planning/screen/rows/flights_editing_mode.h"
#include "planning/screen/rows/planning_animations.h"
#include "planning/screen/rows/ramp_view_model.h"
#include "planning/screen/timeline/ramp_slot_helper.h"
#include "planning/screen/ui_planning.h"
#include "progression/tutorial/game_interactions.h"
#include "ui/framework/lists/adapters/typed_adapter.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/lists/holders/view_holder.h"

namespace paxhaven {

namespace {

Action LongPressActionOf(const FlightModel& flight) {
    if (!GameInteractions::PlanningHoldFlightAuthorized()) return {};
    if (flight.ModelType == FlightModelType::Normal && !flight.Locked)
        return [] { FlightsEditingMode::SetFlightEditEnabled(true); };
    return [flight] { FlightsEditingMode::AttemptFlightEditFailed().OnNext(flight); };
}

FlightModel GhostOf(const FlightModel& flight, DateTime landing) {
    FlightModel ghost = flight.LandingAt(landing);
    ghost.ModelType = FlightModelType::Ghost;
    return ghost;
}

/// One for each contract that begins on a later day of the dragged one, and so is in its way without showing today.
void AddGhosts(std::vector<FlightModel>& shown, const std::vector<FlightModel>& all, const FlightModel& dragged,
               DateTime day) {
    const auto contract = PlanningBinder::Models().Contracts().GetModel(dragged.ContractId);
    if (!contract) return;
    const DateTime lastDay = day.AddDays(contract->RegularContractDurationInDays);
    for (const FlightModel& flight : all) {
        const DateTime firstDay = flight.LandingTimeFirstFlight.Date();
        if (firstDay <= day || firstDay > lastDay || flight.ContractId == dragged.ContractId) continue;
        if (std::ranges::count(shown, flight.ContractId, &FlightModel::ContractId) == 0)
            shown.push_back(GhostOf(flight, day + flight.LandingTime.TimeOfDay()));
    }
}

}  // namespace

REFLECT(FlightsAdapter, _flight, _flightMovable, _ghostFlight, _lessonGhostFlight);
REFLECT(FlightsBinder, _adapter, _timelineModelVariable);

FlightsAdapter::TemplateMap FlightsAdapter::GetViewHolderByType() const {
    const auto key = [](FlightViewType type) { return static_cast<std::uint32_t>(type); };
    return {{key(FlightViewType::Static), _flight},
            {key(FlightViewType::Movable), _flightMovable},
            {key(FlightViewType::Ghost), _ghostFlight},
            {key(FlightViewType::LessonGhost), _lessonGhostFlight}};
}

void FlightsAdapter::Refresh(const std::vector<FlightModel>& flights, DateTime shownDay, bool isDraggingFlight,
                             const OptionalFlight& justPlaced, bool immediate, const OptionalFlight& lessonGhost) {
    const FlightViewModelFactory& factory = *GetComponentInParent<FlightViewModelFactory>();
    const bool editing = FlightsEditingMode::Enabled().Value();
    const PlanningBinder& planning = *PlanningBinder::Instance();
    const Ptr<AutoPlanningResult>& autoPlanned =
        planning.IsPlayingPlacementAnimation().Value() ? planning.GetAutoPlanningResult() : nullptr;
    // A row holds flights and ghosts only: anything else is a fault upstream. The row keeps the blocks it has rather
    // than draw a card for what is not a flight, and the game goes on.
    const auto stray = std::ranges::find_if(flights, [](const FlightModel& flight) {
        return flight.ModelType != FlightModelType::Normal && flight.ModelType != FlightModelType::Past &&
               flight.ModelType != FlightModelType::Ghost;
    });
    if (stray != flights.end()) {
        Logs::Planning.Error().Write("A ramp row cannot show {} model {}", ToString(stray->ModelType), stray->Id);
        return;
    }
    std::vector<ViewTypeItem> blocks;
    for (const FlightModel& flight : flights) {
        if (flight.ModelType == FlightModelType::Ghost) {
            blocks.emplace_back(factory.GetGhostViewModel(flight));
            continue;
        }
        FlightViewModel card = factory.GetViewModelOnRamp(flight, shownDay, editing);
        if (autoPlanned) {
            // They fly in one after another, in the result's order over all the rows.
            const auto& flying = autoPlanned->FlightsOfTheDay();
            const auto found = std::ranges::find_if(flying, [&](const FlightModel& other) {
                return other.LandingTime == flight.LandingTime && other.ContractId == flight.ContractId &&
                       other.RampUid == flight.RampUid;
            });
            if (found != flying.end()) {
                card.Trigger = PlanningAnimationTrigger::AutoPlannedFlights;
                card.AnimationDelayInSeconds = AutoPlanningAnimationConstant::DelayOf(
                    static_cast<int>(found - flying.begin()), static_cast<int>(flying.size()));
                blocks.emplace_back(std::move(card));
                continue;
            }
        }
        if (editing) {
            if (flight.ModelType == FlightModelType::Normal && !isDraggingFlight)
                card.Trigger = PlanningAnimationTrigger::EditingInProgress;
        } else if (justPlaced && flight.IsEquivalent(*justPlaced)) {
            card.Trigger = PlanningAnimationTrigger::PlacementSuccessful;
        } else {
            card.LongPressAction = LongPressActionOf(flight);
        }
        blocks.emplace_back(std::move(card));
    }
    if (lessonGhost) blocks.emplace_back(factory.GetLessonGhostViewModel(*lessonGhost));
    _replace = {};
    if (immediate) return ReplaceImmediate(std::move(blocks));
    _replace = ReplaceObservable(std::move(blocks), ReplacingMode::Override)
                   .Subscribe([] {}, [](const Error& error) { Logs::Planning.Exception(error).Write(); });
}

void FlightsAdapter::OnBindViewHolder(ViewHolder& holder, int position) {
    MultipleViewTypeAdapter::OnBindViewHolder(holder, position);
    UserInterfaceUtils::InitializeFunnelInfoIfNeeded(holder, position, GetStableId(GetItemAt(position)));
}

bool FlightsAdapter::IsCursorOverFlight() const {
    return std::ranges::any_of(GetComponentsInChildren<ViewHolder>(), [](const Ref<ViewHolder>& block) {
        return UserInterfaceUtils::ContainsCursor(block->GetRectTransform());
    });
}

void FlightsBinder::OnEnable() {
    const DraggableModelHandler& drag = PlanningBinder::Models().DragHandler();
    drag.LastFlightPlaced()
        .SkipFirst()
        .NotNull()
        .Subscribe([this](const OptionalFlight& flight) {
            ShowPlacement(flight);
            TimerFrame(1).Subscribe([this] { ShowPlacement({}); }).AddToOnDisable(this);
        })
        .AddToOnDisable(this);

    const auto draggedChanged =
        drag.FlightDragged().DistinctUntilChanged([](const OptionalFlight& flight) { return flight.has_value(); });
    // The blocks stand on the row's scale in pixels, which narrows and widens as the side panel opens and closes.
    const Observable<Unit> rescaled =
        GetComponentInParent<FlightViewModelFactory>()->RampSlot()->RampDropZoneSizedUpdated();
    Merge(PlanningBinder::Models().Flights().FlightUpdated(), _timelineModelVariable->Property().AsUnit().SkipFirst(),
          draggedChanged.AsUnit().SkipFirst(), FlightsEditingMode::Enabled().AsUnit().SkipFirst(), rescaled)
        .Subscribe([this] { Refresh(); })
        .AddToOnDisable(this);
    // Once the cards have flown in, the row takes its blocks without their entry in the next frame.
    PlanningBinder::Instance()
        ->IsPlayingPlacementAnimation()
        .SkipFirst()
        .Subscribe([this](bool playing) { Refresh(playing); })
        .AddToOnDisable(this);

    GetModelObservableNotNull<RampViewModel>(this)
        .DistinctUntilChanged([](const Ptr<RampViewModel>& ramp) { return std::pair(ramp->Uid, ramp->IsFolded); })
        .Subscribe([this](const Ptr<RampViewModel>& ramp) {
            _currentRampUid = ramp->Uid;
            Refresh();
        })
        .AddToOnDisable(this);
}

void FlightsBinder::OnDisable() {
    _latestFlightPlaced.reset();
}

void FlightsBinder::ShowPlacement(const OptionalFlight& flight) {
    _latestFlightPlaced = flight;
    Refresh();
}

void FlightsBinder::Refresh(bool immediate) {
    // The planning's own refresh of its rows may come before a row has a day to show.
    if (!_timelineModelVariable->Value()) return;
    const std::vector<FlightModel>& all = PlanningBinder::Models().Flights().FlightsByRamp(_currentRampUid);
    const OptionalFlight& dragged = PlanningBinder::Models().DragHandler().FlightDragged().Value();
    const DateTime day = ShownDay();
    const bool overMidnight = PlanningBinder::Config().AllowFlightDayOverlapping();
    std::vector<FlightModel> shown;
    std::ranges::copy_if(all, std::back_inserter(shown), [&](const FlightModel& flight) {
        return flight.IsShownOn(day, overMidnight) && !(dragged && flight.MovesWith(*dragged));
    });
    if (dragged && dragged->IsRegular()) AddGhosts(shown, all, *dragged, day);
    OptionalFlight lessonGhost;
    if (const Ref<UIPlanning> planning = GetComponentInParent<UIPlanning>()) {
        const auto& ghost = planning->FTUEHintGhost();
        if (ghost && ghost->RampUid == _currentRampUid)
            lessonGhost =
                GhostOf(PlanningBinder::Models().Flights().GetFromContract(ContractModel::Of(*ghost->Contract)),
                        day.AddHours(ghost->StartingHour));
    }
    _adapter->Refresh(shown, day, dragged.has_value(), _latestFlightPlaced, immediate, lessonGhost);
}

}  // namespace paxhaven

namespace paxhaven {

/// A flight that turns movable under the finger that held it takes that finger's drag: a hold that goes on into a move
/// moves the flight, as the hint promises, where the rows under it would have scrolled. The card that was held has made
/// way for this one, so the gesture has nothing of its own left to drag.
class MovableFlightTakesHeldPointer final : public Behaviour {
    REFLECTED(MovableFlightTakesHeldPointer, Behaviour);

    void Update() override {
        PointerEvent* pointer = EventSystem::FindPointer(0);
        if (!pointer || pointer->dragging || !FlightsEditingMode::Enabled().Value()) return;
        if (pointer->pressHit && pointer->pressHit->ActiveInHierarchy()) return;
        if (pointer->pointerDrag && pointer->pointerDrag->IsChildOf(GetSceneObject())) return;
        if (!RectTransform::Of(this)->ContainsScreenPoint(pointer->position)) return;
        pointer->pointerDrag = &GetSceneObject();
        EventSystem::Send(pointer->pointerDrag, &IDragHandler::OnInitializePotentialDrag, *pointer);
    }
};
REFLECT(MovableFlightTakesHeldPointer);

/// The words of a ghost, where a flight of another contract stands on a later day, give way to the held card while it
/// stands over a part of them, rather than peek out beside it cut short; its icon still says what it is.
class WordsGiveWayToTheHeldCard final : public UiBehaviour {
    REFLECTED(WordsGiveWayToTheHeldCard, UiBehaviour);

    void LateUpdate() override {
        const Ref<Text> text = GetComponent<Text>();
        if (!text) return;
        const RectTransform* card = PlanningBinder::Models().DragHandler().HeldCard();
        bool covered = false;
        if (card) {
            const Rect words = GetRectTransform().WorldRect(), held = card->WorldRect();
            covered =
                words.x < held.Max().x && held.x < words.Max().x && words.y < held.Max().y && held.y < words.Max().y;
        }
        if (text->Enabled() == covered) text->SetEnabled(!covered);
    }
};
REFLECT(WordsGiveWayToTheHeldCard);

}  // namespace paxhaven
