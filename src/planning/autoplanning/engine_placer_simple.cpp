/*
 * Finds free landing times for one day on the selected ramps, gap by gap between the flights each
 * ramp already has. Init fixes the start of planning and the contracts. The selection setters then
 * run the rules, which split the selected ramps into available and refused ones. GenerateSlots
 * walks the available ramps in order and counts their landings and take-offs in one shared map by
 * time, so the slots of an earlier ramp restrict the later ones. Call Init before the selection
 * setters, since the rules read the start date and the contracts, and SetParameters before
 * GenerateSlots.
 */
#include "planning/autoplanning/engine_placer_simple.h"

#include <unordered_set>

#include "app/config/aircraft/aircraft_type_info.h"
#include "app/config/settings/planning_settings.h"
#include "foundation/logging/logs.h"
#include "planning/autoplanning/auto_planning_utils.h"

namespace paxhaven {

// Unpacks the configuration for the overload below. Without aircraft types the stays are empty, so
// GenerateSlots logs and skips each available ramp. Absent contracts count as an empty list.
EnginePlacerSimple& EnginePlacerSimple::Init(DateTime selectedDay, DateTime now, const AutoPlanningConfig& config,
                                             FlightsSource allAlreadyPlannedFlights,
                                             std::vector<const IRampRule*> rampRules,
                                             const CommercialAircraftTypeInfoList* aircraftTypes,
                                             std::optional<std::vector<ContractModel>> signedContracts) {
    return Init(selectedDay, now, config.SafeTimeBufferInMinute(), config.StepSizeInMinutes(),
                std::move(allAlreadyPlannedFlights), std::move(rampRules),
                aircraftTypes ? aircraftTypes->StayDurationByHaulType() : std::map<HaulType, TimeSpan>{},
                signedContracts.value_or(std::vector<ContractModel>{}));
}

// Does not judge the ramps again: a selection setter has to follow before the new contracts and
// start date affect them.
EnginePlacerSimple& EnginePlacerSimple::Init(DateTime selectedDay, DateTime now, int safeTimeBufferInMinute,
                                             int stepSizeInMinutes, FlightsSource allAlreadyPlannedFlights,
                                             std::vector<const IRampRule*> rampRules,
                                             std::map<HaulType, TimeSpan> stays,
                                             std::vector<ContractModel> signedContracts) {
    _safeTimeBufferInMinute = safeTimeBufferInMinute;
    _stepSizeInMinutes = stepSizeInMinutes;
    _allAlreadyPlannedFlights = std::move(allAlreadyPlannedFlights);
    _rampRules = std::move(rampRules);
    _stays = std::move(stays);
    _signedContracts = std::move(signedContracts);
    // No filter yet. The equal sizes make EvaluateRampStates skip the filtered rule until a filter
    // drops a contract.
    _filteredContracts = _signedContracts;
    // Comes after the buffer and the step are stored, because SetStartDate reads both.
    SetStartDate(selectedDay, now);
    return *this;
}

void EnginePlacerSimple::SetStartDate(DateTime selectedDay, DateTime now) {
    const DateTime buffered =
        AutoPlanningUtils::RoundUpToStep(now.AddMinutes(_safeTimeBufferInMinute), _stepSizeInMinutes);
    if (buffered.Date() > selectedDay.Date())
        Logs::AutoPlanning.Error().Write(
            "Start date shouldn't be after selected date. You shouldn't be able to open the auto-planning in this "
            "configuration");
    // The time of day matters only when the buffered time falls on the selected day. For a later
    // day planning starts at its midnight.
    _startPlanningDate = buffered.Date() == selectedDay.Date() ? buffered : selectedDay.Date();
}

// None of these values is read by the rules, so the ramp states stay valid and the change shows at
// the next GenerateSlots.
EnginePlacerSimple& EnginePlacerSimple::SetParameters(TimeSpan offsetBetweenFlights, TimeSpan offsetBetweenRamps,
                                                      int maxAmountOfConcurrentLandingTakeoff) {
    _offsetBetweenFlights = offsetBetweenFlights;
    _offsetBetweenRamps = offsetBetweenRamps;
    _maxAmountOfConcurrentLandingTakeoff = maxAmountOfConcurrentLandingTakeoff;
    return *this;
}

EnginePlacerSimple& EnginePlacerSimple::SetSelectedRamps(RampModelList ramps) {
    _selectedRamps = std::move(ramps);
    EvaluateRampStates();
    return *this;
}

EnginePlacerSimple& EnginePlacerSimple::SetSelectedAirlines(const std::vector<Ref<Airline>>& airlines) {
    // Starts again from the signed contracts, so this filter replaces an earlier one by airline or
    // by contract type and does not add to it. An empty airline list leaves no contract.
    _filteredContracts.clear();
    std::ranges::copy_if(_signedContracts, std::back_inserter(_filteredContracts), [&](const ContractModel& contract) {
        return std::ranges::find(airlines, contract.Airline) != airlines.end();
    });
    EvaluateRampStates();
    return *this;
}

EnginePlacerSimple& EnginePlacerSimple::SetSelectedContractType(bool placeRegular, bool placeCharter) {
    _filteredContracts.clear();
    std::ranges::copy_if(_signedContracts, std::back_inserter(_filteredContracts), [&](const ContractModel& contract) {
        return contract.IsRegular() ? placeRegular : placeCharter;
    });
    EvaluateRampStates();
    return *this;
}

void EnginePlacerSimple::EvaluateRampStates() {
    if (_selectedRamps.empty()) return;
    // Starts from the whole selection, so that a ramp refused under an earlier filter can come
    // back.
    _availableRamps = _selectedRamps;
    _invalidRampsSlotsInfos = {};
    for (const IRampRule* rule : _rampRules) {
        const bool filtered = dynamic_cast<const AtLeastOneFilteredContractPerRampRule*>(rule) != nullptr;
        // The filtered list is a subset of the signed one, so equal sizes mean that nothing was
        // dropped. With 12 signed and 12 filtered contracts the rule is skipped; with 12 and 4 it
        // runs on the 4.
        if (filtered && _filteredContracts.size() == _signedContracts.size()) continue;
        const RampModelList passing =
            rule->ApplyRule({_startPlanningDate, _availableRamps, filtered ? _filteredContracts : _signedContracts});
        std::unordered_set<std::string> kept;
        for (const Ptr<RampModel>& ramp : passing) kept.insert(ramp->RampUid);
        // Loops over a copy, since erasing from _availableRamps would invalidate the iterators of
        // a loop over it.
        for (const Ptr<RampModel>& ramp : RampModelList(_availableRamps)) {
            if (kept.contains(ramp->RampUid)) continue;
            std::erase(_availableRamps, ramp);
            // The first rule to refuse a ramp sets its state, because later rules no longer see
            // that ramp.
            _invalidRampsSlotsInfos[ramp->RampUid] = {rule->InvalidState()};
        }
    }
}

RampSlotsByUid EnginePlacerSimple::GenerateSlots() {
    RampSlotsByUid result = _invalidRampsSlotsInfos;
    // The map still holds the slots of the previous run, which would otherwise count against the
    // new ones.
    _flightLandingTakeoffAmountByDateTime.clear();
    RegisterAlreadyPlannedFlight();
    for (const Ptr<RampModel>& ramp : _availableRamps) {
        const auto stay = _stays.find(ramp->Haul);
        if (stay == _stays.end()) {
            Logs::AutoPlanning.Error().Write("[AutoPlanning] Missing stayDuration for haul type: {} (Ramp: {})",
                                             ToString(ramp->Haul), ramp->RampUid);
            // Such a ramp is missing from the result altogether, unlike a refused one, which is
            // listed with its state.
            continue;
        }
        std::vector<DateTime> slots = GetSlotsLandingTimeByRamp(*ramp, stay->second);
        // Must come before the next ramp is searched, which has to see these times, and before the
        // slots are moved into the result.
        RegisterDistinctLandingAndTakeOffTimeOfRamp(slots, stay->second);
        result[ramp->RampUid] = {AutoPlanningRampState::Available, Make<std::vector<DateTime>>(std::move(slots))};
    }
    return result;
}

void EnginePlacerSimple::RegisterAlreadyPlannedFlight() {
    if (!_allAlreadyPlannedFlights) return;
    const DateTime day = _startPlanningDate.Date();
    std::set<DateTime> times;
    for (const FlightModel& flight : _allAlreadyPlannedFlights()) {
        // The landing alone decides the day, so a take-off after midnight is still counted.
        if (flight.LandingTime.Date() != day) continue;
        times.insert(flight.LandingTime);
        times.insert(flight.TakeOffTime);
    }
    for (const DateTime time : times) ++_flightLandingTakeoffAmountByDateTime[time];
}

void EnginePlacerSimple::RegisterDistinctLandingAndTakeOffTimeOfRamp(const std::vector<DateTime>& slots,
                                                                     TimeSpan stay) {
    // A set, so that one ramp counts once per moment. With no offset between flights and a stay of
    // one hour, landings at 10:00 and 11:00 give 10:00, 11:00 and 12:00, although 11:00 is both a
    // take-off and a landing.
    std::set<DateTime> times;
    for (const DateTime slot : slots) {
        times.insert(slot);
        times.insert(slot + stay);
    }
    for (const DateTime time : times) ++_flightLandingTakeoffAmountByDateTime[time];
}

// Searches the gaps before, between and after the flights, which must be sorted. With flights at
// 10:00-11:00 and 14:00-15:00 and an offset of 15 minutes, a start at 08:00 gives 08:00-09:45,
// 11:15-13:45 and 15:15-midnight. Gaps too short for a stay, or reversed, yield nothing.
std::vector<DateTime> EnginePlacerSimple::GetSlotsLandingTimeByRamp(const RampModel& ramp, TimeSpan stay) const {
    const std::vector<FlightModel> flights =
        AutoPlanningUtils::GetSortedRampFlightsOfDayFromDate(&ramp.Flights, _startPlanningDate);
    const DateTime dayEnd = _startPlanningDate.Date().AddDays(1);
    const TimeSpan offset = _offsetBetweenFlights;
    std::vector<DateTime> slots;
    if (flights.empty()) {
        GetAllPossibleFlightsInInterval(_startPlanningDate, dayEnd, stay, slots);
        return slots;
    }
    GetAllPossibleFlightsInInterval(_startPlanningDate, flights.front().LandingTime - offset, stay, slots);
    for (std::size_t i = 1; i < flights.size(); ++i)
        GetAllPossibleFlightsInInterval(flights[i - 1].TakeOffTime + offset, flights[i].LandingTime - offset, stay,
                                        slots);
    GetAllPossibleFlightsInInterval(flights.back().TakeOffTime + offset, dayEnd, stay, slots);
    return slots;
}

void EnginePlacerSimple::GetAllPossibleFlightsInInterval(DateTime start, DateTime end, TimeSpan stay,
                                                         std::vector<DateTime>& slots) const {
    // A stay of zero with no offset would never move the start on, and the loop below would not
    // end.
    if (stay <= TimeSpan()) return;
    // Packs stays as early as possible. In 11:15-13:45, with a stay of one hour and an offset of
    // 15 minutes, landings at 11:15 and 12:30 fit if neither is refused; the next start, 13:45, is
    // past 12:45 and ends the loop.
    while (start <= end - stay) {
        const std::optional<DateTime> landing = TryGetValidLandingTimeInInterval(start, end, stay);
        if (!landing) return;
        slots.push_back(*landing);
        start = *landing + stay + _offsetBetweenFlights;
    }
}

std::optional<DateTime> EnginePlacerSimple::TryGetValidLandingTimeInInterval(DateTime start, DateTime end,
                                                                             TimeSpan stay) const {
    // Steps count from the start of the gap, not from the full hour: from 11:15 with a step of 10
    // the candidates are 11:15, 11:25 and so on. The take-off may fall exactly on the end.
    for (DateTime candidate = start; candidate + stay <= end; candidate = candidate.AddMinutes(_stepSizeInMinutes)) {
        if (IsLandingAllowed(candidate, candidate + stay)) return candidate;
        // Without a step, a refused candidate could never move on.
        if (_stepSizeInMinutes < 1) return std::nullopt;
    }
    return std::nullopt;
}

bool EnginePlacerSimple::IsLandingAllowed(DateTime landing, DateTime takeOff) const {
    const TimeSpan reach = _offsetBetweenRamps;
    // Each counter belongs to a window, not to a kind of movement: the map does not tell landings
    // from take-offs, so both kinds count around the landing and around the take-off.
    int landings = 0, takeOffs = 0;
    // Nothing before the landing window can fall in either window.
    for (auto entry = _flightLandingTakeoffAmountByDateTime.upper_bound(landing - reach);
         entry != _flightLandingTakeoffAmountByDateTime.end(); ++entry) {
        const auto [time, count] = *entry;
        // The map is sorted by time, so no later entry can fall in either window.
        if (time > takeOff + reach) return true;
        // Both bounds are exclusive: with a reach of 5 minutes and a landing at 10:00, an entry at
        // 10:04 counts and one at 10:05 does not. Reaching the limit refuses, since the candidate
        // itself would be one more. With a limit of 2, one neighbour is accepted and two are not.
        if (landing - reach < time && time < landing + reach) {
            landings += count;
            if (landings >= _maxAmountOfConcurrentLandingTakeoff) return false;
        }
        if (takeOff - reach < time && time < takeOff + reach) {
            takeOffs += count;
            if (takeOffs >= _maxAmountOfConcurrentLandingTakeoff) return false;
        }
    }
    return true;
}

}  // namespace paxhaven
