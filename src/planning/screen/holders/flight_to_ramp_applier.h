/*
 * Declares the applier that PlanningBinder hands out unless both its debug switch and a debug
 * applier are set. The check takes a ramp pointer that may be empty, while the write takes a
 * reference, so a caller needs a real ramp by then.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "planning/screen/holders/planning_holders.h"
#include "planning/screen/timeline/timeline_model.h"

namespace paxhaven {

struct ContractModel;
struct FlightModel;
struct RampModel;

/// Judges the player's placements, and writes them into the ramps' planning.
class FlightToRampApplier final : public Behaviour, public IFlightToRampModelBinder {
    REFLECTED(FlightToRampApplier, Behaviour);

public:
    bool CanFlightByPlaced(const FlightModel& flight, const Ptr<RampModel>& ramp, const ContractModel& contract,
                           TimeModel now) const override;
    void AddOrUpdateFlightToRamp(const FlightModel& flight, const RampModel& ramp, const ContractModel& contract,
                                 const std::string& fromRampUid) override;
};

}  // namespace paxhaven
