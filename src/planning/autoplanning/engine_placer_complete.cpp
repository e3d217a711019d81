/*
 * Assigns contracts to the free landing slots of ramps and reports, per ramp, what was placed and
 * which slots are left. The constructor indexes the ramps and copies their slots, PlaceContracts
 * then handles regular and charter contracts in the configured order, and Dispose clears the
 * outcome. Regular contracts go ramp by ramp, one slot each, while charters draw on a pool of
 * dated slots shared by the ramps of one haul type. Both paths consume the same per-ramp slot
 * lists, so whichever kind runs first narrows the choice of the other. The result holds the same
 * list objects that placement edits, so nothing is copied back at the end.
 */
#include "planning/autoplanning/engine_placer_complete.h"

#include "app/config/aircraft/aircraft_model.h"
#include "foundation/logging/logs.h"
#include "planning/autoplanning/auto_planning_utils.h"

namespace paxhaven {

REFLECT(ContractSortRule, _descending);
REFLECT(SortByNumberOfFlightRule);
REFLECT(SortByProfitRule);

namespace {

// A contract without an aircraft model counts as general aviation, so it can still be matched to a
// ramp of that haul.
HaulType HaulOf(const ContractModel& contract) {
    return contract.AircraftModel ? contract.AircraftModel->GetHaulType() : HaulType::GeneralAviation;
}

}  // namespace

// Only the first landing is repeated: a regular contract that lands on Monday at 08:00 with a
// duration of 3 gives Monday, Tuesday and Wednesday at 08:00. A duration of 1 or less adds
// nothing, and other contracts return their stored times unchanged.
std::vector<DateTime> AutoPlanningContractPlacedModel::FlightLandingTimes() const {
    std::vector<DateTime> times = LandingTimes;
    if (AssociatedContract.IsRegular() && !LandingTimes.empty()) {
        for (int day = 1; day < AssociatedContract.RegularContractDurationInDays; ++day)
            times.push_back(LandingTimes.front().AddDays(day));
    }
    return times;
}

EnginePlacerComplete::EnginePlacerComplete(const RampSlotsByUid& rampSlots, const RampModelList& selectedRamps,
                                           std::vector<ContractModel> contractsToPlace,
                                           std::vector<const ISortRule<ContractModel>*> rules,
                                           std::map<HaulType, TimeSpan> stays,
                                           std::map<ContractType, bool> selectedContractType, bool isRegularFirst,
                                           TimeSpan intervalBetweenFlights)
    : _isRegularFirst(isRegularFirst),
      _stays(std::move(stays)),
      _selectedContractType(std::move(selectedContractType)),
      _remainingContracts(std::move(contractsToPlace)),
      _sortingRules(std::move(rules)),
      _intervalBetweenFlights(intervalBetweenFlights) {
    for (const Ptr<RampModel>& ramp : selectedRamps) {
        // On a duplicate uid, emplace keeps the ramp that came first; the later one is only
        // logged.
        if (!_rampsById.emplace(ramp->RampUid, ramp).second)
            Logs::AutoPlanning.Error().Write("Two selected ramps share the uid {}", ramp->RampUid);
    }
    InitResultDictionaryAndLists(rampSlots);
}

void EnginePlacerComplete::InitResultDictionaryAndLists(const RampSlotsByUid& rampSlots) {
    for (const auto& [uid, infos] : rampSlots) {
        // A ramp in another state passes straight to the result. It gets no entry in the two
        // working maps, which is what keeps both placement paths away from it.
        if (infos.State != AutoPlanningRampState::Available) {
            _result[uid] = infos;
            continue;
        }
        // A copy, because placement erases from this list and the caller's slots must stay as they
        // were. An available ramp must therefore come with a slot list, since it is dereferenced
        // here.
        auto slots = Make<std::vector<DateTime>>(*infos.Slots);
        auto placed = Make<std::vector<AutoPlanningContractPlacedModel>>();
        _rampToAvailableSlots[uid] = slots;
        _rampToPlacedContracts[uid] = placed;
        // The result shares both lists with the working maps, so later edits through either map
        // show up here.
        _result[uid] = {AutoPlanningRampState::Available, slots, placed};
    }
}

const RampSlotsByUid& EnginePlacerComplete::PlaceContracts() {
    const auto wanted = [&](ContractType type) {
        // A contract type absent from the map counts as not selected.
        const auto found = _selectedContractType.find(type);
        return found != _selectedContractType.end() && found->second;
    };
    const bool regular = wanted(ContractType::Regular), charter = wanted(ContractType::Charter);
    if (!regular && !charter) return _result;
    // Separate copies are needed because each placement erases from _remainingContracts.
    std::vector<ContractModel> regulars, charters;
    for (const ContractModel& contract : _remainingContracts) {
        if (contract.IsRegular() && regular) regulars.push_back(contract);
        if (contract.ContractType == ContractType::Charter && charter) charters.push_back(contract);
    }
    const auto placeRegulars = [&](const std::vector<ContractModel>& list) { PlaceRegularContracts(list); };
    const auto placeCharters = [&](const std::vector<ContractModel>& list) { PlaceCharterContracts(list); };
    if (_isRegularFirst) {
        ContractPlacementExtensions::PlaceIfNotEmpty(regulars, placeRegulars);
        ContractPlacementExtensions::PlaceIfNotEmpty(charters, placeCharters);
    } else {
        ContractPlacementExtensions::PlaceIfNotEmpty(charters, placeCharters);
        ContractPlacementExtensions::PlaceIfNotEmpty(regulars, placeRegulars);
    }
    return _result;
}

// The reference that PlaceContracts returned points at _result, so it reads as empty after this
// call.
void EnginePlacerComplete::Dispose() {
    _result = {};
    _rampToPlacedContracts = {};
    _rampToAvailableSlots = {};
}

std::vector<ContractModel> EnginePlacerComplete::SortContracts(std::vector<ContractModel> contracts) const {
    if (_sortingRules.empty()) return contracts;
    const CompositeComparer<ContractModel> comparer(_sortingRules);
    // The stable sort keeps contracts that compare as equal in their given order.
    std::ranges::stable_sort(
        contracts, [&](const ContractModel& a, const ContractModel& b) { return comparer.Compare(a, b) < 0; });
    return contracts;
}

Ptr<RampModel> EnginePlacerComplete::GetRampById(const std::string& uid) const {
    const auto found = _rampsById.find(uid);
    if (found != _rampsById.end()) return found->second;
    Logs::AutoPlanning.Error().Write("No ramp found with Uid: {}", uid);
    return {};
}

void EnginePlacerComplete::RemoveFromRemaining(const ContractModel& contract) {
    const auto found = std::ranges::find(_remainingContracts, contract.Id, &ContractModel::Id);
    if (found != _remainingContracts.end()) _remainingContracts.erase(found);
}

void EnginePlacerComplete::PlaceRegularContracts(std::vector<ContractModel> contracts) {
    std::vector<ContractModel> remaining = SortContracts(std::move(contracts));
    // Ramps are filled one after another, so the first ramp in the map has the pick of the sorted
    // contracts and later ramps see only what is left.
    for (const auto& [uid, slots] : _rampToAvailableSlots) {
        if (remaining.empty()) return;
        if (const Ptr<RampModel> ramp = GetRampById(uid)) PlaceOnRamp(*ramp, *slots, remaining);
    }
}

// Each slot takes at most one contract, the first candidate that has a known stay and does not
// overlap on the ramp. A slot that suits none stays free.
void EnginePlacerComplete::PlaceOnRamp(const RampModel& ramp, std::vector<DateTime>& slots,
                                       std::vector<ContractModel>& remaining) {
    std::vector<std::size_t> used;
    for (std::size_t index = 0; index < slots.size() && !remaining.empty(); ++index) {
        const DateTime landing = slots[index];
        const SlotTime part = TimeSlotUtils::ToSlotTime(landing);
        // Contracts bound to this part of the day come before those that accept ALL, each group in
        // sorted order. If contract 0 accepts ALL and contract 1 wants this part, the candidates
        // are 1, 0, which saves the flexible contract for a slot that others cannot use.
        std::vector<std::size_t> candidates;
        for (std::size_t c = 0; c < remaining.size(); ++c) {
            if (HaulOf(remaining[c]) == ramp.Haul && remaining[c].SlotTime == part) candidates.push_back(c);
        }
        for (std::size_t c = 0; c < remaining.size(); ++c) {
            if (HaulOf(remaining[c]) == ramp.Haul && remaining[c].SlotTime == SlotTime::ALL) candidates.push_back(c);
        }
        for (const std::size_t c : candidates) {
            const ContractModel& contract = remaining[c];
            const auto stay = _stays.find(HaulOf(contract));
            if (stay == _stays.end()) continue;
            if (ramp.IsRegularFlightOverlapping(landing, landing + stay->second, contract)) continue;
            _rampToPlacedContracts.at(ramp.RampUid)->push_back({contract, {landing}});
            // Must run before the erase below: contract refers into remaining, and erasing would
            // leave the reference on another element or past the end.
            RemoveFromRemaining(contract);
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(c));
            used.push_back(index);
            // The candidate indexes are stale once remaining has shrunk, so the search has to stop
            // here.
            break;
        }
    }
    // Erased from the back so that the lower indexes stay valid. With used slots 0 and 2, removing
    // 0 first would shift the list and make index 2 hit the wrong slot.
    for (auto index = used.rbegin(); index != used.rend(); ++index)
        slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(*index));
}

