#pragma once

#include "economy/wallet/financial_operation.h"
#include "simulation/equipment/engine_buildable.h"
#include "simulation/upgrades/upgrade_effects.h"

namespace paxhaven {

class Transform;
struct EquipmentRow;

/// A building that the simulation uses: it costs money every day, and may wear out, be graded and be upgraded.
class EngineEquipment : public EngineBuildable {
    REFLECTED(EngineEquipment, EngineBuildable);

public:
    const EquipmentInfo& GetEquipmentInfo() const { return InfoAs<EquipmentInfo>(); }
    const std::vector<HaulType>& AuthorizedHauls() const { return GetEquipmentInfo().AuthorizedHauls(); }
    /// Where passengers or vehicles come in. It may have none.
    const Ref<Transform>& EntryPoint() const { return _entryPoint; }
    /// Every registered equipment of the same class, itself included.
    std::vector<Ptr<EngineEquipment>> GetListOfSameEngineEquipments() const;

    ReadOnlyReactiveProperty<bool> IsCurrentlyUsed() const { return _isCurrentlyUsed; }
    void SetIsCurrentlyUsed(bool used) { _isCurrentlyUsed.SetValue(used); }
    void NotUsedAnymore(std::int64_t currentDate);
    void Reset() override;

    /// Game times.
    std::int64_t LastFreedTime = 0;
    std::int64_t ActivationDate = 0;

    // Daily costs, in dollars.
    virtual int DailyCost() const { return GetEquipmentInfo().BaseDailyCost() + UpgradeDailyCosts(); }
    virtual int MinimumDailyCost() const { return GetEquipmentInfo().BaseDailyCost(); }
    virtual int MaximumDailyCost() const;
    virtual int RepairDailyCost() const { return 0; }
    int TotalDailyCost() const { return DailyCost() + RepairDailyCost(); }
    int UpgradeDailyCosts() const;
    /// Throws for a kind that has no daily costs.
    virtual FinancialOperationId GetDailyCostId() const;
    virtual std::vector<FinancialOperation> DailyCostFinancialOperations(std::int64_t time) const;

    // Wear. All but the first and IncreaseWearIfNeeded throw for equipment that cannot wear out.
    bool CanWearOut() const { return GetEquipmentInfo().CanWearOut(); }
    /// From 0 to 1.
    ReadOnlyReactiveProperty<float> WearPercentage() const;
    void SetWearPercentage(float value, bool save);
    /// How many more uses leave no wear. It is negative until it is first set.
    int CurrentWearResistance() const;
    void SetWearResistance(int value, bool save);
    virtual int GetMaxWearResistance() const;
    virtual float WearReductionValue() const { return 0; }
    /// One entry for each use.
    void IncreaseWearIfNeeded(const std::vector<Ref<WearType>>& wearTypes, bool instantSave);
    void RepairAndMaxWearResistance();
    void SaveCurrentWear() const { _saveWear.Trigger(); }
    void SaveCurrentWearResistance() const { _saveWearResistance.Trigger(); }
    /// The building's component listens to these two, and writes its row.
    Observable<Unit> OnSaveWear() const { return _saveWear; }
    Observable<Unit> OnSaveWearResistance() const { return _saveWearResistance; }

    // The grade of the waiting times, which are in minutes.
    void AddWaitingTime(float waitingTime, HaulType haul);
    void ClearWaitingTimes() { _waitingTimes.clear(); }
    Ranking GetPerformance() const;

    /// Starts every upgrade at its first level. The UID must be set. `onUpgraded` gets the level of each purchase.
    void InitializeUpgrades(const Function<void(int)>& onUpgraded = {});
    /// Right after InitializeUpgrades.
    virtual void RestoreUpgrades(const EquipmentRow& row);
    const std::vector<Ptr<EngineEquipmentUpgrade>>& Upgrades() const { return _upgrades; }
    /// Empty for equipment that serves no passengers.
    const Ptr<EngineEquipmentSpeed>& EngineEquipmentPAXSpeed() const { return _speed; }
    float PAXSpeed(std::int64_t time) const { return _speed->GetSpeed(time); }

protected:
    /// An override calls its base and then AddUpgrade for each upgrade of its own.
    virtual void CreateUpgrades() {}
    /// Gives nothing for an empty `info`.
    template <class Effect, class Info>
    Ptr<Effect> AddUpgrade(const Ref<Info>& info) {
        if (!info) return nullptr;
        const auto upgrade = Make<Effect>(info, UID());
        _upgrades.push_back(upgrade);
        return upgrade;
    }
    /// Whether the passenger speed adds to the daily costs, as every other upgrade does.
    virtual bool PaysForSpeed() const { return false; }
    FinancialOperation DailyOperation(int dollars, FinancialOperationCategory category, std::int64_t time) const;

private:
    void CheckCanWearOut() const;
    int SumOverPaidUpgrades(int (Upgrade::*cost)() const) const;

    Ref<Transform> _entryPoint;
    ReactiveProperty<bool> _isCurrentlyUsed;
    ReactiveProperty<float> _wearPercentage;
    int _currentWearResistance = -1;
    Subject<> _saveWear, _saveWearResistance;
    std::vector<std::pair<HaulType, float>> _waitingTimes;
    std::vector<Ptr<EngineEquipmentUpgrade>> _upgrades;
    Ptr<EngineEquipmentSpeed> _speed;
    CompositeDisposable _upgradeListeners;
};

}  // namespace paxhaven
