#pragma once

#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"
#include "foundation/core/behaviour_singleton.h"
#include "planning/screen/holders/planning_holders.h"

namespace paxhaven {

class AutoPlanedFlightAnimationValues;
class AutoPlanningResult;
class ContractModelHolder;
class PlanningAnimationHelper;
class DraggableModelHandler;
class FlightModelHolder;
class FlightPlacer;
class FlightToRampApplier;
class IContractModelHolder;
class IFlightModelHolder;
class IFlightToRampModelBinder;
class IRampModelHolder;
class RampModelHolder;
class UIPlanningInfo;

/// Hands out the model holders. They follow the airport only while the planning shows: at other times, call their
/// ForceRefresh first.
class PlanningModelHolder final : public Behaviour {
    REFLECTED(PlanningModelHolder, Behaviour);

public:
    IContractModelHolder& Contracts() const;
    IFlightModelHolder& Flights() const;
    IRampModelHolder& Ramps() const;
    DraggableModelHandler& DragHandler() const;

private:
    Ref<ContractModelHolder> _contractModelHolder;
    Ref<FlightModelHolder> _flightModelHolder;
    Ref<RampModelHolder> _rampModelHolder;
    Ref<DraggableModelHandler> _draggableModelHandler;
};

/// The root through which the pieces of the planning find each other.
class PlanningBinder final : public BehaviourSingleton<PlanningBinder> {
    REFLECTED(PlanningBinder, BehaviourSingleton);

public:
    static PlanningModelHolder& Models() { return *Instance()->_planningModelHolder; }
    static FlightPlacer& Placer();
    static IFlightToRampModelBinder& RampModelBinder();
    static const UIPlanningInfo& Config();

    /// The flights of a paid auto-planning, until the planning has shown them fly in.
    const Ptr<AutoPlanningResult>& GetAutoPlanningResult() const { return _autoPlanningResult; }
    void SetAutoPlanningResult(Ptr<AutoPlanningResult> result) { _autoPlanningResult = std::move(result); }
    void ClearAutoPlanningResults();
    /// Raised while the flights of a result fly into their rows.
    const ReadOnlyReactiveProperty<bool>& IsPlayingPlacementAnimation() const { return _placementAnimation; }
    const Ref<PlanningAnimationHelper>& AnimationHelper() const { return _planningAnimationHelper; }
    const Ref<AutoPlanedFlightAnimationValues>& AnimationValues() const { return _animationValues; }

    /// When the planning shows again after a paid auto-planning.
    void StartPlacementAnimation();

private:
    Ref<FlightToRampApplier> _flightToRampModelBinder;
    Ref<FlightPlacer> _flightPlacer;
    Ref<PlanningModelHolder> _planningModelHolder;
    Ref<UIPlanningInfo> _config;
    Ref<PlanningAnimationHelper> _planningAnimationHelper;
    Ref<AutoPlanedFlightAnimationValues> _animationValues;
    Ptr<AutoPlanningResult> _autoPlanningResult;
    ReactiveProperty<bool> _placementAnimation{false};
    Subscription _placementAnimationEnd;
};

}  // namespace paxhaven
