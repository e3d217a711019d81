#pragma once

#include "engine/scene/behaviour.h"
#include "foundation/core/behaviour_singleton.h"
#include "planning/screen/holders/planning_holders.h"

namespace paxhaven {

class ContractModelHolder;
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
    // TODO(devtools): _useDebug, which hands out the debug holders instead.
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
    // TODO(auto-planning): AutoPlanningResult and the animation of its flights, with the PlanningAnimationHelper.

private:
    Ref<FlightToRampApplier> _flightToRampModelBinder;
    Ref<FlightPlacer> _flightPlacer;
    Ref<PlanningModelHolder> _planningModelHolder;
    Ref<UIPlanningInfo> _config;
};

}  // namespace paxhaven
