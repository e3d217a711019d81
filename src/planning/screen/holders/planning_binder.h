#pragma once

#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"
#include "foundation/core/behaviour_singleton.h"
#include "planning/screen/holders/planning_holders.h"

namespace paxhaven {

class AutoPlanedFlightAnimationValues;
class AutoPlanningResult;
class ContractModelHolder;
class DebugContractModelHolder;
class DebugFlightModelHolder;
class DebugFlightToRampApplier;
class DebugRampModelHolder;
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
/// ForceRefresh first. With its debug switch on, as only a developer's scene sets it, they are the debug holders,
/// which keep everything in memory.
class PlanningModelHolder final : public Behaviour {
    REFLECTED(PlanningModelHolder, Behaviour);

public:
    IContractModelHolder& Contracts() const;
    IFlightModelHolder& Flights() const;
    IRampModelHolder& Ramps() const;
    DraggableModelHandler& DragHandler() const;
    bool IsDebug() const { return _debug; }

private:
    Ref<ContractModelHolder> _contractModelHolder;
    Ref<FlightModelHolder> _flightModelHolder;
    Ref<RampModelHolder> _rampModelHolder;
    Ref<DraggableModelHandler> _draggableModelHandler;
    bool _debug = false;
    Ref<DebugContractModelHolder> _debugContractModelHolder;
    Ref<DebugFlightModelHolder> _debugFlightModelHolder;
    Ref<DebugRampModelHolder> _debugRampModelHolder;
};

/// The root through which the pieces of the planning find each other.
class PlanningBinder final : public BehaviourSingleton<PlanningBinder> {
    REFLECTED(PlanningBinder, BehaviourSingleton);

public:
    static PlanningModelHolder& Models() { return *Instance()->_planningModelHolder; }
    static FlightPlacer& Placer();
    /// The game's applier: the debug one only while the binder's debug switch is on, which it turns off as it wakes.
    static IFlightToRampModelBinder& RampModelBinder() { return Instance()->ChooseRampModelBinder(); }
    IFlightToRampModelBinder& ChooseRampModelBinder() const;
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
    /// When the planning stops showing: flights still flying in are all in place, and the result is done with.
    void EndPlacementAnimation();

private:
    void OnCreate() override;

    Ref<FlightToRampApplier> _flightToRampModelBinder;
    bool _debug = false;
    Ref<DebugFlightToRampApplier> _debugFlightToRampModelBinder;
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
