#pragma once

#include "app/config/equipment/upgrade_info.h"
#include "economy/wallet/financial_operation_id.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "save/rows/upgrade_rows.h"

namespace paxhaven {

/// A sequence of levels that are bought one after another. It remembers when each was reached, so that the catch-up
/// can ask which was in force at any moment.
class Upgrade {
public:
    virtual ~Upgrade() = default;
    Upgrade(const Upgrade&) = delete;
    Upgrade& operator=(const Upgrade&) = delete;

    const std::string& Id() const { return _info->Id(); }
    const Ref<UpgradeInfo>& Info() const { return _info; }

    /// Counted from 1, the level that comes with the building.
    int Level() const { return static_cast<int>(_upgradeTimes.size()); }
    int GetNextUpgradeIndex() const { return Level() + 1; }
    int GetTotalUpgradeCount() const { return _info->LevelCount(); }
    bool IsLastUpgrade() const { return Level() >= GetTotalUpgradeCount(); }
    const UpgradeLevel& GetCurrentLevel() const { return _info->LevelAt(Level() - 1); }
    const UpgradeLevel& GetNextLevel() const { return _info->LevelAt(Level()); }
    /// The new level, each time that one is bought or granted.
    Observable<int> OnUpgraded() const { return _upgraded; }

    /// The game time at which each level was reached.
    const std::vector<std::int64_t>& UpgradeTimes() const { return _upgradeTimes; }
    /// Times beyond the last level are dropped. With none, the first level has always been in force.
    void SetUpgradeTimes(std::vector<std::int64_t> times);
    /// Counted from 0. A time before the first level is logged and gives 0.
    int GetUpgradeIndexAtTime(std::int64_t time) const;

    /// Null at the last level.
    const CurrencyOperationInfo* GetNextCost() const;
    /// False, with nothing changed, at the last level and when the player cannot pay.
    virtual bool TryUpgrade(FinancialOperationCategory category);
    /// Raises it to that level for free.
    void ForceUpgrade(int level);
    /// The price in dollars of all the levels reached.
    int GetRefundValue() const;

    int GetAdditionalDailyCosts() const { return DailyCostOfFirst(Level()); }
    int GetAdditionalDailyCostAtMaximumLevel() const { return DailyCostOfFirst(GetTotalUpgradeCount()); }

    // What the player reads.
    std::string Title() const;
    std::string GetUpgradeDescription() const;
    /// `index` counts from 0.
    virtual std::string GetDescription(int index) const;
    std::string GetCurrentUpgradeValue() const;
    std::string GetUpgradeGainDescription() const;
    std::string GetVehicleUpgradeDescription() const;
    /// Empty when no level adds to the daily costs.
    std::string GetUpgradeAdditionalDailyCosts() const;

protected:
    /// It starts at the first level, now.
    explicit Upgrade(Ref<UpgradeInfo> info);

    /// What stands for "#VARIABLE" in GetDescription; nothing leaves the text as it is.
    virtual std::optional<std::string> DescribedValue(int /*index*/) const { return std::nullopt; }
    virtual void OnUpgradePerformed() = 0;
    UpgradeRow RowOf(int index) const { return {Id(), index + 1, _upgradeTimes.at(index)}; }

private:
    void AddLevel(std::int64_t time);
    int DailyCostOfFirst(int levels) const;
    std::string DescriptionWith(const std::optional<std::string>& value) const;

    Ref<UpgradeInfo> _info;
    std::vector<std::int64_t> _upgradeTimes;
    Subject<int> _upgraded;
};

/// An upgrade of one building.
class EngineEquipmentUpgrade : public Upgrade {
public:
    EngineEquipmentUpgrade(Ref<UpgradeInfo> info, std::string buildableId)
        : Upgrade(std::move(info)), _buildableId(std::move(buildableId)) {}

    /// One row for each level reached.
    std::vector<EquipmentUpgradeRow> Save() const;

protected:
    const std::string& BuildableId() const { return _buildableId; }

private:
    void OnUpgradePerformed() final;

    std::string _buildableId;
};

struct UpgradePurchaseInfo {
    std::string buildableId;
    Ref<UpgradeInfo> upgradeInfo;
    /// Counted from 1.
    int level = 0;
};

}  // namespace paxhaven
