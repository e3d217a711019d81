#pragma once

#include <map>

#include "economy/wallet/currency_operation_info.h"
#include "engine/reactive/subject.h"
#include "engine/scene/behaviour.h"
#include "planning/screen/holders/planning_holders.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/timeline/timeline_model.h"

namespace paxhaven {

class CurrencyInfo;
class DebugFlightModelHolder;
class DebugRampModelHolder;
class PlanningModelHolder;
class UIPlanningInfo;

// The planning's holders for trying its screens out with no airport: contracts, ramps and flights set in a scene or
// made up, changed only in memory. Nothing here reads or writes the save, a ramp's planning or the wallet.
//
// The three holders remove themselves as soon as they are enabled, so that one left enabled by mistake never stands
// in for the game's; a disabled one serves every call made to it.

class DebugRampModelHolder final : public Behaviour, public IRampModelHolder {
    REFLECTED(DebugRampModelHolder, Behaviour);

public:
    Observable<Unit> RampUpdated() const override { return _rampUpdated; }
    /// Empties the ramps shown and shows the configured ones again.
    void ForceRefresh() override { Reload(); }
    const std::vector<Ptr<RampModel>>& RampModels() const override { return _rampModels; }
    /// As set in the scene, each with a number, a uid and a haul that the planning can show.
    const std::vector<RampModel>& AllRamps() const { return _debugRamps; }

    void Reload();
    void AddFlightToRamp(const FlightModel& flight, const RampModel& ramp);
    void RemoveFlightsFromRamp(const FlightModel& flight, const RampModel& ramp);

private:
    void OnCreate() override;
    void OnEnable() override { Destroy(this); }
    void Replace(const RampModel& ramp, const std::function<void(RampModel&)>& change);

    std::vector<RampModel> _debugRamps;
    std::vector<Ptr<RampModel>> _rampModels;
    Subject<> _rampUpdated;
};

class DebugFlightModelHolder final : public Behaviour, public IFlightModelHolder {
    REFLECTED(DebugFlightModelHolder, Behaviour);

public:
    Observable<Unit> FlightCancellationFailed() const override { return _flightCancellationFailed; }
    Observable<Unit> FlightCancellationSuccess() const override { return _flightCancellationSuccess; }
    Observable<Unit> FlightUpdated() const override { return _flightUpdated; }
    Observable<Unit> FlightCountUpdated() const override { return _flightUpdated; }

    /// Makes up `_fakeFlightAmount` flights on every configured ramp, from two days ago on.
    void ForceRefresh() override;
    FlightModel GetFromContract(const ContractModel& contract) const override;
    const std::vector<FlightModel>& FlightsByRamp(const std::string& rampUid) const override;
    bool TryRemoveFlightsFromRamp(const std::string& flightId, const std::string& contractId,
                                  const std::string& rampUid) override;
    /// A regular contract's flights all go; a charter's flight goes from every ramp where its id is.
    void RemoveFlightsFromRamp(const std::string& flightId, const std::string& contractId,
                               const std::string& rampUid) override;
    int GetFlightsInPlanning(const std::string& contractId) const override;
    std::vector<FlightModel> GetAllFlights() const override { return _flightListModels; }

    void AddFlightToRamp(const FlightModel& flight, const RampModel& ramp);

private:
    void OnEnable() override { Destroy(this); }

    std::vector<Ptr<ContractInfo>> _mockedContractsForFlights;
    int _fakeFlightAmount = 10;
    Ref<DebugRampModelHolder> _rampModelHolder;

