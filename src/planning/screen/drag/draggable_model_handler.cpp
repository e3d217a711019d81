/*
 * Carries a flight through a drag, from a contract or a ramp until it is dropped. Prepare stores
 * the contract and the flight, OnBeginDrag shows the card and makes it the target of the drag, and
 * the card's callbacks then lead to Move and Drop. A stored contract means that a drag is prepared
 * or under way. The flight is kept in a reactive variable, and UpdateCard rewrites its times
 * whenever the card moves or the clock or timeline changes.
 */
#include "planning/screen/drag/draggable_model_handler.h"

#include "engine/core/date_time.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/reactive_property.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/models/model_holder.h"
#include "planning/screen/drag/flight_placer.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/rows/flight_view_model.h"
#include "planning/screen/timeline/ramp_slot_helper.h"

namespace paxhaven {

namespace {

constexpr int kMinimumHourOffsetForceFlight = 2;

/// The clock runs on while a flight is held.
bool HasLockedMeanwhile(const FlightModel& flight) {
    // A flight without an Id cannot be looked up among the planned ones and counts as not locked.
    if (flight.Id.empty()) return false;
    const std::vector<FlightModel>& planned = PlanningBinder::Models().Flights().FlightsByRamp(flight.RampUid);
    const auto found = std::ranges::find(planned, flight.Id, &FlightModel::Id);
    // The held flight is a copy, so the current list decides. A flight that has left its ramp's
    // list counts as locked, and its drop is refused.
    return found == planned.end() || found->Locked;
}

}  // namespace

REFLECT(DraggableModelHandler, _flightDragged, _timeModelVariable, _timelineModelVariable, _card, _rampSlotHelper,
        _factory);

void DraggableModelHandler::OnEnable() {
    // OnBeginDrag takes an active card for a drag under way, so it has to start hidden.
    _card->GetSceneObject().SetActive(false);
    Merge(ObserveFlightsEveryMinutes(*_timeModelVariable).AsUnit(), _timelineModelVariable->Property().AsUnit())
        .Subscribe([this] { UpdateCard(); })
        .AddToOnDisable(this);
}

const ReadOnlyReactiveProperty<Ptr<RampModel>>& DraggableModelHandler::RampModelHover() const {
    return PlanningBinder::Placer().CurrentRamp();
}

const ReadOnlyReactiveProperty<Ptr<RampModel>>& DraggableModelHandler::RampUnderCard() const {
    return PlanningBinder::Placer().RampUnderCard();
}

void DraggableModelHandler::SetFromContract(const ContractModel& contract) {
    if (_contract) return;
    PlanningBinder::Models().Contracts().ExtractFlightFromContract(contract);
    Prepare(PlanningBinder::Models().Flights().GetFromContract(contract), contract,
            FlightDraggingSource::ContractPanel);
}

void DraggableModelHandler::SetFromRamp(const FlightModel& flight) {
    if (_contract) return;
    const auto contract = PlanningBinder::Models().Contracts().GetModel(flight.ContractId);
    // Nothing is prepared in this case, so the OnBeginDrag that follows finds no contract and does
    // nothing.
    if (!contract) return Logs::Planning.Error().Write("Unable to find contract: {}", flight.ContractId);
    Prepare(flight, *contract, FlightDraggingSource::Ramp);
}

void DraggableModelHandler::Prepare(const FlightModel& flight, const ContractModel& contract,
                                    FlightDraggingSource source) {
    _cardModel = _factory->GetViewModelDraggableFlight(flight);
    _cardModel.OnDrag = [this](PointerEvent& event) { Move(event); };
    _cardModel.OnEndDrag = [this](PointerEvent&) { Drop(); };
    // Set before the flight, because whoever reacts to the flight may ask CanPlaceDraggedFlight,
    // which dereferences the contract as soon as there is a flight.
    _contract = contract;
    _lastFlightPlaced.SetValue({});
    PlanningBinder::Placer().Reset(source == FlightDraggingSource::ContractPanel);
    _flightDragged->SetValue(flight);
    // Announced last, so that listeners find the flight, the contract and the placer ready.
    _dragBegin.OnNext(source);
}

void DraggableModelHandler::OnBeginDrag(PointerEvent& event) {
    // A second finger takes no part in a drag that is under way.
    if (!_contract || _card->GetSceneObject().ActiveSelf()) return;
    event.pointerDrag = &_card->GetSceneObject();
    _card->GetSceneObject().SetActive(true);
    // Places the card at once instead of leaving it where the last drag ended until the pointer
    // moves.
    Move(event);
}

void DraggableModelHandler::Move(const PointerEvent& event) {
    if (!FlightDragged().Value()) return;
    FlightPlacer& placer = PlanningBinder::Placer();
    // The placer goes first: the card stands where the placer puts the flight, which need not be
    // under the pointer.
    placer.OnPositionDragPerform(event.position, *FlightDragged().Value());
    _card->GetTransform().SetPosition({placer.FlightScreenPosition(), 0});
    UpdateCard();
}

void DraggableModelHandler::UpdateCard() {
    if (!FlightDragged().Value()) return;
    const FlightModel& flight = *FlightDragged().Value();
    // The card's position stands for the middle of the stay, so half the stay is taken off to get
    // the landing. A middle of 10:00 and a stay of 90 minutes give a landing at 09:15.
    const DateTime middle = _rampSlotHelper->GetDateTimeRoundedToNearestStepFromPosition(
        PlanningBinder::Placer().FlightScreenPosition(), _timelineModelVariable->Value()->CurrentDay.Value);
    _flightDragged->SetValue(flight.LandingAt(middle.AddMinutes(-flight.StayDuration.TotalMinutes() / 2)));

    const Ptr<RampModel>& ramp = RampModelHover().Value();
    using enum FlightPlacementState;
    // Judged after the new times are stored, since CanPlaceDraggedFlight reads them from the
    // variable. Without a ramp the outline is neutral and nothing is checked.
    _cardModel.OutlineColor = _factory->OutlineOf(!ramp ? None : CanPlaceDraggedFlight() ? Valid : Invalid);
    _cardModel.IsFolded = ramp && _factory->IsFolded(ramp->RampUid);
    _card->SetModel(_cardModel);
}

const RectTransform* DraggableModelHandler::HeldCard() const {
    if (!_card || !_card->GetSceneObject().ActiveInHierarchy()) return nullptr;
    return RectTransform::Of(_card->GetSceneObject());
}

bool DraggableModelHandler::CanPlaceDraggedFlight() const {
    return FlightDragged().Value() && CanPlace(*FlightDragged().Value());
}

// Needs a stored contract, which it dereferences. The outline and the drop both use it, so they
// follow the same rules.
bool DraggableModelHandler::CanPlace(const FlightModel& flight) const {
    return !PlanningBinder::Placer().FlightOverContractPanel().Value() && !HasLockedMeanwhile(flight) &&
           PlanningBinder::RampModelBinder().CanFlightByPlaced(flight, RampModelHover().Value(), *_contract,
                                                               *_timeModelVariable->Value());
}

void DraggableModelHandler::Drop() {
    if (!FlightDragged().Value()) return;
    const bool placed = TryPlace(*FlightDragged().Value());
    // At once, so that the flight never shows in its old place for a frame.
    PlanningBinder::Models().Flights().ForceRefresh();
    PlanningBinder::Models().Contracts().ForceRefresh();
    (placed ? _placementSuccess : _placementFailed).Trigger();
    // Comes after the triggers, so their listeners can still read the flight and its contract.
    Clear();
}

// Works on its own copy, so a refused drop leaves the dragged flight unchanged.
bool DraggableModelHandler::TryPlace(FlightModel flight) {
    // The exchange uses up the forced hour, even if this drop then fails.
    if (const auto hour = std::exchange(_forcedHour, std::nullopt)) {
        const DateTime forced = flight.LandingTime.Date().AddHours(*hour);
        // Whole hours are compared: with a forced hour of 9, a card landing at 11:30 differs by 2
        // and is moved to 09:00, while one landing at 12:00 differs by 3 and fails.
        if (std::abs(forced.Hour() - flight.LandingTime.Hour()) > kMinimumHourOffsetForceFlight) return false;
        flight = flight.LandingAt(forced);
    }
    // Checked with the forced time, which may differ from the one the card's outline was judged
    // on.
    if (!CanPlace(flight)) return false;

    const Ptr<RampModel> ramp = RampModelHover().Value();
    // Gives the flight its new ramp and keeps the old one, which the binder needs as the origin.
    // LastFlightPlaced therefore already carries the new ramp.
    const std::string origin = std::exchange(flight.RampUid, ramp->RampUid);
    _lastFlightPlaced.SetValue(flight);
    PlanningBinder::RampModelBinder().AddOrUpdateFlightToRamp(flight, *ramp, *_contract, origin);
    return true;
}

void DraggableModelHandler::Clear() {
    // Lets OnDisable call this after a finished drop, or with no drag at all.
    if (!_contract) return;
    // The reverse of Prepare: the flight goes before the contract, so there is never a flight
    // without its contract.
    _flightDragged->SetValue({});
    _contract.reset();
    _card->GetSceneObject().SetActive(false);
    // The binder may be gone by the time this object is disabled.
    if (PlanningBinder::Instance()) PlanningBinder::Placer().Release();
}

}  // namespace paxhaven
