/*
 * Checks whether a flight may land on a ramp at a given time, and writes accepted flights into the
 * ramps' plannings. CanFlightByPlaced only answers, and AddOrUpdateFlightToRamp does not repeat
 * its checks, so callers ask first. Placing clears the flight or its contract from the origin ramp
 * where needed, adds flights to the target, then ends the editing mode and logs the event.
 */
#include "planning/screen/holders/flight_to_ramp_applier.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/flights/ramp_planning.h"
#include "airport/buildables/airside/ramp.h"
#include "app/config/aircraft/aircraft_type_info.h"
#include "app/config/airport_data.h"
#include "app/config/settings/planning_settings.h"
#include "app/startup/airport.h"
#include "engine/core/errors.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/rows/flights_editing_mode.h"
#include "planning/screen/timeline/timeline_model.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/equipment/engine_pavements.h"

namespace paxhaven {

namespace {

/// One a day.
void AddFlights(const Ramp& ramp, const FlightModel& first, int days) {
    const Ptr<ContractInfo> contract =
        PlanningBinder::Models().Contracts().RetrieveContractInfoFromContractModel(first.ContractId);
    std::vector<Ptr<CommercialFlight>> flights;
    // Day 0 is the given landing itself: 3 days from the 5th give landings on the 5th, 6th and
    // 7th. With 0 days nothing is made.
    for (int day = 0; day < days; ++day)
        flights.push_back(Make<CommercialFlight>(ramp.UID(), contract, first.LandingTime.AddDays(day).ToUnixSeconds()));
    ramp.Twin().Planning.AddNewFlightsToPlanning(flights);
}

void ApplyRegular(const FlightModel& flight, int days, const Ref<Ramp>& origin, const Ramp& target) {
    // The old flights go first even when origin and target are the same ramp, or the contract
    // would be planned there twice. A contract not placed before has nothing to remove.
    if (origin && origin->Twin().Planning.HoldsContract(flight.ContractId))
        origin->Twin().Planning.RemoveContractFromPlanning(flight.ContractId);
    AddFlights(target, flight, days);
}

/// It keeps its id only when it stays on its ramp.
void ApplyCharter(const FlightModel& flight, const Ref<Ramp>& origin, const Ramp& target) {
    // Without an origin, or when the origin does not hold this id, the flight is taken as new and
    // goes straight to AddFlights.
    if (const Ptr<CommercialFlight> moved = origin ? origin->Twin().Planning.Find(flight.Id) : nullptr) {
        RampPlanning& planning = origin->Twin().Planning;
        // On the same ramp only the landing time changes, and the early return keeps a second
        // flight from being added.
        if (origin.Get() == &target)
            return planning.UpdatePlanningFlight(flight.Id, flight.LandingTime.ToUnixSeconds());
        planning.RemoveFlightFromPlanning(moved);
    }
    AddFlights(target, flight, 1);
}

void SendFlightPlannedAnalytics(const FlightModel& flight) {
    VelkorAnalytics::LogEvent("flight_planned", false, true,
                              {{"flight_type", flight.IsRegular() ? "regular_flight" : "charter_flight"},
                               {"average_duration", flight.StayDuration.TotalSeconds()},
                               {"aircraft_type", ToString(flight.HaulTypeInfo->GetHaulType())},
                               {"slot_time", ToString(flight.SlotTime)},
                               {"airport_id", Airport::Current()->Id()}});
}

}  // namespace

REFLECT(FlightToRampApplier);

bool FlightToRampApplier::CanFlightByPlaced(const FlightModel& flight, const Ptr<RampModel>& ramp,
                                            const ContractModel& contract, TimeModel now) const {
    if (!ramp) return false;
    if (!PlanningBinder::Config().AllowFlightDayOverlapping() && flight.IsOverTwoDays()) return false;
    if (!TimeSlotUtils::IsSlotTimeMatching(flight.LandingTime, flight.SlotTime)) return false;
    // With 75 minutes of notice at 10:00, a landing at 11:15 is accepted and one at 11:14 refused.
    if (flight.LandingTime < now.Value + flight.MinimumDelayPlacementBeforeLanding) return false;
    if (!ramp->CanHoldFlight(flight.HaulTypeInfo->GetHaulType()) || ramp->IsFlightOverlapping(flight, contract))
        return false;
    // A charter has passed by now. A regular contract needs one more overlap test, made with the
    // landing and take-off times.
    return !contract.IsRegular() || !ramp->IsRegularFlightOverlapping(flight.LandingTime, flight.TakeOffTime, contract);
}

void FlightToRampApplier::AddOrUpdateFlightToRamp(const FlightModel& flight, const RampModel& ramp,
                                                  const ContractModel& contract, const std::string& fromRampUid) {
    // The type and the target are checked before any planning is touched, so a throw here leaves
    // the flight where it was.
    if (contract.ContractType != ContractType::Regular && contract.ContractType != ContractType::Charter)
        throw std::out_of_range("contractType");
    const Ref<Ramp> target = Ramp::Find(ramp.RampUid);
    if (!target) throw InvalidOperationError("No ramp of the airport has the uid " + ramp.RampUid);
    if (contract.IsRegular()) {
        // The origin may be null here, and both apply functions allow for that; the target may
        // not.
        ApplyRegular(flight, contract.RegularContractDurationInDays, Ramp::Find(fromRampUid), *target);
    } else {
        ApplyCharter(flight, Ramp::Find(fromRampUid), *target);
    }
    // Reached only once the planning has been changed, so a throw above leaves the editing mode as
    // it was. The event below is sent for moves as well as first placements.
    FlightsEditingMode::SetFlightEditEnabled(false);
    SendFlightPlannedAnalytics(flight);
}

}  // namespace paxhaven