    std::vector<FlightModel> _flightListModels;
    std::map<std::string, std::vector<FlightModel>> _flightModelByRampCollection;
    Subject<> _flightCancellationSuccess, _flightUpdated, _flightCancellationFailed;
};

class DebugContractModelHolder final : public Behaviour, public IContractModelHolder {
    REFLECTED(DebugContractModelHolder, Behaviour);

public:
    Observable<Unit> NewSlotUnlockSuccess() const override { return _newSlotUnlockSuccess; }
    Observable<Unit> NewSlotUnlockSFail() const override { return _newSlotUnlockSFail; }
    Observable<Unit> EmptySlotTap() const override { return _emptySlotTap; }
    Observable<FinancialOperation> CancellationSucceeded() const override { return _cancellationSucceeded; }
    Observable<Unit> ContractsUpdated() const override { return _contractsUpdated.StartWith({}); }
    const std::vector<ContractModel>& CurrentContractModels() const override { return _contracts; }
    const std::vector<ContractModel>& ContractsSignedInSlot() const { return _contracts; }
    const std::vector<EmptySlotModel>& EmptySlotsList() const override { return _emptySlots; }
    const std::optional<NewSlotModel>& GetNewSlotModel() const override { return _newSlot; }

    void ExtractFlightFromContract(const ContractModel& contract) override;
    void ForceRefresh() override;
    void CancelContract(const std::string& contractId) override;
    bool HasContractSlotAvailable() const override { return !_emptySlots.empty(); }
    bool IsSlotAvailableForFlightRemoval(const std::string& contractId) const override;
    std::optional<ContractModel> GetModel(const std::string& contractId) const override;
    Ptr<ContractInfo> RetrieveContractInfoFromContractModel(const std::string& contractId) const override;
    /// The terms alone, with every flight remaining: these contracts come from the scene, not from a signature.
    ContractModel ToContractModel(const ContractInfo& contract) override { return ContractModel::Of(contract); }

    /// The contracts, the empty slots and the offer of a new slot, rebuilt.
    void Refresh();
    int SlotAmount() const { return _slotAmount; }

private:
    void OnEnable() override { Destroy(this); }
    void RefreshContracts();
    ContractModel ModelOf(const ContractInfo& contract) const;
    int FlightsOf(const ContractInfo& contract) const;

    std::vector<Ptr<ContractInfo>> _mockedContracts;
    Ref<CurrencyInfo> _currencyBuySlot;
    Ref<DebugFlightModelHolder> _debugFlightModelHolder;
    FinancialOperationConfig _cancelContractFeeDebug;
    int _slotAmount = 1;

    std::vector<ContractModel> _contracts;
    std::vector<EmptySlotModel> _emptySlots;
    std::optional<NewSlotModel> _newSlot;
    Subject<FinancialOperation> _cancellationSucceeded;
    Subject<> _contractsUpdated, _emptySlotTap, _newSlotUnlockSuccess, _newSlotUnlockSFail;
};

/// Places flights on the debug ramps, in memory, by the planning's rules but for the notice before landing.
class DebugFlightToRampApplier final : public Behaviour, public IFlightToRampModelBinder {
    REFLECTED(DebugFlightToRampApplier, Behaviour);

public:
    bool CanFlightByPlaced(const FlightModel& flight, const Ptr<RampModel>& ramp, const ContractModel& contract,
                           TimeModel now) const override;
    /// A regular contract takes a flight a day for its whole duration. Does nothing unless both holders that it took
    /// are the debug ones.
    void AddOrUpdateFlightToRamp(const FlightModel& flight, const RampModel& ramp, const ContractModel& contract,
                                 const std::string& fromRampUid) override;

private:
    void OnCreate() override;

    Ref<UIPlanningInfo> _config;
    /// The holders come from this one, as its debug switch gives them.
    Ref<PlanningModelHolder> _planningModelHolder;
    IFlightModelHolder* _flightModelHolder = nullptr;
    IRampModelHolder* _rampModelHolder = nullptr;
};

/// The timeline on the device's clock instead of the game's, read again every `_secondIntervalRefresh` seconds.
class DebugTimelineModelHolder final : public TimelineModelHolder {
    REFLECTED(DebugTimelineModelHolder, TimelineModelHolder);

protected:
    const ReadOnlyReactiveProperty<DateTime>& PropertyToObserve() const override { return _debugTimeProperty; }

private:
    void OnEnable() override;

    float _secondIntervalRefresh = 1;
    ReactiveProperty<DateTime> _debugTimeProperty{WallClock::Now()};
};

}  // namespace paxhaven
