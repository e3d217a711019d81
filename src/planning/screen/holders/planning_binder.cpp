#include "planning/screen/holders/planning_binder.h"

#include "app/config/settings/planning_settings.h"
#include "planning/screen/drag/draggable_model_handler.h"
#include "planning/screen/drag/flight_placer.h"
#include "planning/screen/holders/contract_model_holder.h"
#include "planning/screen/holders/flight_model_holder.h"
#include "planning/screen/holders/flight_to_ramp_applier.h"
#include "planning/screen/holders/planning_holders.h"
#include "planning/screen/holders/ramp_model_holder.h"

namespace paxhaven {

REFLECT(PlanningModelHolder, _contractModelHolder, _flightModelHolder, _rampModelHolder, _draggableModelHandler);
REFLECT(PlanningBinder, _flightToRampModelBinder, _flightPlacer, _planningModelHolder, _config);

IContractModelHolder& PlanningModelHolder::Contracts() const {
    return *_contractModelHolder;
}

IFlightModelHolder& PlanningModelHolder::Flights() const {
    return *_flightModelHolder;
}

IRampModelHolder& PlanningModelHolder::Ramps() const {
    return *_rampModelHolder;
}

DraggableModelHandler& PlanningModelHolder::DragHandler() const {
    return *_draggableModelHandler;
}

FlightPlacer& PlanningBinder::Placer() {
    return *Instance()->_flightPlacer;
}

IFlightToRampModelBinder& PlanningBinder::RampModelBinder() {
    return *Instance()->_flightToRampModelBinder;
}

const UIPlanningInfo& PlanningBinder::Config() {
    return *Instance()->_config;
}

}  // namespace paxhaven
