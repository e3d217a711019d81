/*
 * Holds the side panel's contracts and slots, and offers them as lists together with events for
 * their changes and for the outcome of the player's actions. The lists stay empty until the first
 * refresh. They are handed out by reference and rebuilt in place, so a reader should take its
 * elements anew after each update and not keep pointers to them.
 */
#pragma once

#include "economy/wallet/financial_operation.h"
#include "engine/reactive/observable.h"
#include "engine/reactive/subject.h"
#include "engine/scene/behaviour.h"
#include "planning/screen/holders/planning_holders.h"
#include "planning/screen/models/planning_models.h"

namespace paxhaven {

class ContractInfo;
class CurrencyInfo;

/// The side panel: each signed contract that has flights to place fills one of the player's slots.
class ContractModelHolder final : public Behaviour, public IContractModelHolder {
    REFLECTED(ContractModelHolder, Behaviour);

public:
    Observable<Unit> NewSlotUnlockSuccess() const override { return _unlockSuccess; }
    Observable<Unit> NewSlotUnlockSFail() const override { return _unlockFail; }
    Observable<Unit> EmptySlotTap() const override { return _emptySlotTap; }
    Observable<FinancialOperation> CancellationSucceeded() const override { return _cancellationSucceeded; }
    // A new subscriber gets a value at once, and so can draw the present state without waiting for
    // a change.
    Observable<Unit> ContractsUpdated() const override { return _contractsUpdated.StartWith({}); }
    const std::vector<ContractModel>& CurrentContractModels() const override { return _contracts; }
    const std::vector<EmptySlotModel>& EmptySlotsList() const override { return _emptySlots; }
    const std::optional<NewSlotModel>& GetNewSlotModel() const override { return _newSlot; }

    void ExtractFlightFromContract(const ContractModel& contract) override;
    void ForceRefresh() override;
    void CancelContract(const std::string& contractId) override;
    // Goes by the last refresh; ExtractFlightFromContract does not recount the slots.
    bool HasContractSlotAvailable() const override { return !_emptySlots.empty(); }
    bool IsSlotAvailableForFlightRemoval(const std::string& contractId) const override;
    std::optional<ContractModel> GetModel(const std::string& contractId) const override;
    Ptr<ContractInfo> RetrieveContractInfoFromContractModel(const std::string& contractId) const override;
    ContractModel ToContractModel(const ContractInfo& contract) override;

private:
    void OnEnable() override;
    void Observe();
    void RefreshContracts();
    void RefreshSlots();
    void TryCreateNewSlot(int price, const Ref<CurrencyInfo>& currency);
    void RedirectToContractsShop();
    void Publish();

    Ref<SignedContractsAvailableReactiveVariable> _signedContractsAvailable;
    // The contracts in progress that have flights, and copies of those that wait in the panel,
    // whose counts may be lower until the next refresh.
    std::vector<ContractModel> _allContracts, _contracts;
    std::vector<EmptySlotModel> _emptySlots;
    // Empty when there is no further slot to unlock.
    std::optional<NewSlotModel> _newSlot;
    Subject<> _unlockSuccess, _unlockFail, _emptySlotTap, _contractsUpdated;
    Subject<FinancialOperation> _cancellationSucceeded;
};

}  // namespace paxhaven
