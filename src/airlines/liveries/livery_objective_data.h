#pragma once

#include "airlines/contracts/contract_status.h"
#include "airlines/flights/flight_completion_status.h"
#include "app/config/server_updatable_config.h"
#include "economy/wallet/currency_operation_info.h"
#include "engine/reactive/observable.h"

namespace paxhaven {

class AircraftModel;
class Airline;
class CommercialFlight;
class Livery;
struct PlayerContractRow;
enum class ServiceType;

/// What a sub-objective can ask of a completed contract or of a flight that took off.
struct FleetEvent {
    static FleetEvent Of(const PlayerContractRow& contract);
    static FleetEvent Of(const CommercialFlight& flight);

    Ref<paxhaven::AircraftModel> AircraftModel;
    Ref<paxhaven::Airline> Airline;
    Ref<paxhaven::Livery> Livery;
    /// Only a contract has these two, and only a flight the last.
    std::optional<ContractStatus> CompletionStatus;
    std::optional<paxhaven::ServiceType> ServiceType;
    std::optional<paxhaven::FlightCompletionStatus> FlightCompletionStatus;
};

/// A filter on what counts for an objective. It refuses an event that lacks what it asks about.
class SubObjective : public ServerUpdatableConfig {
    REFLECTED(SubObjective, ServerUpdatableConfig);

public:
    virtual bool IsValid(const FleetEvent& event) const = 0;
    /// Fills in its own placeholders.
    virtual std::string GetDescription(const std::string& description) const = 0;
};

/// One way to get a livery. Its kinds count contracts, count flights, or can only be bought.
class LiveryObjectiveData : public ServerUpdatableConfig {
    REFLECTED(LiveryObjectiveData, ServerUpdatableConfig);

public:
    float Objective() const { return _objective; }
    bool Skippable() const { return _skippable; }
    bool HasSkipPrice() const { return _skipPrice.has_value(); }
    const CurrencyOperationInfo& SkipPrice() const { return _skipPrice.value(); }
    bool Repeatable() const { return _repeatable; }
    int MaxCompletionTime() const { return _maxCompletionTime; }
    const std::vector<Ref<SubObjective>>& SubObjectiveList() const { return _subObjectiveList; }
    /// Whether the screens show the target, and the filters.
    virtual bool DisplayObjective() const { return true; }
    bool DisplaySubObjectives() const { return DisplayObjective(); }

    /// All that its kind could count, before the filters.
    virtual Observable<FleetEvent> Events() const = 0;
    bool IsValid(const FleetEvent& event) const;
    virtual std::string GetDescription(const Livery& livery) const;

private:
    /// Whether a filter asks about something that this kind's events lack.
    virtual bool IsSubGroupInvalid() const = 0;
    void CheckContent(ContentCheck& check) const override;

    float _objective = 0;
    bool _skippable = false;
    std::optional<CurrencyOperationInfo> _skipPrice;
    bool _repeatable = false;
    int _maxCompletionTime = 0;
    std::vector<Ref<SubObjective>> _subObjectiveList;
    std::string _description;
};

}  // namespace paxhaven
