#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/config/aircraft/haul_type.h"
#include "engine/assets/asset.h"
#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/core/ptr.h"
#include "engine/core/time_span.h"

namespace paxhaven {

class CommercialAircraftTypeInfoList;
struct AutoPlanningContractPlacedModel;
struct ContractModel;
struct RampModel;

/// Why a ramp takes no part in auto-planning; the gaps are stored values.
ENUM(AutoPlanningRampState, Available = 0, InvalidNoMatchingContracts = 5, InvalidNoMatchingFilteredContracts = 6,
     Full = 10, Closed = 15);

using RampModelList = std::vector<Ptr<RampModel>>;

struct RampRulesParametersModel {
    DateTime StartDate;
    const RampModelList& Ramps;
    const std::vector<ContractModel>& Contracts;
};

/// What either half of the engine says of one ramp. The lists are shared between the engine and its result.
struct AutoPlanningRampSlotsInfos {
    AutoPlanningRampState State = AutoPlanningRampState::Available;
    Ptr<std::vector<DateTime>> Slots = Make<std::vector<DateTime>>();
    /// Empty until the contract placer has taken the ramp.
    Ptr<std::vector<AutoPlanningContractPlacedModel>> ContractsPlaced;
};

struct RampStatusModel {
    std::string Uid;
    AutoPlanningRampState State{};
    bool operator==(const RampStatusModel&) const = default;
};

/// Judges ramps: those it returns pass, in their order; the others leave with its state.
class IRampRule {
public:
    virtual ~IRampRule() = default;
    virtual AutoPlanningRampState InvalidState() const = 0;
    virtual RampModelList ApplyRule(const RampRulesParametersModel& parameters) const = 0;
};

class ARampRule : public Asset, public IRampRule {
    REFLECTED(ARampRule, Asset);
};

/// Open, with at least one boarding desk.
class RampOpenRule final : public ARampRule {
    REFLECTED(RampOpenRule, ARampRule);

public:
    AutoPlanningRampState InvalidState() const override { return AutoPlanningRampState::Closed; }
    RampModelList ApplyRule(const RampRulesParametersModel& parameters) const override;
};

/// Some stay of its haul still fits on the start's whole day.
class RampsNotFullRule final : public ARampRule {
    REFLECTED(RampsNotFullRule, ARampRule);

public:
    AutoPlanningRampState InvalidState() const override { return AutoPlanningRampState::Full; }
    RampModelList ApplyRule(const RampRulesParametersModel& parameters) const override;
    void SetAircraftTypes(const Ref<CommercialAircraftTypeInfoList>& types) { _commercialAircraftTypeInfoList = types; }

private:
    Ref<CommercialAircraftTypeInfoList> _commercialAircraftTypeInfoList;
};

/// Some contract of its haul wants a part of the day in which the ramp has room from the start on.
class AtLeastOneContractPerRampRule : public ARampRule {
    REFLECTED(AtLeastOneContractPerRampRule, ARampRule);

public:
    AutoPlanningRampState InvalidState() const override { return AutoPlanningRampState::InvalidNoMatchingContracts; }
    RampModelList ApplyRule(const RampRulesParametersModel& parameters) const override;
    void SetAircraftTypes(const Ref<CommercialAircraftTypeInfoList>& types) { _commercialAircraftTypeInfoList = types; }
    void SetAllowMultipleContractAssignments(bool allow) { _allowMultipleContractAssignments = allow; }

private:
    Ref<CommercialAircraftTypeInfoList> _commercialAircraftTypeInfoList;
    /// Otherwise one contract justifies one ramp only.
    bool _allowMultipleContractAssignments = true;
};

/// The same, over the contracts that the player's filters leave.
class AtLeastOneFilteredContractPerRampRule final : public AtLeastOneContractPerRampRule {
    REFLECTED(AtLeastOneFilteredContractPerRampRule, AtLeastOneContractPerRampRule);

public:
    AutoPlanningRampState InvalidState() const override {
        return AutoPlanningRampState::InvalidNoMatchingFilteredContracts;
    }
};

/// Runs a chain of rules over ramps.
class AutoPlanningRampsChecker {
public:
    AutoPlanningRampsChecker(std::vector<const IRampRule*> rules, std::vector<ContractModel> contracts,
                             DateTime startDate);

    /// Grouped by the rule that refused them, in chain order. A ramp meets no rule after the one that refuses it.
    RampModelList GetInvalidRamps(const RampModelList& ramps) const;

private:
    std::vector<const IRampRule*> _rampRules;
    std::vector<ContractModel> _contracts;
    DateTime _startDate;
};

/// Nothing for a haul that the list does not know, or with no list.
std::optional<TimeSpan> StayOfHaul(const CommercialAircraftTypeInfoList* types, HaulType haul);

}  // namespace paxhaven
