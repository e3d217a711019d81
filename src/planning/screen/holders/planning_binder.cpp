/*
 * Resolves the references through which the planning's parts reach each other, and runs the life
 * of an auto-planning result. A placement animation starts only while a result is held. It ends by
 * its timer or by an early stop, and both go through ClearAutoPlanningResults, which disposes of
 * the result and lowers the flag.
 */
#include "planning/screen/holders/planning_binder.h"

#include "app/config/settings/planning_settings.h"
#include "engine/reactive/timers.h"
#include "foundation/logging/logs.h"
#include "planning/autoplanning/auto_planning_result.h"
#include "planning/screen/drag/draggable_model_handler.h"
#include "planning/screen/drag/flight_placer.h"
#include "planning/screen/holders/contract_model_holder.h"
#include "planning/screen/holders/debug_model_holders.h"
#include "planning/screen/holders/flight_model_holder.h"
#include "planning/screen/holders/flight_to_ramp_applier.h"
#include "planning/screen/holders/planning_holders.h"
#include "planning/screen/holders/ramp_model_holder.h"
#include "planning/screen/rows/planning_animations.h"

namespace paxhaven {

// Both the real and the debug holders are optional, so a scene may wire just one set. The
// accessors dereference without a check, so the set that _debug selects must be there.
REFLECT(PlanningModelHolder, OPTIONAL(_contractModelHolder), OPTIONAL(_flightModelHolder), OPTIONAL(_rampModelHolder),
        OPTIONAL(_draggableModelHandler), OPTIONAL(_debug), OPTIONAL(_debugContractModelHolder),
        OPTIONAL(_debugFlightModelHolder), OPTIONAL(_debugRampModelHolder));
REFLECT(PlanningBinder, _flightToRampModelBinder, _flightPlacer, _planningModelHolder, _config,
        OPTIONAL(_planningAnimationHelper), OPTIONAL(_animationValues), OPTIONAL(_debug),
        OPTIONAL(_debugFlightToRampModelBinder));

IContractModelHolder& PlanningModelHolder::Contracts() const {
    if (_debug) return *_debugContractModelHolder;
    return *_contractModelHolder;
}

IFlightModelHolder& PlanningModelHolder::Flights() const {
    if (_debug) return *_debugFlightModelHolder;
    return *_flightModelHolder;
}

IRampModelHolder& PlanningModelHolder::Ramps() const {
    if (_debug) return *_debugRampModelHolder;
    return *_rampModelHolder;
}

DraggableModelHandler& PlanningModelHolder::DragHandler() const {
    return *_draggableModelHandler;
}

FlightPlacer& PlanningBinder::Placer() {
    return *Instance()->_flightPlacer;
}

void PlanningBinder::OnCreate() {
    BehaviourSingleton::OnCreate();
    _debug = false;
}

IFlightToRampModelBinder& PlanningBinder::ChooseRampModelBinder() const {
    // The debug applier is an optional reference, so the switch alone is not enough to choose it.
    if (_debug && _debugFlightToRampModelBinder) return *_debugFlightToRampModelBinder;
    return *_flightToRampModelBinder;
}

const UIPlanningInfo& PlanningBinder::Config() {
    return *Instance()->_config;
}

void PlanningBinder::StartPlacementAnimation() {
    if (!_autoPlanningResult) return;
    if (_placementAnimation.Value())
        return Logs::Planning.Warning().Write("Trying to retrigger animation for flight but already on going.");
    const int count = static_cast<int>(_autoPlanningResult->FlightsOfTheDay().size());
    // The wait grows with the number of flights: if the offset for 10 flights were 0.1 s, this
    // part would be 1 s, with the minimum delay and one card's own duration added below.
    const float flights = AutoPlanningAnimationConstant::OffsetBetweenFlights(count) * static_cast<float>(count);
    const float card = _animationValues ? _animationValues->TotalPlacementAnimationDuration() : 0.51F;
    _placementAnimation.SetValue(true);
    _placementAnimationEnd =
        DelaySeconds(flights + AutoPlanningAnimationConstant::MinDelayStartingAnimationInSeconds + card)
            .Subscribe([this] { ClearAutoPlanningResults(); });
}

void PlanningBinder::EndPlacementAnimation() {
    // A result whose animation has not started is kept, so a later StartPlacementAnimation can
    // still play it.
    if (_placementAnimation.Value()) ClearAutoPlanningResults();
}

void PlanningBinder::ClearAutoPlanningResults() {
    // The timer goes first: after an early end it must not fire later and clear a newer result.
    _placementAnimationEnd = {};
    if (_autoPlanningResult) _autoPlanningResult->Dispose();
    _autoPlanningResult = nullptr;
    // Lowered last, so whoever reacts to the flag already finds no result.
    _placementAnimation.SetValue(false);
}

}  // namespace paxhaven