// Turns each free slot of the ramp into dated landings, as a charter needs separate dates rather
// than a daily time. Without a stay for the ramp's haul there are none.
std::vector<SlotWithRampUid> EnginePlacerComplete::GetRampSlotsUntilSundayNextWeek(const RampModel& ramp) const {
    std::vector<SlotWithRampUid> slots;
    const auto stay = _stays.find(ramp.Haul);
    if (stay == _stays.end()) return slots;
    for (const DateTime slot : *_rampToAvailableSlots.at(ramp.RampUid)) {
        for (const DateTime landing : AutoPlanningUtils::GetDailyLandingTimesUntilSundayNextWeek(
                 &ramp, slot, stay->second, _intervalBetweenFlights, true))
            slots.push_back({ramp.RampUid, landing});
    }
    return slots;
}

void EnginePlacerComplete::PlaceCharterContracts(std::vector<ContractModel> contracts) {
    std::vector<ContractModel> remaining = SortContracts(std::move(contracts));
    std::map<HaulType, std::vector<SlotWithRampUid>> slotsByHaul;
    for (const auto& [uid, slots] : _rampToAvailableSlots) {
        const Ptr<RampModel> ramp = GetRampById(uid);
        if (!ramp) continue;
        std::vector<SlotWithRampUid>& list = slotsByHaul[ramp->Haul];
        const std::vector<SlotWithRampUid> own = GetRampSlotsUntilSundayNextWeek(*ramp);
        list.insert(list.end(), own.begin(), own.end());
    }
    // Slots of one time keep the order of their ramps, so that a run always gives the same result.
    for (auto& [haul, list] : slotsByHaul) std::ranges::stable_sort(list, {}, &SlotWithRampUid::LandingTime);
    // Contracts tied to a part of the day choose first; those that accept ALL then share whatever
    // slots remain.
    for (const bool onlyAll : {false, true}) {
        for (auto& [haul, list] : slotsByHaul) {
            if (!list.empty()) PlaceContractsForHaulType(haul, list, remaining, onlyAll);
        }
    }
}

