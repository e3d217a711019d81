#pragma once

#include "airlines/objectives/contract_objective_data.h"
#include "save/rows/objective_rows.h"

namespace paxhaven {

class EnginePassenger;
class IFlight;

/// How well the flights of a signed contract have met one of its objectives so far. Being complete does not stop it: it
/// listens for as long as the contract runs, and its progress may fall again.
class ContractObjective : public Objective<ContractObjectiveData, ContractObjectiveRow> {
public:
    explicit ContractObjective(Ptr<ContractInfo> contract) : _contract(std::move(contract)) {}

    const std::string& ContractId() const;
    bool ContainsFlight(const IFlight& flight) const;

    ContractObjectiveRow Save() const final;
    /// It listens again if the contract is signed and still runs.
    void Restore(const ContractObjectiveRow& row) final;
    bool NeedToListen() const final;
    void UnregisterListeners() final { _compositeDisposable.Clear(); }
    virtual void OnSimulationDone() {}

protected:
    void SaveProgressChange() final;
    Observable<Ptr<FlightPerformanceRow>> OnOwnFlightPerformance() const;
    float TotalFlights() const;

    CompositeDisposable _compositeDisposable;
    Ptr<ContractInfo> _contract;
};

/// Its progress is the share of all the contract's seats whose passenger has passed a desk.
class PassengerRateObjective : public ContractObjective {
public:
    using ContractObjective::ContractObjective;
    std::string ProgressToString() const final;

protected:
    void Count(const EnginePassenger& passenger);
};

class BoardingRateObjective final : public PassengerRateObjective {
public:
    using PassengerRateObjective::PassengerRateObjective;
    void RegisterListeners() override;
};

class CheckInRateObjective final : public PassengerRateObjective {
public:
    using PassengerRateObjective::PassengerRateObjective;
    void RegisterListeners() override;
};

class FlightCompletionObjective final : public ContractObjective {
public:
    using ContractObjective::ContractObjective;
    void RegisterListeners() override;
};

class GeneralPAXSatisfactionObjective final : public ContractObjective {
public:
    using ContractObjective::ContractObjective;
    void RegisterListeners() override;
};

/// Its progress is the mean completion of the saved flights. It serves every objective that is about an area or counts
/// passengers.
class SavedAverageObjective final : public ContractObjective {
public:
    using ContractObjective::ContractObjective;
    void RegisterListeners() override;
    void OnSimulationDone() override { TakeSavedAverage(); }

private:
    void TakeSavedAverage();
};

/// Its target is the minutes under which a delay or a duration should stay on average.
class AverageTimeObjective : public ContractObjective {
public:
    using ContractObjective::ContractObjective;
    std::string ProgressToString() const override;

protected:
    virtual float SecondsOf(const FlightPerformanceRow& flight) const = 0;
    void Record(const std::string& contractId, float seconds);
    float AverageMinutes() const;

private:
    /// 1 at or under the target, less the further the average goes past it.
    float ProgressOfAverage() const;
    void FetchRelatedData() final;

    std::vector<float> _seconds;
};

class DisembarkationDurationObjective final : public AverageTimeObjective {
public:
    using AverageTimeObjective::AverageTimeObjective;
    void RegisterListeners() override;
    std::string ProgressToString() const override;

private:
    float SecondsOf(const FlightPerformanceRow& flight) const override;
};

class LandingDelayObjective final : public AverageTimeObjective {
public:
    using AverageTimeObjective::AverageTimeObjective;
    void RegisterListeners() override;

private:
    float SecondsOf(const FlightPerformanceRow& flight) const override;
};

class TakeOffDelayObjective final : public AverageTimeObjective {
public:
    using AverageTimeObjective::AverageTimeObjective;
    void RegisterListeners() override;

private:
    float SecondsOf(const FlightPerformanceRow& flight) const override;
};

/// Its progress is the condition that is left, from 0 to 1.
class WearObjective final : public ContractObjective {
public:
    using ContractObjective::ContractObjective;
    void RegisterListeners() override;
    void OnSimulationDone() override;
    std::string ProgressToString() const override;
};

}  // namespace paxhaven
