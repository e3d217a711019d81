/*
 * Builds the flight lists that the planning screens read, one per ramp, along with a count of
 * planned flights by contract. ForceRefresh rebuilds both from the ramps' plannings, first when
 * the game is ready and then after a change in a planning or in the number of contracts.
 * RefreshModels is the lighter path: it updates state and lock on the models already built as the
 * clock or the timeline moves. A removal changes only the ramp's planning, and the lists catch up
 * through the subscription made in Observe.
 */
#include "planning/screen/holders/flight_model_holder.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/flights/flight_completion_status.h"
#include "airlines/flights/ramp_planning.h"
#include "airport/buildables/airside/ramp.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/aircraft/aircraft_type_info.h"
#include "app/config/passengers/passenger_info.h"
#include "app/config/settings/game_engine_info.h"
#include "app/config/settings/planning_settings.h"
#include "app/startup/game_initialization_status.h"
#include "engine/core/date_time.h"
#include "engine/core/errors.h"
#include "engine/core/time_span.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/reactive_collection.h"
#include "foundation/helpers/ui/calendar.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/collection_streams.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/models/planning_models.h"
#include "save/tables/flight_performance_queries.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_pavements.h"

namespace paxhaven {

namespace {

const ReactiveCollection<Ref<Ramp>>& AllRamps() {
    return GameEngine::BuildableManager().All<Ramp>();
}

// A cancelled flight counts as gone once its planned take-off end is reached, whether or not it
// ever flew. Otherwise a real take-off end of 0 means not taken off yet.
bool HasTakenOffOrWasCancelled(const CommercialFlight& flight, std::int64_t now) {
    if (flight.IsCancelled && now >= flight.TheoreticalTakeOffEndTime) return true;
    return flight.RealTakeOffEndTime != 0 && now >= flight.TheoreticalLandingStartTime &&
           now >= flight.RealTakeOffEndTime;
}

/// The flights of a regular contract lock together, shortly before the first.
bool CanEditFlight(const FlightModel& flight, DateTime now) {
    // One step lasts 60 minutes divided by the steps per hour. With 4 steps an hour and a delay of
    // 2 steps, the lock falls 30 minutes ahead: a first landing at 10:00 can be edited at 9:29 but
    // no longer at 9:30, as the comparison is strict.
    const UIPlanningInfo& config = PlanningBinder::Config();
    const double delay = 60.0 / config.AdditionalStepsPerHour() * config.FlightManipulationDelayInSteps();
    return flight.ModelType != FlightModelType::Past && now.AddMinutes(delay) < flight.LandingTimeFirstFlight;
}

}  // namespace

REFLECT(FlightModelHolder, _timeModelVariable, _timelineModelVariable);

void FlightModelHolder::OnEnable() {
    // Each enabling subscribes afresh, and disabling ends the subscription, so the two must stay
    // paired.
    GameInitializationStatus::GameReady().WhereTrueOnce().Subscribe([this] { Observe(); }).AddToOnDisable(this);
}

void FlightModelHolder::Observe() {
    // Fills the lists before subscribing, so that screens have flights to show even if no planning
    // changes afterwards.
    ForceRefresh();
    const auto plannings = ObserveElementsProperty(AllRamps(), [](const Ref<Ramp>& ramp) {
        return ObserveCollectionChanges(ramp->Twin().Planning.Flights()).AsUnit();
    });
    // Moving a regular contract removes and adds many flights at once. The throttle gathers such a
    // burst into one rebuild instead of one for each change.
    Merge(ContractManager::Instance()->GeneratedContracts.ObserveCountChanged().AsUnit(), plannings)
        .ThrottleFrame(0)
        .Subscribe([this] { ForceRefresh(); })
        .AddToOnDisable(this);

    // While the timeline shows the current day, the passing minutes can change a flight's state or
    // lock. On another day only a move of the timeline triggers the update. SelectSwitch drops the
    // former source when the day shown changes.
    ObserveTimelineIsCurrentDay(*_timelineModelVariable, *_timeModelVariable)
        .SelectSwitch([this](bool today) {
            return today ? ObserveFlightsEveryMinutes(*_timeModelVariable).AsUnit()
                         : ObserveTimeline(*_timelineModelVariable).AsUnit();
        })
        .Subscribe([this] { RefreshModels(); })
        .AddToOnDisable(this);
}

void FlightModelHolder::ForceRefresh() {
    const DateTime since = UserInterfaceUtils::GetPreviousWeekday(Now(), DayOfWeek::Monday);
    // Completion statuses are fetched only from that Monday up to now. A flight outside this span
    // is missing from the map, and BuildRamp then leaves its status as it was.
    const auto saved =
        Saved<FlightPerformanceQueries>().GetCompletionStatusFromFlights(since.ToUnixSeconds(), Now().ToUnixSeconds());
    const Statuses statuses(saved.begin(), saved.end());
    // BuildRamp adds to these counts, so without this reset each rebuild would add the same
    // flights again.
    _flightAmountByContract.clear();
    // The vectors are emptied but their map entries stay, so a reference handed out by
    // FlightsByRamp remains valid across rebuilds, though its content changes.
    for (auto& [uid, flights] : _flightsByRamp) flights.clear();
    for (const Ref<Ramp>& ramp : AllRamps()) BuildRamp(*ramp, statuses);
    // Both signals wait until every ramp is built, so that a subscriber reading the lists at once
    // does not see half of them.
    _flightCountUpdated.Trigger();
    _flightUpdated.Trigger();
}

void FlightModelHolder::BuildRamp(const Ramp& ramp, const Statuses& statuses) {
    const auto& planned = ramp.Twin().Planning.Flights();
    // A first pass gathers all landings by contract, because the first landing and the countdown
    // of each model depend on its sister flights on this ramp.
    std::map<std::string, std::vector<std::int64_t>> landingsByContract;
    for (const Ptr<CommercialFlight>& flight : planned) {
        landingsByContract[flight->GetContractId()].push_back(flight->TheoreticalLandingStartTime);
        // Counted before the age filter below, so the total includes flights too old to be listed.
        ++_flightAmountByContract[flight->GetContractId()];
    }

    const DateTime now = Now();
    const DateTime oldest = now.AddDays(-GameEngine::GameEngineConfig().GameDataToKeepInTycoonDays());
    for (const Ptr<CommercialFlight>& flight : planned) {
        const std::int64_t landing = flight->TheoreticalLandingStartTime;
        FlightModel model = GetFromContract(ContractModel::Of(*flight->GetContractInfo()))
                                .LandingAt(DateTime::FromUnixSeconds(landing));
        // Flights that left before the retention period get no model, yet their landings still
        // count for their contract's first landing.
        if (model.TakeOffTime < oldest) continue;

        const std::vector<std::int64_t>& landings = landingsByContract[model.ContractId];
        model.Id = flight->FlightId();
        model.RampUid = ramp.UID();
        // A regular flight takes the earliest landing of its contract on this ramp, so all of them
        // lock at the same moment. A charter depends on its own landing alone.
        model.LandingTimeFirstFlight =
            DateTime::FromUnixSeconds(model.IsRegular() ? std::ranges::min(landings) : landing);
        // Counts the landings from this one on, itself included: for landings on days 1, 2 and 3
        // the counters are 3, 2 and 1. This replaces the contract's total put there by
        // GetFromContract.
        model.FlightCounter =
            static_cast<int>(std::ranges::count_if(landings, [=](std::int64_t other) { return other >= landing; }));
        if (model.TakeOffTime < now && statuses.contains(model.Id)) model.CompletionStatus = statuses.at(model.Id);
        if (HasTakenOffOrWasCancelled(*flight, now.ToUnixSeconds())) model.ModelType = FlightModelType::Past;
        // Must come after the state and the first landing are set, since CanEditFlight reads both.
        model.Locked = !CanEditFlight(model, now);
        // The ids are copied into the closure because the model itself is moved into the list just
        // below. The closure also keeps a plain pointer to this holder, which must outlive its
        // use.
        model.RemoveFlight = [this, id = model.Id, contract = model.ContractId, uid = model.RampUid] {
            TryRemoveFlightsFromRamp(id, contract, uid);
        };
        _flightsByRamp[ramp.UID()].push_back(std::move(model));
    }
}

// Works on the models in place without reading the plannings. No flight is added or removed, so
// the count signal stays silent.
void FlightModelHolder::RefreshModels() {
    const DateTime now = Now();
    for (auto& [uid, flights] : _flightsByRamp) {
        for (FlightModel& flight : flights) {
            const bool past = flight.TakeOffTime < now;
            flight.ModelType = past ? FlightModelType::Past : FlightModelType::Normal;
            // A flight still to leave has no outcome yet, so any status it carried is reset.
            if (!past) flight.CompletionStatus = FlightCompletionStatus::Incomplete;
            flight.Locked = !CanEditFlight(flight, now);
        }
    }
    _flightUpdated.Trigger();
}

// Gives the terms shared by all flights of the contract. Id, ramp and landing are left for the
// caller to fill in.
FlightModel FlightModelHolder::GetFromContract(const ContractModel& contract) const {
    const AircraftModel& aircraft = *contract.AircraftModel;
    const auto type = aircraft.AircraftType();
    // Both parts are in seconds: 3600 for arriving passengers plus 900 extra would require 4500
    // seconds, or 75 minutes, before landing.
    const int notice = type->GetPaxDensityInfo()->StartToArriveBeforeLanding() +
                       PlanningBinder::Config().ExtraTimeDenyingFlightPlacementBeforeLanding();
    return {.ContractType = contract.ContractType,
            .SlotTime = contract.SlotTime,
            .StayDuration = TimeSpan::FromSeconds(type->TotalStayDuration()),
            .MinimumDelayPlacementBeforeLanding = TimeSpan::FromSeconds(notice),
            .FlightCounter = contract.FlightCount,
            .TotalFlight = contract.FlightCount,
            .ContractId = contract.Id,
            .GameId = contract.GameId,
            .PaymentAtTakeOff = contract.PaymentPerTakeOff,
            .Pax = aircraft.Pax(),
            .Airline = contract.Airline,
            .HaulTypeInfo = type->GetHaulTypeInfo(),
            .Services = FlightServiceModel::FromIds(contract.NecessaryServicesIds)};
}

const std::vector<FlightModel>& FlightModelHolder::FlightsByRamp(const std::string& rampUid) const {
    // Static, so that the reference returned for a ramp without an entry stays valid after the
    // call.
    static const std::vector<FlightModel> none;
    const auto found = _flightsByRamp.find(rampUid);
    return found == _flightsByRamp.end() ? none : found->second;
}

bool FlightModelHolder::TryRemoveFlightsFromRamp(const std::string& flightId, const std::string& contractId,
                                                 const std::string& rampUid) {
    // The contract holder decides whether the slot allows a removal. A refusal leaves the planning
    // untouched and is told through the failure signal.
    const bool allowed = PlanningBinder::Models().Contracts().IsSlotAvailableForFlightRemoval(contractId);
    if (allowed) RemoveFlightsFromRamp(flightId, contractId, rampUid);
    (allowed ? _cancellationSuccess : _cancellationFailed).Trigger();
    return allowed;
}

void FlightModelHolder::RemoveFlightsFromRamp(const std::string& flightId, const std::string& contractId,
                                              const std::string& rampUid) {
    const Ref<Ramp> ramp = Ramp::Find(rampUid);
    // An unknown ramp is treated as a caller's error and throws, while an unknown flight below
    // only logs a warning and changes nothing.
    if (!ramp) throw InvalidOperationError("No ramp of the airport has the uid " + rampUid);
    RampPlanning& planning = ramp->Twin().Planning;
    const Ptr<CommercialFlight> flight = planning.Find(flightId);
    if (!flight) return Logs::Planning.Warning().Write("FlightModel {} was not found.", flightId);
    // The flight found decides the scope: a regular one takes its whole contract off this ramp, a
    // charter goes alone.
    if (flight->GetContractInfo()->ContractIsRegular()) {
        planning.RemoveContractFromPlanning(contractId);
    } else {
        planning.RemoveFlightFromPlanning(flight);
    }
}

int FlightModelHolder::GetFlightsInPlanning(const std::string& contractId) const {
    const auto found = _flightAmountByContract.find(contractId);
    return found == _flightAmountByContract.end() ? 0 : found->second;
}

std::vector<FlightModel> FlightModelHolder::GetAllFlights() const {
    std::vector<FlightModel> all;
    // Goes through the airport's present ramps rather than the map, which may still hold empty
    // entries for ramps that are gone. The result is a copy, untouched by later refreshes.
    for (const Ref<Ramp>& ramp : AllRamps()) std::ranges::copy(FlightsByRamp(ramp->UID()), std::back_inserter(all));
    return all;
}

}  // namespace paxhaven
