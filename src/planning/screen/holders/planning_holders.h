#pragma once

#include "economy/wallet/financial_operation.h"
#include "engine/reactive/observable.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/timeline/timeline_model.h"

namespace paxhaven {

class ContractInfo;
struct RampModel;

// Everything reads and changes the planning through these four. A list that they hand out is their own, and holds
// only until the next update.

class IFlightModelHolder {
public:
    virtual ~IFlightModelHolder() = default;

    /// The answers of TryRemoveFlightsFromRamp.
    virtual Observable<Unit> FlightCancellationFailed() const = 0;
    virtual Observable<Unit> FlightCancellationSuccess() const = 0;
    /// The models were rebuilt, or have followed the clock.
    virtual Observable<Unit> FlightUpdated() const = 0;
    /// They were rebuilt.
    virtual Observable<Unit> FlightCountUpdated() const = 0;

    virtual void ForceRefresh() = 0;
    virtual FlightModel GetFromContract(const ContractModel& contract) const = 0;
    virtual const std::vector<FlightModel>& FlightsByRamp(const std::string& rampUid) const = 0;
    /// Refused when the side panel has no room to take the contract back.
    virtual bool TryRemoveFlightsFromRamp(const std::string& flightId, const std::string& contractId,
                                          const std::string& rampUid) = 0;
    /// A regular contract leaves as a whole.
    virtual void RemoveFlightsFromRamp(const std::string& flightId, const std::string& contractId,
                                       const std::string& rampUid) = 0;
    /// On all ramps, however old.
    virtual int GetFlightsInPlanning(const std::string& contractId) const = 0;
    virtual std::vector<FlightModel> GetAllFlights() const = 0;
};

class IContractModelHolder {
public:
    virtual ~IContractModelHolder() = default;

    virtual Observable<Unit> NewSlotUnlockSuccess() const = 0;
    virtual Observable<Unit> NewSlotUnlockSFail() const = 0;
    virtual Observable<Unit> EmptySlotTap() const = 0;
    /// With the penalty.
    virtual Observable<FinancialOperation> CancellationSucceeded() const = 0;
    /// At once, and after each change of the three that follow.
    virtual Observable<Unit> ContractsUpdated() const = 0;
    virtual const std::vector<ContractModel>& CurrentContractModels() const = 0;
    virtual const std::vector<EmptySlotModel>& EmptySlotsList() const = 0;
    virtual const std::optional<NewSlotModel>& GetNewSlotModel() const = 0;

    /// Shows a charter with one flight less, until the next refresh.
    virtual void ExtractFlightFromContract(const ContractModel& contract) = 0;
    virtual void ForceRefresh() = 0;
    /// The penalty is taken even from a player who cannot afford it.
    virtual void CancelContract(const std::string& contractId) = 0;
    virtual bool HasContractSlotAvailable() const = 0;
    virtual bool IsSlotAvailableForFlightRemoval(const std::string& contractId) const = 0;
    /// Of any running contract, in the side panel or not.
    virtual std::optional<ContractModel> GetModel(const std::string& contractId) const = 0;
    /// Empty for a contract that was never signed.
    virtual Ptr<ContractInfo> RetrieveContractInfoFromContractModel(const std::string& contractId) const = 0;
    virtual ContractModel ToContractModel(const ContractInfo& contract) = 0;
};

class IRampModelHolder {
public:
    virtual ~IRampModelHolder() = default;

    virtual Observable<Unit> RampUpdated() const = 0;
    virtual void ForceRefresh() = 0;
    /// By ramp number.
    virtual const std::vector<Ptr<RampModel>>& RampModels() const = 0;

    /// Empty, or -1, for an unknown uid.
    Ptr<RampModel> FindRamp(const std::string& rampUid) const;
    int GetRampID(const std::string& rampUid) const;
};

class IFlightToRampModelBinder {
public:
    virtual ~IFlightToRampModelBinder() = default;

    /// The ramp may be empty.
    virtual bool CanFlightByPlaced(const FlightModel& flight, const Ptr<RampModel>& ramp, const ContractModel& contract,
                                   TimeModel now) const = 0;
    /// `fromRampUid` is where a moved flight comes from.
    virtual void AddOrUpdateFlightToRamp(const FlightModel& flight, const RampModel& ramp,
                                         const ContractModel& contract, const std::string& fromRampUid) = 0;
};

}  // namespace paxhaven
