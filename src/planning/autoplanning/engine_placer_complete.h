#pragma once

#include <map>

#include "planning/autoplanning/engine_placer_simple.h"

namespace paxhaven {

/// One contract placed on one ramp. A regular contract has one landing time, its first flight, and repeats daily;
/// a charter has one record per ramp it uses, with that ramp's times in order.
struct AutoPlanningContractPlacedModel {
    /// Every landing that it brings: a regular contract's time on each day of its duration.
    std::vector<DateTime> FlightLandingTimes() const;

    ContractModel AssociatedContract;
    std::vector<DateTime> LandingTimes;
};

template <class T>
class ISortRule {
public:
    virtual ~ISortRule() = default;
    /// Negative when `a` comes first.
    virtual int Compare(const T& a, const T& b) const = 0;
};

class ContractSortRule : public Asset, public ISortRule<ContractModel> {
    REFLECTED(ContractSortRule, Asset);

public:
    int Compare(const ContractModel& a, const ContractModel& b) const override {
        const int order = CompareContracts(a, b);
        return _descending ? -order : order;
    }
    void SetDescending(bool descending) { _descending = descending; }

protected:
    virtual int CompareContracts(const ContractModel& a, const ContractModel& b) const = 0;

private:
    bool _descending = true;
};

class SortByNumberOfFlightRule final : public ContractSortRule {
    REFLECTED(SortByNumberOfFlightRule, ContractSortRule);

    int CompareContracts(const ContractModel& a, const ContractModel& b) const override {
        return (a.FlightCount > b.FlightCount) - (a.FlightCount < b.FlightCount);
    }
};

class SortByProfitRule final : public ContractSortRule {
    REFLECTED(SortByProfitRule, ContractSortRule);

    int CompareContracts(const ContractModel& a, const ContractModel& b) const override {
        return (a.TotalProfitRounded > b.TotalProfitRounded) - (a.TotalProfitRounded < b.TotalProfitRounded);
    }
};

/// The first rule that tells two apart decides.
template <class T>
class CompositeComparer {
public:
    explicit CompositeComparer(std::vector<const ISortRule<T>*> rules) : _rules(std::move(rules)) {}
    int Compare(const T& a, const T& b) const {
        for (const ISortRule<T>* rule : _rules) {
            if (const int order = rule->Compare(a, b); order != 0) return order;
        }
        return 0;
    }

private:
    std::vector<const ISortRule<T>*> _rules;
};

/// Fills the free slots with the signed contracts: a regular contract takes one slot of the day and flies at that
/// time daily; a charter takes as many slots as it has flights left, from the same times on the days up to Sunday of
/// the following week. Contracts that the sort rules find equal keep their given order, and so do slots of the same
/// time, by selection order of their ramps: a run gives the same result every time.
class EnginePlacerComplete {
public:
    EnginePlacerComplete(const RampSlotsByUid& rampSlots, const RampModelList& selectedRamps,
                         std::vector<ContractModel> contractsToPlace,
                         std::vector<const ISortRule<ContractModel>*> rules, std::map<HaulType, TimeSpan> stays,
                         std::map<ContractType, bool> selectedContractType, bool isRegularFirst,
                         TimeSpan intervalBetweenFlights);

    /// Once per placer.
    const RampSlotsByUid& PlaceContracts();
    void Dispose();

    const std::map<std::string, Ptr<RampModel>>& RampsById() const { return _rampsById; }
    const std::map<HaulType, TimeSpan>& Stays() const { return _stays; }

private:
    void InitResultDictionaryAndLists(const RampSlotsByUid& rampSlots);
    std::vector<ContractModel> SortContracts(std::vector<ContractModel> contracts) const;
    void PlaceRegularContracts(std::vector<ContractModel> contracts);
    Ptr<RampModel> GetRampById(const std::string& uid) const;
    void PlaceOnRamp(const RampModel& ramp, std::vector<DateTime>& slots, std::vector<ContractModel>& remaining);
    void PlaceCharterContracts(std::vector<ContractModel> contracts);
    std::vector<SlotWithRampUid> GetRampSlotsUntilSundayNextWeek(const RampModel& ramp) const;
    void PlaceContractsForHaulType(HaulType haul, std::vector<SlotWithRampUid>& slots,
                                   std::vector<ContractModel>& remaining, bool onlyAll);
    bool TryAssignCharterContract(const ContractModel& contract, std::vector<SlotWithRampUid>& bucket,
                                  std::vector<SlotWithRampUid>* slotList);
    void AssignContractAndSlotToRightRamp(const ContractModel& contract, const std::vector<SlotWithRampUid>& taken);
    void RemoveFromRemaining(const ContractModel& contract);

    bool _isRegularFirst = true;
    std::map<HaulType, TimeSpan> _stays;
    std::map<std::string, Ptr<RampModel>> _rampsById;
    std::map<ContractType, bool> _selectedContractType;
    std::vector<ContractModel> _remainingContracts;
    std::vector<const ISortRule<ContractModel>*> _sortingRules;
    TimeSpan _intervalBetweenFlights;
    RampSlotsByUid _result;
    OrderedMap<std::string, Ptr<std::vector<AutoPlanningContractPlacedModel>>> _rampToPlacedContracts;
    OrderedMap<std::string, Ptr<std::vector<DateTime>>> _rampToAvailableSlots;
};

namespace ContractPlacementExtensions {

template <class Place>
void PlaceIfNotEmpty(const std::vector<ContractModel>& contracts, Place place) {
    if (!contracts.empty()) place(contracts);
}

}  // namespace ContractPlacementExtensions

}  // namespace paxhaven
