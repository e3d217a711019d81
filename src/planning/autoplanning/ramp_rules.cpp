/*
 * Decides which ramps can take part in auto-planning and which rule turns the others away. Each
 * rule builds a new list of the ramps that pass, in their given order, and keeps no state between
 * calls. The rules that measure room need the stay for the ramp's haul, looked up in the aircraft
 * type list. The checker chains the rules, handing each one only what the previous ones let
 * through, so the order of the chain decides which rule refuses a ramp.
 */
#include "planning/autoplanning/ramp_rules.h"

#include <algorithm>
#include <unordered_set>

#include "app/config/aircraft/aircraft_model.h"
#include "app/config/aircraft/aircraft_type_info.h"
#include "foundation/logging/logs.h"
#include "planning/autoplanning/auto_planning_utils.h"
#include "planning/autoplanning/engine_placer_complete.h"
#include "planning/screen/models/planning_models.h"

namespace paxhaven {

REFLECT(ARampRule);
REFLECT(RampOpenRule);
REFLECT(RampsNotFullRule, _commercialAircraftTypeInfoList);
REFLECT(AtLeastOneContractPerRampRule, _commercialAircraftTypeInfoList, _allowMultipleContractAssignments);
REFLECT(AtLeastOneFilteredContractPerRampRule);

namespace {

std::optional<TimeSpan> StayOrLog(const CommercialAircraftTypeInfoList* types, const RampModel& ramp) {
    std::optional<TimeSpan> stay = StayOfHaul(types, ramp.Haul);
    if (!stay)
        Logs::AutoPlanning.Error().Write("[RampsRule] Missing HaulType info for ramp '{}' (Haul: {})", ramp.Name,
                                         ToString(ramp.Haul));
    return stay;
}

// A contract without an aircraft model counts as general aviation, so it can only match ramps of
// that haul.
HaulType HaulOf(const ContractModel& contract) {
    return contract.AircraftModel ? contract.AircraftModel->GetHaulType() : HaulType::GeneralAviation;
}

}  // namespace

std::optional<TimeSpan> StayOfHaul(const CommercialAircraftTypeInfoList* types, HaulType haul) {
    if (types == nullptr) return std::nullopt;
    const std::map<HaulType, TimeSpan> stays = types->StayDurationByHaulType();
    const auto found = stays.find(haul);
    if (found == stays.end()) return std::nullopt;
    return found->second;
}

RampModelList RampOpenRule::ApplyRule(const RampRulesParametersModel& parameters) const {
    RampModelList open;
    std::ranges::copy_if(parameters.Ramps, std::back_inserter(open),
                         [](const Ptr<RampModel>& ramp) { return !ramp->IsInactive(); });
    return open;
}

RampModelList RampsNotFullRule::ApplyRule(const RampRulesParametersModel& parameters) const {
    RampModelList passing;
    for (const Ptr<RampModel>& ramp : parameters.Ramps) {
        // Tested here too, so the result does not depend on an open-ramp rule having run earlier
        // in the chain.
        if (ramp->IsInactive()) continue;
        // An empty ramp passes before the stay is looked up, so an unknown haul refuses only ramps
        // that have flights.
        if (ramp->Flights.empty()) {
            passing.push_back(ramp);
            continue;
        }
        const std::optional<TimeSpan> stay = StayOrLog(_commercialAircraftTypeInfoList.Get(), *ramp);
        if (stay && !ramp->IsFullForDay(parameters.StartDate, *stay, {})) passing.push_back(ramp);
    }
    return passing;
}

RampModelList AtLeastOneContractPerRampRule::ApplyRule(const RampRulesParametersModel& parameters) const {
    std::vector<ContractModel> ownPool;
    if (!_allowMultipleContractAssignments) ownPool = parameters.Contracts;
    // Without multiple assignments the pool refers to the private copy, so a contract erased for
    // one ramp is gone for the next. With one matching contract and two equal ramps, the first
    // passes and the second is refused. The caller's list is left untouched.
    const std::vector<ContractModel>& pool = _allowMultipleContractAssignments ? parameters.Contracts : ownPool;

    RampModelList passing;
    for (const Ptr<RampModel>& ramp : parameters.Ramps) {
        if (ramp->IsInactive()) continue;
        const std::optional<TimeSpan> stay = StayOrLog(_commercialAircraftTypeInfoList.Get(), *ramp);
        if (!stay) continue;
        std::set<SlotTime> wanted;
        for (const ContractModel& contract : pool) {
            if (HaulOf(contract) == ramp->Haul) wanted.insert(contract.SlotTime);
        }
        if (wanted.empty()) continue;
        const std::set<SlotTime> capacity =
            AutoPlanningUtils::GetSlotTimesWithCapacityForContract(*ramp, parameters.StartDate, *stay, {});
        // One shared part of the day is enough: a ramp with room in two parts passes if a contract
        // wants either of them.
        if (std::ranges::none_of(capacity, [&](SlotTime part) { return wanted.contains(part); })) continue;
        passing.push_back(ramp);
        if (_allowMultipleContractAssignments) continue;
        // Takes the first suitable contract in pool order, so the order of the contracts and of
        // the ramps affects which later ramps pass.
        const auto used = std::ranges::find_if(ownPool, [&](const ContractModel& contract) {
            return HaulOf(contract) == ramp->Haul &&
                   (contract.SlotTime == SlotTime::ALL ||
                    (capacity.contains(contract.SlotTime) && wanted.contains(contract.SlotTime)));
        });
        if (used != ownPool.end()) ownPool.erase(used);
    }
    return passing;
}

// The rules are held as plain pointers and not owned, so they must outlive the checker.
AutoPlanningRampsChecker::AutoPlanningRampsChecker(std::vector<const IRampRule*> rules,
                                                   std::vector<ContractModel> contracts, DateTime startDate)
    : _rampRules(std::move(rules)), _contracts(std::move(contracts)), _startDate(startDate) {}

RampModelList AutoPlanningRampsChecker::GetInvalidRamps(const RampModelList& ramps) const {
    RampModelList invalid;
    if (ramps.empty()) return invalid;
    // Works on a copy of the list, so the caller's ramps stay as they were.
    RampModelList working = ramps;
    for (const IRampRule* rule : _rampRules) {
        const RampModelList passing = rule->ApplyRule({_startDate, working, _contracts});
        std::unordered_set<std::string> kept;
        for (const Ptr<RampModel>& ramp : passing) kept.insert(ramp->RampUid);
        // Iterates over a snapshot, because the loop erases from the working list. With ramps A, B
        // and C, a first rule that passes A and C and a second that passes only C, the result is
        // B, then A.
        for (const Ptr<RampModel>& ramp : RampModelList(working)) {
            if (kept.contains(ramp->RampUid)) continue;
            std::erase(working, ramp);
            invalid.push_back(ramp);
        }
    }
    return invalid;
}

}  // namespace paxhaven
