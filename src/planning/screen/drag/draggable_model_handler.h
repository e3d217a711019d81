#pragma once

#include "airport/buildables/airside/ramp.h"
#include "engine/reactive/observable.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "engine/scene/behaviour.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/rows/flight_view_model.h"
#include "planning/screen/timeline/timeline_model.h"

namespace paxhaven {

class FlightViewModelFactory;
class ModelHolder;
class RectTransform;
class RampSlotHelper;
struct PointerEvent;
struct RampModel;

ENUM(FlightDraggingSource, None = -1, ContractPanel, Ramp);

/// Owns the gesture that takes a flight from the side panel or from a ramp, and drops it on a ramp.
class DraggableModelHandler final : public Behaviour {
    REFLECTED(DraggableModelHandler, Behaviour);

public:
    /// One of these two, then OnBeginDrag, which hands the rest of the gesture to the floating card.
    void SetFromContract(const ContractModel& contract);
    void SetFromRamp(const FlightModel& flight);
    void OnBeginDrag(PointerEvent& event);

    /// For the tutorial: the next drop lands at that hour, or fails if it is far from it.
    void ForceNextFlightTime(float hour) { _forcedHour = hour; }

    /// With the times at which the card stands.
    const ReadOnlyReactiveProperty<OptionalFlight>& FlightDragged() const { return _flightDragged->Property(); }
    const std::optional<ContractModel>& AssociatedContract() const { return _contract; }
    const ReadOnlyReactiveProperty<Ptr<RampModel>>& RampModelHover() const;
    /// The ramp whose row is under the card, snapped onto it or not.
    const ReadOnlyReactiveProperty<Ptr<RampModel>>& RampUnderCard() const;
    /// Whether the dragged flight could be dropped where it stands.
    bool CanPlaceDraggedFlight() const;
    /// The card that floats under the finger, while it shows.
    const RectTransform* HeldCard() const;

    Observable<FlightDraggingSource> FlightDragBegin() const { return _dragBegin; }
    Observable<Unit> FlightPlacementSuccess() const { return _placementSuccess; }
    Observable<Unit> FlightPlacementFailed() const { return _placementFailed; }
    const ReadOnlyReactiveProperty<OptionalFlight>& LastFlightPlaced() const { return _lastFlightPlaced; }

private:
    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void Prepare(const FlightModel& flight, const ContractModel& contract, FlightDraggingSource source);
    void Move(const PointerEvent& event);
    void UpdateCard();
    void Drop();
    bool TryPlace(FlightModel flight);
    bool CanPlace(const FlightModel& flight) const;
    void Clear();

    Ref<FlightModelReactiveVariable> _flightDragged;
    Ref<TimeModelReactiveVariable> _timeModelVariable;
    Ref<TimelineModelReactiveVariable> _timelineModelVariable;
    Ref<ModelHolder> _card;
    Ref<RampSlotHelper> _rampSlotHelper;
    Ref<FlightViewModelFactory> _factory;

    FlightViewModel _cardModel;
    std::optional<ContractModel> _contract;
    std::optional<float> _forcedHour;
    ReactiveProperty<OptionalFlight> _lastFlightPlaced;
    Subject<FlightDraggingSource> _dragBegin;
    Subject<> _placementSuccess, _placementFailed;
};

}  // namespace paxhaven