void EnginePlacerComplete::PlaceContractsForHaulType(HaulType haul, std::vector<SlotWithRampUid>& slots,
                                                     std::vector<ContractModel>& remaining, bool onlyAll) {
    std::vector<ContractModel> contracts;
    for (const ContractModel& contract : remaining) {
        if (HaulOf(contract) == haul && (contract.SlotTime == SlotTime::ALL) == onlyAll) contracts.push_back(contract);
    }
    if (contracts.empty()) return;
    std::map<SlotTime, std::vector<SlotWithRampUid>> buckets;
    if (!onlyAll) {
        // The slots arrive sorted by time, so each bucket is sorted too and its front is the
        // earliest landing.
        for (const SlotWithRampUid& slot : slots) buckets[TimeSlotUtils::ToSlotTime(slot.LandingTime)].push_back(slot);
    }
    for (const ContractModel& contract : contracts) {
        // For ALL contracts the bucket is the full list itself, so no second list needs updating
        // and a null pointer is passed.
        std::vector<SlotWithRampUid>& bucket = onlyAll ? slots : buckets[contract.SlotTime];
        if (bucket.empty() || !TryAssignCharterContract(contract, bucket, onlyAll ? nullptr : &slots)) continue;
        std::erase_if(remaining, [&](const ContractModel& other) { return other.Id == contract.Id; });
    }
}

bool EnginePlacerComplete::TryAssignCharterContract(const ContractModel& contract, std::vector<SlotWithRampUid>& bucket,
                                                    std::vector<SlotWithRampUid>* slotList) {
    // Only the flights that the planning does not hold yet: a charter partly planned by hand keeps its count.
    const int wanted = contract.RemainingFlights;
    // All or nothing: with 3 flights left, a bucket of 5 gives up its first 3 slots, while a
    // bucket of 2 is left untouched and the contract stays unplaced.
    if (wanted < 1 || static_cast<int>(bucket.size()) < wanted) return false;
    const std::vector<SlotWithRampUid> taken(bucket.begin(), bucket.begin() + wanted);
    bucket.erase(bucket.begin(), bucket.begin() + wanted);
    // Keeps the full list in step with the bucket; otherwise the later ALL pass could hand out the
    // same slots again.
    if (slotList != nullptr) {
        for (const SlotWithRampUid& slot : taken) {
            const auto found = std::ranges::find(*slotList, slot);
            if (found != slotList->end()) slotList->erase(found);
        }
    }
    AssignContractAndSlotToRightRamp(contract, taken);
    RemoveFromRemaining(contract);
    return true;
}

void EnginePlacerComplete::AssignContractAndSlotToRightRamp(const ContractModel& contract,
                                                            const std::vector<SlotWithRampUid>& taken) {
    // One record per ramp: slots taken on ramps A, B, A become one record for A with two times and
    // one for B with one, each keeping the order in which they were taken.
    OrderedMap<std::string, std::vector<DateTime>> byRamp;
    for (const SlotWithRampUid& slot : taken) byRamp[slot.RampUid].push_back(slot.LandingTime);
    for (const auto& [uid, times] : byRamp) {
        _rampToPlacedContracts.at(uid)->push_back({contract, times});
        std::vector<DateTime>& free = *_rampToAvailableSlots.at(uid);
        for (const DateTime time : times) std::erase(free, time);
    }
}

}  // namespace paxhaven
